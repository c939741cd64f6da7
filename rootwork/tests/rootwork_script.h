// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <optional>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "rootwork/rational_root_drill.h"
#include "shell/random_source.h"
#include "shell/testing/scripted_random.h"

// Draws for Rootwork's drill, written the way the generator takes them, and an
// independent account of which equation a draw should give.
namespace rootwork::testing {

using drill::testing::ScriptedRandom;

// The divisors d >= 2 of a magnitude, in increasing order.
inline std::vector<int> divisorsOf(int magnitude) {
    std::vector<int> divisors;
    for (int d = 2; d <= magnitude; ++d) {
        if (magnitude % d == 0) {
            divisors.push_back(d);
        }
    }
    return divisors;
}

// The place of a divisor in the list of the product's divisors, 1-based.
inline int divisorIndex(int smaller, int larger, int leadBase) {
    const std::vector<int> divisors = divisorsOf(smaller * larger);
    for (std::size_t i = 0; i < divisors.size(); ++i) {
        if (divisors[i] == leadBase) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

// One pass of the drawing loop: the two magnitudes in the order drawn, then the
// divisor of their product.
inline void pushAttempt(ScriptedRandom& random, int first, int second, int leadBase) {
    random.push(ScriptedRandom::drawFor(first, 9));
    random.push(ScriptedRandom::drawFor(second, 9));
    const int count = static_cast<int>(divisorsOf(first * second).size());
    random.push(ScriptedRandom::drawFor(divisorIndex(first, second, leadBase), count));
}

inline void pushRow(ScriptedRandom& random, int row) {
    random.push(ScriptedRandom::drawFor(row, 24));
}

// The pattern row to draw at load for problem 1 to get the sign digit.
// Problem 1 reads the second digit of the row's code: rows 11, 1, 3 and 5
// hold 2134, 1234, 1324 and 1423.
inline int rowGivingDigit(int digit) {
    constexpr std::array<int, 4> kRowOfDigit = {11, 1, 3, 5};
    return kRowOfDigit.at(static_cast<std::size_t>(digit - 1));
}

// Two magnitudes 1..9, smaller first, and the chosen divisor of their product.
struct Draw {
    int smaller = 0;
    int larger = 0;
    int leadBase = 0;
};

inline std::pair<int, int> signedRoots(int signDigit, int smaller, int larger) {
    const bool negateSmaller = signDigit == 2 || signDigit == 4;
    const bool negateLarger = signDigit == 3 || signDigit == 4;
    return {negateSmaller ? -smaller : smaller, negateLarger ? -larger : larger};
}

// The equation with the roots draw1/leadBase and draw2/leadBase, divided by the
// common factor of its coefficients; none when its lead is outside 2..9.
inline std::optional<Equation> expectedEquation(int signDigit, const Draw& draw) {
    const auto [root1, root2] = signedRoots(signDigit, draw.smaller, draw.larger);
    int a = draw.leadBase;
    int b = -(root1 + root2);
    int c = root1 * root2 / draw.leadBase;
    const int common = std::gcd(std::gcd(a, b), c);
    a /= common;
    b /= common;
    c /= common;
    if (a < 2 || a > 9) {
        return std::nullopt;
    }
    return Equation{static_cast<drill::Int16>(a), static_cast<drill::Int16>(b),
                    static_cast<drill::Int16>(c)};
}

// One draw for each different acceptable equation of a sign digit.
struct Supply {
    std::vector<Equation> equations;
    std::vector<Draw> draws;
};

inline Supply supplyOf(int signDigit) {
    Supply supply;
    for (int smaller = 1; smaller <= 8; ++smaller) {
        for (int larger = smaller + 1; larger <= 9; ++larger) {
            for (const int leadBase : divisorsOf(smaller * larger)) {
                const Draw draw{smaller, larger, leadBase};
                const auto equation = expectedEquation(signDigit, draw);
                if (equation && std::find(supply.equations.begin(), supply.equations.end(),
                                          *equation) == supply.equations.end()) {
                    supply.equations.push_back(*equation);
                    supply.draws.push_back(draw);
                }
            }
        }
    }
    return supply;
}

inline std::string equationText(const Equation& e) {
    auto signedPart = [](int value) {
        return std::string(value < 0 ? "-" : "+")
            .append(std::to_string(value < 0 ? -value : value));
    };
    return std::to_string(e.a)
        .append("x²")
        .append(signedPart(e.b))
        .append("x")
        .append(signedPart(e.c))
        .append("=0");
}

// Scripted draws that never run dry: once the script is used up, the test
// fails and the program's own source takes over, so that a drawing loop the
// script did not foresee still ends.
class EndlessScript : public ScriptedRandom {
public:
    float next() override {
        if (remaining() > 0) {
            return ScriptedRandom::next();
        }
        if (!reported_) {
            ADD_FAILURE() << "the scripted draws ran out after " << used();
            reported_ = true;
        }
        return twister_.next();
    }

private:
    drill::TwisterRandomSource twister_;
    bool reported_ = false;
};

// Scripted draws first, then the program's own source: for the searches whose
// draws no script should have to foresee.
class ScriptThenTwister : public drill::RandomSource {
public:
    explicit ScriptThenTwister(std::uint32_t seed = 1) { twister_.seed(seed); }

    void seed(std::uint32_t seed) override { twister_.seed(seed); }
    float next() override { return script.remaining() > 0 ? script.next() : twister_.next(); }

    ScriptedRandom script;

private:
    drill::TwisterRandomSource twister_;
};

}  // namespace rootwork::testing

namespace rootwork {
// Lets GoogleTest print the drill's values readably.
inline void PrintTo(const Equation& equation, std::ostream* out) {
    *out << testing::equationText(equation);
}
inline void PrintTo(const Fraction& fraction, std::ostream* out) {
    *out << fraction.numerator << "/" << fraction.denominator;
}
inline void PrintTo(EntryMode mode, std::ostream* out) {
    *out << (mode == EntryMode::Fraction ? "fraction" : "integer");
}
}  // namespace rootwork
