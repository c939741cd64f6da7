// SPDX-License-Identifier: MIT
#pragma once

#include <QTime>

#include <cstdint>
#include <string>

// What a program reads from the pupil's machine besides the window: the time of
// day and the regional settings.
namespace drillqt {

// The seconds since midnight of a time of day, local time (QTime::currentTime()
// at the program's start): the seed of the random source.
std::uint32_t secondsSinceMidnight(const QTime& timeOfDay);
// The decimal separator of the user's regional settings.
std::string systemDecimalSeparator();

}  // namespace drillqt
