// The test window, built from its design, against every row of it.

#include <QApplication>
#include <QtTest>

#include "shell/qt/testing/window_design_test.h"
#include "shell/qt/tests/test_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    drillqt::testing::WindowDesignTest test(
        drillqt::testing::testDesign(),
        drillqt::testing::bareWindow(drillqt::testing::testDesign()));
    return QTest::qExec(&test, argc, argv);
}
