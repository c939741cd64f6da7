#!/usr/bin/env bash
# Builds everything and runs every test: the normal build, the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, a bounded fuzzing run of the
# leading-number parse, and a check of the Debian package.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
cmake --preset default
cmake --build --preset default
ctest --preset default

# The whole suite again, built with the sanitizers, into build-asan/.
tools/check-sanitizers.sh

# The parse against its plain reference for a minute, built with clang.
tools/fuzz-parse.sh 60

# The .deb builds and holds the three programs with their desktop files.
tools/check-package.sh build
