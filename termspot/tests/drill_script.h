// SPDX-License-Identifier: MIT
#pragma once

#include <cstdlib>
#include <initializer_list>
#include <ostream>
#include <string>

#include "shell/testing/scripted_random.h"
#include "termspot/coefficient_drill.h"

namespace termspot::testing {

// Three draws that make Gener return value (0..12): the first picks 2..12, the
// second forces 1, the third forces 0.
inline void pushGener(drill::testing::ScriptedRandom& random, int value) {
    constexpr float kNotForced = 0.5f;
    constexpr float kForced = 0.05f;
    if (value == 0) {
        random.push({kNotForced, kNotForced, kForced});
    } else if (value == 1) {
        random.push({kNotForced, kForced, kNotForced});
    } else {
        random.push({drill::testing::ScriptedRandom::drawFor(value, 12), kNotForced, kNotForced});
    }
}

// One attempt of newProblem's drawing loop: a, b and c by Gener, then their signs.
inline void pushAttempt(drill::testing::ScriptedRandom& random, int a, int b, int c) {
    pushGener(random, std::abs(a));
    pushGener(random, std::abs(b));
    pushGener(random, std::abs(c));
    for (const int value : {a, b, c}) {
        random.push(value < 0 ? 0.25f : 0.75f);
    }
}

inline void pushOrder(drill::testing::ScriptedRandom& random, TermOrder order) {
    random.push(drill::testing::ScriptedRandom::drawFor(static_cast<int>(order), 6));
}

// Every draw of a newProblem whose first attempt passes the screening.
inline void pushProblem(drill::testing::ScriptedRandom& random, int a, int b, int c,
                        TermOrder order) {
    pushAttempt(random, a, b, c);
    pushOrder(random, order);
}

inline std::string orderName(TermOrder order) {
    switch (order) {
        case TermOrder::BCA:
            return "BCA";
        case TermOrder::BAC:
            return "BAC";
        case TermOrder::ABC:
            return "ABC";
        case TermOrder::ACB:
            return "ACB";
        case TermOrder::CBA:
            return "CBA";
        case TermOrder::CAB:
            return "CAB";
    }
    return "order " + std::to_string(static_cast<int>(order));
}

}  // namespace termspot::testing

namespace termspot {
// Lets GoogleTest print an order by its name.
inline void PrintTo(TermOrder order, std::ostream* out) {
    *out << testing::orderName(order);
}
}  // namespace termspot
