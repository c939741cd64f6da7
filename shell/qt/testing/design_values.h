#pragma once

#include <QColor>
#include <QString>
#include <QtTest>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "shell/control_spec.h"

// What a window's design means on screen, worked out here independently of the
// builder, so that a check compares the builder's widgets against values it
// did not compute itself.
namespace drillqt::testing {

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// &H00BBGGRR& read byte by byte: red is the lowest byte.
inline QColor expectedColour(drill::Colour colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

// The equation row's labels in the order a x² + b x + c = 0 reads.
inline constexpr std::array<std::string_view, 7> kEquationRowLabels = {
    "Lbla", "Lblxx", "LblSt2", "Lblb", "Lblx", "Lblc", "Lbl0"};

// 15 twips to the pixel, to the nearest pixel.
inline int expectedPixels(double twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}

inline Qt::Alignment expectedAlignment(drill::Align align) {
    switch (align) {
        case drill::Align::Left:
            return Qt::AlignLeft;
        case drill::Align::Right:
            return Qt::AlignRight;
        case drill::Align::Centre:
            return Qt::AlignHCenter;
    }
    return Qt::AlignLeft;
}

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
