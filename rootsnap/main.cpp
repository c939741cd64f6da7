// SPDX-License-Identifier: MIT
#include "rootsnap/root_pair_drill.h"
#include "rootsnap/rootsnap_window.h"
#include "shell/qt/drill_app.h"

int main(int argc, char** argv) {
    return drillqt::runProgram<rootsnap::RootPairDrill>(argc, argv, rootsnap::windowDesign());
}
