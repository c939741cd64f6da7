#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks that every file in standard C++ includes each standard header whose
# names it uses, instead of getting it through another header:
#   tools/check-includes.sh [build-dir] [--fix]     (default: build-clang)
# A standard library is free to stop bringing one header in through another
# (libstdc++ 14 no longer brings in <algorithm> with <random>), so a file that
# leans on that breaks with the next compiler.
#
# What is checked: every source file of the build's compile_commands.json
# that is compiled without Qt, and every header of the project that includes
# no Qt header, directly or through the project's own headers. On its own,
# include-what-you-use speaks only of a source file and its own header
# (foo.cpp and foo.h), so a header without a source file of its own, such as
# a test's fixture, is named to it with --check_also in every run; a header
# that no such source file includes is read on its own, as a translation unit
# of its own. A file include-what-you-use says nothing of fails the check, so
# nothing in the scope goes unchecked unseen.
#
# The check fails on every standard header it says a file should add. Its
# other advice (forward declarations, GoogleTest's own headers, removals) is
# left to the reader. With --fix, the missing headers are added in place.
# tools/iwyu.imp corrects what a release's include-what-you-use gets wrong of
# its standard library.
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

tools/setup.sh --check iwyu python3 || exit 2
commands="$build_dir/compile_commands.json"
if [[ ! -f $commands ]]; then
    echo "check-includes: no $commands; configure the build first (cmake --preset clang)" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Sources of the project only: the resources and moc files the build makes are
# not ours to fix. Files that include Qt are left out: Qt's macros and inline
# templates make include-what-you-use charge Qt's own uses of the standard
# library to them (with Qt 6.8 even <format>, which GCC 12 lacks), so its
# advice there is noise. A source file is taken as it is compiled: one of a
# target that links Qt is compiled with Qt's include folders, and left out. A
# header is taken by what it includes. What is left is every file in standard
# C++ only: the core, the drills, their tests and fixtures, the soak runs and
# the core benchmarks, and the few headers of the Qt parts that need no Qt.
# Writes the sources, the headers, and the compiler's arguments for reading a
# header on its own (those of a source file), one a line.
python3 - "$commands" "$PWD" "$work" <<'PY'
import json, os, re, shlex, sys

commands, top, work = sys.argv[1], sys.argv[2], sys.argv[3]
build = os.path.abspath(os.path.dirname(commands)) + os.sep
sources, arguments = set(), None
for entry in json.load(open(commands)):
    words = entry.get("arguments") or shlex.split(entry["command"])
    file = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    if any("/qt6" in word for word in words):
        continue
    if not file.startswith(top + os.sep) or file.startswith(build):
        continue
    sources.add(file)
    if arguments is None:
        # The compiler, the output and the file itself are not wanted; nor are
        # warnings as errors, as a header read on its own may warn (a pragma
        # once in the main file) where it never does when included.
        arguments, skip = [], False
        for word in words[1:]:
            if skip:
                skip = False
            elif word in ("-o", "-c"):
                skip = word == "-o"
            elif word not in (entry["file"], file, "-Werror"):
                arguments.append(word)

# The project's headers, outside every build folder and hidden folder.
headers = []
for folder, subfolders, files in os.walk(top):
    subfolders[:] = sorted(d for d in subfolders
                           if not d.startswith(".") and not os.path.exists(
                               os.path.join(folder, d, "CMakeCache.txt")))
    if folder == top:
        subfolders[:] = [d for d in subfolders if not d.startswith("build")]
    headers += [os.path.join(folder, f) for f in sorted(files) if f.endswith(".h")]

include = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
qt_header = re.compile(r"^(Q[A-Za-z]*|q\w+\.h)(/|$)")
project_includes, needs_qt = {}, set()
for header in headers:
    with open(header, encoding="utf-8") as text:
        found = include.findall(text.read())
    project_includes[header] = [
        os.path.join(top, name) for kind, name in found
        if kind == '"' and os.path.exists(os.path.join(top, name))]
    if any(kind == "<" and qt_header.match(name) for kind, name in found):
        needs_qt.add(header)
