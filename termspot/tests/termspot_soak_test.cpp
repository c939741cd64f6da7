// SPDX-License-Identifier: MIT
// Termspot on a fake window for thousands of problems: every problem's
// coefficients, captions and row, every verdict and the whole score checked
// against the test's own working.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "reliability/soak_harness.h"
#include "shell/control_names.h"
#include "termspot/coefficient_drill.h"
#include "termspot/termspot_controls.h"
#include "termspot/termspot_window.h"
#include "termspot/tests/termspot_answer_key.h"

namespace reliability {
namespace {

using termspot::CoefficientDrill;
using Key = drill::testing::AnswerKey<CoefficientDrill>;
namespace controls = termspot::controls;
namespace row = drill::row;

// The caption of a coefficient before an x: "+7", "-7", and the sign alone
// for 1 and -1; a zero term is empty.
std::string xTermCaption(int value) {
    if (value == 0) {
        return "";
    }
    if (value == 1 || value == -1) {
        return value > 0 ? "+" : "-";
    }
    return (value > 0 ? "+" : "") + std::to_string(value);
}

std::string constantCaption(int value) {
    return value == 0 ? "" : (value > 0 ? "+" : "") + std::to_string(value);
}

// The six orders of the terms, written out here again rather than taken from
// the drill.
struct Order {
    const char* name;
    std::array<char, 3> terms;
};
constexpr std::array<Order, 6> kOrders = {{{"b c a", {'b', 'c', 'a'}},
                                           {"b a c", {'b', 'a', 'c'}},
                                           {"a b c", {'a', 'b', 'c'}},
                                           {"a c b", {'a', 'c', 'b'}},
                                           {"c b a", {'c', 'b', 'a'}},
                                           {"c a b", {'c', 'a', 'b'}}}};

std::vector<std::string_view> labelsOf(const Order& order) {
    std::vector<std::string_view> labels;
    for (const char term : order.terms) {
        if (term == 'a') {
            labels.insert(labels.end(), {row::kA, row::kSquaredX, row::kExponent});
        } else if (term == 'b') {
            labels.insert(labels.end(), {row::kB, row::kX});
        } else {
            labels.push_back(row::kC);
        }
    }
    labels.push_back(row::kEqualsZero);
    return labels;
}

class TermspotAdapter {
public:
    explicit TermspotAdapter(std::uint32_t seed) : program_(termspot::windowDesign()) {
        program_.load(seed);
    }

    drill::testing::ProgramOnFakeView<CoefficientDrill>& program() { return program_; }
    const drill::WindowDesign& design() const { return termspot::windowDesign(); }

    std::string describe() {
        const auto& drill = program_.drill();
        return "a=" + std::to_string(drill.a()) + " b=" + std::to_string(drill.b()) +
               " c=" + std::to_string(drill.c());
    }

    void checkProblem(int /*problem*/) {
        const auto& drill = program_.drill();
        const int a = drill.a();
        const int b = drill.b();
        const int c = drill.c();
        const std::string values = describe();
        EXPECT_NE(a, 0) << values;
        for (const int value : {a, b, c}) {
            EXPECT_GE(value, -12) << values;
            EXPECT_LE(value, 12) << values;
        }
        EXPECT_TRUE(a != b && b != c && a != c) << values << ": two coefficients are equal";
        EXPECT_EQ(program_.view().focus(), controls::kCoefficientA) << values;

        // Some order must fit both the captions, with the leading term's plus
        // removed, and the chaining of the row.
        auto& view = program_.view();
        std::string seen;
        for (const std::string_view label :
             {row::kA, row::kSquaredX, row::kExponent, row::kB, row::kX, row::kC}) {
            seen += std::string(label) + "=\"" + view.getCaption(label) + "\"@" +
                    std::to_string(view.getLeft(label)) + " ";
        }
        for (const Order& order : kOrders) {
            if (fits(order, a, b, c)) {
                return;
            }
        }
        ADD_FAILURE() << values << ": no term order fits the row " << seen;
    }

    std::vector<std::string_view> typableFields() const {
        return {Key::kFields.begin(), Key::kFields.end()};
    }

    std::vector<Entry> rightAnswer(std::mt19937& engine) {
        return decoratedEntries(Key::rightAnswer(program_.drill()), engine);
    }

    bool readyAfter(std::string_view /*field*/) const {
        const auto& view = program_.view();
        return std::ranges::none_of(controls::kCoefficients, [&](std::string_view field) {
            return view.getText(field).empty();
        });
    }

    void solved(int /*problem*/) {}

private:
    bool fits(const Order& order, int a, int b, int c) const {
        const auto& view = program_.view();
        std::string captionA = xTermCaption(a);
        std::string captionB = xTermCaption(b);
        std::string captionC = constantCaption(c);
        for (const char term : order.terms) {
            const int value = term == 'a' ? a : term == 'b' ? b : c;
            if (value == 0) {
                continue;
            }
            if (value > 0) {
                std::string& leading = term == 'a' ? captionA : term == 'b' ? captionB : captionC;
                leading.erase(0, 1);
            }
            break;
        }
        if (view.getCaption(row::kA) != captionA || view.getCaption(row::kB) != captionB ||
            view.getCaption(row::kC) != captionC ||
            view.getCaption(row::kX) != (b == 0 ? "" : "x") ||
            view.getCaption(row::kSquaredX) != "x" || view.getCaption(row::kExponent) != "2" ||
            view.getCaption(row::kEqualsZero) != "=0") {
            return false;
        }
        // A zero term keeps its place as an empty label one twip wide.
        if ((b == 0 && (view.getWidth(row::kB) != 1 || view.getWidth(row::kX) != 1)) ||
            (c == 0 && view.getWidth(row::kC) != 1)) {
            return false;
        }
        const std::vector<std::string_view> labels = labelsOf(order);
        return rowFault(view, labels).empty();
    }

    drill::testing::ProgramOnFakeView<CoefficientDrill> program_;
};

class TermspotSoak : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(TermspotSoak, FiveThousandProblems) {
    TermspotAdapter adapter(GetParam());
    Soak<TermspotAdapter> soak(adapter, GetParam() * 7 + 1);
    soak.run(5000);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TermspotSoak, ::testing::Values(1u, 43210u, 86399u),
                         [](const auto& info) { return "seed_" + std::to_string(info.param); });

TEST(TermspotLimits, ThirtyThreeThousandWrongAnswers) {
    TermspotAdapter adapter(777);
    runAttemptLimit(adapter);
}

TEST(TermspotLongRun, ThirtyThreeThousandProblemsWithoutGrowth) {
    TermspotAdapter adapter(780);
    runWithoutGrowth(adapter);
}

}  // namespace
}  // namespace reliability
