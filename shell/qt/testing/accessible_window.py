# SPDX-License-Identifier: MIT
"""A program's window as a screen reader knows it: its controls read through
AT-SPI, the way Orca reads them, with their accessible names, whether they are
shown and enabled, and which has the focus. Nothing here knows one program
from another; the window says what it has."""

from dataclasses import dataclass
import os
import sys
import time

from orca_session import SetupError

# What the window puts between a control's own name and what is new after it
# (an equation, a verdict): shell/reader_wording.h, kNoteSeparator, which
# the check <program>.field_names holds this to.
NOTE_SEPARATOR = ": "


def own_name(name):
    """A control's own name, without what the window put after it."""
    return name.partition(NOTE_SEPARATOR)[0]


# How long a call into the window may take before the AT-SPI library gives up
# on it, in milliseconds. The library's own 0.8 s was too short on a loaded
# machine (a load average of 100 on 15 cores), where the window answered
# later and the test failed without a fault of the program's.
CALL_TIMEOUT_MS = 30000

# Debian's bindings (python3-gi, gir1.2-atspi-2.0), which Orca itself runs on.
BINDINGS = "python3-gi and gir1.2-atspi-2.0"


def atspi_module():
    """The AT-SPI client library, or a SetupError that names its packages."""
    try:
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi
    except (ImportError, ValueError) as error:
        raise SetupError(f"this Python ({sys.executable}) cannot load AT-SPI ({error}); "
                         f"{BINDINGS} are for Debian's /usr/bin/python3 "
                         "(tools/setup.sh --test installs them)") from error
    return Atspi


@dataclass(frozen=True)
class Control:
    # The control's own name (own_name).
    name: str
    editable: bool
    shown: bool
    enabled: bool
    focused: bool


@dataclass(frozen=True)
class Snapshot:
    """The window's text boxes and buttons at one moment, in the order the
    window lists them."""

    text_boxes: tuple
    buttons: tuple

    def answer_fields(self):
        """The text boxes a pupil can type into now: shown and enabled (the
        counters are text boxes too, always disabled)."""
        return [box for box in self.text_boxes if box.shown and box.enabled and box.editable]

    def focused(self):
        """The control that has the keyboard, or None."""
        for control in (*self.text_boxes, *self.buttons):
            if control.focused:
                return control
        return None

    def names(self):
        return [control.name for control in (*self.text_boxes, *self.buttons)]


class AccessibleWindow:
    """The window of the program with this process id, on the accessibility
    bus at this address (the session's, not the desktop's)."""

    def __init__(self, bus_address, pid, timeout=20.0):
        # The library reads the address once, when it first connects.
        os.environ["AT_SPI_BUS_ADDRESS"] = bus_address
        self.atspi = atspi_module()
        self.atspi.init()
        self.atspi.set_timeout(CALL_TIMEOUT_MS, CALL_TIMEOUT_MS)
        self.app = self._application(pid, timeout)

    def _application(self, pid, timeout):
        """The program's Qt application on the bus. Under GNOME, Qt's GTK
        platform theme starts GTK in the program, whose own accessibility
        bridge puts up a second application of the same process, with no
        window; the Qt one is the one with the window."""
        deadline = time.monotonic() + timeout
        found = None
        while time.monotonic() < deadline:
            desktop = self.atspi.get_desktop(0)
            for index in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(index)
                if app is None or app.get_process_id() != pid:
                    continue
                found = app
                if app.get_toolkit_name() == "Qt" and app.get_child_count() > 0:
                    return app
            time.sleep(0.2)
        if found is not None:
            return found
        raise SetupError(f"the program (process {pid}) did not appear on the accessibility bus "
                         f"within {timeout:.0f} s")

    def snapshot(self):
        """What the window shows now; a SetupError where the window does not
        answer."""
        from gi.repository import GLib
        text_boxes, buttons = [], []
        try:
            self._collect(self.app, text_boxes, buttons)
        except GLib.Error as error:
            raise SetupError(f"the window could not be read through AT-SPI: {error}") from error
        return Snapshot(tuple(text_boxes), tuple(buttons))

    def _collect(self, node, text_boxes, buttons):
        Atspi = self.atspi
        role = node.get_role()
        if role in (Atspi.Role.TEXT, Atspi.Role.ENTRY, Atspi.Role.PUSH_BUTTON):
            states = node.get_state_set()
            control = Control(
                name=own_name(node.get_name()),
                editable=states.contains(Atspi.StateType.EDITABLE),
                shown=states.contains(Atspi.StateType.SHOWING),
                enabled=states.contains(Atspi.StateType.ENABLED),
                focused=states.contains(Atspi.StateType.FOCUSED),
            )
            (buttons if role == Atspi.Role.PUSH_BUTTON else text_boxes).append(control)
        for index in range(node.get_child_count()):
            child = node.get_child_at_index(index)
            if child is not None:
                self._collect(child, text_boxes, buttons)
