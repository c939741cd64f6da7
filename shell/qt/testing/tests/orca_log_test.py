#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The Orca test's reading of Orca's debug file, on excerpts of real ones
(orca_logs/): Orca 43 on Debian 12 and Orca 48 on Debian 13, each working
Rootwork through the same three presses: Enter on Start, which brings the
focus into the first field; Tab into the next field; Space on Check with a
wrong answer. Each excerpt is the run of lines a press made, as Orca wrote
them, so that a change to the reading (orca_session) or to the checks of a
step (orca_pupil) is tried on what each Orca really writes, in a second.
"""

import os
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from accessible_window import NOTE_SEPARATOR  # noqa: E402
from orca_pupil import (VERDICT_RIGHT, VERDICT_WRONG, StepFailure, check_braille,  # noqa: E402
                        check_step, heard_control, without_echo)
from orca_session import braille_lines, utterances  # noqa: E402
from spoken_equation import coefficients, equations_in  # noqa: E402

LOGS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_logs")
FIRST = "числитель первого корня"
SECOND = "числитель второго корня"


def excerpt(name):
    with open(os.path.join(LOGS, name), encoding="utf-8") as log:
        return log.read().split("\n")


# What each Orca said and put on the braille display on each press: the
# utterances, and each line as (the whole line, what a display shows of it
# at first). Read off the excerpts by eye.
ORCAS = {
    "orca43": {
        "equation": "два икс квадрат минус пять икс плюс два равно нулю",
        "coefficients": (2, -5, 2),
        # Qt 6.4 passes no announcement on.
        "verdicts": 1,
        "start": (
            [f"{FIRST}: два икс квадрат минус пять икс плюс два равно нулю text."],
            [(f"{FIRST}: два икс квадрат минус пять икс плюс два равно нулю  $l",
              "два равно нулю  $l")]),
        "tab": (
            ["tab ", f"{SECOND} text.", "два икс квадрат минус пять икс плюс два равно нулю."],
            [(f"{SECOND}  $l", f"{SECOND}  $l")] * 2),
        "wrong_check": (
            ["space ", f"{FIRST}: Неправильно! text.",
             "два икс квадрат минус пять икс плюс два равно нулю."],
            [(f"{FIRST}: Неправильно!  $l", "Неправильно!  $l")]),
    },
    "orca48": {
        "equation": "два икс квадрат минус пятнадцать икс плюс двадцать семь равно нулю",
        "coefficients": (2, -15, 27),
        # Qt 6.8 announces the verdict, and Orca 48 says it once more.
        "verdicts": 2,
        "start": (
            [f"{FIRST}: два икс квадрат минус пятнадцать икс плюс двадцать семь равно нулю "
             "text."],
            [(f"{FIRST}: два икс квадрат минус пятнадцать икс плюс двадцать семь равно нулю  $l",
              "нулю  $l")]),
        # Orca 48 shows the description after the caret.
        "tab": (
            ["tab", f"{SECOND} text.",
             "два икс квадрат минус пятнадцать икс плюс двадцать семь равно нулю."],
            [(f"{SECOND}  $l два икс квадрат минус пятнадцать икс плюс двадцать семь равно нулю",
              f"{SECOND}  $l два ")]),
        "wrong_check": (
            ["space", f"{FIRST}: Неправильно! text.",
             "два икс квадрат минус пятнадцать икс плюс двадцать семь равно нулю.", "Неправильно!"],
            [(f"{FIRST}: Неправильно!  $l два икс квадрат минус пятнадцать икс плюс двадцать "
              "семь равно нулю", "Неправильно!  $l два икс квадрат"),
             ("Неправильно!", "Неправильно!")]),
    },
}


class ReadingTest(unittest.TestCase):
    def test_what_each_orca_said_and_showed(self):
        for orca, presses in ORCAS.items():
            for press in ("start", "tab", "wrong_check"):
                lines = excerpt(f"{orca}_{press}.log")
                said, shown = presses[press]
                with self.subTest(orca, press=press):
                    self.assertEqual(utterances(lines), said)
                    self.assertEqual([(line.text, line.visible) for line in braille_lines(lines)],
                                     shown)


class StepTest(unittest.TestCase):
    """The checks of a step, on what Orca really said: each passes where the
    program did right, and fails on the same lines where it asks for what the
    program did not say."""

    def test_start_tells_the_equation_after_the_first_field(self):
        for orca, facts in ORCAS.items():
            lines = excerpt(f"{orca}_start.log")
            said, shown = utterances(lines), braille_lines(lines)
            with self.subTest(orca):
                equations = equations_in(" | ".join(said))
                self.assertEqual(equations, [facts["equation"]])
                self.assertEqual(coefficients(equations[0]), facts["coefficients"])
                check_step("Start", said, [FIRST, facts["equation"]], [], 1)
                check_braille("Start", shown, f"{FIRST}{NOTE_SEPARATOR}{facts['equation']}", "",
                              [VERDICT_RIGHT, VERDICT_WRONG], [facts["equation"]])
                with self.assertRaises(StepFailure):
                    check_step("Start", said, [SECOND, facts["equation"]], [], 1)

    def test_tab_names_the_field_by_its_own_name(self):
        for orca, facts in ORCAS.items():
            said = utterances(excerpt(f"{orca}_tab.log"))
            with self.subTest(orca):
                heard = without_echo(said, "tab")
                self.assertEqual(len(heard), len(said) - 1)
                self.assertEqual(heard_control(heard, [FIRST, SECOND, "числитель"]), SECOND)
                self.assertNotIn(NOTE_SEPARATOR, heard[0])

    def test_a_wrong_check_tells_the_verdict_at_the_first_field(self):
        for orca, facts in ORCAS.items():
            lines = excerpt(f"{orca}_wrong_check.log")
            said, shown = utterances(lines), braille_lines(lines)
            equation = facts["equation"]
            with self.subTest(orca):
                check_step("wrong Check", said, [FIRST, VERDICT_WRONG, equation], [VERDICT_RIGHT],
                           1, VERDICT_WRONG, facts["verdicts"])
                check_braille("wrong Check", shown, f"{FIRST}{NOTE_SEPARATOR}{VERDICT_WRONG}",
                              VERDICT_WRONG, [VERDICT_RIGHT], [equation])
                with self.assertRaises(StepFailure):
                    check_step("wrong Check", said, [FIRST, VERDICT_WRONG, equation],
                               [VERDICT_RIGHT], 1, VERDICT_WRONG, facts["verdicts"] + 1)
                with self.assertRaises(StepFailure):
                    check_braille("wrong Check", shown, f"{FIRST}{NOTE_SEPARATOR}{equation}", "",
                                  [], [equation])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
