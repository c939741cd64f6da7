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
#include "rootwork/rootwork_window.h"
#include "shell/control_names.h"
#include "shell/equation_row.h"
#include "shell/qt/testing/accessibility_probe.h"
#include "shell/qt/testing/design_values.h"
#include "shell/qt/testing/heard_steps.h"
#include "shell/qt/testing/program_checks.h"
#include "shell/qt/testing/pupil.h"
#include "shell/qt/testing/widget_test.h"

namespace rootwork {

class RootworkWidgetTest : public QObject {
    Q_OBJECT

private:
    using Pupil = drillqt::testing::Pupil<RationalRootDrill>;
    std::unique_ptr<Pupil> pupil_;

    QWidget* form() const { return &pupil_->form(); }
    RationalRootDrill& drill() const { return pupil_->drill(); }

    template <class Widget = QWidget>
    Widget* control(const QString& name) const {
        auto* found = pupil_->find<Widget>(name.toStdString());
        if (found == nullptr) {
            qFatal("no control named %s", qPrintable(name));
        }
        return found;
    }
    QString focusName() const { return pupil_->focusName(); }
    bool shown(const QString& name) const { return control(name)->isVisibleTo(form()); }

    void click(const QString& button) {
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
    }
    // The pupil clicks into the field before typing.
    void type(const QString& field, const QString& text) {
        control(field)->setFocus(Qt::MouseFocusReason);
        pupil_->type(field.toStdString(), text);
    }
    // Types the current problem's roots, an integer root in its integer field.
    void typeRoots() {
        const Fraction x1 = drill().x1();
        const Fraction x2 = drill().x2();
        if (x1.denominator == 1) {
            click("Command4");
            type("Text4", QString::number(x1.numerator));
        } else {
            type("Text7", QString::number(x1.numerator));
            type("Text6", QString::number(x1.denominator));
        }
        if (x2.denominator == 1) {
            click("Command5");
            type("Text5", QString::number(x2.numerator));
        } else {
            type("Text8", QString::number(x2.numerator));
            type("Text9", QString::number(x2.denominator));
        }
    }

    // x1 as 0, which no root is, in the mode it is in; x2 as its fraction.
    void typeWrongRoots() {
        if (drill().x1Mode() == EntryMode::Integer) {
            type("Text4", "0");
        } else {
            type("Text7", "0");
            type("Text6", "1");
        }
        type("Text8", QString::number(drill().x2().numerator));
        type("Text9", QString::number(drill().x2().denominator));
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
        QTest::newRow("Shape2") << "Shape2";
        QTest::newRow("Shape3") << "Shape3";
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
        QVERIFY(!shown("Text4"));
        QVERIFY(!shown("Text5"));
        for (const QString name : {"Text6", "Text7", "Text8", "Text9", "Shape2", "Shape3"}) {
            QVERIFY2(shown(name), qPrintable(name));
        }
        for (const QString name : {"Command4", "Command5"}) {
            QVERIFY2(!control(name)->isEnabled(), qPrintable(name));
            QCOMPARE(control<QPushButton>(name)->text(), QStringLiteral("Целый?"));
        }
        QVERIFY(!shown("Command1"));
        QVERIFY(shown("Command2"));
    }

    void theSubscriptsAreDrawnOverTheirXLabels_data() {
        QTest::addColumn<QString>("subscript");
        QTest::addColumn<QString>("xLabel");
        QTest::newRow("x1") << "Label9"
                            << "Label8";
        QTest::newRow("x2") << "Label10"
                            << "Label11";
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
        QTest::newRow("x1") << "Command4"
                            << "Text4" << QStringList{"Text7", "Shape2", "Text6"};
        QTest::newRow("x2") << "Command5"
                            << "Text5" << QStringList{"Text8", "Shape3", "Text9"};
    }
    void theTogglesSwitchTheEntryModes() {
        QFETCH(QString, toggle);
        QFETCH(QString, integer);
        QFETCH(QStringList, fraction);
        click("Command2");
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
        click("Command2");
        drillqt::testing::verifyTabLeadsThrough({"Text7", "Text8", "Text9"});
    }

    void theEquationRowIsCentredOn5750Twips() {
        click("Command2");
        QCOMPARE(control<QLabel>("Lbla")->text(), QString::number(drill().equation().a));
        drillqt::testing::verifyEquationRowCentred(*form(), drill::row::kGeneralForm, 3360);
    }

    void aFewProblemsAreSolvedByTyping() {
        click("Command2");
        for (int problem = 1; problem <= 4; ++problem) {
            const QString trace = QStringLiteral("problem %1").arg(problem);
            typeRoots();
            QVERIFY2(shown("Command1"), qPrintable(trace));
            click("Command1");
            QCOMPARE(control<QLabel>("Label12")->text(), QStringLiteral("Правильно!"));
            QVERIFY(shown("Command3"));
            QVERIFY(!control("Text7")->isEnabled());
            QVERIFY(!control("Command4")->isEnabled());
            QCOMPARE(control<QLineEdit>("Text1")->text(), QString::number(problem));
            click("Command3");
            QCOMPARE(control<QLabel>("Label12")->text(), QString());
            QCOMPARE(focusName(), QStringLiteral("Text7"));
            QVERIFY(!shown("Text4"));
            QVERIFY(!shown("Text5"));
        }
        QCOMPARE(control<QLineEdit>("Text2")->text(), QStringLiteral("4"));
    }

