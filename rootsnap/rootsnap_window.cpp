// SPDX-License-Identifier: MIT
#include "rootsnap/rootsnap_window.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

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

constexpr std::string_view kTitle = "Rootsnap — целые корни приведённого квадратного уравнения";

// The frame's controls are named here as the frame table names them. Rootsnap's
// clocks take the names Label16..Label13 and Label21..Label17, and some of their
// labels stand and align differently.
// clang-format off
constexpr std::array kFrameChanges = {
//              frame name rename     left  top   width align
    // The problem clock: minutes, their unit, seconds, their unit.
    FrameChange{"Label15", "Label16", {},   {},   {},   {}},
    FrameChange{"Label14", "Label15", {},   {},   {},   Left},
    FrameChange{"Label13", "Label14", {},   {},   {},   {}},
    FrameChange{"Label10", "Label13", 1800, 240,  {},   Left},
    // The total clock: heading, minutes, their unit, seconds, their unit.
    FrameChange{"Label16", "Label17", {},   {},   {},   {}},
    FrameChange{"Label20", "Label21", {},   {},   {},   {}},
    FrameChange{"Label19", "Label20", 480,  1440, 855,  Centre},
    FrameChange{"Label18", "Label19", 1320, 1440, {},   Centre},
    FrameChange{"Label17", "Label18", 1800, 1440, {},   {}},
};

// Every label paints the window's pink and sizes itself unless it is fixed. The
// subscripts Label9 and Label10 come after the "x =" labels they overlap, so
// they stand in front of them.
constexpr std::array kControls = {
//  name       kind     parent left   top  width height back        fore           face             size   weight ital   under  caption                    align   auto   vis   enab  tab
    ControlSpec{"Label7",  Label,   "",   960, 2280, 10230, 855, kPink,      kPurple,       "Courier New",   38.25, kBold, false, false, "Подберите корни устно:", Centre, true,  true, true, -1},
    // The equation row; layoutEquation places it from Start on.
    ControlSpec{"Lbla",    Label,   "",  1935, 3600,  840, 1590, kPink,      kBlue,         "Courier New",   69.75, kBold, false, false, "",                       Right,  true,  true, true, -1},
    ControlSpec{"Lblxx",   Label,   "",  2880, 3600,  855, 1590, kPink,      kBlue,         "Courier New",   69.75, kBold, false, false, "x",                      Centre, true,  true, true, -1},
    ControlSpec{"LblSt2",  Label,   "",  3720, 3600,  495,  900, kPink,      kBlue,         "Courier New",   39.75, kBold, false, false, "2",                      Centre, true,  true, true, -1},
    ControlSpec{"Lblb",    Label,   "",  4215, 3600, 1680, 1590, kPink,      kDarkRed,      "Courier New",   69.75, kBold, false, false, "+p",                     Right,  true,  true, true, -1},
    ControlSpec{"Lblx",    Label,   "",  6000, 3600,  855, 1590, kPink,      kBlue,         "Courier New",   69.75, kBold, false, false, "x",                      Centre, true,  true, true, -1},
    ControlSpec{"Lblc",    Label,   "",  6885, 3600, 1680, 1590, kPink,      kDarkRed,      "Courier New",   69.75, kBold, false, false, "+q",                     Right,  true,  true, true, -1},
    ControlSpec{"Lbl0",    Label,   "",  8640, 3600, 1680, 1590, kPink,      kBlue,         "Courier New",   69.75, kBold, false, false, "=0",                     Centre, true,  true, true, -1},
    // The answers, x1 = and x2 =.
    ControlSpec{"Label8",  Label,   "",  3120, 5280, 1710, 1095, kPink,      kBlue,         "Courier New",   48,    kBold, false, false, "x =",                    Left,   true,  true, true, -1},
    ControlSpec{"Label9",  Label,   "",  3720, 5880,  375,  615, kPink,      kBlue,         "Courier New",   30,    kBold, false, false, "1",                      Left,   false, true, true, -1},
    ControlSpec{"Text4",   TextBox, "",  4920, 5520,  840,  615, kLightCyan, kSystemColour, "MS Sans Serif", 18,    kBold, false, false, "",                       Centre, false, true, true,  1},
    ControlSpec{"Label11", Label,   "",  6240, 5280, 1710, 1095, kPink,      kBlue,         "Courier New",   48,    kBold, false, false, "x =",                    Left,   true,  true, true, -1},
    ControlSpec{"Label10", Label,   "",  6840, 5880,  375,  615, kPink,      kBlue,         "Courier New",   30,    kBold, false, false, "2",                      Left,   false, true, true, -1},
    ControlSpec{"Text5",   TextBox, "",  8040, 5520,  840,  615, kLightCyan, kSystemColour, "MS Sans Serif", 18,    kBold, false, false, "",                       Centre, false, true, true,  2},
};
// clang-format on

constexpr std::array kNames = {
    drill::AccessibleName{"Text4", "первый корень"},
    drill::AccessibleName{"Text5", "второй корень"},
};

constexpr drill::WindowDesign kDesign{
    .title = kTitle,
    .frameChanges = kFrameChanges,
    .controls = kControls,
    .problemClock = {"Label16", "Label15", "Label14", "Label13"},
    .totalClock = {"Label21", "Label20", "Label19", "Label18"},
    .problemClockWrapsAtHour = true,
    .accessibleNames = kNames,
    .desktopId = "ru.algebradrills.Rootsnap",
};

}  // namespace

const drill::WindowDesign& windowDesign() {
    return kDesign;
}

}  // namespace rootsnap
