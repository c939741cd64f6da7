#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fuzzes the leading-number parse against the plain reference reading:
# tools/fuzz-parse.sh [seconds, default 60]
# Builds the libFuzzer target with clang (CMake preset fuzz, into build-fuzz/:
# a tree of its own, as CMake cannot mix compilers in one) and fails on any
# disagreement, crash or sanitizer report. Inputs that fail are left in
# build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
if ! [[ $seconds =~ ^[0-9]+$ ]] || [[ $seconds -eq 0 ]]; then
    echo "usage: tools/fuzz-parse.sh [seconds]" >&2
    exit 2
fi

tools/setup.sh --check clang libclang-rt-dev llvm || exit 2
build="build-fuzz"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

# The fuzzer grows its corpus in a scratch folder, so the seeds in the
# repository stay as they are.
work="$build/corpus"
findings="$build/findings"
mkdir -p "$work" "$findings"
echo "Fuzzing the leading-number parse for ${seconds} s"
"$build/reliability/parse_fuzz" \
    -max_total_time="$seconds" \
    -max_len=4096 \
    -timeout=10 \
    -dict=reliability/parse.dict \
    -print_final_stats=1 \
    -artifact_prefix="$findings/" \
    "$work" reliability/corpus/parse
