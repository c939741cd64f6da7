// SPDX-License-Identifier: MIT
#include "shell/random_source.h"

#include <algorithm>
#include <cmath>

namespace drill {

float TwisterRandomSource::next() {
    // 24 random bits over 2^24: every value is exact in single precision and the
    // largest is 1 - 2^-24, so a draw is never 1.
    constexpr float kScale = 1.0f / 16777216.0f;
    return static_cast<float>(engine_() >> 8) * kScale;
}

Int16 Gener(RandomSource& random, Int16 n) {
    const int largest = std::max(static_cast<int>(n), 1);
    const float product = static_cast<float>(n) * random.next();
    // The product of a draw below 1 stays below n. The bounds only guard a source
    // that misbehaves (a draw of 1, a negative one or not a number) and a caller
    // that asks for fewer than one value; they keep the conversion defined.
    if (!(product >= 0.0f)) {
        return 1;
    }
    if (product >= static_cast<float>(largest)) {
        return static_cast<Int16>(largest);
    }
    return static_cast<Int16>(static_cast<int>(std::trunc(product)) + 1);
}

}  // namespace drill
