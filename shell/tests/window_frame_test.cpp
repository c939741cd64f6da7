#include "shell/window_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using drill::Align;
using drill::ControlKind;
using drill::ControlSpec;
using drill::FrameChange;
using drill::WindowDesign;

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

// The shared controls as the frame table places them.
struct FrameRow {
    std::string_view name;
    ControlKind kind;
    std::string_view parent;
    int left;
    int top;
    int width;
    int height;
    drill::Colour back;
    drill::Colour fore;
    std::string_view face;
    double size;
    std::string_view caption;
    Align align;
};

std::ostream& operator<<(std::ostream& out, const FrameRow& row) {
    return out << row.name;
}

constexpr drill::Colour kSys = drill::kSystemColour;
constexpr ControlKind kLabel = ControlKind::Label;
constexpr ControlKind kBox = ControlKind::TextBox;
constexpr ControlKind kButton = ControlKind::Button;

// clang-format off
constexpr std::array<FrameRow, 23> kFrameRows = {{
    {"Command2", kButton, "",        120, 6480, 1575,  555, 0x00FFFF80, kSys,       "Arial",         14.25, "Старт",             Align::Centre},
    {"Command1", kButton, "",      10080, 6480, 1575,  555, 0x00FFFF80, kSys,       "Arial",         14.25, "Проверка",          Align::Centre},
    {"Command3", kButton, "",      10080, 6480, 1575,  555, 0x0000C000, kSys,       "Arial",         14.25, "Дальше",            Align::Centre},
    {"Frame1",   ControlKind::Frame, "", 120, 7320, 11655, 855, 0x00FFC0FF, kSys,  "",              0,     "",                  Align::Left},
    {"Label1",   kLabel,  "Frame1",  360,  360, 2055,  375, 0x00FFC0FF, kSys,       "MS Sans Serif", 12,    "Решено всего:",     Align::Right},
    {"Text1",    kBox,    "Frame1", 2640,  240,  735,  495, 0x00C0FFC0, 0x00000000, "MS Sans Serif", 13.5,  "0",                 Align::Centre},
    {"Label2",   kLabel,  "Frame1", 3840,  360, 2535,  375, 0x00FFC0FF, kSys,       "MS Sans Serif", 12,    "С первой попытки:", Align::Left},
    {"Text2",    kBox,    "Frame1", 6360,  240,  735,  495, 0x00C0FFC0, 0x00000000, "MS Sans Serif", 13.5,  "0",                 Align::Centre},
    {"Label3",   kLabel,  "Frame1", 7560,  360, 2775,  375, 0x00FFC0FF, kSys,       "MS Sans Serif", 12,    "Ошибочных попыток:", Align::Left},
    {"Text3",    kBox,    "Frame1", 10440, 240,  735,  495, 0x00C0FFC0, 0x00000000, "MS Sans Serif", 13.5,  "0",                 Align::Centre},
    {"Label15",  kLabel,  "",          0,  240,  495,  375, 0x00FFC0FF, 0x000040C0, "Arial",         15.75, "0",                 Align::Right},
    {"Label14",  kLabel,  "",        600,  240,  615,  375, 0x00FFC0FF, 0x000040C0, "Arial",         15.75, "мин",               Align::Centre},
    {"Label13",  kLabel,  "",       1200,  240,  495,  375, 0x00FFC0FF, 0x000040C0, "Arial",         15.75, "00",                Align::Right},
    {"Label10",  kLabel,  "",       1680,  240,  615,  375, 0x00FFC0FF, 0x000040C0, "Arial",         15.75, "сек",               Align::Centre},
    {"Label16",  kLabel,  "",        120,  960, 2415,  375, 0x00FFC0FF, 0x000000C0, "Courier New",   12,    "Суммарное время:",  Align::Left},
    {"Label20",  kLabel,  "",        120, 1440,  375,  375, 0x00C0FFFF, 0x000000FF, "Arial",         15.75, "0",                 Align::Right},
    {"Label19",  kLabel,  "",        480, 1440,  735,  375, 0x00C0FFFF, 0x000000FF, "Arial",         15.75, "мин",               Align::Right},
    {"Label18",  kLabel,  "",       1200, 1440,  495,  375, 0x00C0FFFF, 0x000000FF, "Arial",         15.75, "00",                Align::Right},
    {"Label17",  kLabel,  "",       1680, 1440,  615,  375, 0x00C0FFFF, 0x000000FF, "Arial",         15.75, "сек",               Align::Centre},
    {"Label6",   kLabel,  "",       4020,  960,  315,  615, 0x00FFC0FF, 0x00FF80FF, "Arial",         26.25, "0",                 Align::Centre},
    {"Label5",   kLabel,  "",       7590, 1080, 2940,  330, 0x00FFC0C0, 0x00004080, "Courier New",   14.25, "+ мнение учителя!", Align::Centre},
    {"Label4",   kLabel,  "",       5745,  360,  885, 1650, 0x00FFC0FF, 0x000000FF, "Courier New",   72,    "0",                 Align::Centre},
    {"Label12",  kLabel,  "",       5925, 6240,  285,  825, 0x00FFC0FF, 0x000000FF, "Arial Black",   36,    "",                  Align::Centre},
}};
// clang-format on

