// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QtTest>

#include <cstdlib>

// Values the widget checks share. The builder's conversions of a row's units
// (toQColor, toPixels, horizontalAlignment) are checked against worked values
// in shell/qt/tests/control_builder_test.cpp; the checks of whole windows
// compare widgets to their rows through them.
namespace drillqt::testing {

// Painted colours pass through gradients and antialiasing; a few steps of each
// channel are allowed.
inline bool isNear(QColor painted, QColor expected, int tolerance) {
    return std::abs(painted.red() - expected.red()) <= tolerance &&
           std::abs(painted.green() - expected.green()) <= tolerance &&
           std::abs(painted.blue() - expected.blue()) <= tolerance;
}

// The Russian names the shared buttons, counters and marks are read by, one QtTest
// row each, in the columns "name" and "spoken"; a program adds the rows of its
// own controls after them.
inline void addFrameAccessibleNameRows() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("Start") << "Command2"
                           << "Старт";
    QTest::newRow("Check") << "Command1"
                           << "Проверка";
    QTest::newRow("Next") << "Command3"
                          << "Дальше";
    QTest::newRow("solved") << "Text1"
                            << "решено всего";
    QTest::newRow("first try") << "Text2"
                               << "решено с первой попытки";
    QTest::newRow("wrong attempts") << "Text3"
                                    << "ошибочных попыток";
    QTest::newRow("mean mark") << "Label6"
                               << "средняя оценка";
    QTest::newRow("grade") << "Label4"
                           << "оценка";
}

}  // namespace drillqt::testing
