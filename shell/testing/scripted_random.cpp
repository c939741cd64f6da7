// SPDX-License-Identifier: MIT
#include "shell/testing/scripted_random.h"

#include <gtest/gtest.h>

namespace drill::testing {

float ScriptedRandom::next() {
    if (next_ >= draws_.size()) {
        ADD_FAILURE() << "the scripted draws ran out after " << draws_.size();
        return 0.0f;
    }
    const float draw = draws_[next_++];
    // The program's source never yields such a draw, so a script that does
    // would test a path the program cannot take.
    if (!(draw >= 0.0f && draw < 1.0f)) {
        ADD_FAILURE() << "scripted draw " << next_ << " is " << draw << ", outside [0, 1)";
    }
    return draw;
}

float ScriptedRandom::drawFor(int value, int n) {
    // The middle of the value's interval, safely inside it.
    return (static_cast<float>(value) - 0.5f) / static_cast<float>(n);
}

}  // namespace drill::testing
