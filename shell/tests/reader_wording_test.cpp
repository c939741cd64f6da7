// SPDX-License-Identifier: MIT
#include "shell/reader_wording.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/control_names.h"
#include "shell/control_spec.h"
#include "shell/drill_problem.h"
#include "shell/testing/state_drill_view.h"
#include "shell/window_frame.h"

namespace {

using drill::ControlKind;
using drill::ControlSpec;
using drill::ReaderWording;
namespace frame = drill::frame;
namespace row = drill::row;

constexpr std::string_view kA = "Text4";
constexpr std::string_view kB = "Text5";
constexpr std::string_view kC = "Text6";
constexpr std::string_view kEquation = "два икс квадрат минус один равно нулю";

ControlSpec control(std::string_view name, ControlKind kind, std::string_view caption) {
    ControlSpec made{};
    made.name = name;
    made.kind = kind;
    made.caption = caption;
    made.fontSize = 12;
    made.visible = true;
    made.enabled = true;
    made.tabIndex = -1;
    return made;
}

const std::array kControls = {
    control(kA, ControlKind::TextBox, ""),
    control(kB, ControlKind::TextBox, ""),
    control(kC, ControlKind::TextBox, ""),
    control(row::kA, ControlKind::Label, "2"),
    control(row::kSquaredX, ControlKind::Label, "x"),
    control(row::kExponent, ControlKind::Label, "2"),
    control(row::kC, ControlKind::Label, "-1"),
    control(row::kEqualsZero, ControlKind::Label, "=0"),
};

const drill::WindowDesign kDesign{
    .title = "test",
    .frameChanges = {},
    .controls = kControls,
    .problemClock = {frame::kProblemMinutes, frame::kProblemMinutesUnit, frame::kProblemSeconds,
                     frame::kProblemSecondsUnit},
    .totalClock = {frame::kTotalMinutes, frame::kTotalMinutesUnit, frame::kTotalSeconds,
                   frame::kTotalSecondsUnit},
    .problemClockWrapsAtHour = true,
};

// Three answer fields; a second way of answering hides the first and makes
// the second field first, as Rootwork's toggles do.
class WaysDrill final : public drill::DrillProblem {
public:
    static constexpr std::array<std::string_view, 3> kFields = {kA, kB, kC};
    static constexpr std::array<std::string_view, 5> kRow = {
        row::kA, row::kSquaredX, row::kExponent, row::kC, row::kEqualsZero};

    bool secondWay = false;

