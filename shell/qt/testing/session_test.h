// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QtTest>

#include <memory>

#include "shell/qt/drill_app.h"
#include "shell/qt/drill_window.h"
#include "shell/qt/testing/widget_test.h"
#include "shell/qt/testing/window_factory.h"

namespace drillqt::testing {

// A program's window as a pupil meets it in a real desktop session, under a
// real Wayland compositor or X11 window manager (real_session.sh starts it):
// the program prepared as its main prepares it, the window shown as it shows
// it. Its client area is the designed 792 x 568 pixels inside a title bar the
// desktop or Qt draws; the compositor was told its title and its desktop id;
// it is active with Start holding the keyboard; Enter presses Start and digits
// go into the field that then has the keyboard; its accessible tree names its
// controls; a resize moves nothing; and a maximise request leaves it at its
// own size.
//
// The keys are typed through the X server that real_session.sh runs the
// session on (xdotool): on X11 they reach the window through the window
// manager, on Wayland through the compositor (weston, KWin), which takes them
// from that server; a headless GNOME has no X server, and its compositor's own
// virtual keyboard types them (DRILL_SESSION_KEYS). On
// X11 the window manager's view of the window is read back from its
// properties (xprop); on Wayland, what the compositor was told is read from
// the protocol log libwayland writes (WAYLAND_DEBUG), which real_session.sh
// names in DRILL_SESSION_PROTOCOL_LOG.
class SessionTest : public QObject {
    Q_OBJECT
public:
    explicit SessionTest(WindowFactory makeWindow);

private slots:
    void initTestCase();
    void cleanupTestCase();

    void theClientAreaIsAsDesignedInsideATitleBar();
    void theDesktopKnowsTheTitleAndTheDesktopId();
    void theWindowIsActiveWithStartHoldingTheKeyboard();
    void theAccessibleTreeNamesTheControls();
    void theBorderResizesAndNothingMoves();
    void aMaximiseRequestLeavesTheWindowAtItsOwnSize();
    // Last: the drill then runs its first problem.
    void enterPressesStartAndDigitsGoIntoTheField();

private:
    bool onX11() const;
    // Types keys through the session, as xdotool's arguments say: by xdotool
    // through an X server, or by the command DRILL_SESSION_KEYS names, which
    // takes the same arguments.
    void typeThroughTheServer(const QStringList& arguments);
    // What libwayland logged of the protocol so far, or nothing off Wayland.
    static QString protocolSent();
    // Whether the Wayland compositor draws the window's title bar itself.
    static bool compositorDrawsTheTitleBar();
    // Runs the command DRILL_SESSION_SHOT names, if any, which takes a picture
    // of the desktop with the window on it.
    void takeAScreenshot();
    // The window manager's properties of the window (xprop), one a line.
    QString windowProperties(const QStringList& names);

    WindowFactory makeWindow_;
    WindowUnderTest app_;
};

// The whole of a program's session test: its window as its drill loads it,
// the application prepared as the program's main prepares it.
template <class Drill>
int runProgramSessionTest(int argc, char** argv, const drill::WindowDesign& design) {
    return runWidgetTest(argc, argv, [&design] {
        prepareApplication(*qApp, design);
        return std::make_unique<SessionTest>(programWindow<Drill>(design));
    });
}

}  // namespace drillqt::testing
