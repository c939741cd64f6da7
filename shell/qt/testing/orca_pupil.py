#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A pupil who cannot see the screen works a program with the real Orca.

    orca_pupil.py BINARY [--announces] [--wayland] [--keep DIR]

Starts a session of its own (orca_session: a virtual X server, the buses and
Orca), then the program. The pupil knows no program: it learns the window
through AT-SPI, as Orca does (accessible_window), and types what each answer
field's name asks for (FIELD_NAMES), worked out from the equation Orca read
(spoken_equation). It works by keyboard only, as xdotool types: Enter on
Start, then for each of two problems a wrong answer, Tab to Check, Space; the
right answer, Shift+Tab back to the first field to read the equation again,
Tab to Check, Space; Space on Next. Where the window offers a
button of its own beside the answer fields, a way of typing an answer, the
pupil takes it on the second problem before the wrong answer, so that the
verdict is heard at the field it leads to. After each of those presses the
test checks what Orca said, and what it put on the braille display (which it
writes to its debug file too, with no display attached): the equation after
the first field's name, each verdict where it is said, and each field Tabbed
to by its own name.

Exits 0 when every step was heard as it should be, 1 when one was not (or the
program ended), and 2 when the session could not be set up or broke off (no X
server, no Orca, Orca killed): that is a failure too, never a pass.
"""

import sys

# The modules beside this one are imported from the source tree, which is
# left without their byte code.
sys.dont_write_bytecode = True

import argparse
from dataclasses import dataclass
import fractions
import math
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

from accessible_window import NOTE_SEPARATOR, AccessibleWindow
from orca_session import QUIET, Session, SessionEnded, SetupError, braille_lines
from spoken_equation import EQUATION_END, coefficients, equations_in

VERDICT_RIGHT = "Правильно!"
VERDICT_WRONG = "Неправильно!"
START_NAME = "Старт"
CHECK_NAME = "Проверка"
NEXT_NAME = "Дальше"

# How long Orca must stay silent on the typing and Tabbing between the checked
# steps, where the awaited speech has come already.
PASSING_QUIET = 0.6
# How long the pupil looks for the focused field once Orca has named it.
FOCUS_LOOK = 3.0
# How many Tabs the pupil presses to reach one control before giving up.
TAB_TRIES = 20
# How many times the pupil presses a button that changes the way of answering
# to come to a way that holds the right answer.
MAX_WAYS = 3


class StepFailure(Exception):
    pass


# ---------------------------------------------------------------- the keyboard


class Keyboard:
    """The pupil's keys, through xdotool into the window that has the X
    server's keyboard."""

    def __init__(self, session):
        self.session = session
        # The braille lines Orca put up on the last press.
        self.shown = []

    def _xdotool(self, *args):
        """xdotool, or on Wayland the session's own keyboard, which takes the
        same arguments."""
        self.session.check()
        typist = ["xdotool"]
        if self.session.wayland:
            typist = [sys.executable, self.session.gnome_helper]
        try:
            subprocess.run([*typist, *args], env=self.session.env, check=True,
                           stdout=subprocess.DEVNULL)
        except subprocess.CalledProcessError as error:
            self.session.check()
            raise SetupError(f"{typist[-1]} {' '.join(args)} failed ({error.returncode})") \
                from error

    def press(self, key, awaited=None, quiet=QUIET):
        """Presses one key and gives back all Orca said about it, the echo of
        the key left out."""
        start = self.session.log.count()
        self._xdotool("key", "--clearmodifiers", key)
        said = without_echo(self.session.settle(start, awaited, quiet), key)
        self.shown = braille_lines(self.session.log.since(start))
        return said

    def type(self, text):
        """Types the text and gives back what Orca said meanwhile, which is
        the echo of the keys: the window renames a field that does not have
        the focus as the pupil types elsewhere, which must not be heard."""
        start = self.session.log.count()
        self._xdotool("type", "--delay", "60", "--", text)
        said = self.session.settle(start, quiet=PASSING_QUIET)
        heard = " | ".join(said)
        if equations_in(heard) or VERDICT_RIGHT in heard or VERDICT_WRONG in heard:
            raise StepFailure(f"typing «{text}», Orca said more than the keys: {said}")
        return said


def without_echo(said, key):
    """What Orca said besides echoing the key: "space " in Orca 43, "space"
    in Orca 48."""
    return [u for u in said if u.strip().lower() != key.lower()]


