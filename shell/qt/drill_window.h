#pragma once

#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "shell/control_spec.h"
#include "shell/drill_cycle.h"
#include "shell/drill_program.h"
#include "shell/drill_view.h"

namespace drillqt {

class WidgetDrillView;

// The window Form1 of one program, made from its design's control table. Every
// control is a child widget whose objectName is its design name.
class DrillWindow : public QWidget {
    Q_OBJECT
public:
    explicit DrillWindow(const drill::WindowDesign& design, QWidget* parent = nullptr);
    ~DrillWindow() override;

    drill::DrillView& view();
    // Routes button clicks, text changes and Timer1's ticks to the cycle.
    void connectCycle(drill::DrillCycle& cycle);

protected:
    // Enter presses the default button (Start) while it is shown.
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<WidgetDrillView> view_;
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
        : window_(design), program_(window_.view(), design, systemDecimalSeparator()) {
        window_.connectCycle(program_.cycle());
        program_.cycle().load(secondsSinceMidnight());
    }

    DrillWindow& window() { return window_; }
    drill::DrillProgram<Drill>& program() { return program_; }

private:
    DrillWindow window_;
    drill::DrillProgram<Drill> program_;
};

}  // namespace drillqt
