// SPDX-License-Identifier: MIT
// The window as built from its control table: captions, the title bar, the Tab
// order and what actually gets painted. window_design_test checks every
// control against its row.

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QProxyStyle>
#include <QPushButton>
#include <QRegion>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "shell/control_names.h"
#include "shell/control_spec.h"
#include "shell/qt/control_builder.h"
#include "shell/qt/drill_app.h"
#include "shell/qt/drill_window.h"
#include "shell/qt/qt_text.h"
#include "shell/qt/testing/accessibility_probe.h"
#include "shell/qt/testing/design_values.h"
#include "shell/qt/testing/program_checks.h"
#include "shell/qt/testing/widget_test.h"
#include "shell/qt/tests/test_window.h"
#include "shell/window_frame.h"

namespace drillqt::testing {
namespace {

using drill::ControlKind;
using drill::ControlSpec;
namespace frame = drill::frame;
using namespace test_window;

// Builds a window from the test design for each test run and compares what Qt then holds, does or
// paints with the rows of the control table. A slot ending in _data fills the columns and rows,
// and the slot of the same name without that ending fetches one row per run; addRowsOfKinds()
// makes such rows out of the table, tagged with the control's name. Widgets are found by object
// name, which is the row's name, while captions, visibility and enabling go through the window's
// view(). The two icon tests also build windows of their own, since the icon depends on what is
// set up before construction.
void addRowsOfKinds(std::initializer_list<ControlKind> kinds) {
    QTest::addColumn<QString>("name");
    for (const ControlSpec& row : testRows()) {
        if (std::find(kinds.begin(), kinds.end(), row.kind) != kinds.end()) {
            QTest::newRow(std::string(row.name).c_str()) << drillqt::toQString(row.name);
        }
    }
}

// The darkest pixel inside the rectangle: a text's own colour, to a few steps,
// where a glyph covers a pixel whole.
QColor darkestIn(const QImage& image, const QRect& box) {
    QColor darkest = Qt::white;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor here = image.pixelColor(x, y);
            if (here.lightness() < darkest.lightness()) {
                darkest = here;
            }
        }
    }
    return darkest;
}

// The colours of Qt's own Fusion look, which on a plain desktop are light.
QPalette lightFusionPalette() {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion != nullptr ? fusion->standardPalette() : QPalette(Qt::black);
}

