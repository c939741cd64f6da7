// SPDX-License-Identifier: MIT
#include "shell/drill_cycle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/clocks.h"
#include "shell/control_names.h"
#include "shell/drill_problem.h"
#include "shell/drill_program.h"
#include "shell/drill_score.h"
#include "shell/reader_wording.h"
#include "shell/testing/fake_drill_view.h"
#include "shell/testing/program_on_fake_view.h"
#include "shell/testing/scripted_random.h"
#include "shell/window_frame.h"

namespace {

using drill::ControlKind;
using drill::ControlSpec;
using drill::CycleState;
using drill::DrillCycle;
using drill::DrillScore;
using drill::Verdict;
using drill::testing::FakeDrillView;
using drill::testing::logLine;
using drill::testing::ProgramOnFakeView;
using drill::testing::ScriptedRandom;
namespace frame = drill::frame;
namespace row = drill::row;

// The test window's answer boxes, as Termspot has them, and two buttons of the
// drill's own, which the window need not have: the cycle passes their clicks
// on without a look.
constexpr std::string_view kFirstField = "Text4";
constexpr std::string_view kSecondField = "Text5";
constexpr std::string_view kThirdField = "Text6";
constexpr std::string_view kOwnButton = "Command4";
constexpr std::string_view kOtherOwnButton = "Command5";

constexpr std::uint32_t kSeed = 43210;

ControlSpec answerBox(std::string_view name, int left) {
    return ControlSpec{name,  ControlKind::TextBox,
                       "",    left,
                       4560,  1095,
                       615,   0x00FFFFFF,
                       0,     "Arial",
                       24,    drill::kBold,
                       false, false,
                       "",    drill::Align::Centre,
                       false, true,
                       true,  1};
}

// The frame with three answer boxes, as Termspot has them.
const std::array kAnswerBoxes = {answerBox(kFirstField, 3480), answerBox(kSecondField, 6360),
                                 answerBox(kThirdField, 9480)};

const drill::WindowDesign kDesign{
    .title = "test",
    .frameChanges = {},
    .controls = kAnswerBoxes,
    .problemClock = {frame::kProblemMinutes, frame::kProblemMinutesUnit, frame::kProblemSeconds,
                     frame::kProblemSecondsUnit},
    .totalClock = {frame::kTotalMinutes, frame::kTotalMinutesUnit, frame::kTotalSeconds,
                   frame::kTotalSecondsUnit},
    .problemClockWrapsAtHour = true,
};

// Notes what the drill and the random source were asked, together with how far
// the view's log had got, so that both can be read as one timeline.
struct Recorder {
    const FakeDrillView* view = nullptr;
    std::vector<std::pair<std::size_t, std::string>> calls;
    std::vector<std::string> readyAsked;

    void note(std::string what) { calls.emplace_back(view->log().size(), std::move(what)); }
};

// The random source of the program, which the drill also notes its calls in.
class RecordingRandom final : public ScriptedRandom {
public:
    explicit RecordingRandom(Recorder& recorder) : recorder_(recorder) {}
    void seed(std::uint32_t seed) override {
        ScriptedRandom::seed(seed);
        recorder_.note("random seed " + std::to_string(seed));
    }

private:
    Recorder& recorder_;
};

// A drill with three answer fields whose right answer is 1, 2, 3.
class RecordingDrill final : public drill::DrillProblem {
public:
    static constexpr std::array<std::string_view, 3> kFields = {kFirstField, kSecondField,
                                                                kThirdField};

    RecordingDrill(const drill::DrillParts& parts, Recorder& recorder)
        : view_(parts.view), score_(parts.score), recorder_(recorder) {}

    // A drill that breaks the rule that an empty changed field makes the answer
    // not ready, to show that the cycle's own emptying never brings up Check.
    bool readyOnAnyChange = false;

    void onLoad() override {
        recorder_.note("drill onLoad, wrongAttempts " + std::to_string(score_.wrongAttempts()));
    }
    std::span<const std::string_view> answerFields() const override { return kFields; }
    bool answerReady(std::string_view changedField) const override {
        recorder_.readyAsked.emplace_back(changedField);
        EXPECT_NE(std::find(kFields.begin(), kFields.end(), changedField), kFields.end())
            << "answerReady asked about " << changedField << ", which is no answer field";
        if (readyOnAnyChange) {
            return true;
        }
        return std::ranges::none_of(
            kFields, [&](std::string_view field) { return view_.getText(field).empty(); });
    }
    void newProblem() override {
        recorder_.note("drill newProblem " + std::to_string(score_.problemNumber()));
    }
    std::string_view firstAnswerField() const override { return kFirstField; }
    Verdict checkAnswer() const override {
        const std::string typed = view_.getText(kFirstField) + "|" + view_.getText(kSecondField) +
                                  "|" + view_.getText(kThirdField);
        recorder_.note("drill checkAnswer " + typed);
        return typed == "1|2|3" ? Verdict::Right : Verdict::Wrong;
    }
    void onStart() override { recorder_.note("drill onStart"); }
    void onNext() override {
        recorder_.note("drill onNext " + std::to_string(score_.problemNumber()));
    }
    void onRight() override { recorder_.note("drill onRight"); }
    void onWrong() override { recorder_.note("drill onWrong"); }
    void onClick(std::string_view button) override {
        recorder_.note("drill onClick " + std::string(button));
    }

private:
    drill::DrillView& view_;
    const DrillScore& score_;
    Recorder& recorder_;
};

// Whether the window raises a change event for texts the program sets. The
// cycle must behave the same either way.
enum class ProgramTexts { RaiseChanges, RaiseNoChanges };

std::ostream& operator<<(std::ostream& out, ProgramTexts programTexts) {
    return out << (programTexts == ProgramTexts::RaiseChanges ? "program texts raise changes"
                                                              : "program texts raise no changes");
}

std::string programTextsName(const ::testing::TestParamInfo<ProgramTexts>& info) {
    return info.param == ProgramTexts::RaiseChanges ? "ProgramTextsRaiseChanges"
                                                    : "ProgramTextsRaiseNoChanges";
}

// One window with its score, clocks, drill and cycle.
struct Harness {
    explicit Harness(ProgramTexts programTexts)
        : programTextsRaise(programTexts == ProgramTexts::RaiseChanges) {
        recorder.view = &view;
        if (!programTextsRaise) {
            view.onTextChanged = nullptr;
        }
    }

