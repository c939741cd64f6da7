// SPDX-License-Identifier: MIT
// Rootsnap's real window: problems solved and failed through real clicks and
// key presses. rootsnap_window_design_test checks the window against its
// design.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rootsnap/root_pair_drill.h"
#include "rootsnap/rootsnap_controls.h"
#include "rootsnap/rootsnap_window.h"
#include "rootsnap/tests/rootsnap_answer_key.h"
#include "shell/control_names.h"
#include "shell/equation_row.h"
#include "shell/number_text.h"
#include "shell/qt/qt_text.h"
#include "shell/qt/testing/accessibility_probe.h"
#include "shell/qt/testing/design_values.h"
#include "shell/qt/testing/heard_steps.h"
#include "shell/qt/testing/program_checks.h"
#include "shell/qt/testing/pupil.h"
#include "shell/qt/testing/widget_test.h"

namespace rootsnap::testing {
namespace {

using drillqt::toQString;
namespace frame = drill::frame;
namespace row = drill::row;

// Rootsnap's row reads x² + p x + q = 0 in the labels' own order.
constexpr auto& kRow = row::kGeneralForm;

// The running program, worked by a pupil who reads the equation row and types
// roots.
class Pupil : public drillqt::testing::Pupil<RootPairDrill> {
public:
    Pupil() : drillqt::testing::Pupil<RootPairDrill>(windowDesign()) {}

    QString equation() {
        QString text;
        for (const std::string_view name : kRow) {
            text += caption(name);
        }
        return text;
    }
    void typeRoots(const QString& first, const QString& second) {
        type(controls::kFirstRoot, first);
        type(controls::kSecondRoot, second);
    }
};

}  // namespace

class RootsnapWidgetTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Pupil> pupil_;

    Pupil& pupil() { return *pupil_; }

    void start() {
        QVERIFY(pupil().showActive());
        pupil().click(frame::kStart);
    }

    drillqt::testing::Answers answers() {
        using Key = drill::testing::AnswerKey<RootPairDrill>;
        return {[this] { pupil().typeAnswer(Key::wrongAnswer(pupil().drill())); },
                [this] { pupil().typeAnswer(Key::rightAnswer(pupil().drill())); }};
    }

private slots:
    void initTestCase() { drillqt::prepareApplication(*qApp, windowDesign()); }
    void init() { pupil_ = std::make_unique<Pupil>(); }
    void cleanup() { pupil_.reset(); }

    // Where a subscript's box overlaps its "x =", the subscript is on top.
    void subscriptsStandInFrontOfTheirCaptions_data() {
        QTest::addColumn<QString>("subscript");
        QTest::addColumn<QString>("caption");
        QTest::newRow("x1") << toQString(controls::kFirstRootSubscript)
                            << toQString(controls::kFirstRootCaption);
        QTest::newRow("x2") << toQString(controls::kSecondRootSubscript)
                            << toQString(controls::kSecondRootCaption);
    }
    void subscriptsStandInFrontOfTheirCaptions() {
        QFETCH(QString, subscript);
        QFETCH(QString, caption);
        QVERIFY(pupil().showActive());
        drillqt::testing::verifySubscriptInFront(pupil().form(), subscript, caption);
    }

    // Rootsnap's clocks run in Label16..Label13 and Label21..Label18.
    void theClocksShowInRootsnapsLabels() {
        start();
        QVERIFY(!pupil().shown(controls::kProblemMinutes));
        QVERIFY(!pupil().shown(controls::kProblemMinutesUnit));
        for (int second = 0; second < 61; ++second) {
            // As the timer itself does, through its connection to the cycle.
            QVERIFY(QMetaObject::invokeMethod(pupil().timer(), "timeout"));
        }
        QVERIFY(pupil().shown(controls::kProblemMinutes));
        QVERIFY(pupil().shown(controls::kProblemMinutesUnit));
        QCOMPARE(pupil().caption(controls::kProblemMinutes), QStringLiteral("1"));
        QCOMPARE(pupil().caption(controls::kProblemMinutesUnit), QStringLiteral("мин"));
        QCOMPARE(pupil().caption(controls::kProblemSeconds), QStringLiteral("01"));
        QCOMPARE(pupil().caption(controls::kProblemSecondsUnit), QStringLiteral("сек"));
        pupil().typeRoots(QString::number(pupil().drill().x1()),
                          QString::number(pupil().drill().x2()));
        pupil().click(frame::kCheck);
        pupil().click(frame::kNext);
        QCOMPARE(pupil().caption(controls::kTotalHeading), QStringLiteral("Суммарное время:"));
        QCOMPARE(pupil().caption(controls::kTotalMinutes), QStringLiteral("1"));
        QCOMPARE(pupil().caption(controls::kTotalMinutesUnit), QStringLiteral("мин"));
        QCOMPARE(pupil().caption(controls::kTotalSeconds), QStringLiteral("01"));
        QCOMPARE(pupil().caption(controls::kTotalSecondsUnit), QStringLiteral("сек"));
        QVERIFY(!pupil().shown(controls::kProblemMinutes));
        QCOMPARE(pupil().caption(controls::kProblemSeconds), QStringLiteral("00"));
    }