int pixelsOf(const QImage& image, const QRect& box, const QColor& colour) {
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            count += image.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

// The areas of a widget painted since it was made or last cleared.
class PaintedAreas : public QObject {
public:
    explicit PaintedAreas(QWidget& widget) { widget.installEventFilter(this); }
    bool any() const { return !painted_.isEmpty(); }
    // Whether anything outside the area was painted.
    bool reachesBeyond(const QRect& area) const {
        return !painted_.subtracted(QRegion(area)).isEmpty();
    }
    void clear() { painted_ = QRegion(); }
    QString describe() const {
        QStringList rects;
        for (const QRect& rect : painted_) {
            rects << QStringLiteral("%1,%2 %3x%4")
                         .arg(rect.x())
                         .arg(rect.y())
                         .arg(rect.width())
                         .arg(rect.height());
        }
        return QStringLiteral("painted: ") + rects.join(QStringLiteral("; "));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted_ += static_cast<QPaintEvent*>(event)->region();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QRegion painted_;
};

}  // namespace

class DrillWindowTest : public QObject {
    Q_OBJECT

private:
    // Filled by init() and emptied by cleanup(). Qt Test calls a _data function before init(), so
    // there the pointer is null: data functions may read the table but not call widget() or
    // picture().
    std::unique_ptr<DrillWindow> window_;

    // Searches the whole tree, since some controls sit inside a frame and not directly in the
    // window. The result is null when no widget has the name; a timer is no widget and is not
    // found here.
    QWidget* widget(const QString& name) const {
        return window_->findChild<QWidget*>(name, Qt::FindChildrenRecursively);
    }
    QWidget* widget(std::string_view name) const { return widget(toQString(name)); }

    // The window's own picture, in window pixels.
    QImage picture() const { return window_->grab().toImage(); }

private slots:
    // Runs once, before the first window. No design is passed here; the test of the theme's icon
    // calls prepareApplication() again with one.
    void initTestCase() { prepareApplication(*qApp); }
    // Runs before each test function and again before each of its data rows, so a control hidden
    // or a text changed by one row does not reach the next.
    void init() { window_ = std::make_unique<DrillWindow>(testDesign()); }
    void cleanup() { window_.reset(); }

    void theTitleBarHasMinimiseAndCloseButNoMaximise() {
        const Qt::WindowFlags flags = window_->windowFlags();
        QVERIFY(flags.testFlag(Qt::Window));
        // Without this hint the window system may add its default buttons; with it, the hints
        // tested below decide what the title bar holds.
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        // The border still resizes: no fixed size.
        QVERIFY(window_->minimumSize() != window_->maximumSize());
    }

    void resizingMovesNothing() {
        // geometry() counts from the parent widget, so an equal rectangle means that Check kept
        // both its place and its size.
        const QRect before = widget(frame::kCheck)->geometry();
        window_->resize(400, 300);
        QCOMPARE(widget(frame::kCheck)->geometry(), before);
        window_->resize(1200, 900);
        QCOMPARE(widget(frame::kCheck)->geometry(), before);
    }

    // A maximise or a full screen that the desktop grants all the same (KWin,
    // Qt's own title bars on Wayland, a double-click on the title) is given
    // back: the window returns to its own size, its controls where they were.
    // A desktop that makes it large a fourth time within two seconds insists,
    // and is let be.
    void aLargeStateIsGivenBackUnlessTheDesktopInsists_data() {
        QTest::addColumn<Qt::WindowState>("state");
        QTest::newRow("maximised") << Qt::WindowMaximized;
        QTest::newRow("full screen") << Qt::WindowFullScreen;
    }
    void aLargeStateIsGivenBackUnlessTheDesktopInsists() {
        QFETCH(Qt::WindowState, state);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        const QSize own = window_->size();
        const QRect check = widget(frame::kCheck)->geometry();
        window_->setWindowState(state);
        QTRY_COMPARE(window_->windowState(), Qt::WindowStates(Qt::WindowNoState));
        QTRY_COMPARE(window_->size(), own);
        QCOMPARE(widget(frame::kCheck)->geometry(), check);

        for (int time = 2; time <= 3; ++time) {
            window_->setWindowState(state);
            QTRY_COMPARE(window_->windowState(), Qt::WindowStates(Qt::WindowNoState));
        }
        window_->setWindowState(state);
        QTest::qWait(100);
        QCOMPARE(window_->windowState(), Qt::WindowStates(state));
    }

    // A desktop may restore a window it maximised to a size of its own, and
    // mutter restores one it maximised as it first showed it to four fifths of
    // the work area, which can cut off the form. Soon after the desktop says
    // the window given back is normal again, a size smaller than its own is
    // taken back; a larger one stays, and so does any size made later or
    // without a give-back, as by the pupil at the border.
    void aSizeRestoredSmallerThanItsOwnIsTakenBack_data() {
        QTest::addColumn<bool>("givenBack");
        QTest::addColumn<int>("afterMilliseconds");
        QTest::addColumn<QSize>("restored");
        QTest::addColumn<bool>("takenBack");
        const QSize own = formSize();
        QTest::newRow("cut off after a give-back") << true << 0 << own - QSize(34, 26) << true;
        QTest::newRow("narrower after a give-back")
            << true << 0 << QSize(own.width() - 1, own.height()) << true;
        QTest::newRow("larger after a give-back") << true << 0 << own + QSize(100, 80) << false;
        QTest::newRow("smaller long after a give-back")
            << true << 2000 << own - QSize(34, 26) << false;
        QTest::newRow("smaller with no give-back") << false << 0 << own - QSize(34, 26) << false;
    }
    void aSizeRestoredSmallerThanItsOwnIsTakenBack() {
        QFETCH(bool, givenBack);
        QFETCH(int, afterMilliseconds);
        QFETCH(QSize, restored);
        QFETCH(bool, takenBack);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        const QSize own = formSize();
        QCOMPARE(window_->size(), own);
        const QRect check = widget(frame::kCheck)->geometry();
        if (givenBack) {
            window_->setWindowState(Qt::WindowMaximized);
            QTRY_COMPARE(window_->windowHandle()->windowStates(),
                         Qt::WindowStates(Qt::WindowNoState));
            QTRY_COMPARE(window_->size(), own);
        }
        QTest::qWait(afterMilliseconds);
        // The desktop's size, as the platform reports it.
        window_->windowHandle()->resize(restored);
        const QSize expected = takenBack ? own.expandedTo(restored) : restored;
        QTRY_COMPARE(window_->size(), expected);
        QTest::qWait(200);
        QCOMPARE(window_->size(), expected);
        QCOMPARE(widget(frame::kCheck)->geometry(), check);
    }

    // At a fractional scale the edges of a control fall inside screen pixels,
    // and a control hidden, moved or resized has the whole form painted anew
    // (the form paints around the controls that paint themselves whole):
    // a repaint of its own place left a line of Start's border where Start had
    // been (GNOME at 150 %, Qt 6.8). shell.qt.drill_window_fractional runs this
    // at 150 %.
    void aControlThatMovesAtAFractionalScaleRepaintsTheWholeForm_data() {
        QTest::addColumn<int>("change");
        QTest::newRow("hidden") << 0;
        QTest::newRow("moved") << 1;
        QTest::newRow("resized") << 2;
    }
    void aControlThatMovesAtAFractionalScaleRepaintsTheWholeForm() {
        QFETCH(int, change);
        PaintedAreas painted(*window_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        const qreal ratio = window_->devicePixelRatioF();
        if (ratio == std::floor(ratio)) {
            QSKIP("the scale is whole; shell.qt.drill_window_fractional runs this at 150 %");
        }
        // The first painting of the window, then the change's.
        QTRY_VERIFY(painted.any());
        QTest::qWait(50);
        painted.clear();
        QWidget* start = widget(frame::kStart);
        const QRect before = start->geometry();
        switch (change) {
            case 0:
                start->hide();
                break;
            case 1:
                start->move(start->pos() + QPoint(1, 0));
                break;
            default:
                start->resize(start->size() + QSize(1, 0));
                break;
        }
        // Farther than the rounding of the control's own places.
        const QRect places = before.united(start->geometry()).adjusted(-2, -2, 2, 2);
        QTRY_VERIFY2(painted.reachesBeyond(places), qPrintable(painted.describe()));
    }

    void labelsShowTheirCaptionsAndBoxesTheirTexts_data() {
        addRowsOfKinds({ControlKind::Label, ControlKind::TextBox, ControlKind::Button});
    }
    void labelsShowTheirCaptionsAndBoxesTheirTexts() {
        QFETCH(QString, name);
        const ControlSpec& row = testRow(name.toStdString());
        // One call serves all three kinds, the text of a box counting as its caption.
        // fromStdString() decodes UTF-8, so Cyrillic captions compare as text and not as bytes.
        QCOMPARE(QString::fromStdString(window_->view().getCaption(row.name)),
                 drillqt::toQString(row.caption));
    }

    void textBoxesAreCentredAndUnlimited_data() { addRowsOfKinds({ControlKind::TextBox}); }
    void textBoxesAreCentredAndUnlimited() {
        QFETCH(QString, name);
        // The cast gives null for a widget of another class, so this also checks that a TextBox
        // row became a QLineEdit.
        auto* edit = qobject_cast<QLineEdit*>(widget(name));
        QVERIFY(edit != nullptr);
        // The alignment holds vertical bits as well; the mask drops them so that only the
        // horizontal part is compared.
        QCOMPARE(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::Alignment(Qt::AlignHCenter));
        // A QLineEdit accepts 32767 characters unless told otherwise. With 40000 a box left at
        // that limit would cut the text and the sizes would differ.
        const QString longText(40000, QLatin1Char('7'));
        edit->setText(longText);
        QCOMPARE(edit->text().size(), longText.size());
    }

    void onlyTheStartButtonIsTheDefault() {
        for (QPushButton* button : window_->findChildren<QPushButton*>()) {
            // Comparing two booleans checks both directions: Start has to be the default, and a
            // button with another name must not be.
            QCOMPARE(button->isDefault(), button->objectName() == toQString(frame::kStart));
        }
    }

    void timer1TicksEverySecond() {
        // The timer is looked up by its own type because widget() finds widgets only.
        auto* timer = window_->findChild<QTimer*>(toQString(frame::kTimer));
        QVERIFY(timer != nullptr);
        // As a child of the window the timer is destroyed with it and cannot tick into a window
        // that is gone.
        QCOMPARE(timer->parent(), window_.get());
        QCOMPARE(timer->interval(), drill::kTickMilliseconds);
        QVERIFY(!timer->isSingleShot());
    }

    // Qt's focus chain holds the focusable controls in ascending tab index.
    void theFocusChainFollowsTheTabIndex() {
        std::vector<const ControlSpec*> expected;
        for (const ControlSpec& row : testRows()) {
            // A negative tab index keeps a control out of the Tab order. A timer is left out
            // whatever its index, as it cannot take the focus.
            if (row.tabIndex >= 0 && row.kind != ControlKind::Timer) {
                expected.push_back(&row);
            }
        }
        // The stable sort keeps rows with equal tab indexes in the order of the table, so the
        // expected list is the same on every run.
        std::stable_sort(
            expected.begin(), expected.end(),
            [](const ControlSpec* a, const ControlSpec* b) { return a->tabIndex < b->tabIndex; });
        QStringList wanted;
        for (const ControlSpec* row : expected) {
            wanted << drillqt::toQString(row->name);
        }
        QStringList chain;
        // Starting at the lowest tab index lines the two lists up without rotating either. front()
        // needs at least one focusable row in the table.
        QWidget* const first = widget(wanted.front());
        QWidget* step = first;
        // The chain is a ring, so the walk ends when it is back at its start. The test stands at
        // the end of the loop because the first widget has to be recorded too.
        do {
            // The ring also links labels, frames and the window itself; only what can take the
            // focus is compared.
            if (step->focusPolicy() != Qt::NoFocus && step != window_.get()) {
                chain << step->objectName();
            }
            // The step goes to the next widget even if that one is hidden or disabled, so this
            // test sees the full order and needs no window on screen.
            step = step->nextInFocusChain();
        } while (step != first);
        // The lists must agree in length too: a focusable widget without a tab index in the table
        // would show up as an extra name.
        QCOMPARE(chain, wanted);
    }

    // Tab moves to the next control by tab index that is shown and enabled.
    void tabSkipsHiddenAndDisabledControls_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("disabled");
        QTest::addColumn<QString>("next");
        QTest::newRow("b to Start while it is shown") << toQString(kSecondField) << QStringList{}
                                                      << QStringList{} << toQString(frame::kStart);
        // Only Start is listed as hidden. The other hidden buttons and the disabled counters of
        // the row's title are already so in a fresh window.
        QTest::newRow("b to c past hidden buttons and disabled counters")
            << toQString(kSecondField) << QStringList{toQString(frame::kStart)} << QStringList{}
            << toQString(kThirdField);
        QTest::newRow("a to b") << toQString(kFirstField) << QStringList{} << QStringList{}
                                << toQString(kSecondField);
        QTest::newRow("c to the toggle")
            << toQString(kThirdField) << QStringList{} << QStringList{} << toQString(kToggle);
        // With the toggle disabled nothing after c can take the focus, so Tab wraps round to the
        // start of the order, where Check stands.
        QTest::newRow("c past a disabled toggle around to Check")
            << toQString(kThirdField) << QStringList{} << QStringList{toQString(kToggle)}
            << toQString(frame::kCheck);
        QTest::newRow("Check to a, past the hidden Next")
            << toQString(frame::kCheck) << QStringList{} << QStringList{} << toQString(kFirstField);
        // Both skips at once: the disabled toggle sends Tab round the end, and the hidden Check
        // then passes it on to a.
        QTest::newRow("c around past hidden Check to a")
            << toQString(kThirdField) << QStringList{toQString(frame::kCheck)}
            << QStringList{toQString(kToggle)} << toQString(kFirstField);
    }
    void tabSkipsHiddenAndDisabledControls() {
        QFETCH(QString, from);
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, disabled);
        QFETCH(QString, next);
        // The states are set before the window is shown, so the focus does not first land on a
        // control that is then taken away.
        for (const QString& name : hidden) {
            window_->view().setVisible(name.toStdString(), false);
        }
        for (const QString& name : disabled) {
            window_->view().setEnabled(name.toStdString(), false);
        }
        window_->show();
        window_->activateWindow();
        // QApplication::focusWidget() reports a widget only once the window is active, so setting
        // the focus earlier would leave the comparisons below with null.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        widget(from)->setFocus(Qt::OtherFocusReason);
        // Confirms the starting point, so that a failure further down is about the Tab key and not
        // about the focus never having arrived.
        QCOMPARE(QApplication::focusWidget(), widget(from));
        QTest::keyClick(widget(from), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != nullptr);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }

    // The faces the tables name are missing on Linux; their stand-ins must be
    // narrow enough for the labels that do not size themselves.
    void fixedLabelsHoldTheirCaptions_data() {
        QTest::addColumn<QString>("name");
        for (const ControlSpec& row : testRows()) {
            // A label that sizes itself grows with its text, and an empty caption needs no room;
            // neither can be too narrow.
            if (row.kind == ControlKind::Label && !row.autoSize && !row.caption.empty()) {
                QTest::newRow(std::string(row.name).c_str()) << drillqt::toQString(row.name);
            }
        }
    }
    void fixedLabelsHoldTheirCaptions() {
        QFETCH(QString, name);
        auto* label = window_->findChild<QLabel*>(name);
        // Measured in the font the label really got on this machine, which is also the family the
        // message names through QFontInfo. A caption exactly as wide as its label still passes.
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(needed <= label->width(),
                 qPrintable(QStringLiteral("\"%1\" in %2 needs %3 px of %4")
                                .arg(label->text(), QFontInfo(label->font()).family())
                                .arg(needed)
                                .arg(label->width())));
    }

    // Labels lie under text boxes and buttons whatever their rows' order: the
    // verdict grows over the place of Check and Next and must not hide them.
    void aLongVerdictLeavesCheckAndNextInFront_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Check") << toQString(frame::kCheck);
        QTest::newRow("Next") << toQString(frame::kNext);
    }
    void aLongVerdictLeavesCheckAndNextInFront() {
        QFETCH(QString, button);
        window_->show();
        window_->view().setCaption(frame::kVerdict, "Неправильно!");
        // Exactly one of the two buttons is shown: the row "Check" shows Check and hides Next, the
        // row "Next" does the reverse.
        window_->view().setVisible(frame::kCheck, button == toQString(frame::kCheck));
        window_->view().setVisible(frame::kNext, button == toQString(frame::kNext));
        QWidget* shown = widget(button);
        // If the two did not overlap, the colour below would be right whatever lay in front, and
        // the test would prove nothing.
        QVERIFY2(widget(frame::kVerdict)->geometry().intersects(shown->geometry()),
                 "the verdict should reach over the button");
        // The point lies 6 px in and 18 px down, clear of the button's frame and its centred
        // caption. geometry() counts from the parent, so this use of it as a place in the picture
        // takes the button to be a direct child of the window.
        const QColor painted = picture().pixelColor(shown->geometry().topLeft() + QPoint(6, 18));
        const QColor expected = toQColor(testRow(button.toStdString()).back);
        QVERIFY2(painted == expected,
                 qPrintable(painted.name() + " instead of " + expected.name()));
    }

    // Qt draws a parent's children in order, the last in front. A label or a
    // shape listed after a box, a button or a frame still lies behind it, and
    // the outline Shape1, listed before the grade, is drawn over it.
    void layersStandInFrontWhateverTheOrderOfTheirRows_data() {
        QTest::addColumn<QString>("front");
        QTest::addColumn<QString>("behind");
        QTest::newRow("a box over a later label in its frame")
            << toQString(frame::kSolved) << toQString(frame::kFirstTryCaption);
        QTest::newRow("the frame over a later label")
            << toQString(frame::kCounters) << toQString(frame::kProblemMinutes);
        QTest::newRow("a button over a later bar") << toQString(kToggle) << toQString(kBar);
        QTest::newRow("Check over the verdict")
            << toQString(frame::kCheck) << toQString(frame::kVerdict);
        QTest::newRow("Next over the verdict")
            << toQString(frame::kNext) << toQString(frame::kVerdict);
        QTest::newRow("the grade's outline over the grade")
            << toQString(frame::kGradeFrame) << toQString(frame::kGrade);
    }
    void layersStandInFrontWhateverTheOrderOfTheirRows() {
        QFETCH(QString, front);
        QFETCH(QString, behind);
        QWidget* above = widget(front);
        QWidget* below = widget(behind);
        QVERIFY(above != nullptr && below != nullptr);
        // Order among children means something only under one parent, so a pair in a data row has
        // to share it.
        QCOMPARE(above->parentWidget(), below->parentWidget());
        const QObjectList siblings = above->parentWidget()->children();
        // A larger index means drawn later and so in front. This compares the order alone and
        // holds for hidden widgets too; the painted result is checked for Check and Next above.
        QVERIFY(siblings.indexOf(above) > siblings.indexOf(below));
    }

    void theGradesFrameIsDrawnWholeOverTheGrade() { verifyGradeFrameDrawnOverTheGrade(*window_); }

    void theApplicationUsesTheFusionLook() {
        // The application's style is a proxy wrapped around the real one, so the name has to be
        // asked of its base style. The cast gives null if the proxy is missing.
        auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(style != nullptr);
        QCOMPARE(style->baseStyle()->name(), QStringLiteral("fusion"));
    }

    // What is painted, not only what the palettes say.
    void buttonsAndLabelsPaintTheirOwnColours_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<int>("tolerance");
        // Away from the centred caption and from the frame.
        QTest::newRow("Start button") << toQString(frame::kStart) << QPoint(6, 18) << 0;
        // The top left corner; the digit stands at the right.
        QTest::newRow("total clock minutes")
            << toQString(frame::kTotalMinutes) << QPoint(1, 1) << 0;
        // A disabled box still has to show the colour of its row and not a greyed one.
        QTest::newRow("disabled counter box") << toQString(frame::kSolved) << QPoint(5, 16) << 0;
        QTest::newRow("answer box") << toQString(kFirstField) << QPoint(5, 20) << 0;
    }
    void buttonsAndLabelsPaintTheirOwnColours() {
        QFETCH(QString, name);
        QFETCH(QPoint, offset);
        QFETCH(int, tolerance);
        const ControlSpec& row = testRow(name.toStdString());
        QWidget* control = widget(name);
        // mapTo() adds up the positions of all parents between, which a counter inside its frame
        // needs; its own geometry() would point to the wrong place in the window.
        const QPoint at = control->mapTo(window_.get(), offset);
        const QColor painted = picture().pixelColor(at);
        // With a tolerance of 0, as in each row above, the pixel has to match the table's colour
        // exactly.
        QVERIFY2(isNear(painted, toQColor(row.back), tolerance),
                 qPrintable(QStringLiteral("%1 painted %2 at %3,%4 instead of %5")
                                .arg(name, painted.name())
                                .arg(at.x())
                                .arg(at.y())
                                .arg(toQColor(row.back).name())));
    }

    // Shape1's square has the smaller side of its box (1815 twips, 121 px) and
    // stands in the middle of its 145 px height, so the box's top 12 px stay bare.
    void theGradeFrameIsASquareCentredInItsBox() {
        const ControlSpec& row = testRow(frame::kGradeFrame);
        auto* shape = window_->findChild<ShapeWidget*>(toQString(frame::kGradeFrame));
        QVERIFY(shape != nullptr);
        // At 15 twips to the pixel 1815 / 15 = 121, and (145 - 121) / 2 = 12 px are left above the
        // square. The rectangle is in the shape's own coordinates, hence x = 0.
        QCOMPARE(shape->outline(), QRect(0, 12, 121, 121));
        const QImage image = picture();
        const QPoint box = shape->pos();
        const QColor border = toQColor(row.fore);
        const QColor pink = QColor(255, 192, 255);
        // The middle of the top edge, 5 px thick, above the grade label.
        QVERIFY(isNear(image.pixelColor(box + QPoint(60, 14)), border, 8));
        // Row 5 is inside the 12 bare rows, so the form shows there; row 14, tested just before,
        // is 2 px into the square and hits its edge.
        QVERIFY(isNear(image.pixelColor(box + QPoint(60, 5)), pink, 0));
        // The left edge and, with no fill, the form inside it.
        QVERIFY(isNear(image.pixelColor(box + QPoint(2, 72)), border, 8));
        // Row 72 is the middle of the square, 12 + 60. Column 2 falls on the left edge and column
        // 12 is already past its 5 px, where a filled shape would hide the pink.
        QVERIFY(isNear(image.pixelColor(box + QPoint(12, 72)), pink, 0));
    }

    // The frame's names come from the shared table, the window's own from its
    // design; the rest read by their captions.
    void controlsCarryTheirAccessibleNames_data() {
        // This call has to come first: it brings the columns "name" and "spoken" as well, which
        // the rows added below rely on.
        addFrameAccessibleNameRows();
        QTest::newRow("own text box") << toQString(kFirstField) << "первое поле";
        QTest::newRow("own button") << toQString(kToggle) << "переключатель";
        QTest::newRow("label by its caption") << toQString(kFixedLabel) << "c=";
    }
    void controlsCarryTheirAccessibleNames() {
        QFETCH(QString, name);
        QFETCH(QString, spoken);
        QCOMPARE(accessibleText(widget(name), QAccessible::Name), spoken);
    }

    void theProgramIsKnownByItsDesktopIdAndTakesTheThemesIcon() {
        // A theme of one icon, named by the id, stands in for the installed one.
        QTemporaryDir themes;
        QVERIFY(themes.isValid());
        const QString theme = themes.filePath(QStringLiteral("drilltest"));
        QVERIFY(QDir().mkpath(theme + QStringLiteral("/16x16/apps")));
        QFile index(theme + QStringLiteral("/index.theme"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        // The directory named here has to be the one the picture is saved in, and its section has
        // to give the picture's size; otherwise the theme would not offer the icon.
        index.write(
            "[Icon Theme]\nName=drilltest\nDirectories=16x16/apps\n\n"
            "[16x16/apps]\nSize=16\nType=Fixed\n");
        // Closing writes the buffered text to disk before Qt reads the theme.
        index.close();
        const QString id = drillqt::toQString(kTestDesktopId);
        QImage picture(16, 16, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(theme + QStringLiteral("/16x16/apps/") + id + QStringLiteral(".png")));
        // The search paths and the theme name are global to the process, so both are kept for the
        // tests that follow.
        const QStringList searchPaths = QIcon::themeSearchPaths();
        const QString themeName = QIcon::themeName();
        QIcon::setThemeSearchPaths({themes.path()});
        QIcon::setThemeName(QStringLiteral("drilltest"));
        // A failed check returns from the function at once, and the guard restores the settings
        // then too. Declared after the temporary directory, it runs before that is deleted, so Qt
        // is not left pointing at a removed theme.
        const auto restore = qScopeGuard([&] {
            QIcon::setThemeSearchPaths(searchPaths);
            QIcon::setThemeName(themeName);
        });

        prepareApplication(*qApp, testDesign());
        // A second window is needed because init() built window_ before the theme was in place.
        DrillWindow window(testDesign());
        const QIcon icon = window.windowIcon();
        QCOMPARE(QGuiApplication::desktopFileName(), id);
        QVERIFY(!icon.isNull());
        // An icon taken from a theme carries the name it was asked for, while one loaded from a
        // file has none; the name thus shows where the icon came from.
        QCOMPARE(icon.name(), id);
    }

    // Without Qt's SVG support no icon of the programs can be read, and the
    // window would show none without a word; an unreadable icon stands in.
    void aWindowWhoseIconCannotBeReadSaysWhy() {
        // A copy with only the id changed, so the other tests keep the design as it is.
        drill::WindowDesign design = testDesign();
        design.desktopId = "ru.algebradrills.Unreadable";
        // Besides hiding the warning, this makes the test fail if it does not come. It has to
        // stand before the window is built, and the anchors and escaped dots demand the whole
        // text.
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(QStringLiteral(
                "^The window has no icon: Qt cannot read :/icons/ru\\.algebradrills\\.Unreadable"
                "\\.svg\\. Its SVG support is probably not installed \\(Debian's package "
                "qt6-svg-plugins; libqt6svg6 on Debian 12\\)\\.$")));
        // Qt's own complaint about the file comes once or twice, as the
        // release has it; it is not the window's message and is let pass.
        static QtMessageHandler passOn = nullptr;
        // A message handler is a plain function pointer, so the lambda cannot capture and the
        // earlier handler is kept in a static variable. That one is Qt Test's own, which checks
        // the expected warning.
        passOn = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
                // Only messages with this beginning are dropped. The others are handed on, the
                // window's warning among them, or ignoreMessage() would wait for it in vain.
                if (!message.startsWith(QStringLiteral("Cannot read file ':/icons/"))) {
                    passOn(type, context, message);
                }
            });
        // The handler is put back on every way out, a failed check included, so later tests report
        // their messages as usual.
        const auto restore = qScopeGuard([] { qInstallMessageHandler(passOn); });
        DrillWindow window(design);
        QVERIFY(window.windowIcon().isNull());
    }

    // A button of its own colour shows the pupil that the press took: while
    // held down, by the mouse or by Space, it is painted darker in the same
    // hue, and in its own colour again once let go. Start is cyan
    // (&H00FFFF80&), Next green (&H0000C000&).
    void aButtonOfItsOwnColourDarkensWhileHeldDown_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QColor>("own");
        QTest::addColumn<bool>("bySpace");
        QTest::newRow("Start, by the mouse")
            << toQString(frame::kStart) << QColor(128, 255, 255) << false;
        QTest::newRow("Start, by Space")
            << toQString(frame::kStart) << QColor(128, 255, 255) << true;
        QTest::newRow("Next, by the mouse")
            << toQString(frame::kNext) << QColor(0, 192, 0) << false;
    }
    void aButtonOfItsOwnColourDarkensWhileHeldDown() {
        QFETCH(QString, button);
        QFETCH(QColor, own);
        QFETCH(bool, bySpace);
        window_->view().setVisible(button.toStdString(), true);
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        auto* pressed = qobject_cast<QPushButton*>(widget(button));
        QVERIFY(pressed != nullptr);
        // Away from the centred caption and from the frame.
        const QPoint at = pressed->mapTo(window_.get(), QPoint(6, 18));
        QCOMPARE(picture().pixelColor(at), own);
        if (bySpace) {
            pressed->setFocus(Qt::TabFocusReason);
            QTest::keyPress(pressed, Qt::Key_Space);
        } else {
            QTest::mousePress(pressed, Qt::LeftButton);
        }
        QVERIFY(pressed->isDown());
        const QColor held = picture().pixelColor(at);
        if (bySpace) {
            QTest::keyRelease(pressed, Qt::Key_Space);
        } else {
            QTest::mouseRelease(pressed, Qt::LeftButton);
        }
        QCOMPARE(picture().pixelColor(at), own);
        const QString seen = held.name() + QStringLiteral(" while held, ") + own.name();
        QVERIFY2(held.valueF() <= own.valueF() * 0.95 && held.valueF() >= own.valueF() * 0.6,
                 qPrintable(seen + QStringLiteral(": not a little darker")));
        QVERIFY2(std::abs(held.hsvHue() - own.hsvHue()) <= 4 &&
                     std::abs(held.hsvSaturationF() - own.hsvSaturationF()) <= 0.05,
                 qPrintable(seen + QStringLiteral(": not the same colour")));
    }

    // A pupil who works by keyboard sees where the focus is: a button of its
    // own colour is outlined in the blue of Qt's light Fusion focus frame
    // while it has the focus, and so is Start, the default button that Enter
    // presses; any other is outlined in a shade of its own colour.
    void aButtonOfItsOwnColourShowsTheFocus_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("outlinedInBlue");
        QTest::newRow("Start, the default") << toQString(frame::kStart) << false << true;
        QTest::newRow("Check, with the focus") << toQString(frame::kCheck) << true << true;
        QTest::newRow("Check, without it") << toQString(frame::kCheck) << false << false;
    }
    void aButtonOfItsOwnColourShowsTheFocus() {
        QFETCH(QString, button);
        QFETCH(bool, focused);
        QFETCH(bool, outlinedInBlue);
        const QPalette plain = lightFusionPalette();
        if (plain.color(QPalette::Window).lightness() < 128) {
            QSKIP("Qt's Fusion look follows a dark desktop here: no light colours to compare");
        }
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QWidget* outlined = widget(button);
        (focused ? outlined : widget(kFirstField))->setFocus(Qt::TabFocusReason);
        QCOMPARE(outlined->hasFocus(), focused);
        const QColor top =
            picture().pixelColor(outlined->mapTo(window_.get(), QPoint(outlined->width() / 2, 0)));
        const QColor blue = plain.color(QPalette::Active, QPalette::Highlight);
        QVERIFY2((top == blue) == outlinedInBlue,
                 qPrintable(QStringLiteral("outlined in ") + top.name()));
    }

    // Where a row leaves a colour to the system, what a pupil meets is painted
    // in the colours of Qt's own light Fusion look on a plain desktop: a
    // selection in an answer field, the caption of a disabled button, and
    // the texts of a window that has lost the keyboard to another one. The
    // text's colour is the darkest pixel inside the control's border.
    void statesPaintInTheLightFusionColours_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("windowActive");
        QTest::addColumn<int>("textRole");
        const int buttonText = QPalette::ButtonText;
        QTest::newRow("a button's caption")
            << toQString(kToggle) << QString() << false << true << true << buttonText;
        QTest::newRow("a disabled button's caption")
            << toQString(kToggle) << QString() << false << false << true << buttonText;
        QTest::newRow("a button's caption, window inactive")
            << toQString(kToggle) << QString() << false << true << false << buttonText;
        QTest::newRow("a label, window inactive")
            << toQString(frame::kSolvedCaption) << QString() << false << true << false
            << int(QPalette::WindowText);
        QTest::newRow("typed digits, window inactive")
            << toQString(kFirstField) << QStringLiteral("123") << false << true << false
            << int(QPalette::Text);
        QTest::newRow("selected digits") << toQString(kFirstField) << QStringLiteral("123") << true
                                         << true << true << int(QPalette::HighlightedText);
        QTest::newRow("selected digits, window inactive")
            << toQString(kFirstField) << QStringLiteral("123") << true << true << false
            << int(QPalette::HighlightedText);
    }
    void statesPaintInTheLightFusionColours() {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(bool, selected);
        QFETCH(bool, enabled);
        QFETCH(bool, windowActive);
        QFETCH(int, textRole);
        const QPalette plain = lightFusionPalette();
        if (plain.color(QPalette::Window).lightness() < 128) {
            QSKIP("Qt's Fusion look follows a dark desktop here: no light colours to compare");
        }
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QWidget* control = widget(name);
        if (!typed.isEmpty()) {
            control->setFocus(Qt::MouseFocusReason);
            QTest::keyClicks(control, typed);
        }
        if (selected) {
            qobject_cast<QLineEdit*>(control)->selectAll();
        }
        window_->view().setEnabled(name.toStdString(), enabled);
        QWidget elsewhere;
        if (!windowActive) {
            elsewhere.resize(50, 50);
            elsewhere.show();
            elsewhere.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
            QVERIFY(!window_->isActiveWindow());
        }
        const QPalette::ColorGroup group = !enabled       ? QPalette::Disabled
                                           : windowActive ? QPalette::Active
                                                          : QPalette::Inactive;
        const QImage image = picture();
        const QRect inside = QRect(control->mapTo(window_.get(), QPoint(0, 0)), control->size())
                                 .adjusted(3, 3, -3, -3);
        if (selected) {
            const QColor highlight = plain.color(group, QPalette::Highlight);
            QVERIFY2(
                pixelsOf(image, inside, highlight) >= 20,
                qPrintable(QStringLiteral("the selection is not painted in ") + highlight.name()));
            const QColor text = plain.color(group, QPalette::HighlightedText);
            QVERIFY2(pixelsOf(image, inside, text) > 0,
                     qPrintable(QStringLiteral("the selected digits are not painted in ") +
                                text.name()));
            return;
        }
        const QColor expected = plain.color(group, static_cast<QPalette::ColorRole>(textRole));
        const QColor darkest = darkestIn(image, inside);
        QVERIFY2(isNear(darkest, expected, 8),
                 qPrintable(QStringLiteral("the text is painted in %1, not %2")
                                .arg(darkest.name(), expected.name())));
    }

    void theBarShapeIsFilled() {
        const ControlSpec& row = testRow(kBar);
        QWidget* shape = widget(toQString(kBar));
        // The centre is the place that tells a filled shape from an outline: without a fill the
        // form's colour would show here.
        const QColor middle = picture().pixelColor(shape->geometry().center());
        QVERIFY2(isNear(middle, toQColor(row.back), 0), qPrintable(middle.name()));
    }
};

}  // namespace drillqt::testing

// The include that follows is needed because a class with Q_OBJECT is defined in this source file:
// its generated code has to be compiled together with the class.
DRILL_WIDGET_TEST_MAIN(drillqt::testing::DrillWindowTest)
#include "drill_window_test.moc"
