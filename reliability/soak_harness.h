// SPDX-License-Identifier: MIT
#pragma once

// What the soak runs of the three programs share: a whole program on the fake
// window, a score kept by the test's own arithmetic, the check of the equation
// row's chaining, and the hostile answers an automated pupil mixes in.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "reliability/heap_use.h"
#include "rootwork/rootwork_controls.h"
#include "shell/clocks.h"
#include "shell/control_names.h"
#include "shell/control_spec.h"
#include "shell/drill_score.h"
#include "shell/drill_view.h"
#include "shell/leading_number.h"
#include "shell/testing/answer_key.h"
#include "shell/testing/program_on_fake_view.h"
#include "shell/testing/state_drill_view.h"

namespace reliability {

using drill::frame::kCheck;
using drill::frame::kNext;
using drill::frame::kStart;
inline constexpr std::string_view kRight = "Правильно!";
inline constexpr std::string_view kWrong = "Неправильно!";

// The score of a run worked out by the test from the rules, without the
// program's arithmetic: the mark table by attempts, the mean rounded to tenths
// with ties to the even tenth, the grade with 4.5 and 2.5 lifted.
class ScoreModel {
public:
    static constexpr int kCounterLimit = 32767;
    static constexpr int kMarkedProblems = 500;

    static int markFor(int attempts);
    // The mean as Label6 shows it under a comma separator: "5", "4,5", "0,2".
    static std::string meanText(float mean);

    void wrong();
    void right();

    int solved() const { return solved_; }
    int attempts() const { return attempts_; }
    int wrongAttempts() const { return wrongAttempts_; }

    // The program's score and the five displays against the model.
    void expectMatches(const drill::DrillScore& score, const drill::DrillView& view,
                       const std::string& where) const;
    // Every stored mark, once at the end of a run.
    void expectMarks(const drill::DrillScore& score) const;

private:
    int solved_ = 0;
    int attempts_ = 1;
    int wrongAttempts_ = 0;
    int firstTry_ = 0;
    std::vector<int> marks_;
    std::int64_t markSum_ = 0;
    float mean_ = 0.0f;
    int grade_ = 0;
    std::string meanShown_ = "0";
    std::string gradeShown_ = "0";
};

// What is wrong with the chaining of an equation row, or "" when nothing: the
// first label at (11500 - total width) / 2, each further one at the left edge of
// the one before plus its width.
std::string rowFault(const drill::DrillView& view, std::span<const std::string_view> labels);

// Texts no number should be made of; several read as 0, a few as a number, and
// each is judged by what the leading-number parse makes of it.
const std::vector<std::string>& junkAnswers();

// The right value of an integer in one of the forms a pupil may type it.
std::string decorated(int value, std::mt19937& engine);

// How many wrong attempts the pupil makes before the right answer: mostly none
// or a few, now and then enough to earn a mark of 1 or 0.
int wrongAttemptsToMake(std::mt19937& engine);

// Counts the sign digits of each block of four problems 4j+1..4j+4 and reports
// a block that does not use each of 1..4 exactly once.
class SignBlockCheck {
public:
    void add(int problem, int signDigit);

private:
    std::array<int, 4> digits_{};
};

// The total clock kept by the test: the ticks of every finished problem added
// up, shown as minutes and two-digit seconds. The soak never lets a problem run
// for an hour, so whether the problem clock wraps at the hour does not matter.
class TotalTimeModel {
public:
    void finished(int ticks) { seconds_ += ticks; }

