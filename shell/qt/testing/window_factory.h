// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>

#include "shell/control_spec.h"
#include "shell/qt/drill_app.h"
#include "shell/qt/drill_window.h"

namespace drillqt::testing {

// One window, loaded, with whatever owns it.
struct WindowUnderTest {
    std::shared_ptr<void> owner;
    DrillWindow* window = nullptr;
};

using WindowFactory = std::function<WindowUnderTest()>;

// A program's window, loaded by its drill.
template <class Drill>
WindowFactory programWindow(const drill::WindowDesign& design) {
    return [&design] {
        auto app = std::make_shared<DrillApp<Drill>>(design);
        return WindowUnderTest{app, &app->window()};
    };
}

// A window built from its design alone, with no drill behind it.
inline WindowFactory bareWindow(const drill::WindowDesign& design) {
    return [&design] {
        auto window = std::make_shared<DrillWindow>(design);
        return WindowUnderTest{window, window.get()};
    };
}

}  // namespace drillqt::testing
