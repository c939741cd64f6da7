#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""What a test does in a headless GNOME session on Wayland, where no X server
carries the keys: through GNOME's own D-Bus interfaces on the session bus.

    gnome_session.py key [--clearmodifiers] KEY...      presses keys, as xdotool names them
    gnome_session.py type [--delay MS] [--] TEXT        types text
    gnome_session.py shot FILE                          a screenshot of the whole output (PNG)
    gnome_session.py scale FACTOR                       the monitor's scale (1, 1.25, 1.5, 2...)
    gnome_session.py ready                              waits until the shell answers
    gnome_session.py keyboard SOCKET                    the session's keyboard, which key
                                                        and type use where DRILL_GNOME_KEYBOARD
                                                        names its socket

The keys go through mutter's remote desktop interface, as a remote desktop
types them: a virtual keyboard of the compositor's, so each reaches the window
that has the keyboard, as a pupil's would. The screenshot is the shell's own
(org.gnome.Shell.Screenshot), which answers the screenshot tool, whose bus name
this script takes for the call. Exits 0 on success, 2 saying why otherwise.
"""

import os
import socket
import sys
import time

try:
    import gi
    gi.require_version("Gio", "2.0")
    from gi.repository import Gio, GLib
except (ImportError, ValueError) as error:
    print(f"gnome_session: cannot load GLib's D-Bus bindings ({error}); Debian's python3-gi",
          file=sys.stderr)
    sys.exit(2)

REMOTE_DESKTOP = "org.gnome.Mutter.RemoteDesktop"
DISPLAY_CONFIG = "org.gnome.Mutter.DisplayConfig"

# X keysyms of the named keys a test presses; a printable character is its own
# keysym (Latin-1).
KEYSYMS = {
    "Return": 0xFF0D, "KP_Enter": 0xFF8D, "Tab": 0xFF09, "space": 0x0020,
    "BackSpace": 0xFF08, "Escape": 0xFF1B, "Delete": 0xFFFF, "Home": 0xFF50,
    "End": 0xFF57, "Left": 0xFF51, "Up": 0xFF52, "Right": 0xFF53, "Down": 0xFF54,
    "minus": 0x002D, "slash": 0x002F, "period": 0x002E, "comma": 0x002C,
    "shift": 0xFFE1, "Shift_L": 0xFFE1, "ctrl": 0xFFE3, "Control_L": 0xFFE3,
    "alt": 0xFFE9, "Alt_L": 0xFFE9, "super": 0xFFEB, "Super_L": 0xFFEB,
}


class Failure(Exception):
    pass


def bus():
    return Gio.bus_get_sync(Gio.BusType.SESSION, None)


def call(connection, name, path, interface, method, arguments=None, reply=None, timeout=20000):
    try:
        return connection.call_sync(name, path, interface, method, arguments,
                                    GLib.VariantType(reply) if reply else None,
                                    Gio.DBusCallFlags.NONE, timeout, None)
    except GLib.Error as error:
        raise Failure(f"{interface}.{method}: {error.message}") from None


def keysym(key):
    if key in KEYSYMS:
        return KEYSYMS[key]
    if len(key) == 1 and 0x20 <= ord(key) <= 0xFF:
        return ord(key)
    raise Failure(f"no keysym known for the key {key!r}")


class Keyboard:
    """A remote desktop session of mutter's, with its virtual keyboard."""

    def __init__(self):
        self.connection = bus()
        self.path = call(self.connection, REMOTE_DESKTOP, "/org/gnome/Mutter/RemoteDesktop",
                         REMOTE_DESKTOP, "CreateSession", None, "(o)").unpack()[0]
        self._session("Start")
        # The compositor makes the virtual keyboard at its first key, and
        # takes a moment before it passes keys on (the clients are told of a
        # new keyboard first): the first is Shift alone, which types nothing.
        self.send(KEYSYMS["Shift_L"], True)
        self.send(KEYSYMS["Shift_L"], False)
        time.sleep(0.5)

    def _session(self, method, arguments=None):
        call(self.connection, REMOTE_DESKTOP, self.path, REMOTE_DESKTOP + ".Session", method,
             arguments)

    def send(self, sym, pressed):
        self._session("NotifyKeyboardKeysym", GLib.Variant("(ub)", (sym, pressed)))

    def chord(self, chord):
        """One press of a chord as xdotool writes it: shift+Tab."""
        syms = [keysym(part) for part in chord.split("+")]
        for sym in syms:
            self.send(sym, True)
        for sym in reversed(syms):
            self.send(sym, False)

    def close(self):
        # The last keys are on their way before the keyboard goes.
        time.sleep(0.3)
        try:
            self._session("Stop")
        except Failure:
            pass


def press_keys(keyboard, arguments):
    for key in arguments:
        if key != "--clearmodifiers":
            keyboard.chord(key)
            time.sleep(0.03)


