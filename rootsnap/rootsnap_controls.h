// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// The names of Rootsnap's own controls, by what each is for, and the names its
// window gives the frame's clock labels. The rest of the shared frame and the
// equation row keep drill::frame's and drill::row's names.
namespace rootsnap::controls {

// "Подберите корни устно:" above the equation.
inline constexpr std::string_view kPrompt = "Label7";

// Each root's box after its caption "x =", whose subscript 1 or 2 stands below
// and right of its x.
inline constexpr std::string_view kFirstRootCaption = "Label8";
inline constexpr std::string_view kFirstRootSubscript = "Label9";
inline constexpr std::string_view kFirstRoot = "Text4";
inline constexpr std::string_view kSecondRootCaption = "Label11";
inline constexpr std::string_view kSecondRootSubscript = "Label10";
inline constexpr std::string_view kSecondRoot = "Text5";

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

}  // namespace rootsnap::controls
