#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package as a packager would and checks what it holds:
#   tools/check-package.sh [build-dir]      (default: build-deb)
# The directory is configured without a preset, with Debian's own build flags
# (dpkg-buildflags, every hardening feature on, bind-now included) and without
# the tests, like a distribution's build. Exits non-zero, naming every fault,
# when the package lacks a program, a desktop entry, an icon, a metainfo file,
# a manual page, its copyright file or its changelog; when its dependencies
# are not those the programs need; when a desktop entry or metainfo file does
# not validate; when lintian finds an error, a warning or a missing hardening
# feature; or when a plain cmake --install puts a copyright file where a
# distribution's packaging puts its own.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:-build-deb}
package_name=algebra-drills
# Debian 13 renamed some libraries for the 64-bit time ABI (libqt6core6t64),
# so a library's name may carry that suffix.
required_depends=(fonts-liberation qt6-svg-plugins libqt6svg6 libqt6widgets6 libqt6gui6 libqt6core6)

tools/setup.sh --check dpkg-dev file lintian desktop-file-utils appstream || exit 2

# The flags are given on every configure, so that a directory configured
# before is built with them too. As Debian's CMake builds do, the build type is
# None, so that only these flags apply, and the preprocessor's flags go with
# the compiler's.
buildflags() {
    DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"
}
cmake -S . -B "$build_dir" -G Ninja \
    -DCMAKE_BUILD_TYPE=None \
    -DBUILD_TESTING=OFF \
    -DCMAKE_CXX_FLAGS="$(buildflags CXXFLAGS) $(buildflags CPPFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(buildflags LDFLAGS)" >/dev/null
cmake --build "$build_dir"
# The programs and their desktop ids, as the build lists them.
mapfile -t programs < <(cut -d ' ' -f 1 "$build_dir/programs.txt")
mapfile -t app_ids < <(cut -d ' ' -f 2 "$build_dir/programs.txt")

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
deb="$build_dir/${package_name}_${version}_$(dpkg --print-architecture).deb"
rm -f "$deb"
(cd "$build_dir" && cpack -G DEB)
if [[ ! -f "$deb" ]]; then
    echo "check-package: cpack did not make $deb" >&2
    exit 1
fi

faults=()
fault() {
    faults+=("$1")
    echo "FAULT: $1" >&2
}

contents=$(dpkg-deb -c "$deb" | awk '{ print $1 " " $NF }')
has_file() {
    grep -q -x -F -- "$1 ./usr/$2" <<<"$contents"
}

control_field() {
    dpkg-deb -f "$deb" "$1"
}

[[ $(control_field Package) == "$package_name" ]] ||
    fault "Package is '$(control_field Package)', not $package_name"
[[ $(control_field Version) == "$version" ]] ||
    fault "Version is '$(control_field Version)', not the project version $version"
[[ $(control_field Section) == education ]] ||
    fault "Section is '$(control_field Section)', not education"

# Depends is a comma-separated list of "name (version)" alternatives.
depends=$(control_field Depends)
for dependency in "${required_depends[@]}"; do
    grep -q -E "(^|[ ,|])${dependency}(t64)?( |,|$)" <<<"$depends" ||
        fault "Depends does not name $dependency: $depends"
done

# The Wayland platform, through which the windows run natively on a Wayland
# desktop, is recommended.
[[ $(control_field Recommends) == *qt6-wayland* ]] ||
    fault "Recommends does not name qt6-wayland: $(control_field Recommends)"

for i in "${!programs[@]}"; do
    program=${programs[$i]}
    app_id=${app_ids[$i]}
    has_file -rwxr-xr-x "bin/$program" ||
        fault "no executable usr/bin/$program"
    has_file -rw-r--r-- "share/applications/$app_id.desktop" ||
        fault "no desktop entry usr/share/applications/$app_id.desktop"
    has_file -rw-r--r-- "share/icons/hicolor/scalable/apps/$app_id.svg" ||
        fault "no icon usr/share/icons/hicolor/scalable/apps/$app_id.svg"
    has_file -rw-r--r-- "share/metainfo/$app_id.metainfo.xml" ||
        fault "no metainfo usr/share/metainfo/$app_id.metainfo.xml"
    for man_dir in man1 ru/man1; do
        has_file -rw-r--r-- "share/man/$man_dir/$program.1.gz" ||
            fault "no manual page usr/share/man/$man_dir/$program.1.gz"
    done
