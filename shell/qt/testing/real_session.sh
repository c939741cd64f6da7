#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A program's session test under a real desktop session:
#   real_session.sh SESSION PROGRAM_SESSION_TEST
# The suite runs two light ones, each on a virtual X server of its own through
# which the test types (xdotool):
#   wayland        weston, a real Wayland compositor, on its X11 back end (its
#                  headless one has no keyboard to give a window), with the
#                  program on Qt's Wayland platform;
#   x11            mutter, GNOME's window manager, with the program on Qt's X11
#                  platform.
# tools/check-desktops.sh runs the heavy ones, whole desktops' compositors:
#   kde-x11        KWin (kwin_x11) on the virtual X server, Qt's X11 platform;
#   kde-wayland    KWin's Wayland compositor (kwin_wayland) on its nested back
#                  end, an output in a window of the virtual X server, which
#                  passes the keys typed there on as weston's does; Qt's
#                  Wayland platform;
#   kde-xwayland   the same with Xwayland, the program on Qt's X11 platform
#                  through it;
#   gnome-wayland  GNOME Shell on Wayland, headless, with one virtual monitor
#                  of 1280 x 1024, Qt's Wayland platform; no X server: the keys
#                  are typed by mutter's own virtual keyboard (gnome_session.py);
#   gnome-xwayland the same with Xwayland, the program on Qt's X11 platform.
# What the program tells a Wayland compositor is logged by libwayland
# (WAYLAND_DEBUG) and named to the test in DRILL_SESSION_PROTOCOL_LOG. Each
# runs on a session bus of its own, as a desktop has. Fails, saying why, where
# the compositor, the X server or the window manager cannot start.
#
# Asked by the environment (tools/check-desktops.sh):
#   DRILL_SESSION_SHOT=FILE   a screenshot of the desktop with the window, once
#                             the first problem is shown (PNG);
#   DRILL_SESSION_DARK=1      the desktop's dark style (Breeze Dark on KDE,
#                             prefer-dark on GNOME);
#   DRILL_SESSION_SCALE=F     GNOME's monitor at the scale F (1.25, 1.5...),
#                             fractional scaling switched on.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
sessions="wayland x11 kde-x11 kde-wayland kde-xwayland gnome-wayland gnome-xwayland"
session=${1:-}
test_program=${2:-}
if [[ " $sessions " != *" $session "* ]] || [[ -z $test_program ]]; then
    echo "usage: real_session.sh ${sessions// /|} PROGRAM_SESSION_TEST" >&2
    exit 2
fi

missing() {
    echo "real_session: $1 is not installed (Debian's $2; ${3:-tools/setup.sh --test} installs it)" >&2
    exit 2
}
command -v dbus-run-session >/dev/null || missing dbus-run-session dbus-daemon
# Everything below runs on a session bus of its own.
if [[ -z ${DRILL_SESSION_BUS:-} ]]; then
    DRILL_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
pids=()
# What the test program's environment has beside the session's.
client_env=()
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
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work" XDG_CONFIG_HOME="$work/.config"
mkdir -p "$XDG_CONFIG_HOME"
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_WAYLAND_DECORATION QT_QPA_PLATFORM
unset DRILL_SESSION_KEYS DRILL_SESSION_PROTOCOL_LOG
shot=${DRILL_SESSION_SHOT:-}
unset DRILL_SESSION_SHOT
# Nothing reads the screen here; GTK and Qt would look for an accessibility
# bus.
export NO_AT_BRIDGE=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=

# Waits up to 20 s (or $wait_tries fifths of a second) for the command to
# succeed, or fails with the log.
wait_for() {
    local what=$1 log=$2
    shift 2
    local tries=0
    until "$@" >/dev/null 2>&1; do
        tries=$((tries + 1))
        if ((tries > ${wait_tries:-100})); then
            echo "real_session: $what did not start:" >&2
            cat "$log" >&2
            exit 2
        fi
        sleep 0.2
    done
}

