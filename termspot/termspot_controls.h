// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

// The names of Termspot's own controls, by what each is for. The window keeps
// the shared frame and the equation row unchanged, so their names are
// drill::frame's and drill::row's.
namespace termspot::controls {

// "Определите коэффициенты:" above the equation.
inline constexpr std::string_view kPrompt = "Label7";

// The answer row: each coefficient's box after its caption, "a=", "b=", "c=".
inline constexpr std::string_view kCoefficientACaption = "Label8";
inline constexpr std::string_view kCoefficientA = "Text4";
inline constexpr std::string_view kCoefficientBCaption = "Label11";
inline constexpr std::string_view kCoefficientB = "Text5";
inline constexpr std::string_view kCoefficientCCaption = "Label9";
inline constexpr std::string_view kCoefficientC = "Text6";

// The boxes in the order Tab leads through them.
inline constexpr std::array<std::string_view, 3> kCoefficients = {kCoefficientA, kCoefficientB,
                                                                  kCoefficientC};

}  // namespace termspot::controls
