// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

// What a program reads from the pupil's machine besides the window: the time of
// day and the regional settings.
namespace drillqt {

// Seconds since midnight, local time: the seed of the random source.
std::uint32_t secondsSinceMidnight();
// The decimal separator of the user's regional settings.
std::string systemDecimalSeparator();

}  // namespace drillqt
