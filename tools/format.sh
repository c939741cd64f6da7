#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Formats every C++ file of the repository (.cpp, .h) with the project's
# .clang-format, or with --check only names those that are not formatted and
# fails:
#   tools/format.sh [--check]
# The files are the repository's, tracked or new, never a build folder's; the
# *.h.in templates are not C++ until configured and are never formatted. The
# build's targets format and check-format run it (cmake/DrillFormat.cmake),
# and tools/check-style.sh runs the check.
set -euo pipefail
cd "$(dirname "$0")/.."

check=false
case ${1:-} in
    --check) check=true ;;
    "") ;;
    *)
        echo "usage: tools/format.sh [--check]" >&2
        exit 2
        ;;
esac

tools/setup.sh --check clang-format || exit 2

# Tracked files and new ones that .gitignore does not leave out; outside a
# clone of the repository, every file outside the build folders.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t sources < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' | sort)
else
    mapfile -t sources < <(find . \( -path './build' -o -path './build-*' \) -prune \
        -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||' | sort)
fi

if ! $check; then
    clang-format -i "${sources[@]}"
    echo "format: ${#sources[@]} C++ files formatted"
    exit 0
fi
if ! clang-format --dry-run --Werror "${sources[@]}" 2>/dev/null; then
    echo "format: these files are not formatted as .clang-format says" \
        "(tools/format.sh, or clang-format -i FILE, formats them):" >&2
    for file in "${sources[@]}"; do
        clang-format --dry-run --Werror "$file" 2>/dev/null || echo "  $file" >&2
    done
    exit 1
fi
echo "format: ${#sources[@]} C++ files formatted as .clang-format says"
