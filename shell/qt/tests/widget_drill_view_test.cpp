// SPDX-License-Identifier: MIT
// The DrillView over real widgets, and the road from the widgets' signals to
// the drill cycle.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTimer>
#include <QtGlobal>
#include <QtTest>

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/control_names.h"
#include "shell/drill_cycle.h"
#include "shell/drill_problem.h"
#include "shell/qt/control_builder.h"
#include "shell/qt/drill_app.h"
#include "shell/qt/drill_window.h"
#include "shell/qt/qt_text.h"
#include "shell/qt/testing/accessibility_probe.h"
#include "shell/qt/testing/widget_test.h"
#include "shell/qt/tests/test_window.h"

namespace drillqt::testing {
namespace {

namespace frame = drill::frame;
namespace row = drill::row;
using namespace test_window;

std::string text(const QString& value) {
    return value.toStdString();
}

}  // namespace

class WidgetDrillViewTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DrillWindow> window_;

    drill::DrillView& view() { return window_->view(); }
    template <class Widget = QWidget>
    Widget* widget(std::string_view name) const {
        return window_->findChild<Widget*>(toQString(name));
    }
    void showActive() {
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

private slots:
    void initTestCase() { prepareApplication(*qApp); }
    void init() { window_ = std::make_unique<DrillWindow>(testDesign()); }
    void cleanup() { window_.reset(); }

    // The size is the caption's in the label's font, whole pixels in twips; the
    // left and top edges stay where they were. A shown window measures at every
    // change.
    void aSelfSizingLabelTakesItsCaptionsSizeAtOnce_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("coefficient, two digits") << toQString(row::kA) << "+17";
        QTest::newRow("coefficient, a bare sign") << toQString(row::kA) << "-";
        QTest::newRow("verdict from empty") << toQString(frame::kVerdict) << "Неправильно!";
        QTest::newRow("mean mark with a separator") << toQString(frame::kMeanMark) << "4,83";
        QTest::newRow("prompt") << toQString(kPrompt) << "Определите коэффициенты:";
    }
    void aSelfSizingLabelTakesItsCaptionsSizeAtOnce() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        const std::string control = text(name);
        auto* label = window_->findChild<QLabel*>(name);
        const double left = view().getLeft(control);
        const QPoint corner = label->pos();
        window_->show();

        view().setCaption(control, text(caption));

