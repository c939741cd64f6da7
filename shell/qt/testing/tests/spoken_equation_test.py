#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The Orca test's reading back of the equation it hears, held to the table
of numbers in words that the C++ of the programs is held to
(shell/tests/number_words.tsv): a number said differently there and not here
fails here in a second, not in the minutes of the Orca test.

    spoken_equation_test.py [TABLE]
"""

import os
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from spoken_equation import EQUATION_END, coefficients, equations_in  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "..", "..", "..", "tests", "number_words.tsv")


def number_table(path):
    """(name, value, words) of each line of the table."""
    rows = []
    with open(path, encoding="utf-8") as table:
        for line in table:
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                name, value, words = line.split("\t")
                rows.append((name, int(value), words))
    return rows


# Equations as the programs say them (spoken_equation_test.cpp has the rows
# they are said from) and their coefficients a, b, c.
EQUATIONS = [
    ("шесть икс квадрат минус пять икс плюс один равно нулю", (6, -5, 1)),
    ("девять икс квадрат плюс икс минус два равно нулю", (9, 1, -2)),
    ("икс квадрат минус икс минус семьдесят два равно нулю", (1, -1, -72)),
    ("минус икс квадрат плюс двенадцать икс плюс один равно нулю", (-1, 12, 1)),
    ("минус семь икс плюс двенадцать минус икс квадрат равно нулю", (-1, -7, 12)),
    ("пять плюс одиннадцать икс квадрат минус икс равно нулю", (11, -1, 5)),
    ("два икс квадрат равно нулю", (2, 0, 0)),
    ("минус десять плюс три икс квадрат равно нулю", (3, 0, -10)),
    ("три икс квадрат минус восемь икс плюс ноль равно нулю", (3, -8, 0)),
]


class NumberWordsTest(unittest.TestCase):
    rows = number_table(sys.argv[1] if len(sys.argv) > 1 else TABLE)

    def test_the_table_has_rows(self):
        self.assertGreater(len(self.rows), 40)

    def test_each_number_reads_back_as_a_constant_term(self):
        for name, value, words in self.rows:
            with self.subTest(name, words=words):
                self.assertEqual(coefficients(f"{words} {EQUATION_END}"), (0, 0, value))

    def test_each_number_reads_back_as_each_coefficient(self):
        for name, value, words in self.rows:
            if value <= 0:
                continue
            said = f"{words} икс квадрат минус {words} икс плюс {words} {EQUATION_END}"
            with self.subTest(name, said=said):
                self.assertEqual(coefficients(said), (value, -value, value))

    def test_each_number_is_found_whole_after_a_field_name(self):
        # What Orca says as the focus comes to the first field.
        for name, value, words in self.rows:
            equation = f"{words} икс {EQUATION_END}"
            said = f"коэффициент a: {equation} text."
            with self.subTest(name, said=said):
                self.assertEqual(equations_in(said), [equation])


class EquationTest(unittest.TestCase):
    def test_each_equation_reads_back_its_coefficients(self):
        for words, expected in EQUATIONS:
            with self.subTest(words):
                self.assertEqual(coefficients(words), expected)

    def test_two_equations_in_one_text_are_found_apart(self):
        first, second = EQUATIONS[0][0], EQUATIONS[2][0]
        self.assertEqual(equations_in(f"Неправильно! {first} | первый корень: {second}."),
                         [first, second])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
