// SPDX-License-Identifier: MIT
#include "benchmarks/startup/launch_program.h"
#include "termspot/coefficient_drill.h"
#include "termspot/termspot_window.h"

int main(int argc, char** argv) {
    return drillbench::launchProgram<termspot::CoefficientDrill>(argc, argv,
                                                                 termspot::windowDesign());
}
