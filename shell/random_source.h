// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <random>

#include "shell/types.h"

namespace drill {

// A uniform source of single-precision draws r with 0 <= r < 1.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seed(std::uint32_t seed) = 0;
    virtual float next() = 0;
};

// The program's source: a Mersenne twister whose top 24 bits make the draw, so
// that every draw is an exact float strictly below 1.
class TwisterRandomSource final : public RandomSource {
public:
    void seed(std::uint32_t seed) override { engine_.seed(seed); }
    float next() override;

private:
    std::mt19937 engine_;
};

// Fix(n * r) + 1: uniform over 1..n for n >= 1. The product is taken in single
// precision, as the draw is.
Int16 Gener(RandomSource& random, Int16 n);

}  // namespace drill
