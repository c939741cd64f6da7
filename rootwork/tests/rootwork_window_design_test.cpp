// SPDX-License-Identifier: MIT
// Rootwork's window as loaded, against its design: every control of its table at
// its place, in its colours, font and alignment, with its caption.

#include "rootwork/rational_root_drill.h"
#include "rootwork/rootwork_window.h"
#include "shell/qt/testing/window_design_test.h"

int main(int argc, char** argv) {
    return drillqt::testing::runProgramWindowDesignTest<rootwork::RationalRootDrill>(
        argc, argv, rootwork::windowDesign());
}
