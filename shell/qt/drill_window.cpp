// SPDX-License-Identifier: MIT
#include "shell/qt/drill_window.h"

#include <QEvent>
#include <QFile>
#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QPalette>
#include <QWindow>

#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "shell/control_names.h"
#include "shell/qt/control_builder.h"
#include "shell/qt/drill_palette.h"
#include "shell/qt/qt_text.h"
#include "shell/qt/widget_drill_view.h"
#include "shell/window_frame.h"

namespace drillqt {
namespace {

// A title bar with minimise and close and no maximise; the border still resizes.
constexpr Qt::WindowFlags kFormFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

// The states the window gives back: its controls keep their places whatever
// its size, so a maximised window would be a large pink area with the controls
// in its top-left corner.
constexpr Qt::WindowStates kLargeStates = Qt::WindowMaximized | Qt::WindowFullScreen;
// A desktop that makes the window large again so often in so short a time
// insists (a tiling or a phone shell), and is let be. A request the window's
// own title bar makes (Qt's, on Wayland) comes back from the compositor after
// the window has already given it back once, and counts twice.
constexpr int kGiveBacksBeforeGivingIn = 3;
constexpr qint64 kInsistingMilliseconds = 2000;
// How long after the desktop says a window given back is normal again the
// size it restores the window to may still come.
constexpr qint64 kRestoreMilliseconds = 1000;

// The window takes the icon named by the program's desktop id (the id the
// application is known by: prepareApplication) from the icon theme where the
// program is installed, and otherwise the same icon compiled into the program
// (drill_add_window_icon), so that it has one when run from build/bin.
void identifyProgram(QWidget& window, const QString& desktopId) {
    const QString compiledIn = QStringLiteral(":/icons/") + desktopId + QStringLiteral(".svg");
    // A window of no installed program has no icon of its own to fall back on.
    const bool hasOwnIcon = QFile::exists(compiledIn);
    const QIcon fallback = hasOwnIcon ? QIcon(compiledIn) : QIcon();
    window.setWindowIcon(QIcon::fromTheme(desktopId, fallback));
    // Qt reads SVG through a plugin of its own, and without it the window just
    // has no icon; the one who installed the program is told what is missing.
    if (hasOwnIcon && window.windowIcon().isNull()) {
        qWarning(
            "The window has no icon: Qt cannot read %s. Its SVG support is probably not "
            "installed (Debian's package qt6-svg-plugins; libqt6svg6 on Debian 12).",
            qPrintable(compiledIn));
    }
}

// The font of the answer fields, the text boxes that stand on the form itself,
// or null if the window has none. Every control is made in its parent's font
// before it takes its own, and a text box sets up the font it is made in; with
// this one as the window's, that is the font it then draws in. Every other
// control sets its own face, size and style, and Frame1 shows no caption, so
// nothing draws in the window's font itself.
std::optional<QFont> answerFieldFont(const std::vector<drill::ControlSpec>& rows) {
    for (const drill::ControlSpec& row : rows) {
        if (row.kind == drill::ControlKind::TextBox && row.parent.empty() &&
            !row.fontFace.empty()) {
            return fontOf(row);
        }
    }
    return std::nullopt;
}

}  // namespace

DrillWindow::DrillWindow(const drill::WindowDesign& design, QWidget* parent)
    : QWidget(parent, kFormFlags) {
    setObjectName(toQString(drill::kFormName));
    if (!design.desktopId.empty()) {
        identifyProgram(*this, toQString(design.desktopId));
    }
    setWindowTitle(toQString(design.title));
    // The form holds every colour its controls do not set themselves, and each
    // control takes them from it, whatever palette the desktop gives.
    QPalette form = lightPalette();
    form.setColor(QPalette::Window, toQColor(drill::kFormBack));
    setPalette(form);
    setAutoFillBackground(true);
    // Nothing is laid out: controls keep their places whatever the window's size.
    resize(formSize());

    const std::vector<drill::ControlSpec> rows = drill::windowControls(design);
    if (const std::optional<QFont> font = answerFieldFont(rows)) {
        setFont(*font);
    }
    const std::vector<BuiltControl> built = buildControls(*this, rows);
    nameControls(built, drill::windowAccessibleNames(design));
    for (const BuiltControl& control : built) {
        if (control.row.isDefault && defaultButton_.isNull()) {
            defaultButton_ = qobject_cast<QPushButton*>(control.widget);
        }
        if (control.widget != nullptr) {
            control.widget->installEventFilter(this);
        }
    }
    view_ = std::make_unique<WidgetDrillView>(built);
}

DrillWindow::~DrillWindow() = default;

drill::DrillView& DrillWindow::view() {
    return *view_;
}

void DrillWindow::connectCycle(drill::DrillCycle& cycle, const QObject& context) {
    view_->connectCycle(cycle, context);
}

void DrillWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && defaultButton_ != nullptr && defaultButton_->isVisibleTo(this) &&
        defaultButton_->isEnabled()) {
        defaultButton_->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DrillWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !(windowState() & kLargeStates)) {
        return;
    }
    // The flags leave maximise out, and the title bar has no such button where
    // the desktop draws it from them (mutter on X11). KWin, Qt's own title bars
    // on Wayland and a double-click on a title bar maximise all the same: no
    // Wayland protocol lets a window that the border resizes say it cannot be
    // maximised.
    if (!sinceGivenBack_.isValid() || sinceGivenBack_.elapsed() >= kInsistingMilliseconds) {
        givenBack_ = 0;
    }
    if (givenBack_ >= kGiveBacksBeforeGivingIn) {
        return;
    }
    // Given back once the platform has taken the new state in, so that the
    // desktop sees a request of its own and not a state the window never took.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (windowState() & kLargeStates) {
                if (givenBack_++ == 0) {
                    sinceGivenBack_.start();
                }
                sizeOwed_ = SizeOwed::UntilNormal;
                setWindowState(windowState() & ~kLargeStates);
            }
        },
        Qt::QueuedConnection);
}

