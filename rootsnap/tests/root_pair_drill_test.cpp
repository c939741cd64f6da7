// SPDX-License-Identifier: MIT
#include "rootsnap/root_pair_drill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <iosfwd>
#include <iterator>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "rootsnap/rootsnap_controls.h"
#include "rootsnap/rootsnap_window.h"
#include "shell/clocks.h"
#include "shell/control_names.h"
#include "shell/drill_cycle.h"
#include "shell/drill_score.h"
#include "shell/random_source.h"
#include "shell/testing/fake_drill_view.h"
#include "shell/testing/program_on_fake_view.h"
#include "shell/testing/scripted_random.h"
#include "shell/window_frame.h"

namespace rootsnap {
namespace {

using drill::testing::FakeDrillView;
using drill::testing::ScriptedRandom;
using RootPair = std::pair<int, int>;

namespace frame = drill::frame;
namespace row = drill::row;

constexpr std::span<const std::string_view> kRow = row::kGeneralForm;

// A pattern row whose code gives problem 1 (its second digit) the sign digit.
int rowForFirstDigit(int digit) {
    constexpr std::array<int, 4> kRows = {11, 1, 3, 5};  // 2134, 1234, 1324, 1423
    return kRows[static_cast<std::size_t>(digit - 1)];
}

// The n-th of the 36 magnitude pairs a < b: (1, 2), (1, 3), ..., (8, 9).
RootPair nthPair(int n) {
    for (int a = 1; a < 9; ++a) {
        for (int b = a + 1; b <= 9; ++b) {
            if (n-- == 0) {
                return {a, b};
            }
        }
    }
    ADD_FAILURE() << "there are only 36 pairs";
    return {1, 2};
}

// Which roots are negative, as a sign digit: 1 none, 2 the smaller, 3 the
// larger, 4 both.
int signShape(int x1, int x2) {
    return 1 + (x1 < 0 ? 1 : 0) + (x2 < 0 ? 2 : 0);
}

std::string pairText(int x1, int x2) {
    return std::to_string(x1) + " and " + std::to_string(x2);
}

// The equation as it reads on screen: the row's captions from left to right.
std::string reading(const FakeDrillView& view) {
    std::vector<std::string_view> labels(kRow.begin(), kRow.end());
    std::stable_sort(labels.begin(), labels.end(), [&](std::string_view a, std::string_view b) {
        return view.getLeft(a) < view.getLeft(b);
    });
    std::string text;
    for (const std::string_view label : labels) {
        text += view.getCaption(label);
    }
    return text;
}

// The drill on its own, fed with scripted draws; the score only counts problems.
class ScriptedDrillTest : public ::testing::Test {
protected:
    void load(int firstRow) {
        random.push(ScriptedRandom::drawFor(firstRow, 24));
        rootDrill.onLoad();
    }

    // Makes the current problem from magnitudes drawn in this order; the draw
    // must end exactly with the last of them.
    void make(const std::vector<int>& magnitudes) {
        for (const int magnitude : magnitudes) {
            random.push(ScriptedRandom::drawFor(magnitude, 9));
        }
        rootDrill.newProblem();
        EXPECT_EQ(random.remaining(), 0u)
            << "problem " << score.problemNumber() << " ended its draw early";
    }

    // Next after the current problem; the end of a block draws `row` for the
    // next block.
    void next() {
        if (score.problemNumber() % 4 == 0) {
            random.push(ScriptedRandom::drawFor(row, 24));
        }
        rootDrill.onNext();
        score.advance();
    }

    // Solves the current problem with the first pair of its sign digit that the
    // stretch has not had yet.
    void solveFresh() {
        const int k = score.problemNumber();
        const int digit = rootDrill.rotation().signDigitFor(k);
        const auto [a, b] = nthPair(freshUses[static_cast<std::size_t>(digit)]++);
        make({a, b});
        next();
        if ((k + 1) % RootPairDrill::kHistoryStretch == 0) {
            freshUses.fill(0);
        }
    }

