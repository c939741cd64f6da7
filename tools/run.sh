#!/usr/bin/env bash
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

tools/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target "$program"
exec "build/bin/$program"
