#!/usr/bin/env bash
# Times the programs' start-up and measures their peak memory against a minimal
# Qt Widgets window:
#   tools/measure-startup.sh [build-dir] [rounds]      (default: build, 20)
#
# What is measured: each program's launcher (build-dir/bench/launch_<program>)
# is the program's own main, runProgram with the same application, style,
# window, load and show, plus a hook that quits the event loop right after the
# window's first paint. The yardstick, build-dir/bench/minimal_window, is one
# QWidget of Form1's size with one QLabel, ended by the same hook. So every run
# covers the same span, from exec to exit: loading the libraries, making the
# application and the window, the first paint, and the teardown.
#
# build-dir/bench/measure_run starts each run and waits for it: wall time from
# fork to the end of the wait, processor time (user and system) and the peak
# resident set, all from wait4. Each round runs every executable once, starting
# one further along the list each round so that none always runs first; one
# round before the measured ones warms the caches and is thrown away. The
# figures printed are medians over the rounds and their ratios to the minimal
# window's. On a busy machine the wall times stretch with the load; the
# processor times much less so. All runs use the off-screen platform, so no
# display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:-build}
rounds=${2:-20}
if ! [[ "$rounds" =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: tools/measure-startup.sh [build-dir] [rounds]" >&2
    exit 2
fi

if [[ ! -f "$build_dir/CMakeCache.txt" ]]; then
    if [[ "$build_dir" != build ]]; then
        echo "measure-startup: $build_dir is not a configured build directory" >&2
        exit 2
    fi
    tools/setup.sh
    cmake --preset default >/dev/null
fi

# Only the programs this build configures have a launcher.
runs=(minimal_window)
known_targets=$(cmake --build "$build_dir" --target help)
for program in termspot rootwork rootsnap; do
    if grep -q "launch_$program" <<<"$known_targets"; then
        runs+=("launch_$program")
    fi
done
cmake --build "$build_dir" --target measure_run "${runs[@]}" >/dev/null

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
            echo "$figures" >>"$work/$name"
        fi
    done
done

# The median of one column of a run's figures.
median() {
    cut -d ' ' -f "$2" "$work/$1" | sort -g |
        awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

base_wall=$(median minimal_window 1)
base_cpu=$(median minimal_window 2)
base_peak=$(median minimal_window 3)
echo "Start-up from exec to exit after the first paint, and peak memory:"
echo "medians of $rounds alternating rounds, QT_QPA_PLATFORM=offscreen."
printf '%-15s %9s %6s %9s %6s %10s %6s\n' "" "wall ms" ratio "cpu ms" ratio "peak KiB" ratio
for name in "${runs[@]}"; do
    awk -v n="${name#launch_}" -v w="$(median "$name" 1)" -v c="$(median "$name" 2)" \
        -v p="$(median "$name" 3)" -v bw="$base_wall" -v bc="$base_cpu" -v bp="$base_peak" \
        'BEGIN { printf "%-15s %9.1f %5.2fx %9.1f %5.2fx %10d %5.2fx\n", n, w, w / bw, c, c / bc, p, p / bp }'
done
