#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A pupil who cannot see the screen works a program with the real Orca.

    orca_pupil.py PROGRAM BINARY [--announces] [--keep DIR]

Starts a virtual X server, a private D-Bus session bus, the accessibility bus
and Orca, each in a work folder of its own, then the program. Orca has no
speech server, so it writes every utterance to its debug file, which it
writes line by line here (LINE_BUFFERED_ORCA), so each utterance can be read
as soon as it is said. The pupil works by keyboard only, as xdotool types:
Enter on Start, then for each problem a wrong answer, Tab to Check, Space; the
right answer, worked out from the equation Orca read, Tab to Check, Space;
Space on Next. After each of those presses the test checks what Orca said.

Exits 0 when every step was heard as it should be, 1 when one was not, and 2
when the session could not be set up (no X server, no Orca): that is a failure
too, never a pass.
"""

import argparse
import fractions
import math
import os
import select
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

VERDICT_RIGHT = "Правильно!"
VERDICT_WRONG = "Неправильно!"
NEXT_NAME = "Дальше"
CHECK_NAME = "Проверка"

# How long Orca may take over one press before it has said all it will, and
# how long it must stay silent to count as done: on a checked step, and on the
# typing and Tabbing between them, where the awaited speech has come already.
SPEECH_TIMEOUT = 20.0
# How often Orca is started when another one, started at the same moment,
# keeps it from running.
ORCA_ATTEMPTS = 5
QUIET = 1.5
PASSING_QUIET = 0.6


class SetupError(Exception):
    pass


class StepFailure(Exception):
    pass


# ---------------------------------------------------------------- the session


class DebugLog:
    """Orca's debug file, read line by line as Orca writes it."""

    def __init__(self, path):
        self.path = path
        open(path, "wb").close()
        self.lines = []
        self.last_speech = time.monotonic()
        self._lock = threading.Lock()
        self._stop = threading.Event()
        self._thread = threading.Thread(target=self._read, daemon=True)
        self._thread.start()

    def _read(self):
        pending = b""
        with open(self.path, "rb") as log:
            while True:
                chunk = log.read(65536)
                if not chunk:
                    if self._stop.is_set():
                        return
                    time.sleep(0.05)
                    continue
                pending += chunk
                *complete, pending = pending.split(b"\n")
                with self._lock:
                    for raw in complete:
                        line = raw.decode("utf-8", "replace")
                        self.lines.append(line)
                        if SPEECH.search(line):
                            self.last_speech = time.monotonic()

    def count(self):
        with self._lock:
            return len(self.lines)

    def since(self, start):
        with self._lock:
            return list(self.lines[start:])

    def silent_since(self, moment):
        """How long Orca has said nothing, counted from moment at the
        earliest. The window's clock keeps the log itself busy, so only speech
        counts."""
        with self._lock:
            return time.monotonic() - max(moment, self.last_speech)

    def close(self):
        self._stop.set()
        self._thread.join(timeout=5)


# Orca opens its debug file with Python's block buffering, so what it wrote
# last could lie in its buffer for a long while. Orca is run as installed, by
# its own interpreter, with only that one file opened line-buffered.
LINE_BUFFERED_ORCA = """
import builtins, runpy, sys
debug_file = sys.argv[sys.argv.index("--debug-file") + 1]
real_open = builtins.open
def open_debug_file_line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if file == debug_file and "w" in mode:
        buffering = 1
    return real_open(file, mode, buffering, *args, **kwargs)
builtins.open = open_debug_file_line_buffered
sys.argv = sys.argv[1:]
runpy.run_path(sys.argv[0], run_name="__main__")
"""


def orca_command(*arguments):
    """Orca's command line, run by the interpreter its script names."""
    orca = shutil.which("orca")
    if orca is None:
        raise SetupError("orca is not installed (tools/setup.sh --test installs it)")
    with open(orca, "rb") as script:
        first = script.readline().decode(errors="replace")
    interpreter = first[2:].split() if first.startswith("#!") else ["python3"]
    return [*interpreter, "-c", LINE_BUFFERED_ORCA, orca, *arguments]


SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*(?:\{.*\})?(?: voice=\S+)?$")


def utterances(lines):
    """What Orca said in these debug lines, in order."""
    said = []
    for line in lines:
        found = SPEECH.search(line)
        if found:
            said.append(found.group(1))
    return said


class Session:
    """Xvfb, a D-Bus session bus, the accessibility bus and Orca, in a work
    folder that stands in for the user's home, so nothing of the user's own
    settings is read or written."""

    def __init__(self, work):
        self.work = work
        self.processes = []
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": os.path.join(work, "home"),
            "XDG_CONFIG_HOME": os.path.join(work, "home", ".config"),
            "XDG_DATA_HOME": os.path.join(work, "home", ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(work, "home", ".cache"),
            "XDG_STATE_HOME": os.path.join(work, "home", ".local", "state"),
            "XDG_RUNTIME_DIR": os.path.join(work, "runtime"),
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
        }
        for key in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"):
            os.makedirs(self.env[key], exist_ok=True)
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
        os.chmod(self.env["XDG_RUNTIME_DIR"], 0o700)
        self.log = None

    def spawn(self, name, argv, **kwargs):
        if shutil.which(argv[0]) is None and not os.path.exists(argv[0]):
            raise SetupError(f"{argv[0]} is not installed (tools/setup.sh --test installs it)")
        out = open(os.path.join(self.work, name + ".log"), "wb")
        process = subprocess.Popen(
            argv,
            env=kwargs.pop("env", self.env),
            stdin=subprocess.DEVNULL,
            stdout=kwargs.pop("stdout", out),
            stderr=out,
            start_new_session=True,
            **kwargs,
        )
        self.processes.append((name, process))
        return process

    def printed(self, name):
        """What a process started here printed, for a message."""
        with open(os.path.join(self.work, name + ".log"), errors="replace") as out:
            return out.read().strip() or "it printed nothing"

    def _read_line_from(self, fd, name, what, timeout=20.0):
        """The first line a process started here writes to fd."""
        deadline = time.monotonic() + timeout
        data = b""
        while b"\n" not in data:
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                raise SetupError(f"{what} did not start within {timeout:.0f} s: "
                                 + self.printed(name))

            ready, _, _ = select.select([fd], [], [], remaining)
            if not ready:
                continue
            chunk = os.read(fd, 4096)
            if not chunk:
                raise SetupError(f"{what} ended before it started: " + self.printed(name))
            data += chunk
        return data.split(b"\n")[0].decode().strip()

    def start(self):
        # The X server picks a free display and says which.
        read_fd, write_fd = os.pipe()
        self.spawn(
            "xvfb",
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=(write_fd,),
        )
        os.close(write_fd)
        display = self._read_line_from(read_fd, "xvfb", "The X server (Xvfb)")
        os.close(read_fd)
        self.env["DISPLAY"] = ":" + display

        read_fd, write_fd = os.pipe()
        self.spawn(
            "dbus",
            ["dbus-daemon", "--session", "--nofork", f"--print-address={write_fd}"],
            pass_fds=(write_fd,),
        )
        os.close(write_fd)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._read_line_from(read_fd, "dbus", "The D-Bus session bus")
        os.close(read_fd)

        launcher = "/usr/libexec/at-spi-bus-launcher"
        self.spawn("at-spi-bus", [launcher, "--launch-immediately"])
        self._wait_for_accessibility_bus()

        orca_env = dict(self.env)
        # No speech server answers there, so Orca only writes what it would say.
        orca_env["SPEECHD_ADDRESS"] = "unix_socket:" + os.path.join(self.work, "no-speech-server")
        prefs = os.path.join(self.work, "orca-prefs")
        os.makedirs(prefs, exist_ok=True)
        # Another Orca may start between the look and this one's own, and
        # then this one ends at once; it waits its turn again.
        for attempt in range(ORCA_ATTEMPTS):
            self._wait_for_no_other_orca()
            # A debug file of its own each time, read from its start.
            if self.log is not None:
                self.log.close()
            self.log = DebugLog(os.path.join(self.work, f"orca-debug-{attempt + 1}.out"))
            orca = self.spawn("orca", orca_command("-u", prefs, "--debug-file", self.log.path),
                              env=orca_env)
            on = lambda said: any("Screen reader on." in u for u in said) or orca.poll() is not None
            if self.wait_for_speech(on, 60.0) and orca.poll() is None:
                return
            if orca.poll() is None or attempt == ORCA_ATTEMPTS - 1:
                break
            orca.wait()
            self.processes.remove(("orca", orca))
        ended = "" if orca.poll() is None else f" (it ended with {orca.returncode})"
        raise SetupError(f"Orca did not say \"Screen reader on.\"{ended}: " + self.printed("orca"))

    def _wait_for_no_other_orca(self, timeout=240.0):
        """Orca runs once per user and will not start beside another one, such
        as the Orca test of another build."""
        deadline = time.monotonic() + timeout
        while True:
            found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                                   capture_output=True, text=True).stdout.split()
            if not found:
                return
            if time.monotonic() > deadline:
                raise SetupError(f"another Orca of this user is still running (process {found[0]})")
            time.sleep(1.0)

    def _wait_for_accessibility_bus(self):
        deadline = time.monotonic() + 20.0
        while time.monotonic() < deadline:
            reply = subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                 "org.a11y.Bus.GetAddress"],
                env=self.env, capture_output=True, text=True)
            if reply.returncode == 0 and "unix:" in reply.stdout:
                return
            time.sleep(0.2)
        raise SetupError("the accessibility bus (at-spi-bus-launcher) did not start within 20 s: "
                         + self.printed("at-spi-bus"))

    def wait_for_speech(self, done, timeout, start=0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if done(utterances(self.log.since(start))):
                return True
            time.sleep(0.1)
        return False

    def settle(self, start, awaited=None, quiet=QUIET, timeout=SPEECH_TIMEOUT):
        """Waits until Orca has said what is awaited, if anything, and has then
        stayed silent for a while; gives back what it said since start. A busy
        machine may delay the speech, never the other way round."""
        began = time.monotonic()
        deadline = began + timeout
        if awaited is not None:
            self.wait_for_speech(awaited, timeout, start)
        while time.monotonic() < deadline and self.log.silent_since(began) < quiet:
            time.sleep(0.1)
        return utterances(self.log.since(start))

    def stop(self):
        # The last started ends first, each by its own process id (and its own
        # process group, for the buses it may have started).
        for name, process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        self.processes.clear()
        if self.log is not None:
            self.log.close()


# ---------------------------------------------------------------- the pupil


class Keyboard:
    """The pupil's keys, through xdotool into the window that has the X
    server's keyboard."""

    def __init__(self, session):
        self.session = session

    def _xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.session.env, check=True,
                       stdout=subprocess.DEVNULL)

    def press(self, key, awaited=None, quiet=QUIET):
        """Presses one key and gives back all Orca said about it, the echo of
        the key left out."""
        start = self.session.log.count()
        self._xdotool("key", "--clearmodifiers", key)
        return without_echo(self.session.settle(start, awaited, quiet), key)

    def type(self, text):
        start = self.session.log.count()
        self._xdotool("type", "--delay", "60", "--", text)
        return self.session.settle(start, quiet=PASSING_QUIET)


