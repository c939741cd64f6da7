#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes the parts of the documents that list the programs, from
# cmake/programs.txt and each program's desktop entry (its Name and Comment,
# in English and Russian):
#   tools/program-texts.sh           writes them
#   tools/program-texts.sh --check   changes nothing; fails, naming the file,
#                                    where one is not as it would write it
# A part stands between the lines "<!-- programs: KIND -->" and
# "<!-- end of programs -->" in a Markdown file; KIND is one of
#   list          a line for each program: its name, folder and what it asks
#   list-ru       the same in Russian, for teachers
#   screenshots   each program's screenshot, <program>/docs/<program>.png
# tools/check-style.sh runs the check, so a program added to the list and not
# to the documents fails the full check at once.
set -euo pipefail
cd "$(dirname "$0")/.."

check=false
if [[ ${1:-} == --check ]]; then
    check=true
    shift
fi
if (($# > 0)); then
    echo "usage: tools/program-texts.sh [--check]" >&2
    exit 2
fi

documents=(README.md)
mapfile -t programs < <(grep -E '^[a-z][a-z0-9_]*$' cmake/programs.txt)

# A key's value in a program's desktop entry.
entry_value() {
    sed -n "s/^$2=//p" "$1/desktop/$1.desktop.in" | head -n 1
}

# The text of one kind of part.
part() {
    local program name comment
    for program in "${programs[@]}"; do
        case $1 in
            list)
                name=$(entry_value "$program" Name)
                comment=$(entry_value "$program" Comment)
                echo "- **$name** (\`$program/\`): $comment."
                ;;
            list-ru)
                name=$(entry_value "$program" 'Name\[ru\]')
                comment=$(entry_value "$program" 'Comment\[ru\]')
                echo "- «$name» ($(entry_value "$program" Name)). $comment."
                ;;
            screenshots)
                echo "![$(entry_value "$program" Name)]($program/docs/$program.png)"
                ;;
            *)
                echo "program-texts: no kind of part '$1'" >&2
                return 1
                ;;
        esac
    done
}

# The document with every part written anew.
rewritten() {
    local line kind=""
    while IFS= read -r line || [[ -n $line ]]; do
        if [[ -n $kind ]]; then
            if [[ $line == "<!-- end of programs -->" ]]; then
                part "$kind"
                echo "$line"
                kind=""
            fi
            continue
        fi
        echo "$line"
        if [[ $line =~ ^\<!--\ programs:\ ([a-z-]+)\ --\>$ ]]; then
            kind=${BASH_REMATCH[1]}
        fi
    done <"$1"
    if [[ -n $kind ]]; then
        echo "program-texts: $1 has no end to its part '$kind'" >&2
        return 1
    fi
}

stale=()
for document in "${documents[@]}"; do
    new=$(rewritten "$document")
    if [[ $new != "$(cat "$document")" ]]; then
        if $check; then
            stale+=("$document")
        else
            printf '%s\n' "$new" >"$document"
            echo "program-texts: wrote $document"
        fi
    fi
done
if ((${#stale[@]} > 0)); then
    echo "program-texts: the programs' parts of ${stale[*]} are not those of" \
        "cmake/programs.txt; tools/program-texts.sh writes them" >&2
    exit 1
fi
