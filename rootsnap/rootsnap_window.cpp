// SPDX-License-Identifier: MIT
#include "rootsnap/rootsnap_window.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "drill_program_id.h"
#include "rootsnap/rootsnap_controls.h"
#include "shell/control_names.h"
#include "shell/window_frame.h"

namespace rootsnap {
namespace {

using enum drill::ControlKind;
using enum drill::Align;
using drill::ControlSpec;
using drill::FrameChange;
using drill::kBold;
using drill::kSystemColour;
using namespace drill::colours;
namespace frame = drill::frame;
namespace row = drill::row;

constexpr std::string_view kTitle = "Rootsnap — целые корни приведённого квадратного уравнения";

// The frame's controls are named here as the frame table names them. Rootsnap's
// clock labels take its own names for them, and some stand and align
// differently.
// clang-format off
constexpr std::array kFrameChanges = {
//              frame name                  rename                         left   top  width  align
    // The problem clock: minutes, their unit, seconds, their unit.
    FrameChange{frame::kProblemMinutes,     controls::kProblemMinutes,       {},   {},    {}, {}},
    FrameChange{frame::kProblemMinutesUnit, controls::kProblemMinutesUnit,   {},   {},    {}, Left},
    FrameChange{frame::kProblemSeconds,     controls::kProblemSeconds,       {},   {},    {}, {}},
    FrameChange{frame::kProblemSecondsUnit, controls::kProblemSecondsUnit, 1800,  240,    {}, Left},
    // The total clock: heading, minutes, their unit, seconds, their unit.
    FrameChange{frame::kTotalHeading,       controls::kTotalHeading,         {},   {},    {}, {}},
    FrameChange{frame::kTotalMinutes,       controls::kTotalMinutes,         {},   {},    {}, {}},
    FrameChange{frame::kTotalMinutesUnit,   controls::kTotalMinutesUnit,    480, 1440,   855, Centre},
    FrameChange{frame::kTotalSeconds,       controls::kTotalSeconds,       1320, 1440,    {}, Centre},
    FrameChange{frame::kTotalSecondsUnit,   controls::kTotalSecondsUnit,   1800, 1440,    {}, {}},
};

// Every label paints the window's pink and sizes itself unless it is fixed. The
// subscripts come after the "x =" labels they overlap, so they stand in front
// of them.
constexpr std::array kControls = {
//              name                            kind     parent  left   top  width  height  back        fore           face             size   weight  ital   under  caption                   align   auto   vis   enab  tab
    ControlSpec{controls::kPrompt,              Label,   "",      960, 2280, 10230,    855, kPink,      kPurple,       "Courier New",   38.25, kBold,  false, false, "Подберите корни устно:", Centre, true,  true, true,  -1},
    // The equation row; layoutEquation places it from Start on.
    ControlSpec{row::kA,                        Label,   "",     1935, 3600,   840,   1590, kPink,      kBlue,         "Courier New",   69.75, kBold,  false, false, "",                       Right,  true,  true, true,  -1},
    ControlSpec{row::kSquaredX,                 Label,   "",     2880, 3600,   855,   1590, kPink,      kBlue,         "Courier New",   69.75, kBold,  false, false, "x",                      Centre, true,  true, true,  -1},
    ControlSpec{row::kExponent,                 Label,   "",     3720, 3600,   495,    900, kPink,      kBlue,         "Courier New",   39.75, kBold,  false, false, "2",                      Centre, true,  true, true,  -1},
    ControlSpec{row::kB,                        Label,   "",     4215, 3600,  1680,   1590, kPink,      kDarkRed,      "Courier New",   69.75, kBold,  false, false, "+p",                     Right,  true,  true, true,  -1},
    ControlSpec{row::kX,                        Label,   "",     6000, 3600,   855,   1590, kPink,      kBlue,         "Courier New",   69.75, kBold,  false, false, "x",                      Centre, true,  true, true,  -1},
    ControlSpec{row::kC,                        Label,   "",     6885, 3600,  1680,   1590, kPink,      kDarkRed,      "Courier New",   69.75, kBold,  false, false, "+q",                     Right,  true,  true, true,  -1},
    ControlSpec{row::kEqualsZero,               Label,   "",     8640, 3600,  1680,   1590, kPink,      kBlue,         "Courier New",   69.75, kBold,  false, false, "=0",                     Centre, true,  true, true,  -1},
    // The answers, x1 = and x2 =.
    ControlSpec{controls::kFirstRootCaption,    Label,   "",     3120, 5280,  1710,   1095, kPink,      kBlue,         "Courier New",   48,    kBold,  false, false, "x =",                    Left,   true,  true, true,  -1},
    ControlSpec{controls::kFirstRootSubscript,  Label,   "",     3720, 5880,   375,    615, kPink,      kBlue,         "Courier New",   30,    kBold,  false, false, "1",                      Left,   false, true, true,  -1},
    ControlSpec{controls::kFirstRoot,           TextBox, "",     4920, 5520,   840,    615, kLightCyan, kSystemColour, "MS Sans Serif", 18,    kBold,  false, false, "",                       Centre, false, true, true,   1},
    ControlSpec{controls::kSecondRootCaption,   Label,   "",     6240, 5280,  1710,   1095, kPink,      kBlue,         "Courier New",   48,    kBold,  false, false, "x =",                    Left,   true,  true, true,  -1},
    ControlSpec{controls::kSecondRootSubscript, Label,   "",     6840, 5880,   375,    615, kPink,      kBlue,         "Courier New",   30,    kBold,  false, false, "2",                      Left,   false, true, true,  -1},
    ControlSpec{controls::kSecondRoot,          TextBox, "",     8040, 5520,   840,    615, kLightCyan, kSystemColour, "MS Sans Serif", 18,    kBold,  false, false, "",                       Centre, false, true, true,   2},
};
// clang-format on

constexpr std::array kNames = {
    drill::AccessibleName{controls::kFirstRoot, "первый корень"},
    drill::AccessibleName{controls::kSecondRoot, "второй корень"},
};

constexpr drill::WindowDesign kDesign{
    .title = kTitle,
    .frameChanges = kFrameChanges,
    .controls = kControls,
    .problemClock = {controls::kProblemMinutes, controls::kProblemMinutesUnit,
                     controls::kProblemSeconds, controls::kProblemSecondsUnit},
    .totalClock = {controls::kTotalMinutes, controls::kTotalMinutesUnit, controls::kTotalSeconds,
                   controls::kTotalSecondsUnit},
    .problemClockWrapsAtHour = true,
    .accessibleNames = kNames,
    .desktopId = drill_program::kDesktopId,
};

}  // namespace

const drill::WindowDesign& windowDesign() {
    return kDesign;
}

}  // namespace rootsnap
