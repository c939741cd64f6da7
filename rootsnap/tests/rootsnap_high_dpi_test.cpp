// SPDX-License-Identifier: MIT
// Rootsnap's window at a scale factor of 2: twice its size in device pixels, its
// controls at twice their places and its text drawn sharp.

#include "rootsnap/root_pair_drill.h"
#include "rootsnap/rootsnap_window.h"
#include "shell/qt/testing/high_dpi_test.h"

int main(int argc, char** argv) {
    return drillqt::testing::runProgramHighDpiTest<rootsnap::RootPairDrill>(
        argc, argv, rootsnap::windowDesign());
}
