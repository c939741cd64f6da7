#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The full check. Installs what it needs, checks the formatting and the shell
# scripts, and configures the builds: seconds, so that a slip there stops it at
# once. Then it runs the rest side by side, each lane into its own log in
# build-check/, and stops every lane at the first failure:
#
#   gcc       the preset dev (GCC, warnings as errors, build-dev/): build, then
#             every test but the Orca ones (test preset dev)
#   orca      once gcc has built the programs, all these tests need: the
#             tests that hear the programs through the real Orca (test preset
#             orca), which take turns and spend most of their minutes waiting
#             for Orca to fall silent
#   clang     the preset clang (clang, warnings as errors, the address, leak and
#             undefined-behaviour sanitizers, build-clang/): build, then every
#             test but the Orca ones under the sanitizers
#   includes  every file includes the standard headers it uses, on the
#             configured clang tree
#   fuzz      once gcc has built: the parse against its plain reference for a
#             minute (preset fuzz, build-fuzz/), beside the Orca tests
#   package   the .deb, built as a packager builds it (build-deb/), holds every
#             program with its desktop files and manual pages and passes lintian
#
# The GCC build of the programs comes first, at the normal priority: the Orca
# tests wait for it, and keep that priority, as they must hear Orca in time,
# which a busy processor can keep it from. The rest of the GCC build and its
# tests run lower, and so does the fuzzing's minute, on a processor the Orca
# tests' waiting leaves idle; the clang, includes and package lanes lowest,
# in whatever time is left.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh --test
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
jobs=$(nproc)
started=$SECONDS

elapsed() {
    printf '%d:%02d' $(($1 / 60)) $(($1 % 60))
}

echo "check: formatting and scripts"
tools/check-style.sh
echo "check: configuring build-dev/ and build-clang/"
cmake --preset dev >/dev/null
cmake --preset clang >/dev/null

logs=build-check
rm -rf "$logs"
mkdir -p "$logs"

# Each lane is a process group of its own (job control), so that a failure
# can stop it with everything it started.
set -m
declare -A pid_of=()

# start_lane <name> <niceness> <command>...: runs the command, a program or a
# function here, in the background at that niceness, into
# build-check/<name>.log, which ends with the lane's wall and processor times;
# its exit status goes to build-check/<name>.status.
start_lane() {
    local name=$1 niceness=$2
    shift 2
    (
        status=0
        (
            renice -n "$niceness" -p "$BASHPID" >/dev/null
            TIMEFORMAT="%0R s wall, %0U s user, %0S s system"
            time "$@"
        ) >"$logs/$name.log" 2>&1 </dev/null || status=$?
        echo "$status" >"$logs/$name.status"
    ) &
    pid_of[$name]=$!
}

stop_lanes() {
    local pid
    for pid in "${pid_of[@]}"; do
        kill -TERM -- "-$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
}
trap 'stop_lanes' EXIT
trap 'exit 130' INT TERM

# The programs first: the Orca tests need nothing else of the build, and
# start as soon as they are built. The rest of the build and the tests then
# give way to them.
gcc_lane() {
    local programs
    mapfile -t programs < <(cut -d ' ' -f 1 build-dev/programs.txt)
    cmake --build --preset dev --parallel "$jobs" --target "${programs[@]}"
    touch "$logs/gcc.programs"
    nice -n 10 cmake --build --preset dev --parallel "$jobs"
    touch "$logs/gcc.built"
    nice -n 10 ctest --preset dev --parallel "$jobs"
}
clang_lane() {
    cmake --build --preset clang --parallel "$jobs"
    ctest --preset clang --parallel "$jobs"
}

start_lane gcc 0 gcc_lane
start_lane clang 19 clang_lane
start_lane includes 19 tools/check-includes.sh build-clang
start_lane package 19 tools/check-package.sh
echo "check: lanes gcc, clang, includes and package started (logs in $logs/)"

# Every second: the Orca tests start once the GCC build has made the
# programs, the fuzzing once it is done, and each lane that has ended is
# reported, the first failure stopping the rest.
orca_started=false
fuzz_started=false
while [[ ${#pid_of[@]} -gt 0 ]]; do
    if ! $orca_started && [[ -e $logs/gcc.programs ]]; then
        orca_started=true
        start_lane orca 0 ctest --preset orca
        echo "check: the programs built after $(elapsed $((SECONDS - started))); lane orca started"
    fi
    if ! $fuzz_started && [[ -e $logs/gcc.built ]]; then
        fuzz_started=true
        start_lane fuzz 10 tools/fuzz-parse.sh 60
        echo "check: build-dev/ built after $(elapsed $((SECONDS - started))); lane fuzz started"
    fi
    for name in "${!pid_of[@]}"; do
        [[ -e $logs/$name.status ]] || continue
        wait "${pid_of[$name]}" || true
        unset "pid_of[$name]"
        status=$(<"$logs/$name.status")
        times=$(tail -n 1 "$logs/$name.log")
        if [[ $status -ne 0 ]]; then
            echo "check: lane $name FAILED (exit $status); the end of $logs/$name.log:" >&2
            tail -n 80 "$logs/$name.log" >&2
            echo "check: FAILED in lane $name after $(elapsed $((SECONDS - started)))" >&2
            exit 1
        fi
        echo "check: lane $name passed after $(elapsed $((SECONDS - started))) ($times)"
    done
    sleep 1
done
trap - EXIT
echo "check: every lane passed; the full check took $(elapsed $((SECONDS - started)))"
