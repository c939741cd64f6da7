// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rootwork/rational_root_drill.h"
#include "rootwork/rootwork_controls.h"
#include "rootwork/tests/drill_fixture.h"
#include "rootwork/tests/rootwork_script.h"
#include "shell/control_names.h"
#include "shell/drill_cycle.h"
#include "shell/testing/fake_drill_view.h"

namespace rootwork {
namespace {

using drill::Verdict;
using drill::frame::kCheck;
using drill::frame::kNext;
using drill::frame::kStart;
using namespace controls;
namespace frame = drill::frame;
namespace row = drill::row;
using testing::CycleUnderTest;
using testing::Draw;
using testing::DrillUnderTest;
using testing::pushAttempt;
using testing::pushRow;
using testing::rowGivingDigit;

constexpr std::array<std::string_view, 6> kAnswerFields = {
    kFirstRootInteger,   kSecondRootInteger,   kFirstRootDenominator,
    kFirstRootNumerator, kSecondRootNumerator, kSecondRootDenominator};

// Equations whose roots the cases below are written for.
struct Problem {
    int signDigit;
    Draw draw;
};
// 2x²+x−1: roots 1/2 and −1/1.
constexpr Problem kHalfAndMinusOne{3, {1, 2, 2}};
// 2x²−x−1: roots −1/2 and 1/1.
constexpr Problem kMinusHalfAndOne{2, {1, 2, 2}};
// 2x²−5x+3: roots 1/1 and 3/2.
constexpr Problem kOneAndThreeHalves{1, {2, 3, 2}};
// 6x²−5x+1: roots 1/3 and 1/2.
constexpr Problem kThirdAndHalf{1, {2, 3, 6}};
// 2x²−17x+36: roots 4/1 and 9/2.
constexpr Problem kFourAndNineHalves{1, {8, 9, 2}};

// The cycle loaded with the first problem scripted, and started.
template <class Fixture>
void startWith(Fixture& t, const Problem& problem) {
    pushRow(t.random, rowGivingDigit(problem.signDigit));
    pushAttempt(t.random, problem.draw.smaller, problem.draw.larger, problem.draw.leadBase);
    t.cycle.load(0);
    t.cycle.click(std::string(kStart));
}

// ---- Load and Start ------------------------------------------------------------

TEST(LoadTest, SetsTheEquationFontsAndLeavesTheTogglesDisabled) {
    CycleUnderTest<> t;
    pushRow(t.random, 5);
    t.cycle.load(0);

    EXPECT_EQ(t.random.used(), 1u) << "the load draws the first pattern row only";
    EXPECT_EQ(t.drill.signPatterns().patternRow(), 5);
    for (const std::string_view label :
         {row::kA, row::kSquaredX, row::kB, row::kX, row::kC, row::kEqualsZero}) {
        EXPECT_EQ(t.view.getFontSize(label), 54) << label;
    }
    EXPECT_EQ(t.view.getFontSize(row::kExponent), 32);
    EXPECT_TRUE(t.view.isVisible(kFirstRootBar));
    EXPECT_TRUE(t.view.isVisible(kSecondRootBar))
        << "the window's table hides Shape3; the load shows it";
    for (const std::string_view toggle : {kFirstRootToggle, kSecondRootToggle}) {
        EXPECT_FALSE(t.view.isEnabled(toggle)) << toggle;
        EXPECT_EQ(t.view.getCaption(toggle), "Целый?") << toggle;
    }
    EXPECT_FALSE(t.view.isVisible(kFirstRootInteger));
    EXPECT_FALSE(t.view.isVisible(kSecondRootInteger));
    for (const std::string_view field : kAnswerFields) {
        EXPECT_FALSE(t.view.isEnabled(field)) << field;
    }
    // Until Start the row shows the general form where the window's table puts
    // it.
    EXPECT_EQ(t.view.getCaption(row::kA), "a");
    EXPECT_EQ(t.view.getCaption(row::kB), "+b");
    EXPECT_EQ(t.view.getCaption(row::kC), "+c");
    EXPECT_EQ(t.view.getLeft(row::kA), 1935);
    EXPECT_EQ(t.view.getLeft(row::kEqualsZero), 8640);
}

TEST(LoadTest, ATogglePressedBeforeStartDoesNothing) {
    CycleUnderTest<> t;
    pushRow(t.random, 5);
    t.cycle.load(0);
    t.cycle.click(kFirstRootToggle);
    EXPECT_EQ(t.drill.x1Mode(), EntryMode::Fraction);
    EXPECT_FALSE(t.view.isVisible(kFirstRootInteger));
    EXPECT_EQ(t.view.getCaption(kFirstRootToggle), "Целый?");
}

TEST(StartTest, RenamesTheCoefficientFontsAndEnablesTheToggles) {
    CycleUnderTest<> t;
    pushRow(t.random, rowGivingDigit(1));
    pushAttempt(t.random, 2, 3, 6);
    t.cycle.load(0);
    t.view.clearLog();
    t.cycle.click(std::string(kStart));

    std::vector<std::string> faces;
    for (const std::string& line : t.view.log()) {
        if (line.starts_with("setFontName")) {
            faces.push_back(line);
        }
    }
    using drill::testing::logLine;
    EXPECT_EQ(faces, (std::vector<std::string>{logLine("setFontName", row::kB, "Courier New"),
                                               logLine("setFontName", row::kC, "Courier New"),
                                               logLine("setFontName", row::kA, "Courier New")}));
    EXPECT_TRUE(t.view.isEnabled(kFirstRootToggle));
    EXPECT_TRUE(t.view.isEnabled(kSecondRootToggle));
    EXPECT_EQ(t.view.focus(), kFirstRootNumerator);
    EXPECT_EQ(t.drill.equation(), (Equation{6, -5, 1}));
}

// ---- The equation row ----------------------------------------------------------

struct RowCase {
    std::string name;
    Problem problem;
    std::string captionB;
    // What a screen reader says of the answer fields.
    std::string words;

