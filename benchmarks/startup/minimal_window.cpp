// SPDX-License-Identifier: MIT
// The yardstick of start-up time and memory: the least a Qt Widgets program
// with a window does, one QWidget of Form1's size holding one QLabel, started
// and ended the same way as the programs' launchers.

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "benchmarks/startup/quit_after_first_paint.h"

namespace {

// Form1's client area, 11880 by 8520 twips at 15 twips a pixel.
constexpr int kWidthPixels = 792;
constexpr int kHeightPixels = 568;

}  // namespace

int main(int argc, char** argv) {
    drillbench::quitAfterFirstPaint();
    QApplication app(argc, argv);
    QWidget window;
    window.resize(kWidthPixels, kHeightPixels);
    QLabel label(QStringLiteral("Правильно!"), &window);
    window.show();
    return QApplication::exec();
}
