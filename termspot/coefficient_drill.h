// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string_view>

#include "shell/drill_problem.h"
#include "shell/drill_score.h"
#include "shell/drill_view.h"
#include "shell/random_source.h"
#include "shell/types.h"

namespace termspot {

// The left-to-right order of the three terms, named by their coefficients: BCA
// shows b·x, then c, then a·x².
enum class TermOrder { BCA = 1, BAC, ABC, ACB, CBA, CAB };

// Termspot's drill: an equation a·x² + b·x + c = 0 drawn in one of six term
// orders, whose three coefficients the pupil types into a box each.
class CoefficientDrill final : public drill::DrillProblem {
public:
    explicit CoefficientDrill(const drill::DrillParts& parts);

    void onLoad() override;
    std::span<const std::string_view> answerFields() const override;
    bool answerReady(std::string_view changedField) const override;
    void newProblem() override;
    std::string_view firstAnswerField() const override;
    // In the order of the problem on view.
    std::span<const std::string_view> equationLabels() const override;
    drill::Verdict checkAnswer() const override;
    void onStart() override;

    // Removes the plus sign of the term shown first and centres the seven
    // equation labels in the given order.
    void layoutEquation(TermOrder order);

    drill::Int16 a() const { return a_; }
    drill::Int16 b() const { return b_; }
    drill::Int16 c() const { return c_; }

private:
    void drawCoefficients();
    void reduceCommonFactors();
    void captionCoefficients();

    drill::DrillView& view_;
    drill::RandomSource& random_;
    drill::Int16 a_ = 0;
    drill::Int16 b_ = 0;
    drill::Int16 c_ = 0;
    // The order last laid out; the window table's until the first problem.
    TermOrder order_ = TermOrder::ABC;
};

}  // namespace termspot
