// Rootsnap's window as loaded, against its design: every control of its table at
// its place, in its colours, font and alignment, with its caption.

#include <QApplication>
#include <QtTest>

#include <vector>

#include "rootsnap/root_pair_drill.h"
#include "rootsnap/rootsnap_window.h"
#include "shell/qt/testing/window_design_test.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::vector<drillqt::testing::LoadedFontSize> loaded(
        std::begin(drillqt::testing::kEquationRowAtLoad),
        std::end(drillqt::testing::kEquationRowAtLoad));
    drillqt::testing::WindowDesignTest test(
        rootsnap::windowDesign(),
        drillqt::testing::programWindow<rootsnap::RootPairDrill>(rootsnap::windowDesign()), loaded);
    return QTest::qExec(&test, argc, argv);
}
