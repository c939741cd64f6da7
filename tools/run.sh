#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the programs and starts one of them: tools/run.sh termspot|rootwork|rootsnap
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-}
case "$program" in
    termspot | rootwork | rootsnap) ;;
    *)
        echo "usage: tools/run.sh termspot|rootwork|rootsnap" >&2
        exit 2
        ;;
esac

# Only what building and running takes is installed, and only the programs are
# configured (preset "programs": no tests, warnings never stop the build).
tools/setup.sh
cmake --preset programs >/dev/null
cmake --build --preset programs --target "$program"
exec "build/bin/$program"
