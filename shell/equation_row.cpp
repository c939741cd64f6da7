// SPDX-License-Identifier: MIT
#include "shell/equation_row.h"

#include <cstddef>
#include <initializer_list>

#include "shell/control_names.h"

namespace drill {
namespace {

constexpr double kEquationFontPoints = 54.0;
constexpr double kExponentExtraPoints = 5.0;

}  // namespace

void layoutEquationRow(DrillView& view, std::span<const std::string_view> labels) {
    if (labels.empty()) {
        return;
    }
    float total = 0.0f;
    for (const std::string_view label : labels) {
        total += static_cast<float>(view.getWidth(label));
    }
    view.setLeft(labels.front(), (kEquationRowWidthTwips - total) / 2.0f);
    for (std::size_t i = 1; i < labels.size(); ++i) {
        const std::string_view before = labels[i - 1];
        view.setLeft(labels[i], view.getLeft(before) + view.getWidth(before));
    }
}

void sizeEquationFonts(DrillView& view) {
    // Every size is read back from Lblxx, so the row agrees with whatever size
    // the window could actually give it.
    view.setFontSize(row::kSquaredX, kEquationFontPoints);
    for (const std::string_view label : {row::kX, row::kA, row::kB, row::kC, row::kEqualsZero}) {
        view.setFontSize(label, view.getFontSize(row::kSquaredX));
    }
    view.setFontSize(row::kExponent, view.getFontSize(row::kSquaredX) / 2 + kExponentExtraPoints);
}

}  // namespace drill