def without_echo(said, key):
    """What Orca said besides echoing the key: "space " in Orca 43, "space"
    in Orca 48."""
    return [u for u in said if u.strip().lower() != key.lower()]


# ---------------------------------------------------------------- the equation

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
            value = (value or 0) + (int(tokens[i]) if tokens[i].isdigit() else NUMBER_WORDS[tokens[i]])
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
            value = 1
        found[term] = sign * value
    return found["a"], found["b"], found["c"]


def rational_roots(a, b, c):
    disc = b * b - 4 * a * c
    root = math.isqrt(disc)
    assert root * root == disc, f"{a} {b} {c} has no rational roots"
    return (fractions.Fraction(-b - root, 2 * a), fractions.Fraction(-b + root, 2 * a))


# ---------------------------------------------------------------- the programs


class Program:
    """What the pupil of one program types, and where."""

    first_field = ""

    def __init__(self, keyboard):
        self.keyboard = keyboard
        self.heard = []

    def fill(self, entries):
        """Types each text into the field the focus is in, Tabbing from one to
        the next by listening for the next field's name."""
        for index, (name, text) in enumerate(entries):
            if index > 0:
                self.tab_to(name)
            self.keyboard.type(text)

    def tab_to(self, name, tries=20):
        for _ in range(tries):
            said = self.keyboard.press("Tab", lambda said: len(said) > 1, PASSING_QUIET)
            if any(u.startswith(name) for u in said):
                return
        raise StepFailure(f"Tab never reached «{name}»")

    def on_problem(self, index, equation):
        """The first field of this problem, once the program has shown it."""
        return self.first_field


