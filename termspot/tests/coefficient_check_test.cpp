// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/clocks.h"
#include "shell/control_names.h"
#include "shell/drill_cycle.h"
#include "shell/drill_score.h"
#include "shell/testing/fake_drill_view.h"
#include "shell/testing/program_on_fake_view.h"
#include "shell/testing/scripted_random.h"
#include "shell/window_frame.h"
#include "termspot/coefficient_drill.h"
#include "termspot/termspot_controls.h"
#include "termspot/termspot_window.h"
#include "termspot/tests/drill_script.h"

namespace drill {
inline void PrintTo(Verdict verdict, std::ostream* out) {
    *out << (verdict == Verdict::Right ? "Right" : "Wrong");
}
}  // namespace drill

namespace termspot {
namespace {

using drill::CycleState;
using drill::Verdict;
using drill::testing::FakeDrillView;
using drill::testing::ScriptedRandom;
using testing::pushProblem;
namespace frame = drill::frame;
namespace row = drill::row;

// Every answer field, as a set.
const std::set<std::string_view> kAllThree(controls::kCoefficients.begin(),
                                           controls::kCoefficients.end());

// The whole window logic of Termspot over a fake view: the cycle, the score, the
// clocks and the drill, loaded as the window loads them.
struct TermspotUnderTest {
    ScriptedRandom random;
    drill::testing::ProgramOnFakeView<CoefficientDrill, FakeDrillView> program{windowDesign(),
                                                                               random};
    FakeDrillView& view = program.view();
    CoefficientDrill& drill = program.drill();
    drill::DrillCycle& cycle = program.cycle();

    TermspotUnderTest() { cycle.load(0); }

    // Start on a problem with the given coefficients.
    void start(int a, int b, int c, TermOrder order = TermOrder::ABC) {
        pushProblem(random, a, b, c, order);
        cycle.click(frame::kStart);
    }

    void typeAnswer(std::string_view a, std::string_view b, std::string_view c) {
        EXPECT_TRUE(view.type(controls::kCoefficientA, a));
        EXPECT_TRUE(view.type(controls::kCoefficientB, b));
        EXPECT_TRUE(view.type(controls::kCoefficientC, c));
    }

