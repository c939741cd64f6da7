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

#include "rootwork/rootwork_controls.h"
#include "rootwork/tests/drill_fixture.h"
#include "shell/control_names.h"
#include "shell/window_frame.h"

namespace rootwork {
namespace {

using drill::Align;
using drill::ControlSpec;
namespace frame = drill::frame;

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
    std::string_view name;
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
    ::testing::Values(
        FrameCase{frame::kMeanMark, 4020, 840, 315, Align::Centre, "0"},
        FrameCase{frame::kTeacherNote, 7590, 960, 2940, Align::Centre, "+ мнение учителя!"},
        FrameCase{frame::kGrade, 5745, 240, 885, Align::Centre, "0"},
        FrameCase{frame::kGradeFrame, 5280, 0, 1815, Align::Centre, ""},
        FrameCase{controls::kProblemMinutes, 120, 120, 495, Align::Right, "0"},
        FrameCase{controls::kProblemMinutesUnit, 600, 120, 735, Align::Centre, "мин"},
        FrameCase{controls::kProblemSeconds, 1080, 120, 735, Align::Right, "00"},
        FrameCase{controls::kProblemSecondsUnit, 1800, 120, 735, Align::Centre, "сек"},
        FrameCase{controls::kTotalHeading, 120, 840, 2415, Align::Centre, "Суммарное время:"},
        FrameCase{controls::kTotalMinutes, 120, 1320, 495, Align::Right, "0"},
        FrameCase{controls::kTotalMinutesUnit, 600, 1320, 735, Align::Centre, "мин"},
        FrameCase{controls::kTotalSeconds, 1320, 1320, 495, Align::Right, "00"},
        FrameCase{controls::kTotalSecondsUnit, 1800, 1320, 735, Align::Centre, "сек"},
        FrameCase{frame::kVerdict, 5925, 6360, 285, Align::Centre, ""},
        FrameCase{frame::kStart, 120, 6480, 1575, Align::Centre, "Старт"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowTest, TheSubscriptsStandInFrontOfTheirXLabels) {
    EXPECT_LT(placeOf(controls::kFirstRootCaption), placeOf(controls::kFirstRootSubscript));
    EXPECT_LT(placeOf(controls::kSecondRootCaption), placeOf(controls::kSecondRootSubscript));
    // The second subscript has the name the frame's problem clock gives up.
    EXPECT_EQ(row(controls::kSecondRootSubscript)->caption, "2");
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
    const std::vector<std::string_view> tabbedLast = {
        controls::kFirstRootToggle,      controls::kSecondRootToggle,
        controls::kFirstRootDenominator, controls::kFirstRootNumerator,
        controls::kSecondRootNumerator,  controls::kSecondRootDenominator};
    EXPECT_EQ(last, std::vector<std::string>(tabbedLast.begin(), tabbedLast.end()));
    EXPECT_EQ(byIndex.at(0), frame::kCheck);
    EXPECT_EQ(byIndex.at(1), controls::kFirstRootInteger);
    EXPECT_EQ(byIndex.at(2), controls::kSecondRootInteger);
}

TEST(WindowTest, TheProblemClockGoesOnPastTheHour) {
    testing::CycleUnderTest<> t;
    testing::pushRow(t.random, 1);
    testing::pushAttempt(t.random, 2, 3, 6);
    t.cycle.load(0);
    t.cycle.click(frame::kStart);
    for (int second = 0; second < 3600; ++second) {
        t.cycle.tick();
    }
    EXPECT_EQ(t.view.getCaption(controls::kProblemMinutes), "60");
    EXPECT_TRUE(t.view.isVisible(controls::kProblemMinutes));
    EXPECT_EQ(t.view.getCaption(controls::kProblemMinutesUnit), "мин");
    EXPECT_EQ(t.view.getCaption(controls::kProblemSeconds), "00");

    testing::pushAttempt(t.random, 1, 2, 2);
    t.solveAndGoOn();
    EXPECT_EQ(t.view.getCaption(controls::kTotalMinutes), "60");
    EXPECT_EQ(t.view.getCaption(controls::kTotalSeconds), "00");
    EXPECT_FALSE(t.view.isVisible(controls::kProblemMinutes));
}

}  // namespace
}  // namespace rootwork
