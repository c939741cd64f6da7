// SPDX-License-Identifier: MIT
#pragma once

// The verdict each program must give, worked out by the test from the rules of
// its check and the leading-number parse of the texts the fields hold. Used by
// the soak runs and by the hostile-typing tests of the real windows.

#include <string>

#include "shell/leading_number.h"

namespace reliability {

inline double readAnswer(const std::string& text) {
    return drill::parseLeadingNumber(text);
}

// Termspot: all three coefficients exactly.
inline bool termspotRight(int a, int b, int c, const std::string& text4, const std::string& text5,
                          const std::string& text6) {
    return readAnswer(text4) == a && readAnswer(text5) == b && readAnswer(text6) == c;
}

// Rootsnap: both roots, in either order.
inline bool rootsnapRight(int x1, int x2, const std::string& text4, const std::string& text5) {
    const double u = readAnswer(text4);
    const double v = readAnswer(text5);
    return (u == x1 && v == x2) || (u == x2 && v == x1);
}

struct RootValue {
    int numerator;
    int denominator;
};

// The six answer fields of Rootwork, visible or hidden.
struct RootworkTexts {
    std::string text4;
    std::string text5;
    std::string text6;
    std::string text7;
    std::string text8;
    std::string text9;
};

// Rootwork: a fraction matches a root in lowest terms exactly; an integer field
// matches only a root that is an integer (the program's choice); every pairing
// of a first field group with a second, never Text4 with Text5.
inline bool rootworkRight(RootValue x1, RootValue x2, const RootworkTexts& texts) {
    const double n1 = readAnswer(texts.text7);
    const double d1 = readAnswer(texts.text6);
    const double n2 = readAnswer(texts.text8);
    const double d2 = readAnswer(texts.text9);
    const double i1 = readAnswer(texts.text4);
    const double i2 = readAnswer(texts.text5);
    const auto fraction = [](double n, double d, RootValue root) {
        return n == root.numerator && d == root.denominator;
    };
    const auto integer = [](double v, RootValue root) {
        return root.denominator == 1 && v == root.numerator;
    };
    return (fraction(n1, d1, x1) && fraction(n2, d2, x2)) ||
           (fraction(n1, d1, x2) && fraction(n2, d2, x1)) ||
           (integer(i1, x1) && fraction(n2, d2, x2)) || (integer(i1, x2) && fraction(n2, d2, x1)) ||
           (fraction(n1, d1, x1) && integer(i2, x2)) || (fraction(n1, d1, x2) && integer(i2, x1));
}

}  // namespace reliability
