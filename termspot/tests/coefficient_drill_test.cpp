// SPDX-License-Identifier: MIT
#include "termspot/coefficient_drill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "shell/control_names.h"
#include "shell/drill_score.h"
#include "shell/random_source.h"
#include "shell/testing/fake_drill_view.h"
#include "shell/testing/scripted_random.h"
#include "shell/window_frame.h"
#include "termspot/coefficient_draw.h"
#include "termspot/termspot_controls.h"
#include "termspot/termspot_window.h"
#include "termspot/tests/drill_script.h"

namespace termspot {
namespace {

using drill::testing::FakeDrillView;
using drill::testing::ScriptedRandom;
using testing::pushAttempt;
using testing::pushGener;
using testing::pushOrder;
using testing::pushProblem;

// The equation row's labels by what they show; the tables below name them often.
using namespace drill::row;

constexpr std::span<const std::string_view> kEquationLabels = kGeneralForm;

template <class View = FakeDrillView>
struct DrillUnderTest {
    View view{drill::windowControls(windowDesign())};
    drill::DrillScore score{view, ","};
    ScriptedRandom random;
    CoefficientDrill drill{{view, score, random}};

    // The window's load as the cycle runs it, then the answer fields enabled as
    // Start enables them.
    DrillUnderTest() {
        drill.onLoad();
        for (const std::string_view field : drill.answerFields()) {
            view.setEnabled(field, true);
        }
    }

