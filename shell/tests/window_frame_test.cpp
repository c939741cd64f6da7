// SPDX-License-Identifier: MIT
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

// The shared controls as the frame table gives them, written as the table
// writes them: kinds in words, colours &H00BBGGRR& ("system" for the
// platform's, empty where the table gives none), fonts as face, points and
// style, and the alignment where the table states one (a label's is left
// unless the table says otherwise).
struct FrameRow {
    std::string_view name;
    std::string_view kind;
    std::string_view parent;
    std::array<int, 2> leftTop;
    std::array<int, 2> widthHeight;
    std::string_view background;
    std::string_view textColour;
    std::string_view face;
    double points;
    std::string_view style;
    std::string_view caption;
    std::string_view alignment;
};

std::ostream& operator<<(std::ostream& out, const FrameRow& row) {
    return out << row.name;
}

// clang-format off
constexpr std::array<FrameRow, 23> kFrameRows = {{
    {"Command2", "button",      "",       {120, 6480},   {1575, 555},  "&H00FFFF80&", "system",      "Arial",         14.25, "bold",            "Старт",             ""},
    {"Command1", "button",      "",       {10080, 6480}, {1575, 555},  "&H00FFFF80&", "system",      "Arial",         14.25, "bold",            "Проверка",          ""},
    {"Command3", "button",      "",       {10080, 6480}, {1575, 555},  "&H0000C000&", "system",      "Arial",         14.25, "bold",            "Дальше",            ""},
    {"Frame1",   "group frame", "",       {120, 7320},   {11655, 855}, "&H00FFC0FF&", "",            "",              0,     "",                "",                  ""},
    {"Label1",   "label",       "Frame1", {360, 360},    {2055, 375},  "&H00FFC0FF&", "system",      "MS Sans Serif", 12,    "bold",            "Решено всего:",     "right-aligned"},
    {"Text1",    "text box",    "Frame1", {2640, 240},   {735, 495},   "&H00C0FFC0&", "&H00000000&", "MS Sans Serif", 13.5,  "bold",            "0",                 "centred"},
    {"Label2",   "label",       "Frame1", {3840, 360},   {2535, 375},  "&H00FFC0FF&", "system",      "MS Sans Serif", 12,    "bold",            "С первой попытки:", "left"},
    {"Text2",    "text box",    "Frame1", {6360, 240},   {735, 495},   "&H00C0FFC0&", "&H00000000&", "MS Sans Serif", 13.5,  "bold",            "0",                 "centred"},
    {"Label3",   "label",       "Frame1", {7560, 360},   {2775, 375},  "&H00FFC0FF&", "system",      "MS Sans Serif", 12,    "bold",            "Ошибочных попыток:", "left"},
    {"Text3",    "text box",    "Frame1", {10440, 240},  {735, 495},   "&H00C0FFC0&", "&H00000000&", "MS Sans Serif", 13.5,  "bold",            "0",                 "centred"},
    {"Label15",  "label",       "",       {0, 240},      {495, 375},   "&H00FFC0FF&", "&H000040C0&", "Arial",         15.75, "bold",            "0",                 "right-aligned"},
    {"Label14",  "label",       "",       {600, 240},    {615, 375},   "&H00FFC0FF&", "&H000040C0&", "Arial",         15.75, "bold",            "мин",               "centred"},
    {"Label13",  "label",       "",       {1200, 240},   {495, 375},   "&H00FFC0FF&", "&H000040C0&", "Arial",         15.75, "bold",            "00",                "right-aligned"},
    {"Label10",  "label",       "",       {1680, 240},   {615, 375},   "&H00FFC0FF&", "&H000040C0&", "Arial",         15.75, "bold",            "сек",               "centred"},
    {"Label16",  "label",       "",       {120, 960},    {2415, 375},  "&H00FFC0FF&", "&H000000C0&", "Courier New",   12,    "bold underlined", "Суммарное время:",  "left"},
    {"Label20",  "label",       "",       {120, 1440},   {375, 375},   "&H00C0FFFF&", "&H000000FF&", "Arial",         15.75, "bold",            "0",                 "right-aligned"},
    {"Label19",  "label",       "",       {480, 1440},   {735, 375},   "&H00C0FFFF&", "&H000000FF&", "Arial",         15.75, "bold",            "мин",               "right-aligned"},
    {"Label18",  "label",       "",       {1200, 1440},  {495, 375},   "&H00C0FFFF&", "&H000000FF&", "Arial",         15.75, "bold",            "00",                "right-aligned"},
    {"Label17",  "label",       "",       {1680, 1440},  {615, 375},   "&H00C0FFFF&", "&H000000FF&", "Arial",         15.75, "bold",            "сек",               "centred"},
    {"Label6",   "label",       "",       {4020, 960},   {315, 615},   "&H00FFC0FF&", "&H00FF80FF&", "Arial",         26.25, "bold",            "0",                 "centred"},
    {"Label5",   "label",       "",       {7590, 1080},  {2940, 330},  "&H00FFC0C0&", "&H00004080&", "Courier New",   14.25, "bold",            "+ мнение учителя!", "centred"},
    {"Label4",   "label",       "",       {5745, 360},   {885, 1650},  "&H00FFC0FF&", "&H000000FF&", "Courier New",   72,    "bold",            "0",                 "centred"},
    {"Label12",  "label",       "",       {5925, 6240},  {285, 825},   "&H00FFC0FF&", "&H000000FF&", "Arial Black",   36,    "weight 900",      "",                  "centred"},
}};
// clang-format on

