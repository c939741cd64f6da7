// SPDX-License-Identifier: MIT
// Rootwork's real window: the toggles and the answer fields driven by mouse and
// keyboard, a few problems solved. rootwork_window_design_test checks the
// window against its design table.

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rootwork/rational_root_drill.h"
#include "rootwork/rootwork_controls.h"
#include "rootwork/rootwork_window.h"
#include "rootwork/tests/rootwork_answer_key.h"
#include "shell/control_names.h"
#include "shell/equation_row.h"
#include "shell/qt/qt_text.h"
#include "shell/qt/testing/accessibility_probe.h"
#include "shell/qt/testing/design_values.h"
#include "shell/qt/testing/heard_steps.h"
#include "shell/qt/testing/program_checks.h"
#include "shell/qt/testing/pupil.h"
#include "shell/qt/testing/widget_test.h"

namespace rootwork {

using drillqt::toQString;
using namespace controls;
namespace frame = drill::frame;
namespace row = drill::row;

class RootworkWidgetTest : public QObject {
    Q_OBJECT

private:
    using Pupil = drillqt::testing::Pupil<RationalRootDrill>;
    std::unique_ptr<Pupil> pupil_;

    QWidget* form() const { return &pupil_->form(); }
    RationalRootDrill& drill() const { return pupil_->drill(); }

    template <class Widget = QWidget>
    Widget* control(std::string_view name) const {
        auto* found = pupil_->find<Widget>(name);
        if (found == nullptr) {
            qFatal("no control named %s", qPrintable(toQString(name)));
        }
        return found;
    }
    QString focusName() const { return pupil_->focusName(); }
    bool shown(std::string_view name) const { return control(name)->isVisibleTo(form()); }

    void click(std::string_view button) {
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
    }
    // The pupil clicks into the field before typing.
    void type(std::string_view field, const QString& text) {
        control(field)->setFocus(Qt::MouseFocusReason);
        pupil_->type(field, text);
    }
    // The same for the names a test table holds.
    template <class Widget = QWidget>
    Widget* control(const QString& name) const {
        return control<Widget>(std::string_view(name.toStdString()));
    }
    bool shown(const QString& name) const { return shown(std::string_view(name.toStdString())); }
    void click(const QString& button) { click(std::string_view(button.toStdString())); }
    void type(const QString& field, const QString& text) {
        type(std::string_view(field.toStdString()), text);
    }
    // Types the current problem's roots, an integer root in its integer field.
    void typeRoots() {
        const Fraction x1 = drill().x1();
        const Fraction x2 = drill().x2();
        if (x1.denominator == 1) {
            click(kFirstRootToggle);
            type(kFirstRootInteger, QString::number(x1.numerator));
        } else {
            type(kFirstRootNumerator, QString::number(x1.numerator));
            type(kFirstRootDenominator, QString::number(x1.denominator));
        }
        if (x2.denominator == 1) {
            click(kSecondRootToggle);
            type(kSecondRootInteger, QString::number(x2.numerator));
        } else {
            type(kSecondRootNumerator, QString::number(x2.numerator));
            type(kSecondRootDenominator, QString::number(x2.denominator));
        }
    }

    // x1 as 0, which no root is, in the mode it is in; x2 as its fraction.
    void typeWrongRoots() {
        if (drill().x1Mode() == EntryMode::Integer) {
            type(kFirstRootInteger, "0");
        } else {
            type(kFirstRootNumerator, "0");
            type(kFirstRootDenominator, "1");
        }
        type(kSecondRootNumerator, QString::number(drill().x2().numerator));
        type(kSecondRootDenominator, QString::number(drill().x2().denominator));
    }

private slots:
    void initTestCase() { drillqt::prepareApplication(*qApp, windowDesign()); }
    void init() {
        pupil_ = std::make_unique<Pupil>(windowDesign());
        QVERIFY(pupil_->showActive());
    }
    void cleanup() { pupil_.reset(); }

    void theBarsArePaintedBlue_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("x1 bar") << toQString(kFirstRootBar);
        QTest::newRow("x2 bar") << toQString(kSecondRootBar);
    }
    void theBarsArePaintedBlue() {
        QFETCH(QString, name);
        QVERIFY2(shown(name), "the load shows both bars");
        QWidget* bar = control(name);
        const QImage picture = form()->grab().toImage();
        const QPoint middle = bar->mapTo(form(), bar->rect().center());
        // &H00FF0000&.
        QCOMPARE(picture.pixelColor(middle), QColor(0, 0, 255));
    }