    void enterPressesStart() {
        QVERIFY(pupil().showActive());
        QTest::keyClick(&pupil().form(), Qt::Key_Return);
        QVERIFY(!pupil().shown(frame::kStart));
        QVERIFY(pupil().field(controls::kFirstRoot)->isEnabled());
        QCOMPARE(QApplication::focusWidget(), pupil().field(controls::kFirstRoot));
        QCOMPARE(pupil().label(row::kB)->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(pupil().label(row::kC)->font().family(), QStringLiteral("Courier New"));
    }

    // The row reads x2+px+q=0, its labels touch to the pixel, and it is centred
    // on 5750 twips.
    void startDrawsTheEquationAsOneCentredRow() {
        start();
        const RootPairDrill& drill = pupil().drill();
        QCOMPARE(pupil().equation(),
                 QStringLiteral("x2") + toQString(drill::termCaption(drill.p())) +
                     QStringLiteral("x") + toQString(drill::constantCaption(drill.q())) +
                     QStringLiteral("=0"));
        drillqt::testing::verifyEquationRowCentred(pupil().form(), kRow, 3600);
    }

    // The roots typed in either order are right.
    void solvingProblemsInEitherOrder() {
        start();
        for (int problem = 1; problem <= 6; ++problem) {
            const int x1 = pupil().drill().x1();
            const int x2 = pupil().drill().x2();
            QCOMPARE(QApplication::focusWidget(), pupil().field(controls::kFirstRoot));
            const bool swapped = problem % 2 == 0;
            pupil().type(controls::kFirstRoot, QString::number(swapped ? x2 : x1));
            QVERIFY(!pupil().shown(frame::kCheck));
            pupil().type(controls::kSecondRoot, QString::number(swapped ? x1 : x2));
            QVERIFY(pupil().shown(frame::kCheck));
            pupil().click(frame::kCheck);

            QCOMPARE(pupil().caption(frame::kVerdict), QStringLiteral("Правильно!"));
            QVERIFY(pupil().shown(frame::kNext));
            QVERIFY(!pupil().shown(frame::kCheck));
            QVERIFY(!pupil().field(controls::kFirstRoot)->isEnabled());
            QVERIFY(!pupil().field(controls::kSecondRoot)->isEnabled());
            QCOMPARE(pupil().field(controls::kFirstRoot)->text(),
                     QString::number(swapped ? x2 : x1));
            QCOMPARE(pupil().field(frame::kSolved)->text(), QString::number(problem));
            QVERIFY(!pupil().timer()->isActive());

            pupil().click(frame::kNext);
            QCOMPARE(pupil().caption(frame::kVerdict), QString());
            QVERIFY(pupil().field(controls::kFirstRoot)->text().isEmpty());
            QVERIFY(pupil().field(controls::kSecondRoot)->text().isEmpty());
            // The pair just solved is in the history, so the next one differs.
            QVERIFY(pupil().drill().x1() != x1 || pupil().drill().x2() != x2);
        }
        QCOMPARE(pupil().field(frame::kFirstTry)->text(), QStringLiteral("6"));
        QCOMPARE(pupil().caption(frame::kGrade), QStringLiteral("5"));
    }

    void failingKeepsTheEquationAndEmptiesTheFields_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // x1 and x2 stand for the roots on screen; a doubled sign cancels.
        QTest::newRow("one root twice") << QStringLiteral("x1") << QStringLiteral("x1");
        QTest::newRow("sign of a root lost") << QStringLiteral("-x1") << QStringLiteral("x2");
        QTest::newRow("blanks only") << QStringLiteral("   ") << QStringLiteral("x2");
        QTest::newRow("letters only") << QStringLiteral("zz") << QStringLiteral("x1");
    }
    void failingKeepsTheEquationAndEmptiesTheFields() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        start();
        const int x1 = pupil().drill().x1();
        const int x2 = pupil().drill().x2();
        const auto resolve = [&](QString text) {
            text.replace(QStringLiteral("x1"), QString::number(x1));
            text.replace(QStringLiteral("x2"), QString::number(x2));
            return text.replace(QStringLiteral("--"), QString());
        };
        const QString equation = pupil().equation();
        pupil().typeRoots(resolve(first), resolve(second));
        QVERIFY(pupil().shown(frame::kCheck));
        pupil().click(frame::kCheck);

