// SPDX-License-Identifier: MIT
// Rootsnap's window paints alike on a light, a dark and a high-contrast desktop,
// and when the desktop turns dark while it is open.

#include "rootsnap/root_pair_drill.h"
#include "rootsnap/rootsnap_window.h"
#include "rootsnap/tests/rootsnap_answer_key.h"
#include "shell/qt/testing/desktop_palette_test.h"

int main(int argc, char** argv) {
    return drillqt::testing::runProgramDesktopPaletteTest<rootsnap::RootPairDrill>(
        argc, argv, rootsnap::windowDesign());
}
