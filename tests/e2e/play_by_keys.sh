#!/usr/bin/env bash
# Plays one whole game with the keyboard alone through the real program under Xvfb and openbox:
# Ctrl+O and the path typed into the Open dialog, the keyboard's cell walked to each stripe and
# turned, the summary box closed with Enter, then Alt+F4. The keyboard's cell is seen on the board.
# Usage: play_by_keys.sh TAMRI PLAN_DRAGS PICTURE OUT_DIR
set -euo pipefail
tamri=$1 plan=$2 picture=$3 out=$4
size=1280x1024 seed=7 difficulty=1
mkdir -p "$out"
source "$(dirname "${BASH_SOURCE[0]}")/headless.sh"
start_display 1600x1200
"$tamri" --size "$size" --seed "$seed" >"$work/tamri.log" 2>&1 &
game=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$game" --name 'TAMRI' | head -n 1) \
    || fail "no game window"
shot() { import -window "$window" "$out/$1.png"; }
sleep 1

# The Open dialog takes the path typed into its file name box.
xdotool key ctrl+o
[ -n "$(other_window "$game" "$window")" ] || fail "Ctrl+O opened no dialog"
sleep 0.5
xdotool type --delay 5 "$picture"
xdotool key Return
sleep 4 # the preview, then the scrambled board

"$plan" "$size" "$seed" "$difficulty" --keys >"$work/keys"
[ -s "$work/keys" ] || fail "no keys planned"
first=1
while read -r key; do
    xdotool key "$key"
    if [ "$first" = 1 ]; then
        sleep 0.3
        shot cursor # the keyboard's cell, drawn once a key is used
        first=0
    fi
    sleep 0.03
done <"$work/keys"

[ -n "$(other_window "$game" "$window")" ] || fail "no summary box after $(wc -l <"$work/keys") keys"
shot solved
xdotool key Return # the box's Exit
sleep 0.5
xdotool search --onlyvisible --pid "$game" 2>/dev/null | grep -qvx "$window" && fail "the summary box did not close"
xdotool key alt+F4
status=0
timeout 10 tail --pid="$game" -f /dev/null || fail "the game did not end after Alt+F4"
wait "$game" || status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status: $(cat "$work/tamri.log")"
echo "e2e: solved with $(wc -l <"$work/keys") keys and no mouse; screenshots in $out"