    void expectMatches(const drill::TotalClock& clock, const drill::DrillView& view,
                       const drill::WindowDesign& design, const std::string& where) const;

private:
    long seconds_ = 0;
};

// Stops a soak at its first failing problem, so that one fault is reported
// once and not five thousand times.
inline bool failedSoFar() {
    return ::testing::Test::HasFailure();
}

// One text typed into one answer field, and the value the pupil made it from,
// if any: a junk text, or an empty one that clears a field, stands for none.
struct Entry {
    std::string_view field;
    std::string text;
    std::optional<int> value = {};
};

// The answer's values, each in one of the forms a pupil may type it, in a
// shuffled order.
inline std::vector<Entry> decoratedEntries(std::span<const drill::testing::FieldValue> answer,
                                           std::mt19937& engine) {
    std::vector<Entry> entries;
    for (const drill::testing::FieldValue& entry : answer) {
        entries.push_back({entry.field, decorated(entry.value, engine), entry.value});
    }
    std::shuffle(entries.begin(), entries.end(), engine);
    return entries;
}

// What a soak needs to know of one program's own rules.
template <class A>
concept SoakAdapter = requires(A& adapter, const A& constAdapter, int problem, std::mt19937& engine,
                               std::string_view field) {
    // The program on its fake window, and its design.
    { adapter.program().view() } -> std::convertible_to<drill::testing::StateDrillView&>;
    { adapter.design() } -> std::convertible_to<const drill::WindowDesign&>;
    // The current problem, for failure reports.
    { adapter.describe() } -> std::convertible_to<std::string>;
    // Checks the invariants of a newly made problem.
    adapter.checkProblem(problem);
    // The answer fields the pupil can type into now.
    { constAdapter.typableFields() } -> std::convertible_to<std::vector<std::string_view>>;
    // A right answer; it may click the drill's toggles first.
    { adapter.rightAnswer(engine) } -> std::convertible_to<std::vector<Entry>>;
    // Whether Check must come up after that field changed.
    { constAdapter.readyAfter(field) } -> std::convertible_to<bool>;
    // The problem was solved and Next is coming.
    adapter.solved(problem);
};

// The soak of one program. The pupil mixes wrong attempts of four kinds into
// every problem: junk in every field, one field far off, one field left empty
// (Check must stay hidden and a click on it must do nothing) and one field
// emptied again after Check came up (judged as it stands). Stray clicks on
// Start and Next and ticks of Timer1 come in between. The pupil knows what
// each text it made from a value stands for, and so whether its answer is
// right by the program's answer key; only junk and emptied fields are read
// by the parse.
template <SoakAdapter Adapter>
class Soak {
    using Drill = std::remove_cvref_t<decltype(std::declval<Adapter&>().program().drill())>;
    using Key = drill::testing::AnswerKey<Drill>;

public:
    Soak(Adapter& adapter, std::uint32_t pupilSeed) : adapter_(adapter), engine_(pupilSeed) {}

    void run(int problems) {
        auto& program = adapter_.program();
        for (int problem = 1; problem <= problems; ++problem) {
            program.click(problem == 1 ? kStart : kNext);
            if (problem > 1) {
                time_.finished(ticks_);
            }
            ticks_ = 0;
            where_ = "problem " + std::to_string(problem);
            expectFreshProblem(problem);
            adapter_.checkProblem(problem);
            where_ += " (" + adapter_.describe() + ")";
            solve();
            if (failedSoFar()) {
                ADD_FAILURE() << "the soak stopped at " << where_;
                return;
            }
            adapter_.solved(problem);
        }
        model_.expectMarks(program.score());
        // The pupil must really have done what the soak claims.
        EXPECT_GT(model_.wrongAttempts(), problems / 5) << "too few wrong answers were judged";
        EXPECT_GT(hiddenChecks_, 0) << "no click on a hidden Check was tried";
        EXPECT_GT(zeroMarks_, 0) << "no problem needed ten attempts";
    }

