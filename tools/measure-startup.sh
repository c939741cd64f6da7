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
# Each round runs every executable once, starting one further along the list
# each round so that none always runs first; one round before the measured ones
# warms the caches and is thrown away. Wall time is taken around the run of
# /usr/bin/time, whose -f %M gives the peak resident set. The figures printed
# are the medians over the rounds and their ratios to the minimal window's.
# All runs use the off-screen platform, so no display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:-build}
rounds=${2:-20}
if ! [[ "$rounds" =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: tools/measure-startup.sh [build-dir] [rounds]" >&2
    exit 2
fi

if [[ ! -x /usr/bin/time ]]; then
    tools/setup.sh time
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
targets=(minimal_window)
known_targets=$(cmake --build "$build_dir" --target help)
for program in termspot rootwork rootsnap; do
    if grep -q "launch_$program" <<<"$known_targets"; then
        targets+=("launch_$program")
    fi
done
cmake --build "$build_dir" --target "${targets[@]}" >/dev/null

export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run: appends its wall time in milliseconds and its peak memory in KiB.
run_once() {
    local name=$1 record=$2
    local exe="$build_dir/bench/$name"
    local begin end
    begin=$EPOCHREALTIME
    if ! timeout 60 /usr/bin/time -f %M -o "$work/rss" "$exe" >/dev/null 2>"$work/err"; then
        echo "measure-startup: $name did not end by itself:" >&2
        cat "$work/err" >&2
        exit 1
    fi
    end=$EPOCHREALTIME
    if [[ $record == yes ]]; then
        awk -v b="$begin" -v e="$end" 'BEGIN { printf "%.3f\n", (e - b) * 1000 }' >>"$work/$name.ms"
        tail -n 1 "$work/rss" >>"$work/$name.kib"
    fi
}

count=${#targets[@]}
for ((round = 0; round <= rounds; round++)); do
    record=yes
    if ((round == 0)); then
        record=no
    fi
    for ((i = 0; i < count; i++)); do
        run_once "${targets[(round + i) % count]}" "$record"
    done
done

median() {
    sort -g "$1" | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

base_ms=$(median "$work/minimal_window.ms")
base_kib=$(median "$work/minimal_window.kib")
echo "Start-up from exec to exit after the first paint, and peak memory;"
echo "medians of $rounds alternating rounds, QT_QPA_PLATFORM=offscreen."
printf '%-16s %10s %8s %12s %8s\n' program "time ms" ratio "peak KiB" ratio
for name in "${targets[@]}"; do
    ms=$(median "$work/$name.ms")
    kib=$(median "$work/$name.kib")
    awk -v n="${name#launch_}" -v ms="$ms" -v kib="$kib" -v bms="$base_ms" -v bkib="$base_kib" \
        'BEGIN { printf "%-16s %10.1f %7.2fx %12d %7.2fx\n", n, ms, ms / bms, kib, kib / bkib }'
done
