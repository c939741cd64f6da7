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
#include "termspot/termspot_controls.h"
#include "termspot/tests/window_driver.h"

namespace termspot::testing {

namespace frame = drill::frame;
namespace row = drill::row;

class TermspotWidgetTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<WindowDriver> pupil_;

    WindowDriver& pupil() { return *pupil_; }

    void start() {
        QVERIFY(pupil().showActive());
        pupil().click(frame::kStart);
    }

private slots:
    void initTestCase() { drillqt::prepareApplication(*qApp, termspot::windowDesign()); }
    void init() { pupil_ = std::make_unique<WindowDriver>(); }
    void cleanup() { pupil_.reset(); }

    void beforeStartOnlyStartCanBeUsed() {
        QVERIFY(pupil().showActive());
        QVERIFY(pupil().shown(frame::kStart));
        QVERIFY(!pupil().shown(frame::kCheck));
        QVERIFY(!pupil().shown(frame::kNext));
        for (const std::string_view name : controls::kCoefficients) {
            QVERIFY2(!pupil().field(name)->isEnabled(), qPrintable(toQString(name)));
            pupil().type(name, QStringLiteral("5"));
            QVERIFY2(pupil().field(name)->text().isEmpty(), qPrintable(toQString(name)));
        }
        QCOMPARE(pupil().caption(frame::kProblemSeconds), QStringLiteral("00"));
        QVERIFY(!pupil().shown(frame::kProblemMinutes));
        QCOMPARE(pupil().caption(frame::kVerdict), QString());
    }

    void enterPressesStart() {
        QVERIFY(pupil().showActive());
        QTest::keyClick(&pupil().form(), Qt::Key_Return);
        QVERIFY(!pupil().shown(frame::kStart));
        QVERIFY(pupil().field(controls::kCoefficientA)->isEnabled());
        QCOMPARE(QApplication::focusWidget(), pupil().field(controls::kCoefficientA));
        QCOMPARE(pupil().label(row::kA)->font().family(), QStringLiteral("Courier New"));
    }

    // The row is centred on 5750 twips and its labels touch, to the pixel.
    void startDrawsTheEquationAsOneCentredRow() {
        start();
        static const std::vector<std::vector<std::string_view>> orders = {
            {row::kB, row::kX, row::kC, row::kA, row::kSquaredX, row::kExponent, row::kEqualsZero},
            {row::kB, row::kX, row::kA, row::kSquaredX, row::kExponent, row::kC, row::kEqualsZero},
            {row::kA, row::kSquaredX, row::kExponent, row::kB, row::kX, row::kC, row::kEqualsZero},
            {row::kA, row::kSquaredX, row::kExponent, row::kC, row::kB, row::kX, row::kEqualsZero},
            {row::kC, row::kB, row::kX, row::kA, row::kSquaredX, row::kExponent, row::kEqualsZero},
            {row::kC, row::kA, row::kSquaredX, row::kExponent, row::kB, row::kX, row::kEqualsZero}};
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
        QCOMPARE(QApplication::focusWidget(), pupil().field(controls::kCoefficientA));
        pupil().type(controls::kCoefficientA, QString::number(pupil().drill().a()));
        pupil().type(controls::kCoefficientB, QString::number(pupil().drill().b() + 1));
        QVERIFY(!pupil().shown(frame::kCheck));
        pupil().type(controls::kCoefficientC, QString::number(pupil().drill().c()));
        QVERIFY(pupil().shown(frame::kCheck));
        pupil().click(frame::kCheck);

        QCOMPARE(pupil().caption(frame::kVerdict), QStringLiteral("Неправильно!"));
        // 5925 twips.
        QCOMPARE(pupil().label(frame::kVerdict)->x(), 395);
        for (const std::string_view name : controls::kCoefficients) {
            QVERIFY2(pupil().field(name)->text().isEmpty(), qPrintable(toQString(name)));
            QVERIFY2(pupil().field(name)->isEnabled(), qPrintable(toQString(name)));
        }
        QVERIFY(!pupil().shown(frame::kCheck));
        QVERIFY(!pupil().shown(frame::kNext));
        QCOMPARE(pupil().field(frame::kWrongAttempts)->text(), QStringLiteral("1"));
        QVERIFY(pupil().timer()->isActive());
    }