    ScoreModel& model() { return model_; }

private:
    void expectFreshProblem(int problem) {
        auto& program = adapter_.program();
        auto& view = program.view();
        EXPECT_EQ(program.score().problemNumber(), problem) << where_;
        EXPECT_EQ(program.verdict(), "") << where_;
        EXPECT_FALSE(program.checkShown()) << where_;
        EXPECT_FALSE(view.isVisible(kNext)) << where_;
        EXPECT_FALSE(view.isVisible(kStart)) << where_;
        EXPECT_TRUE(view.timerEnabled()) << where_;
        for (const std::string_view field : program.drill().answerFields()) {
            EXPECT_TRUE(view.isEnabled(field)) << where_ << ", " << field;
            EXPECT_EQ(view.getText(field), "") << where_ << ", " << field;
        }
        EXPECT_EQ(program.problemClock().minutes(), 0) << where_;
        EXPECT_EQ(program.problemClock().seconds(), 0) << where_;
        time_.expectMatches(program.totalClock(), view, adapter_.design(), where_);
    }

    void solve() {
        const int wrongs = wrongAttemptsToMake(engine_);
        for (int i = 0; i < wrongs; ++i) {
            strayEvents();
            if (attempt(wrongAnswer())) {
                return;
            }
            if (failedSoFar()) {
                return;
            }
        }
        // A right answer left incomplete cannot happen, so the second try is
        // only there for a pupil whose earlier texts still stand in hidden fields.
        for (int tries = 0; tries < 2; ++tries) {
            strayEvents();
            if (attempt(adapter_.rightAnswer(engine_))) {
                expectSolved();
                return;
            }
        }
        ADD_FAILURE() << where_ << ": a right answer was not taken";
    }

    std::vector<Entry> wrongAnswer() {
        const auto& junk = junkAnswers();
        std::uniform_int_distribution<std::size_t> pickJunk(0, junk.size() - 1);
        switch (std::uniform_int_distribution<int>(0, 3)(engine_)) {
            case 0: {
                std::vector<Entry> entries;
                for (const std::string_view field : adapter_.typableFields()) {
                    entries.push_back({field, junk[pickJunk(engine_)]});
                }
                return entries;
            }
            case 1: {
                // No coefficient, root or part of a root is 99.
                std::vector<Entry> entries = adapter_.rightAnswer(engine_);
                Entry& farOff = pickOne(entries);
                farOff.text = "99";
                farOff.value = 99;
                return entries;
            }
            case 2: {
                std::vector<Entry> entries = adapter_.rightAnswer(engine_);
                entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(pickIndex(entries)));
                return entries;
            }
            default: {
                std::vector<Entry> entries = adapter_.rightAnswer(engine_);
                entries.push_back({pickOne(entries).field, ""});
                return entries;
            }
        }
    }

    std::size_t pickIndex(const std::vector<Entry>& entries) {
        return std::uniform_int_distribution<std::size_t>(0, entries.size() - 1)(engine_);
    }
    Entry& pickOne(std::vector<Entry>& entries) { return entries[pickIndex(entries)]; }

    // Clicks on buttons that are hidden now and ticks of the clock; none may
    // change anything but the problem clock.
    void strayEvents() {
        auto& program = adapter_.program();
        const int roll = std::uniform_int_distribution<int>(0, 19)(engine_);
        if (roll == 0) {
            program.click(kStart);
        } else if (roll == 1) {
            program.click(kNext);
        }
        const int ticks = std::uniform_int_distribution<int>(0, 40)(engine_);
        for (int i = 0; i < ticks; ++i) {
            program.cycle().tick();
        }
        ticks_ += ticks;
        EXPECT_EQ(program.problemClock().minutes(), ticks_ / 60) << where_;
        EXPECT_EQ(program.problemClock().seconds(), ticks_ % 60) << where_;
        EXPECT_EQ(program.score().problemNumber(), model_.solved() + 1) << where_;
    }