# The virtual X server, which picks a free display itself and writes its
# number to the pipe.
start_x_server() {
    command -v Xvfb >/dev/null || missing Xvfb xvfb
    command -v xdotool >/dev/null || missing xdotool xdotool
    command -v xprop >/dev/null || missing xprop x11-utils
    mkfifo "$work/display"
    Xvfb -displayfd 3 -screen 0 1400x1100x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    if ! read -r -t 20 display_number <"$work/display"; then
        echo "real_session: the virtual X server did not start:" >&2
        cat "$work/xvfb.log" >&2
        exit 2
    fi
    export DISPLAY=":$display_number"
    # What the session bus starts (KDE's global shortcuts) finds the server.
    dbus-update-activation-environment DISPLAY 2>/dev/null || true
}

# Runs the test program on Qt's Wayland platform on the compositor's socket
# drill-session, with the protocol logged; returns its exit status.
run_on_wayland() {
    status=0
    protocol_log=$work/protocol.log
    export DRILL_SESSION_PROTOCOL_LOG=$protocol_log
    env "${client_env[@]}" WAYLAND_DISPLAY=drill-session QT_QPA_PLATFORM=wayland \
        WAYLAND_DEBUG=client "$test_program" 2>"$protocol_log" || status=$?
    # Whatever else the program printed, without the protocol.
    grep -v -E '^\[[0-9 .]+\]' "$protocol_log" >&2 || true
    return "$status"
}

# Runs the test program on Qt's X11 platform, on the X server $1; returns its
# exit status.
run_on_x11() {
    status=0
    env -u WAYLAND_DISPLAY "${client_env[@]}" DISPLAY="$1" QT_QPA_PLATFORM=xcb "$test_program" ||
        status=$?
    return "$status"
}

# under_x11_window_manager WHAT VERSION COMMAND...: starts the window manager
# on the virtual X server, its output in work/wm.log, and runs the test on
# Qt's X11 platform once it manages the screen.
under_x11_window_manager() {
    local what=$1 version=$2
    shift 2
    "$@" >"$work/wm.log" 2>&1 &
    pids+=($!)
    wait_for "$what" "$work/wm.log" managed "$DISPLAY"
    [[ -z $shot ]] || export DRILL_SESSION_SHOT="import -window root $shot"
    echo "real_session: $version on X11, Qt's X11 platform"
    run_on_x11 "$DISPLAY"
}

# A window manager names itself on the root window once it manages it.
# shellcheck disable=SC2317 # called through wait_for
managed() {
    xprop -display "$1" -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"
}

unset WAYLAND_DISPLAY
case $session in
    wayland)
        start_x_server
        command -v weston >/dev/null || missing weston weston
        # weston's X11 back end: one output of 1280 x 1024 in a window of the
        # virtual X server, drawn without a GPU, which passes the server's keys
        # on to the Wayland client that has weston's keyboard; no screen
        # blanking, no user's weston.ini.
        weston --backend=x11-backend.so --use-pixman --socket=drill-session --width=1280 \
            --height=1024 --idle-time=0 --no-config >"$work/weston.log" 2>&1 &
        pids+=($!)
        wait_for weston "$work/weston.log" test -S "$XDG_RUNTIME_DIR/drill-session"
        wait_for "weston's output" "$work/weston.log" xdotool search --class '^Weston Compositor$'
        # The keys the test types go to weston's output.
        xdotool search --class '^Weston Compositor$' windowfocus --sync
        [[ -z $shot ]] || export DRILL_SESSION_SHOT="import -window root $shot"
        echo "real_session: weston $(weston --version | awk '{print $2}'), Qt's Wayland platform"
        run_on_wayland
        exit
        ;;
    x11)
        start_x_server
        command -v mutter >/dev/null || missing mutter mutter
        under_x11_window_manager mutter "$(mutter --version | head -n 1)" \
            mutter --x11 --replace --sm-disable
        exit
        ;;
esac

# ------------------------------------------------------------ KDE Plasma

