# SPDX-License-Identifier: MIT
"""A screen reader's session of its own: a virtual X server, a private D-Bus
session bus, the accessibility bus and the real Orca, each started here and
ended here, in a work folder that stands in for the user's home.

Orca has no speech server here, so it writes every utterance to its debug
file, which it writes line by line (LINE_BUFFERED_ORCA), so each utterance can
be read as soon as it is said.

Orca runs once per user, so the sessions of all tests of this user take turns
(OrcaTurn). Every process started here is waited for as soon as it ends, so
none lingers as a zombie, and whatever waits on the session stops at once,
naming the process that ended (SessionEnded)."""

import fcntl
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import threading
import time

# How long Orca may take over one press before it has said all it will, and
# how long it must stay silent to count as done.
SPEECH_TIMEOUT = 20.0
QUIET = 1.5
# How long a test waits for its turn at Orca, and then for an Orca that took
# no turn to end, the two together. Every holder of the turn is held to its
# own time limit, and the kernel gives the turn back when it ends, so the
# wait is for the other tests' runs: on a loaded machine with several test
# commands at once (builds, fresh roots, other clones), a run took up to
# 8 minutes and 420 s of waiting was not enough. With its own run, 5 minutes
# at most, it stays within the test's time limit (1800 s, CMakeLists.txt).
# An Orca a killed test left behind never ends by itself and is named at
# once.
TURN_TIMEOUT = 1500.0

# util-linux's setpriv, on every Debian system, runs a command that the
# kernel ends when the process that started it ends. The setting outlives
# the exec, and the parent is this interpreter's main thread, which starts
# every process of the session.
ENDS_WITH_THE_TEST = ["setpriv", "--pdeathsig", "TERM", "--"]


class SetupError(Exception):
    """The session could not be set up."""


class SessionEnded(Exception):
    """A process of the session ended while the test went on."""

    def __init__(self, name, message):
        super().__init__(message)
        self.name = name


# ---------------------------------------------------------------- Orca's words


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


SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*(?:\{.*\})?(?: voice=\S+)?$")


def utterances(lines):
    """What Orca said in these debug lines, in order."""
    said = []
    for line in lines:
        found = SPEECH.search(line)
        if found:
            said.append(found.group(1))
    return said


# Orca puts a braille line up even with no display attached, and writes each
# one to its debug file: the whole line, then the part a display of its width
# (32 cells when none is attached) shows of it at first, panned so that the
# cursor is on it.
BRAILLE_LINE = re.compile(r"BRAILLE LINE:\s+'(.*)'\s*$")
BRAILLE_VISIBLE = re.compile(r"VISIBLE:\s+'(.*)', cursor=-?\d+\s*$")


class BrailleLine:
    """One line Orca put on the braille display: all of it, and what the
    display shows of it at first."""

    def __init__(self, text, visible=None):
        self.text = text
        self.visible = visible

    def __repr__(self):
        return f"«{self.visible}» of «{self.text}»"


def braille_lines(lines):
    """The braille lines Orca put up in these debug lines, in order; flash
    messages too."""
    shown = []
    for line in lines:
        found = BRAILLE_LINE.search(line)
        if found:
            shown.append(BrailleLine(found.group(1)))
            continue
        found = BRAILLE_VISIBLE.search(line)
        if found and shown and shown[-1].visible is None:
            shown[-1].visible = found.group(1)
    return shown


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


# ---------------------------------------------------------------- taking turns


def turn_folder():
    """The folder where every Orca test of this user finds the same lock:
    /tmp/drill-orca-UID, the user's own. It is the same folder wherever the
    test runs, so a test on the host and one in a fresh root that is given
    that folder (bound into it) take turns too; a
    runtime folder such as /run/user/UID is not the same in the two."""
    uid = os.getuid()
    folder = f"/tmp/drill-orca-{uid}"
    try:
        os.mkdir(folder, 0o700)
    except FileExistsError:
        pass
    status = os.lstat(folder)
    # Anyone may make a folder in /tmp: one that is not this user's alone is
    # not used.
    if not os.path.isdir(folder) or os.path.islink(folder) or status.st_uid != uid \
            or status.st_mode & 0o077:
        raise SetupError(f"{folder} is not a folder of this user's alone")
    return folder


