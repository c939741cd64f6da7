// Termspot as its own main starts it, ending once its window is first painted:
// the same runProgram, so the same application, style, window and load.

#include "benchmarks/quit_after_first_paint.h"
#include "shell/qt/drill_window.h"
#include "termspot/coefficient_drill.h"
#include "termspot/termspot_window.h"

int main(int argc, char** argv) {
    drillbench::quitAfterFirstPaint();
    return drillqt::runProgram<termspot::CoefficientDrill>(argc, argv, termspot::windowDesign());
}
