#!/usr/bin/env bash
# Installs the build into an empty prefix and checks what lands there: exactly the listed files,
# each icon of the size its folder names, a desktop entry whose program and icon are installed,
# and AppStream data that validates as an installed tree.
# Usage: check_install.sh CMAKE BUILD_DIR EXPECTED_LIST WORK_DIR
set -euo pipefail
cmake=$1 build=$2 expected=$3 prefix=$4/prefix
fail() { echo "install: $*" >&2; exit 1; }

rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

diff -u <(LC_ALL=C sort "$expected") <(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) \
    || fail "the installed files differ from $expected (-: listed, +: installed)"

for png in "$prefix"/share/icons/hicolor/*/apps/*.png; do
    folder=$(basename "$(dirname "$(dirname "$png")")")
    size=$(identify -format '%wx%h' "$png")
    [ "$size" = "$folder" ] || fail "${png#"$prefix"/} is $size"
done

desktop=("$prefix"/share/applications/*.desktop)
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "${desktop[0]}")
icon=$(sed -n 's/^Icon=//p' "${desktop[0]}")
[ -x "$prefix/bin/$program" ] || fail "the desktop entry starts '$program', which is not in bin/"
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "the desktop entry's icon '$icon' is not installed"

appstreamcli validate-tree --no-net --pedantic "$prefix"
