// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <map>
#include <numeric>
#include <optional>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "rootwork/rational_root_drill.h"
#include "rootwork/rootwork_controls.h"
#include "rootwork/tests/drill_fixture.h"
#include "rootwork/tests/rootwork_script.h"
#include "shell/control_names.h"

namespace rootwork {
namespace {

using drill::testing::ScriptedRandom;
using testing::CycleUnderTest;
using testing::Draw;
using testing::DrillUnderTest;
using testing::equationText;
using testing::expectedEquation;
using testing::pushAttempt;
using testing::pushRow;
using testing::rowGivingDigit;
using testing::ScriptThenTwister;
using testing::supplyOf;

// The signs of b and c that each sign digit gives.
struct Signs {
    int b;
    int c;
};
constexpr std::array<Signs, 5> kSignsOfDigit = {{{0, 0}, {-1, 1}, {-1, -1}, {1, -1}, {1, 1}}};

int signOf(int value) {
    return (value > 0) - (value < 0);
}

int digitOfSigns(const Equation& e) {
    for (int digit = 1; digit <= 4; ++digit) {
        const Signs& signs = kSignsOfDigit[static_cast<std::size_t>(digit)];
        if (signOf(e.b) == signs.b && signOf(e.c) == signs.c) {
            return digit;
        }
    }
    return 0;
}

// ---- Worked examples ---------------------------------------------------------

struct ExampleCase {
    std::string name;
    int signDigit;
    Draw draw;
    Equation equation;
    std::string captionA;
    std::string captionB;
    std::string captionC;
    Fraction x1;
    Fraction x2;

    friend void PrintTo(const ExampleCase& row, std::ostream* out) { *out << row.name; }
};

class ExampleTest : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(ExampleTest, ShowsTheReducedEquationAndKeepsItsRootsInLowestTerms) {
    const ExampleCase& row = GetParam();
    DrillUnderTest<> t;
    pushRow(t.random, rowGivingDigit(row.signDigit));
    pushAttempt(t.random, row.draw.smaller, row.draw.larger, row.draw.leadBase);
    t.load();
    t.drill.newProblem();

    EXPECT_EQ(t.random.remaining(), 0u) << "the first attempt should have been accepted";
    EXPECT_EQ(t.drill.signDigit(), row.signDigit);
    EXPECT_EQ(t.drill.leadBase(), row.draw.leadBase);
    EXPECT_EQ(t.drill.equation(), row.equation);
    EXPECT_EQ(t.view.getCaption(drill::row::kA), row.captionA);
    EXPECT_EQ(t.view.getCaption(drill::row::kB), row.captionB);
    EXPECT_EQ(t.view.getCaption(drill::row::kC), row.captionC);
    EXPECT_EQ(t.drill.x1(), row.x1);
    EXPECT_EQ(t.drill.x2(), row.x2);
    EXPECT_EQ(t.drill.firstAnswerField(), controls::kFirstRootNumerator);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ExampleTest,
    ::testing::Values(
        ExampleCase{
            "two_and_three_over_six", 1, {2, 3, 6}, {6, -5, 1}, "6", "-5", "+1", {1, 3}, {1, 2}},
        ExampleCase{"one_and_minus_two_give_a_bare_plus",
                    3,
                    {1, 2, 2},
                    {2, 1, -1},
                    "2",
                    "+",
                    "-1",
                    {1, 2},
                    {-1, 1}},
        ExampleCase{"minus_one_and_two_give_a_bare_minus",
                    2,
                    {1, 2, 2},
                    {2, -1, -1},
                    "2",
                    "-",
                    "-1",
                    {-1, 2},
                    {1, 1}},
        ExampleCase{"four_and_eight_over_eight_reduced_by_four",
                    1,
                    {4, 8, 8},
                    {2, -3, 1},
                    "2",
                    "-3",
                    "+1",
                    {1, 2},
                    {1, 1}},
        ExampleCase{"eight_and_nine_over_two_the_widest",
                    1,
                    {8, 9, 2},
                    {2, -17, 36},
                    "2",
                    "-17",
                    "+36",
                    {4, 1},
                    {9, 2}},
        ExampleCase{
            "both_negative_over_six", 4, {2, 3, 6}, {6, 5, 1}, "6", "+5", "+1", {-1, 3}, {-1, 2}}),
    [](const auto& info) { return info.param.name; });

// ---- Rejections --------------------------------------------------------------

struct RejectionCase {
    std::string name;
    Draw rejected;

