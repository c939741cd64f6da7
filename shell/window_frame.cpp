// SPDX-License-Identifier: MIT
#include "shell/window_frame.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "shell/control_names.h"

namespace drill {
namespace {

using enum ControlKind;
using enum Align;
using namespace colours;

// clang-format off
constexpr std::array kFrame = {
//              name                          kind     parent             left   top  width  height  back          fore           face             size   weight   ital   under  caption               align   auto   vis    enab   tab
    ControlSpec{frame::kTimer,                Timer,   "",                   0,    0,     0,      0, kPink,        kSystemColour, "",              0,     kNormal, false, false, "",                   Left,   false, true,  true,   -1, false, ShapeForm::None, 0, kTickMilliseconds},
    ControlSpec{frame::kStart,                Button,  "",                 120, 6480,  1575,    555, kCyan,        kSystemColour, "Arial",         14.25, kBold,   false, false, "Старт",              Centre, false, true,  true,   23, true},
    ControlSpec{frame::kCheck,                Button,  "",               10080, 6480,  1575,    555, kCyan,        kSystemColour, "Arial",         14.25, kBold,   false, false, "Проверка",           Centre, false, true,  true,    0},
    ControlSpec{frame::kNext,                 Button,  "",               10080, 6480,  1575,    555, kGreen,       kSystemColour, "Arial",         14.25, kBold,   false, false, "Дальше",             Centre, false, false, true,   25},
    ControlSpec{frame::kCounters,             Frame,   "",                 120, 7320, 11655,    855, kPink,        kSystemColour, "",              0,     kNormal, false, false, "",                   Left,   false, true,  true,   -1},
    ControlSpec{frame::kSolvedCaption,        Label,   frame::kCounters,   360,  360,  2055,    375, kPink,        kSystemColour, "MS Sans Serif", 12,    kBold,   false, false, "Решено всего:",      Right,  false, true,  true,   -1},
    ControlSpec{frame::kSolved,               TextBox, frame::kCounters,  2640,  240,   735,    495, kPaleGreen,   kBlackText,    "MS Sans Serif", 13.5,  kBold,   false, false, "0",                  Centre, false, true,  false,   3},
    ControlSpec{frame::kFirstTryCaption,      Label,   frame::kCounters,  3840,  360,  2535,    375, kPink,        kSystemColour, "MS Sans Serif", 12,    kBold,   false, false, "С первой попытки:",  Left,   false, true,  true,   -1},
    ControlSpec{frame::kFirstTry,             TextBox, frame::kCounters,  6360,  240,   735,    495, kPaleGreen,   kBlackText,    "MS Sans Serif", 13.5,  kBold,   false, false, "0",                  Centre, false, true,  false,   4},
    ControlSpec{frame::kWrongAttemptsCaption, Label,   frame::kCounters,  7560,  360,  2775,    375, kPink,        kSystemColour, "MS Sans Serif", 12,    kBold,   false, false, "Ошибочных попыток:", Left,   false, true,  true,   -1},
    ControlSpec{frame::kWrongAttempts,        TextBox, frame::kCounters, 10440,  240,   735,    495, kPaleGreen,   kBlackText,    "MS Sans Serif", 13.5,  kBold,   false, false, "0",                  Centre, false, true,  false,   5},
    // The problem clock: minutes, their unit, seconds, their unit.
    ControlSpec{frame::kProblemMinutes,       Label,   "",                   0,  240,   495,    375, kPink,        kOrange,       "Arial",         15.75, kBold,   false, false, "0",                  Right,  false, true,  true,   -1},
    ControlSpec{frame::kProblemMinutesUnit,   Label,   "",                 600,  240,   615,    375, kPink,        kOrange,       "Arial",         15.75, kBold,   false, false, "мин",                Centre, false, true,  true,   -1},
    ControlSpec{frame::kProblemSeconds,       Label,   "",                1200,  240,   495,    375, kPink,        kOrange,       "Arial",         15.75, kBold,   false, false, "00",                 Right,  false, true,  true,   -1},
    ControlSpec{frame::kProblemSecondsUnit,   Label,   "",                1680,  240,   615,    375, kPink,        kOrange,       "Arial",         15.75, kBold,   false, false, "сек",                Centre, false, true,  true,   -1},
    // The total clock: heading, minutes, their unit, seconds, their unit.
    ControlSpec{frame::kTotalHeading,         Label,   "",                 120,  960,  2415,    375, kPink,        kDarkRed,      "Courier New",   12,    kBold,   false, true,  "Суммарное время:",   Left,   false, true,  true,   -1},
    ControlSpec{frame::kTotalMinutes,         Label,   "",                 120, 1440,   375,    375, kPaleYellow,  kRed,          "Arial",         15.75, kBold,   false, false, "0",                  Right,  false, true,  true,   -1},
    ControlSpec{frame::kTotalMinutesUnit,     Label,   "",                 480, 1440,   735,    375, kPaleYellow,  kRed,          "Arial",         15.75, kBold,   false, false, "мин",                Right,  false, true,  true,   -1},
    ControlSpec{frame::kTotalSeconds,         Label,   "",                1200, 1440,   495,    375, kPaleYellow,  kRed,          "Arial",         15.75, kBold,   false, false, "00",                 Right,  false, true,  true,   -1},
    ControlSpec{frame::kTotalSecondsUnit,     Label,   "",                1680, 1440,   615,    375, kPaleYellow,  kRed,          "Arial",         15.75, kBold,   false, false, "сек",                Centre, false, true,  true,   -1},
    // Mean mark, the note beside the grade, the frame behind the grade, the grade.
    ControlSpec{frame::kMeanMark,             Label,   "",                4020,  960,   315,    615, kPink,        0x00FF80FF,    "Arial",         26.25, kBold,   false, false, "0",                  Centre, true,  true,  true,   -1},
    ControlSpec{frame::kTeacherNote,          Label,   "",                7590, 1080,  2940,    330, 0x00FFC0C0,   0x00004080,    "Courier New",   14.25, kBold,   false, false, "+ мнение учителя!",  Centre, true,  true,  true,   -1},
    ControlSpec{frame::kGradeFrame,           Shape,   "",                5280,  120,  1815,   2175, kTransparent, kDarkRed,      "",              0,     kNormal, false, false, "",                   Centre, false, true,  true,   -1, false, ShapeForm::RoundedSquare, 5},
    ControlSpec{frame::kGrade,                Label,   "",                5745,  360,   885,   1650, kPink,        kRed,          "Courier New",   72,    kBold,   false, false, "0",                  Centre, true,  true,  true,   -1},
    // The verdict.
    ControlSpec{frame::kVerdict,              Label,   "",                5925, 6240,   285,    825, kPink,        kRed,          "Arial Black",   36,    kBlack,  false, false, "",                   Centre, true,  true,  true,   -1},
};
// clang-format on

// The buttons read by their captions; the counters by what the labels beside
// them say; the mean mark and the grade, which have no label beside them, by
// what they are.
constexpr std::array kFrameNames = {
    AccessibleName{frame::kStart, "Старт"},
    AccessibleName{frame::kCheck, "Проверка"},
    AccessibleName{frame::kNext, "Дальше"},
    AccessibleName{frame::kSolved, "решено всего"},
    AccessibleName{frame::kFirstTry, "решено с первой попытки"},
    AccessibleName{frame::kWrongAttempts, "ошибочных попыток"},
    AccessibleName{frame::kMeanMark, "средняя оценка"},
    AccessibleName{frame::kGrade, "оценка"},
};

// The name a frame control has in this window.
std::string_view windowName(const WindowDesign& design, std::string_view frameName) {
    for (const FrameChange& change : design.frameChanges) {
        if (change.control == frameName) {
            return change.rename.value_or(frameName);
        }
    }
    return frameName;
}

}  // namespace

std::span<const ControlSpec> frameControls() {
    return kFrame;
}

std::span<const AccessibleName> frameAccessibleNames() {
    return kFrameNames;
}

std::vector<AccessibleName> windowAccessibleNames(const WindowDesign& design) {
    std::vector<AccessibleName> names;
    for (const AccessibleName& shared : kFrameNames) {
        names.push_back({windowName(design, shared.control), shared.name});
    }
    names.insert(names.end(), design.accessibleNames.begin(), design.accessibleNames.end());
    // A name for a control the window lacks is a slip in a table, as is a
    // control named twice, where one of the names would be lost.
    const std::vector<ControlSpec> controls = windowControls(design);
    std::set<std::string_view> named;
    for (const AccessibleName& entry : names) {
        const bool exists =
            std::any_of(controls.begin(), controls.end(),
                        [&](const ControlSpec& control) { return control.name == entry.control; });
        if (!exists) {
            throw std::invalid_argument("an accessible name is given to " +
                                        std::string(entry.control) +
                                        ", which the window does not have");
        }
        if (!named.insert(entry.control).second) {
            throw std::invalid_argument("two accessible names are given to " +
                                        std::string(entry.control));
        }
    }
    return names;
}

std::vector<ControlSpec> windowControls(const WindowDesign& design) {
    std::vector<ControlSpec> controls(kFrame.begin(), kFrame.end());
    // Every change names a control by its frame name, so renames never chain.
    for (const FrameChange& change : design.frameChanges) {
        const auto found = std::find_if(kFrame.begin(), kFrame.end(), [&](const ControlSpec& c) {
            return c.name == change.control;
        });
        // A change that names no frame control is a slip in a program's table;
        // passing over it would leave the window quietly wrong.
        if (found == kFrame.end()) {
            throw std::invalid_argument("no frame control is named " + std::string(change.control));
        }
        ControlSpec& control = controls[static_cast<std::size_t>(found - kFrame.begin())];
        control.name = change.rename.value_or(control.name);
        control.left = change.left.value_or(control.left);
        control.top = change.top.value_or(control.top);
        control.width = change.width.value_or(control.width);
        control.align = change.align.value_or(control.align);
    }
    controls.insert(controls.end(), design.controls.begin(), design.controls.end());
    // Controls are found by name, so two of one name would make one unreachable.
    // A child is placed relative to its parent, which the builder must already
    // have made: a parent misspelt or listed later would put the child on the
    // form at coordinates meant for the frame.
    std::set<std::string_view> names;
    std::set<std::string_view> frames;
    for (const ControlSpec& control : controls) {
        if (!control.parent.empty() && !frames.contains(control.parent)) {
            throw std::invalid_argument(std::string(control.name) + " is placed in " +
                                        std::string(control.parent) +
                                        ", which is no frame listed before it");
        }
        if (!names.insert(control.name).second) {
            throw std::invalid_argument("two controls are named " + std::string(control.name));
        }
        if (control.kind == ControlKind::Frame) {
            frames.insert(control.name);
        }
    }
    return controls;
}

}  // namespace drill
