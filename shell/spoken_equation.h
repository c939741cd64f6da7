// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "shell/drill_view.h"

namespace drill {

// One label of an equation row and the caption the window shows on it.
struct RowCaption {
    std::string_view label;
    std::string_view caption;
};

// A whole number in Russian words, as a screen reader should say it: "ноль",
// "семнадцать", "тридцать шесть", "сто два". A number of four digits or more
// stays in digits. A negative number reads "минус" first.
std::string numberInWords(int value);

// The equation as it is read aloud, label by label, words joined by single
// blanks: a sign reads "плюс" or "минус", digits their number, "x" "икс", the
// exponent's "2" "квадрат" and "=0" "равно нулю"; an empty caption says nothing,
// and any other character is passed on as it stands.
// {"6", "x", "2", "-5", "x", "+1", "=0"} reads
// "шесть икс квадрат минус пять икс плюс один равно нулю".
std::string spokenEquation(std::span<const RowCaption> row);

// The same for the labels of a window, read in the given order with the
// captions they show now.
std::string spokenEquation(const DrillView& view, std::span<const std::string_view> labels);

}  // namespace drill
