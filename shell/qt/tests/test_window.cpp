// SPDX-License-Identifier: MIT
#include "shell/qt/tests/test_window.h"

#include <array>
#include <stdexcept>
#include <string>

#include "shell/control_names.h"
#include "shell/window_frame.h"

namespace drillqt::testing {
namespace {

using enum drill::ControlKind;
using enum drill::Align;
using drill::ControlSpec;
using drill::kBold;
using drill::kNormal;
using drill::kSystemColour;
using namespace drill::colours;
namespace frame = drill::frame;

// clang-format off
constexpr std::array kControls = {
//              name                       kind     parent  left   top  width  height  back           fore           face             size   weight   ital   under  caption    align   auto   vis   enab  tab
    ControlSpec{test_window::kPrompt,      Label,   "",      360, 2400, 11160,    855, kPink,         kPurple,       "Courier New",   38.25, kBold,   false, false, "Решите:", Left,   true,  true, true,  -1},
    ControlSpec{drill::row::kA,            Label,   "",     1935, 3600,   840,   1590, kPink,         kBlue,         "Courier New",   69.75, kBold,   false, false, "a",       Right,  true,  true, true,  -1},
    ControlSpec{test_window::kFixedLabel,  Label,   "",     8280, 5160,  1140,   1095, kPink,         kBlue,         "Antiqua",       48,    kBold,   true,  false, "c=",      Left,   false, true, true,  -1},
    ControlSpec{test_window::kFirstField,  TextBox, "",     3240, 5400,   840,    615, kLightCyan,    kSystemColour, "MS Sans Serif", 18,    kBold,   false, false, "",        Centre, false, true, true,   1},
    ControlSpec{test_window::kSecondField, TextBox, "",     6360, 5400,   840,    615, kLightCyan,    0x00000000,    "MS Sans Serif", 18,    kBold,   false, false, "",        Centre, false, true, true,   2},
    ControlSpec{test_window::kThirdField,  TextBox, "",     9600, 5400,   840,    615, kLightCyan,    kSystemColour, "MS Sans Serif", 18,    kBold,   false, false, "",        Centre, false, true, true,  27},
    ControlSpec{test_window::kToggle,      Button,  "",     4560, 4800,  1575,    345, kSystemColour, kSystemColour, "Arial",         8.25,  kNormal, false, false, "Целый?",  Centre, false, true, true,  28},
    ControlSpec{test_window::kBar,         Shape,   "",     4800, 5776,  1095,    120, kBlue,         kBlue,         "",              0,     kNormal, false, false, "",        Centre, false, true, true,  -1, false, drill::ShapeForm::RoundedRectangle, 1},
};
// clang-format on

constexpr std::array kNames = {
    drill::AccessibleName{test_window::kFirstField, "первое поле"},
    drill::AccessibleName{test_window::kSecondField, "второе поле"},
    drill::AccessibleName{test_window::kThirdField, "третье поле"},
    drill::AccessibleName{test_window::kToggle, "переключатель"},
};

// The shared frame is taken as it is, with no changes, and the eight controls above are added to
// it. The first two boxes have tab positions 1 and 2, while the third box and the toggle come much
// later, at 27 and 28. The design is a constant with static storage, as are the arrays it is built
// from, so a window may refer to it for as long as the program runs.
constexpr drill::WindowDesign kDesign{
    .title = "Тренажёр",
    .frameChanges = {},
    .controls = kControls,
    .problemClock = {frame::kProblemMinutes, frame::kProblemMinutesUnit, frame::kProblemSeconds,
                     frame::kProblemSecondsUnit},
    .totalClock = {frame::kTotalMinutes, frame::kTotalMinutesUnit, frame::kTotalSeconds,
                   frame::kTotalSecondsUnit},
    .problemClockWrapsAtHour = false,
    .accessibleNames = kNames,
    .desktopId = kTestDesktopId,
};

}  // namespace

// Hands out the one constant design, so every caller gets the same object and may keep the
// reference.
const drill::WindowDesign& testDesign() {
    return kDesign;
}

// The rows are worked out from the design on the first call and kept in a function-local static,
// which C++ initialises once even if threads race for it. Later calls return the same vector. It
// is const, so references to its rows stay valid between calls.
const std::vector<ControlSpec>& testRows() {
    static const std::vector<ControlSpec> rows = drill::windowControls(kDesign);
    return rows;
}

// Walks the rows in order and returns the first whose name matches exactly, case included. The
// reference points into the vector that testRows() keeps, not at a copy, so it outlives the call.
const ControlSpec& testRow(std::string_view name) {
    for (const ControlSpec& row : testRows()) {
        if (row.name == name) {
            return row;
        }
    }
    // A reference cannot say "not found", so an unknown name ends in an exception that carries the
    // name. The explicit std::string is needed because a literal and a string_view do not join
    // with a plus sign.
    throw std::invalid_argument("the test window has no row " + std::string(name));
}

}  // namespace drillqt::testing
