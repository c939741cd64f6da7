// SPDX-License-Identifier: MIT
#include "shell/window_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <ranges>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/control_names.h"
#include "shell/testing/design_faults.h"

namespace {

using drill::Align;
using drill::ControlKind;
using drill::ControlSpec;
using drill::FrameChange;
using drill::WindowDesign;
namespace frame = drill::frame;

const ControlSpec* find(const std::vector<ControlSpec>& controls, std::string_view name) {
    const auto found = std::ranges::find(controls, name, &ControlSpec::name);
    return found == controls.end() ? nullptr : &*found;
}

const ControlSpec& frameControl(std::string_view name) {
    const auto frame = drill::frameControls();
    const auto found = std::ranges::find(frame, name, &ControlSpec::name);
    if (found == frame.end()) {
        ADD_FAILURE() << "the frame has no " << name;
        static const ControlSpec missing{};
        return missing;
    }
    return *found;
}

WindowDesign designWith(std::span<const FrameChange> changes,
                        std::span<const ControlSpec> own = {}) {
    return WindowDesign{"test", changes, own, {}, {}, true};
}

TEST(FrameTest, HoldsTogether) {
    const std::vector<std::string> faults = drill::testing::designFaults(designWith({}));
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

// Timer1 counts the clocks' seconds, one tick each.
TEST(FrameTest, TheTimerTicksOnceASecond) {
    const ControlSpec& timer = frameControl(frame::kTimer);
    EXPECT_EQ(timer.kind, ControlKind::Timer);
    EXPECT_EQ(timer.intervalMilliseconds, 1000);
}

// Check and Next take turns in one place at the right of the button row, Start
// stands at its left.
TEST(FrameTest, CheckAndNextShareOnePlaceBesideStart) {
    const ControlSpec& start = frameControl(frame::kStart);
    const ControlSpec& check = frameControl(frame::kCheck);
    const ControlSpec& next = frameControl(frame::kNext);
    for (const ControlSpec* button : {&start, &check, &next}) {
        EXPECT_EQ(button->kind, ControlKind::Button) << button->name;
        EXPECT_EQ((std::array{button->top, button->width, button->height}),
                  (std::array{6480, 1575, 555}))
            << button->name;
    }
    EXPECT_EQ(start.left, 120);
    EXPECT_EQ(check.left, 10080);
    EXPECT_EQ(next.left, check.left);
    EXPECT_EQ(start.caption, "Старт");
    EXPECT_EQ(check.caption, "Проверка");
    EXPECT_EQ(next.caption, "Дальше");
}

// The grade stands centred in its frame, which is only a dark red outline, so
// that the grade shows through it.
TEST(FrameTest, TheGradeStandsCentredInItsOutline) {
    const ControlSpec& shape = frameControl(frame::kGradeFrame);
    const ControlSpec& grade = frameControl(frame::kGrade);
    EXPECT_EQ(shape.kind, ControlKind::Shape);
    EXPECT_EQ(shape.shapeForm, drill::ShapeForm::RoundedSquare);
    EXPECT_EQ(shape.borderPixels, 5);
    EXPECT_EQ(shape.back, drill::kTransparent);
    EXPECT_EQ(shape.fore, 0x000000C0u);
    EXPECT_EQ((std::array{shape.left, shape.top, shape.width, shape.height}),
              (std::array{5280, 120, 1815, 2175}));
    EXPECT_EQ(2 * grade.left + grade.width, 2 * shape.left + shape.width);
    EXPECT_GT(grade.top, shape.top);
    EXPECT_LT(grade.top + grade.height, shape.top + shape.height);
    EXPECT_EQ(grade.caption, "0");
    EXPECT_EQ(grade.fontSize, 72);
}

TEST(FrameTest, OnlyStartOfTheThreeButtonsIsShownAndItIsTheDefault) {
    EXPECT_TRUE(frameControl(frame::kStart).visible);
    EXPECT_TRUE(frameControl(frame::kStart).isDefault);
    EXPECT_FALSE(frameControl(frame::kCheck).isDefault);
    EXPECT_FALSE(frameControl(frame::kNext).visible);
    EXPECT_FALSE(frameControl(frame::kNext).isDefault);
    EXPECT_EQ(frameControl(frame::kStart).tabIndex, 23);
    EXPECT_EQ(frameControl(frame::kCheck).tabIndex, 0);
    EXPECT_EQ(frameControl(frame::kNext).tabIndex, 25);
}

TEST(FrameTest, TheCounterBoxesAreDisabledFromTheStart) {
    for (const std::string_view box : {frame::kSolved, frame::kFirstTry, frame::kWrongAttempts}) {
        EXPECT_FALSE(frameControl(box).enabled) << box;
        EXPECT_EQ(frameControl(box).weight, drill::kBold) << box;
    }
}

TEST(FrameTest, SixControlsStandInsideFrame1) {
    std::set<std::string_view> inside;
    for (const ControlSpec& c : drill::frameControls()) {
        if (!c.parent.empty()) {
            EXPECT_EQ(c.parent, frame::kCounters) << c.name;
            inside.insert(c.name);
        }
    }
    EXPECT_EQ(inside, (std::set<std::string_view>{
                          frame::kSolvedCaption, frame::kSolved, frame::kFirstTryCaption,
                          frame::kFirstTry, frame::kWrongAttemptsCaption, frame::kWrongAttempts}));
}

TEST(FrameTest, TheMarkTheGradeTheNoteAndTheVerdictSizeThemselves) {
    std::set<std::string_view> selfSizing;
    for (const ControlSpec& c : drill::frameControls()) {
        if (c.autoSize) {
            selfSizing.insert(c.name);
        }
    }
    EXPECT_EQ(selfSizing, (std::set<std::string_view>{frame::kMeanMark, frame::kTeacherNote,
                                                      frame::kGrade, frame::kVerdict}));
    EXPECT_EQ(frameControl(frame::kVerdict).weight, drill::kBlack);
    EXPECT_TRUE(frameControl(frame::kTotalHeading).underline);
}

// A program's own controls, to follow the frame's: a label that takes the
// name of the frame's problem clock unit, which the frame has to give up for
// it, and a text box.
constexpr std::string_view kOwnLabel = frame::kProblemSecondsUnit;
constexpr std::string_view kOwnBox = "Text4";
constexpr std::array kOwn = {
    ControlSpec{kOwnLabel,  ControlKind::Label,
                "",         6840,
                5880,       375,
                615,        0x00FFC0FF,
                0x00FF0000, "Courier New",
                30,         drill::kBold,
                false,      false,
                "2",        Align::Left,
                false,      true,
                true,       -1},
    ControlSpec{kOwnBox, ControlKind::TextBox,
                "",      3480,
                4560,    1095,
                615,     0x00FFFFFF,
                0,       "Arial",
                24,      drill::kBold,
                false,   false,
                "",      Align::Centre,
                false,   true,
                true,    1},
};

TEST(WindowControlsTest, WithoutChangesTheFrameComesFirstThenTheProgramsControls) {
    const std::vector<ControlSpec> controls = drill::windowControls(designWith({}, {}));
    const auto frame = drill::frameControls();
    ASSERT_EQ(controls.size(), frame.size());
    for (std::size_t i = 0; i < frame.size(); ++i) {
        EXPECT_EQ(controls[i].name, frame[i].name) << "place " << i;
    }
}

TEST(WindowControlsTest, TheProgramsControlsFollowInTheirOrder) {
    // Each clock label takes the name of the next one along, as Rootwork's and
    // Rootsnap's do, which frees the name of the program's own label.
    const std::array changes = {
        FrameChange{frame::kProblemSecondsUnit, frame::kProblemSeconds, {}, {}, {}, {}},
        FrameChange{frame::kProblemSeconds, frame::kProblemMinutesUnit, {}, {}, {}, {}},
        FrameChange{frame::kProblemMinutesUnit, frame::kProblemMinutes, {}, {}, {}, {}},
        FrameChange{frame::kProblemMinutes, frame::kTotalHeading, {}, {}, {}, {}},
        FrameChange{frame::kTotalHeading, frame::kTotalSecondsUnit, {}, {}, {}, {}},
        FrameChange{frame::kTotalSecondsUnit, frame::kTotalSeconds, {}, {}, {}, {}},
        FrameChange{frame::kTotalSeconds, frame::kTotalMinutesUnit, {}, {}, {}, {}},
        FrameChange{frame::kTotalMinutesUnit, frame::kTotalMinutes, {}, {}, {}, {}},
        FrameChange{frame::kTotalMinutes, "Label21", {}, {}, {}, {}}};
    const std::vector<ControlSpec> controls = drill::windowControls(designWith(changes, kOwn));
    const std::size_t frameSize = drill::frameControls().size();
    ASSERT_EQ(controls.size(), frameSize + kOwn.size());
    EXPECT_EQ(controls[frameSize].name, kOwnLabel);
    EXPECT_EQ(controls[frameSize].caption, "2");
    EXPECT_EQ(controls[frameSize + 1].name, kOwnBox);
}

TEST(WindowControlsTest, AChangeSetsOnlyWhatItGives) {
    const std::array changes = {FrameChange{frame::kMeanMark, {}, {}, 840, {}, {}}};
    const std::vector<ControlSpec> controls = drill::windowControls(designWith(changes));
    const ControlSpec* mean = find(controls, frame::kMeanMark);
    ASSERT_NE(mean, nullptr);
    EXPECT_EQ(mean->top, 840);
    EXPECT_EQ(mean->left, 4020);
    EXPECT_EQ(mean->width, 315);
    EXPECT_EQ(mean->align, Align::Centre);
    EXPECT_EQ(mean->caption, "0");
    EXPECT_TRUE(mean->autoSize);
}

TEST(WindowControlsTest, ChangesNameControlsByTheirFrameNamesAndNeverChain) {
    // Each change names a frame control as the frame names it, even when an
    // earlier change has already given another control that name.
    const std::array changes = {
        FrameChange{frame::kProblemMinutes, frame::kProblemMinutesUnit, {}, {}, {}, {}},
        FrameChange{frame::kProblemMinutesUnit, frame::kProblemSeconds, {}, 777, {}, {}},
        FrameChange{frame::kProblemSeconds, frame::kProblemSecondsUnit, {}, {}, {}, Align::Left},
        FrameChange{frame::kProblemSecondsUnit, frame::kProblemMinutes, 1800, {}, {}, {}}};
    const std::vector<ControlSpec> controls = drill::windowControls(designWith(changes));

    struct Expected {
        std::string_view name;
        std::string_view caption;
        int left;
        int top;
        Align align;
    };
    for (const Expected& e : {Expected{frame::kProblemMinutesUnit, "0", 0, 240, Align::Right},
                              Expected{frame::kProblemSeconds, "мин", 600, 777, Align::Centre},
                              Expected{frame::kProblemSecondsUnit, "00", 1200, 240, Align::Left},
                              Expected{frame::kProblemMinutes, "сек", 1800, 240, Align::Centre}}) {
        const ControlSpec* c = find(controls, e.name);
        ASSERT_NE(c, nullptr) << e.name;
        EXPECT_EQ(c->caption, e.caption) << e.name;
        EXPECT_EQ(c->left, e.left) << e.name;
        EXPECT_EQ(c->top, e.top) << e.name;
        EXPECT_EQ(c->align, e.align) << e.name;
    }
}

TEST(WindowControlsTest, AChangeOfAControlTheFrameDoesNotHaveIsRefused) {
    const std::array changes = {FrameChange{"Label99", {}, 10, {}, {}, {}}};
    EXPECT_THROW(drill::windowControls(designWith(changes)), std::invalid_argument);
}

TEST(WindowControlsTest, TwoControlsOfOneNameAreRefused) {
    // Giving the problem clock's minutes the name of their unit without moving
    // the unit on leaves two controls of that name.
    const std::array rename = {
        FrameChange{frame::kProblemMinutes, frame::kProblemMinutesUnit, {}, {}, {}, {}}};
    EXPECT_THROW(drill::windowControls(designWith(rename)), std::invalid_argument);
    // The program's label meets the frame's of its name, which was not renamed.
    EXPECT_THROW(drill::windowControls(designWith({}, kOwn)), std::invalid_argument);
}

// A control is placed relative to its parent, so a parent the builder has not
// made yet would leave the control on the form at the frame's coordinates.
TEST(WindowControlsTest, AParentThatIsNoEarlierFrameIsRefused) {
    const auto childOf = [](std::string_view parent) {
        return ControlSpec{
            "Label30", ControlKind::Label, parent, 60,    60, 300,         300,   0,    0,    "",
            0,         drill::kNormal,     false,  false, "", Align::Left, false, true, true, -1};
    };
    const std::array misspelt = {childOf("Frame2")};
    EXPECT_THROW(drill::windowControls(designWith({}, misspelt)), std::invalid_argument);
    // The counter's caption exists, but holds nothing.
    const std::array notAFrame = {childOf(frame::kSolvedCaption)};
    EXPECT_THROW(drill::windowControls(designWith({}, notAFrame)), std::invalid_argument);
    const std::array later = {
        childOf("Frame2"),
        ControlSpec{
            "Frame2", ControlKind::Frame, "",    120,   3000, 3000,        900,   0,    0,    "",
            0,        drill::kNormal,     false, false, "",   Align::Left, false, true, true, -1}};
    EXPECT_THROW(drill::windowControls(designWith({}, later)), std::invalid_argument);
    const std::array before = {later[1], later[0]};
    EXPECT_EQ(drill::windowControls(designWith({}, before)).back().parent, "Frame2");
}

// The checks every window's design test makes find what they are for.
struct FaultCase {
    const char* name;
    ControlSpec control;
    std::string_view fault;
};

std::ostream& operator<<(std::ostream& out, const FaultCase& c) {
    return out << c.name;
}

ControlSpec box(std::string_view name, std::string_view parent, int left, int top, int tabIndex) {
    return ControlSpec{name,   ControlKind::TextBox,
                       parent, left,
                       top,    600,
                       300,    0,
                       0,      "",
                       0,      700,
                       false,  false,
                       "",     Align::Centre,
                       false,  true,
                       true,   tabIndex};
}

class DesignFaultTest : public ::testing::TestWithParam<FaultCase> {};

INSTANTIATE_TEST_SUITE_P(
    Faults, DesignFaultTest,
    ::testing::Values(
        // The first counter's.
        FaultCase{"SharedTabIndex", box(kOwnBox, "", 3000, 4000, 3), "shares tab index 3"},
        FaultCase{"UnnamedField", box("Text7", "", 3000, 4000, 1), "has no accessible name"},
        FaultCase{"PastTheRightEdge", box("Label30", "", 11500, 4000, -1),
                  "Label30 reaches outside the client area"},
        FaultCase{"AboveTheTop", box("Label30", "", 3000, -15, -1),
                  "Label30 reaches outside the client area"},
        // Frame1 is 855 twips high.
        FaultCase{"BelowItsFrame", box("Label30", frame::kCounters, 3000, 600, -1),
                  "Label30 reaches outside Frame1"},
        FaultCase{"MisspeltParent", box("Label30", "Frame9", 30, 30, -1), "Frame9"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(DesignFaultTest, IsFound) {
    const std::array own = {GetParam().control};
    const std::array names = {drill::AccessibleName{kOwnBox, "поле"}};
    WindowDesign design = designWith({}, own);
    if (own.front().name == kOwnBox) {
        design.accessibleNames = names;
    }
    const std::vector<std::string> faults = drill::testing::designFaults(design);
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
    EXPECT_NE(faults.front().find(GetParam().fault), std::string::npos) << faults.front();
}

// ---- Accessible names ----------------------------------------------------------

using drill::AccessibleName;

std::string nameOf(const std::vector<AccessibleName>& names, std::string_view control) {
    const auto found = std::ranges::find(names, control, &AccessibleName::control);
    return found == names.end() ? "(none)" : std::string(found->name);
}

TEST(AccessibleNamesTest, TheSharedButtonsCountersAndMarksAreNamed) {
    const std::vector<AccessibleName> names = drill::windowAccessibleNames(designWith({}));
    struct Expected {
        std::string_view control;
        std::string_view name;
    };
    for (const Expected& e :
         {Expected{frame::kStart, "Старт"}, Expected{frame::kCheck, "Проверка"},
          Expected{frame::kNext, "Дальше"}, Expected{frame::kSolved, "решено всего"},
          Expected{frame::kFirstTry, "решено с первой попытки"},
          Expected{frame::kWrongAttempts, "ошибочных попыток"},
          Expected{frame::kMeanMark, "средняя оценка"}, Expected{frame::kGrade, "оценка"}}) {
        EXPECT_EQ(nameOf(names, e.control), e.name) << e.control;
    }
    // Everything a pupil can reach with Tab has a name; other labels are read by
    // their captions.
    for (const ControlSpec& control : drill::frameControls()) {
        if (control.kind == ControlKind::Button || control.kind == ControlKind::TextBox) {
            EXPECT_NE(nameOf(names, control.name), "(none)") << control.name;
        }
    }
}

TEST(AccessibleNamesTest, TheProgramsOwnFollowTheShared) {
    const std::array own = {AccessibleName{kOwnBox, "первый корень"}};
    WindowDesign design = designWith({}, std::span(kOwn).last(1));
    design.accessibleNames = own;
    const std::vector<AccessibleName> names = drill::windowAccessibleNames(design);
    ASSERT_EQ(names.size(), drill::frameAccessibleNames().size() + 1);
    EXPECT_EQ(names.back().control, kOwnBox);
    EXPECT_EQ(names.back().name, "первый корень");
}

TEST(AccessibleNamesTest, ARenamedSharedControlKeepsItsName) {
    constexpr std::string_view renamed = "Text13";
    const std::array changes = {FrameChange{frame::kWrongAttempts, renamed, {}, {}, {}, {}}};
    const std::vector<AccessibleName> names = drill::windowAccessibleNames(designWith(changes));
    EXPECT_EQ(nameOf(names, renamed), "ошибочных попыток");
    EXPECT_EQ(nameOf(names, frame::kWrongAttempts), "(none)");
}

// A reader is told what is new after a control's name and ": ", and whatever
// reads the names (the Orca test's pupil) takes what comes before as the name.
TEST(AccessibleNamesTest, ANameHoldingTheNotesSeparatorIsAFault) {
    const std::array own = {AccessibleName{kOwnBox, "корень: первый"}};
    WindowDesign design = designWith({}, std::span(kOwn).last(1));
    design.accessibleNames = own;
    const std::vector<std::string> faults = drill::testing::designFaults(design);
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
    EXPECT_NE(faults.front().find("корень: первый"), std::string::npos) << faults.front();
}

TEST(AccessibleNamesTest, ANameForAControlTheWindowLacksIsRefused) {
    const std::array own = {AccessibleName{"Text7", "числитель первого корня"}};
    WindowDesign design = designWith({});
    design.accessibleNames = own;
    EXPECT_THROW(drill::windowAccessibleNames(design), std::invalid_argument);
}

TEST(AccessibleNamesTest, AControlNamedTwiceIsRefused) {
    const std::array own = {AccessibleName{frame::kCheck, "Проверить ответ"}};
    WindowDesign design = designWith({});
    design.accessibleNames = own;
    EXPECT_THROW(drill::windowAccessibleNames(design), std::invalid_argument);
}

}  // namespace
