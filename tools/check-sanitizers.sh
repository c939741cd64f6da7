#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the programs and every test with clang under AddressSanitizer,
# LeakSanitizer and UndefinedBehaviorSanitizer (preset "clang", into
# build-clang/, warnings as errors) and runs every test under them but the
# Orca ones (label orca), which hear the real screen reader and run once, in
# the GCC build. Any sanitizer report fails the test it comes from. This is
# the clang lane of tools/test.sh, on its own.
# Arguments go to the configure step, e.g. -DDRILL_PROGRAMS=termspot to build
# one program only; without them every program is built.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh --check clang libclang-rt-dev llvm libgtest-dev libgmock-dev libbenchmark-dev locales ||
    exit 2
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
cmake --preset clang "$@"
cmake --build --preset clang
ctest --preset clang --parallel "$(nproc)"