class Termspot(Program):
    first_field = "коэффициент a"

    def wrong(self, equation):
        a, b, c = coefficients(equation)
        self.fill([("коэффициент a", str(a + 1)), ("коэффициент b", str(b)),
                   ("коэффициент c", str(c))])

    def right(self, equation):
        a, b, c = coefficients(equation)
        self.fill([("коэффициент a", str(a)), ("коэффициент b", str(b)),
                   ("коэффициент c", str(c))])


class Rootsnap(Program):
    first_field = "первый корень"

    def roots(self, equation):
        return rational_roots(*coefficients(equation))

    def wrong(self, equation):
        x1, x2 = self.roots(equation)
        self.fill([("первый корень", str(x1 + 100)), ("второй корень", str(x2))])

    def right(self, equation):
        x1, x2 = self.roots(equation)
        self.fill([("первый корень", str(x2)), ("второй корень", str(x1))])


class Rootwork(Program):
    """The first problem is answered in fractions; on the second the pupil
    switches the first root to an integer before the wrong answer, so that the
    wrong verdict is heard at the integer field."""

    numerator1 = "числитель первого корня"
    denominator1 = "знаменатель первого корня"
    integer1 = "первый корень, целое число"
    numerator2 = "числитель второго корня"
    denominator2 = "знаменатель второго корня"
    toggle1 = "первый корень: целый или дробный"

    def __init__(self, keyboard):
        super().__init__(keyboard)
        self.integer = False
        self.problem = 0

    def on_problem(self, index, equation):
        self.problem = index
        self.integer = False
        return self.numerator1

    @property
    def first_field(self):
        return self.integer1 if self.integer else self.numerator1

    def first_entries(self, x1):
        if self.integer:
            return [(self.integer1, str(x1.numerator))]
        return [(self.numerator1, str(x1.numerator)), (self.denominator1, str(x1.denominator))]

    def second_entries(self, x2):
        return [(self.numerator2, str(x2.numerator)), (self.denominator2, str(x2.denominator))]

    def wrong(self, equation):
        x1, x2 = rational_roots(*coefficients(equation))
        if self.problem == 2 and not self.integer:
            self.tab_to(self.toggle1)
            said = self.keyboard.press("space", lambda said: len(said) > 1)
            if not any(u.startswith(self.integer1) for u in said):
                raise StepFailure(f"the integer field was not heard after the toggle: {said}")
            self.integer = True
        wrong_x1 = fractions.Fraction(x1.numerator + 100, 1 if self.integer else x1.denominator)
        self.fill(self.first_entries(wrong_x1) + self.second_entries(x2))

    def right(self, equation):
        x1, x2 = rational_roots(*coefficients(equation))
        if self.integer and x1.denominator != 1:
            x1, x2 = x2, x1
        if self.integer and x1.denominator != 1:
            # Neither root is whole: back to a fraction for the first root.
            self.tab_to(self.toggle1)
            self.keyboard.press("space", lambda said: len(said) > 1)
            self.integer = False
        self.fill(self.first_entries(x1) + self.second_entries(x2))


