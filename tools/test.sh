#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
cmake --preset default
cmake --build --preset default
ctest --preset default

# The .deb builds and holds the three programs with their desktop files.
tools/check-package.sh build