    void expectAllDrawsUsed() const {
        EXPECT_EQ(random.remaining(), 0u) << "draws left over: the drill took too few";
    }
};

// ---- Gener -----------------------------------------------------------------

struct GenerCase {
    std::string name;
    float r1;
    float r2;
    float r3;
    int expected;
    friend void PrintTo(const GenerCase& row, std::ostream* out) { *out << row.name; }
};

class GenerTest : public ::testing::TestWithParam<GenerCase> {};

TEST_P(GenerTest, TakesThreeDrawsAndTheLastRuleWins) {
    const GenerCase& row = GetParam();
    ScriptedRandom random{row.r1, row.r2, row.r3};
    EXPECT_EQ(Gener(random), row.expected)
        << "draws " << row.r1 << ", " << row.r2 << ", " << row.r3;
    EXPECT_EQ(random.remaining(), 0u) << "draws left over: Gener took too few";
}

INSTANTIATE_TEST_SUITE_P(
    Draws, GenerTest,
    ::testing::Values(GenerCase{"second_draw_forces_1", 0.99f, 0.10f, 0.20f, 1},
                      GenerCase{"third_draw_forces_0_over_1", 0.99f, 0.10f, 0.10f, 0},
                      GenerCase{"middle_of_the_range", 0.5f, 0.2f, 0.9f, 7},
                      GenerCase{"top_of_the_range", 0.99f, 0.5f, 0.5f, 12},
                      GenerCase{"bottom_of_the_range", 0.0f, 0.5f, 0.5f, 1},
                      GenerCase{"just_below_the_forcing_bound", 0.5f, 0.5f, 0.1499f, 0},
                      GenerCase{"at_the_forcing_bound", 0.5f, 0.15f, 0.15f, 7}),
    [](const auto& info) { return info.param.name; });

// ---- Drawing, screening and reduction -------------------------------------

TEST(NewProblemTest, RedrawsOnlyAWhileItIsZero) {
    DrillUnderTest<> t;
    pushGener(t.random, 0);
    pushGener(t.random, 0);
    pushProblem(t.random, 5, 3, 2, TermOrder::ABC);
    t.drill.newProblem();
    EXPECT_EQ(t.drill.a(), 5);
    EXPECT_EQ(t.drill.b(), 3);
    EXPECT_EQ(t.drill.c(), 2);
    t.expectAllDrawsUsed();
}

TEST(NewProblemTest, AZeroBOrCIsKept) {
    DrillUnderTest<> t;
    pushProblem(t.random, 5, 0, 2, TermOrder::ABC);
    t.drill.newProblem();
    EXPECT_EQ(t.drill.b(), 0);
    t.expectAllDrawsUsed();
}

struct ScreeningCase {
    std::string name;
    std::array<int, 3> firstAttempt;
    bool passes;
    friend void PrintTo(const ScreeningCase& row, std::ostream* out) { *out << row.name; }
};

class ScreeningTest : public ::testing::TestWithParam<ScreeningCase> {};

TEST_P(ScreeningTest, RedrawsAllThreeWhenTwoSignedValuesAreEqual) {
    const ScreeningCase& row = GetParam();
    const auto [a, b, c] = row.firstAttempt;
    DrillUnderTest<> t;
    pushAttempt(t.random, a, b, c);
    // The attempt after a failed one is made of entirely new draws.
    const std::array<int, 3> second = {-7, 5, 3};
    if (!row.passes) {
        pushAttempt(t.random, second[0], second[1], second[2]);
    }
    pushOrder(t.random, TermOrder::ABC);
    t.drill.newProblem();

    const std::array<int, 3> expected = row.passes ? row.firstAttempt : second;
    EXPECT_EQ(t.drill.a(), expected[0]);
    EXPECT_EQ(t.drill.b(), expected[1]);
    EXPECT_EQ(t.drill.c(), expected[2]);
    t.expectAllDrawsUsed();
}

INSTANTIATE_TEST_SUITE_P(SignedValues, ScreeningTest,
                         ::testing::Values(ScreeningCase{"opposite_a_and_b_pass", {3, -3, 5}, true},
                                           ScreeningCase{"opposite_b_and_c_pass", {3, -4, 4}, true},
                                           ScreeningCase{"a_equals_b", {3, 3, 5}, false},
                                           ScreeningCase{"b_equals_c", {5, -2, -2}, false},
                                           ScreeningCase{"a_equals_c", {-4, 2, -4}, false},
                                           ScreeningCase{"b_and_c_both_0", {2, 0, 0}, false}),
                         [](const auto& info) { return info.param.name; });

struct ReductionCase {
    std::string name;
    std::array<int, 3> drawn;
    std::array<int, 3> reduced;
    friend void PrintTo(const ReductionCase& row, std::ostream* out) { *out << row.name; }
};

class ReductionTest : public ::testing::TestWithParam<ReductionCase> {};

TEST_P(ReductionTest, TriesEachDivisorFromTwoToEightOnce) {
    const ReductionCase& row = GetParam();
    DrillUnderTest<> t;
    pushProblem(t.random, row.drawn[0], row.drawn[1], row.drawn[2], TermOrder::ABC);
    t.drill.newProblem();
    EXPECT_EQ(t.drill.a(), row.reduced[0]);
    EXPECT_EQ(t.drill.b(), row.reduced[1]);
    EXPECT_EQ(t.drill.c(), row.reduced[2]);
}

INSTANTIATE_TEST_SUITE_P(
    CommonFactors, ReductionTest,
    ::testing::Values(ReductionCase{"two_divides_once_only", {8, 4, 12}, {4, 2, 6}},
                      ReductionCase{"two_then_three", {6, -12, 0}, {1, -2, 0}},
                      ReductionCase{"two_then_three_with_zero_b", {12, 0, 6}, {2, 0, 1}},
                      ReductionCase{"seven", {7, -7, 0}, {1, -1, 0}},
                      ReductionCase{"four_after_two_is_not_tried_again", {-8, 4, 0}, {-4, 2, 0}},
                      ReductionCase{"eleven_is_never_tried", {11, -11, 0}, {11, -11, 0}},
                      ReductionCase{"no_common_factor", {9, 6, 4}, {9, 6, 4}}),
    [](const auto& info) { return info.param.name; });

// Many problems from the program's own source keep the promises the check and
// the layout rely on.
TEST(NewProblemTest, EveryProblemHasANonZeroAAndThreeDifferentValues) {
    FakeDrillView view{drill::windowControls(windowDesign())};
    drill::DrillScore score{view, ","};
    drill::TwisterRandomSource random;
    random.seed(12345);
    CoefficientDrill drill{{view, score, random}};
    view.setEnabled(controls::kCoefficientA, true);
    for (int problem = 0; problem < 5000; ++problem) {
        drill.newProblem();
        const int a = drill.a();
        const int b = drill.b();
        const int c = drill.c();
        ASSERT_NE(a, 0) << "problem " << problem;
        ASSERT_TRUE(a != b && b != c && a != c)
            << "problem " << problem << ": " << a << ", " << b << ", " << c;
        for (const int value : {a, b, c}) {
            ASSERT_LE(std::abs(value), 12) << "problem " << problem;
        }
    }
}

// ---- Captions ---------------------------------------------------------------

// The four captions a problem gives its terms, and the label the row starts
// with: only the first term that shows loses its plus sign.
struct CaptionCase {
    std::string name;
    std::array<int, 3> abc;
    TermOrder order;
    std::string lbla;
    std::string lblb;
    std::string lblx;
    std::string lblc;
    // The label that stands at the left end of the row.
    std::string_view first;
    friend void PrintTo(const CaptionCase& row, std::ostream* out) { *out << row.name; }
};

class CaptionTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionTest, CaptionsEachCoefficientAndOnlyTheFirstTermLosesItsPlus) {
    const CaptionCase& row = GetParam();
    DrillUnderTest<> t;
    pushProblem(t.random, row.abc[0], row.abc[1], row.abc[2], row.order);
    t.drill.newProblem();
    EXPECT_EQ(t.view.getCaption(kA), row.lbla);
    EXPECT_EQ(t.view.getCaption(kB), row.lblb);
    EXPECT_EQ(t.view.getCaption(kX), row.lblx);
    EXPECT_EQ(t.view.getCaption(kC), row.lblc);
    EXPECT_EQ(t.view.getCaption(kSquaredX), "x");
    EXPECT_EQ(t.view.getCaption(kExponent), "2");
    EXPECT_EQ(t.view.getCaption(kEqualsZero), "=0");
    // A zero term keeps a place one twip wide.
    if (row.abc[1] == 0) {
        EXPECT_EQ(t.view.getWidth(kB), 1.0);
        EXPECT_EQ(t.view.getWidth(kX), 1.0);
    }
    if (row.abc[2] == 0) {
        EXPECT_EQ(t.view.getWidth(kC), 1.0);
    }
}

TEST_P(CaptionTest, TheFirstTermStandsLeftmostAndTheRowIsCentredOn5750) {
    const CaptionCase& row = GetParam();
    DrillUnderTest<> t;
    pushProblem(t.random, row.abc[0], row.abc[1], row.abc[2], row.order);
    t.drill.newProblem();
    // The row starts where its total width centres it on 5750 twips.
    double total = 0;
    double leftmost = 1e9;
    std::string_view leftmostLabel;
    for (const std::string_view label : kEquationLabels) {
        total += t.view.getWidth(label);
        if (t.view.getLeft(label) < leftmost) {
            leftmost = t.view.getLeft(label);
            leftmostLabel = label;
        }
    }
    EXPECT_EQ(leftmostLabel, row.first);
    EXPECT_DOUBLE_EQ(leftmost, (11500 - total) / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Terms, CaptionTest,
    ::testing::Values(
        // a, with b negative and leading, so that no plus sign is removed.
        CaptionCase{"a_7", {7, -5, 3}, TermOrder::BCA, "+7", "-5", "x", "+3", kB},
        CaptionCase{"a_1_shows_only_plus", {1, -5, 3}, TermOrder::BCA, "+", "-5", "x", "+3", kB},
        CaptionCase{
            "a_minus_1_shows_only_minus", {-1, -5, 3}, TermOrder::BCA, "-", "-5", "x", "+3", kB},
        CaptionCase{"a_minus_12", {-12, -5, 7}, TermOrder::BCA, "-12", "-5", "x", "+7", kB},
        // b and c, with a negative and leading.
        CaptionCase{"b_12", {-5, 12, 7}, TermOrder::ABC, "-5", "+12", "x", "+7", kA},
        CaptionCase{"b_1_shows_only_plus", {-3, 1, 5}, TermOrder::ABC, "-3", "+", "x", "+5", kA},
        CaptionCase{
            "b_minus_1_shows_only_minus", {-3, -1, 5}, TermOrder::ABC, "-3", "-", "x", "+5", kA},
        CaptionCase{
            "b_0_empties_both_b_labels", {-3, 0, 5}, TermOrder::ABC, "-3", "", "", "+5", kA},
        CaptionCase{"c_1_keeps_its_digit", {-3, 2, 1}, TermOrder::ABC, "-3", "+2", "x", "+1", kA},
        CaptionCase{
            "c_minus_1_keeps_its_digit", {-3, 2, -1}, TermOrder::ABC, "-3", "+2", "x", "-1", kA},
        CaptionCase{"c_0_is_empty", {-3, 2, 0}, TermOrder::ABC, "-3", "+2", "x", "", kA},
        CaptionCase{"reduced_6_minus_12_0", {6, -12, 0}, TermOrder::BAC, "+", "-2", "x", "", kB},
        // A positive first term, which loses its plus; an empty one passes it on.
        CaptionCase{
            "order_3_a_1_leads_as_bare_x2", {1, -2, 3}, TermOrder::ABC, "", "-2", "x", "+3", kA},
        CaptionCase{
            "order_5_empty_c_then_b_leads", {-1, 4, 0}, TermOrder::CBA, "-", "4", "x", "", kC},
        CaptionCase{
            "order_1_empty_b_then_c_leads", {2, 0, 3}, TermOrder::BCA, "+2", "", "", "3", kB},
        CaptionCase{"order_6_negative_c_keeps_its_minus",
                    {2, 3, -5},
                    TermOrder::CAB,
                    "+2",
                    "+3",
                    "x",
                    "-5",
                    kC},
        CaptionCase{
            "order_6_empty_c_then_a_leads", {2, 3, 0}, TermOrder::CAB, "2", "+3", "x", "", kC},
        CaptionCase{"order_2_b_leads", {3, 5, -2}, TermOrder::BAC, "+3", "5", "x", "-2", kB},
        CaptionCase{
            "order_2_empty_b_then_a_leads", {3, 0, -2}, TermOrder::BAC, "3", "", "", "-2", kB},
        CaptionCase{
            "order_1_b_1_leads_as_bare_x", {3, 1, 2}, TermOrder::BCA, "+3", "", "x", "+2", kB},
        CaptionCase{"order_4_a_leads", {4, -1, 7}, TermOrder::ACB, "4", "-", "x", "+7", kA},
        CaptionCase{"order_5_c_1_leads", {-2, 3, 1}, TermOrder::CBA, "-2", "+3", "x", "1", kC}),
    [](const auto& info) { return info.param.name; });

// ---- Term orders -------------------------------------------------------------

struct OrderDrawCase {
    std::string name;
    float draw;
    std::array<std::string_view, 7> labels;
    friend void PrintTo(const OrderDrawCase& row, std::ostream* out) { *out << row.name; }
};

class OrderDrawTest : public ::testing::TestWithParam<OrderDrawCase> {};

TEST_P(OrderDrawTest, PlacesTheLabelsLeftToRightTouching) {
    const OrderDrawCase& row = GetParam();
    DrillUnderTest<> t;
    pushAttempt(t.random, -3, 5, 2);
    t.random.push(row.draw);
    t.drill.newProblem();
    t.expectAllDrawsUsed();
    for (std::size_t i = 1; i < row.labels.size(); ++i) {
        const std::string_view before = row.labels[i - 1];
        EXPECT_EQ(t.view.getLeft(row.labels[i]), t.view.getLeft(before) + t.view.getWidth(before))
            << row.labels[i] << " should stand right after " << before;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Draws, OrderDrawTest,
    ::testing::Values(
        OrderDrawCase{"draw_0_is_order_1_bx_c_ax2",
                      0.0f,
                      {kB, kX, kC, kA, kSquaredX, kExponent, kEqualsZero}},
        OrderDrawCase{
            "order_2_bx_ax2_c", 0.25f, {kB, kX, kA, kSquaredX, kExponent, kC, kEqualsZero}},
        OrderDrawCase{
            "order_3_ax2_bx_c", 0.45f, {kA, kSquaredX, kExponent, kB, kX, kC, kEqualsZero}},
        OrderDrawCase{
            "order_4_ax2_c_bx", 0.55f, {kA, kSquaredX, kExponent, kC, kB, kX, kEqualsZero}},
        OrderDrawCase{
            "order_5_c_bx_ax2", 0.75f, {kC, kB, kX, kA, kSquaredX, kExponent, kEqualsZero}},
        OrderDrawCase{"draw_0_999_is_order_6_c_ax2_bx",
                      0.999f,
                      {kC, kA, kSquaredX, kExponent, kB, kX, kEqualsZero}}),
    [](const auto& info) { return info.param.name; });

// ---- Centring and chaining --------------------------------------------------

struct CentringCase {
    std::string name;
    std::array<double, 7> widths;
    double firstLeft;
    friend void PrintTo(const CentringCase& row, std::ostream* out) { *out << row.name; }
};

class CentringTest : public ::testing::TestWithParam<CentringCase> {};

TEST_P(CentringTest, CentresTheRowOn5750AndChainsTheRest) {
    const CentringCase& row = GetParam();
    DrillUnderTest<> t;
    // Widths set by hand stay as they are: layoutEquation only reads them.
    for (std::size_t i = 0; i < kEquationLabels.size(); ++i) {
        t.view.setWidth(kEquationLabels[i], row.widths[i]);
    }
    t.drill.layoutEquation(TermOrder::ABC);
    EXPECT_DOUBLE_EQ(t.view.getLeft(kA), row.firstLeft);
    double expected = row.firstLeft;
    for (std::size_t i = 1; i < kEquationLabels.size(); ++i) {
        expected += row.widths[i - 1];
        EXPECT_DOUBLE_EQ(t.view.getLeft(kEquationLabels[i]), expected) << kEquationLabels[i];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Totals, CentringTest,
    ::testing::Values(
        CentringCase{"total_9000", {1000, 2000, 500, 1500, 1000, 2000, 1000}, 1250},
        CentringCase{
            "odd_total_leaves_half_a_twip", {1001, 2000, 500, 1500, 1000, 2000, 1000}, 1249.5},
        CentringCase{"empty_terms_one_twip_wide", {648, 648, 384, 1, 1, 1, 1296}, 4260.5},
        CentringCase{"wider_than_the_window", {3000, 2000, 500, 3000, 2000, 3000, 1500}, -1750}),
    [](const auto& info) { return info.param.name; });

// A window that can only place a label at whole pixels.
class PixelSnappingView : public FakeDrillView {
public:
    using FakeDrillView::FakeDrillView;
    void setLeft(std::string_view control, double twips) override {
        FakeDrillView::setLeft(control, std::round(twips / 15) * 15);
    }
};

TEST(LayoutEquationTest, EachLeftEdgeFollowsTheStoredEdgeBeforeIt) {
    DrillUnderTest<PixelSnappingView> t;
    const std::array<double, 7> widths = {644, 652, 382, 1301, 646, 1290, 1301};
    for (std::size_t i = 0; i < kEquationLabels.size(); ++i) {
        t.view.setWidth(kEquationLabels[i], widths[i]);
    }
    t.drill.layoutEquation(TermOrder::ABC);
    // The row is 6216 twips wide: Lbla is asked for 2642 and stands at 2640.
    // Each label after it is asked for the edge the window kept plus the width
    // before it: Lblxx 3284 (at 3285), LblSt2 3937 (at 3930), Lblb 4312 (at
    // 4305). Chained from the edges asked for, LblSt2 would be asked for 3938
    // and stand at 3945.
    const std::array<double, 7> lefts = {2640, 3285, 3930, 4305, 5610, 6255, 7545};
    for (std::size_t i = 0; i < kEquationLabels.size(); ++i) {
        EXPECT_EQ(t.view.getLeft(kEquationLabels[i]), lefts[i]) << kEquationLabels[i];
    }
}

// ---- Load and focus -----------------------------------------------------------

TEST(OnLoadTest, GivesTheRow54PointsAndTheExponentHalfPlusFive) {
    FakeDrillView view{drill::windowControls(windowDesign())};
    drill::DrillScore score{view, ","};
    ScriptedRandom random;
    CoefficientDrill drill{{view, score, random}};
    drill.onLoad();
    for (const std::string_view label : {kSquaredX, kX, kA, kB, kC, kEqualsZero}) {
        EXPECT_EQ(view.getFontSize(label), 54) << label;
    }
    EXPECT_EQ(view.getFontSize(kExponent), 32);
    // The labels resize in place; the table's left edges stay until Start.
    for (const std::string_view label : kEquationLabels) {
        EXPECT_EQ(view.getLeft(label), view.control(label).design.left) << label;
    }
    EXPECT_EQ(random.used(), 0u);
}

// A window whose fonts stop at 48 points.
class CappedFontView : public FakeDrillView {
public:
    using FakeDrillView::FakeDrillView;
    void setFontSize(std::string_view control, double points) override {
        FakeDrillView::setFontSize(control, std::min(points, 48.0));
    }
};

TEST(OnLoadTest, TakesTheSizeTheWindowGaveLblxx) {
    CappedFontView view{drill::windowControls(windowDesign())};
    drill::DrillScore score{view, ","};
    ScriptedRandom random;
    CoefficientDrill drill{{view, score, random}};
    drill.onLoad();
    EXPECT_EQ(view.getFontSize(kA), 48);
    EXPECT_EQ(view.getFontSize(kEqualsZero), 48);
    EXPECT_EQ(view.getFontSize(kExponent), 29);
}

class FocusTest : public ::testing::TestWithParam<TermOrder> {};

TEST_P(FocusTest, TheFirstFieldIsTheOneForAWhicheverTermLeads) {
    DrillUnderTest<> t;
    pushProblem(t.random, 3, -2, 0, GetParam());
    t.drill.newProblem();
    EXPECT_EQ(t.drill.firstAnswerField(), controls::kCoefficientA);
    EXPECT_EQ(t.view.focus(), "") << "the focus is the cycle's to move";
}

INSTANTIATE_TEST_SUITE_P(Orders, FocusTest,
                         ::testing::Values(TermOrder::BCA, TermOrder::BAC, TermOrder::ABC,
                                           TermOrder::ACB, TermOrder::CBA, TermOrder::CAB),
                         [](const auto& info) { return testing::orderName(info.param); });

}  // namespace
}  // namespace termspot
