// SPDX-License-Identifier: MIT
// Termspot's real window: the whole drill worked through real clicks and key
// presses. termspot_window_design_test checks the window against its design.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/control_names.h"
#include "shell/equation_row.h"
#include "shell/qt/testing/accessibility_probe.h"
#include "shell/qt/testing/design_values.h"
#include "shell/qt/testing/heard_steps.h"
#include "shell/qt/testing/program_checks.h"
#include "shell/qt/testing/widget_test.h"
#include "termspot/tests/window_driver.h"

namespace termspot::testing {

class TermspotWidgetTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<WindowDriver> pupil_;

    WindowDriver& pupil() { return *pupil_; }

    void start() {
        QVERIFY(pupil().showActive());
        pupil().click("Command2");
    }

private slots:
    void initTestCase() { drillqt::prepareApplication(*qApp, termspot::windowDesign()); }
    void init() { pupil_ = std::make_unique<WindowDriver>(); }
    void cleanup() { pupil_.reset(); }

    void beforeStartOnlyStartCanBeUsed() {
        QVERIFY(pupil().showActive());
        QVERIFY(pupil().shown("Command2"));
        QVERIFY(!pupil().shown("Command1"));
        QVERIFY(!pupil().shown("Command3"));
        for (const char* name : {"Text4", "Text5", "Text6"}) {
            QVERIFY2(!pupil().field(name)->isEnabled(), name);
            pupil().type(name, QStringLiteral("5"));
            QVERIFY2(pupil().field(name)->text().isEmpty(), name);
        }
        QCOMPARE(pupil().caption("Label13"), QStringLiteral("00"));
        QVERIFY(!pupil().shown("Label15"));
        QCOMPARE(pupil().caption("Label12"), QString());
    }