changed = True
while changed:
    changed = False
    for header in headers:
        if header not in needs_qt and any(h in needs_qt for h in project_includes[header]):
            needs_qt.add(header)
            changed = True

with open(os.path.join(work, "sources"), "w") as out:
    out.write("".join(f"{f}\n" for f in sorted(sources)))
with open(os.path.join(work, "headers"), "w") as out:
    out.write("".join(f"{h}\n" for h in headers if h not in needs_qt))
with open(os.path.join(work, "arguments"), "w") as out:
    out.write("".join(f"{a}\n" for a in arguments or []))
PY
mapfile -t sources <"$work/sources"
mapfile -t headers <"$work/headers"
mapfile -t arguments <"$work/arguments"
if [[ ${#sources[@]} -eq 0 ]]; then
    echo "check-includes: $commands lists no source file in standard C++" >&2
    exit 2
fi

options=(-Xiwyu --no_fwd_decls -Xiwyu --cxx17ns -Xiwyu "--mapping_file=$PWD/tools/iwyu.imp")
report="$work/report"
# include-what-you-use exits non-zero whenever it has advice, so its status
# says nothing; a translation unit it cannot read at all shows as an error.
also=()
for header in "${headers[@]}"; do
    also+=(-Xiwyu "--check_also=$header")
done
iwyu_tool -j "$(nproc)" -p "$build_dir" "${sources[@]}" -- \
    "${options[@]}" "${also[@]}" >"$report" 2>&1 || true

# The files it has spoken of, with advice or without.
spoken() {
    sed -n -E 's/^\((.*) has correct #includes\/fwd-decls\)$/\1/p; s/^(.*) should add these lines:$/\1/p' \
        "$report" | sort -u
}

# Each header that no source file includes, on its own (-x c++: as C++, not
# C), each into a file of its own, as it writes its advice in many pieces;
# as many at a time as there are processors.
mapfile -t unread < <(printf '%s\n' "${headers[@]}" | sort | comm -23 - <(spoken))
for i in "${!unread[@]}"; do
    include-what-you-use "${options[@]}" "${arguments[@]}" -Wno-pragma-once-outside-header \
        -x c++ -fsyntax-only "${unread[$i]}" >"$work/alone.$i" 2>&1 &
    if (((i + 1) % $(nproc) == 0)); then
        wait
    fi
done
wait
cat "$work"/alone.* >>"$report" 2>/dev/null || true

if grep -q -E '(fatal )?error:' "$report"; then
    grep -E '(fatal )?error:' "$report" | sort -u >&2
    echo "check-includes: include-what-you-use could not read every file" >&2
    exit 1
fi
mapfile -t unseen < <(printf '%s\n' "${sources[@]}" "${headers[@]}" | sort -u | comm -23 - <(spoken))
if [[ ${#unseen[@]} -gt 0 ]]; then
    echo "check-includes: include-what-you-use said nothing of:" >&2
    printf '  %s\n' "${unseen[@]#"$PWD"/}" >&2
    exit 1
fi

# Only the "should add" lists, and in them only the standard headers: a name
# in angle brackets without a dot or a slash (<algorithm>, <cstddef>).
missing=$(awk '
    / should add these lines:$/ { file = $1; adding = 1; next }
    / should remove these lines:$/ { adding = 0; next }
    adding && /^#include <[a-z_]+>/ { print file ": " $1 " " $2 }
' "$report" | sort -u)

checked="${#sources[@]} source files and ${#headers[@]} headers"
if [[ -z $missing ]]; then
    echo "check-includes: the $checked include the standard headers they use"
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
echo "check-includes: of the $checked, these use standard headers they do not include:" >&2
echo "${missing//"$PWD"\//}" >&2
exit 1
