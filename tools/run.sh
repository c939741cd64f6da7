#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the programs and starts one of them: tools/run.sh PROGRAM, one of
# those listed in cmake/programs.txt (termspot, rootwork, rootsnap). The
# programs land in build/bin/.
set -euo pipefail
cd "$(dirname "$0")/.."

# The list is read here, before anything is configured, so that a misspelt
# name is told at once rather than after installing and configuring.
mapfile -t programs < <(grep -E '^[a-z][a-z0-9_]*$' cmake/programs.txt)
program=${1:-}
if (($# != 1)) || [[ " ${programs[*]} " != *" $program "* ]]; then
    echo "usage: tools/run.sh PROGRAM, one of: ${programs[*]}" >&2
    exit 2
fi

# Only what building and running takes is installed, and only the programs are
# configured (preset "programs", into build/: no tests, warnings never stop the
# build).
tools/setup.sh
cmake --preset programs >/dev/null
cmake --build --preset programs --target "$program"
exec "build/bin/$program"
