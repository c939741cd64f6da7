#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The full check: installs what it needs, then checks the formatting and the
# shell scripts; builds everything and runs every test with GCC (build-dev/),
# the tests that hear the programs through the real Orca (label orca) among
# them; builds and runs the same suite without those with clang (build-clang/),
# warnings as errors in both; checks that every file includes the standard
# headers it uses; runs the suite without the Orca tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer; fuzzes the leading-number
# parse for a minute; and checks the Debian package.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh --test
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
jobs=$(nproc)

# The formatting of the C++ files and the shell scripts, first, as it takes
# seconds.
tools/check-style.sh

# The Orca tests start the real screen reader and take turns, minutes in all,
# so they run once, here: what Orca hears of a window does not depend on the
# compiler that built it, and the other tests drive the same code in the clang
# and the sanitizer builds.
cmake --preset dev
cmake --build --preset dev
ctest --preset dev --parallel "$jobs"

cmake --preset clang
cmake --build --preset clang
ctest --preset clang --label-exclude orca --parallel "$jobs"

# Every file includes the standard headers it uses, so that the next
# standard library, which may bring in fewer through others, still builds it.
tools/check-includes.sh build-clang

# The whole suite again but the Orca tests, built with the sanitizers, into
# build-asan/.
tools/check-sanitizers.sh

# The parse against its plain reference for a minute, built with clang.
tools/fuzz-parse.sh 60

# The .deb, built as a packager builds it (build-deb/), holds every
# program with its desktop files and manual pages and passes lintian.
tools/check-package.sh