    friend void PrintTo(const RowCase& row, std::ostream* out) { *out << row.name; }
};

class RowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(RowTest, TheLabelsTouchInARowCentredOn5750Twips) {
    const RowCase& row = GetParam();
    CycleUnderTest<> t;
    startWith(t, row.problem);
    ASSERT_EQ(t.view.getCaption(row::kB), row.captionB);

    const std::array<std::string_view, 7> order = {
        row::kA, row::kSquaredX, row::kExponent, row::kB, row::kX, row::kC, row::kEqualsZero};
    double total = 0;
    for (const std::string_view label : order) {
        total += t.view.getWidth(label);
    }
    for (std::size_t i = 1; i < order.size(); ++i) {
        EXPECT_DOUBLE_EQ(t.view.getLeft(order[i]),
                         t.view.getLeft(order[i - 1]) + t.view.getWidth(order[i - 1]))
            << order[i] << " does not follow " << order[i - 1];
    }
    EXPECT_DOUBLE_EQ(t.view.getLeft(row::kA) + total / 2, 5750.0);
    EXPECT_DOUBLE_EQ(t.view.getWidth(row::kB), testing::FakeDrillView::measure(row.captionB, 54));
}

INSTANTIATE_TEST_SUITE_P(
    Equations, RowTest,
    ::testing::Values(RowCase{"one_digit_terms", kThirdAndHalf, "-5",
                              "шесть икс квадрат минус пять икс плюс один равно нулю"},
                      RowCase{"two_digit_terms", kFourAndNineHalves, "-17",
                              "два икс квадрат минус семнадцать икс плюс тридцать шесть "
                              "равно нулю"},
                      RowCase{"a_bare_plus", kHalfAndMinusOne, "+",
                              "два икс квадрат плюс икс минус один равно нулю"},
                      RowCase{"a_bare_minus", kMinusHalfAndOne, "-",
                              "два икс квадрат минус икс минус один равно нулю"}),
    [](const auto& info) { return info.param.name; });

// The integer fields too: a toggle may put the focus in either of them.
TEST_P(RowTest, EveryAnswerFieldReadsTheEquationAloud) {
    const RowCase& row = GetParam();
    CycleUnderTest<> t;
    startWith(t, row.problem);
    for (const std::string_view field : kAnswerFields) {
        EXPECT_EQ(t.view.told(field), row.words) << field;
    }
}

// ---- The Check gate ------------------------------------------------------------

struct GateCase {
    std::string name;
    std::vector<std::string_view> filled;
    std::string_view changed;
    bool ready;

