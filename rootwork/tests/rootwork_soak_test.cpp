// SPDX-License-Identifier: MIT
// Rootwork on a fake window for thousands of problems: every equation, its
// roots, captions, row, sign pattern and history stretch, every verdict in both
// entry modes and the whole score checked against the test's own working.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <numeric>
#include <random>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "reliability/soak_harness.h"
#include "rootwork/rational_root_drill.h"
#include "rootwork/rootwork_controls.h"
#include "rootwork/rootwork_window.h"
#include "rootwork/tests/rootwork_answer_key.h"
#include "shell/control_names.h"

namespace reliability {
namespace {

using rootwork::Equation;
using rootwork::Fraction;
using rootwork::RationalRootDrill;
using Key = drill::testing::AnswerKey<RationalRootDrill>;

namespace controls = rootwork::controls;
namespace row = drill::row;

constexpr std::span<const std::string_view> kRow = row::kGeneralForm;
// The equations that pass the test on the leading coefficient, per sign digit.
constexpr int kSupplyPerDigit = 88;
constexpr int kStretch = 350;
constexpr int kLastProblemOfARun = 500;
constexpr std::string_view kToInteger = "Целый?";

std::string xTermCaption(int value) {
    if (value == 1 || value == -1) {
        return value > 0 ? "+" : "-";
    }
    return (value > 0 ? "+" : "") + std::to_string(value);
}

std::string constantCaption(int value) {
    return (value > 0 ? "+" : "") + std::to_string(value);
}

std::string fractionText(Fraction root) {
    return std::to_string(root.numerator) + "/" + std::to_string(root.denominator);
}

// The answer shapes: Check comes up when a shape that holds the changed field
// has every field filled, hidden ones included.
const std::vector<std::vector<std::string_view>>& answerShapes() {
    static const std::vector<std::vector<std::string_view>> shapes = {
        {controls::kFirstRootNumerator, controls::kFirstRootDenominator,
         controls::kSecondRootNumerator, controls::kSecondRootDenominator},
        {controls::kFirstRootNumerator, controls::kFirstRootDenominator,
         controls::kSecondRootInteger},
        {controls::kFirstRootInteger, controls::kSecondRootNumerator,
         controls::kSecondRootDenominator}};
    return shapes;
}

class RootworkAdapter {
public:
    explicit RootworkAdapter(std::uint32_t seed) : program_(rootwork::windowDesign()) {
        program_.load(seed);
    }

    drill::testing::ProgramOnFakeView<RationalRootDrill>& program() { return program_; }
    const drill::WindowDesign& design() const { return rootwork::windowDesign(); }

    std::string describe() {
        const auto& drill = program_.drill();
        const Equation e = drill.equation();
        return std::to_string(e.a) + "x2 " + std::to_string(e.b) + "x " + std::to_string(e.c) +
               ", roots " + fractionText(drill.x1()) + " " + fractionText(drill.x2()) +
               ", sign digit " + std::to_string(drill.signDigit());
    }