# Breeze Dark: KDE's colour scheme file is KDE's settings of the user's own.
# The program is told it runs on KDE; KWin 6 is not (it ends with a
# segmentation fault where a desktop of KDE 5 is named, and finds itself
# anyway).
kde_style() {
    client_env=(XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true)
    if [[ -n ${DRILL_SESSION_DARK:-} ]]; then
        local scheme
        scheme=$(ls /usr/share/color-schemes/BreezeDark.colors 2>/dev/null || true)
        [[ -n $scheme ]] || missing "Breeze Dark's colours" breeze "tools/check-desktops.sh"
        cp "$scheme" "$XDG_CONFIG_HOME/kdeglobals"
        printf '\n[General]\nColorScheme=BreezeDark\n' >>"$XDG_CONFIG_HOME/kdeglobals"
    fi
}

# The version KWin says of itself.
kwin_version() {
    "$1" --version 2>/dev/null | tail -n 1 || true
}

case $session in
    kde-x11)
        start_x_server
        kde_style
        command -v kwin_x11 >/dev/null || missing kwin_x11 kwin-x11 tools/check-desktops.sh
        export XDG_SESSION_TYPE=x11
        under_x11_window_manager KWin "$(kwin_version kwin_x11)" kwin_x11 --replace
        exit
        ;;
    kde-wayland | kde-xwayland)
        start_x_server
        kde_style
        command -v kwin_wayland >/dev/null || missing kwin_wayland kwin-wayland tools/check-desktops.sh
        export XDG_SESSION_TYPE=wayland
        nested=$DISPLAY
        xwayland=()
        if [[ $session == kde-xwayland ]]; then
            # KWin starts the command given it once Xwayland is up, with the
            # display in its environment; it stays as long as KWin does.
            xwayland=(--xwayland "sh -c 'echo \$DISPLAY \$\$ >$work/xwayland; while kill -0 \$PPID; do sleep 1; done'")
        fi
        # kwin_wayland may raise its own scheduling priority (a file
        # capability), which a container refuses to run at all: a copy, which
        # has none, runs anywhere.
        cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
        # KWin's nested back end: one output of 1280 x 1024 in a window of the
        # virtual X server, like weston's.
        "$work/kwin_wayland" --x11-display "$nested" --socket drill-session --width 1280 --height 1024 \
            "${xwayland[@]}" >"$work/kwin.log" 2>&1 &
        pids+=($!)
        wait_for KWin "$work/kwin.log" test -S "$XDG_RUNTIME_DIR/drill-session"
        # The keys the test types go to KWin's output, the one window of the
        # server.
        kwin_output() {
            xwininfo -root -children | awk '/KDE Wayland Compositor/ {print $1; exit}' | grep .
        }
        wait_for "KWin's output" "$work/kwin.log" kwin_output
        xdotool windowfocus --sync "$(kwin_output)"
        [[ -z $shot ]] || export DRILL_SESSION_SHOT="import -display $nested -window root $shot"
        if [[ $session == kde-wayland ]]; then
            echo "real_session: $(kwin_version "$work/kwin_wayland") on Wayland (nested), Qt's Wayland platform"
            run_on_wayland
            exit
        fi
        wait_for Xwayland "$work/kwin.log" test -s "$work/xwayland"
        read -r xwayland_display holder <"$work/xwayland"
        pids+=("$holder")
        wait_for "KWin on Xwayland" "$work/kwin.log" managed "$xwayland_display"
        # The keys still go in where a pupil's go in: KWin's output.
        export DRILL_SESSION_KEYS="env DISPLAY=$nested xdotool"
        echo "real_session: $(kwin_version "$work/kwin_wayland") on Wayland (nested), Qt's X11 platform through Xwayland"
        run_on_x11 "$xwayland_display"
        exit
        ;;
esac

# ------------------------------------------------------------ GNOME

