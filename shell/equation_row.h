// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string_view>

#include "shell/drill_view.h"

namespace drill {

// The equation row is centred in the first 11500 twips of the window, that is
// on 5750 twips, a little left of the middle of the 11880-twip client area.
inline constexpr float kEquationRowWidthTwips = 11500.0f;

// Lays out the labels of an equation left to right: the first at
// (11500 - total width) / 2, each further one at the left edge of the one before
// plus its width, both read back from the view, so the labels touch and whatever
// the window does to a stored edge carries along the row. Widths are read once
// the captions are final; tops are never touched. Sums are single precision.
void layoutEquationRow(DrillView& view, std::span<const std::string_view> labels);

// At load, the sizes of the row's fonts, which replace the ones in the window's table: Lblxx gets
// 54 points; Lblx, Lbla, Lblb, Lblc and Lbl0 take the size Lblxx reports, and
// LblSt2 half of it plus 5 (32 points), so that its "2" stands like an exponent.
void sizeEquationFonts(DrillView& view);

}  // namespace drill