        QCOMPARE(pupil().caption(frame::kVerdict), QStringLiteral("Неправильно!"));
        QVERIFY(pupil().field(controls::kFirstRoot)->text().isEmpty());
        QVERIFY(pupil().field(controls::kSecondRoot)->text().isEmpty());
        QVERIFY(pupil().field(controls::kFirstRoot)->isEnabled());
        QVERIFY(!pupil().shown(frame::kCheck));
        QVERIFY(!pupil().shown(frame::kNext));
        QCOMPARE(pupil().field(frame::kWrongAttempts)->text(), QStringLiteral("1"));
        QVERIFY(pupil().timer()->isActive());
        QCOMPARE(pupil().equation(), equation);

        // The same problem, answered right at the second attempt.
        pupil().typeRoots(QString::number(x2), QString::number(x1));
        pupil().click(frame::kCheck);
        QCOMPARE(pupil().caption(frame::kVerdict), QStringLiteral("Правильно!"));
        QCOMPARE(pupil().field(frame::kFirstTry)->text(), QStringLiteral("0"));
    }

    void answerFieldsButtonsAndCountersHaveRussianNames_data() {
        drillqt::testing::addFrameAccessibleNameRows();
        QTest::newRow("x1") << toQString(controls::kFirstRoot) << "первый корень";
        QTest::newRow("x2") << toQString(controls::kSecondRoot) << "второй корень";
    }
    void answerFieldsButtonsAndCountersHaveRussianNames() {
        QFETCH(QString, name);
        QFETCH(QString, spoken);
        QCOMPARE(
            drillqt::testing::accessibleText(pupil().find(name.toStdString()), QAccessible::Name),
            spoken);
    }

    void theAnswerFieldsDescribeTheEquationAsShown() {
        start();
        for (int problem = 1; problem <= 6; ++problem) {
            const QString shown = drillqt::testing::equationOnScreen(pupil().form(), kRow);
            QVERIFY2(shown.startsWith(QStringLiteral("икс квадрат ")), qPrintable(shown));
            QCOMPARE(QApplication::focusWidget(), pupil().field(controls::kFirstRoot));
            for (const std::string_view field : {controls::kFirstRoot, controls::kSecondRoot}) {
                QCOMPARE(drillqt::testing::toldAfterName(pupil().field(field)), shown);
            }
            pupil().typeRoots(QString::number(pupil().drill().x1()),
                              QString::number(pupil().drill().x2()));
            pupil().click(frame::kCheck);
            pupil().click(frame::kNext);
        }
    }

    // The problem clock starts again from 0 minutes at the full hour.
    void theClocksReadAsThePupilSeesThem_data() {
        drillqt::testing::addClockRows(drillqt::testing::AtTheHour::StartsAgain);
    }
    void theClocksReadAsThePupilSeesThem() {
        QVERIFY(pupil().showActive());
        drillqt::testing::verifyClocksRead(pupil().form(), answers());
    }

    // p and q stand out in dark red (&H000000C0&) from the blue (&H00FF0000&)
    // of the rest.
    void theCoefficientsAreDrawnInDarkRed() {
        start();
        drillqt::testing::verifyEquationInk(pupil().form(), QColor(192, 0, 0), QColor(0, 0, 255));
    }

    // Past the hidden buttons and the disabled counters, back to Text4.
    void tabLeadsFromText4ToText5() {
        start();
        drillqt::testing::verifyTabLeadsThrough(
            {controls::kFirstRoot, controls::kSecondRoot, controls::kFirstRoot});
    }
};

}  // namespace rootsnap::testing

DRILL_PROGRAM_WIDGET_TEST(rootsnap::testing::RootsnapWidgetTest)
#include "rootsnap_widget_test.moc"
