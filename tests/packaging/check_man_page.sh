#!/usr/bin/env bash
# The man page formats without a warning and names every option the program's --help lists,
# in both the dash and the slash forms.
# Usage: check_man_page.sh MAN_PAGE TAMRI
set -euo pipefail
page=$1 tamri=$2
fail() { echo "man page: $*" >&2; exit 1; }

warnings=$(groff -man -Tascii -ww -z "$page" 2>&1)
[ -z "$warnings" ] || fail "$warnings"

help=$("$tamri" --help)
options=$( { grep -oE '^ +-[-A-Za-z]+' <<<"$help" || true; grep -oE '/[A-Za-z]+' <<<"$help" || true; } | tr -d ' ')
[ -n "$options" ] || fail "found no options in the output of --help"
source=$(sed 's/\\-/-/g' "$page")
for option in $options; do
    grep -qE -- "(^|[ \"])$option([ \",]|$)" <<<"$source" || fail "$option is not documented"
done