class OrcaTurn:
    """This user's turn at Orca: an exclusive lock (flock) on one file in the
    turn folder, held from before Orca starts until it has ended and been
    waited for. Two tests that start at the same moment take turns, and the
    kernel gives the lock back when its holder ends, however it ends, so a
    test that died never makes another wait.

    The turns go first come, first served: a test waiting for its turn holds
    a locked ticket in the queue folder beside the lock, named by the time it
    came, and takes the lock only once no live ticket older than its own is
    left. A ticket whose lock is free belongs to a test that has ended and is
    cleared away. So a test waits for those ahead of it, never for ever while
    later ones slip in."""

    FILE_NAME = "drill-orca-test.lock"
    QUEUE_NAME = "drill-orca-test.queue"

    def __init__(self, holder, folder=None):
        self.holder = holder
        self.folder = folder
        self.path = None
        self._fd = None

    def take(self, deadline):
        folder = self.folder or turn_folder()
        self.path = os.path.join(folder, self.FILE_NAME)
        queue = os.path.join(folder, self.QUEUE_NAME)
        os.makedirs(queue, mode=0o700, exist_ok=True)
        ticket, ticket_fd = self._join(queue)
        fd = os.open(self.path, os.O_RDWR | os.O_CREAT | os.O_CLOEXEC, 0o600)
        told = False
        try:
            while True:
                ahead = self._live_tickets_before(queue, ticket)
                if not ahead:
                    try:
                        fcntl.flock(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
                        break
                    except BlockingIOError:
                        pass
                other = self._read_holder(fd)
                if time.monotonic() > deadline:
                    os.close(fd)
                    raise SetupError(f"the turn at Orca ({self.path}) was still held after "
                                     f"{TURN_TIMEOUT:.0f} s by {other}, with {len(ahead)} "
                                     "more tests waiting ahead") from None
                if not told:
                    print(f"orca_pupil: waiting for the turn at Orca, held by {other}, "
                          f"{len(ahead)} more tests waiting ahead", flush=True)
                    told = True
                time.sleep(0.2)
        finally:
            self._leave(queue, ticket, ticket_fd)
        os.ftruncate(fd, 0)
        os.pwrite(fd, self.holder.encode(), 0)
        self._fd = fd

    @staticmethod
    def _join(queue):
        """A ticket of this test's, locked before it is put in the queue
        under its name, so no other test ever finds it unlocked while this
        one lives."""
        name = f"{time.time_ns():020d}-{os.getpid()}"
        draft = os.path.join(queue, "." + name)
        fd = os.open(draft, os.O_RDWR | os.O_CREAT | os.O_EXCL | os.O_CLOEXEC, 0o600)
        fcntl.flock(fd, fcntl.LOCK_EX)
        os.rename(draft, os.path.join(queue, name))
        return name, fd

    @staticmethod
    def _live_tickets_before(queue, ticket):
        ahead = []
        for name in sorted(os.listdir(queue)):
            if name.startswith(".") or name >= ticket:
                continue
            path = os.path.join(queue, name)
            try:
                other = os.open(path, os.O_RDONLY | os.O_CLOEXEC)
            except FileNotFoundError:
                continue
            try:
                fcntl.flock(other, fcntl.LOCK_SH | fcntl.LOCK_NB)
            except BlockingIOError:
                ahead.append(name)
            else:
                # Its test has ended without leaving the queue.
                try:
                    os.unlink(path)
                except FileNotFoundError:
                    pass
            finally:
                os.close(other)
        return ahead

    @staticmethod
    def _leave(queue, ticket, fd):
        try:
            os.unlink(os.path.join(queue, ticket))
        except FileNotFoundError:
            pass
        os.close(fd)

    @staticmethod
    def _read_holder(fd):
        return os.pread(fd, 4096, 0).decode(errors="replace").strip() or "a test that is starting"

    def give_back(self):
        if self._fd is not None:
            os.ftruncate(self._fd, 0)
            os.close(self._fd)
            self._fd = None


def process_line(pid):
    """A process's state (R, S, Z...), parent and command line, as /proc has
    them, or None once it is gone."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            # The command's name, in parentheses, may hold spaces.
            fields = stat.read().rsplit(")", 1)[1].split()
        with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
            command = cmdline.read().replace(b"\0", b" ").decode(errors="replace").strip()
    except (FileNotFoundError, ProcessLookupError, IndexError):
        return None
    return fields[0], int(fields[1]), command


def describe(pid):
    line = process_line(pid)
    if line is None:
        return f"process {pid}, gone"
    command = " ".join(line[2].split())
    command = command if len(command) < 120 else command[:117] + "..."
    return f"process {pid} ({command or 'no command line'})"


def other_orcas():
    """This user's Orcas, as Orca itself looks for them (pgrep -x orca): each
    process id with its state, parent and command line."""
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                           capture_output=True, text=True).stdout.split()
    orcas = []
    for pid in map(int, found):
        line = process_line(pid)
        if line is not None:
            orcas.append((pid, *line))
    return orcas


def wait_for_no_other_orca(deadline):
    """Orca will not start beside another of this user's, not even beside a
    zombie, which pgrep finds too. One that took no turn (another tool's, a
    clone's from before the turns, a zombie whose parent has yet to wait for
    it) may end at any moment, and is waited for until the deadline, when
    the test fails naming it and what started it. Only one that a killed test
    left to the init process never ends by itself: the test fails at once."""
    told = False
    while True:
        orcas = other_orcas()
        if not orcas:
            return
        for pid, state, parent, _ in orcas:
            if parent == 1 and state != "Z":
                raise SetupError(f"Orca will not start beside {describe(pid)}, which was left "
                                 "to the init process, as a killed test leaves its Orca; it "
                                 f"ends only when it is ended (kill {pid})")
        pid, state, parent, _ = orcas[0]
        what = f"the zombie Orca (process {pid})" if state == "Z" else describe(pid)
        if time.monotonic() > deadline:
            raise SetupError(f"another Orca of this user, {what}, started by {describe(parent)}, "
                             f"was still there after {TURN_TIMEOUT:.0f} s of waiting for the turn "
                             "and for it; Orca runs once per user")
        if not told:
            print(f"orca_pupil: waiting for another Orca of this user to end: {what}, started by "
                  f"{describe(parent)}", flush=True)
            told = True
        time.sleep(0.5)


# ---------------------------------------------------------------- the session


def how_it_ended(returncode):
    if returncode < 0:
        try:
            return f"was killed by {signal.Signals(-returncode).name}"
        except ValueError:
            return f"was killed by signal {-returncode}"
    return f"ended with exit status {returncode}"


class Session:
    """Xvfb, a D-Bus session bus, the accessibility bus and Orca, in a work
    folder that stands in for the user's home, so nothing of the user's own
    settings is read or written."""

    def __init__(self, work, holder, wayland=False):
        self.work = work
        # With wayland, the program is shown by GNOME Shell, headless on
        # Wayland, on the session's buses (start_gnome_shell), and typed into
        # through its own virtual keyboard: gnome_session.py.
        self.wayland = wayland
        self.gnome_helper = None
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
        self.accessibility_bus = None
        self.turn = OrcaTurn(holder)
        self._ended = None
        self._ended_lock = threading.Lock()
        self._stopping = False

    def spawn(self, name, argv, what=None, **kwargs):
        """Starts a process of the session, its output in work/name.log. It
        is waited for the moment it ends; if it ends before the session is
        stopped, the session has ended (check).

        Each process is sent SIGTERM by the kernel when the test ends without
        stopping the session, as when ctest kills it at its time limit
        (setpriv --pdeathsig): an Orca left behind would keep every later
        Orca test of this user from starting."""
        if shutil.which(argv[0]) is None and not os.path.exists(argv[0]):
            raise SetupError(f"{argv[0]} is not installed (tools/setup.sh --test installs it)")
        with open(os.path.join(self.work, name + ".log"), "wb") as out:
            process = subprocess.Popen(
                [*ENDS_WITH_THE_TEST, *argv],
                env=kwargs.pop("env", self.env),
                stdin=subprocess.DEVNULL,
                stdout=kwargs.pop("stdout", out),
                stderr=out,
                start_new_session=True,
                **kwargs,
            )
        self.processes.append((name, process))
        threading.Thread(target=self._watch, args=(name, what or name, process),
                         daemon=True).start()
        return process

    def _watch(self, name, what, process):
        process.wait()
        with self._ended_lock:
            if not self._stopping and self._ended is None:
                self._ended = (name, f"{what}, process {process.pid}, "
                                     f"{how_it_ended(process.returncode)}")

    def check(self):
        """Raises SessionEnded if a process of the session has ended."""
        with self._ended_lock:
            ended = self._ended
        if ended is not None:
            raise SessionEnded(*ended)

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
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp"],
            what="the X server (Xvfb)",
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
            what="the D-Bus session bus (dbus-daemon)",
            pass_fds=(write_fd,),
        )
        os.close(write_fd)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._read_line_from(read_fd, "dbus",
                                                                    "The D-Bus session bus")
        os.close(read_fd)

        launcher = "/usr/libexec/at-spi-bus-launcher"
        self.spawn("at-spi-bus", [launcher, "--launch-immediately"],
                   what="the accessibility bus (at-spi-bus-launcher)")
        self.accessibility_bus = self._wait_for_accessibility_bus()
        self.check()
        if self.wayland:
            self._start_gnome_shell()

        deadline = time.monotonic() + TURN_TIMEOUT
        self.turn.take(deadline)
        wait_for_no_other_orca(deadline)
        self._start_orca()

    def _start_gnome_shell(self):
        """GNOME Shell on Wayland with one virtual monitor and no X server, on
        the session's buses; a system bus of its own where the machine has
        none (a container); and the session's keyboard, mutter's virtual one.
        Its socket is drill-session in the runtime folder."""
        env = dict(self.env)
        env.update({"XDG_CURRENT_DESKTOP": "GNOME", "XDG_SESSION_TYPE": "wayland",
                    "GSETTINGS_BACKEND": "keyfile"})
        env.pop("DISPLAY", None)
        if "DBUS_SYSTEM_BUS_ADDRESS" not in os.environ and \
                not os.path.exists("/run/dbus/system_bus_socket"):
            read_fd, write_fd = os.pipe()
            self.spawn("system-bus", ["dbus-daemon", "--session", "--nofork",
                                      f"--print-address={write_fd}"],
                       what="the stand-in system bus (dbus-daemon)", pass_fds=(write_fd,))
            os.close(write_fd)
            env["DBUS_SYSTEM_BUS_ADDRESS"] = self._read_line_from(read_fd, "system-bus",
                                                                  "The stand-in system bus")
            os.close(read_fd)
        self.spawn("gnome-shell", ["gnome-shell", "--wayland", "--headless", "--no-x11",
                                   "--virtual-monitor", "1280x1024",
                                   "--wayland-display=drill-session"],
                   what="GNOME Shell", env=env)
        socket_path = os.path.join(self.env["XDG_RUNTIME_DIR"], "drill-session")
        helper = os.path.join(os.path.dirname(os.path.abspath(__file__)), "gnome_session.py")
        keyboard = os.path.join(self.work, "keyboard")
        deadline = time.monotonic() + 60.0
        while not os.path.exists(socket_path):
            self.check()
            if time.monotonic() > deadline:
                raise SetupError("GNOME Shell did not start: " + self.printed("gnome-shell"))
            time.sleep(0.2)
        ready = subprocess.run([sys.executable, helper, "ready"], env=env, capture_output=True,
                               text=True)
        if ready.returncode != 0:
            raise SetupError(ready.stderr.strip() + ": " + self.printed("gnome-shell"))
        self.spawn("keyboard", [sys.executable, helper, "keyboard", keyboard],
                   what="the session's keyboard (gnome_session.py)", env=env)
        while not os.path.exists(keyboard):
            self.check()
            if time.monotonic() > deadline:
                raise SetupError("the session's keyboard did not start: "
                                 + self.printed("keyboard"))
            time.sleep(0.1)
        self.env["DRILL_GNOME_KEYBOARD"] = keyboard
        self.env["WAYLAND_DISPLAY"] = "drill-session"
        self.gnome_helper = helper
        # The shell opens on its overview, which Escape leaves for the desktop.
        time.sleep(1.0)
        subprocess.run([sys.executable, helper, "key", "Escape"], env=self.env, check=True)

    def _start_orca(self):
        orca_env = dict(self.env)
        # No speech server answers there, so Orca only writes what it would say.
        orca_env["SPEECHD_ADDRESS"] = "unix_socket:" + os.path.join(self.work, "no-speech-server")
        prefs = os.path.join(self.work, "orca-prefs")
        os.makedirs(prefs, exist_ok=True)
        self.log = DebugLog(os.path.join(self.work, "orca-debug.out"))
        orca = self.spawn("orca", orca_command("-u", prefs, "--debug-file", self.log.path),
                          what="Orca", env=orca_env)
        deadline = time.monotonic() + 60.0
        while time.monotonic() < deadline and orca.poll() is None:
            if any("Screen reader on." in u for u in utterances(self.log.since(0))):
                return
            time.sleep(0.1)
        ended = "" if orca.poll() is None else f" ({how_it_ended(orca.returncode)})"
        raise SetupError(f"Orca did not say \"Screen reader on.\"{ended}: " + self.printed("orca"))

    def _bus_call(self, destination, path, method, *arguments):
        """A method call on the session bus: dbus-send's reply, or None when
        the call failed."""
        reply = subprocess.run(
            ["dbus-send", "--session", "--print-reply", f"--dest={destination}", path, method,
             *arguments],
            env=self.env, capture_output=True, text=True)
        return reply.stdout if reply.returncode == 0 else None

    def _wait_for_accessibility_bus(self, timeout=20.0):
        """The accessibility bus's address, once the launcher started here
        holds the bus name org.a11y.Bus.

        A call to a name nobody holds makes the session bus start a launcher
        of its own, from Debian's service file for the name; the launcher
        started here, finding the name taken, then ends. So the name's owner
        is asked of the bus itself, which starts nothing, and the address only
        of the launcher started here, once it holds the name."""
        launcher = dict(self.processes)["at-spi-bus"]
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.check()
            owner = self._bus_call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                   "org.freedesktop.DBus.GetConnectionUnixProcessID",
                                   "string:org.a11y.Bus")
            pid = re.search(r"uint32 (\d+)", owner or "")
            if pid is None:
                time.sleep(0.1)
                continue
            if int(pid.group(1)) != launcher.pid:
                raise SetupError(f"the accessibility bus is held by {describe(int(pid.group(1)))}, "
                                 f"not by the launcher started here (process {launcher.pid})")
            reply = self._bus_call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress")
            address = re.search(r'string "(unix:[^"]*)"', reply or "")
            if address:
                return address.group(1)
            time.sleep(0.1)
        raise SetupError(f"the accessibility bus (at-spi-bus-launcher) did not start within "
                         f"{timeout:.0f} s: " + self.printed("at-spi-bus"))

    def wait_for_speech(self, done, timeout, start=0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.check()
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
            self.check()
            time.sleep(0.1)
        self.check()
        return utterances(self.log.since(start))

    def stop(self):
        # The last started ends first, each by its own process id (and its own
        # process group, for the buses it may have started). Orca is waited
        # for before the turn is given back.
        with self._ended_lock:
            self._stopping = True
        for _, process in reversed(self.processes):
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
        self.turn.give_back()
        if self.log is not None:
            self.log.close()
