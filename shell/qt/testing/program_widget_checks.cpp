// SPDX-License-Identifier: MIT
// The main of every program's widget test: the program's own test object
// (DRILL_PROGRAM_WIDGET_TEST), then the checks every program's window passes,
// worked by a pupil who types what the program's answer key says, and the
// problems each lesson draws from the time of day it starts at. Built for
// each program with its drill_program_testing.h.

#include <QLabel>
#include <QObject>
#include <QString>
#include <QtTest>

#include <memory>
#include <string>

#include "drill_program_testing.h"
#include "shell/control_names.h"
#include "shell/qt/qt_text.h"
#include "shell/qt/testing/accessibility_probe.h"
#include "shell/qt/testing/heard_steps.h"
#include "shell/qt/testing/program_checks.h"
#include "shell/qt/testing/pupil.h"
#include "shell/qt/testing/widget_test.h"
#include "shell/testing/answer_key.h"

namespace drillqt::testing {
namespace {

using drill_program::Drill;
using Key = drill::testing::AnswerKey<Drill>;
namespace frame = drill::frame;

class ProgramWidgetChecks : public QObject {
    Q_OBJECT

    std::unique_ptr<Pupil<Drill>> pupil_;
    std::string firstField_;

    Pupil<Drill>& pupil() { return *pupil_; }

    // The right answer to the problem on view, in the fields a new problem
    // shows.
    void typeRight() {
        const auto right = Key::rightAnswer(pupil().drill());
        pupil().typeAnswer(drill::testing::Answer(right.begin(), right.end()));
    }
    // The right answer with its first value one greater, which no root or
    // coefficient also makes right.
    void typeWrong() {
        const auto right = Key::rightAnswer(pupil().drill());
        drill::testing::Answer wrong(right.begin(), right.end());
        wrong.front().value += 1;
        pupil().typeAnswer(wrong);
    }
    Answers answers() {
        return {[this] { typeWrong(); }, [this] { typeRight(); }};
    }

private slots:
    void initTestCase() {
        drillqt::prepareApplication(*qApp, drill_program::windowDesign());
        Pupil<Drill> pupil(drill_program::windowDesign());
        firstField_ = std::string(pupil.drill().firstAnswerField());
    }
    void init() {
        pupil_ = std::make_unique<Pupil<Drill>>(drill_program::windowDesign());
        QVERIFY(pupil().showActive());
    }
    void cleanup() { pupil_.reset(); }

    void theProgramIsKnownByItsDesktopId() {
        verifyKnownByDesktopId(pupil().form(), toQString(drill_program::kDesktopId),
                               toQString(drill_program::kName), QStringLiteral(DRILL_DESKTOP_DIR));
    }

    void eachStepIsHeardWhereTheFocusGoes_data() { addHeardStepRows(firstField_); }
    void eachStepIsHeardWhereTheFocusGoes() { verifyHeardStep(pupil().form(), answers()); }

    void eachVerdictIsAnnouncedFromTheVerdictLabel() {
        startListening();
        pupil().click(frame::kStart);
        typeWrong();
        pupil().click(frame::kCheck);
        typeRight();
        pupil().click(frame::kCheck);
        pupil().click(frame::kNext);
        verifyWrongThenRightAnnouncedFrom(pupil().label(frame::kVerdict));
    }

    void checkAndNextStandInFrontOfTheVerdict() {
        verifyCheckAndNextInFrontOfTheVerdict(pupil().form(), answers());
    }

    void theGradesFrameIsDrawnWholeOverTheGrade() {
        verifyGradeFrameDrawnOverTheGrade(pupil().form());
    }

    void eachLessonDrawsItsOwnProblems_data() { addLessonStartRows(); }
    void eachLessonDrawsItsOwnProblems() {
        verifyEachLessonDrawsItsOwnProblems<Drill>(drill_program::windowDesign());
    }
    void theProgramStartsFromTheTimeOfDay() {
        verifyTheProgramStartsFromTheTimeOfDay<Drill>(drill_program::windowDesign());
    }
};

}  // namespace
}  // namespace drillqt::testing

int main(int argc, char** argv) {
    const drillqt::testing::TestFactory tests[] = {
        drillqt::testing::makeProgramWidgetTest,
        [] { return std::make_unique<drillqt::testing::ProgramWidgetChecks>(); },
    };
    return drillqt::testing::runWidgetTests(argc, argv, tests);
}

#include "program_widget_checks.moc"
