// SPDX-License-Identifier: MIT
// accessible_names: what a screen reader calls each text box and button of one
// program's window, for the checks of the Orca test's Python, which knows no
// program. Built once per program with its drill_program.h.
//
// One line for each, tab-separated: "answer field" for a text box of the
// program's own (the shared frame's are the counters, which take no typing),
// "text box" for one of the frame's, or "button"; the control's own name; and
// that name with the note "NOTE" after it, as a reader is given it when the
// window puts a verdict or an equation there.
#include <algorithm>
#include <iostream>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "drill_program.h"
#include "shell/control_spec.h"
#include "shell/reader_wording.h"
#include "shell/window_frame.h"

int main() {
    const drill::WindowDesign& design = drill_program::windowDesign();
    const std::vector<drill::AccessibleName> names = drill::windowAccessibleNames(design);
    for (const drill::ControlSpec& control : drill::windowControls(design)) {
        if (control.kind != drill::ControlKind::TextBox &&
            control.kind != drill::ControlKind::Button) {
            continue;
        }
        // A control without a name of its own is called by its caption.
        const auto named = std::ranges::find(names, control.name, &drill::AccessibleName::control);
        const std::string_view name = named != names.end() ? named->name : control.caption;
        const bool own = std::ranges::find(design.controls, control.name,
                                           &drill::ControlSpec::name) != design.controls.end();
        const std::string_view kind = control.kind == drill::ControlKind::Button ? "button"
                                      : own                                      ? "answer field"
                                                                                 : "text box";
        std::cout << kind << '\t' << name << '\t' << drill::nameWithNote(name, "NOTE") << '\n';
    }
}
