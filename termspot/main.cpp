// SPDX-License-Identifier: MIT
#include "shell/qt/drill_app.h"
#include "termspot/coefficient_drill.h"
#include "termspot/termspot_window.h"

int main(int argc, char** argv) {
    return drillqt::runProgram<termspot::CoefficientDrill>(argc, argv, termspot::windowDesign());
}
