// SPDX-License-Identifier: MIT
// Rootsnap on a fake window for thousands of problems: every root pair, its
// coefficients, captions, row, sign pattern and history stretch, every verdict
// and the whole score checked against the test's own working.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <random>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "reliability/soak_harness.h"
#include "rootsnap/root_pair_drill.h"
#include "rootsnap/rootsnap_controls.h"
#include "rootsnap/rootsnap_window.h"
#include "rootsnap/tests/rootsnap_answer_key.h"
#include "shell/control_names.h"

namespace reliability {
namespace {

using rootsnap::RootPairDrill;
using Key = drill::testing::AnswerKey<RootPairDrill>;

namespace controls = rootsnap::controls;
namespace row = drill::row;

constexpr std::span<const std::string_view> kRow = row::kGeneralForm;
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

// The coefficient an x term's caption shows: "+" and "-" are 1 and -1.
int xTermValue(const std::string& caption) {
    if (caption == "+" || caption == "-") {
        return caption == "+" ? 1 : -1;
    }
    return std::stoi(caption);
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

        const int digit = 1 + (x1 < 0 ? 1 : 0) + (x2 < 0 ? 2 : 0);
        EXPECT_EQ(drill.signDigit(), digit) << where;
        signBlocks_.add(problem, digit);

        EXPECT_EQ(view.getCaption(row::kA), "") << where;
        EXPECT_EQ(view.getWidth(row::kA), 1) << where;
        // Both roots solve the equation on screen, x² + p·x + q = 0.
        const int p = xTermValue(view.getCaption(row::kB));
        const int q = std::stoi(view.getCaption(row::kC));
        EXPECT_EQ(view.getCaption(row::kB), xTermCaption(p)) << where;
        EXPECT_EQ(view.getCaption(row::kC), constantCaption(q)) << where;
        for (const int root : {x1, x2}) {
            EXPECT_EQ(root * root + p * root + q, 0) << where << ": " << root << " is no root";
        }
        EXPECT_EQ(rowFault(view, kRow), "") << where;
        EXPECT_EQ(view.focus(), controls::kFirstRoot) << where;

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

    std::vector<std::string_view> typableFields() const {
        return {Key::kFields.begin(), Key::kFields.end()};
    }

    // Either root first.
    std::vector<Entry> rightAnswer(std::mt19937& engine) {
        const std::vector<drill::testing::Answer> answers = Key::rightAnswers(program_.drill());
        std::uniform_int_distribution<std::size_t> pick(0, answers.size() - 1);
        return decoratedEntries(answers[pick(engine)], engine);
    }

    bool readyAfter(std::string_view /*field*/) const {
        return !program_.view().getText(controls::kFirstRoot).empty() &&
               !program_.view().getText(controls::kSecondRoot).empty();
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