    void theLoadShowsFractionsAndDisablesTheToggles() {
        QVERIFY(!shown(kFirstRootInteger));
        QVERIFY(!shown(kSecondRootInteger));
        for (const std::string_view name :
             {kFirstRootDenominator, kFirstRootNumerator, kSecondRootNumerator,
              kSecondRootDenominator, kFirstRootBar, kSecondRootBar}) {
            QVERIFY2(shown(name), qPrintable(toQString(name)));
        }
        for (const std::string_view name : {kFirstRootToggle, kSecondRootToggle}) {
            QVERIFY2(!control(name)->isEnabled(), qPrintable(toQString(name)));
            QCOMPARE(control<QPushButton>(name)->text(), QStringLiteral("Целый?"));
        }
        QVERIFY(!shown(frame::kCheck));
        QVERIFY(shown(frame::kStart));
    }

    void theSubscriptsAreDrawnOverTheirXLabels_data() {
        QTest::addColumn<QString>("subscript");
        QTest::addColumn<QString>("xLabel");
        QTest::newRow("x1") << toQString(kFirstRootSubscript) << toQString(kFirstRootCaption);
        QTest::newRow("x2") << toQString(kSecondRootSubscript) << toQString(kSecondRootCaption);
    }
    void theSubscriptsAreDrawnOverTheirXLabels() {
        QFETCH(QString, subscript);
        QFETCH(QString, xLabel);
        drillqt::testing::verifySubscriptInFront(*form(), subscript, xLabel);
    }

    void theTogglesSwitchTheEntryModes_data() {
        QTest::addColumn<QString>("toggle");
        QTest::addColumn<QString>("integer");
        QTest::addColumn<QStringList>("fraction");
        QTest::newRow("x1") << toQString(kFirstRootToggle) << toQString(kFirstRootInteger)
                            << QStringList{toQString(kFirstRootNumerator), toQString(kFirstRootBar),
                                           toQString(kFirstRootDenominator)};
        QTest::newRow("x2") << toQString(kSecondRootToggle) << toQString(kSecondRootInteger)
                            << QStringList{toQString(kSecondRootNumerator),
                                           toQString(kSecondRootBar),
                                           toQString(kSecondRootDenominator)};
    }
    void theTogglesSwitchTheEntryModes() {
        QFETCH(QString, toggle);
        QFETCH(QString, integer);
        QFETCH(QStringList, fraction);
        click(frame::kStart);
        QVERIFY(control(toggle)->isEnabled());
        type(fraction.front(), "5");

        click(toggle);
        QCOMPARE(control<QPushButton>(toggle)->text(), QStringLiteral("Рациональный?"));
        QVERIFY(shown(integer));
        QVERIFY(control(integer)->isEnabled());
        for (const QString& name : fraction) {
            QVERIFY2(!shown(name), qPrintable(name));
        }
        QCOMPARE(focusName(), integer);
        QTest::keyClicks(control(integer), "-3");
        QCOMPARE(control<QLineEdit>(integer)->text(), QStringLiteral("-3"));

        click(toggle);
        QCOMPARE(control<QPushButton>(toggle)->text(), QStringLiteral("Целый?"));
        QVERIFY(!shown(integer));
        for (const QString& name : fraction) {
            QVERIFY2(shown(name), qPrintable(name));
        }
        QCOMPARE(focusName(), fraction.front());
        QCOMPARE(control<QLineEdit>(fraction.front())->text(), QStringLiteral("5"));
        QCOMPARE(control<QLineEdit>(integer)->text(), QStringLiteral("-3"));
    }

    void tabLeadsFromTheFirstNumeratorToTheSecond() {
        click(frame::kStart);
        drillqt::testing::verifyTabLeadsThrough(
            {kFirstRootNumerator, kSecondRootNumerator, kSecondRootDenominator});
    }

    void theEquationRowIsCentredOn5750Twips() {
        click(frame::kStart);
        QCOMPARE(control<QLabel>(row::kA)->text(), QString::number(drill().equation().a));
        drillqt::testing::verifyEquationRowCentred(*form(), row::kGeneralForm, 3360);
    }

    void aFewProblemsAreSolvedByTyping() {
        click(frame::kStart);
        for (int problem = 1; problem <= 4; ++problem) {
            const QString trace = QStringLiteral("problem %1").arg(problem);
            typeRoots();
            QVERIFY2(shown(frame::kCheck), qPrintable(trace));
            click(frame::kCheck);
            QCOMPARE(control<QLabel>(frame::kVerdict)->text(), QStringLiteral("Правильно!"));
            QVERIFY(shown(frame::kNext));
            QVERIFY(!control(kFirstRootNumerator)->isEnabled());
            QVERIFY(!control(kFirstRootToggle)->isEnabled());
            QCOMPARE(control<QLineEdit>(frame::kSolved)->text(), QString::number(problem));
            click(frame::kNext);
            QCOMPARE(control<QLabel>(frame::kVerdict)->text(), QString());
            QCOMPARE(focusName(), toQString(kFirstRootNumerator));
            QVERIFY(!shown(kFirstRootInteger));
            QVERIFY(!shown(kSecondRootInteger));
        }
        QCOMPARE(control<QLineEdit>(frame::kFirstTry)->text(), QStringLiteral("4"));
    }

