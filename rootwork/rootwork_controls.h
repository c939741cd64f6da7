// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// The names of Rootwork's own controls, by what each is for, and the names its
// window gives the frame's clock labels. The rest of the shared frame and the
// equation row keep drill::frame's and drill::row's names.
namespace rootwork::controls {

// "Решить уравнение:" above the equation.
inline constexpr std::string_view kPrompt = "Label7";

// "x =" before each root, with the subscript 1 or 2 below and right of its x.
inline constexpr std::string_view kFirstRootCaption = "Label8";
inline constexpr std::string_view kFirstRootSubscript = "Label9";
inline constexpr std::string_view kSecondRootCaption = "Label11";
inline constexpr std::string_view kSecondRootSubscript = "Label10";

// The first root x1: the toggle between its two ways of typing, its numerator
// over a bar over its denominator, and its integer field in the middle of the
// same place.
inline constexpr std::string_view kFirstRootToggle = "Command4";
inline constexpr std::string_view kFirstRootNumerator = "Text7";
inline constexpr std::string_view kFirstRootBar = "Shape2";
inline constexpr std::string_view kFirstRootDenominator = "Text6";
inline constexpr std::string_view kFirstRootInteger = "Text4";
// The second root x2, the same way.
inline constexpr std::string_view kSecondRootToggle = "Command5";
inline constexpr std::string_view kSecondRootNumerator = "Text8";
inline constexpr std::string_view kSecondRootBar = "Shape3";
inline constexpr std::string_view kSecondRootDenominator = "Text9";
inline constexpr std::string_view kSecondRootInteger = "Text5";

// The problem clock: minutes, their unit, seconds, their unit.
inline constexpr std::string_view kProblemMinutes = "Label16";
inline constexpr std::string_view kProblemMinutesUnit = "Label15";
inline constexpr std::string_view kProblemSeconds = "Label14";
inline constexpr std::string_view kProblemSecondsUnit = "Label13";
// The total clock: heading, minutes, their unit, seconds, their unit.
inline constexpr std::string_view kTotalHeading = "Label17";
inline constexpr std::string_view kTotalMinutes = "Label21";
inline constexpr std::string_view kTotalMinutesUnit = "Label20";
inline constexpr std::string_view kTotalSeconds = "Label19";
inline constexpr std::string_view kTotalSecondsUnit = "Label18";

}  // namespace rootwork::controls
