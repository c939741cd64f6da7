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
    const float product = static_cast<float>(n) * random.next();
    const int drawn = static_cast<int>(std::trunc(product)) + 1;
    // The product stays below n; the clamp only guards a source that misbehaves.
    return static_cast<Int16>(std::clamp(drawn, 1, static_cast<int>(n)));
}

}  // namespace drill
