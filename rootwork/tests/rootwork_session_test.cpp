// SPDX-License-Identifier: MIT
// Rootwork's window in a real desktop session: under a Wayland compositor and
// under an X11 window manager, as a pupil's desktop shows it.

#include "rootwork/rational_root_drill.h"
#include "rootwork/rootwork_window.h"
#include "shell/qt/testing/session_test.h"

int main(int argc, char** argv) {
    return drillqt::testing::runProgramSessionTest<rootwork::RationalRootDrill>(
        argc, argv, rootwork::windowDesign());
}
