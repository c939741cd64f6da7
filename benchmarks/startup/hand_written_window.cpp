// SPDX-License-Identifier: MIT
// The fair yardstick of start-up: Rootwork's window as it stands after its
// load, written by hand as a Qt program without a table would write it
// (hand_written_rootwork.cpp). It is started the same way as the launchers
// (the application prepared with the programs' look) and ends after its first
// paint the same way.

#include <QApplication>
#include <QGuiApplication>
#include <QString>
#include <QWidget>

#include "benchmarks/startup/hand_written_rootwork.h"
#include "benchmarks/startup/quit_after_first_paint.h"
#include "shell/qt/drill_app.h"

int main(int argc, char** argv) {
    drillbench::quitAfterFirstPaint();
    QApplication app(argc, argv);
    // The programs' style and their substitutes for the faces Linux lacks.
    drillqt::prepareApplication(app);
    QGuiApplication::setDesktopFileName(QStringLiteral("ru.algebradrills.Rootwork"));

    QWidget form(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    drillbench::buildHandWrittenRootwork(form);
    form.show();
    return QApplication::exec();
}