def heard_control(said, names):
    """The control Orca named in what it said: the longest of the names that
    an utterance begins with ("первый корень, целое число", not "первый
    корень"), from the first utterance that begins with one."""
    for utterance in said:
        found = [name for name in names if name and utterance.startswith(name)]
        if found:
            return max(found, key=len)
    return None


# ---------------------------------------------------------------- the answers


@dataclass(frozen=True)
class Problem:
    """The equation heard, as an answer reads it: its coefficients, and its
    roots in the order the answer gives them (order[i] is the root that the
    fields of root i take). Either root may go in either root's fields."""

    a: int
    b: int
    c: int
    order: tuple = (0, 1)
    # Whether a field for a whole root refuses a root that is a fraction; an
    # answer meant to be wrong types its numerator there.
    whole_only: bool = True

    def coefficient(self, letter):
        return {"a": self.a, "b": self.b, "c": self.c}[letter]

    def root(self, index):
        """The root, a fraction in lowest terms."""
        return rational_roots(self.a, self.b, self.c)[self.order[index]]

    def whole_root(self, index):
        """The root as a whole number, or None where it is not one."""
        root = self.root(index)
        if root.denominator != 1 and self.whole_only:
            return None
        return root.numerator


ORDINAL = {"первый": 0, "второй": 1, "первого": 0, "второго": 1}

# What the pupil understands of an answer field's accessible name, as a pupil
# who hears it would: the value the field asks for, or None where the field
# cannot hold it. A program whose fields ask for something else teaches the
# pupil its words here, one row each.
FIELD_NAMES = [
    (re.compile(r"коэффициент ([abc])"),
     lambda m, problem: problem.coefficient(m[1])),
    (re.compile(r"(первый|второй) корень(?:, целое число)?"),
     lambda m, problem: problem.whole_root(ORDINAL[m[1]])),
    (re.compile(r"числитель (первого|второго) корня"),
     lambda m, problem: problem.root(ORDINAL[m[1]]).numerator),
    (re.compile(r"знаменатель (первого|второго) корня"),
     lambda m, problem: problem.root(ORDINAL[m[1]]).denominator),
]


def asked_value(name, problem):
    for pattern, value in FIELD_NAMES:
        found = pattern.fullmatch(name)
        if found:
            return value(found, problem)
    raise StepFailure(f"the pupil does not know what the field «{name}» asks for "
                      "(the words it knows are FIELD_NAMES in orca_pupil.py)")


def rational_roots(a, b, c):
    disc = b * b - 4 * a * c
    root = math.isqrt(disc)
    assert root * root == disc, f"{a} {b} {c} has no rational roots"
    return (fractions.Fraction(-b - root, 2 * a), fractions.Fraction(-b + root, 2 * a))


def answer_values(fields, equation, order, whole_only=True):
    """The value of each field for the equation heard, with the roots in this
    order; None where a field cannot hold its value."""
    problem = Problem(*coefficients(equation), order, whole_only)
    values = {name: asked_value(name, problem) for name in fields}
    return None if None in values.values() else values


def right_answer(fields, equation):
    """A right answer in these fields, the roots the other way round from the
    wrong answer where the fields allow, or None where they cannot hold one (a
    field for a whole root, and neither root whole)."""
    for order in ((1, 0), (0, 1)):
        values = answer_values(fields, equation, order)
        if values is not None:
            return values
    return None


def wrong_answer(fields, first, equation):
    """An answer in every field that is right but for the first field's value,
    which is 100 too big."""
    values = answer_values(fields, equation, (0, 1), whole_only=False)
    if values is None:
        raise StepFailure(f"the pupil finds no answer to type into {fields}")
    values[first] += 100
    return values


# ---------------------------------------------------------------- the checks


def heard_in_order(said, *parts):
    """Whether the parts are heard in this order in what was said."""
    text = " | ".join(said)
    at = 0
    for part in parts:
        found = text.find(part, at)
        if found < 0:
            return False
        at = found + len(part)
    return True


def check_step(step, said, expected, forbidden, equations, verdict=None, verdicts=0):
    """What Orca said on one press: the expected parts in this order, none of
    the forbidden ones, and as many equations and as many times the verdict as
    given, so that nothing stale comes before or after the new one."""
    text = " | ".join(said)
    problems = []
    if not heard_in_order(said, *expected):
        problems.append("expected, in this order: " + " … ".join(f"«{p}»" for p in expected))
    # Case tells the verdicts apart: «Неправильно!» holds «правильно!».
    for word in forbidden:
        if word in text:
            problems.append(f"«{word}» was heard")
    count = len(equations_in(text))
    if count != equations:
        problems.append(f"{count} equations were heard, not {equations}")
    if verdict is not None and text.count(verdict) != verdicts:
        problems.append(f"«{verdict}» was heard {text.count(verdict)} times, not {verdicts}")
    if problems:
        raise StepFailure(f"{step}: " + "; ".join(problems) + f"\n  Orca said: {said}")