    FakeDrillView view{drill::windowControls(windowDesign())};
    drill::DrillScore score{view, ","};
    ScriptedRandom random;
    RootPairDrill rootDrill{{view, score, random}};
    int row = 1;  // 1234: the problems of a block take the digits 2, 3, 4, 1
    std::array<int, 5> freshUses{};
};

// ---- The sign digits and the captions of p and q -------------------------

struct PairCase {
    std::string name;
    int digit;
    std::vector<int> draws;
    int x1;
    int x2;
    int p;
    int q;
    std::string equation;
};

void PrintTo(const PairCase& c, std::ostream* out) {
    *out << c.name;
}

class SignDigitTest : public ScriptedDrillTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(SignDigitTest, MakesRootsCoefficientsAndCaptions) {
    const PairCase& c = GetParam();
    load(rowForFirstDigit(c.digit));
    make(c.draws);
    EXPECT_EQ(rootDrill.signDigit(), c.digit);
    EXPECT_EQ(pairText(rootDrill.x1(), rootDrill.x2()), pairText(c.x1, c.x2));
    EXPECT_EQ(rootDrill.p(), c.p);
    EXPECT_EQ(rootDrill.q(), c.q);
    EXPECT_EQ(reading(view), c.equation);
}

INSTANTIATE_TEST_SUITE_P(
    RootPairs, SignDigitTest,
    ::testing::Values(
        PairCase{"BothPositive", 1, {2, 5}, 2, 5, -7, 10, "x2-7x+10=0"},
        PairCase{"SmallerNegative", 2, {2, 5}, -2, 5, -3, -10, "x2-3x-10=0"},
        PairCase{"LargerNegative", 3, {2, 5}, 2, -5, 3, -10, "x2+3x-10=0"},
        PairCase{"BothNegative", 4, {2, 5}, -2, -5, 7, 10, "x2+7x+10=0"},
        PairCase{"PlusOneShowsThePlusAlone", 3, {3, 4}, 3, -4, 1, -12, "x2+x-12=0"},
        PairCase{"MinusOneShowsTheMinusAlone", 2, {3, 4}, -3, 4, -1, -12, "x2-x-12=0"},
        PairCase{"SmallestRoots", 1, {1, 2}, 1, 2, -3, 2, "x2-3x+2=0"},
        PairCase{"WidestRow", 4, {8, 9}, -8, -9, 17, 72, "x2+17x+72=0"},
        PairCase{"LargerDrawnFirstIsSwapped", 1, {5, 2}, 2, 5, -7, 10, "x2-7x+10=0"},
        PairCase{"EqualDrawsAreDrawnAgain", 3, {4, 4, 9, 9, 5, 2}, 2, -5, 3, -10, "x2+3x-10=0"}),
    [](const ::testing::TestParamInfo<PairCase>& info) { return info.param.name; });

// ---- The history ----------------------------------------------------------

TEST_F(ScriptedDrillTest, SolvedPairIsDrawnAgainButNotUnderOtherSigns) {
    load(1);
    make({2, 5});
    ASSERT_EQ(pairText(rootDrill.x1(), rootDrill.x2()), pairText(-2, 5));
    next();
    // Problem 2 has digit 3: the same magnitudes under other signs are a new equation.
    make({2, 5});
    EXPECT_EQ(pairText(rootDrill.x1(), rootDrill.x2()), pairText(2, -5));
    next();
    make({1, 2});
    next();
    make({1, 2});
    next();
    // Problem 5 has digit 2 again: -2 and 5 is refused, whichever order it is drawn in.
    make({5, 2, 2, 5, 3, 4});
    EXPECT_EQ(pairText(rootDrill.x1(), rootDrill.x2()), pairText(-3, 4));
}

TEST_F(ScriptedDrillTest, TheProblemOnScreenEntersTheHistoryOnlyAtNext) {
    load(1);
    make({2, 5});
    EXPECT_FALSE(rootDrill.solvedInStretch(-2, 5));
    next();
    EXPECT_TRUE(rootDrill.solvedInStretch(-2, 5));
}

TEST_F(ScriptedDrillTest, ProblemOneHundredFortyFourMayRepeatTheFirstStretch) {
    load(1);
    while (score.problemNumber() < 143) {
        solveFresh();
    }
    // Problem 4 took digit 1's first pair; the repeat rule still holds at 143.
    EXPECT_TRUE(rootDrill.solvedInStretch(1, 2));
    solveFresh();
    // Problem 143 (digit 4) took its digit's last pair, and the clearing after
    // it emptied its own entry as well.
    EXPECT_FALSE(rootDrill.solvedInStretch(-8, -9));
    EXPECT_FALSE(rootDrill.solvedInStretch(1, 2));
    ASSERT_EQ(rootDrill.rotation().signDigitFor(144), 1);
    make({1, 2});
    EXPECT_EQ(pairText(rootDrill.x1(), rootDrill.x2()), pairText(1, 2));
}

TEST_F(ScriptedDrillTest, ExhaustedDigitTakesAnyOfItsPairsButTheOneJustSolved) {
    load(1);
    while (score.problemNumber() < 284) {
        solveFresh();
    }
    // Problem 284 takes the last free pair of digit 1, 8 and 9; the next
    // block's code 2134 asks for digit 1 a 37th time at problem 285.
    row = 11;
    solveFresh();
    ASSERT_EQ(rootDrill.rotation().signDigitFor(285), 1);
    ASSERT_TRUE(rootDrill.solvedInStretch(8, 9));

    // The pair just solved is refused; 1 and 2, solved at problem 144, is taken.
    make({9, 8, 1, 2});
    EXPECT_EQ(pairText(rootDrill.x1(), rootDrill.x2()), pairText(1, 2));
    next();

    // Digit 3 still has one free pair at problem 286: the repeat rule holds.
    ASSERT_EQ(rootDrill.rotation().signDigitFor(286), 3);
    make({1, 2, 1, 9, 9, 8});
    EXPECT_EQ(pairText(rootDrill.x1(), rootDrill.x2()), pairText(8, -9));
}

// ---- Fonts, layout and Start ---------------------------------------------

TEST_F(ScriptedDrillTest, LoadSizesTheRowButLeavesItsPlacesAndCaptions) {
    load(1);
    for (const std::string_view label :
         {row::kSquaredX, row::kX, row::kA, row::kB, row::kC, row::kEqualsZero}) {
        EXPECT_DOUBLE_EQ(view.getFontSize(label), 54.0) << label;
    }
    EXPECT_DOUBLE_EQ(view.getFontSize(row::kExponent), 32.0);
    EXPECT_DOUBLE_EQ(view.getLeft(row::kA), 1935.0);
    EXPECT_DOUBLE_EQ(view.getLeft(row::kB), 4215.0);
    EXPECT_EQ(view.getCaption(row::kB), "+p");
    EXPECT_EQ(view.getCaption(row::kC), "+q");
}

// A window that cannot give Lblxx exactly 54 points and gives the nearest size
// it has.
class NearestSizeView : public FakeDrillView {
public:
    using FakeDrillView::FakeDrillView;
    double getFontSize(std::string_view control) const override {
        const double size = FakeDrillView::getFontSize(control);
        return control == row::kSquaredX ? size + 0.5 : size;
    }
};

TEST(RootPairDrillFonts, RowTakesTheSizeReadBackFromLblxx) {
    NearestSizeView view{drill::windowControls(windowDesign())};
    const drill::DrillScore score{view, ","};
    ScriptedRandom random{ScriptedRandom::drawFor(1, 24)};
    RootPairDrill rootDrill{{view, score, random}};
    rootDrill.onLoad();
    for (const std::string_view label : {row::kX, row::kA, row::kB, row::kC, row::kEqualsZero}) {
        EXPECT_DOUBLE_EQ(view.getFontSize(label), 54.5) << label;
    }
    EXPECT_DOUBLE_EQ(view.getFontSize(row::kExponent), 32.25);
}

struct RowCase {
    std::string name;
    int digit;
    std::vector<int> draws;
};

class LayoutTest : public ScriptedDrillTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(LayoutTest, RowTouchesAndIsCentredOn5750) {
    load(rowForFirstDigit(GetParam().digit));
    make(GetParam().draws);
    EXPECT_EQ(view.getCaption(row::kA), "");
    EXPECT_DOUBLE_EQ(view.getWidth(row::kA), 1.0);
    for (std::size_t i = 1; i < kRow.size(); ++i) {
        EXPECT_DOUBLE_EQ(view.getLeft(kRow[i]),
                         view.getLeft(kRow[i - 1]) + view.getWidth(kRow[i - 1]))
            << kRow[i] << " does not touch " << kRow[i - 1] << " in " << reading(view);
    }
    const double rowLeft = view.getLeft(row::kA);
    const double rowRight = view.getLeft(row::kEqualsZero) + view.getWidth(row::kEqualsZero);
    EXPECT_GT(rowLeft, 0.0);
    EXPECT_DOUBLE_EQ((rowLeft + rowRight) / 2.0, 5750.0) << reading(view);
}

INSTANTIATE_TEST_SUITE_P(Rows, LayoutTest,
                         ::testing::Values(RowCase{"SingleSignForPlusOne", 3, {3, 4}},
                                           RowCase{"SingleSignForMinusOne", 2, {3, 4}},
                                           RowCase{"OneDigitCoefficient", 1, {1, 2}},
                                           RowCase{"WidestRow", 4, {8, 9}}),
                         [](const ::testing::TestParamInfo<RowCase>& info) {
                             return info.param.name;
                         });

TEST_F(ScriptedDrillTest, EveryNewProblemIsCentredAgain) {
    load(1);
    make({8, 9});  // -8, 9: x2-x-72=0
    next();
    make({1, 2});  // 1, -2: x2+x-2=0
    const double rowRight = view.getLeft(row::kEqualsZero) + view.getWidth(row::kEqualsZero);
    EXPECT_EQ(reading(view), "x2+x-2=0");
    EXPECT_DOUBLE_EQ((view.getLeft(row::kA) + rowRight) / 2.0, 5750.0);
}

TEST_F(ScriptedDrillTest, StartSetsTheCoefficientFaceAndNothingElse) {
    load(1);
    make({2, 5});
    view.clearLog();
    rootDrill.onStart();
    EXPECT_EQ(view.log(), (std::vector<std::string>{
                              drill::testing::logLine("setFontName", row::kB, "Courier New"),
                              drill::testing::logLine("setFontName", row::kC, "Courier New")}));
}

TEST_F(ScriptedDrillTest, TheFirstFieldIsText4AndTheFocusIsLeftToTheCycle) {
    load(1);
    make({2, 5});
    EXPECT_EQ(rootDrill.firstAnswerField(), controls::kFirstRoot);
    EXPECT_EQ(view.focus(), "");
}

TEST(RootPairDrillFields, Answers) {
    FakeDrillView view{drill::windowControls(windowDesign())};
    const drill::DrillScore score{view, ","};
    ScriptedRandom random;
    const RootPairDrill rootDrill{{view, score, random}};
    using Fields = std::vector<std::string_view>;
    const auto list = [](std::span<const std::string_view> fields) {
        return Fields(fields.begin(), fields.end());
    };
    EXPECT_EQ(list(rootDrill.answerFields()),
              (Fields{controls::kFirstRoot, controls::kSecondRoot}));
}

// ---- The check ------------------------------------------------------------

struct AnswerCase {
    std::string name;
    std::string text4;
    std::string text5;
    bool ready;
    bool right;
};

class AnswerTest : public ScriptedDrillTest, public ::testing::WithParamInterface<AnswerCase> {};

// The roots on screen are 3 and -4.
TEST_P(AnswerTest, ReadinessAndVerdict) {
    const AnswerCase& c = GetParam();
    load(rowForFirstDigit(3));
    make({3, 4});
    view.setText(controls::kFirstRoot, c.text4);
    view.setText(controls::kSecondRoot, c.text5);
    EXPECT_EQ(rootDrill.answerReady(controls::kFirstRoot), c.ready) << "Text4 changed";
    EXPECT_EQ(rootDrill.answerReady(controls::kSecondRoot), c.ready) << "Text5 changed";
    EXPECT_EQ(rootDrill.checkAnswer() == drill::Verdict::Right, c.right)
        << "\"" << c.text4 << "\" and \"" << c.text5 << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerTest,
    ::testing::Values(AnswerCase{"InOrder", "3", "-4", true, true},
                      AnswerCase{"Swapped", "-4", "3", true, true},
                      AnswerCase{"SignLost", "3", "4", true, false},
                      AnswerCase{"OneRootTwiceSmaller", "3", "3", true, false},
                      AnswerCase{"OneRootTwiceLarger", "-4", "-4", true, false},
                      AnswerCase{"TrailingLettersIgnored", "3zz", "-4", true, true},
                      AnswerCase{"DecimalFormOfAnInteger", "-4.0", "3.0", true, true},
                      AnswerCase{"ExponentForm", "0.3E1", "-4e0", true, true},
                      AnswerCase{"BlanksInsideTheNumber", " 3 ", "- 4", true, true},
                      AnswerCase{"CommaEndsTheNumber", "3,5", "-4", true, true},
                      AnswerCase{"NotQuiteTheRoot", "3.0001", "-4", true, false},
                      AnswerCase{"BlanksOnlyAreTextButZero", "   ", "-4", true, false},
                      AnswerCase{"NoNumberReadsAsZero", "x", "-4", true, false},
                      AnswerCase{"BothEmpty", "", "", false, false},
                      AnswerCase{"Text4Empty", "", "-4", false, false},
                      AnswerCase{"Text5Empty", "3", "", false, false}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

// ---- Through the cycle ----------------------------------------------------

// Rootsnap's window as the program owns it, on the fake view; the arguments
// make the random source.
template <class Random>
struct Window {
    template <class... RandomArgs>
    explicit Window(RandomArgs&&... randomArgs)
        : random(std::forward<RandomArgs>(randomArgs)...), program(windowDesign(), random) {}

    // Types both roots and clicks Check.
    void answer(std::string_view text4, std::string_view text5) {
        EXPECT_TRUE(view.type(controls::kFirstRoot, text4));
        EXPECT_TRUE(view.type(controls::kSecondRoot, text5));
        EXPECT_TRUE(view.isVisible(frame::kCheck)) << "Check hidden for " << text4 << ", " << text5;
        cycle.click(frame::kCheck);
    }

    Random random;
    drill::testing::ProgramOnFakeView<RootPairDrill, FakeDrillView> program;
    FakeDrillView& view = program.view();
    const drill::DrillScore& score = program.score();
    RootPairDrill& rootDrill = program.drill();
    drill::DrillCycle& cycle = program.cycle();
};

// Started on x² + x - 12 = 0, the first problem of the row that starts 1324.
class RootsnapStarted : public ::testing::Test {
protected:
    void SetUp() override {
        window.cycle.load(0);
        window.cycle.click(frame::kStart);
    }

    Window<ScriptedRandom> window{ScriptedRandom{ScriptedRandom::drawFor(rowForFirstDigit(3), 24),
                                                 ScriptedRandom::drawFor(3, 9),
                                                 ScriptedRandom::drawFor(4, 9)}};
    ScriptedRandom& random = window.random;
};

TEST_F(RootsnapStarted, WrongAnswerKeepsTheEquationThenARightOneSolvesIt) {
    ASSERT_EQ(reading(window.view), "x2+x-12=0");
    EXPECT_EQ(window.view.focus(), controls::kFirstRoot);

    EXPECT_TRUE(window.view.type(controls::kFirstRoot, "3"));
    EXPECT_FALSE(window.view.isVisible(frame::kCheck));
    window.answer("3", "4");
    EXPECT_EQ(window.view.getCaption(frame::kVerdict), "Неправильно!");
    EXPECT_EQ(window.view.getText(controls::kFirstRoot), "");
    EXPECT_EQ(window.view.getText(controls::kSecondRoot), "");
    EXPECT_EQ(reading(window.view), "x2+x-12=0");

    window.answer("-4", "3");
    EXPECT_EQ(window.view.getCaption(frame::kVerdict), "Правильно!");
    EXPECT_FALSE(window.view.isEnabled(controls::kFirstRoot));
    EXPECT_EQ(window.view.getText(controls::kFirstRoot), "-4");
    EXPECT_EQ(window.view.getText(controls::kSecondRoot), "3");
    EXPECT_EQ(window.view.getText(frame::kWrongAttempts), "1");

    // Problem 2 reads the third digit of 1324.
    random.push({ScriptedRandom::drawFor(2, 9), ScriptedRandom::drawFor(1, 9)});
    window.cycle.click(frame::kNext);
    EXPECT_EQ(reading(window.view), "x2-x-2=0");
    EXPECT_EQ(window.view.focus(), controls::kFirstRoot);
    EXPECT_TRUE(window.view.isEnabled(controls::kFirstRoot));
    EXPECT_EQ(window.view.getText(controls::kFirstRoot), "");
    EXPECT_EQ(random.remaining(), 0u);
}

struct SpokenCase {
    std::string name;
    int digit;
    int smaller;
    int larger;
    std::string words;
};

void PrintTo(const SpokenCase& c, std::ostream* out) {
    *out << c.name;
}

class SpokenEquationTest : public ::testing::TestWithParam<SpokenCase> {};

// Both fields carry the equation, the 1 before x² left unsaid.
TEST_P(SpokenEquationTest, BothAnswerFieldsReadTheEquationAloud) {
    const SpokenCase& c = GetParam();
    Window<ScriptedRandom> window{ScriptedRandom{
        ScriptedRandom::drawFor(rowForFirstDigit(c.digit), 24),
        ScriptedRandom::drawFor(c.smaller, 9), ScriptedRandom::drawFor(c.larger, 9)}};
    window.cycle.load(0);
    window.cycle.click(frame::kStart);
    for (const std::string_view field : {controls::kFirstRoot, controls::kSecondRoot}) {
        EXPECT_EQ(window.view.told(field), c.words) << field;
    }
}

INSTANTIATE_TEST_SUITE_P(
    RootPairs, SpokenEquationTest,
    ::testing::Values(
        SpokenCase{"OneDigitTerms", 1, 2, 5, "икс квадрат минус семь икс плюс десять равно нулю"},
        SpokenCase{"PlusOne", 3, 3, 4, "икс квадрат плюс икс минус двенадцать равно нулю"},
        SpokenCase{"MinusOne", 2, 3, 4, "икс квадрат минус икс минус двенадцать равно нулю"},
        SpokenCase{"TwoDigitTerms", 4, 8, 9,
                   "икс квадрат плюс семнадцать икс плюс семьдесят два равно нулю"}),
    [](const ::testing::TestParamInfo<SpokenCase>& info) { return info.param.name; });

TEST_F(RootsnapStarted, NextReadsTheNewEquationAloud) {
    window.answer("-4", "3");
    // Problem 2 reads the third digit of 1324.
    random.push({ScriptedRandom::drawFor(2, 9), ScriptedRandom::drawFor(1, 9)});
    window.cycle.click(frame::kNext);
    EXPECT_EQ(window.view.told(controls::kFirstRoot), "икс квадрат минус икс минус два равно нулю");
}

TEST_F(RootsnapStarted, BlanksShowCheckAndAreWrong) {
    window.answer("  ", "-4");
    EXPECT_EQ(window.view.getCaption(frame::kVerdict), "Неправильно!");
}

TEST(RootsnapCycle, ProblemClockUsesRootsnapLabelsAndWrapsAtTheHour) {
    Window<ScriptedRandom> window{ScriptedRandom{ScriptedRandom::drawFor(1, 24),
                                                 ScriptedRandom::drawFor(2, 9),
                                                 ScriptedRandom::drawFor(5, 9)}};
    ScriptedRandom& random = window.random;
    window.cycle.load(0);
    EXPECT_FALSE(window.view.isVisible(controls::kProblemMinutes));
    EXPECT_FALSE(window.view.isVisible(controls::kProblemMinutesUnit));
    window.cycle.click(frame::kStart);
    for (int second = 0; second < 60; ++second) {
        window.cycle.tick();
    }
    EXPECT_TRUE(window.view.isVisible(controls::kProblemMinutes));
    EXPECT_EQ(window.view.getCaption(controls::kProblemMinutes), "1");
    EXPECT_EQ(window.view.getCaption(controls::kProblemSeconds), "00");
    for (int second = 60; second < 3600; ++second) {
        window.cycle.tick();
    }
    EXPECT_FALSE(window.view.isVisible(controls::kProblemMinutes));
    EXPECT_FALSE(window.view.isVisible(controls::kProblemMinutesUnit));
    EXPECT_EQ(window.view.getCaption(controls::kProblemSeconds), "00");
    window.cycle.tick();
    window.answer("-2", "5");
    random.push({ScriptedRandom::drawFor(1, 9), ScriptedRandom::drawFor(2, 9)});
    window.cycle.click(frame::kNext);
    // The hour is lost to the total; the second beyond it is not.
    EXPECT_EQ(window.view.getCaption(controls::kTotalMinutes), "0");
    EXPECT_EQ(window.view.getCaption(controls::kTotalSeconds), "01");
}

// A long run through the cycle: the rotation, the repeat rule, the clearings
// and the exhausted digits, well past problem 500.
class LongRunTest : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(LongRunTest, TwoThousandProblemsKeepEveryRule) {
    Window<drill::TwisterRandomSource> window;
    window.cycle.load(GetParam());
    window.cycle.click(frame::kStart);

    std::set<RootPair> stretch;
    RootPair previous{0, 0};
    std::vector<int> blockShapes;
    int exhaustedProblems = 0;
    for (int k = 1; k <= 2000; ++k) {
        ASSERT_EQ(window.score.problemNumber(), k);
        const int x1 = window.rootDrill.x1();
        const int x2 = window.rootDrill.x2();
        const RootPair pair{x1, x2};
        ASSERT_TRUE(std::abs(x1) >= 1 && std::abs(x1) < std::abs(x2) && std::abs(x2) <= 9)
            << "problem " << k << ": " << pairText(x1, x2);
        ASSERT_EQ(signShape(x1, x2), window.rootDrill.signDigit()) << "problem " << k;
        ASSERT_EQ(window.rootDrill.p(), -(x1 + x2));
        ASSERT_EQ(window.rootDrill.q(), x1 * x2);

        const int shape = signShape(x1, x2);
        const auto sameShape =
            std::count_if(stretch.begin(), stretch.end(),
                          [&](const RootPair& r) { return signShape(r.first, r.second) == shape; });
        if (sameShape == 36) {
            ++exhaustedProblems;
            EXPECT_NE(pair, previous) << "problem " << k << " repeats the one just solved";
        } else {
            EXPECT_FALSE(stretch.contains(pair))
                << "problem " << k << " repeats " << pairText(x1, x2) << " within its stretch";
        }
        blockShapes.push_back(shape);
        if (k % 4 == 0) {
            std::sort(blockShapes.begin(), blockShapes.end());
            EXPECT_EQ(blockShapes, (std::vector<int>{1, 2, 3, 4})) << "block ending at " << k;
            blockShapes.clear();
        }
        stretch.insert(pair);
        previous = pair;

        // Either order is right.
        const std::string r1 = std::to_string(x1);
        const std::string r2 = std::to_string(x2);
        if (k % 2 == 0) {
            window.answer(r1, r2);
        } else {
            window.answer(r2, r1);
        }
        ASSERT_EQ(window.cycle.state(), drill::CycleState::Solved) << "problem " << k;
        window.cycle.click(frame::kNext);
        if ((k + 1) % RootPairDrill::kHistoryStretch == 0) {
            stretch.clear();
        }
    }
    // Stretches 144-287, 288-431, ... each run out of one digit's pairs with
    // odds of three in four; a run of 13 of them shows the case.
    EXPECT_GT(exhaustedProblems, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LongRunTest, ::testing::Values(0u, 1u, 43210u, 86399u));

// Past 32767 the problem number stays at its largest value and the sign digit no
// longer changes; every draw must still end.
TEST(RootPairDrillLimits, RunFarPastTheLargestProblemNumberEnds) {
    FakeDrillView view{drill::windowControls(windowDesign())};
    drill::DrillScore score{view, ","};
    drill::TwisterRandomSource random;
    random.seed(7);
    RootPairDrill rootDrill{{view, score, random}};
    rootDrill.onLoad();
    for (int k = 1; k <= 33000; ++k) {
        rootDrill.newProblem();
        ASSERT_EQ(signShape(rootDrill.x1(), rootDrill.x2()), rootDrill.signDigit())
            << "problem " << k;
        rootDrill.onNext();
        score.advance();
    }
    EXPECT_EQ(score.problemNumber(), drill::kInt16Max);
}

}  // namespace
}  // namespace rootsnap
