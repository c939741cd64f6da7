// SPDX-License-Identifier: MIT
#include "benchmarks/startup/launch_program.h"
#include "rootwork/rational_root_drill.h"
#include "rootwork/rootwork_window.h"

int main(int argc, char** argv) {
    return drillbench::launchProgram<rootwork::RationalRootDrill>(argc, argv,
                                                                  rootwork::windowDesign());
}
