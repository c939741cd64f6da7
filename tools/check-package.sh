#!/usr/bin/env bash
# Builds the Debian package in a build directory and checks what it holds:
#   tools/check-package.sh [build-dir]      (default: build)
# The directory is configured with the preset "default" when it is the default
# one and not configured yet. Exits non-zero, naming every fault, when the
# package lacks a program, a desktop entry, an icon or a metainfo file, when
# its dependencies are not those the programs need, or when a desktop entry or
# metainfo file does not validate.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:-build}
programs=(termspot rootwork rootsnap)
app_ids=(ru.algebradrills.Termspot ru.algebradrills.Rootwork ru.algebradrills.Rootsnap)
package_name=algebra-drills
required_depends=(fonts-liberation libqt6svg6 libqt6widgets6 libqt6gui6 libqt6core6)

tools/setup.sh

if [[ ! -f "$build_dir/CMakeCache.txt" ]]; then
    if [[ "$build_dir" != build ]]; then
        echo "check-package: $build_dir is not a configured build directory" >&2
        exit 2
    fi
    cmake --preset default
fi

cmake --build "$build_dir"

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
    grep -q -E "(^|[ ,|])${dependency}( |,|$)" <<<"$depends" ||
        fault "Depends does not name $dependency: $depends"
done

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
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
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
        appstreamcli validate --no-net "$metainfo" ||
            fault "$app_id.metainfo.xml does not pass appstreamcli validate"
        # The newest release comes first and must be the one being packed.
        newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
        [[ "$newest" == "$version" ]] ||
            fault "$app_id.metainfo.xml names release '$newest' first, not $version"
    fi
done

# The tree check joins each metainfo file to its desktop entry and icon.
appstreamcli validate-tree --no-net "$root" ||
    fault "the installed tree does not pass appstreamcli validate-tree"

if [[ ${#faults[@]} -gt 0 ]]; then
    echo "check-package: $deb has ${#faults[@]} fault(s):" >&2
    printf '  %s\n' "${faults[@]}" >&2
    exit 1
fi
echo "check-package: $deb holds the three programs and passes every check"