ControlKind kindNamed(std::string_view kind) {
    if (kind == "button") {
        return ControlKind::Button;
    }
    if (kind == "group frame") {
        return ControlKind::Frame;
    }
    if (kind == "text box") {
        return ControlKind::TextBox;
    }
    EXPECT_EQ(kind, "label");
    return ControlKind::Label;
}

// &H00BBGGRR& is the number its eight hex digits write.
drill::Colour colourWritten(std::string_view written) {
    if (written == "system") {
        return drill::kSystemColour;
    }
    EXPECT_TRUE(written.size() == 11 && written.starts_with("&H") && written.ends_with("&"))
        << written;
    return static_cast<drill::Colour>(std::stoul(std::string(written.substr(2, 8)), nullptr, 16));
}

Align alignmentNamed(std::string_view alignment) {
    if (alignment == "right-aligned") {
        return Align::Right;
    }
    if (alignment == "centred") {
        return Align::Centre;
    }
    EXPECT_EQ(alignment, "left");
    return Align::Left;
}

class FrameRowTest : public ::testing::TestWithParam<FrameRow> {};

INSTANTIATE_TEST_SUITE_P(Frame, FrameRowTest, ::testing::ValuesIn(kFrameRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(FrameRowTest, StandsAsTheTableSays) {
    const FrameRow& row = GetParam();
    const ControlSpec& c = frameControl(row.name);
    EXPECT_EQ(c.kind, kindNamed(row.kind));
    EXPECT_EQ(c.parent, row.parent);
    EXPECT_EQ((std::array{c.left, c.top}), row.leftTop);
    EXPECT_EQ((std::array{c.width, c.height}), row.widthHeight);
    EXPECT_EQ(c.back, colourWritten(row.background));
    if (!row.textColour.empty()) {
        EXPECT_EQ(c.fore, colourWritten(row.textColour));
    }
    if (!row.face.empty()) {
        EXPECT_EQ(c.fontFace, row.face);
        EXPECT_EQ(c.fontSize, row.points);
        // Bold is weight 700.
        EXPECT_EQ(c.weight, row.style == "weight 900" ? 900 : 700);
        EXPECT_EQ(c.underline, row.style.ends_with("underlined"));
        EXPECT_FALSE(c.italic);
    }
    EXPECT_EQ(c.caption, row.caption);
    if (!row.alignment.empty()) {
        EXPECT_EQ(c.align, alignmentNamed(row.alignment));
    }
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
