#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A program's session test under a real desktop session:
#   real_session.sh wayland|x11 PROGRAM_SESSION_TEST
# Both run on a virtual X server of their own, through which the test types
# (xdotool).
# wayland: weston, a real Wayland compositor, on its X11 back end (its headless
# one has no keyboard to give a window), with the program on Qt's Wayland
# platform; what the program tells the compositor is logged by libwayland
# (WAYLAND_DEBUG) and named to the test in DRILL_SESSION_PROTOCOL_LOG.
# x11: mutter, GNOME's window manager, with the program on Qt's X11 platform.
# Each runs on a session bus of its own, as a desktop has. Fails, saying why,
# where the compositor, the X server or the window manager cannot start.
set -euo pipefail

session=${1:-}
test_program=${2:-}
if [[ $session != wayland && $session != x11 ]] || [[ -z $test_program ]]; then
    echo "usage: real_session.sh wayland|x11 PROGRAM_SESSION_TEST" >&2
    exit 2
fi

missing() {
    echo "real_session: $1 is not installed (Debian's $2; tools/setup.sh --test installs it)" >&2
    exit 2
}
command -v dbus-run-session >/dev/null || missing dbus-run-session dbus-daemon
# Everything below runs on a session bus of its own.
if [[ -z ${DRILL_SESSION_BUS:-} ]]; then
    DRILL_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
pids=()
finish() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap finish EXIT

mkdir -m 0700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work"
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_WAYLAND_DECORATION
# Nothing reads the screen here; GTK and Qt would look for an accessibility
# bus.
export NO_AT_BRIDGE=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=

# Waits up to 20 s for the command to succeed, or fails with the log.
wait_for() {
    local what=$1 log=$2
    shift 2
    local tries=0
    until "$@" >/dev/null 2>&1; do
        tries=$((tries + 1))
        if ((tries > 100)); then
            echo "real_session: $what did not start:" >&2
            cat "$log" >&2
            exit 2
        fi
        sleep 0.2
    done
}

command -v Xvfb >/dev/null || missing Xvfb xvfb
command -v xdotool >/dev/null || missing xdotool xdotool
command -v xprop >/dev/null || missing xprop x11-utils
unset WAYLAND_DISPLAY
# The server picks a free display itself and writes its number to the pipe.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1400x1100x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
if ! read -r -t 20 display_number <"$work/display"; then
    echo "real_session: the virtual X server did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 2
fi
export DISPLAY=":$display_number"

if [[ $session == wayland ]]; then
    command -v weston >/dev/null || missing weston weston
    # weston's X11 back end: one output of 1280 x 1024 in a window of the
    # virtual X server, drawn without a GPU, which passes the server's keys on
    # to the Wayland client that has weston's keyboard; no screen blanking, no
    # user's weston.ini.
    weston --backend=x11-backend.so --use-pixman --socket=drill-session --width=1280 \
        --height=1024 --idle-time=0 --no-config >"$work/weston.log" 2>&1 &
    pids+=($!)
    wait_for weston "$work/weston.log" test -S "$XDG_RUNTIME_DIR/drill-session"
    wait_for "weston's output" "$work/weston.log" xdotool search --class '^Weston Compositor$'
    # The keys the test types go to weston's output.
    xdotool search --class '^Weston Compositor$' windowfocus --sync
    echo "real_session: weston $(weston --version | awk '{print $2}'), Qt's Wayland platform"
    status=0
    protocol_log=$work/protocol.log
    export DRILL_SESSION_PROTOCOL_LOG=$protocol_log
    WAYLAND_DISPLAY=drill-session QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
        "$test_program" 2>"$protocol_log" || status=$?
    # Whatever else the program printed, without the protocol.
    grep -v -E '^\[[0-9 .]+\]' "$protocol_log" >&2 || true
    exit "$status"
fi

command -v mutter >/dev/null || missing mutter mutter
mutter --x11 --replace --sm-disable >"$work/mutter.log" 2>&1 &
pids+=($!)
# A window manager names itself on the root window once it manages it.
wait_for mutter "$work/mutter.log" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
echo "real_session: $(mutter --version | head -n 1) on X11, Qt's X11 platform"
QT_QPA_PLATFORM=xcb "$test_program"
