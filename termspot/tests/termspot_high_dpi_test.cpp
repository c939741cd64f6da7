// SPDX-License-Identifier: MIT
// Termspot's window at a scale factor of 2: twice its size in device pixels, its
// controls at twice their places and its text drawn sharp.

#include "shell/qt/testing/high_dpi_test.h"
#include "termspot/coefficient_drill.h"
#include "termspot/termspot_window.h"

int main(int argc, char** argv) {
    return drillqt::testing::runProgramHighDpiTest<termspot::CoefficientDrill>(
        argc, argv, termspot::windowDesign());
}