def check_braille(step, shown, line, in_view, forbidden, equations):
    """What the braille display showed on one press: a line that holds line,
    of which a display of Orca's width shows in_view at first; from that line
    on, none of the forbidden words on any line, flash messages included, and
    no equation but those given (None: any), so that nothing stale is shown.
    Orca 48 puts
    the line of the control the key went down in back up first, as the key
    ends a flash message: that is the line before the press."""
    problems = []
    found = [i for i, braille in enumerate(shown)
             if line in braille.text and in_view in (braille.visible or "")]
    if not found:
        problems.append(f"no line held «{line}» with «{in_view}» in view")
    text = " | ".join(braille.text for braille in shown[found[0] if found else 0:])
    for word in forbidden:
        if word in text:
            problems.append(f"«{word}» was shown")
    stray = [equation for equation in equations_in(text)
             if equations is not None and equation not in equations]
    if stray:
        problems.append("other equations were shown: " + ", ".join(f"«{e}»" for e in stray))
    if problems:
        raise StepFailure(f"{step}, on the braille display: " + "; ".join(problems)
                          + f"\n  Orca showed: {shown}")


def braille_report(shown, *parts):
    """The lines of a press that hold any of the parts, for the test's
    report: what a display showed at first, and the whole line."""
    kept = [braille for braille in shown if any(part in braille.text for part in parts)]
    return " | ".join(f"«{braille.visible}» of «{braille.text}»" for braille in kept)


# ---------------------------------------------------------------- the pupil


class Pupil:
    """Works the window by keyboard, listening to Orca, and reads it through
    AT-SPI where a pupil would look around with Orca: which fields there are
    to fill, and where the focus is."""

    def __init__(self, session, keyboard, window):
        self.session = session
        self.keyboard = keyboard
        self.window = window

    def look(self):
        """The window as it is now. Where it cannot be read because a process
        of the session ended, that process is named."""
        try:
            return self.window.snapshot()
        except SetupError:
            self.session.check()
            raise

    def answer_fields(self):
        return [field.name for field in self.look().answer_fields()]

    def ways_of_answering(self):
        """The window's own buttons beside the shell's, shown and enabled."""
        return [button.name for button in self.look().buttons
                if button.shown and button.enabled
                and button.name not in (START_NAME, CHECK_NAME, NEXT_NAME)]

    def focused_field(self, step):
        """The answer field that has the focus, where the answer begins. On
        Wayland the window's state may reach AT-SPI a moment after Orca has
        spoken of the focus, so the pupil looks for up to FOCUS_LOOK seconds."""
        deadline = time.monotonic() + FOCUS_LOOK
        snapshot = self.look()
        focused = snapshot.focused()
        while (focused is None or focused not in snapshot.answer_fields()) \
                and time.monotonic() < deadline:
            time.sleep(0.2)
            snapshot = self.look()
            focused = snapshot.focused()
        if focused is None or focused not in snapshot.answer_fields():
            where = "nothing" if focused is None else f"«{focused.name}»"
            raise StepFailure(f"{step}: the focus is in {where}, not in an answer field")
        return focused.name

    def tab_to(self, name):
        names = self.look().names()
        for _ in range(TAB_TRIES):
            said = self.keyboard.press("Tab", lambda said: len(said) > 1, PASSING_QUIET)
            if heard_control(said, names) == name:
                return
        raise StepFailure(f"Tab never reached «{name}»")

    def back_to(self, first, equation, step):
        """Shift+Tabs back to the first field, as a pupil does to read the
        equation again once the new answer is typed: the wrong verdict has
        given way to the equation, said and shown after the field's name."""
        names = self.look().names()
        for _ in range(TAB_TRIES):
            said = self.keyboard.press("shift+Tab", lambda said: len(said) > 1, PASSING_QUIET)
            if heard_control(said, names) == first:
                check_step(step, said, [first, equation], [VERDICT_RIGHT, VERDICT_WRONG], 1)
                check_braille(step, self.keyboard.shown, f"{first}{NOTE_SEPARATOR}{equation}", "",
                              [VERDICT_RIGHT, VERDICT_WRONG], [equation])
                return said
        raise StepFailure(f"Shift+Tab never reached «{first}»")

    def fill(self, values, first):
        """Types each value into its field: the first where the focus is, each
        other one once Tab has led to it, which the pupil knows by hearing the
        field's name."""
        names = self.look().names()
        left = dict(values)
        self.keyboard.type(str(left.pop(first)))
        tries = 0
        while left:
            if tries == TAB_TRIES:
                raise StepFailure("Tab never reached " + ", ".join(f"«{n}»" for n in left))
            said = self.keyboard.press("Tab", lambda said: len(said) > 1, PASSING_QUIET)
            reached = heard_control(said, names)
            tries += 1
            if reached in left:
                # A field Tabbed to shows its own name on the braille line,
                # where a pupil sees it at once.
                check_braille(f"Tab to «{reached}»", self.keyboard.shown, reached, reached, [],
                              None)
                self.keyboard.type(str(left.pop(reached)))
                tries = 0

    def switch(self, button, step):
        """Presses a button that changes the way of answering; gives back the
        field the focus went to, which the button showed, and which Orca must
        have said."""
        before = set(self.answer_fields())
        self.tab_to(button)
        said = self.keyboard.press("space", lambda said: len(said) > 1)
        field = self.focused_field(f"{step}, after «{button}»")
        if field in before:
            raise StepFailure(f"{step}: after «{button}» the focus is in «{field}», "
                              "a field that was shown before")
        if heard_control(said, [field]) != field:
            raise StepFailure(f"{step}: «{field}», where «{button}» put the focus, "
                              f"was not heard: {said}")
        return field


