// Termspot's window at a scale factor of 2: twice its size in device pixels, its
// controls at twice their places and its text drawn sharp.

#include <QApplication>
#include <QtTest>

#include "shell/qt/testing/high_dpi_test.h"
#include "termspot/coefficient_drill.h"
#include "termspot/termspot_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    drillqt::testing::HighDpiTest test(
        drillqt::testing::programWindow<termspot::CoefficientDrill>(termspot::windowDesign()));
    return QTest::qExec(&test, argc, argv);
}
