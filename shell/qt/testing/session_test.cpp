// SPDX-License-Identifier: MIT
#include "shell/qt/testing/session_test.h"

#include <QAccessible>
#include <QApplication>
#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMargins>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QWindow>
#include <QtTest>

#include <utility>

#include "shell/control_names.h"
#include "shell/qt/control_builder.h"
#include "shell/qt/qt_text.h"
#include "shell/qt/testing/design_values.h"

namespace drillqt::testing {
namespace {

namespace frame = drill::frame;

// What the compositor or the window manager takes to answer a request.
constexpr int kSettleMilliseconds = 1500;

// The handler the tests run under, which fails a test function for any
// warning it does not expect.
QtMessageHandler strictHandler = nullptr;

// Qt 6.8 on a screen that Wayland scales by a fraction may find, as it first
// paints, that the scale it had cached is not the one the compositor has just
// sent, says so, and paints at the new one: a message about its own cache,
// which may come or not, and no fault of the window's.
void passOverQtsScaleCache(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type == QtWarningMsg &&
        message.startsWith(QStringLiteral("The cached device pixel ratio value was stale"))) {
        qInfo("Qt: %s", qPrintable(message));
        return;
    }
    strictHandler(type, context, message);
}

QString focusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus == nullptr ? QStringLiteral("(nothing)") : focus->objectName();
}

// Every interface under root, root included.
void collect(QAccessibleInterface* root, QList<QAccessibleInterface*>& found) {
    if (root == nullptr) {
        return;
    }
    found.append(root);
    for (int i = 0; i < root->childCount(); ++i) {
        collect(root->child(i), found);
    }
}

}  // namespace

SessionTest::SessionTest(WindowFactory makeWindow) : makeWindow_(std::move(makeWindow)) {}

bool SessionTest::onX11() const {
    return QGuiApplication::platformName() == QStringLiteral("xcb");
}

void SessionTest::typeThroughTheServer(const QStringList& arguments) {
    // xdotool, or the session's own typist where no X server carries the keys.
    QStringList command = QProcess::splitCommand(qEnvironmentVariable("DRILL_SESSION_KEYS"));
    if (command.isEmpty()) {
        command = {QStringLiteral("xdotool")};
    }
    const QString program = command.takeFirst();
    QProcess typist;
    typist.start(program, command + arguments);
    QVERIFY2(typist.waitForFinished(20000) && typist.exitStatus() == QProcess::NormalExit &&
                 typist.exitCode() == 0,
             qPrintable(program + QLatin1Char(' ') + (command + arguments).join(QLatin1Char(' ')) +
                        QStringLiteral(" failed: ") +
                        QString::fromLocal8Bit(typist.readAllStandardError())));
}

void SessionTest::takeAScreenshot() {
    // Where the one who runs the session asks for a picture of the desktop with
    // the window (real_session.sh, DRILL_SESSION_SHOT).
    QStringList command = QProcess::splitCommand(qEnvironmentVariable("DRILL_SESSION_SHOT"));
    if (command.isEmpty()) {
        return;
    }
    QTest::qWait(kSettleMilliseconds);
    const QString program = command.takeFirst();
    QProcess camera;
    camera.start(program, command);
    if (!camera.waitForFinished(20000) || camera.exitCode() != 0) {
        qWarning("the screenshot failed: %s", camera.readAllStandardError().constData());
    }
}

QString SessionTest::windowProperties(const QStringList& names) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                QStringList{QStringLiteral("-id"), QString::number(app_.window->winId())} + names);
    if (!xprop.waitForFinished(10000) || xprop.exitCode() != 0) {
        return QStringLiteral("xprop failed: ") +
               QString::fromLocal8Bit(xprop.readAllStandardError());
    }
    return QString::fromUtf8(xprop.readAllStandardOutput());
}

QString SessionTest::protocolSent() {
    const QString logPath = qEnvironmentVariable("DRILL_SESSION_PROTOCOL_LOG");
    if (logPath.isEmpty()) {
        return {};
    }
    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(log.readAll());
}

bool SessionTest::compositorDrawsTheTitleBar() {
    // The decoration's mode 2 is server_side (xdg-decoration); libwayland
    // writes an object as interface@id, and since 1.23 as interface#id.
    static const QRegularExpression serverSide(
        QStringLiteral("zxdg_toplevel_decoration_v1[@#]\\d+\\.configure\\(2\\)"));
    return serverSide.match(protocolSent()).hasMatch();
}