def run_pupil(session, binary, announces, report, progress):
    program = os.path.basename(binary)
    keyboard = Keyboard(session)

    start = session.log.count()
    env = dict(session.env)
    if session.wayland:
        # The shell gives the new window the keyboard, as a desktop does.
        env.update({"QT_QPA_PLATFORM": "wayland", "XDG_CURRENT_DESKTOP": "GNOME",
                    "XDG_SESSION_TYPE": "wayland"})
        env.pop("DISPLAY", None)
    else:
        env["QT_QPA_PLATFORM"] = "xcb"
    process = session.spawn(program, [binary], env=env)
    if not session.wayland:
        # No window manager hands the keyboard to the window here, so the
        # pupil's "click" into it does.
        window = subprocess.run(
            ["xdotool", "search", "--sync", "--onlyvisible", "--classname", program],
            env=session.env, capture_output=True, text=True, timeout=60).stdout.split()
        session.check()
        if not window:
            raise SetupError(f"no window of {program} appeared")
        subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], env=session.env,
                       check=True)
    session.settle(start, lambda said: any(u.startswith(START_NAME) for u in said))
    pupil = Pupil(session, keyboard, AccessibleWindow(session.accessibility_bus, process.pid))

    # Where Qt announces each verdict, Orca 48 says it once more after the
    # control that takes the focus.
    verdicts = 2 if announces else 1

    def step(name, key, expected, forbidden, equations, awaited, verdict=None, shown=()):
        """Presses the key and checks what Orca said; the braille lines that
        hold any of the shown parts go into the report."""
        progress["at"] = name
        said = keyboard.press(key, lambda said: heard_in_order(said, *awaited))
        report.append((name, said, braille_report(keyboard.shown, *shown)))
        check_step(name, said, expected, forbidden, equations, verdict, verdicts)
        return said

    def new_problem(name, key, previous):
        """The equation heard and the field the answer begins in. The equation
        is not known before it is heard; the field is the one with the focus,
        and the braille display shows the equation after the field's name."""
        said = step(name, key, [], [VERDICT_RIGHT, VERDICT_WRONG], 1, [EQUATION_END],
                    shown=[EQUATION_END])
        equation = equations_in(" | ".join(said))[0]
        if equation == previous:
            raise StepFailure(f"{name}: the equation heard is the last problem's: {said}")
        first = pupil.focused_field(name)
        check_step(name, said, [first, equation], [], 1)
        # A display shows at first the part of the line with the caret, at
        # its end: the pupil pans back to read the equation from its start.
        check_braille(name, keyboard.shown, f"{first}{NOTE_SEPARATOR}{equation}", "",
                      [VERDICT_RIGHT, VERDICT_WRONG], [equation])
        return equation, first

    equation, first = new_problem("Start", "Return", None)
    for index in (1, 2):
        ways = pupil.ways_of_answering()
        if index == 2 and ways:
            progress["at"] = f"problem 2, «{ways[0]}»"
            first = pupil.switch(ways[0], progress["at"])
        progress["at"] = f"problem {index}, the wrong answer"
        pupil.fill(wrong_answer(pupil.answer_fields(), first, equation), first)
        pupil.tab_to(CHECK_NAME)
        expected = [first, VERDICT_WRONG, equation]
        name = f"problem {index}, wrong Check"
        step(name, "space", expected, [VERDICT_RIGHT], 1,
             expected + [VERDICT_WRONG] * (verdicts - 1), VERDICT_WRONG, [VERDICT_WRONG])
        check_braille(name, keyboard.shown, f"{first}{NOTE_SEPARATOR}{VERDICT_WRONG}",
                      VERDICT_WRONG, [VERDICT_RIGHT], [equation])

        progress["at"] = f"problem {index}, the right answer"
        right = right_answer(pupil.answer_fields(), equation)
        switched = 0
        while right is None and ways and switched < MAX_WAYS:
            # The fields shown cannot hold the roots (a field for a whole
            # root, and neither root whole): the pupil takes the next way.
            first = pupil.switch(ways[0], progress["at"])
            switched += 1
            right = right_answer(pupil.answer_fields(), equation)
        if right is None:
            raise StepFailure(f"problem {index}: no way of answering holds the roots of "
                              f"«{equation}» in {pupil.answer_fields()}")
        pupil.fill(right, first)
        if len(right) > 1:
            name = f"problem {index}, back to «{first}»"
            progress["at"] = name
            report.append((name, pupil.back_to(first, equation, name),
                           braille_report(keyboard.shown, first)))
        pupil.tab_to(CHECK_NAME)
        expected = [NEXT_NAME, VERDICT_RIGHT]
        name = f"problem {index}, right Check"
        step(name, "space", expected, [VERDICT_WRONG], 0,
             expected + [VERDICT_RIGHT] * (verdicts - 1), VERDICT_RIGHT, [VERDICT_RIGHT])
        check_braille(name, keyboard.shown, f"{NEXT_NAME}{NOTE_SEPARATOR}{VERDICT_RIGHT}",
                      VERDICT_RIGHT, [VERDICT_WRONG], [])
        equation, _ = new_problem(f"problem {index}, Next", "space", equation)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary", help="the program")
    parser.add_argument("--keep", help="a folder to keep the session's logs in")
    parser.add_argument("--wayland", action="store_true",
                        help="the program natively on Wayland under GNOME Shell, headless, "
                             "instead of on the virtual X server")
    parser.add_argument("--announces", action="store_true",
                        help="the program was built with Qt 6.8 or later, which announces "
                             "each verdict")
    args = parser.parse_args()
    binary = os.path.abspath(args.binary)
    program = os.path.basename(binary)

    # Stopped from outside (a time limit, Ctrl+C), the test still ends its
    # session and gives back its turn at Orca.
    for number in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(number, lambda received, _: sys.exit(128 + received))

    work = args.keep or tempfile.mkdtemp(prefix=f"orca-{program}-")
    os.makedirs(work, exist_ok=True)
    session = Session(work, holder=f"the Orca test of {program} (process {os.getpid()}, "
                                   f"{binary})", wayland=args.wayland)
    report = []
    progress = {"at": "the start of the session"}
    failure = None
    code = 0
    try:
        session.start()
        version = subprocess.run(["orca", "--version"], capture_output=True,
                                 text=True).stdout.strip()
        print(f"{version}, {program}")
        run_pupil(session, binary, args.announces, report, progress)
    except SetupError as error:
        failure, code = f"cannot run the screen reader: {error}", 2
    except SessionEnded as error:
        failure, code = f"{error}, at «{progress['at']}»", 1 if error.name == program else 2
    except StepFailure as error:
        failure, code = str(error), 1
    finally:
        session.stop()
    for name, said, shown in report:
        print(f"{name}: " + " | ".join(said))
        if shown:
            print(f"{' ' * len(name)}  braille: {shown}")
    if failure is not None:
        sys.stdout.flush()
        print(f"orca_pupil: {failure}\norca_pupil: the session's logs are in {work}",
              file=sys.stderr)
    elif not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    return code


if __name__ == "__main__":
    code = main()
    # Every process of the session has ended and been waited for. The AT-SPI
    # library's clean-up at exit can wait for ever on the accessibility bus
    # that is gone (a failed test once waited out its time limit there), so
    # the test ends without it.
    sys.stdout.flush()
    sys.stderr.flush()
    os._exit(code)
