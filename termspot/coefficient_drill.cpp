// SPDX-License-Identifier: MIT
#include "termspot/coefficient_drill.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>

#include "shell/control_names.h"
#include "shell/equation_row.h"
#include "shell/leading_number.h"
#include "shell/number_text.h"
#include "termspot/coefficient_draw.h"
#include "termspot/termspot_controls.h"

namespace termspot {
namespace {

namespace row = drill::row;

using controls::kCoefficientA;
using controls::kCoefficientB;
using controls::kCoefficientC;

// The pupil types a, b and c into three fields.
constexpr std::span<const std::string_view> kAnswerFields = controls::kCoefficients;

// clang-format off
constexpr std::array<std::array<std::string_view, 7>, 6> kOrderLabels = {{
    {row::kB, row::kX, row::kC, row::kA, row::kSquaredX, row::kExponent, row::kEqualsZero},  // BCA
    {row::kB, row::kX, row::kA, row::kSquaredX, row::kExponent, row::kC, row::kEqualsZero},  // BAC
    {row::kA, row::kSquaredX, row::kExponent, row::kB, row::kX, row::kC, row::kEqualsZero},  // ABC
    {row::kA, row::kSquaredX, row::kExponent, row::kC, row::kB, row::kX, row::kEqualsZero},  // ACB
    {row::kC, row::kB, row::kX, row::kA, row::kSquaredX, row::kExponent, row::kEqualsZero},  // CBA
    {row::kC, row::kA, row::kSquaredX, row::kExponent, row::kB, row::kX, row::kEqualsZero},  // CAB
}};
// clang-format on

// A zero term keeps its place in the row as an empty label one twip wide.
constexpr double kEmptyTermTwips = 1.0;
constexpr std::string_view kEquationFace = "Courier New";

constexpr double kNegativeChance = 0.5;
constexpr drill::Int16 kOrders = 6;
constexpr int kFirstDivisor = 2;
constexpr int kLastDivisor = 8;

// The seven equation labels of an order, left to right.
std::span<const std::string_view> labelsInOrder(TermOrder order) {
    return kOrderLabels[static_cast<std::size_t>(order) - 1];
}

}  // namespace

CoefficientDrill::CoefficientDrill(const drill::DrillParts& parts)
    : view_(parts.view), random_(parts.random) {}

void CoefficientDrill::onLoad() {
    drill::sizeEquationFonts(view_);
}

std::span<const std::string_view> CoefficientDrill::answerFields() const {
    return kAnswerFields;
}

bool CoefficientDrill::answerReady(std::string_view /*changedField*/) const {
    for (const std::string_view field : kAnswerFields) {
        if (view_.getText(field).empty()) {
            return false;
        }
    }
    return true;
}

void CoefficientDrill::newProblem() {
    drawCoefficients();
    reduceCommonFactors();
    captionCoefficients();
    layoutEquation(static_cast<TermOrder>(drill::Gener(random_, kOrders)));
}

std::string_view CoefficientDrill::firstAnswerField() const {
    // a comes first whichever term leads the row.
    return kCoefficientA;
}

void CoefficientDrill::drawCoefficients() {
    // Attempts repeat until the three signed values differ pairwise; each
    // attempt draws a until it is not 0, then b and c, then the three signs.
    do {
        do {
            a_ = Gener(random_);
        } while (a_ == 0);
        b_ = Gener(random_);
        c_ = Gener(random_);
        for (drill::Int16* coefficient : {&a_, &b_, &c_}) {
            if (static_cast<double>(random_.next()) < kNegativeChance) {
                *coefficient = static_cast<drill::Int16>(-*coefficient);
            }
        }
    } while (a_ == b_ || b_ == c_ || a_ == c_);
}

void CoefficientDrill::reduceCommonFactors() {
    // Each divisor is tried once, smallest first, so (8, 4, 12) only halves.
    for (int k = kFirstDivisor; k <= kLastDivisor; ++k) {
        if (a_ % k == 0 && b_ % k == 0 && c_ % k == 0) {
            a_ = static_cast<drill::Int16>(a_ / k);
            b_ = static_cast<drill::Int16>(b_ / k);
            c_ = static_cast<drill::Int16>(c_ / k);
        }
    }
}

void CoefficientDrill::captionCoefficients() {
    // Every term carries its sign until layoutEquation takes the leading "+"
    // away; a coefficient of 1 or -1 before an x shows its sign alone, and a zero
    // term goes empty.
    view_.setCaption(row::kA, drill::termCaption(a_));
    if (b_ == 0) {
        view_.setCaption(row::kB, "");
        view_.setCaption(row::kX, "");
        view_.setWidth(row::kB, kEmptyTermTwips);
        view_.setWidth(row::kX, kEmptyTermTwips);
    } else {
        view_.setCaption(row::kB, drill::termCaption(b_));
        view_.setCaption(row::kX, "x");
    }
    if (c_ == 0) {
        view_.setCaption(row::kC, "");
        view_.setWidth(row::kC, kEmptyTermTwips);
    } else {
        view_.setCaption(row::kC, drill::constantCaption(c_));
    }
}

std::span<const std::string_view> CoefficientDrill::equationLabels() const {
    return labelsInOrder(order_);
}

void CoefficientDrill::layoutEquation(TermOrder order) {
    order_ = order;
    const std::span<const std::string_view> labels = labelsInOrder(order);
    // The first term with a coefficient other than 0 leads and loses its "+";
    // a is never 0, so the walk always finds one.
    for (const std::string_view label : labels) {
        const drill::Int16 coefficient = label == row::kA   ? a_
                                         : label == row::kB ? b_
                                         : label == row::kC ? c_
                                                            : 0;
        if (coefficient == 0) {
            continue;
        }
        if (coefficient > 0) {
            view_.setCaption(label, view_.getCaption(label).substr(1));
        }
        break;
    }
    drill::layoutEquationRow(view_, labels);
}

void CoefficientDrill::onStart() {
    for (const std::string_view label : {row::kA, row::kB, row::kC}) {
        view_.setFontName(label, kEquationFace);
    }
}

drill::Verdict CoefficientDrill::checkAnswer() const {
    // All three fields are read every time; a typed value counts only when it is
    // exactly the coefficient.
    const bool aRight =
        drill::parseLeadingNumber(view_.getText(kCoefficientA)) == static_cast<double>(a_);
    const bool bRight =
        drill::parseLeadingNumber(view_.getText(kCoefficientB)) == static_cast<double>(b_);
    const bool cRight =
        drill::parseLeadingNumber(view_.getText(kCoefficientC)) == static_cast<double>(c_);
    return aRight && bRight && cRight ? drill::Verdict::Right : drill::Verdict::Wrong;
}

}  // namespace termspot
