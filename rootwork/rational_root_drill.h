// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "shell/drill_problem.h"
#include "shell/drill_score.h"
#include "shell/drill_view.h"
#include "shell/random_source.h"
#include "shell/sign_patterns.h"
#include "shell/types.h"

namespace rootwork {

// How the pupil types one root: a numerator over a denominator, or one integer.
// Each root's toggle goes on to the next mode, from the last back to the first.
enum class EntryMode { Fraction, Integer };

// A root in lowest terms: the numerator carries the sign, the denominator is
// positive.
struct Fraction {
    drill::Int16 numerator = 0;
    drill::Int16 denominator = 1;

    friend bool operator==(const Fraction&, const Fraction&) = default;
};

// The coefficients as the equation shows them.
struct Equation {
    drill::Int16 a = 0;
    drill::Int16 b = 0;
    drill::Int16 c = 0;

    friend bool operator==(const Equation&, const Equation&) = default;
};

// Rootwork's drill: an equation a·x² + b·x + c = 0 with two rational roots, made
// from two drawn numerators over a common denominator. The pupil types each root
// as a fraction or as an integer, switching with the root's toggle.
class RationalRootDrill final : public drill::DrillProblem {
public:
    // The history is cleared when the next problem's number is a multiple of
    // this, so a stretch holds at most this many solved problems.
    static constexpr int kHistoryStretch = 350;
    // The different equations that pass the acceptance test for one sign digit.
    static const int kEquationsPerSignDigit;

    explicit RationalRootDrill(const drill::DrillParts& parts);

    void onLoad() override;
    std::span<const std::string_view> answerFields() const override;
    bool answerReady(std::string_view changedField) const override;
    void newProblem() override;
    // The numerator of x1, or its integer field while x1 is typed as an integer.
    std::string_view firstAnswerField() const override;
    std::span<const std::string_view> equationLabels() const override;
    drill::Verdict checkAnswer() const override;
    void onStart() override;
    void onNext() override;
    void onRight() override;
    void onClick(std::string_view button) override;

    // Centres the seven equation labels on 5750 twips, left to right.
    void layoutEquation();

    drill::Int16 signDigit() const { return signDigit_; }
    drill::Int16 draw1() const { return draw1_; }
    drill::Int16 draw2() const { return draw2_; }
    drill::Int16 leadBase() const { return leadBase_; }
    Equation equation() const { return equation_; }
    Fraction x1() const { return x1_; }
    Fraction x2() const { return x2_; }
    EntryMode x1Mode() const { return modes_[0]; }
    EntryMode x2Mode() const { return modes_[1]; }
    const drill::SignPatternRotation& signPatterns() const { return rotation_; }
    // The equations solved since the history was last cleared, oldest first.
    std::span<const Equation> history() const;

private:
    // One pass of the search: draws the roots and a divisor and makes the
    // reduced equation.
    void drawEquation();
    bool isRepeat(const Equation& equation) const;
    bool supplyExhausted(drill::Int16 signDigit) const;
    void clearHistory();
    void captionCoefficients();
    // Switches the root, 0 for x1 and 1 for x2, to its next way of typing.
    void toggleRoot(std::size_t root);
    void showFractions();
    void setTogglesEnabled(bool enabled);

    drill::DrillView& view_;
    const drill::DrillScore& score_;
    drill::RandomSource& random_;
    drill::SignPatternRotation rotation_;

    drill::Int16 signDigit_ = 1;
    drill::Int16 draw1_ = 0;
    drill::Int16 draw2_ = 0;
    drill::Int16 leadBase_ = 1;
    Equation equation_;
    Fraction x1_;
    Fraction x2_;
    // How x1 and x2 are typed.
    std::array<EntryMode, 2> modes_ = {EntryMode::Fraction, EntryMode::Fraction};
    bool togglesEnabled_ = false;

    // The current stretch of the history, with the sign digit of each equation.
    std::array<Equation, kHistoryStretch> history_{};
    std::array<drill::Int16, kHistoryStretch> historyDigits_{};
    std::size_t historySize_ = 0;
};

}  // namespace rootwork
