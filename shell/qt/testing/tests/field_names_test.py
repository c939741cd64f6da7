#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The Orca test's pupil against one program's accessible names, in a second:
it knows what each answer field asks for (FIELD_NAMES), and the buttons it
presses by their names, and it finds a control's own name in a name the
window has put a note after.

    field_names_test.py ACCESSIBLE_NAMES

ACCESSIBLE_NAMES is the program's <program>_accessible_names, which prints
each text box and button of its window (shell/testing/accessible_names.cpp).
"""

import os
import subprocess
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from accessible_window import own_name  # noqa: E402
from orca_pupil import CHECK_NAME, FIELD_NAMES, NEXT_NAME, START_NAME  # noqa: E402

NAMES = sys.argv.pop(1) if len(sys.argv) > 1 else None


def window_names(binary):
    """(kind, own name, name with a note) for each text box and button, as
    the program prints them."""
    printed = subprocess.run([binary], capture_output=True, text=True, check=True).stdout
    return [tuple(line.split("\t")) for line in printed.splitlines()]


class FieldNamesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if NAMES is None:
            raise unittest.SkipTest("no program's accessible_names was given")
        cls.controls = window_names(NAMES)

    def test_the_pupil_knows_what_each_answer_field_asks_for(self):
        fields = [name for kind, name, _ in self.controls if kind == "answer field"]
        self.assertTrue(fields)
        for name in fields:
            with self.subTest(name):
                self.assertTrue(any(pattern.fullmatch(name) for pattern, _ in FIELD_NAMES),
                                f"no row of FIELD_NAMES in orca_pupil.py reads «{name}»")

    def test_the_pupil_finds_the_cycles_buttons(self):
        buttons = {name for kind, name, _ in self.controls if kind == "button"}
        for name in (START_NAME, CHECK_NAME, NEXT_NAME):
            with self.subTest(name):
                self.assertIn(name, buttons)

    def test_the_own_name_is_found_before_a_note(self):
        for _, name, noted in self.controls:
            with self.subTest(name):
                self.assertEqual(own_name(noted), name)
                self.assertEqual(own_name(name), name)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