    // Types the entries, then clicks Check. Returns whether the problem got
    // solved.
    bool attempt(const std::vector<Entry>& entries) {
        auto& program = adapter_.program();
        bool shown = false;
        for (const Entry& entry : entries) {
            if (entry.value) {
                made_[entry.field] = {entry.text, *entry.value};
            } else {
                made_.erase(entry.field);
            }
            const bool changes = program.view().getText(entry.field) != entry.text;
            EXPECT_TRUE(program.type(entry.field, entry.text))
                << where_ << ": cannot type into " << entry.field;
            if (changes && adapter_.readyAfter(entry.field)) {
                shown = true;
            }
            EXPECT_EQ(program.checkShown(), shown)
                << where_ << ", after typing \"" << entry.text << "\" into " << entry.field;
        }
        const std::string verdictBefore = program.verdict();
        if (!shown) {
            program.click(kCheck);
            EXPECT_EQ(program.verdict(), verdictBefore) << where_ << ": a hidden Check judged";
            model_.expectMatches(program.score(), program.view(), where_ + ", hidden Check");
            ++hiddenChecks_;
            return false;
        }
        const bool right = expectedRight();
        program.click(kCheck);
        if (right) {
            if (model_.attempts() >= 10) {
                ++zeroMarks_;
            }
            model_.right();
        } else {
            model_.wrong();
        }
        EXPECT_EQ(program.verdict(), right ? kRight : kWrong) << where_ << ", " << texts();
        EXPECT_FALSE(program.checkShown()) << where_;
        model_.expectMatches(program.score(), program.view(), where_);
        if (!right) {
            for (const std::string_view field : program.drill().answerFields()) {
                EXPECT_EQ(program.view().getText(field), "") << where_ << ", " << field;
            }
        }
        return right;
    }

    void expectSolved() {
        auto& program = adapter_.program();
        auto& view = program.view();
        EXPECT_TRUE(view.isVisible(kNext)) << where_;
        EXPECT_FALSE(view.timerEnabled()) << where_;
        for (const std::string_view field : program.drill().answerFields()) {
            EXPECT_FALSE(view.isEnabled(field)) << where_ << ", " << field;
        }
        // Ticks and stray clicks while solved change nothing, the toggles of
        // Rootwork's entry modes included (elsewhere no such buttons exist, and
        // the click goes to a drill that has none).
        const drill::Int16 seconds = program.problemClock().seconds();
        std::vector<bool> visible;
        for (const std::string_view field : program.drill().answerFields()) {
            visible.push_back(view.isVisible(field));
        }
        program.cycle().tick();
        for (const std::string_view button : {kStart, kCheck, rootwork::controls::kFirstRootToggle,
                                              rootwork::controls::kSecondRootToggle}) {
            program.click(button);
        }
        EXPECT_EQ(program.problemClock().seconds(), seconds) << where_;
        EXPECT_EQ(program.verdict(), kRight) << where_;
        std::size_t i = 0;
        for (const std::string_view field : program.drill().answerFields()) {
            EXPECT_EQ(view.isVisible(field), visible[i++]) << where_ << ", " << field;
        }
    }

    // What the field stands for: the value the pupil made its text from, or
    // what the parse reads in a text made from none.
    double reading(std::string_view field) const {
        const std::string text = adapter_.program().view().getText(field);
        const auto made = made_.find(field);
        if (made != made_.end() && made->second.text == text) {
            return made->second.value;
        }
        return drill::parseLeadingNumber(text);
    }

    bool expectedRight() const {
        for (const drill::testing::Answer& answer : Key::rightAnswers(adapter_.program().drill())) {
            if (std::ranges::all_of(answer, [&](const drill::testing::FieldValue& entry) {
                    return reading(entry.field) == entry.value;
                })) {
                return true;
            }
        }
        return false;
    }

    std::string texts() const {
        std::string shown;
        for (const std::string_view field : adapter_.program().drill().answerFields()) {
            shown += std::string(field) + "=\"" + adapter_.program().view().getText(field) + "\" ";
        }
        return shown;
    }

    struct MadeText {
        std::string text;
        int value;
    };

