#!/usr/bin/env bash
# Builds the Debian package from the build and checks it: the listed files under /usr, the
# package's name and section, and dependencies that include the libraries dpkg-shlibdeps found
# and the run-time needs it cannot see.
# Usage: check_deb.sh CPACK BUILD_DIR EXPECTED_LIST WORK_DIR
set -euo pipefail
cpack=$1 build=$2 expected=$3 out=$4/deb
fail() { echo "package: $*" >&2; exit 1; }

rm -rf "$out"
"$cpack" --config "$build/CPackConfig.cmake" -B "$out" >"$4/cpack.log" 2>&1 \
    || { cat "$4/cpack.log"; fail "cpack failed"; }
debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb in $out"
deb=${debs[0]}

diff -u <(sed 's|^|usr/|' "$expected" | LC_ALL=C sort) \
    <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort) \
    || fail "the packaged files differ from $expected (-: listed, +: packaged)"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = tamri ] || fail "package name is '$(field Package)'"
[ "$(field Section)" = games ] || fail "section is '$(field Section)'"
depends=$(field Depends | tr ',' '\n' | sed 's/(.*//; s/ //g')
for needed in libqt6widgets6 libsdl2-2.0-0 qt6-qpa-plugins qt6-wayland qt6-image-formats-plugins fonts-liberation; do
    grep -qx "$needed" <<<"$depends" || fail "Depends lacks $needed: $(field Depends)"
done