    void enterPressesStart() {
        QVERIFY(pupil().showActive());
        QTest::keyClick(&pupil().form(), Qt::Key_Return);
        QVERIFY(!pupil().shown("Command2"));
        QVERIFY(pupil().field("Text4")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), pupil().field("Text4"));
        QCOMPARE(pupil().label("Lbla")->font().family(), QStringLiteral("Courier New"));
    }

    // The row is centred on 5750 twips and its labels touch, to the pixel.
    void startDrawsTheEquationAsOneCentredRow() {
        start();
        static const std::vector<std::vector<std::string_view>> orders = {
            {"Lblb", "Lblx", "Lblc", "Lbla", "Lblxx", "LblSt2", "Lbl0"},
            {"Lblb", "Lblx", "Lbla", "Lblxx", "LblSt2", "Lblc", "Lbl0"},
            {"Lbla", "Lblxx", "LblSt2", "Lblb", "Lblx", "Lblc", "Lbl0"},
            {"Lbla", "Lblxx", "LblSt2", "Lblc", "Lblb", "Lblx", "Lbl0"},
            {"Lblc", "Lblb", "Lblx", "Lbla", "Lblxx", "LblSt2", "Lbl0"},
            {"Lblc", "Lbla", "Lblxx", "LblSt2", "Lblb", "Lblx", "Lbl0"}};
        // Each label stands where the one before it ends, to the pixel the
        // window rounds to; empty labels are 0 pixels wide.
        const auto touches = [&](const std::vector<std::string_view>& order) {
            for (std::size_t i = 1; i < order.size(); ++i) {
                const QLabel* before = pupil().label(order[i - 1]);
                if (std::abs(pupil().label(order[i])->x() - (before->x() + before->width())) > 1) {
                    return false;
                }
            }
            return true;
        };
        const auto found = std::find_if(orders.begin(), orders.end(), touches);
        QVERIFY2(found != orders.end(), "the labels do not touch in any of the six orders");
        drillqt::testing::verifyEquationRowCentred(pupil().form(), *found, 3600);
    }

    void aWrongAnswerEmptiesTheFieldsAndTheClockRunsOn() {
        start();
        QCOMPARE(QApplication::focusWidget(), pupil().field("Text4"));
        pupil().type("Text4", QString::number(pupil().drill().a()));
        pupil().type("Text5", QString::number(pupil().drill().b() + 1));
        QVERIFY(!pupil().shown("Command1"));
        pupil().type("Text6", QString::number(pupil().drill().c()));
        QVERIFY(pupil().shown("Command1"));
        pupil().click("Command1");

        QCOMPARE(pupil().caption("Label12"), QStringLiteral("Неправильно!"));
        // 5925 twips.
        QCOMPARE(pupil().label("Label12")->x(), 395);
        for (const char* name : {"Text4", "Text5", "Text6"}) {
            QVERIFY2(pupil().field(name)->text().isEmpty(), name);
            QVERIFY2(pupil().field(name)->isEnabled(), name);
        }
        QVERIFY(!pupil().shown("Command1"));
        QVERIFY(!pupil().shown("Command3"));
        QCOMPARE(pupil().field("Text3")->text(), QStringLiteral("1"));
        QVERIFY(pupil().timer()->isActive());
    }

    void aRightAnswerStaysOnViewAndNextBringsANewProblem() {
        start();
        pupil().typeRightAnswer();
        const QRect checkPlace = pupil().button("Command1")->geometry();
        pupil().click("Command1");

        QCOMPARE(pupil().caption("Label12"), QStringLiteral("Правильно!"));
        QVERIFY(pupil().shown("Command3"));
        QVERIFY(!pupil().shown("Command1"));
        QCOMPARE(pupil().button("Command3")->geometry(), checkPlace);
        QCOMPARE(pupil().field("Text4")->text(), QString::number(pupil().drill().a()));
        QCOMPARE(pupil().field("Text5")->text(), QString::number(pupil().drill().b()));
        QCOMPARE(pupil().field("Text6")->text(), QString::number(pupil().drill().c()));
        for (const char* name : {"Text4", "Text5", "Text6"}) {
            QVERIFY2(!pupil().field(name)->isEnabled(), name);
        }
        QCOMPARE(pupil().field("Text1")->text(), QStringLiteral("1"));
        QCOMPARE(pupil().field("Text2")->text(), QStringLiteral("1"));
        QVERIFY(!pupil().timer()->isActive());

        pupil().click("Command3");
        QCOMPARE(pupil().caption("Label12"), QString());
        QVERIFY(!pupil().shown("Command3"));
        QVERIFY(!pupil().shown("Command1"));
        for (const char* name : {"Text4", "Text5", "Text6"}) {
            QVERIFY2(pupil().field(name)->text().isEmpty(), name);
            QVERIFY2(pupil().field(name)->isEnabled(), name);
        }
        QCOMPARE(QApplication::focusWidget(), pupil().field("Text4"));
        QCOMPARE(pupil().caption("Label13"), QStringLiteral("00"));
        QCOMPARE(pupil().app().program().score().problemNumber(), 2);
    }

    // With c = 0 nothing but an emptied box is needed for c: it reads as 0.
    void aBoxEmptiedAfterCheckAppearedReadsZero() {
        start();
        auto answer = drill::testing::AnswerKey<CoefficientDrill>::rightAnswer(pupil().drill());
        answer[2].value += 3;
        pupil().typeAnswer(answer);
        QVERIFY(pupil().shown("Command1"));
        pupil().clear("Text6");
        QVERIFY(pupil().field("Text6")->text().isEmpty());
        QVERIFY(pupil().shown("Command1"));
        pupil().click("Command1");
        const bool cIsZero = pupil().drill().c() == 0;
        QCOMPARE(pupil().caption("Label12"),
                 cIsZero ? QStringLiteral("Правильно!") : QStringLiteral("Неправильно!"));
    }

    // Past the hidden buttons and the disabled counters, from c back to a.
    void tabLeadsFromAToBToC() {
        start();
        drillqt::testing::verifyTabLeadsThrough({"Text4", "Text5", "Text6", "Text4"});
    }

    void answerFieldsButtonsAndCountersHaveRussianNames_data() {
        drillqt::testing::addFrameAccessibleNameRows();
        QTest::newRow("a") << "Text4"
                           << "коэффициент a";
        QTest::newRow("b") << "Text5"
                           << "коэффициент b";
        QTest::newRow("c") << "Text6"
                           << "коэффициент c";
    }
    void answerFieldsButtonsAndCountersHaveRussianNames() {
        QFETCH(QString, name);
        QFETCH(QString, spoken);
        QCOMPARE(
            drillqt::testing::accessibleText(pupil().find(name.toStdString()), QAccessible::Name),
            spoken);
    }

    // Whatever the order of the terms, the fields describe the row as it reads
    // on screen, left to right.
    void theAnswerFieldsDescribeTheEquationAsShown() {
        start();
        for (int problem = 1; problem <= 12; ++problem) {
            const QString shown =
                drillqt::testing::equationOnScreen(pupil().form(), drill::row::kGeneralForm);
            QVERIFY2(shown.endsWith(QStringLiteral("равно нулю")), qPrintable(shown));
            QCOMPARE(QApplication::focusWidget(), pupil().field("Text4"));
            for (const char* field : {"Text4", "Text5", "Text6"}) {
                QCOMPARE(drillqt::testing::accessibleText(pupil().field(field),
                                                          QAccessible::Description),
                         shown);
            }
            pupil().solve(0);
        }
    }

    void eachVerdictIsAnnouncedFromLabel12() {
        drillqt::testing::startListening();
        start();
        pupil().typeWrongAnswer();
        pupil().click("Command1");
        pupil().typeRightAnswer();
        pupil().click("Command1");
        pupil().click("Command3");
        drillqt::testing::verifyWrongThenRightAnnouncedFrom(pupil().label("Label12"));
    }

    void theProgramIsKnownByItsDesktopId() {
        drillqt::testing::verifyKnownByDesktopId(
            pupil().form(), QStringLiteral("ru.algebradrills.Termspot"), QStringLiteral("termspot"),
            QStringLiteral(DRILL_PACKAGING_DIR));
    }

    void eachStepIsHeardWhereTheFocusGoes_data() { drillqt::testing::addHeardStepRows("Text4"); }
    void eachStepIsHeardWhereTheFocusGoes() {
        QVERIFY(pupil().showActive());
        drillqt::testing::verifyHeardStep(pupil().form(), {[this] { pupil().typeWrongAnswer(); },
                                                           [this] { pupil().typeRightAnswer(); }});
    }

    void checkAndNextStandInFrontOfTheVerdict() {
        QVERIFY(pupil().showActive());
        drillqt::testing::verifyCheckAndNextInFrontOfTheVerdict(
            pupil().form(),
            {[this] { pupil().typeWrongAnswer(); }, [this] { pupil().typeRightAnswer(); }});
    }

    void theGradesFrameIsDrawnWholeOverTheGrade() {
        drillqt::testing::verifyGradeFrameDrawnOverTheGrade(pupil().form());
    }

    void theScoreCountsSolvedAndFirstTryProblems() {
        start();
        pupil().solve(0);
        pupil().solve(2);
        pupil().solve(1);
        QCOMPARE(pupil().field("Text1")->text(), QStringLiteral("3"));
        QCOMPARE(pupil().field("Text2")->text(), QStringLiteral("1"));
        QCOMPARE(pupil().field("Text3")->text(), QStringLiteral("3"));
        // The mean and the grade wait for the sixth problem.
        QCOMPARE(pupil().caption("Label6"), QStringLiteral("0"));
        QCOMPARE(pupil().caption("Label4"), QStringLiteral("0"));
    }
};

}  // namespace termspot::testing

DRILL_WIDGET_TEST_MAIN(termspot::testing::TermspotWidgetTest)
#include "termspot_widget_test.moc"