    void answerFieldsTogglesButtonsAndCountersHaveRussianNames_data() {
        drillqt::testing::addFrameAccessibleNameRows();
        QTest::newRow("x1 numerator") << "Text7"
                                      << "числитель первого корня";
        QTest::newRow("x1 denominator") << "Text6"
                                        << "знаменатель первого корня";
        QTest::newRow("x1 integer") << "Text4"
                                    << "первый корень, целое число";
        QTest::newRow("x2 numerator") << "Text8"
                                      << "числитель второго корня";
        QTest::newRow("x2 denominator") << "Text9"
                                        << "знаменатель второго корня";
        QTest::newRow("x2 integer") << "Text5"
                                    << "второй корень, целое число";
        QTest::newRow("x1 toggle") << "Command4"
                                   << "первый корень: целый или дробный";
        QTest::newRow("x2 toggle") << "Command5"
                                   << "второй корень: целый или дробный";
    }
    void answerFieldsTogglesButtonsAndCountersHaveRussianNames() {
        QFETCH(QString, name);
        QFETCH(QString, spoken);
        QCOMPARE(drillqt::testing::accessibleText(control(name), QAccessible::Name), spoken);
    }

    // Text7 has the focus at each new problem; the integer fields a toggle
    // brings up read the same.
    void theAnswerFieldsDescribeTheEquationAsShown() {
        click("Command2");
        for (int problem = 1; problem <= 4; ++problem) {
            const QString shown =
                drillqt::testing::equationOnScreen(*form(), drill::row::kGeneralForm);
            QVERIFY2(shown.endsWith(QStringLiteral("равно нулю")), qPrintable(shown));
            QCOMPARE(focusName(), QStringLiteral("Text7"));
            for (const QString field : {"Text4", "Text5", "Text6", "Text7", "Text8", "Text9"}) {
                QCOMPARE(drillqt::testing::accessibleText(control(field), QAccessible::Description),
                         shown);
            }
            typeRoots();
            click("Command1");
            click("Command3");
        }
    }

    void eachVerdictIsAnnouncedFromLabel12() {
        drillqt::testing::startListening();
        click("Command2");
        const Fraction x1 = drill().x1();
        type("Text7", QString::number(x1.numerator));
        type("Text6", QString::number(x1.denominator));
        type("Text8", QString::number(x1.numerator));
        type("Text9", QString::number(x1.denominator));
        click("Command1");
        typeRoots();
        click("Command1");
        click("Command3");
        drillqt::testing::verifyWrongThenRightAnnouncedFrom(control("Label12"));
    }

    void theProgramIsKnownByItsDesktopId() {
        drillqt::testing::verifyKnownByDesktopId(
            *form(), QStringLiteral("ru.algebradrills.Rootwork"), QStringLiteral("rootwork"),
            QStringLiteral(DRILL_PACKAGING_DIR));
    }

    // After a wrong answer the focus goes to where x1 begins in its mode.
    void eachStepIsHeardWhereTheFocusGoes_data() {
        using drillqt::testing::Heard;
        using drillqt::testing::PupilStep;
        drillqt::testing::addHeardStepRows("Text7");
        QTest::newRow("wrong Check, x1 an integer")
            << PupilStep::WrongCheck << QStringList{"Command4"} << QStringLiteral("Text4")
            << Heard::WrongVerdictThenEquation;
    }
    void eachStepIsHeardWhereTheFocusGoes() {
        drillqt::testing::verifyHeardStep(*form(),
                                          {[this] { typeWrongRoots(); }, [this] { typeRoots(); }});
    }

    void checkAndNextStandInFrontOfTheVerdict() {
        drillqt::testing::verifyCheckAndNextInFrontOfTheVerdict(
            *form(), {[this] { typeWrongRoots(); }, [this] { typeRoots(); }});
    }

    void theGradesFrameIsDrawnWholeOverTheGrade() {
        drillqt::testing::verifyGradeFrameDrawnOverTheGrade(*form());
    }

    void aWrongAnswerEmptiesTheFields() {
        click("Command2");
        const Fraction x1 = drill().x1();
        // The same root twice is never right.
        type("Text7", QString::number(x1.numerator));
        type("Text6", QString::number(x1.denominator));
        type("Text8", QString::number(x1.numerator));
        type("Text9", QString::number(x1.denominator));
        QVERIFY(shown("Command1"));
        click("Command1");
        QCOMPARE(control<QLabel>("Label12")->text(), QStringLiteral("Неправильно!"));
        QCOMPARE(control<QLineEdit>("Text3")->text(), QStringLiteral("1"));
        for (const QString name : {"Text4", "Text5", "Text6", "Text7", "Text8", "Text9"}) {
            QCOMPARE(control<QLineEdit>(name)->text(), QString());
        }
        QVERIFY(!shown("Command1"));
    }
};

}  // namespace rootwork

DRILL_WIDGET_TEST_MAIN(rootwork::RootworkWidgetTest)
#include "rootwork_widget_test.moc"
