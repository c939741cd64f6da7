// SPDX-License-Identifier: MIT
#include "termspot/termspot_window.h"

#include <array>
#include <span>
#include <string_view>

#include "drill_program_id.h"
#include "shell/control_names.h"
#include "shell/window_frame.h"
#include "termspot/termspot_controls.h"

namespace termspot {
namespace {

using enum drill::ControlKind;
using enum drill::Align;
using drill::ControlSpec;
using drill::kBold;
using drill::kSystemColour;
using namespace drill::colours;
namespace frame = drill::frame;
namespace row = drill::row;

// clang-format off
constexpr std::array kControls = {
//              name                            kind     parent  left   top  width  height  back        fore           face             size   weight  ital   under  caption                     align   auto   vis   enab  tab
    // The prompt.
    ControlSpec{controls::kPrompt,              Label,   "",      360, 2400, 11160,    855, kPink,      kPurple,       "Courier New",   38.25, kBold,  false, false, "Определите коэффициенты:", Left,   true,  true, true,  -1},
    // The equation row; onLoad and layoutEquation replace these sizes and places.
    ControlSpec{row::kA,                        Label,   "",     1935, 3600,   840,   1590, kPink,      kBlue,         "Courier New",   69.75, kBold,  false, false, "a",                        Right,  true,  true, true,  -1},
    ControlSpec{row::kSquaredX,                 Label,   "",     2880, 3600,   855,   1590, kPink,      kBlue,         "Courier New",   69.75, kBold,  false, false, "x",                        Centre, true,  true, true,  -1},
    ControlSpec{row::kExponent,                 Label,   "",     3720, 3600,   495,    900, kPink,      kBlue,         "Courier New",   39.75, kBold,  false, false, "2",                        Centre, true,  true, true,  -1},
    ControlSpec{row::kB,                        Label,   "",     4215, 3600,  1680,   1590, kPink,      kBlue,         "Courier New",   69.75, kBold,  false, false, "+b",                       Right,  true,  true, true,  -1},
    ControlSpec{row::kX,                        Label,   "",     6000, 3600,   855,   1590, kPink,      kBlue,         "Courier New",   69.75, kBold,  false, false, "x",                        Centre, true,  true, true,  -1},
    ControlSpec{row::kC,                        Label,   "",     6885, 3600,  1680,   1590, kPink,      kBlue,         "Courier New",   69.75, kBold,  false, false, "+c",                       Right,  true,  true, true,  -1},
    ControlSpec{row::kEqualsZero,               Label,   "",     8640, 3600,  1680,   1590, kPink,      kBlue,         "Courier New",   69.75, kBold,  false, false, "=0",                       Centre, true,  true, true,  -1},
    // The answer row: a=, b=, c= and their boxes; Tab leads from a to b to c.
    ControlSpec{controls::kCoefficientACaption, Label,   "",     2040, 5160,  1215,   1095, kPink,      kBlue,         "Antiqua",       48,    kBold,  true,  false, "a=",                       Left,   true,  true, true,  -1},
    ControlSpec{controls::kCoefficientA,        TextBox, "",     3240, 5400,   840,    615, kLightCyan, kSystemColour, "MS Sans Serif", 18,    kBold,  false, false, "",                         Centre, false, true, true,   1},
    ControlSpec{controls::kCoefficientBCaption, Label,   "",     5040, 5160,  1140,   1095, kPink,      kBlue,         "Antiqua",       48,    kBold,  true,  false, "b=",                       Left,   true,  true, true,  -1},
    ControlSpec{controls::kCoefficientB,        TextBox, "",     6360, 5400,   840,    615, kLightCyan, kSystemColour, "MS Sans Serif", 18,    kBold,  false, false, "",                         Centre, false, true, true,   2},
    ControlSpec{controls::kCoefficientCCaption, Label,   "",     8280, 5160,  1140,   1095, kPink,      kBlue,         "Antiqua",       48,    kBold,  true,  false, "c=",                       Left,   false, true, true,  -1},
    ControlSpec{controls::kCoefficientC,        TextBox, "",     9600, 5400,   840,    615, kLightCyan, kSystemColour, "MS Sans Serif", 18,    kBold,  false, false, "",                         Centre, false, true, true,  27},
};
// clang-format on

constexpr std::array kNames = {
    drill::AccessibleName{controls::kCoefficientA, "коэффициент a"},
    drill::AccessibleName{controls::kCoefficientB, "коэффициент b"},
    drill::AccessibleName{controls::kCoefficientC, "коэффициент c"},
};

const drill::WindowDesign kDesign{
    .title = "Termspot — коэффициенты квадратного уравнения",
    .frameChanges = {},
    .controls = kControls,
    .problemClock = {frame::kProblemMinutes, frame::kProblemMinutesUnit, frame::kProblemSeconds,
                     frame::kProblemSecondsUnit},
    .totalClock = {frame::kTotalMinutes, frame::kTotalMinutesUnit, frame::kTotalSeconds,
                   frame::kTotalSecondsUnit},
    .problemClockWrapsAtHour = true,
    .accessibleNames = kNames,
    .desktopId = drill_program::kDesktopId,
};

}  // namespace

const drill::WindowDesign& windowDesign() {
    return kDesign;
}

}  // namespace termspot
