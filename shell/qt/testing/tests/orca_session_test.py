#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The Orca test's session without Orca, in seconds: what it starts ends
with it, however it ends (ctest kills a test at its time limit with SIGKILL,
which leaves no time to stop anything, and an Orca left running would keep
every later Orca test of this user from starting), and the tests take their
turns at Orca in the order they came."""

import os
import random
import signal
import subprocess
import sys
import tempfile
import textwrap
import threading
import time
import unittest
from unittest import mock

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, HERE)

from orca_session import OrcaTurn, process_line  # noqa: E402

# A test that starts a process of its session, says its id, and then hangs.
HANGING_TEST = textwrap.dedent("""
    import sys, time
    sys.dont_write_bytecode = True
    sys.path.insert(0, sys.argv[1])
    from orca_session import Session
    session = Session(sys.argv[2], "orca_session_test")
    started = session.spawn("sleeper", ["sleep", "300"])
    print(started.pid, flush=True)
    time.sleep(300)
""")


def running_sleep(pid):
    line = process_line(pid)
    return line is not None and line[2].startswith("sleep ")


def gone(pid):
    line = process_line(pid)
    return line is None or line[0] == "Z"


class EndsWithTheTest(unittest.TestCase):
    def test_a_killed_test_leaves_no_process_behind(self):
        for killed_by in (signal.SIGKILL, signal.SIGTERM):
            with self.subTest(signal=killed_by.name), tempfile.TemporaryDirectory() as work:
                test = subprocess.Popen([sys.executable, "-c", HANGING_TEST, HERE, work],
                                        stdout=subprocess.PIPE, text=True)
                started = int(test.stdout.readline())
                # Until it runs its own program, setpriv may not yet have
                # asked for the signal.
                deadline = time.monotonic() + 10
                while not running_sleep(started) and time.monotonic() < deadline:
                    time.sleep(0.01)
                self.assertTrue(running_sleep(started), "the session's process did not start")
                test.send_signal(killed_by)
                test.wait()
                test.stdout.close()
                deadline = time.monotonic() + 10
                while not gone(started) and time.monotonic() < deadline:
                    time.sleep(0.05)
                if not gone(started):
                    os.kill(started, signal.SIGKILL)
                    self.fail(f"process {started} outlived its test, killed by {killed_by.name}")


def wait_until(done, what):
    deadline = time.monotonic() + 10
    while not done():
        if time.monotonic() > deadline:
            raise AssertionError(f"{what} within 10 s")
        time.sleep(0.01)


class TurnsInTheOrderTheyCame(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.queue = os.path.join(self.folder.name, OrcaTurn.QUEUE_NAME)

    def turn(self, holder):
        return OrcaTurn(holder, folder=self.folder.name)

    def waiting(self):
        if not os.path.isdir(self.queue):
            return 0
        return len([name for name in os.listdir(self.queue) if not name.startswith(".")])

    def test_the_waiting_tests_take_the_turn_first_come_first_served(self):
        # Each wait between two looks at the lock lasts a random while, so that
        # which test looks first once the turn is free is left to chance.
        real_sleep = time.sleep
        with mock.patch("time.sleep", lambda _: real_sleep(random.uniform(0, 0.02))):
            self.take_turns_after_the_first()

    def take_turns_after_the_first(self):
        first = self.turn("the first")
        first.take(time.monotonic() + 10)
        taken = []
        taken_lock = threading.Lock()

        def wait_for_the_turn(name):
            turn = self.turn(name)
            turn.take(time.monotonic() + 30)
            with taken_lock:
                taken.append(name)
            time.sleep(0.05)
            turn.give_back()

        names = [f"waiting {number}" for number in range(5)]
        threads = []
        for number, name in enumerate(names):
            threads.append(threading.Thread(target=wait_for_the_turn, args=(name,)))
            threads[-1].start()
            wait_until(lambda: self.waiting() == number + 1, f"{name} did not queue")
        first.give_back()
        for thread in threads:
            thread.join(30)
        self.assertEqual(taken, names)
        self.assertEqual(self.waiting(), 0, "a ticket stayed in the queue")

    def test_a_ticket_left_by_a_test_that_ended_holds_no_one_up(self):
        os.makedirs(self.queue)
        # Older than any ticket taken now, and locked by no one.
        stale = os.path.join(self.queue, f"{0:020d}-1")
        open(stale, "w").close()
        turn = self.turn("the next")
        turn.take(time.monotonic() + 5)
        turn.give_back()
        self.assertFalse(os.path.exists(stale))


if __name__ == "__main__":
    unittest.main()
