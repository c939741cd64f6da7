// SPDX-License-Identifier: MIT
#include "rootwork/rational_root_drill.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <numeric>
#include <span>
#include <string>
#include <type_traits>

#include "rootwork/rootwork_controls.h"
#include "shell/control_names.h"
#include "shell/equation_row.h"
#include "shell/leading_number.h"
#include "shell/number_text.h"

namespace rootwork {
namespace {

using drill::Int16;

namespace row = drill::row;

// Each root is typed as a numerator over a denominator, with a bar between
// them, or as one integer; its toggle switches between the two.
using controls::kFirstRootBar;
using controls::kFirstRootDenominator;
using controls::kFirstRootInteger;
using controls::kFirstRootNumerator;
using controls::kFirstRootToggle;
using controls::kSecondRootBar;
using controls::kSecondRootDenominator;
using controls::kSecondRootInteger;
using controls::kSecondRootNumerator;
using controls::kSecondRootToggle;

// In the order of the controls' numbers, Text4 to Text9.
constexpr std::array kAnswerFields = {kFirstRootInteger,     kSecondRootInteger,
                                      kFirstRootDenominator, kFirstRootNumerator,
                                      kSecondRootNumerator,  kSecondRootDenominator};

// Exact comparisons: a fraction matches only in lowest terms with a positive
// denominator, and an integer only a root that is an integer.
bool fractionGives(std::span<const double> numeratorDenominator, const Fraction& root) {
    return numeratorDenominator[0] == root.numerator && numeratorDenominator[1] == root.denominator;
}

bool integerGives(std::span<const double> value, const Fraction& root) {
    return root.denominator == 1 && value[0] == root.numerator;
}

// One way of typing a root, in the order of EntryMode; its toggle goes on to
// the next.
struct Reading {
    // The toggle's caption while a root is typed this way: it offers the next.
    std::string_view toggleCaption;
    // No equation has two integer roots, so no answer reads both roots as
    // integers: Check never comes up for one, and it is never right.
    bool integersOnly = false;
    // Whether the values read from the root's fields, in their order, give the
    // root.
    bool (*gives)(std::span<const double> values, const Fraction& root) = nullptr;
};

constexpr std::array kReadings = {
    Reading{"Целый?", false, fractionGives},
    Reading{"Рациональный?", true, integerGives},
};

// The controls of one root typed one way: the fields read, the first of which
// takes the focus, and every control shown for it, in the order shown.
struct Entry {
    std::span<const std::string_view> fields;
    std::span<const std::string_view> shown;
};

// One root: its toggle and its entry for each reading.
struct RootControls {
    std::string_view toggle;
    std::array<Entry, kReadings.size()> entries;
};

constexpr std::array kFirstFraction = {kFirstRootNumerator, kFirstRootDenominator};
constexpr std::array kFirstFractionShown = {kFirstRootDenominator, kFirstRootBar,
                                            kFirstRootNumerator};
constexpr std::array kFirstInteger = {kFirstRootInteger};
constexpr std::array kSecondFraction = {kSecondRootNumerator, kSecondRootDenominator};
constexpr std::array kSecondFractionShown = {kSecondRootDenominator, kSecondRootBar,
                                             kSecondRootNumerator};
constexpr std::array kSecondInteger = {kSecondRootInteger};

constexpr std::array kRoots = {
    RootControls{kFirstRootToggle,
                 {Entry{kFirstFraction, kFirstFractionShown}, Entry{kFirstInteger, kFirstInteger}}},
    RootControls{
        kSecondRootToggle,
        {Entry{kSecondFraction, kSecondFractionShown}, Entry{kSecondInteger, kSecondInteger}}},
};

constexpr std::size_t kFirstRoot = 0;
constexpr std::size_t kSecondRoot = 1;

// The most fields one entry reads.
constexpr std::size_t kMostFields = 2;
static_assert(std::ranges::all_of(kRoots,
                                  [](const RootControls& root) {
                                      return std::ranges::all_of(root.entries, [](const Entry& e) {
                                          return !e.fields.empty() &&
                                                 e.fields.size() <= kMostFields;
                                      });
                                  }),
              "every entry reads one field or a few");

constexpr std::size_t readingOf(EntryMode mode) {
    return static_cast<std::size_t>(mode);
}

// Every pairing of a reading of the first root with one of the second that can
// make an answer.
constexpr bool canPair(std::size_t first, std::size_t second) {
    return !(kReadings[first].integersOnly && kReadings[second].integersOnly);
}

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

bool allFilled(const drill::DrillView& view, std::span<const std::string_view> fields) {
    return std::none_of(fields.begin(), fields.end(),
                        [&](std::string_view field) { return view.getText(field).empty(); });
}

bool contains(std::span<const std::string_view> fields, std::string_view field) {
    return std::find(fields.begin(), fields.end(), field) != fields.end();
}

// Whether the entry's fields, read as their reading reads them, give the root.
bool gives(const drill::DrillView& view, std::size_t reading, const Entry& entry,
           const Fraction& root) {
    std::array<double, kMostFields> values{};
    for (std::size_t i = 0; i < entry.fields.size(); ++i) {
        values[i] = drill::parseLeadingNumber(view.getText(entry.fields[i]));
    }
    return kReadings[reading].gives(std::span(values).first(entry.fields.size()), root);
}

}  // namespace

const int RationalRootDrill::kEquationsPerSignDigit = kSupplyPerDigit;

RationalRootDrill::RationalRootDrill(const drill::DrillParts& parts)
    : view_(parts.view), score_(parts.score), random_(parts.random) {}

void RationalRootDrill::onLoad() {
    rotation_.onLoad(random_);
    modes_ = {EntryMode::Fraction, EntryMode::Fraction};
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
    for (std::size_t first = 0; first < kReadings.size(); ++first) {
        for (std::size_t second = 0; second < kReadings.size(); ++second) {
            const Entry& one = kRoots[kFirstRoot].entries[first];
            const Entry& other = kRoots[kSecondRoot].entries[second];
            if (canPair(first, second) &&
                (contains(one.fields, changedField) || contains(other.fields, changedField)) &&
                allFilled(view_, one.fields) && allFilled(view_, other.fields)) {
                return true;
            }
        }
    }
    return false;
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
    return kRoots[kFirstRoot].entries[readingOf(modes_[kFirstRoot])].fields.front();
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
    // Every pairing of a reading of the first root with one of the second is
    // tried on the current texts, visible or hidden, with the roots in either
    // order.
    const std::array<Fraction, 2> roots = {x1_, x2_};
    for (std::size_t first = 0; first < kReadings.size(); ++first) {
        for (std::size_t second = 0; second < kReadings.size(); ++second) {
            if (!canPair(first, second)) {
                continue;
            }
            for (std::size_t swap = 0; swap < roots.size(); ++swap) {
                if (gives(view_, first, kRoots[kFirstRoot].entries[first], roots[swap]) &&
                    gives(view_, second, kRoots[kSecondRoot].entries[second], roots[1 - swap])) {
                    return drill::Verdict::Right;
                }
            }
        }
    }
    return drill::Verdict::Wrong;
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
    for (const RootControls& root : kRoots) {
        view_.setCaption(root.toggle, kReadings[readingOf(EntryMode::Fraction)].toggleCaption);
    }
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
    for (std::size_t root = 0; root < kRoots.size(); ++root) {
        if (button == kRoots[root].toggle) {
            toggleRoot(root);
        }
    }
}

void RationalRootDrill::toggleRoot(std::size_t root) {
    // Only visibility, the caption and the focus change: the hidden fields keep
    // their text, which still counts for the Check gate and the check.
    const RootControls& controls = kRoots[root];
    const std::size_t from = readingOf(modes_[root]);
    const std::size_t to = (from + 1) % kReadings.size();
    view_.setCaption(controls.toggle, kReadings[to].toggleCaption);
    for (const std::string_view control : controls.entries[from].shown) {
        view_.setVisible(control, false);
    }
    const Entry& shown = controls.entries[to];
    for (const std::string_view control : shown.shown) {
        if (contains(shown.fields, control)) {
            view_.setEnabled(control, true);
        }
        view_.setVisible(control, true);
    }
    view_.setFocus(shown.fields.front());
    modes_[root] = static_cast<EntryMode>(to);
}

void RationalRootDrill::showFractions() {
    const std::size_t fraction = readingOf(EntryMode::Fraction);
    for (std::size_t root = 0; root < kRoots.size(); ++root) {
        modes_[root] = EntryMode::Fraction;
        for (std::size_t reading = 0; reading < kReadings.size(); ++reading) {
            if (reading != fraction) {
                for (const std::string_view control : kRoots[root].entries[reading].shown) {
                    view_.setVisible(control, false);
                }
            }
        }
        for (const std::string_view control : kRoots[root].entries[fraction].shown) {
            view_.setVisible(control, true);
        }
    }
}

void RationalRootDrill::setTogglesEnabled(bool enabled) {
    togglesEnabled_ = enabled;
    view_.setEnabled(kFirstRootToggle, enabled);
    view_.setEnabled(kSecondRootToggle, enabled);
}

}  // namespace rootwork
