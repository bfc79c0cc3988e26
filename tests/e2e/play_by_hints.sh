#!/usr/bin/env bash
# Plays one whole game at XTRA by the hint key alone through the real program under Xvfb and
# openbox: D to XTRA, Ctrl+O and the path typed, then H until the picture is whole. Each third H
# makes one move, the game ends in its least moves (XTRA's full score of 500), and the records keep
# the solve as helped. Screenshots of the first hint's two levels and of the summary.
# Usage: play_by_hints.sh TAMRI PICTURE OUT_DIR
set -euo pipefail
tamri=$1 picture=$2 out=$3
mkdir -p "$out"
source "$(dirname "${BASH_SOURCE[0]}")/headless.sh"
start_accessibility
start_display 1600x1200
start_game --size 1280x1024 --seed 7
window=$(timeout $((60 * slow)) xdotool search --sync --onlyvisible --pid "$game" --name 'TAMRI' | head -n 1) \
    || fail "no game window"
await_state "the start" '^TAMRI: home page'
for _ in 1 2 3; do xdotool key d; done
await_state "the difficulty" 'difficulty XTRA$'

open_by_keys "$window" "$picture" "the Open dialog"
await_state "the opened picture" '^TAMRI: playing at XTRA, 0 moves$'
settled_shot "the board" "$work/board.xwd" x_shot "$window"

# hint_shot LEVEL: the first hint's overlay, which alone must change the board on the screen.
hint_shot() {
    settled_shot "hint level $1" "$work/level$1.xwd" x_shot "$window"
    [ "$(pixels_differing "$work/board.xwd" "$work/level$1.xwd")" -gt 0 ] || fail "hint level $1 drew nothing"
    convert "$work/level$1.xwd" "$out/hint-level-$1.png"
}

moves=0
while :; do
    for level in 1 2; do
        xdotool key h
        await_state "move $((moves + 1)), hint level $level" ", hint level $level\$"
        [ "$moves" != 0 ] || hint_shot "$level"
    done
    xdotool key h
    moves=$((moves + 1))
    await_state "the hint's move $moves" "(, $moves moves?|game over, .*)\$"
    case $state in *"game over"*) break ;; esac
    [ "$moves" -lt 200 ] || fail "hints made 200 moves and the picture is not whole"
done
[[ $state == *"game over, DONE! Score: 500" ]] || fail "hints alone did not solve in the least moves: $state"

[ -n "$(other_window "$game" "$window")" ] || fail "no summary box after $moves hinted moves"
settled_shot "the summary" "$work/summary.xwd" x_shot root
convert "$work/summary.xwd" "$out/summary.png"
xdotool key Return # the box's Exit
only_window "$game" "$window" || fail "the summary box did not close"
close_and_check "$game" "the game played by hints" alt+F4
records="$XDG_DATA_HOME/Local AppWizard-Generated Applications/TAMRI/records.json"
grep -q '"helped": 1' "$records" || fail "the records do not keep the solve as helped: $(cat "$records")"
echo "e2e: solved by hints alone in $moves moves; screenshots in $out"
