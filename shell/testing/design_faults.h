// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <ranges>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/control_spec.h"
#include "shell/reader_wording.h"
#include "shell/window_frame.h"

namespace drill::testing {

// What must hold of any window, whatever its table says: the builder can make
// it (every parent a frame listed before its children, no name twice), the
// Tab order is one chain, a screen reader can name every control the keyboard
// reaches, and no name holds ": ", which sets off the note a reader is told
// after a name; and every control lies inside the client area and inside its
// parent. One line per fault, none when the design holds together.
inline std::vector<std::string> designFaults(const WindowDesign& design) {
    std::vector<std::string> faults;
    std::vector<ControlSpec> controls;
    std::vector<AccessibleName> names;
    try {
        controls = windowControls(design);
        names = windowAccessibleNames(design);
    } catch (const std::invalid_argument& refused) {
        faults.emplace_back(refused.what());
        return faults;
    }
    const auto named = [&](std::string_view control) {
        return std::ranges::find(names, control, &AccessibleName::control) != names.end();
    };
    const auto rowOf = [&](std::string_view control) {
        return &*std::ranges::find(controls, control, &ControlSpec::name);
    };

    for (const AccessibleName& entry : names) {
        if (entry.name.find(kNoteSeparator) != std::string_view::npos) {
            faults.push_back(std::string(entry.control) + " is named \"" + std::string(entry.name) +
                             "\", and \"" + std::string(kNoteSeparator) +
                             "\" is where a note after a name begins");
        }
    }

    std::set<int> tabIndices;
    for (const ControlSpec& control : controls) {
        const std::string name(control.name);
        if (control.tabIndex >= 0 && !tabIndices.insert(control.tabIndex).second) {
            faults.push_back(name + " shares tab index " + std::to_string(control.tabIndex));
        }
        const bool reachable = control.tabIndex >= 0 && (control.kind == ControlKind::TextBox ||
                                                         control.kind == ControlKind::Button);
        if (reachable && !named(control.name)) {
            faults.push_back(name + " takes the focus but has no accessible name");
        }
        if (control.kind == ControlKind::Timer) {
            continue;
        }
        int width = kClientWidthTwips;
        int height = kClientHeightTwips;
        std::string within = "the client area";
        if (!control.parent.empty()) {
            const ControlSpec* parent = rowOf(control.parent);
            width = parent->width;
            height = parent->height;
            within = std::string(parent->name);
        }
        if (control.left < 0 || control.top < 0 || control.left + control.width > width ||
            control.top + control.height > height) {
            faults.push_back(name + " reaches outside " + within);
        }
    }
    return faults;
}

}  // namespace drill::testing
