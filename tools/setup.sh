#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that are missing, and only those:
#   tools/setup.sh [--test] [package...]
# Without --test, what building and running the programs takes (the run
# command); with --test, also what the tests, the benchmarks, the clang build,
# the sanitizers, the fuzzing, the package check and the style check take (the
# test command), and the regional settings the tests read the mean mark under.
# Further packages may be named. Safe to run again. When another installation
# holds apt's lock, it waits for it (up to ten minutes) instead of failing.
#
#   tools/setup.sh --check [--test] [package...]
# installs nothing: it names the packages of that choice that are missing and
# the command that installs them, and fails if any is. The other tools check
# so for what they need, and leave installing to the person running them.
#
# Made for Debian 12 and Debian 13. Where the two name a thing differently, the
# name is chosen by what the archive offers, never by a version written here.
set -euo pipefail

with_tests=false
check_only=false
while [[ ${1:-} == --* ]]; do
    case $1 in
        --test) with_tests=true ;;
        --check) check_only=true ;;
        *)
            echo "usage: tools/setup.sh [--check] [--test] [package...]" >&2
            exit 2
            ;;
    esac
    shift
done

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

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# Whether the archive, as apt last read it, has a package of this name.
offered() {
    apt-cache policy "$1" 2>/dev/null | grep -E '^  Candidate: [^(]' >/dev/null
}

# The package lists are read at most once a run, and only when a choice needs
# them or something is missing.
lists_read=false
read_lists() {
    if ! $lists_read; then
        apt_get update -q
        lists_read=true
    fi
}

# Sets chosen to the first of the names that is installed or that the archive
# offers. Without package lists (a fresh machine, or lists cleaned away) the
# archive seems to offer nothing, not even apt itself, so they are read first.
# A check reads no lists: it takes the first name installed or offered as apt
# last read it, or else the first.
choose() {
    local name
    if ! $check_only && ! offered apt; then
        read_lists
    fi
    for name in "$@"; do
        if installed "$name" || offered "$name"; then
            chosen=$name
            return
        fi
    done
    # A check without lists to read names the first, as missing.
    if $check_only; then
        chosen=$1
        return
    fi
    echo "setup: the archive offers none of: $*" >&2
    exit 1
}

# Building and running: the compiler and build tools, Qt 6 Widgets, Qt's SVG
# icon engine that draws the window icons (its own package since Debian 13, in
# the SVG library before), and the metric-compatible fonts that stand in for
# Arial, Courier New and MS Sans Serif.
run_packages=(
    cmake
    ninja-build
    g++
    qt6-base-dev
    fonts-liberation
)
choose qt6-svg-plugins libqt6svg6
run_packages+=("$chosen")
test_packages=(
    # the unit tests and the benchmarks (Qt Test comes with qt6-base-dev)
    libgtest-dev
    libgmock-dev
    libbenchmark-dev
    # the clang build, tools/fuzz-parse.sh (libFuzzer), readable
    # sanitizer stacks, and the check that every file includes what it uses
    clang
    libclang-rt-dev
    llvm
    iwyu
    # the regional settings of the mean-mark tests
    locales
    # <program>.orca: the screen reader under a virtual X server, with
    # its own session bus (dbus-daemon, dbus-send) and accessibility bus,
    # the keyboard the pupil types on, the test's Python with the AT-SPI
    # bindings it reads the window through, and pgrep, by which Orca and
    # the test see another Orca running
    orca
    xvfb
    xdotool
    dbus-daemon
    dbus-bin
    at-spi2-core
    python3
    python3-gi
    gir1.2-atspi-2.0
    procps
    # <program>.desktop_theme: Qt's GTK platform theme, through which
    # GNOME's dark style reaches Qt programs, on the same virtual X server
    qt6-gtk-platformtheme
    # <program>.wayland_session and <program>.x11_session: a real Wayland
    # compositor (weston, on the virtual X server) with Qt's Wayland
    # platform, a real X11 window manager (mutter, GNOME's), and the window
    # manager's view of a window (xprop)
    weston
    qt6-wayland
    mutter
    x11-utils
    # tools/check-package.sh: Debian's build flags and dependency lookup,
    # the file type test CPack runs, and the checks of the package
    dpkg-dev
    file
    lintian
    desktop-file-utils
    appstream
    # tools/check-style.sh: the formatting of the C++ files, the shell
    # scripts and the Python
    clang-format
    shellcheck
    pyflakes3
)
packages=("${run_packages[@]}")
if $with_tests; then
    packages+=("${test_packages[@]}")
    # <program>.desktop_theme also paints under KDE's platform theme where the
    # archive packs it for Qt 6 (Debian 13 on; Debian 12's is Qt 5's only).
    $check_only || offered apt || read_lists
    if apt-cache depends plasma-integration 2>/dev/null | grep -q -E 'Depends: libqt6gui6'; then
        packages+=(plasma-integration)
    fi
fi
if [[ $# -gt 0 ]]; then
    packages+=("$@")
fi

missing=()
for package in "${packages[@]}"; do
    if ! installed "$package"; then
        missing+=("$package")
    fi
done

if $check_only; then
    if [[ ${#missing[@]} -eq 0 ]]; then
        exit 0
    fi
    # The command that installs them: --test for those of the test command,
    # and any other by its name.
    command=(tools/setup.sh)
    extra=()
    for package in "${missing[@]}"; do
        if [[ " ${test_packages[*]} " == *" $package "* ]]; then
            [[ ${command[*]} == *--test* ]] || command+=(--test)
        elif [[ " ${run_packages[*]} " != *" $package "* ]]; then
            extra+=("$package")
        fi
    done
    command+=("${extra[@]}")
    echo "setup: not installed: ${missing[*]}; ${command[*]} installs them" >&2
    exit 1
fi

if [[ ${#missing[@]} -gt 0 ]]; then
    echo "Installing missing packages: ${missing[*]}"
    read_lists
    apt_get install -y -q --no-install-recommends "${missing[@]}"
fi

# The mean mark is read under Russian and under American settings; a fresh
# machine has neither generated.
if $with_tests; then
    wanted_locales=(ru_RU.UTF-8 en_US.UTF-8)
    have=$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | sed 's/utf-8/utf8/')
    to_make=()
    for wanted in "${wanted_locales[@]}"; do
        short=$(tr '[:upper:]' '[:lower:]' <<<"$wanted" | sed 's/utf-8/utf8/')
        grep -q -x -F "$short" <<<"$have" || to_make+=("$wanted")
    done
    if [[ ${#to_make[@]} -gt 0 ]]; then
        echo "Generating the regional settings: ${to_make[*]}"
        for wanted in "${to_make[@]}"; do
            # locale-gen makes what /etc/locale.gen lists uncommented.
            "${sudo_cmd[@]}" sed -i "s/^# *\\(${wanted} UTF-8\\)\$/\\1/" /etc/locale.gen
            grep -q -x "${wanted} UTF-8" /etc/locale.gen ||
                echo "${wanted} UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
        done
        "${sudo_cmd[@]}" locale-gen
    fi
fi
