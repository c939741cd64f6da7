// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string_view>

namespace drill {

class DrillScore;
class DrillView;
class RandomSource;

enum class Verdict { Wrong, Right };

// What a drill is made from: the window's view, read access to the score and
// the random source, all three of which outlive it. A drill keeps the ones it
// uses.
struct DrillParts {
    DrillView& view;
    const DrillScore& score;
    RandomSource& random;
};

// The operations a drill offers the cycle. The drill acts on the window only
// through the DrillView it was made with.
class DrillProblem {
public:
    virtual ~DrillProblem() = default;

    // Once, during the window's load, after the random source is seeded.
    virtual void onLoad() = 0;
    // The answer text boxes, which the cycle enables, disables and empties
    // together, in this order.
    virtual std::span<const std::string_view> answerFields() const = 0;
    // After every change of an answer field's text: may Check be shown?
    virtual bool answerReady(std::string_view changedField) const = 0;
    // Makes and draws the problem numbered by the score's problemNumber. The
    // focus is the cycle's: it moves once the problem is drawn and described.
    virtual void newProblem() = 0;
    // The answer field the pupil types into first, among those shown now. The
    // cycle puts the focus there after every new problem and every wrong answer.
    virtual std::string_view firstAnswerField() const = 0;
    // The labels of the equation row in the order the window shows them now,
    // from which the cycle reads the equation aloud after each newProblem.
    // Empty for a drill without such a row.
    virtual std::span<const std::string_view> equationLabels() const { return {}; }
    virtual Verdict checkAnswer() const = 0;
    virtual void onStart() {}
    // At Next, while problemNumber still holds the number of the finished problem.
    virtual void onNext() {}
    virtual void onRight() {}
    virtual void onWrong() {}
    // A click on a button that belongs to the drill rather than to the cycle.
    virtual void onClick(std::string_view /*button*/) {}
};

}  // namespace drill
