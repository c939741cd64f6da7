#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the programs and every test with AddressSanitizer and
# UndefinedBehaviorSanitizer (GCC, preset "asan", into build-asan/) and runs
# every test under them but the Orca ones (label orca), which hear the real
# screen reader and run once, in the GCC build of tools/test.sh. Any sanitizer
# report fails the test it comes from.
# Warnings do not stop this build: GCC's instrumentation makes it warn falsely
# (-Wmaybe-uninitialized), and the GCC and clang builds of tools/test.sh
# already hold the same code to warnings as errors.
# Arguments go to the configure step, e.g. -DDRILL_PROGRAMS=termspot to build
# one program only; without them every program is built.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh --check libgtest-dev libgmock-dev libbenchmark-dev locales || exit 2
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
cmake --preset asan "$@"
cmake --build --preset asan
ctest --preset asan --label-exclude orca --parallel "$(nproc)"
