// SPDX-License-Identifier: MIT
#include "rootwork/rootwork_window.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "drill_program_id.h"
#include "rootwork/rootwork_controls.h"
#include "shell/control_names.h"
#include "shell/window_frame.h"

namespace rootwork {
namespace {

using enum drill::ControlKind;
using enum drill::Align;
using drill::ControlSpec;
using drill::FrameChange;
using drill::kBold;
using drill::kNormal;
using drill::kSystemColour;
using namespace drill::colours;
namespace frame = drill::frame;
namespace row = drill::row;

constexpr drill::ShapeForm kBar = drill::ShapeForm::RoundedRectangle;

// The frame's controls are named as Termspot names them; the clock labels take
// Rootwork's names here.
// clang-format off
constexpr std::array kFrameChanges = {
//              frame name                  rename                         left   top  width  align
    // The block at the top sits 120 twips higher.
    FrameChange{frame::kMeanMark,           {},                              {},  840,    {}, {}},
    FrameChange{frame::kTeacherNote,        {},                              {},  960,    {}, {}},
    FrameChange{frame::kGrade,              {},                              {},  240,    {}, {}},
    FrameChange{frame::kGradeFrame,         {},                              {},    0,    {}, {}},
    // The problem clock: minutes, their unit, seconds, their unit.
    FrameChange{frame::kProblemMinutes,     controls::kProblemMinutes,      120,  120,   495, {}},
    FrameChange{frame::kProblemMinutesUnit, controls::kProblemMinutesUnit,  600,  120,   735, Centre},
    FrameChange{frame::kProblemSeconds,     controls::kProblemSeconds,     1080,  120,   735, Right},
    FrameChange{frame::kProblemSecondsUnit, controls::kProblemSecondsUnit, 1800,  120,   735, Centre},
    // The total clock: heading, minutes, their unit, seconds, their unit.
    FrameChange{frame::kTotalHeading,       controls::kTotalHeading,        120,  840,    {}, Centre},
    FrameChange{frame::kTotalMinutes,       controls::kTotalMinutes,        120, 1320,   495, {}},
    FrameChange{frame::kTotalMinutesUnit,   controls::kTotalMinutesUnit,    600, 1320,   735, Centre},
    FrameChange{frame::kTotalSeconds,       controls::kTotalSeconds,       1320, 1320,   495, Right},
    FrameChange{frame::kTotalSecondsUnit,   controls::kTotalSecondsUnit,   1800, 1320,   735, Centre},
    // The verdict.
    FrameChange{frame::kVerdict,            {},                            5925, 6360,    {}, {}},
};

// Later rows stand in front: each subscript follows its "x =" label, which its
// box overlaps.
constexpr std::array kControls = {
//              name                              kind     parent  left   top  width  height  back           fore           face           size   weight   ital   under  caption              align   auto   vis    enab   tab
    // The prompt.
    ControlSpec{controls::kPrompt,                Label,   "",     2115, 2280,  7920,    855, kPink,         kPurple,       "Courier New", 38.25, kBold,   false, false, "Решить уравнение:", Centre, true,  true,  true,   -1},
    // The equation row; onLoad and layoutEquation replace these sizes and places.
    ControlSpec{row::kA,                          Label,   "",     1935, 3360,   840,   1590, kPink,         kDarkRed,      "Courier New", 69.75, kBold,   false, false, "a",                 Right,  true,  true,  true,   -1},
    ControlSpec{row::kSquaredX,                   Label,   "",     2880, 3360,   855,   1590, kPink,         kBlue,         "Courier New", 69.75, kBold,   false, false, "x",                 Centre, true,  true,  true,   -1},
    ControlSpec{row::kExponent,                   Label,   "",     3720, 3360,   495,    900, kPink,         kBlue,         "Courier New", 39.75, kBold,   false, false, "2",                 Centre, true,  true,  true,   -1},
    ControlSpec{row::kB,                          Label,   "",     4215, 3360,  1680,   1590, kPink,         kDarkRed,      "Courier New", 69.75, kBold,   false, false, "+b",                Right,  true,  true,  true,   -1},
    ControlSpec{row::kX,                          Label,   "",     6000, 3360,   855,   1590, kPink,         kBlue,         "Courier New", 69.75, kBold,   false, false, "x",                 Centre, true,  true,  true,   -1},
    ControlSpec{row::kC,                          Label,   "",     6885, 3360,  1680,   1590, kPink,         kDarkRed,      "Courier New", 69.75, kBold,   false, false, "+c",                Right,  true,  true,  true,   -1},
    ControlSpec{row::kEqualsZero,                 Label,   "",     8640, 3360,  1680,   1590, kPink,         kBlue,         "Courier New", 69.75, kBold,   false, false, "=0",                Centre, true,  true,  true,   -1},
    // "x =" with the subscripts 1 and 2 below and just right of their x.
    ControlSpec{controls::kFirstRootCaption,      Label,   "",     3000, 5280,  1710,   1095, kPink,         kBlue,         "Courier New", 48,    kBold,   false, false, "x =",               Left,   true,  true,  true,   -1},
    ControlSpec{controls::kFirstRootSubscript,    Label,   "",     3720, 5880,   375,    615, kPink,         kBlue,         "Courier New", 30,    kBold,   false, false, "1",                 Left,   false, true,  true,   -1},
    ControlSpec{controls::kSecondRootCaption,     Label,   "",     6240, 5280,  1710,   1095, kPink,         kBlue,         "Courier New", 48,    kBold,   false, false, "x =",               Left,   true,  true,  true,   -1},
    ControlSpec{controls::kSecondRootSubscript,   Label,   "",     6840, 5880,   375,    615, kPink,         kBlue,         "Courier New", 30,    kBold,   false, false, "2",                 Left,   false, true,  true,   -1},
    // Root x1: its toggle, numerator over bar over denominator, and the integer
    // field in the middle of the same place.
    ControlSpec{controls::kFirstRootToggle,       Button,  "",     4560, 4800,  1575,    345, kSystemColour, kSystemColour, "Arial",       8.25,  kNormal, false, false, "Целый?",            Centre, false, true,  false,  28},
    ControlSpec{controls::kFirstRootNumerator,    TextBox, "",     4920, 5160,   855,    555, kLightCyan,    kBlackText,    "Arial",       18,    kBold,   false, false, "",                  Centre, false, true,  false,  31},
    ControlSpec{controls::kFirstRootBar,          Shape,   "",     4800, 5776,  1095,    120, kBlue,         kBlue,         "",            0,     kNormal, false, false, "",                  Centre, false, true,  true,   -1, false, kBar, 1},
    ControlSpec{controls::kFirstRootDenominator,  TextBox, "",     4920, 5975,   855,    555, kLightCyan,    kSystemColour, "Arial",       18,    kBold,   false, false, "",                  Centre, false, true,  false,  30},
    ControlSpec{controls::kFirstRootInteger,      TextBox, "",     4920, 5520,   840,    615, kLightCyan,    kBlackText,    "Arial",       18,    kBold,   false, false, "",                  Centre, false, false, false,   1},
    // Root x2, laid out as x1.
    ControlSpec{controls::kSecondRootToggle,      Button,  "",     7800, 4800,  1575,    345, kSystemColour, kSystemColour, "Arial",       8.25,  kNormal, false, false, "Целый?",            Centre, false, true,  false,  29},
    ControlSpec{controls::kSecondRootNumerator,   TextBox, "",     8160, 5160,   855,    555, kLightCyan,    kSystemColour, "Arial",       18,    kBold,   false, false, "",                  Centre, false, true,  false,  32},
    ControlSpec{controls::kSecondRootBar,         Shape,   "",     8040, 5776,  1095,    120, kBlue,         kBlue,         "",            0,     kNormal, false, false, "",                  Centre, false, false, true,   -1, false, kBar, 1},
    ControlSpec{controls::kSecondRootDenominator, TextBox, "",     8160, 5975,   855,    555, kLightCyan,    kSystemColour, "Arial",       18,    kBold,   false, false, "",                  Centre, false, true,  false,  33},
    ControlSpec{controls::kSecondRootInteger,     TextBox, "",     8160, 5520,   840,    615, kLightCyan,    kSystemColour, "Arial",       18,    kBold,   false, false, "",                  Centre, false, false, false,   2},
};
// clang-format on

// The fields say which part of which root they take, and each toggle which
// root it switches.
constexpr std::array kNames = {
    drill::AccessibleName{controls::kFirstRootNumerator, "числитель первого корня"},
    drill::AccessibleName{controls::kFirstRootDenominator, "знаменатель первого корня"},
    drill::AccessibleName{controls::kFirstRootInteger, "первый корень, целое число"},
    drill::AccessibleName{controls::kFirstRootToggle, "первый корень, целый или дробный"},
    drill::AccessibleName{controls::kSecondRootNumerator, "числитель второго корня"},
    drill::AccessibleName{controls::kSecondRootDenominator, "знаменатель второго корня"},
    drill::AccessibleName{controls::kSecondRootInteger, "второй корень, целое число"},
    drill::AccessibleName{controls::kSecondRootToggle, "второй корень, целый или дробный"},
};

const drill::WindowDesign kDesign{
    .title = "Rootwork — рациональные корни квадратного уравнения",
    .frameChanges = kFrameChanges,
    .controls = kControls,
    .problemClock = {controls::kProblemMinutes, controls::kProblemMinutesUnit,
                     controls::kProblemSeconds, controls::kProblemSecondsUnit},
    .totalClock = {controls::kTotalMinutes, controls::kTotalMinutesUnit, controls::kTotalSeconds,
                   controls::kTotalSecondsUnit},
    .problemClockWrapsAtHour = false,
    .accessibleNames = kNames,
    .desktopId = drill_program::kDesktopId,
};

}  // namespace

const drill::WindowDesign& windowDesign() {
    return kDesign;
}

}  // namespace rootwork
