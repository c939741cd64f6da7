// SPDX-License-Identifier: MIT
#include "rootwork/rational_root_drill.h"
#include "rootwork/rootwork_window.h"
#include "shell/qt/drill_app.h"

int main(int argc, char** argv) {
    return drillqt::runProgram<rootwork::RationalRootDrill>(argc, argv, rootwork::windowDesign());
}
