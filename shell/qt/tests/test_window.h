// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>
#include <vector>

#include "shell/control_spec.h"
#include "shell/qt/testing/design_values.h"

namespace drillqt::testing {

// The application id the test window is known by.
inline constexpr std::string_view kTestDesktopId = "ru.algebradrills.DrillTest";

// A small window of the shared frame and a few controls of every kind: labels
// fixed and self-sizing, text boxes, a default and a plain button, a bar shape,
// the boxes and the button with accessible names of their own.
const drill::WindowDesign& testDesign();
// Every row of the window, frame first, as the window is built from them.
const std::vector<drill::ControlSpec>& testRows();
const drill::ControlSpec& testRow(std::string_view name);

}  // namespace drillqt::testing
