// SPDX-License-Identifier: MIT
// A program's window as loaded, against its design: every control of its table
// at its place, in its colours, font and alignment, with its caption. Built for
// each program with its drill_program.h.

#include "drill_program.h"
#include "shell/qt/testing/window_design_test.h"

int main(int argc, char** argv) {
    return drillqt::testing::runProgramWindowDesignTest<drill_program::Drill>(
        argc, argv, drill_program::windowDesign());
}
