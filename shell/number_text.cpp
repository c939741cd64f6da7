// SPDX-License-Identifier: MIT
#include "shell/number_text.h"

#include <cmath>

namespace drill {

double roundHalfEven(double value) {
    // nearbyint follows the current rounding mode, which is to-nearest-even unless
    // someone changed it; the programs never do.
    return std::nearbyint(value);
}

std::string decimalText(int value) {
    return std::to_string(value);
}

// The texts below are built by appending, never by putting a text in front of
// another: GCC 12 at -O3 warns falsely that such an insertion may overlap
// itself (-Wrestrict, GCC bug 105329).
std::string twoDigitText(int value) {
    std::string text = value >= 0 && value < 10 ? "0" : "";
    text += std::to_string(value);
    return text;
}

std::string meanMarkText(float meanMark, std::string_view decimalSeparator) {
    // The mean keeps one decimal, so its shortest form is whole tenths.
    const long tenths = std::lround(static_cast<double>(meanMark) * 10.0);
    const long magnitude = tenths < 0 ? -tenths : tenths;
    std::string text = tenths < 0 ? "-" : "";
    text += std::to_string(magnitude / 10);
    if (magnitude % 10 != 0) {
        text += decimalSeparator;
        text += std::to_string(magnitude % 10);
    }
    return text;
}

}  // namespace drill

namespace drill {

std::string termCaption(int coefficient) {
    if (coefficient == 1) {
        return "+";
    }
    if (coefficient == -1) {
        return "-";
    }
    return constantCaption(coefficient);
}

std::string constantCaption(int constant) {
    // Zero takes the plus sign: "-0" would read as a negative term.
    // The magnitude is taken in a wider type, so that the most negative int has one.
    const long long magnitude = constant < 0 ? -static_cast<long long>(constant) : constant;
    std::string caption(1, constant < 0 ? '-' : '+');
    caption += std::to_string(magnitude);
    return caption;
}

}  // namespace drill
