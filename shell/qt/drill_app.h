// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QObject>
#include <QTime>

#include <cstdint>

#include "shell/control_spec.h"
#include "shell/drill_program.h"
#include "shell/qt/drill_window.h"
#include "shell/qt/local_settings.h"
#include "shell/random_source.h"

namespace drillqt {

// Gives the application the one look that every program has on every desktop:
// the Fusion style and its light palette (lightPalette), whatever the
// desktop's theme, and buttons painted in their own colours; and for the faces
// the tables name that Linux desktops lack, stand-ins of about the same width.
// Each program's main calls it right after making its QApplication
// (runProgram does).
void prepareApplication(QApplication& app);
// The same, and the application known to the desktop by the window's desktop
// id, as the program's main has it.
void prepareApplication(QApplication& app, const drill::WindowDesign& design);

// One running program: its window and everything the window owns, loaded and
// ready to be shown.
template <class Drill>
class DrillApp {
public:
    // Seeded from the time of day now, so that each lesson draws problems of
    // its own.
    explicit DrillApp(const drill::WindowDesign& design) : DrillApp(design, QTime::currentTime()) {}
    // As if started at that time of day.
    DrillApp(const drill::WindowDesign& design, const QTime& timeOfDay)
        : DrillApp(design, secondsSinceMidnight(timeOfDay)) {}
    // The load seeds the draws with seed, so that a test can make the same
    // problems come again.
    DrillApp(const drill::WindowDesign& design, std::uint32_t seed)
        : window_(design), program_(window_.view(), design, systemDecimalSeparator(), random_) {
        window_.connectCycle(program_.cycle(), cycleContext_);
        program_.cycle().load(seed);
    }

    DrillApp(const DrillApp&) = delete;
    DrillApp& operator=(const DrillApp&) = delete;

    DrillWindow& window() { return window_; }
    drill::DrillProgram<Drill>& program() { return program_; }

private:
    drill::TwisterRandomSource random_;
    DrillWindow window_;
    drill::DrillProgram<Drill> program_;
    // Ends first, and with it every connection from the window to the program,
    // so that nothing the window does as it closes reaches a program gone.
    QObject cycleContext_;
};

// The whole of a program's main: the application, its look, the loaded window
// shown, and the event loop until the pupil closes the window.
template <class Drill>
int runProgram(int& argc, char** argv, const drill::WindowDesign& design) {
    QApplication app(argc, argv);
    prepareApplication(app, design);
    DrillApp<Drill> program(design);
    program.window().show();
    return QApplication::exec();
}

}  // namespace drillqt
