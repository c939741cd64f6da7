#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A program's window under the desktop's own theme:
#   desktop_theme.sh PROGRAM_DESKTOP_PALETTE_TEST
# On a virtual X server of its own, the test program first records each step
# of its run as a plain desktop paints it, then works the same run under Qt's
# GTK platform theme with GNOME's dark style (Adwaita:dark) and compares every
# step with its recording, pixel for pixel; then, where Debian packs KDE's
# platform theme for Qt 6 (plasma-integration, Debian 13 on), the same under it
# with KDE's Breeze Dark colours. Fails, saying why, where the X server cannot
# start or a theme does not load.
set -euo pipefail

test_program=${1:?usage: desktop_theme.sh PROGRAM_DESKTOP_PALETTE_TEST}

if ! command -v Xvfb >/dev/null; then
    echo "desktop_theme: Xvfb is not installed (Debian's xvfb; tools/setup.sh --test installs it)" >&2
    exit 2
fi

work=$(mktemp -d)
server_pid=
finish() {
    if [[ -n "$server_pid" ]]; then
        kill "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap finish EXIT

# The server picks a free display itself and writes its number to the pipe.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server_pid=$!
if ! read -r -t 20 display_number <"$work/display"; then
    echo "desktop_theme: the virtual X server did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 2
fi

mkdir -m 0700 "$work/runtime" "$work/paintings"
export DISPLAY=":$display_number" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
unset WAYLAND_DISPLAY QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE GTK_THEME
# GTK looks for an accessibility bus that this server has none of.
export NO_AT_BRIDGE=1

# A desktop has a session bus, on which Qt 6.8's GTK theme listens for changes
# of the colour scheme.
session=()
if command -v dbus-run-session >/dev/null; then
    session=(dbus-run-session --)
fi
echo "desktop_theme: a plain desktop"
DRILL_THEME_PAINTINGS="record:$work/paintings" "${session[@]}" "$test_program"
echo "desktop_theme: Qt's GTK theme, Adwaita:dark"
QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark \
    DRILL_THEME_PAINTINGS="compare:$work/paintings" "${session[@]}" "$test_program"

# KDE's platform theme reads the colour scheme from kdeglobals, as Plasma
# writes it there when Breeze Dark is chosen.
kde_theme=(/usr/lib/*/qt6/plugins/platformthemes/KDEPlasmaPlatformTheme6.so)
if [[ ! -e ${kde_theme[0]} ]]; then
    echo "desktop_theme: KDE's platform theme for Qt 6 is not packed on this release (plasma-integration); not run"
    exit 0
fi
breeze_dark=/usr/share/color-schemes/BreezeDark.colors
if [[ ! -e $breeze_dark ]]; then
    echo "desktop_theme: KDE's Breeze Dark colours are not installed ($breeze_dark)" >&2
    exit 2
fi
mkdir -p "$work/config"
cp "$breeze_dark" "$work/config/kdeglobals"
echo "desktop_theme: KDE's platform theme, Breeze Dark"
XDG_CONFIG_HOME="$work/config" XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true \
    QT_QPA_PLATFORMTHEME=kde \
    DRILL_THEME_PAINTINGS="compare:$work/paintings" "${session[@]}" "$test_program"
