// SPDX-License-Identifier: MIT
// Rootwork's window at a scale factor of 2: twice its size in device pixels, its
// controls at twice their places and its text drawn sharp.

#include "rootwork/rational_root_drill.h"
#include "rootwork/rootwork_window.h"
#include "shell/qt/testing/high_dpi_test.h"

int main(int argc, char** argv) {
    return drillqt::testing::runProgramHighDpiTest<rootwork::RationalRootDrill>(
        argc, argv, rootwork::windowDesign());
}