    Adapter& adapter_;
    std::mt19937 engine_;
    std::map<std::string_view, MadeText> made_;
    ScoreModel model_;
    TotalTimeModel time_;
    int ticks_ = 0;
    int hiddenChecks_ = 0;
    int zeroMarks_ = 0;
    std::string where_;
};

// 33000 wrong answers to one problem: the counters stop at 32767, the problem
// solved at last earns 0, and the next problem is taken as usual.
template <SoakAdapter Adapter>
void runAttemptLimit(Adapter& adapter) {
    auto& program = adapter.program();
    ScoreModel model;
    const std::array<std::string, 5> wrongTexts = {"0", "abc", "1e999", "--1", "99"};
    program.click(kStart);
    for (int attempt = 0; attempt < 33000; ++attempt) {
        for (const std::string_view field : adapter.typableFields()) {
            program.type(field, wrongTexts[static_cast<std::size_t>(attempt) % wrongTexts.size()]);
        }
        ASSERT_TRUE(program.checkShown()) << "attempt " << attempt + 1;
        program.click(kCheck);
        ASSERT_EQ(program.verdict(), kWrong) << "attempt " << attempt + 1;
        model.wrong();
    }
    model.expectMatches(program.score(), program.view(), "after 33000 wrong answers");
    EXPECT_EQ(program.score().wrongAttempts(), 32767);
    EXPECT_EQ(program.view().getText(drill::frame::kWrongAttempts), "32767");

    std::mt19937 engine(1);
    for (const Entry& entry : adapter.rightAnswer(engine)) {
        program.type(entry.field, entry.text);
    }
    program.click(kCheck);
    ASSERT_EQ(program.verdict(), kRight);
    model.right();
    EXPECT_EQ(program.score().mark(1), 0);
    model.expectMatches(program.score(), program.view(), "solved after 33000 wrong answers");

    program.click(kNext);
    adapter.checkProblem(2);
    for (const Entry& entry : adapter.rightAnswer(engine)) {
        program.type(entry.field, entry.text);
    }
    program.click(kCheck);
    ASSERT_EQ(program.verdict(), kRight);
    model.right();
    EXPECT_EQ(program.score().mark(2), 5);
    model.expectMatches(program.score(), program.view(), "the problem after");
}

// 33000 problems, every third with a wrong answer first: past problem 32767,
// where the problem number stops, the program goes on answering, and the heap
// in use after problems 10000 and 33000 is what it was after problem 1000.
// Every text typed is short enough to need no heap of its own.
template <SoakAdapter Adapter>
void runWithoutGrowth(Adapter& adapter) {
    auto& program = adapter.program();
    std::mt19937 engine(5);
    HeapUse warm;
    program.click(kStart);
    constexpr int kProblems = 33000;
    for (int problem = 1; problem <= kProblems; ++problem) {
        if (problem % 3 == 0) {
            for (const std::string_view field : adapter.typableFields()) {
                program.type(field, "abc");
            }
            program.click(kCheck);
            ASSERT_EQ(program.verdict(), kWrong) << "problem " << problem;
        }
        for (const Entry& entry : adapter.rightAnswer(engine)) {
            program.type(entry.field, entry.text);
        }
        program.click(kCheck);
        ASSERT_EQ(program.verdict(), kRight) << "problem " << problem;
        if (problem == 1000) {
            warm = heapInUse();
        }
        if (problem == 10000 || problem == kProblems) {
            const HeapUse last = heapInUse();
            EXPECT_EQ(last.blocks, warm.blocks)
                << "heap blocks in use grew between problem 1000 and problem " << problem;
            EXPECT_LE(last.bytes, warm.bytes)
                << "heap bytes in use grew between problem 1000 and problem " << problem;
            EXPECT_GT(warm.blocks, 0) << "the heap is not being counted";
        }
        program.click(kNext);
    }
    EXPECT_EQ(program.score().problemNumber(), 32767);
    EXPECT_EQ(program.view().getText(drill::frame::kSolved), "32767");
}

}  // namespace reliability
