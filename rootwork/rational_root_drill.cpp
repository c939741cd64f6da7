// SPDX-License-Identifier: MIT
#include "rootwork/rational_root_drill.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "shell/equation_row.h"
#include "shell/leading_number.h"
#include "shell/number_text.h"

namespace rootwork {
namespace {

using drill::Int16;

namespace row = drill::row;

// The first root x1: typed as a numerator over a denominator, with a bar
// between them, or as one integer; its toggle switches between the two.
constexpr std::string_view kFirstRootNumerator = "Text7";
constexpr std::string_view kFirstRootBar = "Shape2";
constexpr std::string_view kFirstRootDenominator = "Text6";
constexpr std::string_view kFirstRootInteger = "Text4";
constexpr std::string_view kFirstRootToggle = "Command4";
// The second root x2, the same way.
constexpr std::string_view kSecondRootNumerator = "Text8";
constexpr std::string_view kSecondRootBar = "Shape3";
constexpr std::string_view kSecondRootDenominator = "Text9";
constexpr std::string_view kSecondRootInteger = "Text5";
constexpr std::string_view kSecondRootToggle = "Command5";

// In the order of the controls' numbers, Text4 to Text9.
constexpr std::array kAnswerFields = {kFirstRootInteger,     kSecondRootInteger,
                                      kFirstRootDenominator, kFirstRootNumerator,
                                      kSecondRootNumerator,  kSecondRootDenominator};

// The groups of fields that together make a complete answer. There is no
// integer-integer group: no equation has two integer roots.
constexpr std::array<std::string_view, 4> kFractionFraction = {
    kFirstRootNumerator, kFirstRootDenominator, kSecondRootNumerator, kSecondRootDenominator};
constexpr std::array<std::string_view, 3> kFractionInteger = {
    kFirstRootNumerator, kFirstRootDenominator, kSecondRootInteger};
constexpr std::array<std::string_view, 3> kIntegerFraction = {
    kFirstRootInteger, kSecondRootNumerator, kSecondRootDenominator};

constexpr std::string_view kToIntegerCaption = "Целый?";
constexpr std::string_view kToFractionCaption = "Рациональный?";

constexpr std::string_view kEquationFace = "Courier New";

constexpr Int16 kLargestNumerator = 9;
constexpr Int16 kSmallestLead = 2;
constexpr Int16 kLargestLead = 9;

// The divisors d >= 2 of a magnitude, in increasing order. A product of two
// numerators below 10 has at most 11 of them.
struct Divisors {
    std::array<Int16, 100> values{};
    int count = 0;
};

constexpr Divisors divisorsOf(int magnitude) {
    Divisors divisors;
    for (int d = 2; d <= magnitude && divisors.count < static_cast<int>(divisors.values.size());
         ++d) {
        if (magnitude % d == 0) {
            divisors.values[static_cast<std::size_t>(divisors.count++)] = static_cast<Int16>(d);
        }
    }
    return divisors;
}

// The equation leadBase·x² − (draw1 + draw2)·x + draw1·draw2 / leadBase = 0,
// whose roots are draw1/leadBase and draw2/leadBase, divided by the greatest
// common divisor of its three coefficients. The lead stays positive and b and c
// keep their signs.
constexpr Equation reducedEquation(Int16 draw1, Int16 draw2, Int16 leadBase) {
    const int a = leadBase;
    const int b = -(draw1 + draw2);
    const int c = draw1 * draw2 / leadBase;
    const int common = std::gcd(std::gcd(a, b), c);
    return {static_cast<Int16>(a / common), static_cast<Int16>(b / common),
            static_cast<Int16>(c / common)};
}

constexpr bool hasShownLead(const Equation& equation) {
    return equation.a >= kSmallestLead && equation.a <= kLargestLead;
}

constexpr Fraction lowestTerms(Int16 numerator, Int16 denominator) {
    const int common = std::gcd(static_cast<int>(numerator), static_cast<int>(denominator));
    return {static_cast<Int16>(numerator / common), static_cast<Int16>(denominator / common)};
}

// Every draw of a sign digit, counted once per different equation that passes
// the test on the leading coefficient.
constexpr int countEquations(Int16 signDigit) {
    // 36 pairs of magnitudes, each with at most 11 divisors.
    std::array<Equation, 36 * 11> found{};
    std::size_t count = 0;
    for (Int16 smaller = 1; smaller < kLargestNumerator; ++smaller) {
        for (Int16 larger = smaller + 1; larger <= kLargestNumerator; ++larger) {
            const auto [draw1, draw2] = drill::withSigns(signDigit, {smaller, larger});
            const Divisors divisors = divisorsOf(smaller * larger);
            for (int j = 0; j < divisors.count; ++j) {
                const Equation equation =
                    reducedEquation(draw1, draw2, divisors.values[static_cast<std::size_t>(j)]);
                if (hasShownLead(equation) && std::find(found.begin(), found.begin() + count,
                                                        equation) == found.begin() + count) {
                    found[count++] = equation;
                }
            }
        }
    }
    return static_cast<int>(count);
}

constexpr int kSupplyPerDigit = countEquations(1);
static_assert(countEquations(2) == kSupplyPerDigit && countEquations(3) == kSupplyPerDigit &&
                  countEquations(4) == kSupplyPerDigit,
              "every sign digit has the same supply of equations");

bool isEmpty(const drill::DrillView& view, std::string_view field) {
    return view.getText(field).empty();
}

template <std::size_t N>
bool allFilled(const drill::DrillView& view, const std::array<std::string_view, N>& fields) {
    return std::none_of(fields.begin(), fields.end(),
                        [&](std::string_view field) { return isEmpty(view, field); });
}

template <std::size_t N>
bool contains(const std::array<std::string_view, N>& fields, std::string_view field) {
    return std::find(fields.begin(), fields.end(), field) != fields.end();
}

double readNumber(const drill::DrillView& view, std::string_view field) {
    return drill::parseLeadingNumber(view.getText(field));
}

// Exact comparisons: a fraction matches only in lowest terms with a positive
// denominator, and an integer only a root that is an integer.
bool fractionMatches(double numerator, double denominator, const Fraction& root) {
    return numerator == root.numerator && denominator == root.denominator;
}

bool integerMatches(double value, const Fraction& root) {
    return root.denominator == 1 && value == root.numerator;
}

}  // namespace

const int RationalRootDrill::kEquationsPerSignDigit = kSupplyPerDigit;

RationalRootDrill::RationalRootDrill(const drill::DrillParts& parts)
    : view_(parts.view), score_(parts.score), random_(parts.random) {}

void RationalRootDrill::onLoad() {
    rotation_.onLoad(random_);
    x1Mode_ = EntryMode::Fraction;
    x2Mode_ = EntryMode::Fraction;
    clearHistory();

    drill::sizeEquationFonts(view_);

    view_.setVisible(kFirstRootBar, true);
    view_.setVisible(kSecondRootBar, true);
    setTogglesEnabled(false);
}

std::span<const std::string_view> RationalRootDrill::answerFields() const {
    return kAnswerFields;
}

bool RationalRootDrill::answerReady(std::string_view changedField) const {
    // Hidden fields count with whatever text they hold: the modes are not asked.
    return (contains(kFractionFraction, changedField) && allFilled(view_, kFractionFraction)) ||
           (contains(kFractionInteger, changedField) && allFilled(view_, kFractionInteger)) ||
           (contains(kIntegerFraction, changedField) && allFilled(view_, kIntegerFraction));
}

void RationalRootDrill::newProblem() {
    const int problem = score_.problemNumber();
    // A redraw keeps the sign digit: the problem number and the pattern row
    // stay as they are until Next.
    signDigit_ = rotation_.signDigitFor(problem);
    // Only a stretch that starts at a multiple of four can hold
    // kEquationsPerSignDigit + 1 problems of one digit; the last of them starts
    // the next stretch early.
    if (supplyExhausted(signDigit_)) {
        clearHistory();
    }
    do {
        drawEquation();
    } while (!hasShownLead(equation_) || isRepeat(equation_));

    captionCoefficients();
    x1_ = lowestTerms(draw1_, leadBase_);
    x2_ = lowestTerms(draw2_, leadBase_);
    layoutEquation();
}

std::string_view RationalRootDrill::firstAnswerField() const {
    return x1Mode_ == EntryMode::Fraction ? kFirstRootNumerator : kFirstRootInteger;
}

void RationalRootDrill::drawEquation() {
    const drill::MagnitudePair draws =
        drill::withSigns(signDigit_, drill::drawDifferentMagnitudes(random_, kLargestNumerator));
    draw1_ = draws.smaller;
    draw2_ = draws.larger;

    const int product = draw1_ * draw2_;
    const Divisors divisors = divisorsOf(std::abs(product));
    const Int16 pick = drill::Gener(random_, static_cast<Int16>(divisors.count));
    leadBase_ = divisors.values[static_cast<std::size_t>(pick - 1)];
    equation_ = reducedEquation(draw1_, draw2_, leadBase_);
}

bool RationalRootDrill::isRepeat(const Equation& equation) const {
    const auto shown = history();
    return std::find(shown.begin(), shown.end(), equation) != shown.end();
}

bool RationalRootDrill::supplyExhausted(Int16 signDigit) const {
    const auto digits = std::span(historyDigits_).first(historySize_);
    return std::count(digits.begin(), digits.end(), signDigit) >= kEquationsPerSignDigit;
}

void RationalRootDrill::clearHistory() {
    history_.fill(Equation{});
    historyDigits_.fill(0);
    historySize_ = 0;
}

std::span<const Equation> RationalRootDrill::history() const {
    return std::span(history_).first(historySize_);
}

void RationalRootDrill::captionCoefficients() {
    view_.setCaption(row::kA, drill::decimalText(equation_.a));
    view_.setCaption(row::kB, drill::termCaption(equation_.b));
    view_.setCaption(row::kC, drill::constantCaption(equation_.c));
}

std::span<const std::string_view> RationalRootDrill::equationLabels() const {
    return row::kGeneralForm;
}

void RationalRootDrill::layoutEquation() {
    drill::layoutEquationRow(view_, row::kGeneralForm);
}

drill::Verdict RationalRootDrill::checkAnswer() const {
    const double numerator1 = readNumber(view_, kFirstRootNumerator);
    const double denominator1 = readNumber(view_, kFirstRootDenominator);
    const double numerator2 = readNumber(view_, kSecondRootNumerator);
    const double denominator2 = readNumber(view_, kSecondRootDenominator);
    const double integer1 = readNumber(view_, kFirstRootInteger);
    const double integer2 = readNumber(view_, kSecondRootInteger);

    // Every pairing of a first group with a second is tried on the current
    // texts, visible or hidden, with the roots in either order; the two integer
    // fields are never taken together.
    const auto firstFraction = [&](const Fraction& root) {
        return fractionMatches(numerator1, denominator1, root);
    };
    const auto secondFraction = [&](const Fraction& root) {
        return fractionMatches(numerator2, denominator2, root);
    };
    const bool right = (firstFraction(x1_) && secondFraction(x2_)) ||
                       (firstFraction(x2_) && secondFraction(x1_)) ||
                       (integerMatches(integer1, x1_) && secondFraction(x2_)) ||
                       (integerMatches(integer1, x2_) && secondFraction(x1_)) ||
                       (firstFraction(x1_) && integerMatches(integer2, x2_)) ||
                       (firstFraction(x2_) && integerMatches(integer2, x1_));
    return right ? drill::Verdict::Right : drill::Verdict::Wrong;
}

void RationalRootDrill::onStart() {
    // The labels already have this face, so no width changes and the first
    // equation's layout stays valid.
    for (const std::string_view label : {row::kB, row::kC, row::kA}) {
        view_.setFontName(label, kEquationFace);
    }
    setTogglesEnabled(true);
}

void RationalRootDrill::onNext() {
    const int solved = score_.problemNumber();
    // Only a problem number stuck at its 16-bit limit can fill a stretch without
    // reaching a clearing; such a run starts a new stretch rather than overrun.
    if (historySize_ == history_.size()) {
        clearHistory();
    }
    history_[historySize_] = equation_;
    historyDigits_[historySize_] = signDigit_;
    ++historySize_;

    rotation_.onNext(solved, random_);
    if ((solved + 1) % kHistoryStretch == 0) {
        clearHistory();
    }

    // The fraction fields are visible again before the cycle focuses the first
    // numerator.
    showFractions();
    setTogglesEnabled(true);
    view_.setCaption(kFirstRootToggle, kToIntegerCaption);
    view_.setCaption(kSecondRootToggle, kToIntegerCaption);
}

void RationalRootDrill::onRight() {
    setTogglesEnabled(false);
}

void RationalRootDrill::onClick(std::string_view button) {
    // A toggle is clickable only while the answer fields are open; a click at any
    // other time would move the focus into a disabled field.
    if (!togglesEnabled_) {
        return;
    }
    if (button == kFirstRootToggle) {
        toggleRoot(x1Mode_, kFirstRootToggle, kFirstRootInteger, kFirstRootNumerator, kFirstRootBar,
                   kFirstRootDenominator);
    } else if (button == kSecondRootToggle) {
        toggleRoot(x2Mode_, kSecondRootToggle, kSecondRootInteger, kSecondRootNumerator,
                   kSecondRootBar, kSecondRootDenominator);
    }
}

void RationalRootDrill::toggleRoot(EntryMode& mode, std::string_view toggle,
                                   std::string_view integerField, std::string_view numerator,
                                   std::string_view bar, std::string_view denominator) {
    // Only visibility, the caption and the focus change: the hidden fields keep
    // their text, which still counts for the Check gate and the check.
    if (mode == EntryMode::Fraction) {
        view_.setCaption(toggle, kToFractionCaption);
        view_.setVisible(denominator, false);
        view_.setVisible(bar, false);
        view_.setVisible(numerator, false);
        view_.setEnabled(integerField, true);
        view_.setVisible(integerField, true);
        view_.setFocus(integerField);
        mode = EntryMode::Integer;
    } else {
        view_.setCaption(toggle, kToIntegerCaption);
        view_.setVisible(integerField, false);
        view_.setVisible(denominator, true);
        view_.setVisible(bar, true);
        view_.setVisible(numerator, true);
        view_.setFocus(numerator);
        mode = EntryMode::Fraction;
    }
}

void RationalRootDrill::showFractions() {
    x1Mode_ = EntryMode::Fraction;
    x2Mode_ = EntryMode::Fraction;
    view_.setVisible(kFirstRootInteger, false);
    view_.setVisible(kSecondRootInteger, false);
    for (const std::string_view control :
         {kFirstRootDenominator, kFirstRootNumerator, kSecondRootNumerator, kSecondRootDenominator,
          kFirstRootBar, kSecondRootBar}) {
        view_.setVisible(control, true);
    }
}

void RationalRootDrill::setTogglesEnabled(bool enabled) {
    togglesEnabled_ = enabled;
    view_.setEnabled(kFirstRootToggle, enabled);
    view_.setEnabled(kSecondRootToggle, enabled);
}

}  // namespace rootwork