done
for doc in copyright changelog.gz; do
    has_file -rw-r--r-- "share/doc/$package_name/$doc" ||
        fault "no usr/share/doc/$package_name/$doc"
done

# Without a home page, AppStream 1.0 warns url-homepage-missing, which is
# true; that one warning is accepted, and every other still fails. Releases
# before it (Debian 12's 0.16) have no such warning and no override for it.
appstream_options=(--no-net)
homepage=$(sed -n 's/^DRILL_HOMEPAGE_URL:STRING=//p' "$build_dir/CMakeCache.txt")
appstream_version=$(appstreamcli --version | grep -o -E '[0-9]+(\.[0-9]+)+' | head -n 1)
override="share/lintian/overrides/$package_name"
if [[ -z $homepage ]] && dpkg --compare-versions "$appstream_version" ge 1.0; then
    appstream_options+=(--override=url-homepage-missing=info)
    has_file -rw-r--r-- "$override" ||
        fault "no lintian override usr/$override for the missing home page"
elif grep -q -F "./usr/$override" <<<"$contents"; then
    fault "usr/$override is packed, but lintian has nothing to be told"
fi

root=$(mktemp -d)
plain=$(mktemp -d)
trap 'rm -rf "$root" "$plain"' EXIT
dpkg-deb -x "$deb" "$root"

for i in "${!programs[@]}"; do
    program=${programs[$i]}
    app_id=${app_ids[$i]}
    desktop="$root/usr/share/applications/$app_id.desktop"
    metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
    if [[ -f "$desktop" ]]; then
        desktop-file-validate "$desktop" ||
            fault "$app_id.desktop does not pass desktop-file-validate"
        grep -q -x "Exec=$program" "$desktop" ||
            fault "$app_id.desktop does not run $program"
        grep -q -x "Icon=$app_id" "$desktop" ||
            fault "$app_id.desktop does not name the icon $app_id"
    fi
    if [[ -f "$metainfo" ]]; then
        appstreamcli validate "${appstream_options[@]}" "$metainfo" ||
            fault "$app_id.metainfo.xml does not pass appstreamcli validate"
        # The newest release comes first and must be the one being packed.
        newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
        [[ "$newest" == "$version" ]] ||
            fault "$app_id.metainfo.xml names release '$newest' first, not $version"
    fi
done

# The tree check joins each metainfo file to its desktop entry and icon.
appstreamcli validate-tree "${appstream_options[@]}" "$root" ||
    fault "the installed tree does not pass appstreamcli validate-tree"

# lintian with every tag shown, pedantic and informational ones included;
# errors, warnings and any missing hardening feature are faults.
lintian_report=$(lintian --pedantic --display-info --fail-on none "$deb" 2>&1 |
    grep -v -x 'running with root privileges is not recommended!' || true)
if [[ -n "$lintian_report" ]]; then
    echo "$lintian_report"
fi
while IFS= read -r tag; do
    fault "lintian: $tag"
done < <(grep -E '^[EW]: |hardening' <<<"$lintian_report" || true)

# A plain install leaves /usr/share/doc/<package> to the distribution.
DESTDIR="$plain" cmake --install "$build_dir" --prefix /usr >/dev/null
if [[ -e "$plain/usr/share/doc/$package_name/copyright" ]]; then
    fault "cmake --install puts a copyright file in usr/share/doc/$package_name"
fi

if [[ ${#faults[@]} -gt 0 ]]; then
    echo "check-package: $deb has ${#faults[@]} fault(s):" >&2
    printf '  %s\n' "${faults[@]}" >&2
    exit 1
fi
echo "check-package: $deb holds every program and passes every check"