    // The answer fields that setText emptied since the log was last cleared.
    std::set<std::string_view> emptied() const {
        std::set<std::string_view> fields;
        for (const std::string& call : view.log()) {
            for (const std::string_view field : controls::kCoefficients) {
                if (call == drill::testing::logLine("setText", field)) {
                    fields.insert(field);
                }
            }
        }
        return fields;
    }
};

// ---- Reading the typed coefficients -------------------------------------------

struct CheckCase {
    std::string name;
    std::array<int, 3> abc;
    std::array<std::string, 3> typed;
    Verdict verdict;
    friend void PrintTo(const CheckCase& row, std::ostream* out) { *out << row.name; }
};

class CheckAnswerTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckAnswerTest, ReadsTheLeadingNumberOfEachField) {
    const CheckCase& row = GetParam();
    TermspotUnderTest t;
    t.start(row.abc[0], row.abc[1], row.abc[2]);
    t.view.setText(controls::kCoefficientA, row.typed[0]);
    t.view.setText(controls::kCoefficientB, row.typed[1]);
    t.view.setText(controls::kCoefficientC, row.typed[2]);
    EXPECT_EQ(t.drill.checkAnswer(), row.verdict)
        << "a=" << row.abc[0] << " b=" << row.abc[1] << " c=" << row.abc[2] << ", typed \""
        << row.typed[0] << "\", \"" << row.typed[1] << "\", \"" << row.typed[2] << "\"";
}

// The problem 2x² + x = 0 has a = 2, b = 1 and c = 0.
constexpr std::array kTwoOneZero = {2, 1, 0};

INSTANTIATE_TEST_SUITE_P(
    TypedTexts, CheckAnswerTest,
    ::testing::Values(
        CheckCase{"plain_digits", kTwoOneZero, {"2", "1", "0"}, Verdict::Right},
        CheckCase{"a_with_a_decimal_zero", kTwoOneZero, {"2.0", "1", "0"}, Verdict::Right},
        CheckCase{"a_with_a_plus_sign", kTwoOneZero, {"+2", "1", "0"}, Verdict::Right},
        CheckCase{"a_followed_by_x", kTwoOneZero, {"2x", "1", "0"}, Verdict::Right},
        CheckCase{"a_after_a_blank", kTwoOneZero, {" 2", "1", "0"}, Verdict::Right},
        CheckCase{"a_with_tab_and_line_feed", kTwoOneZero, {"\t2\n", "1", "0"}, Verdict::Right},
        CheckCase{"comma_ends_the_number", kTwoOneZero, {"2,5", "1", "0"}, Verdict::Right},
        CheckCase{"a_with_an_exponent", kTwoOneZero, {"0.2E1", "1", "0"}, Verdict::Right},
        CheckCase{"a_2_5_is_not_2", kTwoOneZero, {"2.5", "1", "0"}, Verdict::Wrong},
        CheckCase{"a_with_the_wrong_sign", kTwoOneZero, {"-2", "1", "0"}, Verdict::Wrong},
        CheckCase{"b_1_as_plus_one", kTwoOneZero, {"2", "+1", "0"}, Verdict::Right},
        CheckCase{"b_1_as_a_lone_plus", kTwoOneZero, {"2", "+", "0"}, Verdict::Wrong},
        CheckCase{"c_0_as_minus_zero", kTwoOneZero, {"2", "1", "-0"}, Verdict::Right},
        CheckCase{"c_0_as_a_lone_minus", kTwoOneZero, {"2", "1", "-"}, Verdict::Right},
        CheckCase{"c_0_as_text_without_digits", kTwoOneZero, {"2", "1", "abc"}, Verdict::Right},
        CheckCase{"c_0_typed_as_1", kTwoOneZero, {"2", "1", "1"}, Verdict::Wrong},
        CheckCase{"only_a_wrong", kTwoOneZero, {"3", "1", "0"}, Verdict::Wrong},
        CheckCase{"only_b_wrong", kTwoOneZero, {"2", "2", "0"}, Verdict::Wrong},
        CheckCase{"only_c_wrong", kTwoOneZero, {"2", "1", "7"}, Verdict::Wrong},
        CheckCase{"values_in_the_wrong_fields", kTwoOneZero, {"1", "2", "0"}, Verdict::Wrong},
        CheckCase{"blanks_inside_a_number", {12, -5, 7}, {"1 2", "-5", "7"}, Verdict::Right},
        CheckCase{"minus_one_needs_its_digit", {-1, 3, 5}, {"-", "3", "5"}, Verdict::Wrong},
        CheckCase{"minus_one_typed_in_full", {-1, 3, 5}, {"-1", "3", "5"}, Verdict::Right}),
    [](const auto& info) { return info.param.name; });

// A view that notes every text it is asked for.
class TextReadingView : public FakeDrillView {
public:
    using FakeDrillView::FakeDrillView;
    std::string getText(std::string_view control) const override {
        reads.emplace_back(control);
        return FakeDrillView::getText(control);
    }
    mutable std::vector<std::string> reads;
};

TEST(CheckAnswerTest, ReadsAllThreeFieldsEvenAfterAWrongOne) {
    TextReadingView view{drill::windowControls(windowDesign())};
    drill::DrillScore score{view, ","};
    ScriptedRandom random;
    CoefficientDrill drill{{view, score, random}};
    pushProblem(random, 2, 1, 0, TermOrder::ABC);
    view.setEnabled(controls::kCoefficientA, true);
    drill.newProblem();
    view.setText(controls::kCoefficientA, "9");
    view.reads.clear();
    EXPECT_EQ(drill.checkAnswer(), Verdict::Wrong);
    EXPECT_EQ(view.reads, std::vector<std::string>(controls::kCoefficients.begin(),
                                                   controls::kCoefficients.end()));
}

// ---- When Check may be shown --------------------------------------------------

struct ReadyCase {
    std::string name;
    std::array<std::string, 3> texts;
    std::string_view changed;
    bool ready;
    friend void PrintTo(const ReadyCase& row, std::ostream* out) { *out << row.name; }
};

class AnswerReadyTest : public ::testing::TestWithParam<ReadyCase> {};

TEST_P(AnswerReadyTest, IsReadyOnceNoFieldIsEmpty) {
    const ReadyCase& row = GetParam();
    TermspotUnderTest t;
    t.start(2, 1, 0);
    t.view.setText(controls::kCoefficientA, row.texts[0]);
    t.view.setText(controls::kCoefficientB, row.texts[1]);
    t.view.setText(controls::kCoefficientC, row.texts[2]);
    EXPECT_EQ(t.drill.answerReady(row.changed), row.ready);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, AnswerReadyTest,
    ::testing::Values(
        ReadyCase{"all_empty", {"", "", ""}, controls::kCoefficientA, false},
        ReadyCase{"only_a", {"2", "", ""}, controls::kCoefficientA, false},
        ReadyCase{"a_and_b", {"2", "1", ""}, controls::kCoefficientB, false},
        ReadyCase{"b_and_c", {"", "1", "0"}, controls::kCoefficientC, false},
        ReadyCase{"all_three_after_c", {"2", "1", "0"}, controls::kCoefficientC, true},
        ReadyCase{"all_three_after_a", {"2", "1", "0"}, controls::kCoefficientA, true},
        ReadyCase{"a_blank_is_not_empty", {" ", "x", "-"}, controls::kCoefficientB, true}),
    [](const auto& info) { return info.param.name; });

// ---- The answer through the whole cycle -----------------------------------------

TEST(TermspotCycleTest, StartEmptiesAllThreeFieldsAndFocusesA) {
    TermspotUnderTest t;
    t.view.clearLog();
    t.start(2, 1, 0, TermOrder::CBA);
    EXPECT_EQ(t.emptied(), kAllThree);
    EXPECT_EQ(t.view.focus(), controls::kCoefficientA);
    for (const std::string_view field : controls::kCoefficients) {
        EXPECT_TRUE(t.view.isEnabled(field)) << field;
    }
    EXPECT_FALSE(t.view.isVisible(frame::kCheck));
    EXPECT_EQ(t.random.remaining(), 0u);
}

TEST(TermspotCycleTest, CheckAppearsWhenTheLastEmptyFieldIsFilled) {
    TermspotUnderTest t;
    t.start(2, 1, 0);
    EXPECT_TRUE(t.view.type(controls::kCoefficientC, "0"));
    EXPECT_TRUE(t.view.type(controls::kCoefficientA, "2"));
    EXPECT_FALSE(t.view.isVisible(frame::kCheck));
    EXPECT_TRUE(t.view.type(controls::kCoefficientB, "1"));
    EXPECT_TRUE(t.view.isVisible(frame::kCheck));
}

TEST(TermspotCycleTest, OneWrongValueEmptiesAllThreeFields) {
    TermspotUnderTest t;
    t.start(2, 1, 0);
    t.typeAnswer("2", "1", "5");
    t.view.clearLog();
    t.cycle.click(frame::kCheck);
    EXPECT_EQ(t.view.getCaption(frame::kVerdict), "Неправильно!");
    EXPECT_EQ(t.emptied(), kAllThree);
    for (const std::string_view field : controls::kCoefficients) {
        EXPECT_EQ(t.view.getText(field), "") << field;
        EXPECT_TRUE(t.view.isEnabled(field)) << field;
    }
    EXPECT_EQ(t.view.getText(frame::kWrongAttempts), "1");
    EXPECT_FALSE(t.view.isVisible(frame::kCheck));
    EXPECT_FALSE(t.view.isVisible(frame::kNext));

    // The same problem is judged again against the same coefficients.
    t.typeAnswer("2", "1", "0");
    t.cycle.click(frame::kCheck);
    EXPECT_EQ(t.view.getCaption(frame::kVerdict), "Правильно!");
    EXPECT_EQ(t.view.getText(frame::kSolved), "1");
    EXPECT_EQ(t.view.getText(frame::kFirstTry), "0");
}

TEST(TermspotCycleTest, AFieldEmptiedAfterCheckAppearedReadsZero) {
    TermspotUnderTest t;
    t.start(2, 1, 0);
    t.typeAnswer("2", "1", "7");
    ASSERT_TRUE(t.view.isVisible(frame::kCheck));
    EXPECT_TRUE(t.view.type(controls::kCoefficientC, ""));
    EXPECT_TRUE(t.view.isVisible(frame::kCheck));
    t.cycle.click(frame::kCheck);
    EXPECT_EQ(t.view.getCaption(frame::kVerdict), "Правильно!");
}

TEST(TermspotCycleTest, ARightAnswerStaysOnViewUntilNext) {
    TermspotUnderTest t;
    t.start(-3, 0, 5, TermOrder::BCA);
    t.typeAnswer("-3", "0", "5");
    t.cycle.click(frame::kCheck);
    EXPECT_EQ(t.cycle.state(), CycleState::Solved);
    for (const auto& [field, text] : std::array<std::pair<std::string_view, std::string_view>, 3>{
             {{controls::kCoefficientA, "-3"},
              {controls::kCoefficientB, "0"},
              {controls::kCoefficientC, "5"}}}) {
        EXPECT_EQ(t.view.getText(field), text) << field;
        EXPECT_FALSE(t.view.isEnabled(field)) << field;
        EXPECT_FALSE(t.view.type(field, "1")) << field << " took typing while solved";
    }
    EXPECT_TRUE(t.view.isVisible(frame::kNext));

    t.view.clearLog();
    pushProblem(t.random, 4, -7, 1, TermOrder::CAB);
    t.cycle.click(frame::kNext);
    EXPECT_EQ(t.emptied(), kAllThree);
    EXPECT_EQ(t.drill.a(), 4);
    EXPECT_EQ(t.drill.b(), -7);
    EXPECT_EQ(t.drill.c(), 1);
    EXPECT_EQ(t.view.getCaption(frame::kVerdict), "");
    EXPECT_EQ(t.view.getCaption(row::kC), "1");
    EXPECT_EQ(t.view.focus(), controls::kCoefficientA);
    EXPECT_EQ(t.random.remaining(), 0u);
}

// ---- The equation read aloud -------------------------------------------------

struct SpokenCase {
    std::string name;
    std::array<int, 3> abc;
    TermOrder order;
    std::string words;
    friend void PrintTo(const SpokenCase& row, std::ostream* out) { *out << row.name; }
};

class SpokenEquationTest : public ::testing::TestWithParam<SpokenCase> {};

// Each answer field carries the equation as the row shows it, whichever field
// has the focus.
TEST_P(SpokenEquationTest, EveryAnswerFieldDescribesTheRowInItsShownOrder) {
    const SpokenCase& row = GetParam();
    TermspotUnderTest t;
    t.start(row.abc[0], row.abc[1], row.abc[2], row.order);
    for (const std::string_view field : controls::kCoefficients) {
        EXPECT_EQ(t.view.told(field), row.words) << field;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Problems, SpokenEquationTest,
    ::testing::Values(SpokenCase{"in_order",
                                 {6, -5, 1},
                                 TermOrder::ABC,
                                 "шесть икс квадрат минус пять икс плюс один равно нулю"},
                      SpokenCase{"shuffled_BCA",
                                 {3, -7, 12},
                                 TermOrder::BCA,
                                 "минус семь икс плюс двенадцать плюс три икс квадрат равно нулю"},
                      SpokenCase{"shuffled_CAB",
                                 {5, 9, -4},
                                 TermOrder::CAB,
                                 "минус четыре плюс пять икс квадрат плюс девять икс равно нулю"},
                      SpokenCase{"leading_1_lost_its_plus",
                                 {1, -5, 6},
                                 TermOrder::ABC,
                                 "икс квадрат минус пять икс плюс шесть равно нулю"},
                      SpokenCase{"leading_minus_1",
                                 {-1, 4, -3},
                                 TermOrder::ABC,
                                 "минус икс квадрат плюс четыре икс минус три равно нулю"},
                      SpokenCase{"b_1_leads_and_lost_its_plus",
                                 {-3, 1, 0},
                                 TermOrder::BAC,
                                 "икс минус три икс квадрат равно нулю"},
                      SpokenCase{"zero_b_left_out_and_c_leads",
                                 {-2, 0, 7},
                                 TermOrder::CAB,
                                 "семь минус два икс квадрат равно нулю"},
                      SpokenCase{"zero_c_left_out",
                                 {7, -1, 0},
                                 TermOrder::CBA,
                                 "минус икс плюс семь икс квадрат равно нулю"},
                      SpokenCase{
                          "two_digit_coefficients",
                          {11, -12, 10},
                          TermOrder::ABC,
                          "одиннадцать икс квадрат минус двенадцать икс плюс десять равно нулю"}),
    [](const auto& info) { return info.param.name; });

TEST(SpokenEquationTest, NextDescribesTheNewProblemInItsNewOrder) {
    TermspotUnderTest t;
    t.start(2, -3, 1, TermOrder::ABC);
    t.typeAnswer("2", "-3", "1");
    t.cycle.click(frame::kCheck);
    pushProblem(t.random, -1, 8, 5, TermOrder::CBA);
    t.cycle.click(frame::kNext);
    EXPECT_EQ(t.view.told(controls::kCoefficientA),
              "пять плюс восемь икс минус икс квадрат равно нулю");
}

}  // namespace
}  // namespace termspot
