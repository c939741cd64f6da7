// SPDX-License-Identifier: MIT
#include "shell/random_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <limits>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "shell/testing/scripted_random.h"

namespace {

using drill::Gener;
using drill::Int16;
using drill::testing::ScriptedRandom;

// The largest float below 1: the largest draw there can be.
constexpr float kLargestDraw = 0x1.fffffep-1f;

// Checks how Gener turns a draw from 0 up to but not including 1 into a whole number from 1 to n,
// and what the random sources feed it. Scripted draws pin single results at the edges, a counting
// source runs through the whole grid of possible draws, and a constant source supplies values
// outside the allowed range. The seeded generator is then tested for range, step size and
// repeatability. Last comes the scripted source's own inverse, drawFor, which other tests rely on
// to force a chosen value.
struct GenerCase {
    std::string name;
    Int16 n;
    float draw;
    Int16 value;
};

std::ostream& operator<<(std::ostream& out, const GenerCase& c) {
    return out << c.name;
}

class GenerTest : public ::testing::TestWithParam<GenerCase> {};

INSTANTIATE_TEST_SUITE_P(
    Bounds, GenerTest,
    ::testing::Values(
        GenerCase{"OneOfOneAtZero", 1, 0.0f, 1}, GenerCase{"OneOfOneAtTheTop", 1, kLargestDraw, 1},
        GenerCase{"NineAtZero", 9, 0.0f, 1}, GenerCase{"NineAtTheTop", 9, kLargestDraw, 9},
        GenerCase{"NineInTheMiddle", 9, ScriptedRandom::drawFor(5, 9), 5},
        // The float nearest 1/9 lies above it; the one below it gives 1.
        GenerCase{"NineJustBelowTheSecondValue", 9, std::nextafter(1.0f / 9.0f, 0.0f), 1},
        GenerCase{"NineAtTheSecondValue", 9, 1.0f / 9.0f, 2},
        GenerCase{"TwentyFourAtZero", 24, 0.0f, 1},
        GenerCase{"TwentyFourAtTheTop", 24, kLargestDraw, 24},
        GenerCase{"TwentyFourAtAHalf", 24, 0.5f, 13},
        GenerCase{"LargestNAtTheTop", 32767, kLargestDraw, 32767},
        GenerCase{"LargestNAtZero", 32767, 0.0f, 1}),
    [](const auto& info) { return info.param.name; });

// The result is the whole part of n times the draw, plus one: 24 * 0.5 is 12, giving 13. The count
// of used draws matters because scripted tests line up their draws with the calls to Gener.
TEST_P(GenerTest, FixOfNTimesTheDrawPlusOne) {
    ScriptedRandom random{GetParam().draw};
    EXPECT_EQ(Gener(random, GetParam().n), GetParam().value)
        << "n " << GetParam().n << ", draw " << GetParam().draw;
    EXPECT_EQ(random.used(), 1u);
}

// Every float a draw can be, k / 2^24: Gener stays within 1..n and gives each
// value nearly equally often.
class GenerOverEveryDrawTest : public ::testing::TestWithParam<Int16> {};

INSTANTIATE_TEST_SUITE_P(N, GenerOverEveryDrawTest, ::testing::Values(1, 2, 6, 9, 12, 24, 100),
                         [](const auto& info) {
                             return std::string("N").append(std::to_string(info.param));
                         });

class AllDraws final : public drill::RandomSource {
public:
    void seed(std::uint32_t) override {}
    // Both the count up to 2^24 and the division by a power of two are exact in float. After 2^24
    // calls the next result would be 1.0, so one object serves a single full pass.
    float next() override { return static_cast<float>(k_++) / 16777216.0f; }

private:
    std::uint32_t k_ = 0;
};

TEST_P(GenerOverEveryDrawTest, StaysWithinOneToN) {
    const Int16 n = GetParam();
    AllDraws draws;
    // One slot more than n lets a value index its own counter; slot 0 stays unused.
    std::vector<long> counts(static_cast<std::size_t>(n) + 1, 0);
    for (long k = 0; k < (1L << 24); ++k) {
        const Int16 value = Gener(draws, n);
        // ASSERT and not EXPECT: the value indexes counts below, and a fault in the rule could
        // otherwise report millions of failures.
        ASSERT_GE(value, 1) << "draw " << k << " / 2^24";
        ASSERT_LE(value, n) << "draw " << k << " / 2^24";
        ++counts[static_cast<std::size_t>(value)];
    }
    // 2^24 does not divide evenly by every n. For 6 the share is about 2796202.67, and the
    // tolerance of 2 accepts counts from 2796201 to 2796204.
    const double share = static_cast<double>(1L << 24) / n;
    for (int value = 1; value <= n; ++value) {
        EXPECT_NEAR(static_cast<double>(counts[static_cast<std::size_t>(value)]), share, 2.0)
            << "value " << value;
    }
}

// A source that breaks its promise; Gener still answers within 1..n.
class BrokenSource final : public drill::RandomSource {
public:
    explicit BrokenSource(float draw) : draw_(draw) {}
    void seed(std::uint32_t) override {}
    float next() override { return draw_; }

private:
    float draw_;
};

// For n = 9 the plain rule would turn 1.0 into 10 and -0.25 into -1. NaN and infinity must be
// caught before the conversion, because converting them to an integer is undefined.
TEST(GenerGuardTest, AnImpossibleDrawStillGivesAValueWithinOneToN) {
    for (const float draw : {1.0f, 1.5f, -0.25f, std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity()}) {
        BrokenSource source(draw);
        const Int16 value = Gener(source, 9);
        EXPECT_GE(value, 1) << "draw " << draw;
        EXPECT_LE(value, 9) << "draw " << draw;
    }
}

// An empty or negative range has no valid value, so the answer is pinned to 1 and callers get
// neither 0 nor a negative number.
TEST(GenerGuardTest, AskingForFewerThanOneValueGivesOne) {
    for (const Int16 n : {Int16{0}, Int16{-5}}) {
        BrokenSource source(kLargestDraw);
        EXPECT_EQ(Gener(source, n), 1) << "n " << n;
    }
}

class TwisterTest : public ::testing::TestWithParam<std::uint32_t> {};

// Seeds as the load hands them: seconds since midnight, 0 to 86399.
INSTANTIATE_TEST_SUITE_P(Seeds, TwisterTest, ::testing::Values(0u, 1u, 43210u, 86399u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

TEST_P(TwisterTest, EveryDrawIsAFloatInZeroToOne) {
    drill::TwisterRandomSource random;
    random.seed(GetParam());
    // Tracks the top of the range, so a source stuck in the lower part fails even though its draws
    // pass the bounds.
    float largest = 0.0f;
    for (int i = 0; i < 1'000'000; ++i) {
        const float draw = random.next();
        ASSERT_GE(draw, 0.0f) << "draw " << i;
        ASSERT_LT(draw, 1.0f) << "draw " << i;
        // A whole number of 2^-24 steps, so n * draw stays below n in float.
        ASSERT_EQ(std::ldexp(draw, 24), std::trunc(std::ldexp(draw, 24))) << "draw " << i;
        largest = std::max(largest, draw);
    }
    EXPECT_GT(largest, 0.999f);
}

// The two objects draw in turn. If they shared one engine, each would take every other number and
// the comparison would fail.
TEST_P(TwisterTest, TheSameSeedGivesTheSameDraws) {
    drill::TwisterRandomSource first;
    drill::TwisterRandomSource second;
    first.seed(GetParam());
    second.seed(GetParam());
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(first.next(), second.next()) << "draw " << i;
    }
}

// The seeds are neighbours, one second apart. Up to four equal draws in 100 are tolerated, since
// two unrelated sequences may coincide by chance.
TEST(TwisterSeedTest, OtherSecondsGiveOtherDraws) {
    drill::TwisterRandomSource first;
    drill::TwisterRandomSource second;
    first.seed(43210);
    second.seed(43211);
    int same = 0;
    for (int i = 0; i < 100; ++i) {
        same += first.next() == second.next() ? 1 : 0;
    }
    EXPECT_LT(same, 5);
}

// The source the tests script: it hands out the draws in order and knows which
// draw makes Gener give a value.
TEST(ScriptedRandomTest, DrawForGivesTheValueForEveryValue) {
    for (const Int16 n : {Int16{1}, Int16{6}, Int16{9}, Int16{12}, Int16{24}}) {
        for (int value = 1; value <= n; ++value) {
            // A fresh source per value holds just one draw. When this round trip fails, tests that
            // script Gener through drawFor fail with it, so look here first.
            ScriptedRandom random{ScriptedRandom::drawFor(value, n)};
            EXPECT_EQ(Gener(random, n), value) << "n " << n;
        }
    }
}

}  // namespace