    friend void PrintTo(const GateCase& row, std::ostream* out) { *out << row.name; }
};

class GateTest : public ::testing::TestWithParam<GateCase> {};

TEST_P(GateTest, AChangedFieldIsReadyWhenOneOfItsAnswerShapesIsFilled) {
    const GateCase& row = GetParam();
    DrillUnderTest<> t;
    for (const std::string_view field : row.filled) {
        t.view.setText(field, "1");
    }
    EXPECT_EQ(t.drill.answerReady(row.changed), row.ready);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, GateTest,
    ::testing::Values(GateCase{"Text4_with_the_second_fraction",
                               {kFirstRootInteger, kSecondRootNumerator, kSecondRootDenominator},
                               kFirstRootInteger,
                               true},
                      GateCase{"Text4_alone", {kFirstRootInteger}, kFirstRootInteger, false},
                      GateCase{"Text4_with_half_the_second_fraction",
                               {kFirstRootInteger, kSecondRootNumerator},
                               kFirstRootInteger,
                               false},
                      GateCase{"Text4_with_Text5_and_the_first_fraction",
                               {kFirstRootInteger, kSecondRootInteger, kFirstRootDenominator,
                                kFirstRootNumerator},
                               kFirstRootInteger,
                               false},
                      GateCase{"Text5_with_the_first_fraction",
                               {kSecondRootInteger, kFirstRootDenominator, kFirstRootNumerator},
                               kSecondRootInteger,
                               true},
                      GateCase{"Text5_with_half_the_first_fraction",
                               {kSecondRootInteger, kFirstRootNumerator},
                               kSecondRootInteger,
                               false},
                      GateCase{"Text5_with_Text4_and_the_second_fraction",
                               {kFirstRootInteger, kSecondRootInteger, kSecondRootNumerator,
                                kSecondRootDenominator},
                               kSecondRootInteger,
                               false},
                      GateCase{"Text6_with_both_fractions",
                               {kFirstRootDenominator, kFirstRootNumerator, kSecondRootNumerator,
                                kSecondRootDenominator},
                               kFirstRootDenominator,
                               true},
                      GateCase{"Text6_with_its_fraction_and_Text5",
                               {kSecondRootInteger, kFirstRootDenominator, kFirstRootNumerator},
                               kFirstRootDenominator,
                               true},
                      GateCase{"Text6_with_its_fraction_and_Text4",
                               {kFirstRootInteger, kFirstRootDenominator, kFirstRootNumerator},
                               kFirstRootDenominator,
                               false},
                      GateCase{"Text7_with_its_fraction_and_Text5",
                               {kSecondRootInteger, kFirstRootDenominator, kFirstRootNumerator},
                               kFirstRootNumerator,
                               true},
                      GateCase{"Text7_with_half_the_other_fraction",
                               {kFirstRootDenominator, kFirstRootNumerator, kSecondRootNumerator},
                               kFirstRootNumerator,
                               false},
                      GateCase{"Text8_with_its_fraction_and_Text4",
                               {kFirstRootInteger, kSecondRootNumerator, kSecondRootDenominator},
                               kSecondRootNumerator,
                               true},
                      GateCase{"Text8_with_both_fractions",
                               {kFirstRootDenominator, kFirstRootNumerator, kSecondRootNumerator,
                                kSecondRootDenominator},
                               kSecondRootNumerator,
                               true},
                      GateCase{"Text9_with_its_fraction_and_Text5",
                               {kSecondRootInteger, kSecondRootNumerator, kSecondRootDenominator},
                               kSecondRootDenominator,
                               false},
                      GateCase{
                          "Text9_with_half_the_other_fraction",
                          {kFirstRootDenominator, kSecondRootNumerator, kSecondRootDenominator},
                          kSecondRootDenominator,
                          false},
                      GateCase{"an_emptied_field_is_never_ready",
                               {kFirstRootInteger, kSecondRootInteger, kFirstRootNumerator,
                                kSecondRootNumerator, kSecondRootDenominator},
                               kFirstRootDenominator,
                               false},
                      GateCase{"every_field_filled",
                               {kFirstRootInteger, kSecondRootInteger, kFirstRootDenominator,
                                kFirstRootNumerator, kSecondRootNumerator, kSecondRootDenominator},
                               kSecondRootDenominator,
                               true}),
    [](const auto& info) { return info.param.name; });

TEST(GateTest, ABlankIsNotEmpty) {
    DrillUnderTest<> t;
    for (const std::string_view field : {kFirstRootDenominator, kFirstRootNumerator,
                                         kSecondRootNumerator, kSecondRootDenominator}) {
        t.view.setText(field, " ");
    }
    EXPECT_TRUE(t.drill.answerReady(kSecondRootDenominator));
}

TEST(GateTest, CheckComesUpOnTheLastOfTheVisibleFieldsInAnyOrder) {
    std::array<std::string_view, 3> order = {kSecondRootInteger, kFirstRootDenominator,
                                             kFirstRootNumerator};
    do {
        const std::string trace =
            std::string(order[0]) + ", " + std::string(order[1]) + ", " + std::string(order[2]);
        SCOPED_TRACE(trace);
        CycleUnderTest<> t;
        startWith(t, kOneAndThreeHalves);
        t.cycle.click(kSecondRootToggle);
        for (std::size_t i = 0; i < order.size(); ++i) {
            EXPECT_FALSE(t.checkShown()) << "before " << order[i];
            EXPECT_TRUE(t.view.type(order[i], "1")) << order[i];
        }
        EXPECT_TRUE(t.checkShown());
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(GateTest, BothRootsAsIntegersNeverBringUpCheck) {
    CycleUnderTest<> t;
    startWith(t, kOneAndThreeHalves);
    t.cycle.click(kFirstRootToggle);
    t.cycle.click(kSecondRootToggle);
    EXPECT_TRUE(t.view.type(kFirstRootInteger, "1"));
    EXPECT_TRUE(t.view.type(kSecondRootInteger, "3"));
    EXPECT_FALSE(t.checkShown());
}

TEST(GateTest, TheHiddenFractionOfARootSwitchedToIntegerStillCounts) {
    CycleUnderTest<> t;
    startWith(t, kHalfAndMinusOne);
    t.view.type(kFirstRootNumerator, "1");
    t.view.type(kFirstRootDenominator, "2");
    t.cycle.click(kFirstRootToggle);
    t.view.type(kSecondRootNumerator, "-1");
    EXPECT_FALSE(t.checkShown());
    t.view.type(kSecondRootDenominator, "1");
    EXPECT_TRUE(t.checkShown());
    t.cycle.click(std::string(kCheck));
    EXPECT_EQ(t.view.getCaption(frame::kVerdict), "Правильно!");
}

TEST(GateTest, EmptyingAFieldLeavesCheckShown) {
    CycleUnderTest<> t;
    startWith(t, kHalfAndMinusOne);
    t.typeRoots();
    ASSERT_TRUE(t.checkShown());
    t.view.type(kFirstRootDenominator, "");
    EXPECT_TRUE(t.checkShown());
    t.cycle.click(std::string(kCheck));
    EXPECT_EQ(t.view.getCaption(frame::kVerdict), "Неправильно!");
}

// ---- The answer check ----------------------------------------------------------

// The texts of Text4..Text9.
struct Texts {
    std::string text4;
    std::string text5;
    std::string text6;
    std::string text7;
    std::string text8;
    std::string text9;
};

struct CheckCase {
    std::string name;
    Problem problem;
    Texts texts;
    Verdict verdict;

    friend void PrintTo(const CheckCase& row, std::ostream* out) { *out << row.name; }
};

class CheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckTest, JudgesTheSixCombinationsOnTheCurrentTexts) {
    const CheckCase& row = GetParam();
    DrillUnderTest<> t;
    pushRow(t.random, rowGivingDigit(row.problem.signDigit));
    pushAttempt(t.random, row.problem.draw.smaller, row.problem.draw.larger,
                row.problem.draw.leadBase);
    t.load();
    t.drill.newProblem();
    const Texts& texts = row.texts;
    t.view.setText(kFirstRootInteger, texts.text4);
    t.view.setText(kSecondRootInteger, texts.text5);
    t.view.setText(kFirstRootDenominator, texts.text6);
    t.view.setText(kFirstRootNumerator, texts.text7);
    t.view.setText(kSecondRootNumerator, texts.text8);
    t.view.setText(kSecondRootDenominator, texts.text9);
    EXPECT_EQ(t.drill.checkAnswer(), row.verdict)
        << "roots " << t.drill.x1().numerator << "/" << t.drill.x1().denominator << " and "
        << t.drill.x2().numerator << "/" << t.drill.x2().denominator;
}

constexpr Verdict kRight = Verdict::Right;
constexpr Verdict kWrong = Verdict::Wrong;

// Texts are written Text4, Text5, Text6 (denominator 1), Text7 (numerator 1),
// Text8 (numerator 2), Text9 (denominator 2).
INSTANTIATE_TEST_SUITE_P(
    Combinations, CheckTest,
    ::testing::Values(
        CheckCase{"fractions_in_order", kHalfAndMinusOne, {"", "", "2", "1", "-1", "1"}, kRight},
        CheckCase{"fractions_swapped", kHalfAndMinusOne, {"", "", "1", "-1", "1", "2"}, kRight},
        CheckCase{"integer_first_for_x2", kHalfAndMinusOne, {"-1", "", "", "", "1", "2"}, kRight},
        CheckCase{"integer_second_for_x2", kHalfAndMinusOne, {"", "-1", "2", "1", "", ""}, kRight},
        CheckCase{"integer_first_for_x1", kOneAndThreeHalves, {"1", "", "", "", "3", "2"}, kRight},
        CheckCase{"integer_second_for_x1", kOneAndThreeHalves, {"", "1", "2", "3", "", ""}, kRight},
        CheckCase{"an_integer_over_one", kOneAndThreeHalves, {"", "", "1", "1", "3", "2"}, kRight},
        CheckCase{"a_decimal_integer", kOneAndThreeHalves, {"1.0", "", "", "", "3", "2"}, kRight},
        CheckCase{
            "blanks_and_a_plus_sign", kHalfAndMinusOne, {"", "", " 2 ", "+1", " - 1", "1"}, kRight},
        CheckCase{"a_numerator_reading_one_half_reads_one",
                  kHalfAndMinusOne,
                  {"", "", "2", "1/2", "-1", "1"},
                  kRight},
        CheckCase{"a_fraction_not_in_lowest_terms",
                  kHalfAndMinusOne,
                  {"", "", "4", "2", "-1", "1"},
                  kWrong},
        CheckCase{"a_minus_sign_in_the_denominator",
                  kMinusHalfAndOne,
                  {"", "", "-2", "1", "1", "1"},
                  kWrong},
        CheckCase{"the_minus_sign_in_the_numerator",
                  kMinusHalfAndOne,
                  {"", "", "2", "-1", "1", "1"},
                  kRight},
        CheckCase{"a_decimal_fraction", kHalfAndMinusOne, {"", "", "1", "0.5", "-1", "1"}, kWrong},
        CheckCase{"the_same_root_twice", kHalfAndMinusOne, {"", "", "2", "1", "1", "2"}, kWrong},
        CheckCase{"an_integer_for_a_root_that_is_not_one",
                  kOneAndThreeHalves,
                  {"", "3", "1", "1", "", ""},
                  kWrong},
        CheckCase{"an_integer_first_for_a_root_that_is_not_one",
                  kOneAndThreeHalves,
                  {"3", "", "", "", "1", "1"},
                  kWrong},
        CheckCase{"both_integer_fields_never_together",
                  kOneAndThreeHalves,
                  {"1", "3", "", "", "", ""},
                  kWrong},
        CheckCase{"a_wrong_sign", kHalfAndMinusOne, {"", "", "2", "1", "1", "1"}, kWrong},
        CheckCase{"every_field_empty", kHalfAndMinusOne, {"", "", "", "", "", ""}, kWrong},
        CheckCase{"a_stale_integer_beside_right_fractions",
                  kThirdAndHalf,
                  {"7", "", "3", "1", "1", "2"},
                  kRight}),
    [](const auto& info) { return info.param.name; });

// ---- The toggles ---------------------------------------------------------------

struct ToggleCase {
    std::string name;
    std::string_view toggle;
    std::string_view integerField;
    std::array<std::string_view, 3> fraction;  // numerator, bar, denominator
    bool firstRoot;

    friend void PrintTo(const ToggleCase& row, std::ostream* out) { *out << row.name; }
};

class ToggleTest : public ::testing::TestWithParam<ToggleCase> {
protected:
    EntryMode mode(const RationalRootDrill& drill) const {
        return GetParam().firstRoot ? drill.x1Mode() : drill.x2Mode();
    }
};

TEST_P(ToggleTest, SwitchesBetweenFractionAndIntegerKeepingTheHiddenText) {
    const ToggleCase& row = GetParam();
    CycleUnderTest<> t;
    startWith(t, kHalfAndMinusOne);
    const auto [numerator, bar, denominator] = row.fraction;
    t.view.type(numerator, "5");
    t.view.type(denominator, "7");

    t.cycle.click(std::string(row.toggle));
    EXPECT_EQ(mode(t.drill), EntryMode::Integer);
    EXPECT_EQ(t.view.getCaption(row.toggle), "Рациональный?");
    EXPECT_FALSE(t.view.isVisible(numerator));
    EXPECT_FALSE(t.view.isVisible(bar));
    EXPECT_FALSE(t.view.isVisible(denominator));
    EXPECT_TRUE(t.view.isVisible(row.integerField));
    EXPECT_TRUE(t.view.isEnabled(row.integerField));
    EXPECT_EQ(t.view.focus(), row.integerField);
    EXPECT_EQ(t.view.getText(numerator), "5") << "the hidden fraction keeps its text";
    t.view.type(row.integerField, "3");

    t.cycle.click(std::string(row.toggle));
    EXPECT_EQ(mode(t.drill), EntryMode::Fraction);
    EXPECT_EQ(t.view.getCaption(row.toggle), "Целый?");
    EXPECT_TRUE(t.view.isVisible(numerator));
    EXPECT_TRUE(t.view.isVisible(bar));
    EXPECT_TRUE(t.view.isVisible(denominator));
    EXPECT_FALSE(t.view.isVisible(row.integerField));
    EXPECT_EQ(t.view.focus(), numerator);
    EXPECT_EQ(t.view.getText(numerator), "5");
    EXPECT_EQ(t.view.getText(denominator), "7");
    EXPECT_EQ(t.view.getText(row.integerField), "3") << "the hidden integer keeps its text";
}

INSTANTIATE_TEST_SUITE_P(
    Roots, ToggleTest,
    ::testing::Values(ToggleCase{"x1",
                                 kFirstRootToggle,
                                 kFirstRootInteger,
                                 {kFirstRootNumerator, kFirstRootBar, kFirstRootDenominator},
                                 true},
                      ToggleCase{"x2",
                                 kSecondRootToggle,
                                 kSecondRootInteger,
                                 {kSecondRootNumerator, kSecondRootBar, kSecondRootDenominator},
                                 false}),
    [](const auto& info) { return info.param.name; });

TEST(ToggleTest, ARootSwitchedAfterItWasTypedRightIsStillRight) {
    CycleUnderTest<> t;
    startWith(t, kHalfAndMinusOne);
    t.typeRoots();
    t.cycle.click(kSecondRootToggle);
    t.cycle.click(std::string(kCheck));
    EXPECT_EQ(t.view.getCaption(frame::kVerdict), "Правильно!");
}

TEST(ToggleTest, AWrongAnswerEmptiesTheFieldsButKeepsTheModes) {
    CycleUnderTest<> t;
    startWith(t, kHalfAndMinusOne);
    t.cycle.click(kFirstRootToggle);
    t.view.type(kFirstRootInteger, "2");
    t.view.type(kSecondRootNumerator, "1");
    t.view.type(kSecondRootDenominator, "2");
    ASSERT_TRUE(t.checkShown());
    t.cycle.click(std::string(kCheck));

    EXPECT_EQ(t.view.getCaption(frame::kVerdict), "Неправильно!");
    for (const std::string_view field : kAnswerFields) {
        EXPECT_EQ(t.view.getText(field), "") << field;
    }
    EXPECT_EQ(t.drill.x1Mode(), EntryMode::Integer);
    EXPECT_EQ(t.drill.x2Mode(), EntryMode::Fraction);
    EXPECT_EQ(t.view.getCaption(kFirstRootToggle), "Рациональный?");
    EXPECT_TRUE(t.view.isVisible(kFirstRootInteger));
    EXPECT_FALSE(t.view.isVisible(kFirstRootNumerator));
    EXPECT_TRUE(t.view.isEnabled(kFirstRootToggle));
    EXPECT_TRUE(t.view.isEnabled(kSecondRootToggle));

    t.view.type(kFirstRootInteger, "-1");
    t.view.type(kSecondRootNumerator, "1");
    t.view.type(kSecondRootDenominator, "2");
    t.cycle.click(std::string(kCheck));
    EXPECT_EQ(t.view.getCaption(frame::kVerdict), "Правильно!");
}

// After a wrong answer the pupil types on where the first root begins, in the
// mode it is in; a toggle that took the focus would swallow the digits.
struct WrongFocusCase {
    const char* name;
    std::vector<std::string_view> toggles;
    std::vector<std::pair<std::string_view, std::string_view>> typed;
    std::string_view focus;
};

std::ostream& operator<<(std::ostream& out, const WrongFocusCase& c) {
    return out << c.name;
}

class WrongFocusTest : public ::testing::TestWithParam<WrongFocusCase> {};

TEST_P(WrongFocusTest, AWrongAnswerPutsTheFocusIntoTheFirstShownFieldWithTheVerdict) {
    const WrongFocusCase& row = GetParam();
    CycleUnderTest<> t;
    startWith(t, kHalfAndMinusOne);
    for (const std::string_view toggle : row.toggles) {
        t.cycle.click(std::string(toggle));
    }
    for (const auto& [field, text] : row.typed) {
        t.view.type(field, text);
    }
    ASSERT_TRUE(t.checkShown());
    // The pupil's click gives Check the focus.
    t.view.setFocus(kCheck);
    t.cycle.click(std::string(kCheck));

    ASSERT_EQ(t.view.getCaption(frame::kVerdict), "Неправильно!");
    EXPECT_EQ(t.drill.firstAnswerField(), row.focus);
    EXPECT_EQ(t.view.focus(), row.focus);
    EXPECT_EQ(t.view.told(row.focus),
              "Неправильно! два икс квадрат плюс икс минус один равно нулю");
}

INSTANTIATE_TEST_SUITE_P(Modes, WrongFocusTest,
                         ::testing::Values(WrongFocusCase{"both_fractions",
                                                          {},
                                                          {{kFirstRootNumerator, "1"},
                                                           {kFirstRootDenominator, "2"},
                                                           {kSecondRootNumerator, "1"},
                                                           {kSecondRootDenominator, "2"}},
                                                          kFirstRootNumerator},
                                           WrongFocusCase{"x1_an_integer",
                                                          {kFirstRootToggle},
                                                          {{kFirstRootInteger, "2"},
                                                           {kSecondRootNumerator, "1"},
                                                           {kSecondRootDenominator, "2"}},
                                                          kFirstRootInteger},
                                           WrongFocusCase{"x2_an_integer",
                                                          {kSecondRootToggle},
                                                          {{kFirstRootNumerator, "1"},
                                                           {kFirstRootDenominator, "2"},
                                                           {kSecondRootInteger, "2"}},
                                                          kFirstRootNumerator},
                                           WrongFocusCase{"x1_there_and_back",
                                                          {kFirstRootToggle, kFirstRootToggle},
                                                          {{kFirstRootNumerator, "1"},
                                                           {kFirstRootDenominator, "2"},
                                                           {kSecondRootNumerator, "1"},
                                                           {kSecondRootDenominator, "2"}},
                                                          kFirstRootNumerator}),
                         [](const auto& info) { return std::string(info.param.name); });

// A toggle hides the fields of one way of typing a root and puts the focus
// into the first of the other. A field that is hidden carries no note after
// its name, where a reader that finds it would read a verdict or an equation
// that is not there; the field the focus came to keeps what it was told when
// it came, which a reader has said already.
struct HiddenNoteCase {
    const char* name;
    bool wrongFirst;
    std::vector<std::string_view> toggles;
    // The field that carries the verdict after the toggles; empty for none.
    std::string_view verdictOn;
};

std::ostream& operator<<(std::ostream& out, const HiddenNoteCase& c) {
    return out << c.name;
}

class HiddenNoteTest : public ::testing::TestWithParam<HiddenNoteCase> {};

TEST_P(HiddenNoteTest, NoHiddenFieldCarriesANoteAndTheFocusedOneKeepsItsOwn) {
    const HiddenNoteCase& row = GetParam();
    CycleUnderTest<> t;
    startWith(t, kHalfAndMinusOne);
    if (row.wrongFirst) {
        t.view.type(kFirstRootNumerator, "7");
        t.view.type(kFirstRootDenominator, "2");
        t.view.type(kSecondRootNumerator, "1");
        t.view.type(kSecondRootDenominator, "2");
        t.view.setFocus(kCheck);
        t.cycle.click(std::string(kCheck));
        ASSERT_EQ(t.view.getCaption(frame::kVerdict), "Неправильно!");
    }
    for (const std::string_view toggle : row.toggles) {
        t.view.clearLog();
        t.cycle.click(std::string(toggle));
        const std::string focus = t.view.focus();
        bool focused = false;
        for (const std::string& line : t.view.log()) {
            focused = focused || line.starts_with("setFocus " + focus);
            if (focused && (line.starts_with("setNameNote " + focus + " ") ||
                            line.starts_with("setDescription " + focus + " "))) {
                ADD_FAILURE() << toggle << ": " << line << " after the focus came";
            }
        }
        for (const std::string_view field : t.drill.answerFields()) {
            if (!t.view.isVisible(field)) {
                EXPECT_EQ(t.view.control(field).nameNote, "") << field << " after " << toggle;
            }
        }
    }
    for (const std::string_view field : t.drill.answerFields()) {
        EXPECT_EQ(t.view.control(field).nameNote == "Неправильно!", field == row.verdictOn)
            << field;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Toggles, HiddenNoteTest,
    ::testing::Values(
        HiddenNoteCase{"x1_after_a_wrong_answer", true, {kFirstRootToggle}, {}},
        HiddenNoteCase{"x1_there_and_back_after_a_wrong_answer",
                       true,
                       {kFirstRootToggle, kFirstRootToggle},
                       {}},
        HiddenNoteCase{"x2_after_a_wrong_answer", true, {kSecondRootToggle}, kFirstRootNumerator},
        HiddenNoteCase{"x1_while_answering", false, {kFirstRootToggle}, {}},
        HiddenNoteCase{"both_while_answering", false, {kSecondRootToggle, kFirstRootToggle}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ToggleTest, ARightAnswerDisablesTheTogglesUntilNext) {
    CycleUnderTest<> t;
    startWith(t, kHalfAndMinusOne);
    t.cycle.click(kSecondRootToggle);
    t.view.type(kFirstRootNumerator, "1");
    t.view.type(kFirstRootDenominator, "2");
    t.view.type(kSecondRootInteger, "-1");
    t.cycle.click(std::string(kCheck));
    ASSERT_EQ(t.view.getCaption(frame::kVerdict), "Правильно!");
    EXPECT_FALSE(t.view.isEnabled(kFirstRootToggle));
    EXPECT_FALSE(t.view.isEnabled(kSecondRootToggle));
    EXPECT_FALSE(t.view.isEnabled(kSecondRootInteger));

    t.cycle.click(kSecondRootToggle);
    EXPECT_EQ(t.drill.x2Mode(), EntryMode::Integer) << "a disabled toggle changed the mode";
    EXPECT_FALSE(t.view.isEnabled(kSecondRootInteger));
}

TEST(ToggleTest, NextBringsBothRootsBackAsFractions) {
    CycleUnderTest<> t;
    startWith(t, kHalfAndMinusOne);
    t.typeRoots();
    t.cycle.click(kFirstRootToggle);
    t.cycle.click(kSecondRootToggle);
    t.cycle.click(std::string(kCheck));
    ASSERT_EQ(t.view.getCaption(frame::kVerdict), "Правильно!");

    pushAttempt(t.random, 2, 3, 6);
    t.cycle.click(std::string(kNext));
    EXPECT_EQ(t.drill.x1Mode(), EntryMode::Fraction);
    EXPECT_EQ(t.drill.x2Mode(), EntryMode::Fraction);
    for (const std::string_view toggle : {kFirstRootToggle, kSecondRootToggle}) {
        EXPECT_EQ(t.view.getCaption(toggle), "Целый?") << toggle;
        EXPECT_TRUE(t.view.isEnabled(toggle)) << toggle;
    }
    EXPECT_FALSE(t.view.isVisible(kFirstRootInteger));
    EXPECT_FALSE(t.view.isVisible(kSecondRootInteger));
    for (const std::string_view shown :
         {kFirstRootDenominator, kFirstRootNumerator, kSecondRootNumerator, kSecondRootDenominator,
          kFirstRootBar, kSecondRootBar}) {
        EXPECT_TRUE(t.view.isVisible(shown)) << shown;
    }
    for (const std::string_view field : kAnswerFields) {
        EXPECT_TRUE(t.view.isEnabled(field)) << field;
        EXPECT_EQ(t.view.getText(field), "") << field;
    }
    EXPECT_EQ(t.view.focus(), kFirstRootNumerator);
}

// Hidden fields too: with both roots as fractions, the integer fields Text4 and
// Text5 are hidden and still hold text.
TEST(EmptyingTest, AWrongAnswerEmptiesEveryAnswerField) {
    CycleUnderTest<> t;
    startWith(t, kHalfAndMinusOne);
    for (const std::string_view field : kAnswerFields) {
        t.view.setText(field, "9");
    }
    ASSERT_TRUE(t.checkShown());
    ASSERT_FALSE(t.view.isVisible(kFirstRootInteger));
    t.cycle.click(std::string(kCheck));
    ASSERT_EQ(t.view.getCaption(frame::kVerdict), "Неправильно!");
    for (const std::string_view field : kAnswerFields) {
        EXPECT_EQ(t.view.getText(field), "") << field;
    }
}

}  // namespace
}  // namespace rootwork
