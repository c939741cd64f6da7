// SPDX-License-Identifier: MIT
// Termspot's window as loaded, against its design: every control of its table at
// its place, in its colours, font and alignment, with its caption.

#include "shell/qt/testing/window_design_test.h"
#include "termspot/coefficient_drill.h"
#include "termspot/termspot_window.h"

int main(int argc, char** argv) {
    return drillqt::testing::runProgramWindowDesignTest<termspot::CoefficientDrill>(
        argc, argv, termspot::windowDesign());
}
