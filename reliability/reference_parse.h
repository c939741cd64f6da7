// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace reliability {

// A second, deliberately plain reading of an answer text, written from the rules
// alone and kept apart from the program's parse so that the two can be compared:
// drop every blank, tab and line feed; take an optional sign, then digits with
// at most one point; then, after at least one digit, an optional exponent (E or
// e, an optional sign, digits; without digits it is left out). The canonical
// text so found is handed to strtod in the "C" locale, which rounds correctly
// however many digits it is given. No digit at all reads as a zero of the sign.
double referenceLeadingNumber(std::string_view text);

// The two readings agree when they are the same double, the sign of a zero
// included; neither may ever be NaN.
bool sameReading(double program, double reference);

// The canonical number text that referenceLeadingNumber hands to strtod, for
// reports: "-12.5e3", or "" when the text has no leading number.
std::string canonicalNumberText(std::string_view text);

// The text with every byte outside printable ASCII written as \xHH, cut to a
// readable length, for a failure report.
std::string printable(std::string_view text, std::size_t limit = 200);

}  // namespace reliability