void SessionTest::initTestCase() {
    strictHandler = qInstallMessageHandler(passOverQtsScaleCache);
    const QString platform = QGuiApplication::platformName();
    QVERIFY2(platform == QStringLiteral("wayland") || platform == QStringLiteral("xcb"),
             qPrintable(QStringLiteral("the test runs under a real session, not on ") + platform));
    app_ = makeWindow_();
    app_.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(app_.window));
    // The desktop may still change the state of a window it has just shown
    // (mutter maximises one that nearly fills the work area), and the window
    // answers: the checks look at what the pupil is left with.
    QTest::qWait(kSettleMilliseconds);
}

void SessionTest::cleanupTestCase() {
    app_ = {};
    qInstallMessageHandler(strictHandler);
}

void SessionTest::theClientAreaIsAsDesignedInsideATitleBar() {
    DrillWindow& window = *app_.window;
    const QSize designed = formSize();
    QCOMPARE(window.size(), designed);
    QCOMPARE(window.windowHandle()->size(), designed);
    // The compositor or the window manager put a frame around it: Qt's own on
    // a Wayland compositor that draws none, the desktop's otherwise. A Wayland
    // compositor that draws its own (KWin) says so in the protocol, and Qt then
    // knows nothing of its size.
    // A window manager frames the window once it is mapped, and tells its size
    // a moment later (_NET_FRAME_EXTENTS); a Wayland compositor answers the
    // decoration's request as the window is first configured.
    const auto framed = [&window] {
        const QMargins frame = window.windowHandle()->frameMargins();
        return frame.top() > frame.bottom();
    };
    const auto serverSide = [this] { return !onX11() && compositorDrawsTheTitleBar(); };
    const bool answered =
        QTest::qWaitFor([&] { return framed() || serverSide(); }, kSettleMilliseconds);
    const QMargins frame = window.windowHandle()->frameMargins();
    QVERIFY2(answered, qPrintable(QStringLiteral("no title bar: frame margins %1 %2 %3 %4")
                                      .arg(frame.left())
                                      .arg(frame.top())
                                      .arg(frame.right())
                                      .arg(frame.bottom())));
    if (serverSide()) {
        QCOMPARE(frame, QMargins());
        qInfo("the compositor draws the title bar");
    } else {
        const QString decoration = qEnvironmentVariable("QT_WAYLAND_DECORATION");
        qInfo("%s draws the title bar, %d px high",
              qPrintable(onX11() ? QStringLiteral("the window manager")
                                 : QStringLiteral("Qt (decoration: %1)")
                                       .arg(decoration.isEmpty() ? QStringLiteral("Qt's choice")
                                                                 : decoration)),
              frame.top());
    }
    // The whole client area is the form, pink to its corners.
    // On a scaled screen the picture has the screen's pixels, the window's
    // size times the scale.
    const QImage picture = window.grab().toImage();
    QCOMPARE(picture.deviceIndependentSize().toSize(), designed);
    const int right = picture.width() - 1;
    const int bottom = picture.height() - 1;
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
        QCOMPARE(picture.pixelColor(corner), window.palette().color(QPalette::Window));
    }
}

void SessionTest::theDesktopKnowsTheTitleAndTheDesktopId() {
    DrillWindow& window = *app_.window;
    const QString title = window.windowTitle();
    const QString id = QGuiApplication::desktopFileName();
    QVERIFY(!title.isEmpty());
    QVERIFY(!id.isEmpty());
    if (onX11()) {
        const QString properties = windowProperties(
            {QStringLiteral("_NET_WM_NAME"), QStringLiteral("WM_CLASS"),
             QStringLiteral("_GTK_APPLICATION_ID"), QStringLiteral("_KDE_NET_WM_DESKTOP_FILE")});
        QVERIFY2(properties.contains(QStringLiteral("_NET_WM_NAME(UTF8_STRING) = \"") + title +
                                     QLatin1Char('"')),
                 qPrintable(properties));
        // The desktop entry says StartupWMClass=<program>, the executable's
        // name, which is the class Qt gives the window.
        QVERIFY2(properties.contains(QStringLiteral("WM_CLASS(STRING) = \"") +
                                     QCoreApplication::applicationName() + QLatin1Char('"')),
                 qPrintable(properties));
        return;
    }
    const QString sent = protocolSent();
    QVERIFY2(!sent.isEmpty(), "real_session.sh names the protocol log, and it holds the protocol");
    QVERIFY2(sent.contains(QStringLiteral(".set_app_id(\"") + id + QStringLiteral("\")")),
             qPrintable(QStringLiteral("the compositor was not told the desktop id ") + id));
    QVERIFY2(sent.contains(QStringLiteral(".set_title(\"") + title + QStringLiteral("\")")),
             qPrintable(QStringLiteral("the compositor was not told the title ") + title));
}

