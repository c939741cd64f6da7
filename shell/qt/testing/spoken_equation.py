# SPDX-License-Identifier: MIT
"""The equation as the programs read it out in Russian words ("пять икс
квадрат минус четыре икс минус девять равно нулю"), read back into numbers:
where an equation stands in what Orca said, and its coefficients."""

import re

UNITS = ["ноль", "один", "два", "три", "четыре", "пять", "шесть", "семь", "восемь", "девять",
         "десять", "одиннадцать", "двенадцать", "тринадцать", "четырнадцать", "пятнадцать",
         "шестнадцать", "семнадцать", "восемнадцать", "девятнадцать"]
TENS = {"двадцать": 20, "тридцать": 30, "сорок": 40, "пятьдесят": 50, "шестьдесят": 60,
        "семьдесят": 70, "восемьдесят": 80, "девяносто": 90}
HUNDREDS = {"сто": 100, "двести": 200, "триста": 300, "четыреста": 400, "пятьсот": 500,
            "шестьсот": 600, "семьсот": 700, "восемьсот": 800, "девятьсот": 900}
NUMBER_WORDS = {**{w: i for i, w in enumerate(UNITS)}, **TENS, **HUNDREDS}

EQUATION_END = "равно нулю"
EQUATION = re.compile(r"(?:(?:минус|плюс|икс|квадрат|" + "|".join(NUMBER_WORDS)
                      + r"|\d+)\s+)+равно нулю")


def equations_in(text):
    """Every equation in the text, in its words, in order."""
    return [m.group(0) for m in EQUATION.finditer(text)]


def coefficients(words):
    """a, b and c of an equation as the program reads it out: its terms in any
    order, each with its sign, a number and "икс квадрат", "икс" or nothing."""
    tokens = words.split()
    assert tokens[-2:] == ["равно", "нулю"], words
    tokens = tokens[:-2]
    found = {"a": 0, "b": 0, "c": 0}
    i = 0
    while i < len(tokens):
        sign = 1
        if tokens[i] in ("плюс", "минус"):
            sign = -1 if tokens[i] == "минус" else 1
            i += 1
        value = None
        while i < len(tokens) and (tokens[i] in NUMBER_WORDS or tokens[i].isdigit()):
            word = tokens[i]
            value = (value or 0) + (int(word) if word.isdigit() else NUMBER_WORDS[word])
            i += 1
        if i < len(tokens) and tokens[i] == "икс":
            i += 1
            if i < len(tokens) and tokens[i] == "квадрат":
                i += 1
                term = "a"
            else:
                term = "b"
        else:
            term = "c"
            if value is None:
                # A word that is none of the above would be read for ever.
                raise ValueError(f"«{tokens[i]}» is no word of an equation: {words}")
        if value is None:
            value = 1
        found[term] = sign * value
    return found["a"], found["b"], found["c"]