    friend void PrintTo(const RejectionCase& row, std::ostream* out) { *out << row.name; }
};

class RejectionTest : public ::testing::TestWithParam<RejectionCase> {};

TEST_P(RejectionTest, DrawsAgainWithTheSameSignDigit) {
    const RejectionCase& row = GetParam();
    DrillUnderTest<> t;
    pushRow(t.random, rowGivingDigit(1));
    pushAttempt(t.random, row.rejected.smaller, row.rejected.larger, row.rejected.leadBase);
    pushAttempt(t.random, 2, 3, 6);
    t.load();
    t.drill.newProblem();

    EXPECT_EQ(t.random.remaining(), 0u) << "the redraw was not taken";
    EXPECT_EQ(t.drill.signDigit(), 1);
    EXPECT_EQ(t.drill.equation(), (Equation{6, -5, 1}));
}

INSTANTIATE_TEST_SUITE_P(
    Rejected, RejectionTest,
    ::testing::Values(RejectionCase{"two_and_four_over_two_reduce_to_a_lead_of_one", {2, 4, 2}},
                      RejectionCase{"eight_and_nine_over_twentyfour_keep_a_lead_above_nine",
                                    {8, 9, 24}},
                      RejectionCase{"three_and_six_over_three_have_two_integer_roots", {3, 6, 3}},
                      RejectionCase{"seven_and_eight_over_fiftysix", {7, 8, 56}}),
    [](const auto& info) { return info.param.name; });

TEST(DrawTest, EqualMagnitudesAreDrawnAgainBothOfThem) {
    DrillUnderTest<> t;
    pushRow(t.random, rowGivingDigit(1));
    t.random.push({ScriptedRandom::drawFor(5, 9), ScriptedRandom::drawFor(5, 9)});
    // The larger magnitude may come first; draw1 is always the smaller.
    pushAttempt(t.random, 3, 2, 6);
    t.load();
    t.drill.newProblem();

    EXPECT_EQ(t.random.remaining(), 0u);
    EXPECT_EQ(t.drill.draw1(), 2);
    EXPECT_EQ(t.drill.draw2(), 3);
    EXPECT_EQ(t.drill.equation(), (Equation{6, -5, 1}));
}

TEST(DrawTest, TheSignDigitNegatesTheSmallerTheLargerOrBothMagnitudes) {
    constexpr std::array<std::pair<int, int>, 5> kDraws = {
        {{0, 0}, {2, 3}, {-2, 3}, {2, -3}, {-2, -3}}};
    for (int digit = 1; digit <= 4; ++digit) {
        SCOPED_TRACE("sign digit " + std::to_string(digit));
        DrillUnderTest<> t;
        pushRow(t.random, rowGivingDigit(digit));
        pushAttempt(t.random, 3, 2, 2);
        t.load();
        t.drill.newProblem();
        EXPECT_EQ(t.drill.draw1(), kDraws[static_cast<std::size_t>(digit)].first);
        EXPECT_EQ(t.drill.draw2(), kDraws[static_cast<std::size_t>(digit)].second);
        EXPECT_EQ(digitOfSigns(t.drill.equation()), digit) << equationText(t.drill.equation());
    }
}

// ---- Every draw, enumerated ---------------------------------------------------

// Every draw of every sign digit is run through newProblem with a fresh
// history; a draw is accepted when newProblem took no more than its own three
// draws (a rejected one goes on to a fallback that always passes).
TEST(EnumerationTest, EveryDrawGivesOneOfTheEightyEightEquationsOfItsSignDigit) {
    std::map<int, std::set<std::tuple<int, int, int>>> accepted;
    for (int digit = 1; digit <= 4; ++digit) {
        for (int first = 1; first <= 9; ++first) {
            for (int second = 1; second <= 9; ++second) {
                if (first == second) {
                    continue;
                }
                const auto divisors = testing::divisorsOf(first * second);
                for (const int leadBase : divisors) {
                    const Draw draw{std::min(first, second), std::max(first, second), leadBase};
                    SCOPED_TRACE("digit " + std::to_string(digit) + ", drawn " +
                                 std::to_string(first) + " and " + std::to_string(second) +
                                 " over " + std::to_string(leadBase));
                    DrillUnderTest<> t;
                    pushRow(t.random, rowGivingDigit(digit));
                    pushAttempt(t.random, first, second, leadBase);
                    pushAttempt(t.random, 1, 2, 2);
                    t.load();
                    t.drill.newProblem();

                    const auto expected = expectedEquation(digit, draw);
                    const bool firstAccepted = t.random.remaining() == 3;
                    ASSERT_EQ(firstAccepted, expected.has_value());
                    ASSERT_EQ(t.random.remaining(), firstAccepted ? 3u : 0u);
                    if (!firstAccepted) {
                        continue;
                    }
                    const Equation e = t.drill.equation();
                    EXPECT_EQ(e, *expected);
                    EXPECT_EQ(digitOfSigns(e), digit) << equationText(e);
                    EXPECT_EQ(t.drill.leadBase(), leadBase);
                    EXPECT_LE(std::abs(t.drill.draw1()), std::abs(t.drill.draw2()));
                    EXPECT_EQ(std::gcd(std::gcd(int{e.a}, int{e.b}), int{e.c}), 1)
                        << equationText(e) << " has a common factor";
                    EXPECT_LE(std::abs(e.b), 17);
                    EXPECT_LE(std::abs(e.c), 36);
                    for (const Fraction root : {t.drill.x1(), t.drill.x2()}) {
                        const int n = root.numerator;
                        const int d = root.denominator;
                        EXPECT_GT(d, 0);
                        EXPECT_EQ(std::gcd(n, d), 1) << n << "/" << d;
                        EXPECT_EQ(e.a * n * n + e.b * n * d + e.c * d * d, 0)
                            << n << "/" << d << " is no root of " << equationText(e);
                    }
                    EXPECT_FALSE(t.drill.x1().denominator == 1 && t.drill.x2().denominator == 1)
                        << equationText(e) << " has two integer roots";
                    accepted[digit].insert({e.a, e.b, e.c});
                }
            }
        }
    }
    std::size_t total = 0;
    for (int digit = 1; digit <= 4; ++digit) {
        EXPECT_EQ(accepted[digit].size(), 88u) << "sign digit " << digit;
        total += accepted[digit].size();
    }
    EXPECT_EQ(total, 352u);
    EXPECT_EQ(RationalRootDrill::kEquationsPerSignDigit, 88);
}

// ---- Sign rotation -----------------------------------------------------------

TEST(SignRotationTest, EveryBlockOfFourShowsEachSignDigitOnce) {
    DrillUnderTest<drill::TwisterRandomSource> t;
    t.random.seed(20240611);
    t.load();
    t.drill.newProblem();
    std::vector<int> digits;
    for (int problem = 1; problem <= 400; ++problem) {
        const int digit = t.drill.signDigit();
        EXPECT_EQ(digitOfSigns(t.drill.equation()), digit)
            << "problem " << problem << ": " << equationText(t.drill.equation());
        digits.push_back(digit);
        t.next();
    }
    for (std::size_t block = 0; block < digits.size(); block += 4) {
        std::vector<int> four(digits.begin() + static_cast<std::ptrdiff_t>(block),
                              digits.begin() + static_cast<std::ptrdiff_t>(block + 4));
        std::sort(four.begin(), four.end());
        EXPECT_EQ(four, (std::vector<int>{1, 2, 3, 4}))
            << "problems " << block + 1 << " to " << block + 4;
    }
}

TEST(SignRotationTest, ANewPatternRowIsDrawnAfterEveryFourthProblem) {
    DrillUnderTest<> t;
    // Code 2143 (row 12) gives the digits 1, 4, 3, 2; then code 4321 (row 18)
    // gives 3, 2, 1, 4.
    pushRow(t.random, 12);
    for (int problem = 1; problem <= 4; ++problem) {
        pushAttempt(t.random, 2, 3, 6);
    }
    pushRow(t.random, 18);
    pushAttempt(t.random, 1, 2, 2);
    t.load();
    t.drill.newProblem();
    std::vector<int> digits{t.drill.signDigit()};
    for (int problem = 2; problem <= 5; ++problem) {
        t.next();
        digits.push_back(t.drill.signDigit());
    }
    EXPECT_EQ(digits, (std::vector<int>{1, 4, 3, 2, 3}));
    EXPECT_EQ(t.random.remaining(), 0u);
}

// ---- The history -------------------------------------------------------------

// The same equation from other roots is a repeat: 2x²−3x+1 comes from 1 and 2
// over 2, from 2 and 4 over 4 and from 3 and 6 over 6.
TEST(HistoryTest, AnEquationSolvedInTheStretchIsDrawnAgainWhateverItsRoots) {
    DrillUnderTest<> t;
    // Code 2134 (row 11): problems 1 to 4 take the digits 1, 3, 4, 2, and so
    // does problem 5 after the same row is drawn again.
    pushRow(t.random, 11);
    for (int problem = 1; problem <= 4; ++problem) {
        pushAttempt(t.random, 1, 2, 2);
    }
    pushRow(t.random, 11);
    pushAttempt(t.random, 2, 4, 4);
    pushAttempt(t.random, 3, 6, 6);
    pushAttempt(t.random, 2, 3, 6);
    t.load();
    t.drill.newProblem();
    EXPECT_EQ(t.drill.equation(), (Equation{2, -3, 1}));
    for (int problem = 2; problem <= 5; ++problem) {
        t.next();
    }
    EXPECT_EQ(t.random.remaining(), 0u);
    EXPECT_EQ(t.drill.signDigit(), 1);
    EXPECT_EQ(t.drill.equation(), (Equation{6, -5, 1}));
    EXPECT_EQ(t.drill.history().size(), 4u);
}

// Drives a run with scripted draws: every pattern row is row 11 (digits 1, 3,
// 4, 2 in every block) unless a block is given another, and each problem takes
// the next equation of its digit's supply that the stretch has not shown.
class ScriptedRun {
public:
    explicit ScriptedRun(DrillUnderTest<ScriptThenTwister>& t) : t_(t) {
        for (int digit = 1; digit <= 4; ++digit) {
            supplies_[static_cast<std::size_t>(digit)] = supplyOf(digit);
        }
    }

