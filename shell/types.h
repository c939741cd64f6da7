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

// Adds a non-negative amount, stopping at 32767.
constexpr Int16 saturatingAdd(Int16 value, int amount) {
    const int sum = static_cast<int>(value) + amount;
    return sum < kInt16Max ? static_cast<Int16>(sum) : kInt16Max;
}

}  // namespace drill
