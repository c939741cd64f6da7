// SPDX-License-Identifier: MIT
#include "shell/spoken_equation.h"

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "shell/control_names.h"

namespace drill {
namespace {

constexpr std::array<std::string_view, 20> kUnits = {
    "ноль",       "один",        "два",        "три",          "четыре",
    "пять",       "шесть",       "семь",       "восемь",       "девять",
    "десять",     "одиннадцать", "двенадцать", "тринадцать",   "четырнадцать",
    "пятнадцать", "шестнадцать", "семнадцать", "восемнадцать", "девятнадцать",
};
// Indexed by the tens digit; 0 and 1 are read from kUnits.
constexpr std::array<std::string_view, 10> kTens = {
    "",          "",           "двадцать",  "тридцать",    "сорок",
    "пятьдесят", "шестьдесят", "семьдесят", "восемьдесят", "девяносто",
};
constexpr std::array<std::string_view, 10> kHundreds = {
    "",        "сто",      "двести",  "триста",    "четыреста",
    "пятьсот", "шестьсот", "семьсот", "восемьсот", "девятьсот",
};

constexpr int kLargestInWords = 999;
constexpr std::size_t kLongestInWords = 3;

constexpr std::string_view kPlus = "плюс";
constexpr std::string_view kMinus = "минус";
constexpr std::string_view kEquals = "равно";
constexpr std::string_view kX = "икс";
constexpr std::string_view kSquared = "квадрат";
constexpr std::string_view kEqualsZero = "равно нулю";

void addWord(std::string& words, std::string_view word) {
    if (word.empty()) {
        return;
    }
    if (!words.empty()) {
        words += ' ';
    }
    words += word;
}

// 0..999: hundreds, tens and units, each said only when it is not zero, and
// zero itself only when it stands alone.
void addNumber(std::string& words, int value) {
    if (value < static_cast<int>(kUnits.size())) {
        addWord(words, kUnits[static_cast<std::size_t>(value)]);
        return;
    }
    addWord(words, kHundreds[static_cast<std::size_t>(value / 100)]);
    const int belowHundred = value % 100;
    if (belowHundred >= static_cast<int>(kUnits.size())) {
        addWord(words, kTens[static_cast<std::size_t>(belowHundred / 10)]);
        if (belowHundred % 10 != 0) {
            addWord(words, kUnits[static_cast<std::size_t>(belowHundred % 10)]);
        }
    } else if (belowHundred != 0) {
        addWord(words, kUnits[static_cast<std::size_t>(belowHundred)]);
    }
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The characters that are read on their own; everything between them is
// passed on whole, so a UTF-8 sequence is never split.
bool isSpoken(char c) {
    return isDigit(c) || c == '+' || c == '-' || c == '=' || c == 'x' || c == 'X' || c == ' ';
}

void addDigits(std::string& words, std::string_view digits) {
    if (digits.size() > kLongestInWords) {
        addWord(words, digits);
        return;
    }
    int value = 0;
    for (const char digit : digits) {
        value = value * 10 + (digit - '0');
    }
    addNumber(words, value);
}

void addCaption(std::string& words, std::string_view caption) {
    std::size_t i = 0;
    while (i < caption.size()) {
        const char c = caption[i];
        if (c == '=' && caption.substr(i + 1) == "0") {
            // "равно нулю": zero after "равно" takes its dative.
            addWord(words, kEqualsZero);
            return;
        }
        std::size_t end = i + 1;
        if (isDigit(c)) {
            while (end < caption.size() && isDigit(caption[end])) {
                ++end;
            }
            addDigits(words, caption.substr(i, end - i));
        } else if (c == '+') {
            addWord(words, kPlus);
        } else if (c == '-') {
            addWord(words, kMinus);
        } else if (c == '=') {
            addWord(words, kEquals);
        } else if (c == 'x' || c == 'X') {
            addWord(words, kX);
        } else if (c != ' ') {
            while (end < caption.size() && !isSpoken(caption[end])) {
                ++end;
            }
            addWord(words, caption.substr(i, end - i));
        }
        i = end;
    }
}

}  // namespace

std::string numberInWords(int value) {
    std::string words;
    // The magnitude is taken in a wider type, so that the most negative int has one.
    const long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
    if (value < 0) {
        addWord(words, kMinus);
    }
    if (magnitude > kLargestInWords) {
        addWord(words, std::to_string(magnitude));
    } else {
        addNumber(words, static_cast<int>(magnitude));
    }
    return words;
}

std::string spokenEquation(std::span<const RowCaption> row) {
    std::string words;
    for (const RowCaption& piece : row) {
        if (piece.label == row::kExponent && piece.caption == "2") {
            addWord(words, kSquared);
        } else {
            addCaption(words, piece.caption);
        }
    }
    return words;
}

std::string spokenEquation(const DrillView& view, std::span<const std::string_view> labels) {
    std::vector<std::string> captions;
    captions.reserve(labels.size());
    for (const std::string_view label : labels) {
        captions.push_back(view.getCaption(label));
    }
    std::vector<RowCaption> row;
    row.reserve(labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        row.push_back({labels[i], captions[i]});
    }
    return spokenEquation(row);
}

}  // namespace drill
