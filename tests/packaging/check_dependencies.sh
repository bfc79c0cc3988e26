#!/usr/bin/env bash
# check_dependencies.sh README SCRIPTS_DIR: the README's Dependencies table names exactly the
# packages the scripts install, each once and with its reason. The scripts' packages are the
# TAMRI_*_PACKAGES lists of SCRIPTS_DIR/lib/common.sh and any package a script names itself in a
# call of ensure_packages.
set -euo pipefail
readme=$1 scripts=$2

# Sourced rather than read, so that the lists are what the scripts see.
source "$scripts/lib/common.sh"
scripts_packages() {
    local list
    for list in $(compgen -A variable | grep -E '^TAMRI_[A-Z_]+_PACKAGES$'); do
        local -n packages=$list
        printf '%s\n' "${packages[@]}"
    done
    # Literal names among ensure_packages' arguments, calls continued over several lines included.
    find "$scripts" -type f -exec sed -e ':a' -e '/\\$/N; s/\\\n//; ta' {} + |
        grep -E '^[[:space:]]*ensure_packages[[:space:]]' |
        tr -s ' \t' '\n' | grep -vE '^(ensure_packages|)$' | grep -vE '[$"'\'']' || true
}

# Rows of the table under "## Dependencies", header and rule left out: "NAMES<TAB>REASON".
table_rows() {
    awk '/^## /{ inside = ($0 == "## Dependencies") ; next }
         inside && /^\|/ {
             n = split($0, cell, "|")
             names = cell[2]; reason = cell[3]
             gsub(/^[ \t]+|[ \t]+$/, "", names); gsub(/^[ \t]+|[ \t]+$/, "", reason)
             if (names == "package" || names ~ /^-+$/) next
             print names "\t" reason
         }' "$readme"
}

rows=$(table_rows)
if [ -z "$rows" ]; then
    echo "$readme: no Dependencies table found" >&2
    exit 1
fi
table_packages=$(cut -f1 <<<"$rows" | tr ',' '\n' | tr -d ' `' | grep -v '^$')
wanted=$(scripts_packages | sort -u)

status=0
report() { # report MESSAGE LINES
    [ -z "$2" ] && return 0
    echo "$1: $(tr '\n' ' ' <<<"$2")" >&2
    status=1
}
report "installed by the scripts but not in the README's Dependencies table" \
    "$(comm -23 <(echo "$wanted") <(sort -u <<<"$table_packages"))"
report "in the README's Dependencies table but installed by no script" \
    "$(comm -13 <(echo "$wanted") <(sort -u <<<"$table_packages"))"
report "in more than one row of the README's Dependencies table" "$(sort <<<"$table_packages" | uniq -d)"
report "rows of the README's Dependencies table without a reason" "$(awk -F'\t' '$2 == "" { print $1 }' <<<"$rows")"
[ "$status" = 0 ] && echo "The README's Dependencies table names the $(wc -l <<<"$wanted") packages the scripts install."
exit "$status"
