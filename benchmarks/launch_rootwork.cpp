// Rootwork as its own main starts it, ending once its window is first painted:
// the same runProgram, so the same application, style, window and load.

#include "benchmarks/quit_after_first_paint.h"
#include "rootwork/rational_root_drill.h"
#include "rootwork/rootwork_window.h"
#include "shell/qt/drill_window.h"

int main(int argc, char** argv) {
    drillbench::quitAfterFirstPaint();
    return drillqt::runProgram<rootwork::RationalRootDrill>(argc, argv, rootwork::windowDesign());
}