PROGRAMS = {"termspot": Termspot, "rootwork": Rootwork, "rootsnap": Rootsnap}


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


def run_pupil(session, program_name, binary, announces, report):
    keyboard = Keyboard(session)
    program = PROGRAMS[program_name](keyboard)

    start = session.log.count()
    env = dict(session.env)
    env["QT_QPA_PLATFORM"] = "xcb"
    session.spawn(program_name, [binary], env=env)
    # No window manager hands the keyboard to the window here, so the pupil's
    # "click" into it does.
    window = subprocess.run(
        ["xdotool", "search", "--sync", "--onlyvisible", "--classname", program_name],
        env=session.env, capture_output=True, text=True, timeout=60).stdout.split()
    if not window:
        raise SetupError(f"no window of {program_name} appeared")
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], env=session.env, check=True)
    session.settle(start, lambda said: any(u.startswith("Старт") for u in said))

    # Where Qt announces each verdict, Orca 48 says it once more after the
    # control that takes the focus.
    verdicts = 2 if announces else 1

    def step(name, key, expected, forbidden, equations, awaited, verdict=None):
        said = keyboard.press(key, lambda said: heard_in_order(said, *awaited))
        report.append((name, said))
        check_step(name, said, expected, forbidden, equations, verdict, verdicts)
        return said

    def new_problem(index, name, key, previous):
        # The equation is not known before it is heard; the field's name is.
        said = step(name, key, [], [VERDICT_RIGHT, VERDICT_WRONG], 1, [EQUATION_END])
        equation = equations_in(" | ".join(said))[0]
        if equation == previous:
            raise StepFailure(f"{name}: the equation heard is the last problem's: {said}")
        check_step(name, said, [program.on_problem(index, equation), equation], [], 1)
        return equation

    equation = new_problem(1, "Start", "Return", None)
    for index in (1, 2):
        program.wrong(equation)
        program.tab_to(CHECK_NAME)
        expected = [program.first_field, VERDICT_WRONG, equation]
        step(f"problem {index}, wrong Check", "space", expected, [VERDICT_RIGHT], 1,
             expected + [VERDICT_WRONG] * (verdicts - 1), VERDICT_WRONG)
        program.right(equation)
        program.tab_to(CHECK_NAME)
        expected = [NEXT_NAME, VERDICT_RIGHT]
        step(f"problem {index}, right Check", "space", expected, [VERDICT_WRONG], 0,
             expected + [VERDICT_RIGHT] * (verdicts - 1), VERDICT_RIGHT)
        equation = new_problem(index + 1, f"problem {index}, Next", "space", equation)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program", choices=sorted(PROGRAMS))
    parser.add_argument("binary")
    parser.add_argument("--keep", help="a folder to keep the session's logs in")
    parser.add_argument("--announces", action="store_true",
                        help="the program was built with Qt 6.8 or later, which announces "
                             "each verdict")
    args = parser.parse_args()

    work = args.keep or tempfile.mkdtemp(prefix=f"orca-{args.program}-")
    os.makedirs(work, exist_ok=True)
    session = Session(work)
    report = []
    code = 0
    try:
        session.start()
        version = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout.strip()
        print(f"{version}, {args.program}")
        run_pupil(session, args.program, os.path.abspath(args.binary), args.announces, report)
    except SetupError as error:
        print(f"orca_pupil: cannot run the screen reader: {error}", file=sys.stderr)
        code = 2
    except StepFailure as error:
        print(f"orca_pupil: {error}", file=sys.stderr)
        code = 1
    finally:
        session.stop()
    for name, said in report:
        print(f"{name}: " + " | ".join(said))
    if code != 0:
        print(f"orca_pupil: the session's logs are in {work}", file=sys.stderr)
    elif not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    return code


if __name__ == "__main__":
    sys.exit(main())
