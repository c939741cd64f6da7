#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The Orca test's session without Orca, in a second: what it starts ends
with it, however it ends. ctest kills a test at its time limit with SIGKILL,
which leaves no time to stop anything; an Orca left running would keep every
later Orca test of this user from starting."""

import os
import signal
import subprocess
import sys
import tempfile
import textwrap
import time
import unittest

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, HERE)

from orca_session import process_line  # noqa: E402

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


if __name__ == "__main__":
    unittest.main()