        QCOMPARE(QString::fromStdString(view().getCaption(control)), caption);
        QCOMPARE(view().getLeft(control), left);
        QCOMPARE(label->pos(), corner);
        QCOMPARE(view().getWidth(control), label->width() * 15.0);
        QCOMPARE(label->size(), label->sizeHint());
        QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(caption),
                 qPrintable(QStringLiteral("%1 px for a caption of %2 px")
                                .arg(label->width())
                                .arg(label->fontMetrics().horizontalAdvance(caption))));
    }

    void aLongerCaptionMakesALabelWider() {
        view().setCaption(row::kA, "-");
        const double sign = view().getWidth(row::kA);
        view().setCaption(row::kA, "-17");
        const double threeCharacters = view().getWidth(row::kA);
        QVERIFY2(threeCharacters > 2.5 * sign,
                 qPrintable(QStringLiteral("%1 twips against %2").arg(threeCharacters).arg(sign)));
    }

    void anEmptyCaptionHasNoWidth() {
        view().setCaption(row::kA, "");
        QCOMPARE(view().getWidth(row::kA), 0.0);
        QCOMPARE(widget(row::kA)->width(), 0);
        // Its row's height, 1590 twips, whatever height its last caption had.
        QCOMPARE(widget(row::kA)->height(), 106);
    }

    void aSelfSizingLabelFollowsItsFontSize() {
        const double widthAtLoad = view().getWidth(row::kA);
        const int heightAtLoad = widget(row::kA)->height();
        view().setFontSize(row::kA, 54);
        QCOMPARE(view().getFontSize(row::kA), 54.0);
        QVERIFY(view().getWidth(row::kA) < widthAtLoad);
        QVERIFY(widget(row::kA)->height() < heightAtLoad);
        QCOMPARE(view().getWidth(row::kA), widget(row::kA)->width() * 15.0);
        QCOMPARE(view().getLeft(row::kA), 1935.0);
        QCOMPARE(widget(row::kA)->y(), 240);
    }

    void fontSizesMayBeFractional() {
        view().setFontSize(row::kA, 32.5);
        QCOMPARE(view().getFontSize(row::kA), 32.5);
        QCOMPARE(widget(row::kA)->font().pointSizeF(), 32.5);
    }

    void theSameFaceAgainChangesNoWidth() {
        window_->show();
        const double before = view().getWidth(row::kA);
        view().setFontName(row::kA, "Courier New");
        QCOMPARE(view().getWidth(row::kA), before);
        view().setFontName(row::kA, "DejaVu Sans");
        QCOMPARE(widget(row::kA)->font().family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(view().getWidth(row::kA), widget(row::kA)->width() * 15.0);
    }

    void aFixedLabelKeepsItsSize() {
        view().setCaption(kFixedLabel, "a much longer caption");
        QCOMPARE(view().getWidth(kFixedLabel), 1140.0);
        QCOMPARE(widget(kFixedLabel)->size(), QSize(76, 73));
    }

    // A width set by the logic holds until the caption or font changes again.
    void anExplicitWidthHoldsUntilTheNextCaption() {
        view().setCaption(row::kA, "");
        view().setWidth(row::kA, 1);
        QCOMPARE(view().getWidth(row::kA), 1.0);
        QCOMPARE(widget(row::kA)->width(), 0);
        view().setCaption(row::kA, "5");
        QVERIFY(view().getWidth(row::kA) > 15.0);
    }

    // A window not shown yet measures its labels later, not differently: a
    // width read before the show is already the measured one, and once shown
    // every label stands as in a shown window, which measures each change at
    // once.
    void aWindowShownLaterEndsAsOneThatMeasuredAtOnce() {
        showActive();
        DrillWindow loading(testDesign());
        const auto change = [](drill::DrillView& changed) {
            changed.setFontSize(row::kA, 54);
            changed.setCaption(row::kA, "-17");
            changed.setCaption(frame::kVerdict, "Неправильно!");
            changed.setWidth(frame::kVerdict, 600);
            changed.setCaption(kPrompt, "");
            changed.setFontName(frame::kMeanMark, "DejaVu Sans");
        };
        change(loading.view());
        change(view());
        QCOMPARE(loading.view().getWidth(row::kA), view().getWidth(row::kA));
        QCOMPARE(loading.view().getWidth(frame::kVerdict), 600.0);

        loading.show();
        const QList<QLabel*> labels = window_->findChildren<QLabel*>();
        QVERIFY(!labels.isEmpty());
        for (const QLabel* label : labels) {
            const auto* twin = loading.findChild<QLabel*>(label->objectName());
            QVERIFY(twin != nullptr);
            QVERIFY2(twin->geometry() == label->geometry(), qPrintable(label->objectName()));
        }
    }

    void leftEdgesKeepTheirFractionAndStandAtTheNearestPixel_data() {
        QTest::addColumn<double>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("the table's left") << 1935.0 << 129;
        QTest::newRow("half a twip") << 1234.5 << 82;
        QTest::newRow("a centred row") << 3212.25 << 214;
        QTest::newRow("half a pixel rounds up") << 22.5 << 2;
        QTest::newRow("just below half a pixel") << 7.4 << 0;
        QTest::newRow("zero") << 0.0 << 0;
    }
    void leftEdgesKeepTheirFractionAndStandAtTheNearestPixel() {
        QFETCH(double, twips);
        QFETCH(int, pixels);
        view().setLeft(row::kA, twips);
        QCOMPARE(view().getLeft(row::kA), twips);
        QCOMPARE(widget(row::kA)->x(), pixels);
        QCOMPARE(widget(row::kA)->y(), 240);
    }

    // What layoutEquation does: each label starts where the one before ends.
    void chainedLabelsTouch() {
        view().setCaption(row::kA, "-3");
        view().setLeft(row::kA, 2000.5);
        view().setLeft(kPrompt, view().getLeft(row::kA) + view().getWidth(row::kA));
        QCOMPARE(widget(kPrompt)->x(), widget(row::kA)->geometry().right() + 1);
    }

    void textBoxesKeepTheirTextWhileDisabledOrHidden_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("visible");
        QTest::newRow("disabled") << false << true;
        QTest::newRow("hidden") << true << false;
        QTest::newRow("disabled and hidden") << false << false;
    }
    void textBoxesKeepTheirTextWhileDisabledOrHidden() {
        QFETCH(bool, enabled);
        QFETCH(bool, visible);
        view().setText(kFirstField, "-12");
        view().setEnabled(kFirstField, enabled);
        view().setVisible(kFirstField, visible);
        QCOMPARE(view().getText(kFirstField), std::string("-12"));
        view().setText(kFirstField, "");
        QCOMPARE(view().getText(kFirstField), std::string());
        view().setText(kFirstField, "5/7");
        QCOMPARE(view().getText(kFirstField), std::string("5/7"));
        QCOMPARE(widget(kFirstField)->isEnabled(), enabled);
        QCOMPARE(widget(kFirstField)->isVisibleTo(window_.get()), visible);
    }

    void aDisabledTextBoxShowsItsOwnColoursAndTakesNoTyping() {
        view().setText(kSecondField, "3");
        view().setEnabled(kSecondField, false);
        auto* box = widget<QLineEdit>(kSecondField);
        const QPalette palette = box->palette();
        // &H00FFFFC0& on &H00000000&.
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::Base), QColor(192, 255, 255));
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::Text), QColor(0, 0, 0));
        QTest::keyClicks(box, "9");
        QCOMPARE(box->text(), QStringLiteral("3"));
    }

    void aHiddenControlKeepsItsCaption() {
        view().setCaption(kPrompt, "Решить уравнение:");
        view().setVisible(kPrompt, false);
        QCOMPARE(view().getCaption(kPrompt), std::string("Решить уравнение:"));
        view().setVisible(kPrompt, true);
        QVERIFY(widget(kPrompt)->isVisibleTo(window_.get()));
    }

    void aDescriptionIsReadBesideTheName() {
        view().setDescription(kFirstField, "шесть икс квадрат минус пять икс плюс один равно нулю");
        QCOMPARE(accessibleText(widget(kFirstField), QAccessible::Description),
                 QStringLiteral("шесть икс квадрат минус пять икс плюс один равно нулю"));
        QCOMPARE(accessibleText(widget(kFirstField), QAccessible::Name),
                 QStringLiteral("первое поле"));
        view().setDescription(kFirstField, "");
        QCOMPARE(accessibleText(widget(kFirstField), QAccessible::Description), QString());
    }

    // A note follows the table's name, once however often it is given, and
    // goes again with its name left as it was.
    void aNoteFollowsTheNameUntilItIsTakenAway() {
        drillqt::testing::startListening();
        view().setNameNote(kFirstField, "Неправильно!");
        view().setNameNote(kFirstField, "Неправильно!");
        QCOMPARE(accessibleText(widget(kFirstField), QAccessible::Name),
                 QStringLiteral("первое поле: Неправильно!"));
        view().setNameNote(kFirstField, "шесть икс квадрат равно нулю");
        QCOMPARE(accessibleText(widget(kFirstField), QAccessible::Name),
                 QStringLiteral("первое поле: шесть икс квадрат равно нулю"));
        view().setNameNote(kFirstField, "");
        view().setNameNote(kFirstField, "");
        QCOMPARE(accessibleText(widget(kFirstField), QAccessible::Name),
                 QStringLiteral("первое поле"));
        QStringList named;
        for (const drillqt::testing::HeardEvent& event : drillqt::testing::eventsHeard()) {
            if (event.type == QAccessible::NameChanged) {
                named << event.name;
            }
        }
        QCOMPARE(named, (QStringList{QStringLiteral("первое поле: Неправильно!"),
                                     QStringLiteral("первое поле: шесть икс квадрат равно нулю"),
                                     QStringLiteral("первое поле")}));
    }

    // A label named for what it shows tells its value as its description, from
    // the start and after every change; an unnamed one is read by its caption.
    void aLabelIsReadByItsNameAndCaption_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("mean mark as loaded")
            << toQString(frame::kMeanMark) << QString() << "средняя оценка"
            << "0";
        QTest::newRow("mean mark") << toQString(frame::kMeanMark) << "4,5"
                                   << "средняя оценка"
                                   << "4,5";
        QTest::newRow("grade") << toQString(frame::kGrade) << "5"
                               << "оценка"
                               << "5";
        QTest::newRow("unnamed") << toQString(kPrompt) << "Решить уравнение:"
                                 << "Решить уравнение:" << QString();
    }
    void aLabelIsReadByItsNameAndCaption() {
        QFETCH(QString, label);
        QFETCH(QString, caption);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QWidget* shown = window_->findChild<QLabel*>(label);
        if (!caption.isNull()) {
            view().setCaption(text(label), text(caption));
        }
        QCOMPARE(accessibleText(shown, QAccessible::Name), name);
        QCOMPARE(accessibleText(shown, QAccessible::Description), description);
    }

    // The mean mark and the grade tell a reader of a new value once, and of
    // the same value given again not at all: a reader may say each change.
    void aLabelTellsOfANewValueOnce_data() {
        QTest::addColumn<QString>("label");
        QTest::newRow("mean mark") << toQString(frame::kMeanMark);
        QTest::newRow("grade") << toQString(frame::kGrade);
    }
    void aLabelTellsOfANewValueOnce() {
        QFETCH(QString, label);
        startListening();
        for (const char* value : {"5", "5", "4", "4"}) {
            view().setCaption(text(label), value);
        }
        QStringList told;
        for (const drillqt::testing::HeardEvent& event : drillqt::testing::eventsHeard()) {
            if (event.type == QAccessible::DescriptionChanged ||
                event.type == QAccessible::NameChanged) {
                told << event.name + QStringLiteral(", ") + event.description;
            }
        }
        const QString name = accessibleText(widget(text(label)), QAccessible::Name);
        QCOMPARE(told, (QStringList{name + QStringLiteral(", 5"), name + QStringLiteral(", 4")}));
    }

    // What is spoken is the label's caption at the moment of the alert.
    void anAnnouncedLabelRaisesAnAlertWithItsCaption() {
        startListening();
        view().setCaption(frame::kVerdict, "Неправильно!");
        view().announce(frame::kVerdict);
        view().setCaption(frame::kVerdict, "Правильно!");
        view().announce(frame::kVerdict);
        const std::vector<HeardAlert> alerts = alertsHeard();
        QCOMPARE(alerts.size(), std::size_t{2});
        for (const HeardAlert& alert : alerts) {
            QCOMPARE(alert.source.data(), static_cast<QObject*>(widget(frame::kVerdict)));
        }
        QCOMPARE(alerts[0].name, QStringLiteral("Неправильно!"));
        QCOMPARE(alerts[1].name, QStringLiteral("Правильно!"));
    }

    // Orca 48 speaks an announcement's own message, not the label's caption
    // as it stands when the reader gets round to it.
    void anAnnouncedLabelRaisesAnAnnouncementOfItsCaption() {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        QSKIP("Qt raises announcements from 6.8 on");
#endif
        startListening();
        view().setCaption(frame::kVerdict, "Неправильно!");
        view().announce(frame::kVerdict);
        view().setCaption(frame::kVerdict, "Правильно!");
        view().announce(frame::kVerdict);
        view().setCaption(frame::kVerdict, "");
        const std::vector<HeardAnnouncement> announcements = announcementsHeard();
        QCOMPARE(announcements.size(), std::size_t{2});
        for (const HeardAnnouncement& announcement : announcements) {
            QCOMPARE(announcement.source.data(), static_cast<QObject*>(widget(frame::kVerdict)));
        }
        QCOMPARE(announcements[0].message, QStringLiteral("Неправильно!"));
        QCOMPARE(announcements[1].message, QStringLiteral("Правильно!"));
    }

    void theFocusGoesWhereTheLogicPutsIt() {
        showActive();
        view().setFocus(kSecondField);
        QCOMPARE(QApplication::focusWidget(), widget(kSecondField));
    }

    void enterPressesTheDefaultButtonOnlyWhileItIsShown_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("clicks");
        QTest::newRow("Return to the window")
            << toQString(drill::kFormName) << int(Qt::Key_Return) << true << true << 1;
        QTest::newRow("keypad Enter to the window")
            << toQString(drill::kFormName) << int(Qt::Key_Enter) << true << true << 1;
        QTest::newRow("Return in an answer box")
            << toQString(kFirstField) << int(Qt::Key_Return) << true << true << 1;
        QTest::newRow("Return to the focused Start button")
            << toQString(frame::kStart) << int(Qt::Key_Return) << true << true << 1;
        QTest::newRow("Start hidden")
            << toQString(drill::kFormName) << int(Qt::Key_Return) << false << true << 0;
        QTest::newRow("Start hidden, Return in an answer box")
            << toQString(kFirstField) << int(Qt::Key_Return) << false << true << 0;
        QTest::newRow("Start disabled")
            << toQString(drill::kFormName) << int(Qt::Key_Return) << true << false << 0;
        QTest::newRow("another key")
            << toQString(drill::kFormName) << int(Qt::Key_Space) << true << true << 0;
    }
    void enterPressesTheDefaultButtonOnlyWhileItIsShown() {
        QFETCH(QString, target);
        QFETCH(int, key);
        QFETCH(bool, shown);
        QFETCH(bool, enabled);
        QFETCH(int, clicks);
        showActive();
        view().setVisible(frame::kStart, shown);
        view().setEnabled(frame::kStart, enabled);
        QSignalSpy clicked(widget<QPushButton>(frame::kStart), &QPushButton::clicked);
        QWidget* receiver = target == toQString(drill::kFormName)
                                ? window_.get()
                                : window_->findChild<QWidget*>(target);
        QTest::keyClick(receiver, static_cast<Qt::Key>(key));
        QCOMPARE(clicked.count(), clicks);
    }

    // Enter on a focused button presses that button, not the default one.
    void enterPressesTheFocusedButton() {
        showActive();
        auto* check = widget<QPushButton>(frame::kCheck);
        QSignalSpy checked(check, &QPushButton::clicked);
        QSignalSpy started(widget<QPushButton>(frame::kStart), &QPushButton::clicked);
        check->setFocus(Qt::TabFocusReason);
        QTest::keyClick(check, Qt::Key_Return);
        QCOMPARE(checked.count(), 1);
        QCOMPARE(started.count(), 0);
    }

    void theTimerStartsAFreshPeriodAndStops() {
        auto* timer = window_->findChild<QTimer*>(toQString(frame::kTimer));
        view().setTimerEnabled(false);
        QVERIFY(!timer->isActive());
        view().setTimerEnabled(true);
        QVERIFY(timer->isActive());
        QTest::qWait(300);
        QVERIFY(timer->remainingTime() <= 800);
        view().setTimerEnabled(true);
        QVERIFY2(timer->remainingTime() > 900, qPrintable(QString::number(timer->remainingTime())));
        view().setTimerEnabled(false);
        QVERIFY(!timer->isActive());
    }

    // The whole road: the real cycle behind the real window.
    void theLoadedWindowWaitsForStart() {
        window_.reset();
        DrillApp<TinyDrill> app(testDesign());
        DrillWindow& window = app.window();
        QVERIFY(window.findChild<QWidget*>(toQString(frame::kStart))->isVisibleTo(&window));
        QVERIFY(!window.findChild<QWidget*>(toQString(frame::kCheck))->isVisibleTo(&window));
        QVERIFY(!window.findChild<QWidget*>(toQString(kFirstField))->isEnabled());
        QVERIFY(!window.findChild<QTimer*>(toQString(frame::kTimer))->isActive());
        QCOMPARE(app.program().cycle().state(), drill::CycleState::Idle);
    }

    void enterStartsTheRun() {
        window_.reset();
        DrillApp<TinyDrill> app(testDesign());
        QTest::keyClick(&app.window(), Qt::Key_Return);
        QCOMPARE(app.program().cycle().state(), drill::CycleState::Answering);
        QVERIFY(!app.window()
                     .findChild<QWidget*>(toQString(frame::kStart))
                     ->isVisibleTo(&app.window()));
        QVERIFY(app.window().findChild<QWidget*>(toQString(kFirstField))->isEnabled());
        QVERIFY(app.window().findChild<QTimer*>(toQString(frame::kTimer))->isActive());
    }

    // Text the program sets raises the same change as typing, so Check comes up.
    void aProgramSetTextReachesTheCycle_data() {
        QTest::addColumn<bool>("typed");
        QTest::newRow("set by the program") << false;
        QTest::newRow("typed by the pupil") << true;
    }
    void aProgramSetTextReachesTheCycle() {
        QFETCH(bool, typed);
        window_.reset();
        DrillApp<TinyDrill> app(testDesign());
        DrillWindow& window = app.window();
        window.findChild<QPushButton*>(toQString(frame::kStart))->click();
        auto* a = window.findChild<QLineEdit*>(toQString(kFirstField));
        auto* b = window.findChild<QLineEdit*>(toQString(kSecondField));
        if (typed) {
            QTest::keyClicks(a, "1");
            QTest::keyClicks(b, "2");
        } else {
            window.view().setText(kFirstField, "1");
            window.view().setText(kSecondField, "2");
        }
        QCOMPARE(app.program().cycle().state(), drill::CycleState::Checkable);
        QVERIFY(window.findChild<QWidget*>(toQString(frame::kCheck))->isVisibleTo(&window));
    }

    void aRightAnswerStaysInTheDisabledBoxes() {
        window_.reset();
        DrillApp<TinyDrill> app(testDesign());
        DrillWindow& window = app.window();
        window.findChild<QPushButton*>(toQString(frame::kStart))->click();
        window.view().setText(kFirstField, "1");
        window.view().setText(kSecondField, "2");
        window.findChild<QPushButton*>(toQString(frame::kCheck))->click();
        QCOMPARE(window.view().getCaption(frame::kVerdict), std::string(drill::kRightVerdict));
        QVERIFY(window.findChild<QWidget*>(toQString(frame::kNext))->isVisibleTo(&window));
        QVERIFY(!window.findChild<QWidget*>(toQString(kFirstField))->isEnabled());
        QCOMPARE(window.findChild<QLineEdit*>(toQString(kFirstField))->text(), QStringLiteral("1"));
        QCOMPARE(window.view().getText(frame::kSolved), std::string("1"));
        QVERIFY(!window.findChild<QTimer*>(toQString(frame::kTimer))->isActive());
    }

    void theTickOfTimer1ReachesTheProblemClock() {
        window_.reset();
        DrillApp<TinyDrill> app(testDesign());
        app.window().findChild<QPushButton*>(toQString(frame::kStart))->click();
        QTRY_COMPARE_WITH_TIMEOUT(app.program().problemClock().seconds(), drill::Int16{1}, 5000);
        QCOMPARE(app.window().view().getCaption(frame::kProblemSeconds), std::string("01"));
    }
};

}  // namespace drillqt::testing

DRILL_WIDGET_TEST_MAIN(drillqt::testing::WidgetDrillViewTest)
#include "widget_drill_view_test.moc"
