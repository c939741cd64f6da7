#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Times the programs' start-up and measures their peak memory against two
# yardstick windows:
#   tools/measure-startup.sh [--no-build] [build-dir] [rounds]   (default: build-default, 20)
#
# What is measured: each program's launcher (build-dir/bench/launch_<program>,
# for each program in build-dir/programs.txt) is the program's own main.cpp,
# with the same application, style, window, load and show, plus a hook that
# quits the event loop right after the window's first paint. The first yardstick, build-dir/bench/minimal_window, is
# one QWidget of Form1's size with one QLabel: the least a Qt Widgets program
# with a window does. The second, build-dir/bench/hand_written_window, is
# Rootwork's window as it stands after its load written by hand, with the same
# widgets, fonts and look and no table: what the programs themselves cost
# beyond the window they show. Both end by the same hook, so every run covers
# the same span, from exec to exit: loading the libraries, making the
# application and the window, the first paint, and the teardown.
#
# build-dir/bench/measure_run starts each run and waits for it: wall time from
# fork to the end of the wait, processor time (user and system) and the peak
# resident set, all from wait4. Each round runs every executable once, starting
# one further along the list each round so that none always runs first; one
# round before the measured ones warms the caches and is thrown away. Each
# ratio is worked out within each round, where the runs it compares followed
# one another, and printed as the median of the rounds with the interquartile
# range beside it. On a busy machine the wall times stretch with the load; the
# processor times much less so (pinning helps: taskset -c 3 tools/...). All
# runs use the off-screen platform, so no display is needed.
#
# --no-build measures what build-dir already holds, without configuring or
# building anything (ctest runs it so, for one round).
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
    echo "usage: tools/measure-startup.sh [--no-build] [build-dir] [rounds]" >&2
    exit 2
}

build=yes
if [[ "${1:-}" == --no-build ]]; then
    build=no
    shift
fi
build_dir=${1:-build-default}
rounds=${2:-20}
if (($# > 2)) || ! [[ "$rounds" =~ ^[1-9][0-9]*$ ]]; then
    usage
fi

runs=(minimal_window hand_written_window)
if [[ $build == yes ]]; then
    if [[ ! -f "$build_dir/CMakeCache.txt" ]]; then
        if [[ "$build_dir" != build-default ]]; then
            echo "measure-startup: $build_dir is not a configured build directory" >&2
            exit 2
        fi
        tools/setup.sh --check libgtest-dev libgmock-dev libbenchmark-dev || exit 2
        cmake --preset default >/dev/null
    else
        # Configured again, so that the list of programs is the sources' own.
        cmake -S . -B "$build_dir" >/dev/null
    fi
fi
if [[ ! -f "$build_dir/programs.txt" ]]; then
    echo "measure-startup: $build_dir is not a configured build directory" >&2
    exit 2
fi
# Each program the build makes has a launcher.
while read -r program _; do
    runs+=("launch_$program")
done <"$build_dir/programs.txt"
if [[ $build == yes ]]; then
    cmake --build "$build_dir" --target measure_run "${runs[@]}" >/dev/null
else
    for name in measure_run "${runs[@]}"; do
        if [[ ! -x "$build_dir/bench/$name" ]]; then
            echo "measure-startup: $build_dir/bench/$name is not built" >&2
            exit 2
        fi
    done
fi

export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

count=${#runs[@]}
for ((round = 0; round <= rounds; round++)); do
    for ((i = 0; i < count; i++)); do
        name=${runs[(round + i) % count]}
        if ! figures=$(timeout 60 "$build_dir/bench/measure_run" "$build_dir/bench/$name" \
            2>"$work/err"); then
            echo "measure-startup: $name did not end by itself:" >&2
            cat "$work/err" >&2
            exit 1
        fi
        if ((round > 0)); then
            # Line r of each file is round r, so that rounds can be paired.
            echo "$figures" >>"$work/$name"
        fi
    done
done

# Prints "median q1 q3" of the numbers on standard input, one a line; the
# quartiles are the medians of the lower and the upper half.
spread() {
    sort -g | awk '
        function med(from, to,   n, m) {
            n = to - from + 1
            m = from + int((n - 1) / 2)
            return (n % 2) ? v[m] : (v[m] + v[m + 1]) / 2
        }
        { v[NR] = $1 }
        END {
            half = int(NR / 2)
            if (NR == 1) { print v[1], v[1], v[1]; exit }
            print med(1, NR), med(1, half), med(NR - half + 1, NR)
        }'
}

# The spread of one column of a run's figures.
figure() {
    cut -d ' ' -f "$2" "$work/$1" | spread
}

# The spread of the per-round ratio of one column: run $1 over run $2.
ratio() {
    paste -d ' ' "$work/$1" "$work/$2" |
        awk -v c="$3" '{ n = split($0, f, " "); print f[c] / f[c + n / 2] }' | spread
}

# "1.52× (1.49–1.55)" from "median q1 q3".
show_ratio() {
    awk '{ printf "%.2f× (%.2f–%.2f)", $1, $2, $3 }'
}

fonts=unknown
if command -v fc-list >/dev/null; then
    fonts=$(fc-list --format '%{file}\n' | sort -u | wc -l)
fi

echo "Start-up from exec to exit after the first paint, and peak memory;"
echo "$rounds alternating rounds, QT_QPA_PLATFORM=offscreen, $fonts font files."
echo
echo "Medians of the rounds:"
printf '  %-20s %9s %9s %10s\n' "" "wall ms" "cpu ms" "peak KiB"
for name in "${runs[@]}"; do
    read -r wall _ <<<"$(figure "$name" 1)"
    read -r cpu _ <<<"$(figure "$name" 2)"
    read -r peak _ <<<"$(figure "$name" 3)"
    printf '  %-20s %9.1f %9.1f %10.0f\n' "${name#launch_}" "$wall" "$cpu" "$peak"
done
echo
echo "Ratios within each round: median of the rounds (interquartile range)."
for name in "${runs[@]}"; do
    if [[ $name != launch_* ]]; then
        continue
    fi
    echo "  ${name#launch_}"
    echo "    over the one-label window:    wall $(ratio "$name" minimal_window 1 | show_ratio)," \
        "cpu $(ratio "$name" minimal_window 2 | show_ratio)," \
        "peak memory $(ratio "$name" minimal_window 3 | show_ratio)"
    echo "    over the hand-written window: wall $(ratio "$name" hand_written_window 1 | show_ratio)," \
        "cpu $(ratio "$name" hand_written_window 2 | show_ratio)," \
        "peak memory $(ratio "$name" hand_written_window 3 | show_ratio)"
done
echo "  hand-written window"
echo "    over the one-label window:    wall $(ratio hand_written_window minimal_window 1 | show_ratio)," \
    "cpu $(ratio hand_written_window minimal_window 2 | show_ratio)," \
    "peak memory $(ratio hand_written_window minimal_window 3 | show_ratio)"
