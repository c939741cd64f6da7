// SPDX-License-Identifier: MIT
#include "shell/spoken_equation.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "shell/control_names.h"
#include "shell/control_spec.h"
#include "shell/testing/fake_drill_view.h"

namespace {

using drill::RowCaption;
namespace row = drill::row;

struct NumberCase {
    std::string name;
    int value;
    std::string words;
};

std::ostream& operator<<(std::ostream& out, const NumberCase& c) {
    return out << c.value;
}

// The table number_words.tsv, which the Orca test's reading back of numbers is
// held to as well. A table that cannot be read gives one case that fails.
std::vector<NumberCase> numberTable() {
    std::ifstream table(DRILL_NUMBER_WORDS);
    std::vector<NumberCase> cases;
    std::string line;
    while (std::getline(table, line)) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::istringstream fields(line);
        NumberCase c;
        std::string value;
        if (std::getline(fields, c.name, '\t') && std::getline(fields, value, '\t') &&
            std::getline(fields, c.words)) {
            c.value = static_cast<int>(std::stoll(value));
            cases.push_back(c);
        }
    }
    if (cases.empty()) {
        cases.push_back({"TableUnread", 0, std::string("(") + DRILL_NUMBER_WORDS + " unread)"});
    }
    return cases;
}

class NumberInWordsTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberInWordsTest, SaysTheNumber) {
    EXPECT_EQ(drill::numberInWords(GetParam().value), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(Values, NumberInWordsTest, ::testing::ValuesIn(numberTable()),
                         [](const auto& info) { return info.param.name; });

struct RowCase {
    std::string name;
    std::vector<std::string> captions;
    // The labels in the order the captions are shown; empty for the row in the
    // order of the general form, Lbla .. Lbl0.
    std::vector<std::string_view> labels;
    std::string words;
};

std::ostream& operator<<(std::ostream& out, const RowCase& c) {
    out << "{";
    for (std::size_t i = 0; i < c.captions.size(); ++i) {
        out << (i == 0 ? "" : ", ") << '"' << c.captions[i] << '"';
    }
    return out << "}";
}

const std::vector<std::string_view> kGeneralForm(row::kGeneralForm.begin(),
                                                 row::kGeneralForm.end());

class SpokenEquationTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(SpokenEquationTest, ReadsTheRowAsShown) {
    const RowCase& c = GetParam();
    const std::vector<std::string_view>& labels = c.labels.empty() ? kGeneralForm : c.labels;
    ASSERT_EQ(labels.size(), c.captions.size());
    std::vector<RowCaption> row;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        row.push_back({labels[i], c.captions[i]});
    }
    EXPECT_EQ(drill::spokenEquation(row), c.words);
}

const std::vector<RowCase> kRows = {
    // Rootwork: a shown lead without a sign, then signed b and c.
    RowCase{"RootworkRow",
            {"6", "x", "2", "-5", "x", "+1", "=0"},
            {},
            "шесть икс квадрат минус пять икс плюс один равно нулю"},
    RowCase{"RootworkBOfOneShowsTheSignAlone",
            {"9", "x", "2", "+", "x", "-2", "=0"},
            {},
            "девять икс квадрат плюс икс минус два равно нулю"},
    // Rootsnap: the 1 before x² is an empty label.
    RowCase{"RootsnapRow",
            {"", "x", "2", "-", "x", "-72", "=0"},
            {},
            "икс квадрат минус икс минус семьдесят два равно нулю"},
    RowCase{"RootsnapTwoDigitP",
            {"", "x", "2", "+17", "x", "+72", "=0"},
            {},
            "икс квадрат плюс семнадцать икс плюс семьдесят два равно нулю"},
    // Termspot: the leading 1 lost its plus and shows nothing.
    RowCase{"TermspotLeadingOne",
            {"", "x", "2", "+3", "x", "-4", "=0"},
            {},
            "икс квадрат плюс три икс минус четыре равно нулю"},
    RowCase{"TermspotLeadingMinusOne",
            {"-", "x", "2", "+12", "x", "+1", "=0"},
            {},
            "минус икс квадрат плюс двенадцать икс плюс один равно нулю"},
    // Order BCA: b·x, then c, then a·x².
    RowCase{"TermspotShuffledOrder",
            {"-7", "x", "+12", "-", "x", "2", "=0"},
            {row::kB, row::kX, row::kC, row::kA, row::kSquaredX, row::kExponent, row::kEqualsZero},
            "минус семь икс плюс двенадцать минус икс квадрат равно нулю"},
    // Order CAB with a leading c that lost its plus.
    RowCase{"TermspotConstantLeads",
            {"5", "+11", "x", "2", "-", "x", "=0"},
            {row::kC, row::kA, row::kSquaredX, row::kExponent, row::kB, row::kX, row::kEqualsZero},
            "пять плюс одиннадцать икс квадрат минус икс равно нулю"},
    // Zero terms are empty labels and are left out.
    RowCase{
        "TermspotZeroBAndC", {"2", "x", "2", "", "", "", "=0"}, {}, "два икс квадрат равно нулю"},
    RowCase{"TermspotZeroBInShuffledOrder",
            {"", "", "-10", "+3", "x", "2", "=0"},
            {row::kB, row::kX, row::kC, row::kA, row::kSquaredX, row::kExponent, row::kEqualsZero},
            "минус десять плюс три икс квадрат равно нулю"},
    // A 2 reads "квадрат" only on the exponent label.
    RowCase{"TwoAsACoefficient",
            {"2", "x", "2", "+2", "x", "+2", "=0"},
            {},
            "два икс квадрат плюс два икс плюс два равно нулю"},
    RowCase{"ZeroConstant",
            {"3", "x", "2", "-8", "x", "+0", "=0"},
            {},
            "три икс квадрат минус восемь икс плюс ноль равно нулю"},
    // The window's placeholders, before the first problem.
    RowCase{"LettersPassThrough",
            {"a", "x", "2", "+b", "x", "+c", "=0"},
            {},
            "a икс квадрат плюс b икс плюс c равно нулю"},
    RowCase{"CyrillicPassesThroughWhole",
            {"", "x", "2", "+р", "x", "+q", "=0"},
            {},
            "икс квадрат плюс р икс плюс q равно нулю"},
};

INSTANTIATE_TEST_SUITE_P(Rows, SpokenEquationTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

TEST(SpokenEmptyRowTest, SaysNothing) {
    EXPECT_EQ(drill::spokenEquation(std::span<const RowCaption>{}), "");
}

TEST(SpokenEquationFromViewTest, ReadsTheCaptionsTheViewShowsInTheOrderGiven) {
    std::vector<drill::ControlSpec> row;
    for (const std::string_view name : row::kGeneralForm) {
        drill::ControlSpec label{};
        label.name = name;
        label.kind = drill::ControlKind::Label;
        row.push_back(label);
    }
    drill::testing::FakeDrillView view(row);
    view.setCaption(row::kB, "-7");
    view.setCaption(row::kX, "x");
    view.setCaption(row::kA, "+4");
    view.setCaption(row::kSquaredX, "x");
    view.setCaption(row::kExponent, "2");
    view.setCaption(row::kC, "");
    view.setCaption(row::kEqualsZero, "=0");
    const std::array<std::string_view, 7> order = {
        row::kB, row::kX, row::kC, row::kA, row::kSquaredX, row::kExponent, row::kEqualsZero};
    EXPECT_EQ(drill::spokenEquation(view, order),
              "минус семь икс плюс четыре икс квадрат равно нулю");
}

}  // namespace