class FrameRowTest : public ::testing::TestWithParam<FrameRow> {};

INSTANTIATE_TEST_SUITE_P(Frame, FrameRowTest, ::testing::ValuesIn(kFrameRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(FrameRowTest, StandsAsTheTableSays) {
    const FrameRow& row = GetParam();
    const ControlSpec& c = frameControl(row.name);
    EXPECT_EQ(c.kind, row.kind);
    EXPECT_EQ(c.parent, row.parent);
    EXPECT_EQ(c.left, row.left);
    EXPECT_EQ(c.top, row.top);
    EXPECT_EQ(c.width, row.width);
    EXPECT_EQ(c.height, row.height);
    EXPECT_EQ(c.back, row.back);
    EXPECT_EQ(c.fore, row.fore);
    EXPECT_EQ(c.fontFace, row.face);
    EXPECT_EQ(c.fontSize, row.size);
    EXPECT_EQ(c.caption, row.caption);
    EXPECT_EQ(c.align, row.align);
}

TEST(FrameTest, HoldsTheTimerTheShapeAndTheSharedControls) {
    const auto frame = drill::frameControls();
    EXPECT_EQ(frame.size(), kFrameRows.size() + 2);

    const ControlSpec& timer = frameControl("Timer1");
    EXPECT_EQ(timer.kind, ControlKind::Timer);
    EXPECT_EQ(timer.intervalMilliseconds, drill::kTickMilliseconds);
    EXPECT_EQ(drill::kTickMilliseconds, 1000);

    const ControlSpec& shape = frameControl("Shape1");
    EXPECT_EQ(shape.kind, ControlKind::Shape);
    EXPECT_EQ(shape.shapeForm, drill::ShapeForm::RoundedSquare);
    EXPECT_EQ(shape.borderPixels, 5);
    EXPECT_EQ(shape.back, drill::kTransparent);
    EXPECT_EQ(shape.fore, 0x000000C0u);
    EXPECT_EQ((std::array{shape.left, shape.top, shape.width, shape.height}),
              (std::array{5280, 120, 1815, 2175}));
}

TEST(FrameTest, OnlyStartOfTheThreeButtonsIsShownAndItIsTheDefault) {
    EXPECT_TRUE(frameControl("Command2").visible);
    EXPECT_TRUE(frameControl("Command2").isDefault);
    EXPECT_FALSE(frameControl("Command1").isDefault);
    EXPECT_FALSE(frameControl("Command3").visible);
    EXPECT_FALSE(frameControl("Command3").isDefault);
    EXPECT_EQ(frameControl("Command2").tabIndex, 23);
    EXPECT_EQ(frameControl("Command1").tabIndex, 0);
    EXPECT_EQ(frameControl("Command3").tabIndex, 25);
}

TEST(FrameTest, TheCounterBoxesAreDisabledFromTheStart) {
    for (const std::string_view box : {"Text1", "Text2", "Text3"}) {
        EXPECT_FALSE(frameControl(box).enabled) << box;
        EXPECT_EQ(frameControl(box).weight, drill::kBold) << box;
    }
}

TEST(FrameTest, SixControlsStandInsideFrame1) {
    std::set<std::string_view> inside;
    for (const ControlSpec& c : drill::frameControls()) {
        if (!c.parent.empty()) {
            EXPECT_EQ(c.parent, "Frame1") << c.name;
            inside.insert(c.name);
        }
    }
    EXPECT_EQ(inside, (std::set<std::string_view>{"Label1", "Text1", "Label2", "Text2", "Label3",
                                                  "Text3"}));
}

TEST(FrameTest, TheMarkTheGradeTheNoteAndTheVerdictSizeThemselves) {
    std::set<std::string_view> selfSizing;
    for (const ControlSpec& c : drill::frameControls()) {
        if (c.autoSize) {
            selfSizing.insert(c.name);
        }
    }
    EXPECT_EQ(selfSizing, (std::set<std::string_view>{"Label6", "Label5", "Label4", "Label12"}));
    EXPECT_EQ(frameControl("Label12").weight, drill::kBlack);
    EXPECT_TRUE(frameControl("Label16").underline);
}

// A program's own controls, to follow the frame's.
constexpr std::array kOwn = {
    ControlSpec{"Label10",  ControlKind::Label,
                "",         6840,
                5880,       375,
                615,        0x00FFC0FF,
                0x00FF0000, "Courier New",
                30,         drill::kBold,
                false,      false,
                "2",        Align::Left,
                false,      true,
                true,       -1},
    ControlSpec{"Text4", ControlKind::TextBox,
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

WindowDesign designWith(std::span<const FrameChange> changes,
                        std::span<const ControlSpec> own = {}) {
    return WindowDesign{"test", changes, own, {}, {}, true};
}

TEST(WindowControlsTest, WithoutChangesTheFrameComesFirstThenTheProgramsControls) {
    const std::vector<ControlSpec> controls = drill::windowControls(designWith({}, {}));
    const auto frame = drill::frameControls();
    ASSERT_EQ(controls.size(), frame.size());
    for (std::size_t i = 0; i < frame.size(); ++i) {
        EXPECT_EQ(controls[i].name, frame[i].name) << "place " << i;
    }
}

TEST(WindowControlsTest, TheProgramsControlsFollowInTheirOrder) {
    const std::array changes = {FrameChange{"Label10", "Label13", {}, {}, {}, {}},
                                FrameChange{"Label13", "Label14", {}, {}, {}, {}},
                                FrameChange{"Label14", "Label15", {}, {}, {}, {}},
                                FrameChange{"Label15", "Label16", {}, {}, {}, {}},
                                FrameChange{"Label16", "Label17", {}, {}, {}, {}},
                                FrameChange{"Label17", "Label18", {}, {}, {}, {}},
                                FrameChange{"Label18", "Label19", {}, {}, {}, {}},
                                FrameChange{"Label19", "Label20", {}, {}, {}, {}},
                                FrameChange{"Label20", "Label21", {}, {}, {}, {}}};
    const std::vector<ControlSpec> controls = drill::windowControls(designWith(changes, kOwn));
    const std::size_t frameSize = drill::frameControls().size();
    ASSERT_EQ(controls.size(), frameSize + kOwn.size());
    EXPECT_EQ(controls[frameSize].name, "Label10");
    EXPECT_EQ(controls[frameSize].caption, "2");
    EXPECT_EQ(controls[frameSize + 1].name, "Text4");
}

TEST(WindowControlsTest, AChangeSetsOnlyWhatItGives) {
    const std::array changes = {FrameChange{"Label6", {}, {}, 840, {}, {}}};
    const std::vector<ControlSpec> controls = drill::windowControls(designWith(changes));
    const ControlSpec* mean = find(controls, "Label6");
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
    const std::array changes = {FrameChange{"Label15", "Label14", {}, {}, {}, {}},
                                FrameChange{"Label14", "Label13", {}, 777, {}, {}},
                                FrameChange{"Label13", "Label10", {}, {}, {}, Align::Left},
                                FrameChange{"Label10", "Label15", 1800, {}, {}, {}}};
    const std::vector<ControlSpec> controls = drill::windowControls(designWith(changes));

    struct Expected {
        std::string_view name;
        std::string_view caption;
        int left;
        int top;
        Align align;
    };
    for (const Expected& e : {Expected{"Label14", "0", 0, 240, Align::Right},
                              Expected{"Label13", "мин", 600, 777, Align::Centre},
                              Expected{"Label10", "00", 1200, 240, Align::Left},
                              Expected{"Label15", "сек", 1800, 240, Align::Centre}}) {
        const ControlSpec* c = find(controls, e.name);
        ASSERT_NE(c, nullptr) << e.name;
        EXPECT_EQ(c->caption, e.caption) << e.name;
        EXPECT_EQ(c->left, e.left) << e.name;
        EXPECT_EQ(c->top, e.top) << e.name;
        EXPECT_EQ(c->align, e.align) << e.name;
    }
}

TEST(WindowControlsTest, RootworksClockLabelsMoveUpOneNumber) {
    const std::array changes = {
        FrameChange{"Label15", "Label16", 120, 120, 495, {}},
        FrameChange{"Label14", "Label15", 600, 120, 735, Align::Centre},
        FrameChange{"Label13", "Label14", 1080, 120, 735, Align::Right},
        FrameChange{"Label10", "Label13", 1800, 120, 735, Align::Centre},
        FrameChange{"Label16", "Label17", 120, 840, {}, Align::Centre},
        FrameChange{"Label20", "Label21", 120, 1320, 495, {}},
        FrameChange{"Label19", "Label20", 600, 1320, 735, Align::Centre},
        FrameChange{"Label18", "Label19", 1320, 1320, 495, Align::Right},
        FrameChange{"Label17", "Label18", 1800, 1320, 735, Align::Centre},
    };
    const std::vector<ControlSpec> controls = drill::windowControls(designWith(changes, kOwn));
    struct Expected {
        std::string_view name;
        std::string_view caption;
        int left;
    };
    for (const Expected& e :
         {Expected{"Label16", "0", 120}, Expected{"Label15", "мин", 600},
          Expected{"Label14", "00", 1080}, Expected{"Label13", "сек", 1800},
          Expected{"Label17", "Суммарное время:", 120}, Expected{"Label21", "0", 120},
          Expected{"Label20", "мин", 600}, Expected{"Label19", "00", 1320},
          Expected{"Label18", "сек", 1800}, Expected{"Label10", "2", 6840}}) {
        const ControlSpec* c = find(controls, e.name);
        ASSERT_NE(c, nullptr) << e.name;
        EXPECT_EQ(c->caption, e.caption) << e.name;
        EXPECT_EQ(c->left, e.left) << e.name;
    }
}

TEST(WindowControlsTest, AChangeOfAControlTheFrameDoesNotHaveIsRefused) {
    const std::array changes = {FrameChange{"Label99", {}, 10, {}, {}, {}}};
    EXPECT_THROW(drill::windowControls(designWith(changes)), std::invalid_argument);
}

TEST(WindowControlsTest, TwoControlsOfOneNameAreRefused) {
    // Renaming Label15 to Label14 without moving Label14 on leaves two Label14s.
    const std::array rename = {FrameChange{"Label15", "Label14", {}, {}, {}, {}}};
    EXPECT_THROW(drill::windowControls(designWith(rename)), std::invalid_argument);
    // The program's Label10 meets the frame's, which was not renamed.
    EXPECT_THROW(drill::windowControls(designWith({}, kOwn)), std::invalid_argument);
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
         {Expected{"Command2", "Старт"}, Expected{"Command1", "Проверка"},
          Expected{"Command3", "Дальше"}, Expected{"Text1", "решено всего"},
          Expected{"Text2", "решено с первой попытки"}, Expected{"Text3", "ошибочных попыток"},
          Expected{"Label6", "средняя оценка"}, Expected{"Label4", "оценка"}}) {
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
    const std::array own = {AccessibleName{"Text4", "первый корень"}};
    WindowDesign design = designWith({}, std::span(kOwn).last(1));
    design.accessibleNames = own;
    const std::vector<AccessibleName> names = drill::windowAccessibleNames(design);
    ASSERT_EQ(names.size(), drill::frameAccessibleNames().size() + 1);
    EXPECT_EQ(names.back().control, "Text4");
    EXPECT_EQ(names.back().name, "первый корень");
}

TEST(AccessibleNamesTest, ARenamedSharedControlKeepsItsName) {
    const std::array changes = {FrameChange{"Text3", "Text13", {}, {}, {}, {}}};
    const std::vector<AccessibleName> names = drill::windowAccessibleNames(designWith(changes));
    EXPECT_EQ(nameOf(names, "Text13"), "ошибочных попыток");
    EXPECT_EQ(nameOf(names, "Text3"), "(none)");
}

TEST(AccessibleNamesTest, ANameForAControlTheWindowLacksIsRefused) {
    const std::array own = {AccessibleName{"Text7", "числитель первого корня"}};
    WindowDesign design = designWith({});
    design.accessibleNames = own;
    EXPECT_THROW(drill::windowAccessibleNames(design), std::invalid_argument);
}

TEST(AccessibleNamesTest, AControlNamedTwiceIsRefused) {
    const std::array own = {AccessibleName{"Command1", "Проверить ответ"}};
    WindowDesign design = designWith({});
    design.accessibleNames = own;
    EXPECT_THROW(drill::windowAccessibleNames(design), std::invalid_argument);
}

}  // namespace
