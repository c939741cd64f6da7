#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds everything and runs every test: the whole suite built with GCC
# (build-dev/) and again with clang (build-clang/), warnings as errors in both; the
# same suite under AddressSanitizer and UndefinedBehaviorSanitizer; a bounded
# fuzzing run of the leading-number parse; and a check of the Debian package.
# Between them, a check that every file includes the standard headers it uses.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh --test
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for preset in dev clang; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done

# Every file includes the standard headers it uses, so that the next
# standard library, which may bring in fewer through others, still builds it.
tools/check-includes.sh build-clang

# The whole suite again, built with the sanitizers, into build-asan/.
tools/check-sanitizers.sh

# The parse against its plain reference for a minute, built with clang.
tools/fuzz-parse.sh 60

# The .deb, built as a packager builds it (build-deb/), holds every
# program with its desktop files and manual pages and passes lintian.
tools/check-package.sh