    void aRightAnswerStaysOnViewAndNextBringsANewProblem() {
        start();
        pupil().typeRightAnswer();
        const QRect checkPlace = pupil().button(frame::kCheck)->geometry();
        pupil().click(frame::kCheck);

        QCOMPARE(pupil().caption(frame::kVerdict), QStringLiteral("Правильно!"));
        QVERIFY(pupil().shown(frame::kNext));
        QVERIFY(!pupil().shown(frame::kCheck));
        QCOMPARE(pupil().button(frame::kNext)->geometry(), checkPlace);
        QCOMPARE(pupil().field(controls::kCoefficientA)->text(),
                 QString::number(pupil().drill().a()));
        QCOMPARE(pupil().field(controls::kCoefficientB)->text(),
                 QString::number(pupil().drill().b()));
        QCOMPARE(pupil().field(controls::kCoefficientC)->text(),
                 QString::number(pupil().drill().c()));
        for (const std::string_view name : controls::kCoefficients) {
            QVERIFY2(!pupil().field(name)->isEnabled(), qPrintable(toQString(name)));
        }
        QCOMPARE(pupil().field(frame::kSolved)->text(), QStringLiteral("1"));
        QCOMPARE(pupil().field(frame::kFirstTry)->text(), QStringLiteral("1"));
        QVERIFY(!pupil().timer()->isActive());

        pupil().click(frame::kNext);
        QCOMPARE(pupil().caption(frame::kVerdict), QString());
        QVERIFY(!pupil().shown(frame::kNext));
        QVERIFY(!pupil().shown(frame::kCheck));
        for (const std::string_view name : controls::kCoefficients) {
            QVERIFY2(pupil().field(name)->text().isEmpty(), qPrintable(toQString(name)));
            QVERIFY2(pupil().field(name)->isEnabled(), qPrintable(toQString(name)));
        }
        QCOMPARE(QApplication::focusWidget(), pupil().field(controls::kCoefficientA));
        QCOMPARE(pupil().caption(frame::kProblemSeconds), QStringLiteral("00"));
        QCOMPARE(pupil().app().program().score().problemNumber(), 2);
    }

    // With c = 0 nothing but an emptied box is needed for c: it reads as 0.
    void aBoxEmptiedAfterCheckAppearedReadsZero() {
        start();
        auto answer = drill::testing::AnswerKey<CoefficientDrill>::rightAnswer(pupil().drill());
        answer[2].value += 3;
        pupil().typeAnswer(answer);
        QVERIFY(pupil().shown(frame::kCheck));
        pupil().clear(controls::kCoefficientC);
        QVERIFY(pupil().field(controls::kCoefficientC)->text().isEmpty());
        QVERIFY(pupil().shown(frame::kCheck));
        pupil().click(frame::kCheck);
        const bool cIsZero = pupil().drill().c() == 0;
        QCOMPARE(pupil().caption(frame::kVerdict),
                 cIsZero ? QStringLiteral("Правильно!") : QStringLiteral("Неправильно!"));
    }

    // Past the hidden buttons and the disabled counters, from c back to a.
    void tabLeadsFromAToBToC() {
        start();
        drillqt::testing::verifyTabLeadsThrough({controls::kCoefficientA, controls::kCoefficientB,
                                                 controls::kCoefficientC, controls::kCoefficientA});
    }

    void answerFieldsButtonsAndCountersHaveRussianNames_data() {
        drillqt::testing::addFrameAccessibleNameRows();
        QTest::newRow("a") << toQString(controls::kCoefficientA) << "коэффициент a";
        QTest::newRow("b") << toQString(controls::kCoefficientB) << "коэффициент b";
        QTest::newRow("c") << toQString(controls::kCoefficientC) << "коэффициент c";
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
                drillqt::testing::equationOnScreen(pupil().form(), row::kGeneralForm);
            QVERIFY2(shown.endsWith(QStringLiteral("равно нулю")), qPrintable(shown));
            QCOMPARE(QApplication::focusWidget(), pupil().field(controls::kCoefficientA));
            for (const std::string_view field : controls::kCoefficients) {
                QCOMPARE(drillqt::testing::toldAfterName(pupil().field(field)), shown);
            }
            pupil().solve(0);
        }
    }

    // The problem clock starts again from 0 minutes at the full hour.
    void theClocksReadAsThePupilSeesThem_data() {
        drillqt::testing::addClockRows(drillqt::testing::AtTheHour::StartsAgain);
    }
    void theClocksReadAsThePupilSeesThem() {
        QVERIFY(pupil().showActive());
        drillqt::testing::verifyClocksRead(pupil().form(),
                                           {{}, [this] { pupil().typeRightAnswer(); }});
    }

    // The whole equation in blue (&H00FF0000&).
    void theEquationIsDrawnInBlue() {
        start();
        drillqt::testing::verifyEquationInk(pupil().form(), QColor(0, 0, 255), QColor(0, 0, 255));
    }

    void theScoreCountsSolvedAndFirstTryProblems() {
        start();
        pupil().solve(0);
        pupil().solve(2);
        pupil().solve(1);
        QCOMPARE(pupil().field(frame::kSolved)->text(), QStringLiteral("3"));
        QCOMPARE(pupil().field(frame::kFirstTry)->text(), QStringLiteral("1"));
        QCOMPARE(pupil().field(frame::kWrongAttempts)->text(), QStringLiteral("3"));
        // The mean and the grade wait for the sixth problem.
        QCOMPARE(pupil().caption(frame::kMeanMark), QStringLiteral("0"));
        QCOMPARE(pupil().caption(frame::kGrade), QStringLiteral("0"));
    }
};

}  // namespace termspot::testing

DRILL_PROGRAM_WIDGET_TEST(termspot::testing::TermspotWidgetTest)
#include "termspot_widget_test.moc"
