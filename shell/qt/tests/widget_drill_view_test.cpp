// SPDX-License-Identifier: MIT
// The DrillView over real widgets, and the road from the widgets' signals to
// the drill cycle.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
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

#include "shell/drill_cycle.h"
#include "shell/drill_problem.h"
#include "shell/qt/control_builder.h"
#include "shell/qt/drill_app.h"
#include "shell/qt/drill_window.h"
#include "shell/qt/testing/accessibility_probe.h"
#include "shell/qt/testing/widget_test.h"
#include "shell/qt/tests/test_window.h"

namespace drillqt::testing {
namespace {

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
    Widget* widget(const char* name) const {
        return window_->findChild<Widget*>(QString::fromLatin1(name));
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
        QTest::newRow("coefficient, two digits") << "Lbla"
                                                 << "+17";
        QTest::newRow("coefficient, a bare sign") << "Lbla"
                                                  << "-";
        QTest::newRow("verdict from empty") << "Label12"
                                            << "Неправильно!";
        QTest::newRow("mean mark with a separator") << "Label6"
                                                    << "4,83";
        QTest::newRow("prompt") << "Label7"
                                << "Определите коэффициенты:";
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
        view().setCaption("Lbla", "-");
        const double sign = view().getWidth("Lbla");
        view().setCaption("Lbla", "-17");
        const double threeCharacters = view().getWidth("Lbla");
        QVERIFY2(threeCharacters > 2.5 * sign,
                 qPrintable(QStringLiteral("%1 twips against %2").arg(threeCharacters).arg(sign)));
    }

    void anEmptyCaptionHasNoWidth() {
        view().setCaption("Lbla", "");
        QCOMPARE(view().getWidth("Lbla"), 0.0);
        QCOMPARE(widget("Lbla")->width(), 0);
        // Its row's height, 1590 twips, whatever height its last caption had.
        QCOMPARE(widget("Lbla")->height(), 106);
    }

    void aSelfSizingLabelFollowsItsFontSize() {
        const double widthAtLoad = view().getWidth("Lbla");
        const int heightAtLoad = widget("Lbla")->height();
        view().setFontSize("Lbla", 54);
        QCOMPARE(view().getFontSize("Lbla"), 54.0);
        QVERIFY(view().getWidth("Lbla") < widthAtLoad);
        QVERIFY(widget("Lbla")->height() < heightAtLoad);
        QCOMPARE(view().getWidth("Lbla"), widget("Lbla")->width() * 15.0);
        QCOMPARE(view().getLeft("Lbla"), 1935.0);
        QCOMPARE(widget("Lbla")->y(), 240);
    }

    void fontSizesMayBeFractional() {
        view().setFontSize("Lbla", 32.5);
        QCOMPARE(view().getFontSize("Lbla"), 32.5);
        QCOMPARE(widget("Lbla")->font().pointSizeF(), 32.5);
    }

