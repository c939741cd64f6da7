#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes a program's screenshot, <program>/docs/<program>.png, from the built
# program:
#   tools/screenshots.sh [--build build-dir] [program...]
# Without a program named, every program the build makes
# (build-dir/programs.txt); the build folder is build, the run command's,
# unless given. Each program runs alone on a virtual X server; once its window is up, it is given the keyboard and Enter
# presses Start, which has the focus, so that the window shows a real problem;
# the window is captured and the program is ended. The problems are drawn at
# random, so every run gives new pictures. Needs Xvfb, xdotool and ImageMagick
# (tools/setup.sh xvfb xdotool imagemagick installs them).
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build
if [[ ${1:-} == --build ]]; then
    build_dir=${2:?"usage: tools/screenshots.sh [--build build-dir] [program...]"}
    shift 2
fi

tools/setup.sh --check xvfb xdotool imagemagick || exit 2

if [[ ! -f "$build_dir/CMakeCache.txt" ]]; then
    if [[ "$build_dir" != build ]]; then
        echo "screenshots: $build_dir is not a configured build directory" >&2
        exit 2
    fi
    cmake --preset programs
else
    # Configured again, so that the list of programs is the sources' own.
    cmake -S . -B "$build_dir" >/dev/null
fi
mapfile -t built < <(cut -d ' ' -f 1 "$build_dir/programs.txt")
programs=("$@")
if ((${#programs[@]} == 0)); then
    programs=("${built[@]}")
fi
for program in "${programs[@]}"; do
    if [[ ! " ${built[*]} " == *" $program "* ]]; then
        echo "screenshots: $build_dir makes no program $program (it makes: ${built[*]})" >&2
        exit 2
    fi
done
cmake --build "$build_dir" --target "${programs[@]}"

server_pid=
program_pid=
finish() {
    if [[ -n "$program_pid" ]]; then
        kill "$program_pid" 2>/dev/null || true
    fi
    if [[ -n "$server_pid" ]]; then
        kill "$server_pid" 2>/dev/null || true
    fi
}
trap finish EXIT

# The server picks a free display itself and writes its number to the pipe.
display_pipe=$(mktemp -u)
mkfifo "$display_pipe"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_pipe" 2>/dev/null &
server_pid=$!
if ! read -r -t 20 display_number <"$display_pipe"; then
    rm -f "$display_pipe"
    echo "screenshots: the virtual X server did not start" >&2
    exit 1
fi
rm -f "$display_pipe"
export DISPLAY=":$display_number"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

for program in "${programs[@]}"; do
    out="$program/docs/$program.png"
    mkdir -p "$(dirname "$out")"
    "$build_dir/bin/$program" &
    program_pid=$!
    if ! window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$program_pid" --name .); then
        echo "screenshots: the window of $program did not appear" >&2
        exit 1
    fi
    window=$(head -n 1 <<<"$window")
    sleep 1
    # No window manager hands the keyboard to the window here, so it is given
    # it before Enter.
    xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers Return
    # Let the first problem be drawn and the clock tick once.
    sleep 1.5
    import -window "$window" "$out"
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=
    echo "screenshots: $out"
done
