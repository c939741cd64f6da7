// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <memory>

#include "shell/control_spec.h"
#include "shell/drill_cycle.h"
#include "shell/drill_view.h"

class QObject;
class QWindow;

namespace drillqt {

class WidgetDrillView;

// The window Form1 of one program, made from its WindowDesign's control table.
// Every control is a child widget whose objectName is its name in the table.
// Its self-sizing labels are measured as it is first shown, or earlier where
// their size is read, so that none is measured in a font that its program's
// load replaces.
class DrillWindow : public QWidget {
    Q_OBJECT
public:
    explicit DrillWindow(const drill::WindowDesign& design, QWidget* parent = nullptr);
    ~DrillWindow() override;

    drill::DrillView& view();
    // Routes button clicks, text changes and Timer1's ticks to the cycle, for as
    // long as context lives: a cycle that ends before its window ends its
    // context first.
    void connectCycle(drill::DrillCycle& cycle, const QObject& context);

    // Showing measures the labels that waited for it first.
    void setVisible(bool visible) override;

protected:
    // Enter presses the default button (Start) while it is shown.
    void keyPressEvent(QKeyEvent* event) override;
    // The window is never maximised nor full screen: where the desktop makes it
    // so all the same, it gives the state back and returns to its own size.
    void changeEvent(QEvent* event) override;
    // Reads what the platform reports of the window's state and size: after a
    // give-back, a desktop that restores the window smaller than its own size
    // is answered with its own size. Reads the controls' changes of place too.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where the window stands with the size that a give-back may owe it.
    enum class SizeOwed {
        No,
        // Given back: owed once the desktop reports the window normal again.
        UntilNormal,
        // Reported normal (normalReported_): the size restored is checked.
        AtTheRestore,
    };
    void stateReported(Qt::WindowStates states);
    void sizeRestored();
    // A control was hidden, moved or resized (or had another event).
    void controlChanged(const QEvent& event);

    std::unique_ptr<WidgetDrillView> view_;
    QPointer<QPushButton> defaultButton_;
    // How often the window gave a large state back since sinceGivenBack_
    // started; invalid before the first time.
    int givenBack_ = 0;
    QElapsedTimer sinceGivenBack_;
    SizeOwed sizeOwed_ = SizeOwed::No;
    QElapsedTimer normalReported_;
    // The window whose state reports are read, once it has one.
    QPointer<QWindow> platformWindow_;
};

}  // namespace drillqt
