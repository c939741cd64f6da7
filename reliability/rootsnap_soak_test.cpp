// SPDX-License-Identifier: MIT
// Rootsnap on a fake window for thousands of problems: every root pair, its
// coefficients, captions, row, sign pattern and history stretch, every verdict
// and the whole score checked against the test's own working.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "reliability/expected_verdicts.h"
#include "reliability/soak_harness.h"
#include "rootsnap/root_pair_drill.h"
#include "rootsnap/rootsnap_window.h"

namespace reliability {
namespace {

using rootsnap::RootPairDrill;

constexpr std::array<std::string_view, 7> kRow = {"Lbla", "Lblxx", "LblSt2", "Lblb",
                                                  "Lblx", "Lblc",  "Lbl0"};
constexpr int kPairsPerDigit = 36;
constexpr int kStretch = 144;
constexpr int kLastProblemOfARun = 500;

std::string xTermCaption(int value) {
    if (value == 1 || value == -1) {
        return value > 0 ? "+" : "-";
    }
    return (value > 0 ? "+" : "") + std::to_string(value);
}

std::string constantCaption(int value) {
    return (value > 0 ? "+" : "") + std::to_string(value);
}

// Within a run of 500 problems a stretch can ask for a sign digit a 37th time
// only at these problems.
bool mayExhaust(int problem) {
    return (problem >= 285 && problem <= 287) || (problem >= 429 && problem <= 431);
}

class RootsnapAdapter {
public:
    explicit RootsnapAdapter(std::uint32_t seed) : program_(rootsnap::windowDesign()) {
        program_.load(seed);
    }

    drill::testing::ProgramOnFakeView<RootPairDrill>& program() { return program_; }
    const drill::WindowDesign& design() const { return rootsnap::windowDesign(); }

    std::string describe() {
        const auto& drill = program_.drill();
        return "roots " + std::to_string(drill.x1()) + " " + std::to_string(drill.x2()) +
               ", sign digit " + std::to_string(drill.signDigit());
    }

    void checkProblem(int problem) {
        const auto& drill = program_.drill();
        const auto& view = program_.view();
        const int x1 = drill.x1();
        const int x2 = drill.x2();
        const std::string where = "problem " + std::to_string(problem) + " (" + describe() + ")";

        EXPECT_GE(std::abs(x1), 1) << where;
        EXPECT_LT(std::abs(x1), std::abs(x2)) << where;
        EXPECT_LE(std::abs(x2), 9) << where;
        EXPECT_EQ(drill.p(), -(x1 + x2)) << where;
        EXPECT_EQ(drill.q(), x1 * x2) << where;

        const int digit = 1 + (x1 < 0 ? 1 : 0) + (x2 < 0 ? 2 : 0);
        EXPECT_EQ(drill.signDigit(), digit) << where;
        signBlocks_.add(problem, digit);

        EXPECT_EQ(view.getCaption("Lbla"), "") << where;
        EXPECT_EQ(view.getWidth("Lbla"), 1) << where;
        EXPECT_EQ(view.getCaption("Lblb"), xTermCaption(-(x1 + x2))) << where;
        EXPECT_EQ(view.getCaption("Lblc"), constantCaption(x1 * x2)) << where;
        EXPECT_EQ(rowFault(view, kRow), "") << where;
        EXPECT_EQ(view.focus(), "Text4") << where;

        // No pair twice in a stretch, unless the stretch has used all 36 pairs
        // of the sign digit; then any pair of it but the one just solved.
        const auto pair = std::make_pair(x1, x2);
        const long used = std::count_if(stretch_.begin(), stretch_.end(),
                                        [&](const auto& p) { return digitOf(p) == digit; });
        if (used == kPairsPerDigit) {
            EXPECT_TRUE(problem > kLastProblemOfARun || mayExhaust(problem))
                << where << ": the pairs ran out where they cannot";
            EXPECT_NE(pair, justSolved_) << where << ": repeats the problem just solved";
            ++exhaustedProblems_;
        } else {
            EXPECT_EQ(stretch_.count(pair), 0u) << where << ": repeats a pair of its stretch";
        }
    }

    std::vector<std::string_view> typableFields() const { return {"Text4", "Text5"}; }

    std::vector<Entry> rightAnswer(std::mt19937& engine) {
        const auto& drill = program_.drill();
        std::vector<Entry> entries = {{"Text4", decorated(drill.x1(), engine)},
                                      {"Text5", decorated(drill.x2(), engine)}};
        if (std::bernoulli_distribution(0.5)(engine)) {
            std::swap(entries[0].text, entries[1].text);
        }
        if (std::bernoulli_distribution(0.5)(engine)) {
            std::swap(entries[0], entries[1]);
        }
        return entries;
    }

    bool readyAfter(std::string_view /*field*/) const {
        return !program_.view().getText("Text4").empty() &&
               !program_.view().getText("Text5").empty();
    }

    bool expectedRight() const {
        const auto& drill = program_.drill();
        const auto& view = program_.view();
        return rootsnapRight(drill.x1(), drill.x2(), view.getText("Text4"), view.getText("Text5"));
    }

    void solved(int problem) {
        const auto& drill = program_.drill();
        justSolved_ = {drill.x1(), drill.x2()};
        stretch_.insert(justSolved_);
        if ((problem + 1) % kStretch == 0) {
            stretch_.clear();
        }
    }

    int exhaustedProblems() const { return exhaustedProblems_; }

private:
    static int digitOf(const std::pair<int, int>& pair) {
        return 1 + (pair.first < 0 ? 1 : 0) + (pair.second < 0 ? 2 : 0);
    }

    drill::testing::ProgramOnFakeView<RootPairDrill> program_;
    SignBlockCheck signBlocks_;
    std::set<std::pair<int, int>> stretch_;
    std::pair<int, int> justSolved_{0, 0};
    int exhaustedProblems_ = 0;
};

class RootsnapSoak : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(RootsnapSoak, FiveThousandProblems) {
    RootsnapAdapter adapter(GetParam());
    Soak<RootsnapAdapter> soak(adapter, GetParam() * 7 + 3);
    soak.run(5000);
    // Some later stretches start or end so that a digit runs out; the run must
    // have gone through that case, or the exception above was never tried.
    EXPECT_GT(adapter.exhaustedProblems(), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RootsnapSoak, ::testing::Values(3u, 65432u, 86397u),
                         [](const auto& info) { return "seed_" + std::to_string(info.param); });

TEST(RootsnapLimits, ThirtyThreeThousandWrongAnswers) {
    RootsnapAdapter adapter(779);
    runAttemptLimit(adapter);
}

TEST(RootsnapLongRun, ThirtyThreeThousandProblemsWithoutGrowth) {
    RootsnapAdapter adapter(780);
    runWithoutGrowth(adapter);
}

}  // namespace
}  // namespace reliability