def type_text(keyboard, arguments):
    delay = 0.03
    if arguments[:1] == ["--delay"]:
        delay = int(arguments[1]) / 1000.0
        arguments = arguments[2:]
    if arguments[:1] == ["--"]:
        arguments = arguments[1:]
    for character in " ".join(arguments):
        sym = keysym(character)
        keyboard.send(sym, True)
        keyboard.send(sym, False)
        time.sleep(delay)


def serve_keyboard(path):
    """Keeps one virtual keyboard for the whole session, as a desktop has one
    plugged in: a keyboard made at the first key and gone at the last leaves a
    window that is still busy with its own work no keyboard to take the keys
    from. Each request on the socket is one command line of this script's,
    key or type, answered with "ok" or the failure once it is typed."""
    keyboard = Keyboard()
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(path + ".new")
    server.listen(4)
    os.rename(path + ".new", path)
    while True:
        connection, _ = server.accept()
        with connection:
            request = connection.makefile("r", encoding="utf-8").readline().rstrip("\n")
            command, *arguments = request.split("\t")
            try:
                (press_keys if command == "key" else type_text)(keyboard, arguments)
                answer = "ok"
            except Failure as failure:
                answer = str(failure)
            connection.sendall((answer + "\n").encode())


def typed(command, arguments):
    """Types through the session's keyboard (DRILL_GNOME_KEYBOARD, a socket
    serve_keyboard answers on), or else through a keyboard of its own."""
    path = os.environ.get("DRILL_GNOME_KEYBOARD")
    if not path:
        keyboard = Keyboard()
        try:
            (press_keys if command == "key" else type_text)(keyboard, arguments)
        finally:
            keyboard.close()
        return
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as connection:
        connection.connect(path)
        connection.sendall(("\t".join([command, *arguments]) + "\n").encode())
        answer = connection.makefile("r", encoding="utf-8").readline().strip()
    if answer != "ok":
        raise Failure(answer or "the session's keyboard did not answer")


def screenshot(path):
    connection = bus()
    # The shell answers a screenshot call only from the tools it trusts, the
    # screenshot tool among them, by its bus name.
    taken = call(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                 "org.freedesktop.DBus", "RequestName",
                 GLib.Variant("(su)", ("org.gnome.Screenshot", 4)), "(u)").unpack()[0]
    if taken not in (1, 4):
        raise Failure("the screenshot tool's bus name is taken")
    success, written = call(connection, "org.gnome.Shell.Screenshot",
                            "/org/gnome/Shell/Screenshot", "org.gnome.Shell.Screenshot",
                            "Screenshot", GLib.Variant("(bbs)", (False, False, path)),
                            "(bs)").unpack()
    if not success:
        raise Failure(f"the shell took no screenshot into {path}")
    print(written)


def set_scale(factor):
    """Applies the current mode of every monitor at the scale the compositor
    offers closest to FACTOR, for good (method 1: temporary, 2: persistent)."""
    connection = bus()
    serial, monitors, _, _ = call(
        connection, DISPLAY_CONFIG, "/org/gnome/Mutter/DisplayConfig", DISPLAY_CONFIG,
        "GetCurrentState", None, "(ua((ssss)a(siiddada{sv})a{sv})a(iiduba(ssss)a{sv})a{sv})"
    ).unpack()
    configs = []
    x = 0
    for (connector, _, _, _), modes, _ in monitors:
        current = next((mode for mode in modes if mode[6].get("is-current")), modes[0])
        scales = current[5] or [1.0]
        scale = min(scales, key=lambda offered: abs(offered - factor))
        configs.append((x, 0, scale, 0, len(configs) == 0, [(connector, current[0], {})]))
        x += int(current[1] / scale)
    call(connection, DISPLAY_CONFIG, "/org/gnome/Mutter/DisplayConfig", DISPLAY_CONFIG,
         "ApplyMonitorsConfig",
         GLib.Variant("(uua(iiduba(ssa{sv}))a{sv})", (serial, 1, configs, {})))
    print(" ".join(f"{c[5][0][0]} {c[5][0][1]} at {c[2]:g}" for c in configs))


def ready(timeout=60.0):
    connection = bus()
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        owner = call(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                     "org.freedesktop.DBus", "NameHasOwner",
                     GLib.Variant("(s)", (REMOTE_DESKTOP,)), "(b)").unpack()[0]
        if owner:
            return
        time.sleep(0.2)
    raise Failure(f"{REMOTE_DESKTOP} did not come on the session bus within {timeout:.0f} s")


def main(argv):
    if not argv:
        print(__doc__, file=sys.stderr)
        return 2
    command, arguments = argv[0], argv[1:]
    try:
        if command in ("key", "type"):
            typed(command, arguments)
        elif command == "keyboard" and len(arguments) == 1:
            serve_keyboard(arguments[0])
        elif command == "shot" and len(arguments) == 1:
            screenshot(arguments[0])
        elif command == "scale" and len(arguments) == 1:
            set_scale(float(arguments[0]))
        elif command == "ready":
            ready()
        else:
            print(__doc__, file=sys.stderr)
            return 2
    except Failure as failure:
        print(f"gnome_session: {failure}", file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
