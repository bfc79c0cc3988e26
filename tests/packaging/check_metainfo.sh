#!/usr/bin/env bash
# The AppStream metainfo validates, names the project's licence and version (as its newest
# release), and shows only screenshots the repository has (once it has a screenshots folder).
# Usage: check_metainfo.sh METAINFO VERSION SCREENSHOT_DIR
set -euo pipefail
metainfo=$1 version=$2 screenshots=$3
fail() { echo "metainfo: $*" >&2; exit 1; }

appstreamcli validate --no-net --pedantic "$metainfo"

# The program's licence, as the LICENSE file and the package's copyright file give it.
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "the project licence is not GPL-3.0-or-later"

newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
[ "$newest" = "$version" ] || fail "the newest release is '$newest', the project is at $version"

if [ -d "$screenshots" ]; then
    for image in $(sed -n 's|.*<image>.*/\([^/]*\)</image>.*|\1|p' "$metainfo"); do
        [ -f "$screenshots/$image" ] || fail "screenshot $image is not in $screenshots"
    done
fi
