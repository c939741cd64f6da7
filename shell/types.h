// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <limits>

namespace drill {

// Counters, coefficients, roots, marks and problem numbers are 16-bit signed.
using Int16 = std::int16_t;

inline constexpr Int16 kInt16Max = std::numeric_limits<Int16>::max();

// Adds one without ever passing 32767: a counter that is full stays full.
constexpr Int16 saturatingIncrement(Int16 value) {
    return value < kInt16Max ? static_cast<Int16>(value + 1) : kInt16Max;
}

inline constexpr Int16 kInt16Min = std::numeric_limits<Int16>::min();

// Adds an amount, stopping at 32767 (and, for a negative amount, at -32768). The
// sum is taken in a wider type, so no amount can overflow on the way.
constexpr Int16 saturatingAdd(Int16 value, int amount) {
    const long long sum = static_cast<long long>(value) + amount;
    if (sum > kInt16Max) {
        return kInt16Max;
    }
    return sum < kInt16Min ? kInt16Min : static_cast<Int16>(sum);
}

}  // namespace drill
