#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the style of the sources without changing them:
#   tools/check-style.sh
# every C++ file (.cpp, .h) against the project's .clang-format, as
# clang-format -i would leave it; every shell script (*.sh and .ci/run)
# with shellcheck; every Python file with pyflakes (names unused or
# undefined, imports that shadow) and against the C++ files' line length of
# 100 characters; and the documents' lists of the programs against
# cmake/programs.txt (tools/program-texts.sh). The files are the
# repository's, tracked or new, never a build folder's. Fails naming each file
# and fault; clang-format -i on a file puts its formatting right, and
# tools/program-texts.sh the lists.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh --check clang-format shellcheck pyflakes3 || exit 2

# Tracked files and new ones that .gitignore does not leave out; outside a
# clone of the repository, every file outside the build folders.
list() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files --cached --others --exclude-standard -- "$@"
    else
        local patterns=()
        for pattern in "$@"; do
            patterns+=(-o -path "./$pattern")
        done
        find . \( -path './build' -o -path './build-*' \) -prune \
            -o -type f \( -false "${patterns[@]}" \) -print | sed 's|^\./||'
    fi
}

failed=false
if ! tools/format.sh --check; then
    failed=true
fi

mapfile -t scripts < <(list '*.sh' '.ci/run' 'tools/hooks/*' | sort)
if ! shellcheck "${scripts[@]}"; then
    echo "check-style: shellcheck finds faults in the shell scripts above" >&2
    failed=true
fi

mapfile -t pythons < <(list '*.py' | sort)
if ! pyflakes3 "${pythons[@]}"; then
    echo "check-style: pyflakes finds faults in the Python files above" >&2
    failed=true
fi
# The limit .clang-format sets, counted in characters, not bytes: much of
# the Python is Russian.
if ! python3 - "${pythons[@]}" <<'LENGTH'; then
import sys
long_lines = [f"  {path}:{number}: {len(line)} characters"
              for path in sys.argv[1:]
              for number, line in enumerate(open(path, encoding="utf-8").read().split("\n"), 1)
              if len(line) > 100]
print("\n".join(long_lines), file=sys.stderr, end="\n" if long_lines else "")
sys.exit(1 if long_lines else 0)
LENGTH
    echo "check-style: these Python lines are longer than 100 characters" >&2
    failed=true
fi

# The documents' lists of the programs are those of cmake/programs.txt.
if ! tools/program-texts.sh --check; then
    failed=true
fi

if $failed; then
    exit 1
fi
echo "check-style: ${#scripts[@]} shell scripts pass shellcheck, ${#pythons[@]} Python files pass pyflakes and keep to 100 characters a line"