    // The pupil types into a field: a change event whatever the platform does
    // for texts set by the program. False when the field takes no typing.
    bool type(std::string_view field, std::string_view text) {
        if (!view.type(field, text)) {
            return false;
        }
        if (!programTextsRaise) {
            cycle.textChanged(field);
        }
        return true;
    }
    void typeAnswer(std::string_view a, std::string_view b, std::string_view c) {
        EXPECT_TRUE(type(kFirstField, a));
        EXPECT_TRUE(type(kSecondField, b));
        EXPECT_TRUE(type(kThirdField, c));
    }
    void loadAndStart() {
        cycle.load(kSeed);
        cycle.click(frame::kStart);
    }
    void ticks(int count) {
        for (int i = 0; i < count; ++i) {
            cycle.tick();
        }
    }
    void clearLogs() {
        view.clearLog();
        recorder.calls.clear();
        recorder.readyAsked.clear();
    }
    // The view's log with the drill's and the random source's calls put in
    // where they happened.
    std::vector<std::string> timeline() const {
        std::vector<std::string> merged;
        auto call = recorder.calls.begin();
        for (std::size_t i = 0; i <= view.log().size(); ++i) {
            for (; call != recorder.calls.end() && call->first == i; ++call) {
                merged.push_back(call->second);
            }
            if (i < view.log().size()) {
                merged.push_back(view.log()[i]);
            }
        }
        return merged;
    }
    std::vector<std::string> drillCalls() const {
        std::vector<std::string> calls;
        for (const auto& [at, what] : recorder.calls) {
            calls.push_back(what);
        }
        return calls;
    }

    bool programTextsRaise;
    Recorder recorder;
    RecordingRandom random{recorder};
    ProgramOnFakeView<RecordingDrill, FakeDrillView> program{kDesign, random, recorder};
    FakeDrillView& view = program.view();
    const DrillScore& score = program.score();
    RecordingDrill& drill = program.drill();
    DrillCycle& cycle = program.cycle();
};

// The orders that matter are few: a screen reader speaks what a control says
// when the focus arrives, Qt moves the focus on from a control that is hidden
// or disabled and gives it to none that is, and the drill's hooks see the
// state they are promised. Each line must come exactly once and in the order
// given; whatever else happens may come in any order around them.
void expectInOrder(const std::vector<std::string>& timeline,
                   std::initializer_list<std::string_view> lines) {
    std::ptrdiff_t before = -1;
    std::string_view previous;
    for (const std::string_view line : lines) {
        const auto found = std::find(timeline.begin(), timeline.end(), line);
        if (found == timeline.end()) {
            ADD_FAILURE() << "\"" << line << "\" never came";
            continue;
        }
        EXPECT_EQ(std::count(timeline.begin(), timeline.end(), line), 1)
            << "\"" << line << "\" came more than once";
        const std::ptrdiff_t place = found - timeline.begin();
        EXPECT_GT(place, before) << "\"" << line << "\" came before \"" << previous << "\"";
        before = place;
        previous = line;
    }
}

class DrillCycleTest : public ::testing::TestWithParam<ProgramTexts> {
protected:
    Harness h{GetParam()};

