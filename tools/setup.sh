#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, and only those
# that are missing. Safe to run again.
set -euo pipefail

packages=(
    cmake
    ninja-build
    g++
    qt6-base-dev
    libgl-dev
    libgtest-dev
    libgmock-dev
    libbenchmark-dev
    fonts-liberation
    # draws the SVG window icons, which the widget tests look at
    libqt6svg6
    # for tools/fuzz-parse.sh (libFuzzer) and readable sanitizer stacks
    clang
    libclang-rt-14-dev
    llvm
    # for tools/check-package.sh
    desktop-file-utils
    appstream
    dpkg-dev
)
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
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
