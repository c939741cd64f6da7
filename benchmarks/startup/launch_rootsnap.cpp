// SPDX-License-Identifier: MIT
#include "benchmarks/startup/launch_program.h"
#include "rootsnap/root_pair_drill.h"
#include "rootsnap/rootsnap_window.h"

int main(int argc, char** argv) {
    return drillbench::launchProgram<rootsnap::RootPairDrill>(argc, argv, rootsnap::windowDesign());
}