    void theSameFaceAgainChangesNoWidth() {
        window_->show();
        const double before = view().getWidth("Lbla");
        view().setFontName("Lbla", "Courier New");
        QCOMPARE(view().getWidth("Lbla"), before);
        view().setFontName("Lbla", "DejaVu Sans");
        QCOMPARE(widget("Lbla")->font().family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(view().getWidth("Lbla"), widget("Lbla")->width() * 15.0);
    }

    void aFixedLabelKeepsItsSize() {
        view().setCaption("Label9", "a much longer caption");
        QCOMPARE(view().getWidth("Label9"), 1140.0);
        QCOMPARE(widget("Label9")->size(), QSize(76, 73));
    }

    // A width set by the logic holds until the caption or font changes again.
    void anExplicitWidthHoldsUntilTheNextCaption() {
        view().setCaption("Lbla", "");
        view().setWidth("Lbla", 1);
        QCOMPARE(view().getWidth("Lbla"), 1.0);
        QCOMPARE(widget("Lbla")->width(), 0);
        view().setCaption("Lbla", "5");
        QVERIFY(view().getWidth("Lbla") > 15.0);
    }

    // A window not shown yet measures its labels later, not differently: a
    // width read before the show is already the measured one, and once shown
    // every label stands as in a shown window, which measures each change at
    // once.
    void aWindowShownLaterEndsAsOneThatMeasuredAtOnce() {
        showActive();
        DrillWindow loading(testDesign());
        const auto change = [](drill::DrillView& changed) {
            changed.setFontSize("Lbla", 54);
            changed.setCaption("Lbla", "-17");
            changed.setCaption("Label12", "Неправильно!");
            changed.setWidth("Label12", 600);
            changed.setCaption("Label7", "");
            changed.setFontName("Label6", "DejaVu Sans");
        };
        change(loading.view());
        change(view());
        QCOMPARE(loading.view().getWidth("Lbla"), view().getWidth("Lbla"));
        QCOMPARE(loading.view().getWidth("Label12"), 600.0);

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
        view().setLeft("Lbla", twips);
        QCOMPARE(view().getLeft("Lbla"), twips);
        QCOMPARE(widget("Lbla")->x(), pixels);
        QCOMPARE(widget("Lbla")->y(), 240);
    }

    // What layoutEquation does: each label starts where the one before ends.
    void chainedLabelsTouch() {
        view().setCaption("Lbla", "-3");
        view().setLeft("Lbla", 2000.5);
        view().setLeft("Label7", view().getLeft("Lbla") + view().getWidth("Lbla"));
        QCOMPARE(widget("Label7")->x(), widget("Lbla")->geometry().right() + 1);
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
        view().setText("Text4", "-12");
        view().setEnabled("Text4", enabled);
        view().setVisible("Text4", visible);
        QCOMPARE(view().getText("Text4"), std::string("-12"));
        view().setText("Text4", "");
        QCOMPARE(view().getText("Text4"), std::string());
        view().setText("Text4", "5/7");
        QCOMPARE(view().getText("Text4"), std::string("5/7"));
        QCOMPARE(widget("Text4")->isEnabled(), enabled);
        QCOMPARE(widget("Text4")->isVisibleTo(window_.get()), visible);
    }

    void aDisabledTextBoxShowsItsOwnColoursAndTakesNoTyping() {
        view().setText("Text5", "3");
        view().setEnabled("Text5", false);
        auto* box = widget<QLineEdit>("Text5");
        const QPalette palette = box->palette();
        // &H00FFFFC0& on &H00000000&.
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::Base), QColor(192, 255, 255));
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::Text), QColor(0, 0, 0));
        QTest::keyClicks(box, "9");
        QCOMPARE(box->text(), QStringLiteral("3"));
    }

    void aHiddenControlKeepsItsCaption() {
        view().setCaption("Label7", "Решить уравнение:");
        view().setVisible("Label7", false);
        QCOMPARE(view().getCaption("Label7"), std::string("Решить уравнение:"));
        view().setVisible("Label7", true);
        QVERIFY(widget("Label7")->isVisibleTo(window_.get()));
    }

    void aDescriptionIsReadBesideTheName() {
        view().setDescription("Text4", "шесть икс квадрат минус пять икс плюс один равно нулю");
        QCOMPARE(accessibleText(widget("Text4"), QAccessible::Description),
                 QStringLiteral("шесть икс квадрат минус пять икс плюс один равно нулю"));
        QCOMPARE(accessibleText(widget("Text4"), QAccessible::Name), QStringLiteral("первое поле"));
        view().setDescription("Text4", "");
        QCOMPARE(accessibleText(widget("Text4"), QAccessible::Description), QString());
    }

    // A label named for what it shows tells its value as its description, from
    // the start and after every change; an unnamed one is read by its caption.
    void aLabelIsReadByItsNameAndCaption_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("mean mark as loaded") << "Label6" << QString() << "средняя оценка"
                                             << "0";
        QTest::newRow("mean mark") << "Label6"
                                   << "4,5"
                                   << "средняя оценка"
                                   << "4,5";
        QTest::newRow("grade") << "Label4"
                               << "5"
                               << "оценка"
                               << "5";
        QTest::newRow("unnamed") << "Label7"
                                 << "Решить уравнение:"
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

    // What is spoken is the label's caption at the moment of the alert.
    void anAnnouncedLabelRaisesAnAlertWithItsCaption() {
        startListening();
        view().setCaption("Label12", "Неправильно!");
        view().announce("Label12");
        view().setCaption("Label12", "Правильно!");
        view().announce("Label12");
        const std::vector<HeardAlert> alerts = alertsHeard();
        QCOMPARE(alerts.size(), std::size_t{2});
        for (const HeardAlert& alert : alerts) {
            QCOMPARE(alert.source.data(), static_cast<QObject*>(widget("Label12")));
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
        view().setCaption("Label12", "Неправильно!");
        view().announce("Label12");
        view().setCaption("Label12", "Правильно!");
        view().announce("Label12");
        view().setCaption("Label12", "");
        const std::vector<HeardAnnouncement> announcements = announcementsHeard();
        QCOMPARE(announcements.size(), std::size_t{2});
        for (const HeardAnnouncement& announcement : announcements) {
            QCOMPARE(announcement.source.data(), static_cast<QObject*>(widget("Label12")));
        }
        QCOMPARE(announcements[0].message, QStringLiteral("Неправильно!"));
        QCOMPARE(announcements[1].message, QStringLiteral("Правильно!"));
    }

    void theFocusGoesWhereTheLogicPutsIt() {
        showActive();
        view().setFocus("Text5");
        QCOMPARE(QApplication::focusWidget(), widget("Text5"));
    }

    void enterPressesTheDefaultButtonOnlyWhileItIsShown_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("clicks");
        QTest::newRow("Return to the window")
            << "Form1" << int(Qt::Key_Return) << true << true << 1;
        QTest::newRow("keypad Enter to the window")
            << "Form1" << int(Qt::Key_Enter) << true << true << 1;
        QTest::newRow("Return in an answer box")
            << "Text4" << int(Qt::Key_Return) << true << true << 1;
        QTest::newRow("Return to the focused Start button")
            << "Command2" << int(Qt::Key_Return) << true << true << 1;
        QTest::newRow("Start hidden") << "Form1" << int(Qt::Key_Return) << false << true << 0;
        QTest::newRow("Start hidden, Return in an answer box")
            << "Text4" << int(Qt::Key_Return) << false << true << 0;
        QTest::newRow("Start disabled") << "Form1" << int(Qt::Key_Return) << true << false << 0;
        QTest::newRow("another key") << "Form1" << int(Qt::Key_Space) << true << true << 0;
    }
    void enterPressesTheDefaultButtonOnlyWhileItIsShown() {
        QFETCH(QString, target);
        QFETCH(int, key);
        QFETCH(bool, shown);
        QFETCH(bool, enabled);
        QFETCH(int, clicks);
        showActive();
        view().setVisible("Command2", shown);
        view().setEnabled("Command2", enabled);
        QSignalSpy clicked(widget<QPushButton>("Command2"), &QPushButton::clicked);
        QWidget* receiver = target == QStringLiteral("Form1")
                                ? window_.get()
                                : window_->findChild<QWidget*>(target);
        QTest::keyClick(receiver, static_cast<Qt::Key>(key));
        QCOMPARE(clicked.count(), clicks);
    }

    // Enter on a focused button presses that button, not the default one.
    void enterPressesTheFocusedButton() {
        showActive();
        auto* check = widget<QPushButton>("Command1");
        QSignalSpy checked(check, &QPushButton::clicked);
        QSignalSpy started(widget<QPushButton>("Command2"), &QPushButton::clicked);
        check->setFocus(Qt::TabFocusReason);
        QTest::keyClick(check, Qt::Key_Return);
        QCOMPARE(checked.count(), 1);
        QCOMPARE(started.count(), 0);
    }

    void theTimerStartsAFreshPeriodAndStops() {
        auto* timer = window_->findChild<QTimer*>(QStringLiteral("Timer1"));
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
        QVERIFY(window.findChild<QWidget*>("Command2")->isVisibleTo(&window));
        QVERIFY(!window.findChild<QWidget*>("Command1")->isVisibleTo(&window));
        QVERIFY(!window.findChild<QWidget*>("Text4")->isEnabled());
        QVERIFY(!window.findChild<QTimer*>("Timer1")->isActive());
        QCOMPARE(app.program().cycle().state(), drill::CycleState::Idle);
    }

    void enterStartsTheRun() {
        window_.reset();
        DrillApp<TinyDrill> app(testDesign());
        QTest::keyClick(&app.window(), Qt::Key_Return);
        QCOMPARE(app.program().cycle().state(), drill::CycleState::Answering);
        QVERIFY(!app.window().findChild<QWidget*>("Command2")->isVisibleTo(&app.window()));
        QVERIFY(app.window().findChild<QWidget*>("Text4")->isEnabled());
        QVERIFY(app.window().findChild<QTimer*>("Timer1")->isActive());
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
        window.findChild<QPushButton*>("Command2")->click();
        auto* a = window.findChild<QLineEdit*>("Text4");
        auto* b = window.findChild<QLineEdit*>("Text5");
        if (typed) {
            QTest::keyClicks(a, "1");
            QTest::keyClicks(b, "2");
        } else {
            window.view().setText("Text4", "1");
            window.view().setText("Text5", "2");
        }
        QCOMPARE(app.program().cycle().state(), drill::CycleState::Checkable);
        QVERIFY(window.findChild<QWidget*>("Command1")->isVisibleTo(&window));
    }

    void aRightAnswerStaysInTheDisabledBoxes() {
        window_.reset();
        DrillApp<TinyDrill> app(testDesign());
        DrillWindow& window = app.window();
        window.findChild<QPushButton*>("Command2")->click();
        window.view().setText("Text4", "1");
        window.view().setText("Text5", "2");
        window.findChild<QPushButton*>("Command1")->click();
        QCOMPARE(window.view().getCaption("Label12"), std::string(drill::kRightVerdict));
        QVERIFY(window.findChild<QWidget*>("Command3")->isVisibleTo(&window));
        QVERIFY(!window.findChild<QWidget*>("Text4")->isEnabled());
        QCOMPARE(window.findChild<QLineEdit*>("Text4")->text(), QStringLiteral("1"));
        QCOMPARE(window.view().getText("Text1"), std::string("1"));
        QVERIFY(!window.findChild<QTimer*>("Timer1")->isActive());
    }

    void theTickOfTimer1ReachesTheProblemClock() {
        window_.reset();
        DrillApp<TinyDrill> app(testDesign());
        app.window().findChild<QPushButton*>("Command2")->click();
        QTRY_COMPARE_WITH_TIMEOUT(app.program().problemClock().seconds(), drill::Int16{1}, 5000);
        QCOMPARE(app.window().view().getCaption("Label13"), std::string("01"));
    }
};

}  // namespace drillqt::testing

DRILL_WIDGET_TEST_MAIN(drillqt::testing::WidgetDrillViewTest)
#include "widget_drill_view_test.moc"
