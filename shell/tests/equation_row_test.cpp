// SPDX-License-Identifier: MIT
#include "shell/equation_row.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <iosfwd>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/control_names.h"
#include "shell/control_spec.h"
#include "shell/testing/fake_drill_view.h"

namespace {

using drill::ControlSpec;
using drill::layoutEquationRow;
using drill::testing::FakeDrillView;

namespace row = drill::row;
using drill::testing::logLine;

// The tests take the first few of these names for shorter rows. The span owns nothing and just
// points at the names.
constexpr std::span<const std::string_view> kRow = row::kGeneralForm;

// The values are matched to ControlSpec by position, so their order must follow its fields. The
// cast drops any fraction of the width: 333.5 would be stored as 333.
ControlSpec label(std::string_view name, double width, bool autoSize, std::string_view caption) {
    return ControlSpec{name,     drill::ControlKind::Label,
                       "",       100,
                       3600,     static_cast<int>(width),
                       1300,     0x00FFC0FF,
                       0,        "Courier New",
                       54,       drill::kBold,
                       false,    false,
                       caption,  drill::Align::Left,
                       autoSize, true,
                       true,     -1};
}

// A row of labels of fixed widths, set one by one so that fractions survive.
FakeDrillView rowOfWidths(const std::vector<double>& widths) {
    // widths may not be longer than kRow, which is indexed by the same number. An empty list gives
    // a view without controls.
    std::vector<ControlSpec> specs;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        // Self-sizing is off, so that the label keeps the width set below instead of fitting its
        // caption.
        specs.push_back(label(kRow[i], 0, false, ""));
    }
    FakeDrillView view(specs);
    for (std::size_t i = 0; i < widths.size(); ++i) {
        view.setWidth(kRow[i], widths[i]);
    }
    // Drops the setWidth lines, so that a test finds just the writes of the layout in the log.
    view.clearLog();
    return view;
}

// firstLeft is half of what the row leaves free of 11500 twips, twice the centre of 5750.
struct RowCase {
    std::string name;
    std::vector<double> widths;
    double firstLeft;
};

std::ostream& operator<<(std::ostream& out, const RowCase& c) {
    return out << c.name;
}

class EquationRowTest : public ::testing::TestWithParam<RowCase> {};

// Four labels of 9000 twips in total leave 2500, so the first edge is 1250. The seven labels add
// up to 6216 and start at (11500 - 6216) / 2 = 2642. A row of 11500 starts at 0, and an odd total
// leaves a half that must not be rounded away.
INSTANTIATE_TEST_SUITE_P(
    Widths, EquationRowTest,
    ::testing::Values(RowCase{"Total9000", {1000, 2000, 3000, 3000}, 1250},
                      RowCase{"OddTotalLeavesAHalf", {1000, 2000, 3000, 3001}, 1249.5},
                      RowCase{"FullWidth", {5000, 6500}, 0}, RowCase{"OneTwip", {1}, 5749.5},
                      RowCase{"SevenLabels", {648, 648, 384, 1296, 648, 1296, 1296}, 2642},
                      RowCase{"EmptyZeroTermsOneTwipWide", {1296, 648, 384, 1, 1, 1, 1296}, 3936.5},
                      RowCase{"FractionalWidths", {1000.25, 333.5}, 5083.125}),
    [](const auto& info) { return info.param.name; });

TEST_P(EquationRowTest, TheRowIsCentredOn5750AndItsLabelsTouch) {
    const RowCase& c = GetParam();
    FakeDrillView view = rowOfWidths(c.widths);
    // Cut to the number of widths, since the view holds no further labels. No case is empty, so
    // front() below is valid.
    const std::span<const std::string_view> labels(kRow.data(), c.widths.size());
    layoutEquationRow(view, labels);

    EXPECT_EQ(view.getLeft(labels.front()), c.firstLeft);
    double left = c.firstLeft;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Exact comparison holds here because the widths are whole or end in .25 or .5, and a
        // double stores such sums and their halves without error.
        EXPECT_EQ(view.getLeft(labels[i]), left) << labels[i];
        left += c.widths[i];
    }
    // After the loop left is the right edge of the last label, so this is the middle of the row.
    EXPECT_EQ((c.firstLeft + left) / 2, 5750.0);
}

