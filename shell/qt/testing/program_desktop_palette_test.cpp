// SPDX-License-Identifier: MIT
// A program's window paints alike on a light, a dark and a high-contrast
// desktop, and when the desktop turns dark while it is open. Built for each
// program with its drill_program_testing.h.

#include "drill_program_testing.h"
#include "shell/qt/testing/desktop_palette_test.h"

int main(int argc, char** argv) {
    return drillqt::testing::runProgramDesktopPaletteTest<drill_program::Drill>(
        argc, argv, drill_program::windowDesign());
}