    void checkProblem(int problem) {
        const auto& drill = program_.drill();
        const auto& view = program_.view();
        const Equation e = drill.equation();
        const std::string where = "problem " + std::to_string(problem) + " (" + describe() + ")";

        EXPECT_GE(e.a, 2) << where;
        EXPECT_LE(e.a, 9) << where;
        EXPECT_NE(e.b, 0) << where;
        EXPECT_NE(e.c, 0) << where;
        EXPECT_LE(std::abs(e.b), 17) << where;
        EXPECT_LE(std::abs(e.c), 36) << where;
        EXPECT_EQ(std::gcd(std::gcd(static_cast<int>(e.a), static_cast<int>(e.b)), e.c), 1)
            << where << ": the coefficients keep a common factor";

        // Both roots in lowest terms, different, solving the equation, and not
        // both integers.
        for (const Fraction root : {drill.x1(), drill.x2()}) {
            EXPECT_GT(root.denominator, 0) << where;
            EXPECT_NE(root.numerator, 0) << where;
            EXPECT_EQ(std::gcd(static_cast<int>(root.numerator), root.denominator), 1) << where;
            const long n = root.numerator;
            const long d = root.denominator;
            EXPECT_EQ(e.a * n * n + e.b * n * d + e.c * d * d, 0)
                << where << ": " << fractionText(root) << " is no root";
        }
        EXPECT_FALSE(drill.x1() == drill.x2()) << where;
        EXPECT_FALSE(drill.x1().denominator == 1 && drill.x2().denominator == 1) << where;

        // The drawn numerators: magnitudes 1..9, the smaller first; their signs
        // give the sign digit, and the signs of b and c follow from it.
        const int draw1 = drill.draw1();
        const int draw2 = drill.draw2();
        EXPECT_LT(std::abs(draw1), std::abs(draw2)) << where;
        EXPECT_GE(std::abs(draw1), 1) << where;
        EXPECT_LE(std::abs(draw2), 9) << where;
        const int digit = 1 + (draw1 < 0 ? 1 : 0) + (draw2 < 0 ? 2 : 0);
        EXPECT_EQ(drill.signDigit(), digit) << where;
        constexpr std::array<std::array<int, 2>, 4> kSigns = {{{-1, 1}, {-1, -1}, {1, -1}, {1, 1}}};
        EXPECT_EQ(e.b > 0 ? 1 : -1, kSigns[static_cast<std::size_t>(digit - 1)][0]) << where;
        EXPECT_EQ(e.c > 0 ? 1 : -1, kSigns[static_cast<std::size_t>(digit - 1)][1]) << where;
        signBlocks_.add(problem, digit);

        EXPECT_EQ(view.getCaption(row::kA), std::to_string(e.a)) << where;
        EXPECT_EQ(view.getCaption(row::kB), xTermCaption(e.b)) << where;
        EXPECT_EQ(view.getCaption(row::kC), constantCaption(e.c)) << where;
        EXPECT_EQ(rowFault(view, kRow), "") << where;

        // A new problem opens with both roots as fractions.
        EXPECT_EQ(view.focus(), controls::kFirstRootNumerator) << where;
        for (const std::string_view field :
             {controls::kFirstRootDenominator, controls::kFirstRootNumerator,
              controls::kSecondRootNumerator, controls::kSecondRootDenominator}) {
            EXPECT_TRUE(view.isVisible(field)) << where << ", " << field;
        }
        EXPECT_FALSE(view.isVisible(controls::kFirstRootInteger)) << where;
        EXPECT_FALSE(view.isVisible(controls::kSecondRootInteger)) << where;
        for (const std::string_view toggle :
             {controls::kFirstRootToggle, controls::kSecondRootToggle}) {
            EXPECT_TRUE(view.isEnabled(toggle)) << where << ", " << toggle;
            EXPECT_EQ(view.getCaption(toggle), kToInteger) << where << ", " << toggle;
        }

        // No repeat inside a history stretch. A stretch that has used up all
        // the equations of a sign digit starts anew; within a run's 500
        // problems that never happens.
        if (digitCount(digit) >= kSupplyPerDigit) {
            EXPECT_GT(problem, kLastProblemOfARun) << where << ": the supply ran out";
            stretch_.clear();
        }
        for (const auto& [shown, shownDigit] : stretch_) {
            EXPECT_FALSE(shown == e) << where << ": repeats an equation of its stretch";
        }
    }

    std::vector<std::string_view> typableFields() const {
        const auto& view = program_.view();
        std::vector<std::string_view> fields;
        for (const drill::testing::RootFields& root : drill::testing::kRootFields) {
            if (view.isVisible(root.integer)) {
                fields.push_back(root.integer);
            } else {
                fields.insert(fields.end(), {root.numerator, root.denominator});
            }
        }
        return fields;
    }

