// SPDX-License-Identifier: MIT
#include "reliability/reference_parse.h"

#include <locale.h>
#include <stdlib.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace reliability {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isSign(char c) {
    return c == '+' || c == '-';
}

// The "C" locale, made once: strtod reads a point as the decimal separator
// whatever the user's settings are.
locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

struct Canonical {
    std::string text;
    bool negative = false;
    bool hasDigit = false;
};

Canonical canonical(std::string_view text) {
    std::string packed;
    for (const char c : text) {
        if (!isBlank(c)) {
            packed += c;
        }
    }

    Canonical result;
    std::size_t i = 0;
    if (i < packed.size() && isSign(packed[i])) {
        result.negative = packed[i] == '-';
        result.text += packed[i++];
    }
    bool sawPoint = false;
    while (i < packed.size()) {
        const char c = packed[i];
        if (isDigit(c)) {
            result.hasDigit = true;
        } else if (c != '.' || sawPoint) {
            break;
        } else {
            sawPoint = true;
        }
        result.text += c;
        ++i;
    }
    if (!result.hasDigit) {
        return result;
    }
    if (i < packed.size() && (packed[i] == 'e' || packed[i] == 'E')) {
        std::string exponent = "e";
        ++i;
        if (i < packed.size() && isSign(packed[i])) {
            exponent += packed[i++];
        }
        bool exponentDigit = false;
        while (i < packed.size() && isDigit(packed[i])) {
            exponent += packed[i++];
            exponentDigit = true;
        }
        if (exponentDigit) {
            result.text += exponent;
        }
    }
    return result;
}

}  // namespace

std::string canonicalNumberText(std::string_view text) {
    const Canonical number = canonical(text);
    return number.hasDigit ? number.text : std::string();
}

double referenceLeadingNumber(std::string_view text) {
    const Canonical number = canonical(text);
    if (!number.hasDigit) {
        return number.negative ? -0.0 : 0.0;
    }
    // strtod gives an infinity of the sign on overflow and a correctly rounded
    // subnormal or a zero of the sign on underflow; errno is not needed.
    char* end = nullptr;
    const double value = strtod_l(number.text.c_str(), &end, cLocale());
    if (end != number.text.c_str() + number.text.size()) {
        throw std::logic_error("strtod did not read the whole canonical number " +
                               printable(number.text));
    }
    return value;
}

bool sameReading(double program, double reference) {
    return std::bit_cast<std::uint64_t>(program) == std::bit_cast<std::uint64_t>(reference) &&
           !std::isnan(program);
}

std::string printable(std::string_view text, std::size_t limit) {
    std::string shown;
    for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            shown += static_cast<char>(byte);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        }
    }
    if (text.size() > limit) {
        shown += "... (" + std::to_string(text.size()) + " bytes)";
    }
    return shown;
}

}  // namespace reliability
