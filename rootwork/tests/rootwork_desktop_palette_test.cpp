// SPDX-License-Identifier: MIT
// Rootwork's window paints alike on a light, a dark and a high-contrast desktop,
// and when the desktop turns dark while it is open.

#include "rootwork/rational_root_drill.h"
#include "rootwork/rootwork_window.h"
#include "rootwork/tests/rootwork_answer_key.h"
#include "shell/qt/testing/desktop_palette_test.h"

int main(int argc, char** argv) {
    return drillqt::testing::runProgramDesktopPaletteTest<rootwork::RationalRootDrill>(
        argc, argv, rootwork::windowDesign());
}
