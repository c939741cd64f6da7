#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that are missing, and only those:
#   tools/setup.sh [--test] [package...]
# Without --test, what building and running the programs takes (the run
# command); with --test, also what the tests, the benchmarks, the clang build,
# the sanitizers, the fuzzing and the package check take (the test command).
# Further packages may be named. Safe to run again. When another installation
# holds apt's lock, it waits for it (up to ten minutes) instead of failing.
set -euo pipefail

# Building and running: the compiler and build tools, Qt 6 Widgets, the SVG
# icon engine that draws the window icons, and the metric-compatible fonts that
# stand in for Arial, Courier New and MS Sans Serif.
packages=(
    cmake
    ninja-build
    g++
    qt6-base-dev
    libqt6svg6
    fonts-liberation
)
if [[ ${1:-} == --test ]]; then
    shift
    packages+=(
        # the unit tests and the benchmarks (Qt Test comes with qt6-base-dev)
        libgtest-dev
        libgmock-dev
        libbenchmark-dev
        # the clang build, tools/fuzz-parse.sh (libFuzzer) and readable
        # sanitizer stacks
        clang
        libclang-rt-14-dev
        llvm
        # tools/check-package.sh: Debian's build flags and dependency lookup,
        # the file type test CPack runs, and the checks of the package
        dpkg-dev
        file
        lintian
        desktop-file-utils
        appstream
    )
fi
if [[ $# -gt 0 ]]; then
    packages+=("$@")
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if [[ ${#missing[@]} -eq 0 ]]; then
    exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
lock_wait=600

# apt-get waits for dpkg's lock by itself (DPkg::Lock::Timeout), but not for
# the lock of the package lists that "apt-get update" takes; a run that stops
# on a lock is tried again until the time is up.
apt_get() {
    local log deadline=$((SECONDS + lock_wait))
    log=$(mktemp)
    while true; do
        if "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout="$lock_wait" "$@" 2>&1 | tee "$log"; then
            rm -f "$log"
            return 0
        fi
        if grep -q -E 'Could not get lock|Unable to lock' "$log" && ((SECONDS < deadline)); then
            echo "setup: another installation holds apt's lock; trying again in 5 s" >&2
            sleep 5
            continue
        fi
        rm -f "$log"
        return 1
    done
}

apt_get update -q
apt_get install -y -q --no-install-recommends "${missing[@]}"
