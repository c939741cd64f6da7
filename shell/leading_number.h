// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace drill {

// Reads the number at the start of an answer text. Blanks, tabs and line feeds
// are skipped wherever they stand; then an optional sign, digits with at most one
// ".", and an optional exponent (E or e, an optional sign, digits). Reading stops
// at the first character that cannot continue the number. A text without a
// leading number reads as 0. A number too large for a double reads as an
// infinity of its sign, one too small as a zero of its sign.
double parseLeadingNumber(std::string_view text);

}  // namespace drill
