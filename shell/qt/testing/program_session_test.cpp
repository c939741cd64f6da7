// SPDX-License-Identifier: MIT
// A program's window in a real desktop session: under a Wayland compositor and
// under an X11 window manager, as a pupil's desktop shows it. Built for each
// program with its drill_program.h.

#include "drill_program.h"
#include "shell/qt/testing/session_test.h"

int main(int argc, char** argv) {
    return drillqt::testing::runProgramSessionTest<drill_program::Drill>(
        argc, argv, drill_program::windowDesign());
}
