#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks that every file in standard C++ includes each standard header whose
# names it uses, instead of getting it through another header:
#   tools/check-includes.sh [build-dir] [--fix]     (default: build-clang)
# A standard library is free to stop bringing one header in through another
# (libstdc++ 14 no longer brings in <algorithm> with <random>), so a file that
# leans on that breaks with the next compiler. include-what-you-use reads every
# translation unit of the build's compile_commands.json, headers included;
# the check fails on every standard header it says a file should add. Its other
# advice (forward declarations, Qt's and GoogleTest's own headers, removals) is
# left to the reader. With --fix, the missing headers are added in place.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build-clang
fix=false
for argument in "$@"; do
    case $argument in
        --fix) fix=true ;;
        *) build_dir=$argument ;;
    esac
done
commands="$build_dir/compile_commands.json"
if [[ ! -f $commands ]]; then
    echo "check-includes: no $commands; configure the build first (cmake --preset clang)" >&2
    exit 2
fi

tools/setup.sh --check iwyu python3 || exit 2

# Sources of the project only: the resources and moc files the build makes are
# not ours to fix. Files that include Qt are left out: Qt's macros and inline
# templates make include-what-you-use charge Qt's own uses of the standard
# library to them (with Qt 6.8 even <format>, which GCC 12 lacks), so its
# advice there is noise. What is left is every file in standard C++ only: the
# core, the drills, their tests, the soak runs and the core benchmarks.
mapfile -t sources < <(python3 - "$commands" "$PWD" <<'PY'
import json, os, sys
commands, top = sys.argv[1], sys.argv[2] + os.sep
build = os.path.abspath(os.path.dirname(commands)) + os.sep
files = set()
for entry in json.load(open(commands)):
    command = entry.get("command") or " ".join(entry.get("arguments", []))
    if "/qt6" in command:
        continue
    files.add(entry["file"])
print("\n".join(sorted(f for f in files if f.startswith(top) and not f.startswith(build))))
PY
)

report=$(mktemp)
trap 'rm -f "$report"' EXIT
# include-what-you-use exits non-zero whenever it has advice, so its status
# says nothing; a translation unit it cannot read at all shows as an error.
iwyu_tool -j "$(nproc)" -p "$build_dir" "${sources[@]}" -- \
    -Xiwyu --no_fwd_decls -Xiwyu --cxx17ns >"$report" 2>&1 || true
if grep -q -E '(fatal )?error:' "$report"; then
    grep -E '(fatal )?error:' "$report" | sort -u >&2
    echo "check-includes: include-what-you-use could not read every file" >&2
    exit 1
fi

# Only the "should add" lists, and in them only the standard headers: a name
# in angle brackets without a dot or a slash (<algorithm>, <cstddef>).
missing=$(awk '
    / should add these lines:$/ { file = $1; adding = 1; next }
    / should remove these lines:$/ { adding = 0; next }
    adding && /^#include <[a-z_]+>/ { print file ": " $1 " " $2 }
' "$report" | sort -u)

if [[ -z $missing ]]; then
    echo "check-includes: every file includes the standard headers it uses"
    exit 0
fi
if $fix; then
    while IFS= read -r line; do
        file=${line%%: *}
        header=${line#*: }
        # After the file's last standard header, or else after its first
        # include; clang-format then sorts the block.
        last=$(grep -n -E '^#include <[a-z_]+>' "$file" | tail -n 1 | cut -d: -f1 || true)
        [[ -n $last ]] || last=$(grep -n -E '^#include ' "$file" | head -n 1 | cut -d: -f1 || true)
        if [[ -z $last ]]; then
            echo "check-includes: ${file#"$PWD"/} includes nothing; add ${header} by hand" >&2
            continue
        fi
        sed -i "${last}a ${header}" "$file"
        echo "added ${header} to ${file#"$PWD"/}"
    done <<<"$missing"
    exit 0
fi
echo "check-includes: these files use standard headers they do not include:" >&2
echo "${missing//"$PWD"\//}" >&2
exit 1
