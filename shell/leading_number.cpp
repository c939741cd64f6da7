// SPDX-License-Identifier: MIT
#include "shell/leading_number.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <system_error>

namespace drill {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A double is rounded correctly from its first 768 significant digits and
// whether any non-zero digit follows them, so a pasted megabyte of digits need
// not be kept.
constexpr std::size_t kKeptDigits = 800;

// Walks the text, passing over blanks wherever they stand.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    char peek() {
        while (pos_ < text_.size() && isBlank(text_[pos_])) {
            ++pos_;
        }
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    bool atEnd() { return peek() == '\0' && pos_ >= text_.size(); }
    void take() { ++pos_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

double parseLeadingNumber(std::string_view text) {
    Reader reader(text);
    std::string number;
    bool negative = false;

    if (const char sign = reader.peek(); sign == '+' || sign == '-') {
        negative = sign == '-';
        reader.take();
    }

    // Mantissa: digits with at most one point. Leading zeros are dropped so that
    // the decimal exponent of the first significant digit can be told.
    bool sawPoint = false;
    bool sawDigit = false;
    long long pointShift = 0;  // digits before the point, less leading zeros
    bool stickyDigit = false;  // a non-zero digit beyond the kept ones
    while (!reader.atEnd()) {
        const char c = reader.peek();
        if (isDigit(c)) {
            sawDigit = true;
            if (number.empty() && c == '0') {
                if (sawPoint) {
                    --pointShift;
                }
            } else {
                if (number.size() < kKeptDigits) {
                    number += c;
                } else if (c != '0') {
                    stickyDigit = true;
                }
                if (!sawPoint) {
                    ++pointShift;
                }
            }
            reader.take();
        } else if (c == '.' && !sawPoint) {
            sawPoint = true;
            reader.take();
        } else {
            break;
        }
    }
    if (!sawDigit) {
        // "", "+", "-", "." and text that starts with no digit all read as 0,
        // keeping the sign.
        return negative ? -0.0 : 0.0;
    }

    // Exponent: E or e, an optional sign, digits. Without digits it counts as 0.
    long long exponent = 0;
    if (const char e = reader.peek(); e == 'E' || e == 'e') {
        reader.take();
        bool exponentNegative = false;
        if (const char sign = reader.peek(); sign == '+' || sign == '-') {
            exponentNegative = sign == '-';
            reader.take();
        }
        constexpr long long kFarBeyondAnyDouble = 1'000'000'000;
        while (!reader.atEnd() && isDigit(reader.peek())) {
            if (exponent < kFarBeyondAnyDouble) {
                exponent = exponent * 10 + (reader.peek() - '0');
            }
            reader.take();
        }
        if (exponentNegative) {
            exponent = -exponent;
        }
    }

    if (number.empty()) {
        return negative ? -0.0 : 0.0;
    }

    // number holds the significant digits d1 d2 ... and the value is
    // 0.d1d2... * 10^(pointShift + exponent).
    const long long scale = pointShift + exponent;
    constexpr long long kAboveDoubleMax = 310;
    constexpr long long kBelowDoubleMin = -330;
    if (scale > kAboveDoubleMax) {
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    }
    if (scale < kBelowDoubleMin) {
        return negative ? -0.0 : 0.0;
    }
    if (stickyDigit) {
        number += '1';
    }
    const std::string scientific = "0." + number + "e" + std::to_string(scale);
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(scientific.data(), scientific.data() + scientific.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        value = scale > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

}  // namespace drill
