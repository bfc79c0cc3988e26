#!/usr/bin/env bash
# A game in progress outlives the program. The real program under Xvfb and openbox: a picture named
# on the command line, half its solving drags, then the game ended by SIGNAL (KILL as a crash or a
# power cut, TERM as at logout). Started again with no picture named, in the same XDG folders, it
# tells screen readers it resumed; its window then matches the one before the signal pixel for
# pixel, and the remaining drags solve it, the records counting the moves of both runs.
# Usage: resume_game.sh TAMRI PLAN_DRAGS PICTURE OUT_DIR SIGNAL
set -euo pipefail
tamri=$1 plan=$2 picture=$3 out=$4 signal=$5
size=1280x1024 screen=1600x1200 seed=42 difficulty=1
mkdir -p "$out"
source "$(dirname "${BASH_SOURCE[0]}")/headless.sh"
start_accessibility
start_display "$screen"
client_height=${size#*x}

# game_window: the game's main window, once it shows; its game area's origin in origin_x, origin_y.
game_window() {
    local x y height
    window=$(timeout $((60 * slow)) xdotool search --sync --onlyvisible --pid "$game" --name 'TAMRI' | head -n 1) \
        || fail "no game window"
    read -r x y _ height < <(window_geometry "$window")
    origin_x=$x origin_y=$((y + height - client_height)) # the menu bar sits above the game area
}

"$plan" "$size" "$seed" "$difficulty" >"$work/drags"
drags=$(wc -l <"$work/drags")
[ "$drags" -ge 2 ] || fail "a plan of $drags drags leaves nothing to resume"
first=$((drags / 2))

start_game --size "$size" --seed "$seed" "$picture"
game_window
await_state "the board" '^TAMRI: playing at .*, 0 moves$'
drag_through "$work/drags" 1 "$first" "$origin_x" "$origin_y"
settled_shot "the board before SIG$signal" "$work/before.xwd" x_shot "$window"
convert "$work/before.xwd" "$out/before.png"
if [ "$signal" = TERM ]; then
    close_and_check "$game" "the first run" # SIGTERM, and a clean end with status 0
else
    kill -"$signal" "$game"
    wait "$game" 2>/dev/null || true
    game=""
fi
[ -s "$saved_game" ] || fail "no saved game after SIG$signal"

start_game --size "$size"
game_window
await_state "the resumed game" "^TAMRI: playing at .*, $first moves?, resumed\$"
settled_shot "the resumed board" "$work/after.xwd" x_shot "$window"
convert "$work/after.xwd" "$out/after.png"
read -r differing box < <(changes "$work/before.xwd" "$work/after.xwd")
[ "$differing" -eq 0 ] || fail "the resumed window differs from the one before SIG$signal in $differing pixels ($box)"

drag_through "$work/drags" $((first + 1)) "$drags" "$origin_x" "$origin_y"
await_state "the winning drag" '^TAMRI: game over, DONE!'
records="$XDG_DATA_HOME/Local AppWizard-Generated Applications/TAMRI/records.json"
for _ in $(seq $((600 * slow))); do
    moves=$(python3 -c 'import json, sys
pictures = json.load(open(sys.argv[1]))["pictures"]
print(next(iter(pictures.values()))["difficulties"]["1"]["fewestMoves"])' "$records" 2>/dev/null) && break
    sleep 0.1
done
[ "${moves:-}" = "$drags" ] || fail "the records count ${moves:-no} moves for a game of $drags drags over two runs"
summary=$(other_window "$game" "$window")
[ -n "$summary" ] || fail "no summary box"
xdotool key Return
only_window "$game" "$window" || fail "the summary box did not close"
close_and_check "$game" "the resumed game" alt+F4
[ ! -e "$saved_game" ] || fail "a solved game left its save"
echo "e2e: resumed after SIG$signal at move $first of $drags; screenshots in $out"
