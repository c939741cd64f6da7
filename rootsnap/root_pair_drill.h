// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "shell/drill_problem.h"
#include "shell/drill_score.h"
#include "shell/drill_view.h"
#include "shell/random_source.h"
#include "shell/sign_patterns.h"
#include "shell/types.h"

namespace rootsnap {

// The reduced equation x^2 + p x + q = 0 with two integer roots of different
// absolute values from 1 to 9, signed by the rotating sign pattern, and never a
// root pair already solved since the history was last cleared.
class RootPairDrill final : public drill::DrillProblem {
public:
    // The history is cleared after every problem k with k + 1 a multiple of 144,
    // so a stretch holds at most 144 problems: 1-143, 144-287, 288-431, ...
    static constexpr int kHistoryStretch = 144;

    explicit RootPairDrill(const drill::DrillParts& parts);

    void onLoad() override;
    std::span<const std::string_view> answerFields() const override;
    bool answerReady(std::string_view changedField) const override;
    void newProblem() override;
    std::string_view firstAnswerField() const override;
    std::span<const std::string_view> equationLabels() const override;
    drill::Verdict checkAnswer() const override;
    void onStart() override;
    void onNext() override;

    // Centres the seven equation labels, touching, on 5750 twips.
    void layoutEquation();

    drill::Int16 x1() const { return x1_; }
    drill::Int16 x2() const { return x2_; }
    drill::Int16 p() const { return p_; }
    drill::Int16 q() const { return q_; }
    drill::Int16 signDigit() const { return signDigit_; }
    const drill::SignPatternRotation& rotation() const { return rotation_; }
    // Whether the pair, signs included, was solved since the last clearing.
    bool solvedInStretch(drill::Int16 x1, drill::Int16 x2) const;

private:
    struct RootPair {
        drill::Int16 x1 = 0;
        drill::Int16 x2 = 0;
        bool operator==(const RootPair&) const = default;
    };

    // Two different magnitudes, the smaller first, signed as the digit says.
    RootPair drawPair(drill::Int16 digit);
    bool inHistory(RootPair pair) const;
    // Every one of the digit's 36 pairs was solved in this stretch.
    bool digitExhausted(drill::Int16 digit) const;

    drill::DrillView& view_;
    const drill::DrillScore& score_;
    drill::RandomSource& random_;
    drill::SignPatternRotation rotation_;
    drill::Int16 x1_ = 0;
    drill::Int16 x2_ = 0;
    drill::Int16 p_ = 0;
    drill::Int16 q_ = 0;
    drill::Int16 signDigit_ = 1;
    // The roots of the solved problems of the current stretch, at the problem's
    // number modulo 144; 0 is never a root and marks an empty entry. A stretch
    // is never longer than the table, so a run may go on past problem 500.
    std::array<drill::Int16, kHistoryStretch> historyX1_{};
    std::array<drill::Int16, kHistoryStretch> historyX2_{};
};

}  // namespace rootsnap
