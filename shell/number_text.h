// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace drill {

// Rounds to the nearest integer, a tie going to the even one.
double roundHalfEven(double value);

// Plain decimal digits with a "-" before a negative value and no blanks.
std::string decimalText(int value);

// The seconds of a clock: always two digits ("05").
std::string twoDigitText(int value);

// The mean mark, a value that keeps one decimal: "5", "4,5" or "0,2" with the
// given decimal separator, without trailing zeros.
std::string meanMarkText(float meanMark, std::string_view decimalSeparator);

}  // namespace drill

namespace drill {

// The caption of a coefficient that stands before an x: its sign and digits,
// "+7" or "-7", and the sign alone for 1 and -1, so that "+x" and "-x" read right.
std::string termCaption(int coefficient);

// The caption of a constant term: always its sign and digits, "+1", "-12", and
// "+0" for zero.
std::string constantCaption(int constant);

}  // namespace drill
