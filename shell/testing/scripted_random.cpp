#include "shell/testing/scripted_random.h"

#include <gtest/gtest.h>

namespace drill::testing {

float ScriptedRandom::next() {
    if (next_ >= draws_.size()) {
        ADD_FAILURE() << "the scripted draws ran out after " << draws_.size();
        return 0.0f;
    }
    return draws_[next_++];
}

float ScriptedRandom::drawFor(int value, int n) {
    // The middle of the value's interval, safely inside it.
    return (static_cast<float>(value) - 0.5f) / static_cast<float>(n);
}

}  // namespace drill::testing
