// SPDX-License-Identifier: MIT
#include "rootwork/rootwork_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rootwork/tests/drill_fixture.h"
#include "shell/window_frame.h"

namespace rootwork {
namespace {

using drill::Align;
using drill::ControlSpec;

std::vector<ControlSpec> rows() {
    return drill::windowControls(windowDesign());
}

std::optional<ControlSpec> row(std::string_view name) {
    const std::vector<ControlSpec> all = rows();
    const auto found =
        std::find_if(all.begin(), all.end(), [&](const ControlSpec& c) { return c.name == name; });
    return found == all.end() ? std::nullopt : std::optional<ControlSpec>(*found);
}

std::ptrdiff_t placeOf(std::string_view name) {
    const std::vector<ControlSpec> all = rows();
    return std::find_if(all.begin(), all.end(),
                        [&](const ControlSpec& c) { return c.name == name; }) -
           all.begin();
}

// The shared controls that stand elsewhere in Rootwork, by their Rootwork
// names: the caption tells that a clock label took the right frame label.
struct FrameCase {
    std::string name;
    int left;
    int top;
    int width;
    Align align;
    std::string caption;

    friend void PrintTo(const FrameCase& row, std::ostream* out) { *out << row.name; }
};

class FrameTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameTest, StandsWhereRootworkPutsIt) {
    const FrameCase& expected = GetParam();
    const auto control = row(expected.name);
    ASSERT_TRUE(control.has_value()) << expected.name << " is missing";
    EXPECT_EQ(control->left, expected.left);
    EXPECT_EQ(control->top, expected.top);
    EXPECT_EQ(control->width, expected.width);
    EXPECT_EQ(control->align, expected.align);
    EXPECT_EQ(control->caption, expected.caption);
}

INSTANTIATE_TEST_SUITE_P(
    Differences, FrameTest,
    ::testing::Values(FrameCase{"Label6", 4020, 840, 315, Align::Centre, "0"},
                      FrameCase{"Label5", 7590, 960, 2940, Align::Centre, "+ мнение учителя!"},
                      FrameCase{"Label4", 5745, 240, 885, Align::Centre, "0"},
                      FrameCase{"Shape1", 5280, 0, 1815, Align::Centre, ""},
                      FrameCase{"Label16", 120, 120, 495, Align::Right, "0"},
                      FrameCase{"Label15", 600, 120, 735, Align::Centre, "мин"},
                      FrameCase{"Label14", 1080, 120, 735, Align::Right, "00"},
                      FrameCase{"Label13", 1800, 120, 735, Align::Centre, "сек"},
                      FrameCase{"Label17", 120, 840, 2415, Align::Centre, "Суммарное время:"},
                      FrameCase{"Label21", 120, 1320, 495, Align::Right, "0"},
                      FrameCase{"Label20", 600, 1320, 735, Align::Centre, "мин"},
                      FrameCase{"Label19", 1320, 1320, 495, Align::Right, "00"},
                      FrameCase{"Label18", 1800, 1320, 735, Align::Centre, "сек"},
                      FrameCase{"Label12", 5925, 6360, 285, Align::Centre, ""},
                      FrameCase{"Command2", 120, 6480, 1575, Align::Centre, "Старт"}),
    [](const auto& info) { return info.param.name; });

TEST(WindowTest, TheSubscriptsStandInFrontOfTheirXLabels) {
    EXPECT_LT(placeOf("Label8"), placeOf("Label9"));
    EXPECT_LT(placeOf("Label11"), placeOf("Label10"));
    // Label10 is Rootwork's subscript "2", not the frame's clock label.
    EXPECT_EQ(row("Label10")->caption, "2");
}

TEST(WindowTest, TabLeadsThroughTheTogglesAndThenTheFractionsNumeratorFirst) {
    std::map<int, std::string> byIndex;
    for (const ControlSpec& control : rows()) {
        if (control.tabIndex < 0) {
            continue;
        }
        EXPECT_TRUE(byIndex.emplace(control.tabIndex, std::string(control.name)).second)
            << control.name << " shares tab index " << control.tabIndex;
    }
    std::vector<std::string> last;
    for (auto it = byIndex.rbegin(); it != byIndex.rend() && last.size() < 6; ++it) {
        last.insert(last.begin(), it->second);
    }
    EXPECT_EQ(last, (std::vector<std::string>{"Command4", "Command5", "Text6", "Text7", "Text8",
                                              "Text9"}));
    EXPECT_EQ(byIndex.at(0), "Command1");
    EXPECT_EQ(byIndex.at(1), "Text4");
    EXPECT_EQ(byIndex.at(2), "Text5");
}

TEST(WindowTest, TheProblemClockGoesOnPastTheHour) {
    testing::CycleUnderTest<> t;
    testing::pushRow(t.random, 1);
    testing::pushAttempt(t.random, 2, 3, 6);
    t.cycle.load(0);
    t.cycle.click("Command2");
    for (int second = 0; second < 3600; ++second) {
        t.cycle.tick();
    }
    EXPECT_EQ(t.view.getCaption("Label16"), "60");
    EXPECT_TRUE(t.view.isVisible("Label16"));
    EXPECT_EQ(t.view.getCaption("Label15"), "мин");
    EXPECT_EQ(t.view.getCaption("Label14"), "00");

    testing::pushAttempt(t.random, 1, 2, 2);
    t.solveAndGoOn();
    EXPECT_EQ(t.view.getCaption("Label21"), "60");
    EXPECT_EQ(t.view.getCaption("Label19"), "00");
    EXPECT_FALSE(t.view.isVisible("Label16"));
}

}  // namespace
}  // namespace rootwork
