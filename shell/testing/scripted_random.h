// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "shell/random_source.h"

namespace drill::testing {

// Hands out the draws a test scripted, in order. Running out of draws, and a
// draw outside [0, 1), is a test failure: it reports through GoogleTest; a
// source that has run out then answers 0.
class ScriptedRandom : public RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<float> draws) : draws_(draws) {}

    void seed(std::uint32_t seed) override { lastSeed_ = seed; }
    float next() override;

    void push(std::initializer_list<float> draws) { draws_.insert(draws_.end(), draws); }
    void push(float draw) { draws_.push_back(draw); }
    // A draw r for which Fix(n * r) + 1 == value.
    static float drawFor(int value, int n);

    std::size_t used() const { return next_; }
    std::size_t remaining() const { return draws_.size() - next_; }
    std::uint32_t lastSeed() const { return lastSeed_; }

private:
    std::vector<float> draws_;
    std::size_t next_ = 0;
    std::uint32_t lastSeed_ = 0;
};

}  // namespace drill::testing
