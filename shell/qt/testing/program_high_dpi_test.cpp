// SPDX-License-Identifier: MIT
// A program's window at a scale factor of 2: twice its size in device pixels,
// its controls at twice their places and its text drawn sharp. Built for each
// program with its drill_program.h.

#include "drill_program.h"
#include "shell/qt/testing/high_dpi_test.h"

int main(int argc, char** argv) {
    return drillqt::testing::runProgramHighDpiTest<drill_program::Drill>(
        argc, argv, drill_program::windowDesign());
}
