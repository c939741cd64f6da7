// SPDX-License-Identifier: MIT
// Rootsnap's window as loaded, against its design: every control of its table at
// its place, in its colours, font and alignment, with its caption.

#include "rootsnap/root_pair_drill.h"
#include "rootsnap/rootsnap_window.h"
#include "shell/qt/testing/window_design_test.h"

int main(int argc, char** argv) {
    return drillqt::testing::runProgramWindowDesignTest<rootsnap::RootPairDrill>(
        argc, argv, rootsnap::windowDesign());
}
