#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Orca tests under load: ROUNDS times (10 unless given), the three Orca
# tests of build-dev/ while clean builds of another preset (clang unless
# given) run one after another with every core, from the first test to the
# last. Stops at the first failure; each round's build output is in
# build-LOAD/load-ROUND.log.
#   tools/check-orca-under-load.sh            # ten rounds beside clang builds
#   tools/check-orca-under-load.sh 3 default  # three rounds beside GCC builds
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-10}
load=${2:-clang}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

cmake --preset dev >/dev/null
cmake --build --preset dev
cmake --preset "$load" >/dev/null

builder=
stop_building() {
    if [ -n "$builder" ]; then
        kill -- "-$builder" 2>/dev/null || true
        wait "$builder" 2>/dev/null || true
        builder=
    fi
}
trap stop_building EXIT

for round in $(seq "$rounds"); do
    # The builds run in a process group of their own, ended as a whole.
    # shellcheck disable=SC2016 # expanded by the inner shell
    setsid bash -c 'while cmake --build --preset "$1" --clean-first --parallel "$(nproc)"; do :; done' \
        load "$load" >"build-$load/load-$round.log" 2>&1 &
    builder=$!
    started=$SECONDS
    if ! ctest --preset orca; then
        echo "check-orca-under-load: round $round of $rounds failed"
        exit 1
    fi
    if ! kill -0 "$builder" 2>/dev/null; then
        echo "check-orca-under-load: the build of $load failed (build-$load/load-$round.log)"
        exit 1
    fi
    stop_building
    echo "check-orca-under-load: round $round of $rounds passed in $((SECONDS - started)) s" \
        "beside clean builds of $load"
done
