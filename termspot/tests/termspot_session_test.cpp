// SPDX-License-Identifier: MIT
// Termspot's window in a real desktop session: under a Wayland compositor and
// under an X11 window manager, as a pupil's desktop shows it.

#include "shell/qt/testing/session_test.h"
#include "termspot/coefficient_drill.h"
#include "termspot/termspot_window.h"

int main(int argc, char** argv) {
    return drillqt::testing::runProgramSessionTest<termspot::CoefficientDrill>(
        argc, argv, termspot::windowDesign());
}