void SessionTest::theWindowIsActiveWithStartHoldingTheKeyboard() {
    DrillWindow& window = *app_.window;
    // The platform window is active at the compositor's keyboard enter, the
    // application's active window a moment later.
    QTRY_VERIFY2(QApplication::activeWindow() == &window,
                 "the desktop did not give the new window the keyboard");
    QTRY_COMPARE(focusName(), toQString(frame::kStart));
}

void SessionTest::theAccessibleTreeNamesTheControls() {
    DrillWindow& window = *app_.window;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    QVERIFY(root != nullptr);
    QCOMPARE(root->text(QAccessible::Name), window.windowTitle());
    QList<QAccessibleInterface*> tree;
    collect(root, tree);
    // Every button and field shown is in the tree, under its own name.
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisible() || (qobject_cast<QPushButton*>(control) == nullptr &&
                                      qobject_cast<QLineEdit*>(control) == nullptr)) {
            continue;
        }
        bool named = false;
        for (QAccessibleInterface* node : std::as_const(tree)) {
            if (node->object() == control) {
                named = !node->text(QAccessible::Name).isEmpty();
            }
        }
        QVERIFY2(named, qPrintable(control->objectName() +
                                   QStringLiteral(" is not in the accessible tree by a name")));
    }
}

void SessionTest::theBorderResizesAndNothingMoves() {
    DrillWindow& window = *app_.window;
    const QSize own = window.size();
    const QRect start = window.findChild<QWidget*>(toQString(frame::kStart))->geometry();
    const QSize larger = own + QSize(200, 150);
    window.resize(larger);
    QTRY_COMPARE(window.size(), larger);
    QCOMPARE(window.findChild<QWidget*>(toQString(frame::kStart))->geometry(), start);
    const QImage picture = window.grab().toImage();
    QCOMPARE(picture.deviceIndependentSize().toSize(), larger);
    QCOMPARE(picture.pixelColor(picture.width() - 2, picture.height() - 2),
             window.palette().color(QPalette::Window));
    window.resize(own);
    QTRY_COMPARE(window.size(), own);
}

void SessionTest::aMaximiseRequestLeavesTheWindowAtItsOwnSize() {
    DrillWindow& window = *app_.window;
    const QSize own = window.size();
    const QRect start = window.findChild<QWidget*>(toQString(frame::kStart))->geometry();
    bool granted = false;
    const QMetaObject::Connection watch = connect(
        window.windowHandle(), &QWindow::windowStateChanged, this,
        [&granted](Qt::WindowState state) { granted = granted || state == Qt::WindowMaximized; });
    window.showMaximized();
    // The desktop refuses (mutter on X11 reads the hints), or grants it and
    // the window gives it back; either way it ends at its own size.
    QTest::qWait(kSettleMilliseconds);
    QTRY_VERIFY2(!(window.windowState() & Qt::WindowMaximized), "the window stayed maximised");
    QTRY_COMPARE(window.size(), own);
    QCOMPARE(window.findChild<QWidget*>(toQString(frame::kStart))->geometry(), start);
    QVERIFY(window.isVisible());
    disconnect(watch);
    qInfo("the window %s",
          granted ? "was maximised for a moment and gave it back" : "never was maximised");
    if (onX11()) {
        const QString actions = windowProperties({QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
        // The window manager offers closing and minimising.
        QVERIFY2(actions.contains(QStringLiteral("_NET_WM_ACTION_CLOSE")), qPrintable(actions));
        QVERIFY2(actions.contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE")), qPrintable(actions));
        qInfo("the window manager %s maximising",
              actions.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE")) ? "offers" : "withholds");
    }
    // Keyboard back on the window for the next check.
    window.activateWindow();
    QTRY_VERIFY(QApplication::activeWindow() == &window);
}

void SessionTest::enterPressesStartAndDigitsGoIntoTheField() {
    DrillWindow& window = *app_.window;
    QTRY_VERIFY(QApplication::activeWindow() == &window);
    auto* start = window.findChild<QPushButton*>(toQString(frame::kStart));
    QVERIFY(start != nullptr);
    start->setFocus();
    QSignalSpy pressed(start, &QPushButton::clicked);
    typeThroughTheServer({QStringLiteral("key"), QStringLiteral("Return")});
    QTRY_COMPARE(pressed.count(), 1);
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY2(
        field != nullptr,
        qPrintable(focusName() + QStringLiteral(" has the keyboard after Start, not a field")));
    field->clear();
    typeThroughTheServer({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"),
                          QStringLiteral("12")});
    QTRY_COMPARE(field->text(), QStringLiteral("12"));
    takeAScreenshot();
}

}  // namespace drillqt::testing
