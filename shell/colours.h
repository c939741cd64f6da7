// SPDX-License-Identifier: MIT
#pragma once

#include "shell/control_spec.h"

// The colours the windows are painted in, as &H00BBGGRR&.
namespace drill::colours {

// The form, and every label on it: a label is opaque in the window's own
// pink, so its box does not show.
inline constexpr Colour kPink = 0x00FFC0FF;
// The answer fields.
inline constexpr Colour kLightCyan = 0x00FFFFC0;
// The text of the counters and of some answer fields.
inline constexpr Colour kBlackText = 0x00000000;
inline constexpr Colour kPurple = 0x00800080;
inline constexpr Colour kBlue = 0x00FF0000;
inline constexpr Colour kDarkRed = 0x000000C0;
inline constexpr Colour kRed = 0x000000FF;
// Start and Check.
inline constexpr Colour kCyan = 0x00FFFF80;
// Next.
inline constexpr Colour kGreen = 0x0000C000;
// The counters.
inline constexpr Colour kPaleGreen = 0x00C0FFC0;
// The problem clock's digits.
inline constexpr Colour kOrange = 0x000040C0;
// The total clock.
inline constexpr Colour kPaleYellow = 0x00C0FFFF;

}  // namespace drill::colours