    // Leaves an equation of a digit out of every stretch.
    void withhold(int digit, const Equation& equation) {
        auto& supply = supplies_[static_cast<std::size_t>(digit)];
        const auto found = std::find(supply.equations.begin(), supply.equations.end(), equation);
        supply.draws.erase(supply.draws.begin() + (found - supply.equations.begin()));
        supply.equations.erase(found);
    }

    void rowForBlockOf(int problem, int row) { rows_[(problem - 1) / 4] = row; }

    // Problem 1, made after the load.
    void start() {
        pushRow(t_.random.script, rowOfBlock(0));
        t_.load();
        pushProblem(1);
        t_.drill.newProblem();
    }

    // Solves the current problem and makes the next one; with scripted false
    // the next one takes its draws from the twister.
    void next(bool scripted = true) {
        const int solved = t_.score.problemNumber();
        if (solved % 4 == 0) {
            pushRow(t_.random.script, rowOfBlock(solved / 4));
        }
        if ((solved + 1) % RationalRootDrill::kHistoryStretch == 0) {
            used_ = {};
        }
        if (scripted) {
            pushProblem(solved + 1);
        }
        t_.next();
    }

    void runTo(int problem) {
        while (t_.score.problemNumber() < problem) {
            next();
        }
    }

private:
    int rowOfBlock(int block) const {
        const auto found = rows_.find(block);
        return found == rows_.end() ? 11 : found->second;
    }

