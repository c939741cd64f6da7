// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/control_spec.h"
#include "shell/drill_cycle.h"
#include "shell/drill_program.h"
#include "shell/drill_view.h"

namespace drillqt {

class WidgetDrillView;

// Gives the application the one look that every program has on every desktop:
// the Fusion style with its standard palette, whatever the desktop's theme, and
// buttons painted in their own colours; and for the faces the tables name that
// Linux desktops lack, stand-ins of about the same width. Each program's main
// calls it right after making its QApplication (runProgram does).
void prepareApplication(QApplication& app);
// The same, and the application known to the desktop by the window's desktop
// id, as the program's main has it.
void prepareApplication(QApplication& app, const drill::WindowDesign& design);

// The window Form1 of one program, made from its WindowDesign's control table.
// Every control is a child widget whose objectName is its name in the table.
class DrillWindow : public QWidget {
    Q_OBJECT
public:
    explicit DrillWindow(const drill::WindowDesign& design, QWidget* parent = nullptr);
    // For a window that its program loads before showing it: its self-sizing
    // labels are measured when loaded() is called, or earlier where the load
    // asks their widths, so that none is measured in a font the load replaces.
    struct LoadFollows {};
    DrillWindow(const drill::WindowDesign& design, LoadFollows, QWidget* parent = nullptr);
    ~DrillWindow() override;

    // The program's load is done: measures the labels it left unmeasured, and
    // from now on every label as soon as its caption or font changes.
    void loaded();

    drill::DrillView& view();
    // Routes button clicks, text changes and Timer1's ticks to the cycle.
    void connectCycle(drill::DrillCycle& cycle);
    // Undoes connectCycle, for a cycle that ends before its window.
    void disconnectCycle();

protected:
    // Enter presses the default button (Start) while it is shown.
    void keyPressEvent(QKeyEvent* event) override;
    // A window shown before loaded() measures its labels first.
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<WidgetDrillView> view_;
    QPointer<QPushButton> defaultButton_;
    std::vector<QMetaObject::Connection> cycleConnections_;
};

// Seconds since midnight, local time: the seed of the random source.
std::uint32_t secondsSinceMidnight();
// The decimal separator of the user's regional settings.
std::string systemDecimalSeparator();

// One running program: its window and everything the window owns, loaded and
// ready to be shown.
template <class Drill>
class DrillApp {
public:
    explicit DrillApp(const drill::WindowDesign& design)
        : window_(design, DrillWindow::LoadFollows{}),
          program_(window_.view(), design, systemDecimalSeparator()) {
        window_.connectCycle(program_.cycle());
        program_.cycle().load(secondsSinceMidnight());
        window_.loaded();
    }
    // The program ends before its window; nothing may reach it after that.
    ~DrillApp() { window_.disconnectCycle(); }

    DrillApp(const DrillApp&) = delete;
    DrillApp& operator=(const DrillApp&) = delete;

    DrillWindow& window() { return window_; }
    drill::DrillProgram<Drill>& program() { return program_; }

private:
    DrillWindow window_;
    drill::DrillProgram<Drill> program_;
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