    void expectFields(bool enabled, std::string_view why) {
        for (const std::string_view field : RecordingDrill::kFields) {
            EXPECT_EQ(h.view.isEnabled(field), enabled) << field << " " << why;
        }
    }
    void expectFieldTexts(std::string_view a, std::string_view b, std::string_view c) {
        EXPECT_EQ(h.view.getText(kFirstField), a);
        EXPECT_EQ(h.view.getText(kSecondField), b);
        EXPECT_EQ(h.view.getText(kThirdField), c);
    }
};

INSTANTIATE_TEST_SUITE_P(BothKindsOfWindow, DrillCycleTest,
                         ::testing::Values(ProgramTexts::RaiseChanges,
                                           ProgramTexts::RaiseNoChanges),
                         programTextsName);

TEST_P(DrillCycleTest, LoadSeedsResetsAndLetsTheDrillSetUpBeforeHidingCheck) {
    // A score left dirty by a wrong answer shows that the reset runs before the
    // drill's onLoad.
    h.loadAndStart();
    h.typeAnswer("1", "2", "4");
    h.cycle.click(frame::kCheck);
    ASSERT_EQ(h.score.wrongAttempts(), 1);
    h.clearLogs();
    h.cycle.load(kSeed);

    expectInOrder(h.timeline(), {"random seed 43210", "drill onLoad, wrongAttempts 0",
                                 logLine("setVisible", frame::kCheck, "0")});
    EXPECT_EQ(h.score.wrongAttempts(), 0);
    EXPECT_FALSE(h.view.isVisible(frame::kCheck));
    expectFields(false, "after the load");
    EXPECT_FALSE(h.view.isVisible(frame::kProblemMinutes));
    EXPECT_FALSE(h.view.isVisible(frame::kProblemMinutesUnit));
    EXPECT_EQ(h.view.getCaption(frame::kProblemSeconds), "00");
    EXPECT_FALSE(h.view.timerEnabled());
}

TEST_P(DrillCycleTest, AfterLoadOnlyStartIsShownAndTheFieldsTakeNoTyping) {
    h.cycle.load(kSeed);

    EXPECT_EQ(h.cycle.state(), CycleState::Idle);
    EXPECT_TRUE(h.view.isVisible(frame::kStart));
    EXPECT_FALSE(h.view.isVisible(frame::kCheck));
    EXPECT_FALSE(h.view.isVisible(frame::kNext));
    EXPECT_EQ(h.view.getCaption(frame::kVerdict), "");
    EXPECT_FALSE(h.view.timerEnabled());
    EXPECT_EQ(h.view.getCaption(frame::kProblemSeconds), "00");
    EXPECT_FALSE(h.view.isVisible(frame::kProblemMinutes));
    expectFields(false, "before Start");
    EXPECT_FALSE(h.type(kFirstField, "1"));
    EXPECT_EQ(h.view.getText(kFirstField), "");
}

TEST_P(DrillCycleTest, StartEnablesAndEmptiesTheFieldsBeforeTheFirstProblem) {
    h.cycle.load(kSeed);
    // A text the program left in a field before Start does not stay.
    h.view.setText(kSecondField, "9");
    h.clearLogs();
    h.cycle.click(frame::kStart);

    // The problem is made before it is described, and the field is enabled and
    // described before the focus comes, which leaves Start before it is hidden.
    const std::vector<std::string> timeline = h.timeline();
    expectInOrder(timeline,
                  {"drill newProblem 1", logLine("setNameNote", kFirstField),
                   logLine("setFocus", kFirstField), logLine("setVisible", frame::kStart, "0")});
    expectInOrder(timeline,
                  {logLine("setEnabled", kFirstField, "1"), logLine("setFocus", kFirstField)});
    expectInOrder(timeline, {"drill newProblem 1", "drill onStart"});
    EXPECT_EQ(h.cycle.state(), CycleState::Answering);
    EXPECT_EQ(h.view.focus(), kFirstField);
    EXPECT_FALSE(h.view.isVisible(frame::kStart));
    EXPECT_FALSE(h.view.isVisible(frame::kCheck));
    EXPECT_TRUE(h.view.timerEnabled());
    expectFields(true, "after Start");
    expectFieldTexts("", "", "");
}

TEST_P(DrillCycleTest, StartCanBeClickedOnlyOnce) {
    h.loadAndStart();
    h.clearLogs();

    h.cycle.click(frame::kStart);
    h.typeAnswer("1", "2", "3");
    h.cycle.click(frame::kCheck);
    h.cycle.click(frame::kStart);
    h.cycle.click(frame::kNext);
    h.cycle.click(frame::kStart);

    const std::vector<std::string> expected = {"drill checkAnswer 1|2|3", "drill onRight",
                                               "drill onNext 1", "drill newProblem 2"};
    EXPECT_EQ(h.drillCalls(), expected);
}

TEST_P(DrillCycleTest, CheckAndNextDoNothingWhileTheirButtonIsHidden) {
    h.cycle.load(kSeed);
    h.cycle.click(frame::kCheck);
    h.cycle.click(frame::kNext);
    EXPECT_EQ(h.cycle.state(), CycleState::Idle);

    h.cycle.click(frame::kStart);
    h.type(kFirstField, "1");
    h.cycle.click(frame::kCheck);
    h.cycle.click(frame::kNext);
    EXPECT_EQ(h.cycle.state(), CycleState::Answering);

    h.type(kSecondField, "2");
    h.type(kThirdField, "3");
    h.cycle.click(frame::kCheck);
    h.clearLogs();
    // The same answer cannot be checked twice: Check is hidden after the first.
    h.cycle.click(frame::kCheck);
    EXPECT_TRUE(h.timeline().empty());
    EXPECT_EQ(h.score.problemNumber(), 1);
    EXPECT_EQ(h.view.getText(frame::kSolved), "1");
}

TEST_P(DrillCycleTest, EmptyingAFieldAfterCheckIsShownLeavesItShown) {
    h.loadAndStart();
    h.typeAnswer("1", "2", "3");
    ASSERT_TRUE(h.view.isVisible(frame::kCheck));

    h.type(kSecondField, "");
    EXPECT_TRUE(h.view.isVisible(frame::kCheck));
    EXPECT_EQ(h.cycle.state(), CycleState::Checkable);

    // Check then judges the field as the drill reads an empty text.
    h.clearLogs();
    h.cycle.click(frame::kCheck);
    EXPECT_EQ(h.drillCalls().front(), "drill checkAnswer 1||3");
}

TEST_P(DrillCycleTest, ChangesOfOtherTextBoxesAreNotAnswerChanges) {
    h.loadAndStart();
    h.typeAnswer("1", "2", "4");
    h.cycle.click(frame::kCheck);
    h.recorder.readyAsked.clear();

    // The score writes Text3; it is no answer field and Check stays hidden.
    h.cycle.textChanged(frame::kWrongAttempts);
    h.cycle.textChanged(row::kA);
    EXPECT_TRUE(h.recorder.readyAsked.empty());
    EXPECT_FALSE(h.view.isVisible(frame::kCheck));
}

TEST_P(DrillCycleTest, WrongAnswerEmptiesTheFieldsAndTheClockRunsOn) {
    h.loadAndStart();
    h.ticks(5);
    h.typeAnswer("1", "2", "4");
    h.clearLogs();
    h.cycle.click(frame::kCheck);

    // The verdict is on Label12 before it is announced from there, and on the
    // first field before the focus returns to it, which leaves Check before
    // Check is hidden.
    const std::vector<std::string> timeline = h.timeline();
    EXPECT_EQ(timeline.front(), "drill checkAnswer 1|2|4");
    expectInOrder(timeline, {logLine("setCaption", frame::kVerdict, "Неправильно!"),
                             logLine("announce", frame::kVerdict)});
    expectInOrder(timeline,
                  {logLine("setNameNote", kFirstField, "Неправильно!"),
                   logLine("setFocus", kFirstField), logLine("setVisible", frame::kCheck, "0")});
    // The field is emptied only once the focus is in it: a screen reader that
    // sees the text of the field it is about to enter change says nothing.
    expectInOrder(timeline, {logLine("setFocus", kFirstField), logLine("setText", kFirstField)});
    EXPECT_EQ(std::ranges::count(timeline, "drill onWrong"), 1);
    EXPECT_EQ(h.view.getText(frame::kWrongAttempts), "1");
    EXPECT_EQ(h.view.getCaption(frame::kVerdict), "Неправильно!");
    EXPECT_EQ(h.view.control(kFirstField).nameNote, "Неправильно!");
    EXPECT_EQ(h.view.control(kSecondField).nameNote, "");
    EXPECT_FALSE(h.view.isVisible(frame::kCheck));
    EXPECT_FALSE(h.view.isVisible(frame::kNext));
    EXPECT_EQ(h.cycle.state(), CycleState::Answering);
    expectFieldTexts("", "", "");
    expectFields(true, "after a wrong answer");
    EXPECT_TRUE(h.view.timerEnabled());
    EXPECT_EQ(h.view.focus(), kFirstField);

    h.ticks(2);
    EXPECT_EQ(h.view.getCaption(frame::kProblemSeconds), "07");
}

TEST_P(DrillCycleTest, RightAnswerKeepsTheTextsInDisabledFieldsAndStopsTheClock) {
    h.loadAndStart();
    h.ticks(12);
    h.typeAnswer("1", "2", "3");
    h.clearLogs();
    h.cycle.click(frame::kCheck);

    // Next is shown and says the verdict before the focus comes to it; the
    // focus leaves the fields before they are disabled and Check before it is
    // hidden.
    const std::vector<std::string> timeline = h.timeline();
    EXPECT_EQ(timeline.front(), "drill checkAnswer 1|2|3");
    expectInOrder(timeline, {logLine("setCaption", frame::kVerdict, "Правильно!"),
                             logLine("announce", frame::kVerdict)});
    expectInOrder(timeline,
                  {logLine("setVisible", frame::kNext, "1"), logLine("setFocus", frame::kNext)});
    expectInOrder(timeline,
                  {logLine("setNameNote", frame::kNext, "Правильно!"),
                   logLine("setFocus", frame::kNext), logLine("setVisible", frame::kCheck, "0")});
    for (const std::string_view field : RecordingDrill::kFields) {
        expectInOrder(timeline,
                      {logLine("setFocus", frame::kNext), logLine("setEnabled", field, "0")});
    }
    EXPECT_EQ(std::ranges::count(timeline, "drill onRight"), 1);
    EXPECT_EQ(h.view.getCaption(frame::kVerdict), "Правильно!");
    EXPECT_EQ(h.view.focus(), frame::kNext);
    EXPECT_TRUE(h.view.isVisible(frame::kNext));
    EXPECT_FALSE(h.view.isVisible(frame::kCheck));
    EXPECT_EQ(h.view.getText(frame::kSolved), "1");
    EXPECT_EQ(h.view.getText(frame::kFirstTry), "1");
    EXPECT_FALSE(h.view.timerEnabled());
    EXPECT_EQ(h.cycle.state(), CycleState::Solved);
    expectFieldTexts("1", "2", "3");
    expectFields(false, "after a right answer");
    EXPECT_FALSE(h.type(kFirstField, "9"));

    // A tick still queued when the timer stopped moves nothing.
    h.ticks(3);
    EXPECT_EQ(h.view.getCaption(frame::kProblemSeconds), "12");
}

TEST_P(DrillCycleTest, NextMakesTheFollowingProblemWithAFreshClock) {
    h.loadAndStart();
    h.ticks(7);
    h.typeAnswer("1", "2", "3");
    h.cycle.click(frame::kCheck);
    h.clearLogs();
    h.cycle.click(frame::kNext);

    // onNext still sees the finished problem's number, newProblem the next
    // one. The new problem is described before the focus comes to the first
    // field, enabled by then, and the focus leaves Next before it is hidden.
    const std::vector<std::string> timeline = h.timeline();
    expectInOrder(timeline,
                  {"drill onNext 1", "drill newProblem 2", logLine("setNameNote", kFirstField),
                   logLine("setFocus", kFirstField), logLine("setVisible", frame::kNext, "0")});
    expectInOrder(timeline,
                  {logLine("setEnabled", kFirstField, "1"), logLine("setFocus", kFirstField)});
    expectInOrder(timeline, {logLine("setFocus", kFirstField), logLine("setText", kFirstField)});
    EXPECT_EQ(h.view.getCaption(frame::kVerdict), "");
    EXPECT_EQ(h.view.control(frame::kNext).nameNote, "");
    EXPECT_EQ(h.view.getCaption(frame::kTotalSeconds), "07");
    EXPECT_EQ(h.view.getCaption(frame::kTotalMinutes), "0");
    EXPECT_EQ(h.view.getCaption(frame::kProblemSeconds), "00");
    EXPECT_FALSE(h.view.isVisible(frame::kProblemMinutes));
    EXPECT_FALSE(h.view.isVisible(frame::kProblemMinutesUnit));
    EXPECT_TRUE(h.view.timerEnabled());
    EXPECT_EQ(h.cycle.state(), CycleState::Answering);
    EXPECT_EQ(h.score.problemNumber(), 2);
    expectFieldTexts("", "", "");
    expectFields(true, "after Next");
    EXPECT_FALSE(h.view.isVisible(frame::kCheck));
    EXPECT_FALSE(h.view.isVisible(frame::kNext));
    EXPECT_EQ(h.view.focus(), kFirstField);
}

TEST_P(DrillCycleTest, ProblemClockCountsOnlyWhileAProblemIsOpen) {
    h.cycle.load(kSeed);
    h.ticks(3);
    EXPECT_EQ(h.view.getCaption(frame::kProblemSeconds), "00");

    h.cycle.click(frame::kStart);
    h.ticks(59);
    h.typeAnswer("1", "2", "4");
    h.cycle.click(frame::kCheck);
    h.ticks(1);
    EXPECT_EQ(h.view.getCaption(frame::kProblemMinutes), "1");
    EXPECT_TRUE(h.view.isVisible(frame::kProblemMinutes));
    EXPECT_EQ(h.view.getCaption(frame::kProblemSeconds), "00");

    h.typeAnswer("1", "2", "3");
    h.cycle.click(frame::kCheck);
    h.ticks(10);
    h.cycle.click(frame::kNext);
    EXPECT_EQ(h.view.getCaption(frame::kTotalMinutes), "1");
    EXPECT_EQ(h.view.getCaption(frame::kTotalSeconds), "00");
    EXPECT_EQ(h.view.getCaption(frame::kProblemSeconds), "00");
    EXPECT_FALSE(h.view.isVisible(frame::kProblemMinutes));
}

// The problem clock in every state of the cycle. It runs from Start, and from
// Next, until a right Check, whatever the pupil has typed or been told on the
// way; before Start and after a right Check it stands. Each step of a problem
// comes after two ticks, so the clock must show every tick it was given while
// it ran, and the ticks after the step must move it only where it runs.
enum class Opened { NotYet, ByStart, ByNext };

// How far the pupil has got into the open problem, each step after the one
// before it.
enum class Reached { Opening, SomeFieldsFilled, CheckShown, WrongCheck, RightCheck };

struct ClockCase {
    std::string name;
    Opened opened;
    Reached reached;
    CycleState state;
    bool runs;
};

std::ostream& operator<<(std::ostream& out, const ClockCase& clockCase) {
    return out << clockCase.name;
}

class ProblemClockStateTest : public ::testing::TestWithParam<ClockCase> {
protected:
    Harness h{ProgramTexts::RaiseChanges};
};

// The states of a problem, each with the cycle's state and whether the clock
// runs there; every one is reached from Start and from Next alike.
struct ProblemStage {
    const char* name;
    Reached reached;
    CycleState state;
    bool runs;
};

constexpr std::array<ProblemStage, 5> kProblemStages = {{
    {"NothingTyped", Reached::Opening, CycleState::Answering, true},
    {"SomeFieldsFilled", Reached::SomeFieldsFilled, CycleState::Answering, true},
    {"CheckShown", Reached::CheckShown, CycleState::Checkable, true},
    {"AfterWrongCheck", Reached::WrongCheck, CycleState::Answering, true},
    {"AfterRightCheck", Reached::RightCheck, CycleState::Solved, false},
}};

std::vector<ClockCase> clockCases() {
    std::vector<ClockCase> cases = {
        {"BeforeStart", Opened::NotYet, Reached::Opening, CycleState::Idle, false}};
    for (const auto& [opened, prefix] :
         {std::pair{Opened::ByStart, "Start"}, std::pair{Opened::ByNext, "Next"}}) {
        for (const ProblemStage& stage : kProblemStages) {
            cases.push_back(
                {std::string(prefix) + stage.name, opened, stage.reached, stage.state, stage.runs});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryState, ProblemClockStateTest, ::testing::ValuesIn(clockCases()),
                         [](const auto& info) { return info.param.name; });

TEST_P(ProblemClockStateTest, RunsFromStartOrNextUntilARightCheck) {
    const ClockCase& c = GetParam();
    h.cycle.load(kSeed);
    h.ticks(4);
    if (c.opened == Opened::ByNext) {
        // A first problem solved in 9 ticks, and 3 more while it stands solved,
        // none of which the next problem's clock may keep.
        h.cycle.click(frame::kStart);
        h.ticks(9);
        h.typeAnswer("1", "2", "3");
        h.cycle.click(frame::kCheck);
        h.ticks(3);
        h.cycle.click(frame::kNext);
        ASSERT_EQ(h.view.getCaption(frame::kTotalSeconds), "09")
            << "the first problem's time, in the total";
    } else if (c.opened == Opened::ByStart) {
        h.cycle.click(frame::kStart);
    }

    // The steps of the problem up to the one this case stops at.
    int counted = 0;
    const std::array<std::pair<Reached, std::function<void()>>, 4> steps = {{
        {Reached::SomeFieldsFilled, [this] { EXPECT_TRUE(h.type(kSecondField, "2")); }},
        {Reached::CheckShown,
         [this] {
             EXPECT_TRUE(h.type(kFirstField, "1"));
             EXPECT_TRUE(h.type(kThirdField, "4"));
         }},
        {Reached::WrongCheck, [this] { h.cycle.click(frame::kCheck); }},
        {Reached::RightCheck,
         [this] {
             h.typeAnswer("1", "2", "3");
             h.cycle.click(frame::kCheck);
         }},
    }};
    for (const auto& [step, act] : steps) {
        if (step > c.reached) {
            break;
        }
        h.ticks(2);
        counted += 2;
        act();
    }
    ASSERT_EQ(h.cycle.state(), c.state);
    EXPECT_EQ(h.view.isVisible(frame::kCheck), c.state == CycleState::Checkable);
    const int shown = c.opened == Opened::NotYet ? 0 : counted;
    EXPECT_EQ(h.program.problemClock().seconds(), shown);
    EXPECT_EQ(h.view.timerEnabled(), c.runs) << "Timer1";

    h.ticks(5);
    const int after = shown + (c.runs ? 5 : 0);
    EXPECT_EQ(h.program.problemClock().seconds(), after);
    EXPECT_EQ(h.view.getCaption(frame::kProblemSeconds),
              (after < 10 ? "0" : "") + std::to_string(after));
    EXPECT_EQ(h.program.problemClock().minutes(), 0);
}

TEST_P(DrillCycleTest, ClicksOnTheDrillsOwnButtonsGoToTheDrill) {
    h.cycle.load(kSeed);
    h.clearLogs();
    h.cycle.click(kOwnButton);
    h.cycle.click(frame::kStart);
    h.cycle.click(kOtherOwnButton);

    const std::vector<std::string> expected = {"drill onClick " + std::string(kOwnButton),
                                               "drill newProblem 1", "drill onStart",
                                               "drill onClick " + std::string(kOtherOwnButton)};
    EXPECT_EQ(h.drillCalls(), expected);
}

TEST_P(DrillCycleTest, ACycleOfProblemsKeepsTheCountersInStep) {
    h.loadAndStart();
    for (int problem = 1; problem <= 7; ++problem) {
        if (problem % 2 == 0) {
            h.typeAnswer("3", "2", "1");
            h.cycle.click(frame::kCheck);
        }
        h.typeAnswer("1", "2", "3");
        h.cycle.click(frame::kCheck);
        ASSERT_EQ(h.cycle.state(), CycleState::Solved) << "problem " << problem;
        h.cycle.click(frame::kNext);
    }
    EXPECT_EQ(h.score.problemNumber(), 8);
    EXPECT_EQ(h.view.getText(frame::kSolved), "7");
    EXPECT_EQ(h.view.getText(frame::kFirstTry), "4");
    EXPECT_EQ(h.view.getText(frame::kWrongAttempts), "3");
    // Marks 5, 2, 5, 2, 5, 2, 5: 26 over 7 is 3.71.
    EXPECT_EQ(h.view.getCaption(frame::kMeanMark), "3,7");
    EXPECT_EQ(h.view.getCaption(frame::kGrade), "4");
}

// Check comes up on the change that fills the last empty field, whatever the
// order in which the fields are filled.
struct FillOrder {
    std::string name;
    std::array<std::string_view, 3> fields;
};

std::ostream& operator<<(std::ostream& out, const FillOrder& order) {
    return out << order.name;
}

class CheckGateTest : public ::testing::TestWithParam<FillOrder> {
protected:
    Harness h{ProgramTexts::RaiseChanges};
};

std::vector<FillOrder> allFillOrders() {
    std::array<std::string_view, 3> fields = RecordingDrill::kFields;
    std::vector<FillOrder> orders;
    do {
        orders.push_back(
            {std::string(fields[0]) + "_" + std::string(fields[1]) + "_" + std::string(fields[2]),
             fields});
    } while (std::next_permutation(fields.begin(), fields.end()));
    return orders;
}

INSTANTIATE_TEST_SUITE_P(EveryOrder, CheckGateTest, ::testing::ValuesIn(allFillOrders()),
                         [](const auto& info) { return info.param.name; });

TEST_P(CheckGateTest, CheckIsShownOnTheChangeThatFillsTheLastField) {
    h.loadAndStart();
    const auto& fields = GetParam().fields;

    h.type(fields[0], "7");
    EXPECT_FALSE(h.view.isVisible(frame::kCheck)) << "after " << fields[0];
    h.type(fields[1], "8");
    h.type(fields[0], "9");
    EXPECT_FALSE(h.view.isVisible(frame::kCheck)) << "after " << fields[1] << " and " << fields[0];
    h.type(fields[2], "0");
    EXPECT_TRUE(h.view.isVisible(frame::kCheck)) << "after " << fields[2];
    EXPECT_EQ(h.cycle.state(), CycleState::Checkable);
}

TEST_P(CheckGateTest, CheckComesUpAgainAfterAWrongAnswer) {
    h.loadAndStart();
    const auto& fields = GetParam().fields;
    for (const std::string_view field : fields) {
        h.type(field, "5");
    }
    h.cycle.click(frame::kCheck);
    ASSERT_FALSE(h.view.isVisible(frame::kCheck));

    for (const std::string_view field : fields) {
        EXPECT_FALSE(h.view.isVisible(frame::kCheck)) << "before " << field;
        h.type(field, "6");
    }
    EXPECT_TRUE(h.view.isVisible(frame::kCheck));
}

// A drill that says ready for any change, even one that empties a field: the
// cycle's own emptying must still never bring up Check, or the button and the
// state would part ways.
class OwnEmptyingTest : public DrillCycleTest {};

INSTANTIATE_TEST_SUITE_P(BothKindsOfWindow, OwnEmptyingTest,
                         ::testing::Values(ProgramTexts::RaiseChanges,
                                           ProgramTexts::RaiseNoChanges),
                         programTextsName);

TEST_P(OwnEmptyingTest, AWrongAnswerLeavesCheckHiddenUntilThePupilTypes) {
    h.drill.readyOnAnyChange = true;
    h.loadAndStart();
    h.type(kFirstField, "4");
    ASSERT_TRUE(h.view.isVisible(frame::kCheck));
    h.cycle.click(frame::kCheck);

    EXPECT_FALSE(h.view.isVisible(frame::kCheck));
    EXPECT_EQ(h.cycle.state(), CycleState::Answering);
    h.type(kThirdField, "1");
    EXPECT_TRUE(h.view.isVisible(frame::kCheck));
}

TEST_P(OwnEmptyingTest, NextLeavesCheckHidden) {
    h.drill.readyOnAnyChange = true;
    h.loadAndStart();
    h.typeAnswer("1", "2", "3");
    h.cycle.click(frame::kCheck);
    h.cycle.click(frame::kNext);

    EXPECT_FALSE(h.view.isVisible(frame::kCheck));
    EXPECT_EQ(h.cycle.state(), CycleState::Answering);
}

// A drill as small as a program may join to the shell.
class OneFieldDrill final : public drill::DrillProblem {
public:
    static constexpr std::array<std::string_view, 1> kFields = {kFirstField};

    explicit OneFieldDrill(const drill::DrillParts& parts)
        : view_(parts.view), score_(parts.score), random_(parts.random) {}

    void onLoad() override { firstDraw = random_.next(); }
    std::span<const std::string_view> answerFields() const override { return kFields; }
    bool answerReady(std::string_view field) const override {
        return !view_.getText(field).empty();
    }
    void newProblem() override { numbersSeen.push_back(score_.problemNumber()); }
    std::string_view firstAnswerField() const override { return kFirstField; }
    Verdict checkAnswer() const override {
        return view_.getText(kFirstField) == "42" ? Verdict::Right : Verdict::Wrong;
    }

    float firstDraw = -1.0f;
    std::vector<int> numbersSeen;

private:
    drill::DrillView& view_;
    const DrillScore& score_;
    drill::RandomSource& random_;
};

TEST(DrillProgramTest, JoinsTheDrillToTheScoreClocksAndCycleOfOneWindow) {
    const std::array boxes = {answerBox(kFirstField, 3480)};
    drill::WindowDesign design = kDesign;
    design.controls = boxes;
    design.totalClock = {frame::kTotalMinutes, frame::kTotalMinutesUnit, frame::kTotalSeconds,
                         frame::kTotalSecondsUnit};
    FakeDrillView view(drill::windowControls(design));
    drill::TwisterRandomSource random;
    drill::DrillProgram<OneFieldDrill> program(view, design, ".", random);
    view.onTextChanged = [&](std::string_view field) { program.cycle().textChanged(field); };

    program.cycle().load(kSeed);
    EXPECT_GE(program.drill().firstDraw, 0.0f);
    EXPECT_LT(program.drill().firstDraw, 1.0f);

    program.cycle().click(frame::kStart);
    program.cycle().tick();
    view.type(kFirstField, "42");
    program.cycle().click(frame::kCheck);
    program.cycle().click(frame::kNext);

    EXPECT_EQ(program.drill().numbersSeen, (std::vector<int>{1, 2}));
    EXPECT_EQ(program.score().problemNumber(), 2);
    EXPECT_EQ(program.totalClock().seconds(), 1);
    EXPECT_EQ(view.getCaption(frame::kTotalSeconds), "01");
    EXPECT_EQ(view.getText(frame::kSolved), "1");
}

// ---- What a screen reader is told ------------------------------------------

ControlSpec rowLabel(std::string_view name, std::string_view caption) {
    ControlSpec label = answerBox(name, 0);
    label.kind = ControlKind::Label;
    label.caption = caption;
    label.autoSize = true;
    label.tabIndex = -1;
    return label;
}

// Two answer fields below a row whose order and captions change with each
// problem: problem n shows (n + 1)·x² - n = 0 on odd n and -n + (n + 1)·x² = 0
// on even n.
class RowDrill final : public drill::DrillProblem {
public:
    static constexpr std::array<std::string_view, 2> kFields = {kFirstField, kSecondField};
    static constexpr std::array<std::string_view, 5> kOddOrder = {
        row::kA, row::kSquaredX, row::kExponent, row::kC, row::kEqualsZero};
    static constexpr std::array<std::string_view, 5> kEvenOrder = {
        row::kC, row::kA, row::kSquaredX, row::kExponent, row::kEqualsZero};

    explicit RowDrill(const drill::DrillParts& parts) : view_(parts.view), score_(parts.score) {}

    void onLoad() override {}
    std::span<const std::string_view> answerFields() const override { return kFields; }
    bool answerReady(std::string_view /*field*/) const override {
        return !view_.getText(kFirstField).empty() && !view_.getText(kSecondField).empty();
    }
    void newProblem() override {
        const int n = score_.problemNumber();
        odd_ = n % 2 == 1;
        view_.setCaption(row::kA, std::string(odd_ ? "" : "+").append(std::to_string(n + 1)));
        view_.setCaption(row::kC, std::string("-").append(std::to_string(n)));
    }
    std::string_view firstAnswerField() const override { return kFirstField; }
    std::span<const std::string_view> equationLabels() const override {
        return odd_ ? std::span<const std::string_view>(kOddOrder)
                    : std::span<const std::string_view>(kEvenOrder);
    }
    Verdict checkAnswer() const override {
        return view_.getText(kFirstField) == "1" ? Verdict::Right : Verdict::Wrong;
    }

private:
    drill::DrillView& view_;
    const DrillScore& score_;
    bool odd_ = true;
};

class SpokenCycleTest : public ::testing::Test {
protected:
    static drill::WindowDesign design() {
        drill::WindowDesign d = kDesign;
        d.controls = kControls;
        return d;
    }

    void answer(std::string_view a) {
        view.type(kFirstField, a);
        view.type(kSecondField, "0");
    }
    void expectTold(std::string_view words, std::string_view when) {
        for (const std::string_view field : RowDrill::kFields) {
            EXPECT_EQ(view.told(field), words) << field << " " << when;
        }
    }
    int announcements() const { return view.control(frame::kVerdict).announcements; }

    inline static const std::array kControls = {
        answerBox(kFirstField, 3480),     answerBox(kSecondField, 6360), rowLabel(row::kA, "a"),
        rowLabel(row::kSquaredX, "x"),    rowLabel(row::kExponent, "2"), rowLabel(row::kC, "+c"),
        rowLabel(row::kEqualsZero, "=0"),
    };
    const drill::WindowDesign d = design();
    ProgramOnFakeView<RowDrill, FakeDrillView> program{d};
    FakeDrillView& view = program.view();
    DrillCycle& cycle = program.cycle();

    void SetUp() override { cycle.load(kSeed); }
};

TEST_F(SpokenCycleTest, NoDescriptionBeforeTheFirstProblem) {
    expectTold("", "after the load");
}

TEST_F(SpokenCycleTest, StartDescribesTheProblemDrawnOnEveryAnswerField) {
    cycle.click(frame::kStart);
    expectTold("два икс квадрат минус один равно нулю", "after Start");
}

TEST_F(SpokenCycleTest, AWrongVerdictLeadsTheFirstFieldsEquationUntilTheRightAnswer) {
    cycle.click(frame::kStart);
    answer("7");
    cycle.click(frame::kCheck);
    EXPECT_EQ(view.told(kFirstField), "Неправильно! два икс квадрат минус один равно нулю");
    EXPECT_EQ(view.told(kSecondField), "два икс квадрат минус один равно нулю");

    answer("1");
    cycle.click(frame::kCheck);
    expectTold("два икс квадрат минус один равно нулю", "after the right answer");
    cycle.click(frame::kNext);
    expectTold("минус два плюс три икс квадрат равно нулю", "after Next");
}

// A line of the view's log cut at its first blank: logLine("setFocus", kFirstField) gives
// "setFocus" and "Text4 ".
std::pair<std::string_view, std::string_view> splitOnce(std::string_view line) {
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) {
        return {line, {}};
    }
    return {line.substr(0, blank), line.substr(blank + 1)};
}

// What a screen reader says and shows when the focus arrives: the control's
// name with its note at that moment, which is the braille line, then its
// description. Each step moves the focus exactly once.
struct HeardStep {
    const char* step;
    std::function<void()> act;
    std::string_view focus;
    // The note after the name, and what is said after the name in all.
    std::string_view shown;
    std::string_view heard;
};

TEST_F(SpokenCycleTest, EachStepMovesTheFocusOnceToAControlThatAlreadySaysWhatIsNew) {
    const std::vector<HeardStep> steps = {
        {"Start", [this] { cycle.click(frame::kStart); }, kFirstField,
         "два икс квадрат минус один равно нулю", "два икс квадрат минус один равно нулю"},
        {"wrong Check",
         [this] {
             answer("7");
             cycle.click(frame::kCheck);
         },
         kFirstField, "Неправильно!", "Неправильно! два икс квадрат минус один равно нулю"},
        {"right Check",
         [this] {
             answer("1");
             cycle.click(frame::kCheck);
         },
         frame::kNext, "Правильно!", "Правильно!"},
        {"Next", [this] { cycle.click(frame::kNext); }, kFirstField,
         "минус два плюс три икс квадрат равно нулю", "минус два плюс три икс квадрат равно нулю"},
    };
    for (const HeardStep& step : steps) {
        std::map<std::string, std::string, std::less<>> noted;
        std::map<std::string, std::string, std::less<>> described;
        for (const std::string_view control : {kFirstField, kSecondField, frame::kNext}) {
            noted[std::string(control)] = view.control(control).nameNote;
            described[std::string(control)] = view.control(control).description;
        }
        view.clearLog();
        step.act();
        std::vector<std::string> shown;
        std::vector<std::string> heard;
        for (const std::string& line : view.log()) {
            const auto [op, rest] = splitOnce(line);
            const auto [control, value] = splitOnce(rest);
            if (op == "setNameNote") {
                noted[std::string(control)] = std::string(value);
            } else if (op == "setDescription") {
                described[std::string(control)] = std::string(value);
            } else if (op == "setFocus") {
                const std::string name(control);
                shown.push_back(drill::nameWithNote(name, noted[name]));
                heard.push_back(drill::nameWithNote(name, view.told(control)));
                EXPECT_EQ(view.control(control).nameNote, noted[name]) << step.step;
                EXPECT_EQ(view.control(control).description, described[name]) << step.step;
            }
        }
        EXPECT_EQ(shown, (std::vector<std::string>{drill::nameWithNote(step.focus, step.shown)}))
            << step.step;
        EXPECT_EQ(heard, (std::vector<std::string>{drill::nameWithNote(step.focus, step.heard)}))
            << step.step;
        EXPECT_EQ(view.focus(), step.focus) << step.step;
    }
    EXPECT_EQ(view.told(frame::kNext), "") << "Next takes its verdict away";
}

// A field the pupil Tabs to is shown by its own name, so that a braille line
// says which field it is; the equation it tells is its description.
TEST_F(SpokenCycleTest, OnlyTheFieldTheFocusGoesToHasANoteAfterItsName) {
    cycle.click(frame::kStart);
    EXPECT_EQ(view.control(kSecondField).nameNote, "");
    EXPECT_EQ(view.control(kSecondField).description, "два икс квадрат минус один равно нулю");
    EXPECT_EQ(view.control(kFirstField).description, "") << "the equation is said once";
    answer("7");
    cycle.click(frame::kCheck);
    EXPECT_EQ(view.control(kSecondField).nameNote, "");
    answer("1");
    cycle.click(frame::kCheck);
    EXPECT_EQ(view.control(kFirstField).nameNote, "два икс квадрат минус один равно нулю")
        << "the verdict is gone from the first field";
    EXPECT_EQ(view.control(kFirstField).description, "");
}

// After a wrong answer the verdict stays after the first field's name while the
// pupil types there, and gives way to the equation once the pupil types into
// another field, with the focus there, so that the first field's braille line
// shows the equation again when the pupil comes back to it.
TEST_F(SpokenCycleTest, AWrongVerdictGivesWayToTheEquationOnceThePupilTypesElsewhere) {
    constexpr std::string_view equation = "два икс квадрат минус один равно нулю";
    cycle.click(frame::kStart);
    answer("7");
    cycle.click(frame::kCheck);
    ASSERT_EQ(view.control(kFirstField).nameNote, "Неправильно!") << "the emptying keeps it";
    view.type(kFirstField, "1");
    EXPECT_EQ(view.control(kFirstField).nameNote, "Неправильно!");

    view.setFocus(kSecondField);
    const std::string note = view.control(kSecondField).nameNote;
    const std::string description = view.control(kSecondField).description;
    view.clearLog();
    view.type(kSecondField, "0");
    EXPECT_EQ(view.control(kFirstField).nameNote, equation);
    EXPECT_EQ(view.control(kFirstField).description, "");
    EXPECT_EQ(view.told(kSecondField), equation);
    // The field being typed into, which has the focus, is told nothing new.
    for (const std::string& line : view.log()) {
        const auto [op, rest] = splitOnce(line);
        const auto [control, value] = splitOnce(rest);
        if (control == kSecondField && op == "setNameNote") {
            EXPECT_EQ(value, note) << line;
        }
        if (control == kSecondField && op == "setDescription") {
            EXPECT_EQ(value, description) << line;
        }
    }
    view.type(kSecondField, "");
    view.type(kSecondField, "0");
    EXPECT_EQ(view.control(kFirstField).nameNote, equation) << "and the verdict does not return";

    view.type(kFirstField, "8");
    cycle.click(frame::kCheck);
    EXPECT_EQ(view.control(kFirstField).nameNote, "Неправильно!") << "a second wrong answer";
}

// Orca 43 says nothing of a focus arriving in a field whose text has just
// changed (docs/accessibility.md, "Why everything spoken travels with the
// focus"), so no step changes the text of the field the focus is going to
// before it is there.
TEST_F(SpokenCycleTest, NoStepChangesTheTextOfTheFieldTheFocusGoesToBeforeItIsThere) {
    struct Step {
        const char* step;
        // What the pupil types first, if anything, and the button pressed.
        const char* answer;
        std::string_view button;
        const char* firstFieldAfter;
    };
    const std::array<Step, 4> steps = {{
        {"Start", nullptr, frame::kStart, ""},
        {"wrong Check", "7", frame::kCheck, ""},
        {"right Check", "1", frame::kCheck, "1"},
        {"Next", nullptr, frame::kNext, ""},
    }};
    for (const Step& step : steps) {
        if (step.answer != nullptr) {
            answer(step.answer);
        }
        std::map<std::string, std::string, std::less<>> texts;
        for (const std::string_view field : RowDrill::kFields) {
            texts[std::string(field)] = view.getText(field);
        }
        view.clearLog();
        cycle.click(step.button);
        std::vector<std::string> changed;
        for (const std::string& line : view.log()) {
            const auto [op, rest] = splitOnce(line);
            const auto [control, value] = splitOnce(rest);
            if (op == "setFocus") {
                EXPECT_EQ(std::count(changed.begin(), changed.end(), control), 0)
                    << step.step << ": " << control << " changed its text before the focus came";
                break;
            }
            const auto known = texts.find(control);
            if (op == "setText" && known != texts.end() && known->second != value) {
                known->second = std::string(value);
                changed.emplace_back(control);
            }
        }
        EXPECT_EQ(view.getText(kFirstField), step.firstFieldAfter) << step.step;
    }
}

TEST_F(SpokenCycleTest, EachVerdictIsAnnouncedAndTheEmptiedOneIsNot) {
    cycle.click(frame::kStart);
    EXPECT_EQ(announcements(), 0) << "after Start";
    answer("7");
    cycle.click(frame::kCheck);
    EXPECT_EQ(announcements(), 1) << "after a wrong answer";
    answer("8");
    cycle.click(frame::kCheck);
    EXPECT_EQ(announcements(), 2) << "after a second wrong answer";
    answer("1");
    cycle.click(frame::kCheck);
    EXPECT_EQ(announcements(), 3) << "after the right answer";
    cycle.click(frame::kNext);
    EXPECT_EQ(announcements(), 3) << "after Next, which empties the verdict";
    EXPECT_EQ(view.getCaption(frame::kVerdict), "");
}

}  // namespace
