// SPDX-License-Identifier: MIT
// Rootsnap's window in a real desktop session: under a Wayland compositor and
// under an X11 window manager, as a pupil's desktop shows it.

#include "rootsnap/root_pair_drill.h"
#include "rootsnap/rootsnap_window.h"
#include "shell/qt/testing/session_test.h"

int main(int argc, char** argv) {
    return drillqt::testing::runProgramSessionTest<rootsnap::RootPairDrill>(
        argc, argv, rootsnap::windowDesign());
}
