#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs each program's session test under the whole desktops the test command
# leaves out, as too heavy for every run (KWin and GNOME Shell pull in much of
# KDE Plasma and of GNOME):
#   tools/check-desktops.sh [--build DIR] [--shots DIR] [--orca] [program...]
# Made for Debian 12 (KWin 5.27, GNOME 43, Qt 6.4) and Debian 13 (KWin 6.3,
# GNOME 48, Qt 6.8); it installs what it needs (tools/setup.sh --test and the
# desktops' packages). The sessions (shell/qt/testing/real_session.sh):
#   kde-x11         KWin on a virtual X server, the program on Qt's X11 platform;
#   kde-wayland     KWin's Wayland compositor, natively on Qt's Wayland platform;
#   kde-xwayland    the same, the program through Xwayland;
#   gnome-wayland   GNOME Shell on Wayland, headless, natively;
#   gnome-xwayland  the same, the program through Xwayland.
# In each, the test (SessionTest) checks the client size (792 x 568), the
# title and the desktop id the desktop was told, the focus on Start, Enter and
# typed digits through the desktop's keyboard, the accessible tree, a resize,
# and what a maximise request does; each run's log says who drew the title bar
# and what became of the maximise. Then, for the first program, screenshots of
# each session in the desktop's light and dark style, and of GNOME at 125 % and
# 150 %, into the shots folder (default: DIR/desktops). With --orca, the
# suite's Orca test of the first program once more, with the program natively
# on Wayland under headless GNOME (orca_pupil.py --wayland).
#
# What cannot be checked the pupil's way is said so:
# - KWin's virtual back end (kwin_wayland --virtual) has no keyboard, and no
#   X server carries keys to it, so KWin runs on its nested back end instead:
#   a real kwin_wayland, whose output is a window of the virtual X server
#   that passes the keys typed there on, like weston's;
# - headless GNOME has no keyboard either: the keys come from mutter's own
#   virtual keyboard (its remote desktop interface), one for the whole
#   session, as a remote desktop types.
# Exits non-zero when a session fails; every log is kept in the shots folder.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build-desktops
shots=
orca=false
programs=()
while (($# > 0)); do
    case $1 in
        --build) build_dir=${2:?--build needs a folder}; shift ;;
        --shots) shots=${2:?--shots needs a folder}; shift ;;
        --orca) orca=true ;;
        -*)
            echo "usage: tools/check-desktops.sh [--build DIR] [--shots DIR] [--orca] [program...]" >&2
            exit 2
            ;;
        *) programs+=("$1") ;;
    esac
    shift
done
shots=${shots:-$build_dir/desktops}

# KWin with its Breeze title bars and colours, GNOME Shell with its font, and
# ImageMagick for the screenshots of the X servers. Each name is Debian 12's
# and Debian 13's alike.
desktop_packages=(kwin-x11 kwin-wayland kwin-style-breeze breeze gnome-shell fonts-cantarell
    imagemagick python3-gi gir1.2-glib-2.0)
tools/setup.sh --test "${desktop_packages[@]}"

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
mapfile -t built < <(cut -d ' ' -f 1 "$build_dir/programs.txt")
if ((${#programs[@]} == 0)); then
    programs=("${built[@]}")
fi
targets=()
for program in "${programs[@]}"; do
    if [[ " ${built[*]} " != *" $program "* ]]; then
        echo "check-desktops: no program $program (the build makes: ${built[*]})" >&2
        exit 2
    fi
    targets+=("${program}_session_test")
done
cmake --build "$build_dir" -j "$(($(nproc) < 6 ? $(nproc) : 6))" --target "${targets[@]}"
mkdir -p "$shots"
shots=$(cd "$shots" && pwd)

sessions=(kde-x11 kde-wayland kde-xwayland gnome-wayland gnome-xwayland)
failed=()

# One run of a session test: its verdict and what it found, in a line or two;
# the whole log in the shots folder.
run() {
    local name=$1 session=$2 program=$3
    shift 3
    local log="$shots/$name.log" status=0
    env "$@" timeout 300 shell/qt/testing/real_session.sh "$session" \
        "$build_dir/$program/session/$program" >"$log" 2>&1 </dev/null || status=$?
    local said
    said=$(sed -n 's/^real_session: //p' "$log" | head -n 1)
    if ((status == 0)); then
        echo "PASS $name: $said"
    else
        echo "FAIL $name (exit $status): $said"
        grep -E '^(FAIL!|QWARN|   Loc|   Actual|   Expected)' "$log" | sed 's/^/    /' | head -n 12
        [[ -n $said ]] || tail -n 5 "$log" | sed 's/^/    /'
        failed+=("$name")
    fi
    sed -n 's/^QINFO  : [^(]*() /    /p' "$log"
}

# shellcheck source=/dev/null
echo "check-desktops: $(. /etc/os-release && echo "$PRETTY_NAME"); logs and screenshots in $shots"
echo "check-desktops: KDE on Wayland runs on KWin's nested back end (its virtual one has no"
echo "    keyboard); headless GNOME types through mutter's virtual keyboard."
for session in "${sessions[@]}"; do
    for program in "${programs[@]}"; do
        run "$session-$program" "$session" "$program"
    done
done

first=${programs[0]}
echo "check-desktops: screenshots of $first"
for session in "${sessions[@]}"; do
    run "shot-$session-light" "$session" "$first" DRILL_SESSION_SHOT="$shots/$session-light.png"
    run "shot-$session-dark" "$session" "$first" DRILL_SESSION_SHOT="$shots/$session-dark.png" \
        DRILL_SESSION_DARK=1
done
for scale in 1.25 1.5; do
    run "shot-gnome-wayland-$scale" gnome-wayland "$first" \
        DRILL_SESSION_SHOT="$shots/gnome-wayland-$scale.png" DRILL_SESSION_SCALE="$scale"
    run "shot-gnome-xwayland-$scale" gnome-xwayland "$first" \
        DRILL_SESSION_SHOT="$shots/gnome-xwayland-$scale.png" DRILL_SESSION_SCALE="$scale"
done

if $orca; then
    echo "check-desktops: Orca with $first natively on Wayland under headless GNOME"
    # The suite's own Orca test of the program, as ctest would run it, with
    # the program on Wayland.
    cmake --build "$build_dir" --target "$first" >/dev/null
    mapfile -t orca_test < <(ctest --test-dir "$build_dir" -R "^$first\.orca\$" --show-only=json-v1 |
        python3 -c 'import json, sys; print("\n".join(json.load(sys.stdin)["tests"][0]["command"]))')
    status=0
    timeout 1800 "${orca_test[@]}" --wayland --keep "$shots/orca-wayland" \
        >"$shots/orca-wayland.log" 2>&1 || status=$?
    cat "$shots/orca-wayland.log"
    ((status == 0)) || failed+=("orca-wayland")
fi

if ((${#failed[@]} > 0)); then
    echo "check-desktops: failed: ${failed[*]}" >&2
    exit 1
fi
echo "check-desktops: every session passed"