    // Any of the right answers: either root first, an integer root typed as
    // an integer now and then, the toggles clicked to get there, and sometimes
    // clicked there and back.
    std::vector<Entry> rightAnswer(std::mt19937& engine) {
        const std::vector<drill::testing::Answer> answers = Key::rightAnswers(program_.drill());
        const drill::testing::Answer& answer =
            answers[std::uniform_int_distribution<std::size_t>(0, answers.size() - 1)(engine)];
        for (const drill::testing::RootFields& root : drill::testing::kRootFields) {
            const bool integer =
                std::ranges::find(answer, root.integer, &drill::testing::FieldValue::field) !=
                answer.end();
            setMode(root.toggle, root.integer, integer, engine);
        }
        return decoratedEntries(answer, engine);
    }

    bool readyAfter(std::string_view field) const {
        const auto& view = program_.view();
        for (const auto& shape : answerShapes()) {
            if (std::find(shape.begin(), shape.end(), field) == shape.end()) {
                continue;
            }
            if (std::none_of(shape.begin(), shape.end(),
                             [&](std::string_view f) { return view.getText(f).empty(); })) {
                return true;
            }
        }
        return false;
    }

    void solved(int problem) {
        const auto& drill = program_.drill();
        // The toggles are locked while the solved problem stands.
        EXPECT_FALSE(program_.view().isEnabled(controls::kFirstRootToggle))
            << "problem " << problem;
        EXPECT_FALSE(program_.view().isEnabled(controls::kSecondRootToggle))
            << "problem " << problem;
        stretch_.push_back({drill.equation(), drill.signDigit()});
        if ((problem + 1) % kStretch == 0) {
            stretch_.clear();
        }
    }

private:
    int digitCount(int digit) const {
        return static_cast<int>(std::count_if(stretch_.begin(), stretch_.end(),
                                              [&](const auto& e) { return e.second == digit; }));
    }

    // Clicks the root's toggle until its integer field is shown or hidden as
    // wanted; now and then clicks it twice more, which must change nothing.
    void setMode(std::string_view toggle, std::string_view integerField, bool integer,
                 std::mt19937& engine) {
        auto& view = program_.view();
        if (view.isVisible(integerField) != integer) {
            program_.click(toggle);
        }
        EXPECT_EQ(view.isVisible(integerField), integer) << toggle << " did not switch the mode";
        if (std::uniform_int_distribution<int>(0, 9)(engine) == 0) {
            std::array<std::string, 6> before;
            const std::span<const std::string_view> fields = Key::kFields;
            for (std::size_t i = 0; i < fields.size(); ++i) {
                before[i] = view.getText(fields[i]);
            }
            program_.click(toggle);
            program_.click(toggle);
            for (std::size_t i = 0; i < fields.size(); ++i) {
                EXPECT_EQ(view.getText(fields[i]), before[i])
                    << toggle << " there and back changed " << fields[i];
            }
            EXPECT_EQ(view.isVisible(integerField), integer);
        }
    }

    drill::testing::ProgramOnFakeView<RationalRootDrill> program_;
    SignBlockCheck signBlocks_;
    std::vector<std::pair<Equation, int>> stretch_;
};

class RootworkSoak : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(RootworkSoak, FiveThousandProblems) {
    RootworkAdapter adapter(GetParam());
    Soak<RootworkAdapter> soak(adapter, GetParam() * 7 + 2);
    soak.run(5000);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RootworkSoak, ::testing::Values(2u, 54321u, 86398u),
                         [](const auto& info) { return "seed_" + std::to_string(info.param); });

TEST(RootworkLimits, ThirtyThreeThousandWrongAnswers) {
    RootworkAdapter adapter(778);
    runAttemptLimit(adapter);
}

TEST(RootworkLongRun, ThirtyThreeThousandProblemsWithoutGrowth) {
    RootworkAdapter adapter(780);
    runWithoutGrowth(adapter);
}

}  // namespace
}  // namespace reliability
