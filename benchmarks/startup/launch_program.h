// SPDX-License-Identifier: MIT
#pragma once

#include "benchmarks/startup/quit_after_first_paint.h"
#include "shell/control_spec.h"
#include "shell/qt/drill_app.h"

namespace drillbench {

// A program started as its own main starts it, ending once its window is first
// painted: the same runProgram, so the same application, style, window and
// load. Each launcher's main is this for its own drill.
template <class Drill>
int launchProgram(int& argc, char** argv, const drill::WindowDesign& design) {
    quitAfterFirstPaint();
    return drillqt::runProgram<Drill>(argc, argv, design);
}

}  // namespace drillbench
