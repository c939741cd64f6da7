// Rootsnap as its own main starts it, ending once its window is first painted:
// the same runProgram, so the same application, style, window and load.

#include "benchmarks/quit_after_first_paint.h"
#include "rootsnap/root_pair_drill.h"
#include "rootsnap/rootsnap_window.h"
#include "shell/qt/drill_window.h"

int main(int argc, char** argv) {
    drillbench::quitAfterFirstPaint();
    return drillqt::runProgram<rootsnap::RootPairDrill>(argc, argv, rootsnap::windowDesign());
}
