// SPDX-License-Identifier: MIT
// Termspot's window paints alike on a light, a dark and a high-contrast desktop,
// and when the desktop turns dark while it is open.

#include "shell/qt/testing/desktop_palette_test.h"
#include "termspot/coefficient_drill.h"
#include "termspot/termspot_window.h"
#include "termspot/tests/termspot_answer_key.h"

int main(int argc, char** argv) {
    return drillqt::testing::runProgramDesktopPaletteTest<termspot::CoefficientDrill>(
        argc, argv, termspot::windowDesign());
}
