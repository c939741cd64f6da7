// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QtTest>

#include <cstdlib>

#include "shell/control_names.h"
#include "shell/qt/qt_text.h"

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
    QTest::newRow("Start") << toQString(drill::frame::kStart) << "Старт";
    QTest::newRow("Check") << toQString(drill::frame::kCheck) << "Проверка";
    QTest::newRow("Next") << toQString(drill::frame::kNext) << "Дальше";
    QTest::newRow("solved") << toQString(drill::frame::kSolved) << "решено всего";
    QTest::newRow("first try") << toQString(drill::frame::kFirstTry) << "решено с первой попытки";
    QTest::newRow("wrong attempts")
        << toQString(drill::frame::kWrongAttempts) << "ошибочных попыток";
    QTest::newRow("mean mark") << toQString(drill::frame::kMeanMark) << "средняя оценка";
    QTest::newRow("grade") << toQString(drill::frame::kGrade) << "оценка";
}

}  // namespace drillqt::testing