    void pushProblem(int problem) {
        const int digit = t_.drill.signPatterns().signDigitFor(problem);
        const auto& supply = supplies_[static_cast<std::size_t>(digit)];
        std::size_t& used = used_[static_cast<std::size_t>(digit)];
        ASSERT_LT(used, supply.draws.size())
            << "the script ran out of equations of digit " << digit << " at problem " << problem;
        const Draw& draw = supply.draws[used++];
        pushAttempt(t_.random.script, draw.smaller, draw.larger, draw.leadBase);
    }

    DrillUnderTest<ScriptThenTwister>& t_;
    std::array<testing::Supply, 5> supplies_;
    std::array<std::size_t, 5> used_{};
    std::map<int, int> rows_;
};

// Problems 1 to 348 show every equation but the rarest of digit 1 and 87 of
// every other digit; problem 349, of digit 1, must find 2x²−17x+36 (one
// attempt in 396) with the program's own draws.
TEST(HistoryTest, ProblemThreeFortyNineFindsTheLastFreeEquationOfItsDigit) {
    DrillUnderTest<ScriptThenTwister> t;
    ScriptedRun run(t);
    const Equation rarest{2, -17, 36};
    run.withhold(1, rarest);
    run.start();
    run.runTo(348);
    ASSERT_EQ(t.drill.history().size(), 347u);
    run.next(false);

    EXPECT_EQ(t.score.problemNumber(), 349);
    EXPECT_EQ(t.drill.signDigit(), 1);
    EXPECT_EQ(t.drill.equation(), rarest);
    EXPECT_EQ(t.drill.history().size(), 348u);
}

TEST(HistoryTest, ProblemThreeFiftyMayRepeatAnEquationOfTheFirstStretch) {
    DrillUnderTest<ScriptThenTwister> t;
    ScriptedRun run(t);
    run.start();
    run.runTo(349);
    t.drill.onNext();
    t.score.advance();
    EXPECT_TRUE(t.drill.history().empty()) << "slots 1 to 350 are emptied after problem 349";
    // Problem 350 takes digit 3, like problem 2, which showed 2x²+x−1.
    pushAttempt(t.random.script, 1, 2, 2);
    t.drill.newProblem();
    EXPECT_EQ(t.random.script.remaining(), 0u) << "a repeat of the first stretch was refused";
    EXPECT_EQ(t.drill.signDigit(), 3);
    EXPECT_EQ(t.drill.equation(), (Equation{2, 1, -1}));
}

TEST(HistoryTest, TheHistoryIsClearedWhenTheNextNumberIsAMultipleOf350) {
    DrillUnderTest<ScriptThenTwister> t;
    ScriptedRun run(t);
    run.start();
    std::vector<std::pair<int, std::size_t>> clearedAt;
    for (int problem = 1; problem < 1200; ++problem) {
        const std::size_t before = t.drill.history().size();
        run.next();
        if (t.drill.history().size() <= before) {
            clearedAt.emplace_back(t.score.problemNumber(), t.drill.history().size());
        }
        ASSERT_LE(t.drill.history().size(),
                  static_cast<std::size_t>(RationalRootDrill::kHistoryStretch));
    }
    // With row 11 in every block, no stretch holds an 89th problem of a digit.
    EXPECT_EQ(clearedAt, (std::vector<std::pair<int, std::size_t>>{{350, 0}, {700, 0}, {1050, 0}}));
}

// A stretch that begins at a multiple of four holds one more problem of a
// digit than its supply when its first and last problems share that digit:
// 700 takes the 1st digit of its block's code and 1049 the 2nd of its own.
// That last problem starts a new stretch instead of searching for ever.
TEST(HistoryTest, AnEightyNinthProblemOfADigitStartsTheNextStretchEarly) {
    DrillUnderTest<ScriptThenTwister> t;
    ScriptedRun run(t);
    // Code 2134 gives problem 700 digit 2; code 1234 (row 1) gives 1049 digit 2.
    run.rowForBlockOf(1049, 1);
    run.start();
    run.runTo(1048);
    ASSERT_EQ(t.drill.history().size(), 348u);
    run.next(false);

    EXPECT_EQ(t.score.problemNumber(), 1049);
    EXPECT_EQ(t.drill.signDigit(), 2);
    EXPECT_TRUE(t.drill.history().empty());
    t.drill.onNext();
    EXPECT_EQ(t.drill.history().size(), 0u) << "1050 clears the history as always";
}

// ---- A long run through the cycle --------------------------------------------

// Where the stretches begin, from the rules alone: at 1, 350, 700, 1050 and so
// on, and early at a problem whose digit has shown its whole supply.
class StretchOracle {
public:
    // Whether the problem may show this equation; then it is remembered.
    bool accept(int problem, const Equation& equation, int digit) {
        if (problem % RationalRootDrill::kHistoryStretch == 0 ||
            std::count(digits_.begin(), digits_.end(), digit) == 88) {
            shown_.clear();
            digits_.clear();
        }
        const bool fresh = std::find(shown_.begin(), shown_.end(), equation) == shown_.end();
        shown_.push_back(equation);
        digits_.push_back(digit);
        return fresh;
    }

    // The equations solved in the stretch, the current problem not yet.
    std::vector<Equation> solved() const { return {shown_.begin(), shown_.end() - 1}; }

private:
    std::vector<Equation> shown_;
    std::vector<int> digits_;
};

TEST(LongRunTest, TwelveHundredProblemsRepeatNoEquationInsideAStretch) {
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        CycleUnderTest<drill::TwisterRandomSource> t;
        t.cycle.load(seed);
        t.cycle.click(drill::frame::kStart);
        StretchOracle oracle;
        for (int problem = 1; problem <= 1200; ++problem) {
            ASSERT_EQ(t.score.problemNumber(), problem);
            const Equation e = t.drill.equation();
            ASSERT_TRUE(oracle.accept(problem, e, t.drill.signDigit()))
                << "problem " << problem << " repeats " << equationText(e);
            const auto history = t.drill.history();
            ASSERT_EQ(std::vector<Equation>(history.begin(), history.end()), oracle.solved())
                << "problem " << problem;
            t.solveAndGoOn();
            t.view.clearLog();
        }
        EXPECT_EQ(t.score.firstTrySolved(), 1200);
    }
}

}  // namespace
}  // namespace rootwork