command -v gnome-shell >/dev/null || missing gnome-shell gnome-shell tools/check-desktops.sh
command -v python3 >/dev/null || missing python3 python3
export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland XDG_SESSION_DESKTOP=gnome
# GNOME's settings in a file of the session's own, which the shell and
# gsettings both read.
export GSETTINGS_BACKEND=keyfile
mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
{
    if [[ -n ${DRILL_SESSION_SCALE:-} ]]; then
        printf "[org/gnome/mutter]\nexperimental-features=['scale-monitor-framebuffer']\n"
    fi
    if [[ -n ${DRILL_SESSION_DARK:-} ]]; then
        printf "[org/gnome/desktop/interface]\ncolor-scheme='prefer-dark'\n"
    fi
} >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
x11=(--no-x11)
if [[ $session == gnome-xwayland ]]; then
    x11=()
    # Where Xwayland makes its socket.
    [[ -d /tmp/.X11-unix ]] || mkdir -m 1777 /tmp/.X11-unix
fi
# The shell reads the system's login manager and other services from the
# system bus; where the machine runs none (a container), the session has an
# empty one of its own, and the shell does without what it would find there.
if [[ -z ${DBUS_SYSTEM_BUS_ADDRESS:-} ]] && [[ ! -S /run/dbus/system_bus_socket ]]; then
    dbus-daemon --session --nofork --address="unix:path=$work/system-bus" \
        >"$work/system-bus.log" 2>&1 </dev/null &
    pids+=($!)
    wait_for "the system bus" "$work/system-bus.log" test -S "$work/system-bus"
    export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/system-bus"
fi
gnome_shell_pid=
gnome-shell --wayland --headless --virtual-monitor 1280x1024 --wayland-display=drill-session \
    "${x11[@]}" >"$work/gnome-shell.log" 2>&1 &
gnome_shell_pid=$!
pids+=("$gnome_shell_pid")
wait_tries=300 wait_for "GNOME Shell" "$work/gnome-shell.log" test -S "$XDG_RUNTIME_DIR/drill-session"
wait_tries=300 wait_for "GNOME Shell's remote desktop" "$work/gnome-shell.log" \
    python3 "$here/gnome_session.py" ready
if [[ -n ${DRILL_SESSION_SCALE:-} ]]; then
    echo "real_session: the monitor at $(python3 "$here/gnome_session.py" scale "$DRILL_SESSION_SCALE")"
fi
# A headless session has no keyboard: the session's own, mutter's virtual
# one, is there before the program starts, as a pupil's is.
export DRILL_GNOME_KEYBOARD="$work/keyboard"
python3 "$here/gnome_session.py" keyboard "$DRILL_GNOME_KEYBOARD" >"$work/keyboard.log" 2>&1 &
pids+=($!)
wait_for "the session's keyboard" "$work/keyboard.log" test -S "$DRILL_GNOME_KEYBOARD"
# The shell opens on its overview, which Escape leaves for the desktop.
sleep 1
python3 "$here/gnome_session.py" key Escape
sleep 1
export DRILL_SESSION_KEYS="python3 $here/gnome_session.py"
[[ -z $shot ]] || export DRILL_SESSION_SHOT="python3 $here/gnome_session.py shot $shot"
version=$(gnome-shell --version)
if [[ $session == gnome-wayland ]]; then
    echo "real_session: $version on Wayland (headless), Qt's Wayland platform"
    run_on_wayland
    exit
fi
# Mutter's Xwayland display is the one whose lock file holds the shell's
# process id.
xwayland_display() {
    local lock
    for lock in /tmp/.X*-lock; do
        if [[ -f $lock ]] && [[ $(tr -d ' \n' <"$lock") == "$gnome_shell_pid" ]]; then
            lock=${lock#/tmp/.X}
            echo ":${lock%-lock}"
            return 0
        fi
    done
    return 1
}
wait_for Xwayland "$work/gnome-shell.log" xwayland_display
display=$(xwayland_display)
# Its clients show the key mutter keeps in the runtime folder.
for XAUTHORITY in "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*; do
    export XAUTHORITY
done
wait_for "mutter on Xwayland" "$work/gnome-shell.log" managed "$display"
echo "real_session: $version on Wayland (headless), Qt's X11 platform through Xwayland"
run_on_x11 "$display"