TEST(EquationRowLayoutTest, ReadsTheWidthsOfSelfSizingLabelsAsTheyStandNow) {
    std::vector<ControlSpec> specs;
    for (const std::string_view name : kRow) {
        // The width of 999 is a decoy: a layout that used the width from the spec instead of the
        // current one would miss the edges below.
        specs.push_back(label(name, 999, true, "x"));
    }
    FakeDrillView view(specs);
    view.setCaption(row::kA, "-12");
    view.setCaption(row::kExponent, "2");
    // The smaller font must narrow the label, from 648 twips a character to 384.
    view.setFontSize(row::kExponent, 32);
    view.setCaption(row::kC, "");
    view.clearLog();

    layoutEquationRow(view, kRow);
    // 648 twips a character at 54 points, 384 at 32: "-12", "x", the exponent, "x",
    // "x", the empty Lblc and "x".
    const double total = 3 * 648 + 648 + 384 + 648 + 648 + 0 + 648;
    // The total is 4920, so the row starts at (11500 - 4920) / 2 = 3290 and the second label at
    // 3290 + 1944 = 5234.
    EXPECT_EQ(view.getLeft(row::kA), (11500 - total) / 2);
    EXPECT_EQ(view.getLeft(row::kSquaredX), view.getLeft(row::kA) + 3 * 648);
    // The empty label is 0 wide, so the one after it starts at the same edge.
    EXPECT_EQ(view.getLeft(row::kEqualsZero), view.getLeft(row::kC));
}

TEST(EquationRowLayoutTest, OnlyLeftEdgesAreSet) {
    FakeDrillView view = rowOfWidths({100, 200, 300});
    layoutEquationRow(view, std::span(kRow.data(), 3));
    // The 600 twips start at (11500 - 600) / 2 = 5450. Comparing the whole log also fixes the
    // order from left to right and rules out writes of other properties.
    const std::vector<std::string> expected = {logLine("setLeft", row::kA, "5450"),
                                               logLine("setLeft", row::kSquaredX, "5550"),
                                               logLine("setLeft", row::kExponent, "5750")};
    EXPECT_EQ(view.log(), expected);
}

TEST(EquationRowLayoutTest, AnEmptyRowSetsNothing) {
    FakeDrillView view = rowOfWidths({});
    layoutEquationRow(view, {});
    EXPECT_TRUE(view.log().empty());
}

// A window that keeps left edges in whole pixels, cutting off the rest.
class WholePixelView final : public FakeDrillView {
public:
    using FakeDrillView::FakeDrillView;
    // Rounds down to a multiple of 15 twips: 5450 / 15 is 363.3, kept as 363 * 15 = 5445.
    // getLeft() then returns the kept value and not the one asked for.
    void setLeft(std::string_view control, double twips) override {
        FakeDrillView::setLeft(control,
                               std::floor(twips / drill::kTwipsPerPixel) * drill::kTwipsPerPixel);
    }
};

TEST(EquationRowLayoutTest, EachLeftEdgeFollowsTheOneTheWindowKeptBeforeIt) {
    std::vector<ControlSpec> specs;
    for (std::size_t i = 0; i < 3; ++i) {
        specs.push_back(label(kRow[i], 0, false, ""));
    }
    // Built by hand, because rowOfWidths() returns a plain FakeDrillView without the rounding.
    WholePixelView view(specs);
    view.setWidth(row::kA, 100);
    view.setWidth(row::kSquaredX, 200);
    view.setWidth(row::kExponent, 300);
    layoutEquationRow(view, std::span(kRow.data(), 3));

    // 5450 is kept as 5445; the next edge is 5445 + 100, kept as 5535; then
    // 5535 + 200, kept as 5730.
    EXPECT_EQ(view.getLeft(row::kA), 5445);
    // Edges worked out in advance as 5450, 5550 and 5750 would be kept as 5445, 5550 and 5745 and
    // leave gaps. The layout must read each edge back before it places the next label.
    EXPECT_EQ(view.getLeft(row::kSquaredX), 5535);
    EXPECT_EQ(view.getLeft(row::kExponent), 5730);
}

}  // namespace
