// SPDX-License-Identifier: MIT
#include "rootsnap/rootsnap_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <iosfwd>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rootsnap/root_pair_drill.h"
#include "rootsnap/rootsnap_controls.h"
#include "shell/control_names.h"
#include "shell/equation_row.h"
#include "shell/testing/program_on_fake_view.h"
#include "shell/window_frame.h"

namespace rootsnap {
namespace {

using drill::Align;
using drill::ControlSpec;
namespace frame = drill::frame;

const ControlSpec* find(const std::vector<ControlSpec>& controls, std::string_view name) {
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [&](const ControlSpec& c) { return c.name == name; });
    return found == controls.end() ? nullptr : &*found;
}

std::ptrdiff_t indexOf(const std::vector<ControlSpec>& controls, std::string_view name) {
    return find(controls, name) - controls.data();
}

TEST(RootsnapWindow, EveryControlHasItsOwnName) {
    const std::vector<ControlSpec> controls = drill::windowControls(windowDesign());
    std::set<std::string_view> names;
    for (const ControlSpec& control : controls) {
        EXPECT_TRUE(names.insert(control.name).second) << control.name << " is made twice";
    }
}

struct ClockLabelCase {
    std::string role;
    std::string_view name;
    int left;
    int top;
    int width;
    Align align;
    std::string_view caption;
};

void PrintTo(const ClockLabelCase& c, std::ostream* out) {
    *out << c.role;
}

class ClockLabelTest : public ::testing::TestWithParam<ClockLabelCase> {};

TEST_P(ClockLabelTest, StandsWhereRootsnapHasIt) {
    const ClockLabelCase& c = GetParam();
    const std::vector<ControlSpec> controls = drill::windowControls(windowDesign());
    const ControlSpec* label = find(controls, c.name);
    ASSERT_NE(label, nullptr) << "no " << c.name;
    EXPECT_EQ(label->left, c.left) << c.name;
    EXPECT_EQ(label->top, c.top) << c.name;
    EXPECT_EQ(label->width, c.width) << c.name;
    EXPECT_EQ(label->align, c.align) << c.name;
    EXPECT_EQ(label->caption, c.caption) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, ClockLabelTest,
    ::testing::Values(
        ClockLabelCase{"ProblemMinutes", controls::kProblemMinutes, 0, 240, 495, Align::Right, "0"},
        ClockLabelCase{"ProblemMinutesUnit", controls::kProblemMinutesUnit, 600, 240, 615,
                       Align::Left, "мин"},
        ClockLabelCase{"ProblemSeconds", controls::kProblemSeconds, 1200, 240, 495, Align::Right,
                       "00"},
        ClockLabelCase{"ProblemSecondsUnit", controls::kProblemSecondsUnit, 1800, 240, 615,
                       Align::Left, "сек"},
        ClockLabelCase{"TotalHeading", controls::kTotalHeading, 120, 960, 2415, Align::Left,
                       "Суммарное время:"},
        ClockLabelCase{"TotalMinutes", controls::kTotalMinutes, 120, 1440, 375, Align::Right, "0"},
        ClockLabelCase{"TotalMinutesUnit", controls::kTotalMinutesUnit, 480, 1440, 855,
                       Align::Centre, "мин"},
        ClockLabelCase{"TotalSeconds", controls::kTotalSeconds, 1320, 1440, 495, Align::Centre,
                       "00"},
        ClockLabelCase{"TotalSecondsUnit", controls::kTotalSecondsUnit, 1800, 1440, 615,
                       Align::Centre, "сек"}),
    [](const ::testing::TestParamInfo<ClockLabelCase>& info) { return info.param.role; });

TEST(RootsnapWindow, ClocksDriveTheRenamedLabels) {
    const drill::WindowDesign& design = windowDesign();
    EXPECT_EQ(design.problemClock.minutes, controls::kProblemMinutes);
    EXPECT_EQ(design.problemClock.minutesUnit, controls::kProblemMinutesUnit);
    EXPECT_EQ(design.problemClock.seconds, controls::kProblemSeconds);
    EXPECT_EQ(design.problemClock.secondsUnit, controls::kProblemSecondsUnit);
    EXPECT_EQ(design.totalClock.minutes, controls::kTotalMinutes);
    EXPECT_EQ(design.totalClock.minutesUnit, controls::kTotalMinutesUnit);
    EXPECT_EQ(design.totalClock.seconds, controls::kTotalSeconds);
    EXPECT_EQ(design.totalClock.secondsUnit, controls::kTotalSecondsUnit);
    EXPECT_TRUE(design.problemClockWrapsAtHour);
    EXPECT_FALSE(design.title.empty());
}

TEST(RootsnapWindow, SubscriptsAreFixedAndStandInFrontOfTheirCaptions) {
    const std::vector<ControlSpec> controls = drill::windowControls(windowDesign());
    for (const auto& [subscript, caption] :
         {std::pair{controls::kFirstRootSubscript, controls::kFirstRootCaption},
          std::pair{controls::kSecondRootSubscript, controls::kSecondRootCaption}}) {
        const ControlSpec* sub = find(controls, subscript);
        ASSERT_NE(sub, nullptr) << subscript;
        EXPECT_FALSE(sub->autoSize) << subscript;
        EXPECT_GT(indexOf(controls, subscript), indexOf(controls, caption))
            << subscript << " is made before " << caption << " and hides behind it";
    }
}

TEST(RootsnapWindow, TabGoesFromCheckToText4ToText5) {
    const std::vector<ControlSpec> controls = drill::windowControls(windowDesign());
    std::vector<const ControlSpec*> order;
    for (const ControlSpec& control : controls) {
        if (control.tabIndex >= 0 && control.enabled && control.visible) {
            order.push_back(&control);
        }
    }
    std::sort(order.begin(), order.end(),
              [](const ControlSpec* a, const ControlSpec* b) { return a->tabIndex < b->tabIndex; });
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order[0]->name, frame::kCheck);
    EXPECT_EQ(order[1]->name, controls::kFirstRoot);
    EXPECT_EQ(order[2]->name, controls::kSecondRoot);
}

TEST(RootsnapWindow, HoldsEveryControlTheDrillNames) {
    const std::vector<ControlSpec> table = drill::windowControls(windowDesign());
    for (const std::string_view name : drill::row::kGeneralForm) {
        EXPECT_NE(find(table, name), nullptr) << name;
    }
    drill::testing::ProgramOnFakeView<RootPairDrill> program(windowDesign());
    for (const std::string_view name : program.drill().answerFields()) {
        EXPECT_NE(find(table, name), nullptr) << name;
    }
}

}  // namespace
}  // namespace rootsnap
