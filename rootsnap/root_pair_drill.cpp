// SPDX-License-Identifier: MIT
#include "rootsnap/root_pair_drill.h"
#include <cstddef>
#include <span>
#include <string>

#include "rootsnap/rootsnap_controls.h"
#include "shell/control_names.h"
#include "shell/equation_row.h"
#include "shell/leading_number.h"
#include "shell/number_text.h"

namespace rootsnap {
namespace {

using drill::Int16;
namespace row = drill::row;

// The pupil types the two roots in either order.
using controls::kFirstRoot;
using controls::kSecondRoot;
constexpr std::array kAnswerFields = {kFirstRoot, kSecondRoot};

// Left to right as the row reads: x^2 + p x + q = 0, the 1 before x^2 not shown.
constexpr std::span<const std::string_view> kEquationRow = row::kGeneralForm;

constexpr std::string_view kCourierNew = "Courier New";
constexpr Int16 kLargestRoot = 9;

}  // namespace

RootPairDrill::RootPairDrill(const drill::DrillParts& parts)
    : view_(parts.view), score_(parts.score), random_(parts.random) {}

void RootPairDrill::onLoad() {
    rotation_.onLoad(random_);
    historyX1_.fill(0);
    historyX2_.fill(0);

    drill::sizeEquationFonts(view_);
}

std::span<const std::string_view> RootPairDrill::answerFields() const {
    return kAnswerFields;
}

bool RootPairDrill::answerReady(std::string_view /*changedField*/) const {
    // Blanks are text too: a field of blanks lets Check show and reads as 0.
    return !view_.getText(kFirstRoot).empty() && !view_.getText(kSecondRoot).empty();
}

RootPairDrill::RootPair RootPairDrill::drawPair(Int16 digit) {
    const drill::MagnitudePair roots =
        drill::withSigns(digit, drill::drawDifferentMagnitudes(random_, kLargestRoot));
    return {roots.smaller, roots.larger};
}

bool RootPairDrill::inHistory(RootPair pair) const {
    for (std::size_t entry = 0; entry < historyX1_.size(); ++entry) {
        if (historyX1_[entry] == pair.x1 && historyX2_[entry] == pair.x2) {
            return true;
        }
    }
    return false;
}

bool RootPairDrill::solvedInStretch(Int16 x1, Int16 x2) const {
    return inHistory({x1, x2});
}

bool RootPairDrill::digitExhausted(Int16 digit) const {
    for (Int16 a = 1; a < kLargestRoot; ++a) {
        for (Int16 b = a + 1; b <= kLargestRoot; ++b) {
            const drill::MagnitudePair roots = drill::withSigns(digit, {a, b});
            if (!inHistory({roots.smaller, roots.larger})) {
                return false;
            }
        }
    }
    return true;
}

void RootPairDrill::newProblem() {
    // Until the new pair is drawn, x1 and x2 still hold the problem just solved.
    const RootPair justSolved{x1_, x2_};
    signDigit_ = rotation_.signDigitFor(score_.problemNumber());

    // A stretch can ask for a sign digit a 37th time when all 36 of its pairs are
    // solved (problems 285-287, 429-431, ...). The repeat rule then admits no
    // pair; the draw takes any pair of the digit instead, so long as it is not
    // the equation that was on screen a moment ago.
    const bool exhausted = digitExhausted(signDigit_);
    RootPair pair = drawPair(signDigit_);
    while (exhausted ? pair == justSolved : inHistory(pair)) {
        pair = drawPair(signDigit_);
    }
    x1_ = pair.x1;
    x2_ = pair.x2;

    p_ = static_cast<Int16>(-(x1_ + x2_));
    q_ = static_cast<Int16>(x1_ * x2_);
    view_.setCaption(row::kB, drill::termCaption(p_));
    view_.setCaption(row::kC, drill::constantCaption(q_));
    layoutEquation();
}

std::string_view RootPairDrill::firstAnswerField() const {
    return kFirstRoot;
}

std::span<const std::string_view> RootPairDrill::equationLabels() const {
    return kEquationRow;
}

void RootPairDrill::layoutEquation() {
    // The coefficient of x^2 is always 1 and is not shown; a 1-twip Lbla keeps
    // the row's first edge where the centring puts it.
    view_.setCaption(row::kA, "");
    view_.setWidth(row::kA, 1);
    drill::layoutEquationRow(view_, kEquationRow);
}

drill::Verdict RootPairDrill::checkAnswer() const {
    const double u = drill::parseLeadingNumber(view_.getText(kFirstRoot));
    const double v = drill::parseLeadingNumber(view_.getText(kSecondRoot));
    const double r1 = x1_;
    const double r2 = x2_;
    // The roots may be typed in either order; both must match exactly.
    const bool right = (u == r1 && v == r2) || (u == r2 && v == r1);
    return right ? drill::Verdict::Right : drill::Verdict::Wrong;
}

void RootPairDrill::onStart() {
    view_.setFontName(row::kB, kCourierNew);
    view_.setFontName(row::kC, kCourierNew);
}

void RootPairDrill::onNext() {
    const int solved = score_.problemNumber();
    const auto entry = static_cast<std::size_t>(solved % kHistoryStretch);
    historyX1_[entry] = x1_;
    historyX2_[entry] = x2_;
    rotation_.onNext(solved, random_);
    // The next problem opens a new stretch: nothing solved before it counts.
    if ((solved + 1) % kHistoryStretch == 0) {
        historyX1_.fill(0);
        historyX2_.fill(0);
    }
}

}  // namespace rootsnap