    void onLoad() override {}
    std::span<const std::string_view> answerFields() const override { return kFields; }
    bool answerReady(std::string_view /*field*/) const override { return false; }
    void newProblem() override {}
    std::string_view firstAnswerField() const override { return secondWay ? kB : kA; }
    std::span<const std::string_view> equationLabels() const override { return kRow; }
    drill::Verdict checkAnswer() const override { return drill::Verdict::Wrong; }
};

enum class Event {
    ProblemShown,
    Wrong,
    Right,
    FieldsLeft,
    NextLeft,
    TypeA,
    TypeB,
    TypeC,
    SwitchWay
};

// What a reader is told of one control: the note after its name and its
// description.
struct Told {
    std::string_view note;
    std::string_view description;
};

struct WordingCase {
    const char* name;
    std::vector<Event> events;
    std::array<Told, 3> fields;
    std::string_view nextNote;
};

std::ostream& operator<<(std::ostream& out, const WordingCase& c) {
    return out << c.name;
}

constexpr Told kNoted{kEquation, ""};
constexpr Told kDescribed{"", kEquation};
constexpr Told kVerdict{"Неправильно!", kEquation};

class ReaderWordingTest : public ::testing::TestWithParam<WordingCase> {};

TEST_P(ReaderWordingTest, TellsEachControlWhatIsNewAfterItsName) {
    drill::testing::StateDrillView view(drill::windowControls(kDesign));
    WaysDrill drill;
    ReaderWording wording(view, drill);
    wording.load();
    for (const Event event : GetParam().events) {
        switch (event) {
            case Event::ProblemShown:
                wording.problemShown();
                break;
            case Event::Wrong:
                wording.wrongAnswer();
                break;
            case Event::Right:
                wording.rightAnswer();
                break;
            case Event::FieldsLeft:
                wording.answerFieldsLeft();
                break;
            case Event::NextLeft:
                wording.nextLeft();
                break;
            case Event::TypeA:
                wording.typed(kA);
                break;
            case Event::TypeB:
                wording.typed(kB);
                break;
            case Event::TypeC:
                wording.typed(kC);
                break;
            case Event::SwitchWay:
                drill.secondWay = !drill.secondWay;
                wording.answerWayChanged();
                break;
        }
    }
    for (std::size_t i = 0; i < WaysDrill::kFields.size(); ++i) {
        const std::string_view field = WaysDrill::kFields[i];
        EXPECT_EQ(view.control(field).nameNote, GetParam().fields[i].note) << field;
        EXPECT_EQ(view.control(field).description, GetParam().fields[i].description) << field;
    }
    EXPECT_EQ(view.control(frame::kNext).nameNote, GetParam().nextNote);
}

using enum Event;

INSTANTIATE_TEST_SUITE_P(
    Events, ReaderWordingTest,
    ::testing::Values(WordingCase{"NothingBeforeTheFirstProblem", {}, {Told{}, Told{}, Told{}}, ""},
                      WordingCase{"TheFirstFieldShowsTheEquation",
                                  {ProblemShown},
                                  {kNoted, kDescribed, kDescribed},
                                  ""},
                      WordingCase{"AWrongVerdictLeadsTheFirstField",
                                  {ProblemShown, Wrong},
                                  {kVerdict, kDescribed, kDescribed},
                                  ""},
                      WordingCase{"TypingThereKeepsIt",
                                  {ProblemShown, Wrong, TypeA},
                                  {kVerdict, kDescribed, kDescribed},
                                  ""},
                      WordingCase{"TypingElsewhereGivesItUp",
                                  {ProblemShown, Wrong, TypeA, TypeB},
                                  {kNoted, kDescribed, kDescribed},
                                  ""},
                      WordingCase{"TypingBeforeAVerdictChangesNothing",
                                  {ProblemShown, TypeB},
                                  {kNoted, kDescribed, kDescribed},
                                  ""},
                      WordingCase{"TheRightAnswerGoesToNext",
                                  {ProblemShown, Wrong, Right},
                                  {kVerdict, kDescribed, kDescribed},
                                  "Правильно!"},
                      WordingCase{"TheFieldsGiveTheVerdictUpOnceLeft",
                                  {ProblemShown, Wrong, Right, FieldsLeft},
                                  {kNoted, kDescribed, kDescribed},
                                  "Правильно!"},
                      WordingCase{"NextGivesItUpOnceLeft",
                                  {ProblemShown, Right, FieldsLeft, ProblemShown, NextLeft},
                                  {kNoted, kDescribed, kDescribed},
                                  ""},
                      // The first field is hidden by the switch; the second, which the
                      // focus came to, keeps what it was told.
                      WordingCase{"ASwitchTakesTheVerdictOffTheHiddenField",
                                  {ProblemShown, Wrong, SwitchWay},
                                  {kDescribed, kDescribed, kDescribed},
                                  ""},
                      WordingCase{"ASwitchTakesTheEquationOffTheHiddenField",
                                  {ProblemShown, SwitchWay},
                                  {kDescribed, kDescribed, kDescribed},
                                  ""},
                      // The field the switch made first takes the equation once the
                      // pupil types in another shown field, never while typing in it;
                      // a switch back makes the first field first again.
                      WordingCase{"AfterASwitchTypingInTheNewFirstFieldKeepsItAsItWas",
                                  {ProblemShown, Wrong, SwitchWay, TypeB},
                                  {kDescribed, kDescribed, kDescribed},
                                  ""},
                      WordingCase{"AfterASwitchTypingElsewhereNotesTheNewFirstField",
                                  {ProblemShown, Wrong, SwitchWay, TypeB, TypeC},
                                  {kDescribed, kNoted, kDescribed},
                                  ""},
                      WordingCase{"AfterASwitchWithoutAVerdictTypingElsewhereNotesItToo",
                                  {ProblemShown, SwitchWay, TypeC},
                                  {kDescribed, kNoted, kDescribed},
                                  ""},
                      WordingCase{"AfterASwitchBackTypingElsewhereNotesTheFirstField",
                                  {ProblemShown, Wrong, SwitchWay, SwitchWay, TypeA, TypeB},
                                  {kNoted, kDescribed, kDescribed},
                                  ""},
                      WordingCase{"NoVerdictComesBackOnTypingAfterASwitch",
                                  {ProblemShown, Wrong, SwitchWay, TypeA},
                                  {kDescribed, kDescribed, kDescribed},
                                  ""},
                      WordingCase{"AWrongAnswerAfterASwitchGoesToTheNewFirstField",
                                  {ProblemShown, SwitchWay, Wrong},
                                  {kDescribed, kVerdict, kDescribed},
                                  ""},
                      WordingCase{"ASwitchBackLeavesTheFieldItCameTo",
                                  {ProblemShown, SwitchWay, Wrong, SwitchWay},
                                  {kDescribed, kDescribed, kDescribed},
                                  ""},
                      WordingCase{"ANewProblemAfterASwitchNotesTheFirstField",
                                  {ProblemShown, SwitchWay, ProblemShown},
                                  {kDescribed, kNoted, kDescribed},
                                  ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NameWithNoteTest, PutsTheSeparatorBetweenANameAndANote) {
    EXPECT_EQ(drill::nameWithNote("коэффициент a", kEquation),
              "коэффициент a: два икс квадрат минус один равно нулю");
    EXPECT_EQ(drill::nameWithNote("коэффициент a", ""), "коэффициент a");
    EXPECT_EQ(drill::nameWithNote("", "Правильно!"), "Правильно!");
    EXPECT_EQ(drill::noteInName("коэффициент a: Неправильно!"), "Неправильно!");
    EXPECT_EQ(drill::noteInName("коэффициент a"), "");
}

TEST(NoteThenDescriptionTest, JoinsWithOneBlankOnlyWhereBothAreThere) {
    EXPECT_EQ(drill::noteThenDescription("Неправильно!", kEquation),
              "Неправильно! два икс квадрат минус один равно нулю");
    EXPECT_EQ(drill::noteThenDescription("", kEquation), kEquation);
    EXPECT_EQ(drill::noteThenDescription(kEquation, ""), kEquation);
    EXPECT_EQ(drill::noteThenDescription("", ""), "");
}

}  // namespace