// The desktop decides the size it restores a window to: mutter maximises a new
// window that nearly fills the work area as it is first shown (the window at
// 150 % on a screen of 1280 x 1024), and once that is given back it restores
// the window to four fifths of the work area, which cuts off the form's right
// and bottom. The window takes its own size back only once the desktop has
// said it is normal again: a window still maximised must keep the size it was
// told (a Wayland compositor ends a program whose maximised window draws any
// other). The restored size comes just before that word or just after it.
void DrillWindow::stateReported(Qt::WindowStates states) {
    if (states & kLargeStates) {
        return;
    }
    if (sizeOwed_ == SizeOwed::UntilNormal) {
        sizeOwed_ = SizeOwed::AtTheRestore;
        normalReported_.start();
    }
    sizeRestored();
}

void DrillWindow::sizeRestored() {
    if (sizeOwed_ != SizeOwed::AtTheRestore) {
        return;
    }
    if (normalReported_.elapsed() > kRestoreMilliseconds) {
        sizeOwed_ = SizeOwed::No;
        return;
    }
    const QSize own = formSize();
    const QSize restored = platformWindow_->size();
    if (restored.width() >= own.width() && restored.height() >= own.height()) {
        return;
    }
    sizeOwed_ = SizeOwed::No;
    // Once the window's widgets have taken the restored size in.
    QMetaObject::invokeMethod(
        this,
        [this, own] {
            if (platformWindow_ != nullptr && !(platformWindow_->windowStates() & kLargeStates)) {
                resize(size().expandedTo(own));
            }
        },
        Qt::QueuedConnection);
}

bool DrillWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == platformWindow_) {
        if (event->type() == QEvent::WindowStateChange) {
            stateReported(platformWindow_->windowStates());
        } else if (event->type() == QEvent::Resize) {
            sizeRestored();
        }
    } else if (watched->isWidgetType()) {
        controlChanged(*event);
    }
    return QWidget::eventFilter(watched, event);
}

// At a fractional scale the edges of a control fall inside screen pixels, and
// where a control is hidden, moved or resized the form is not always painted
// anew to those edges: under GNOME at 150 % a line of Start's border stayed
// where Start had been. There the whole form is painted anew, which Qt does
// once for every change of the same moment.
void DrillWindow::controlChanged(const QEvent& event) {
    const QEvent::Type type = event.type();
    if (type != QEvent::Hide && type != QEvent::Move && type != QEvent::Resize) {
        return;
    }
    const qreal ratio = devicePixelRatioF();
    if (ratio != std::floor(ratio)) {
        update();
    }
}

void DrillWindow::setVisible(bool visible) {
    // Before the window and its children are shown, so that each label is
    // placed once, while nothing of it is on screen yet.
    if (visible) {
        view_->fitPendingLabels();
    }
    QWidget::setVisible(visible);
    // The platform window exists from the first show on; its reports of the
    // state come through the event loop, after this.
    if (visible && windowHandle() != platformWindow_) {
        platformWindow_ = windowHandle();
        platformWindow_->installEventFilter(this);
    }
}

}  // namespace drillqt