    void answerFieldsTogglesButtonsAndCountersHaveRussianNames_data() {
        drillqt::testing::addFrameAccessibleNameRows();
        QTest::newRow("x1 numerator")
            << toQString(kFirstRootNumerator) << "числитель первого корня";
        QTest::newRow("x1 denominator")
            << toQString(kFirstRootDenominator) << "знаменатель первого корня";
        QTest::newRow("x1 integer") << toQString(kFirstRootInteger) << "первый корень, целое число";
        QTest::newRow("x2 numerator")
            << toQString(kSecondRootNumerator) << "числитель второго корня";
        QTest::newRow("x2 denominator")
            << toQString(kSecondRootDenominator) << "знаменатель второго корня";
        QTest::newRow("x2 integer")
            << toQString(kSecondRootInteger) << "второй корень, целое число";
        QTest::newRow("x1 toggle")
            << toQString(kFirstRootToggle) << "первый корень, целый или дробный";
        QTest::newRow("x2 toggle")
            << toQString(kSecondRootToggle) << "второй корень, целый или дробный";
    }
    void answerFieldsTogglesButtonsAndCountersHaveRussianNames() {
        QFETCH(QString, name);
        QFETCH(QString, spoken);
        QCOMPARE(drillqt::testing::accessibleText(control(name), QAccessible::Name), spoken);
    }

    // The first numerator has the focus at each new problem; the integer fields a toggle
    // brings up read the same.
    void theAnswerFieldsDescribeTheEquationAsShown() {
        click(frame::kStart);
        for (int problem = 1; problem <= 4; ++problem) {
            const QString shown = drillqt::testing::equationOnScreen(*form(), row::kGeneralForm);
            QVERIFY2(shown.endsWith(QStringLiteral("равно нулю")), qPrintable(shown));
            QCOMPARE(focusName(), toQString(kFirstRootNumerator));
            for (const std::string_view field :
                 {kFirstRootInteger, kSecondRootInteger, kFirstRootDenominator, kFirstRootNumerator,
                  kSecondRootNumerator, kSecondRootDenominator}) {
                QCOMPARE(drillqt::testing::toldAfterName(control(field)), shown);
            }
            typeRoots();
            click(frame::kCheck);
            click(frame::kNext);
        }
    }

    // After a wrong answer the focus goes to where x1 begins in its mode; the
    // steps every program shares are heard in the shell's checks.
    void eachStepIsHeardWhereTheFocusGoes_data() {
        using drillqt::testing::Heard;
        using drillqt::testing::PupilStep;
        drillqt::testing::addHeardStepColumns();
        QTest::newRow("wrong Check, x1 an integer")
            << PupilStep::WrongCheck << QStringList{toQString(kFirstRootToggle)}
            << toQString(kFirstRootInteger) << Heard::WrongVerdictThenEquation;
    }
    void eachStepIsHeardWhereTheFocusGoes() {
        drillqt::testing::verifyHeardStep(*form(),
                                          {[this] { typeWrongRoots(); }, [this] { typeRoots(); }});
    }

    // The problem clock runs on past the full hour, to 60 minutes and more.
    void theClocksReadAsThePupilSeesThem_data() {
        drillqt::testing::addClockRows(drillqt::testing::AtTheHour::RunsOn);
    }
    void theClocksReadAsThePupilSeesThem() {
        drillqt::testing::verifyClocksRead(*form(), {{}, [this] { typeRoots(); }});
    }

    // The coefficients stand out in dark red (&H000000C0&) from the blue
    // (&H00FF0000&) of the rest.
    void theCoefficientsAreDrawnInDarkRed() {
        click(frame::kStart);
        drillqt::testing::verifyEquationInk(*form(), QColor(192, 0, 0), QColor(0, 0, 255));
    }

    void aWrongAnswerEmptiesTheFields() {
        click(frame::kStart);
        const Fraction x1 = drill().x1();
        // The same root twice is never right.
        type(kFirstRootNumerator, QString::number(x1.numerator));
        type(kFirstRootDenominator, QString::number(x1.denominator));
        type(kSecondRootNumerator, QString::number(x1.numerator));
        type(kSecondRootDenominator, QString::number(x1.denominator));
        QVERIFY(shown(frame::kCheck));
        click(frame::kCheck);
        QCOMPARE(control<QLabel>(frame::kVerdict)->text(), QStringLiteral("Неправильно!"));
        QCOMPARE(control<QLineEdit>(frame::kWrongAttempts)->text(), QStringLiteral("1"));
        for (const std::string_view name :
             {kFirstRootInteger, kSecondRootInteger, kFirstRootDenominator, kFirstRootNumerator,
              kSecondRootNumerator, kSecondRootDenominator}) {
            QCOMPARE(control<QLineEdit>(name)->text(), QString());
        }
        QVERIFY(!shown(frame::kCheck));
    }
};

}  // namespace rootwork

DRILL_PROGRAM_WIDGET_TEST(rootwork::RootworkWidgetTest)
#include "rootwork_widget_test.moc"
