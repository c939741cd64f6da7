// Termspot's window as loaded, against its design: every control of its table at
// its place, in its colours, font and alignment, with its caption.

#include <QApplication>
#include <QtTest>

#include <vector>

#include "shell/qt/testing/window_design_test.h"
#include "termspot/coefficient_drill.h"
#include "termspot/termspot_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::vector<drillqt::testing::LoadedFontSize> loaded(
        std::begin(drillqt::testing::kEquationRowAtLoad),
        std::end(drillqt::testing::kEquationRowAtLoad));
    drillqt::testing::WindowDesignTest test(
        termspot::windowDesign(),
        drillqt::testing::programWindow<termspot::CoefficientDrill>(termspot::windowDesign()),
        loaded);
    return QTest::qExec(&test, argc, argv);
}
