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
start_accessibility
start_display 1600x1200
start_game --size "$size" --seed "$seed"
window=$(timeout $((60 * slow)) xdotool search --sync --onlyvisible --pid "$game" --name 'TAMRI' | head -n 1) \
    || fail "no game window"
await_state "the start" '^TAMRI: home page'

open_by_keys "$window" "$picture" "the Open dialog"
await_state "the opened picture" '^TAMRI: playing at '
settled_shot "the board" "$work/board.xwd" x_shot "$window"
convert "$work/board.xwd" "$out/board.png"

"$plan" "$size" "$seed" "$difficulty" --keys >"$work/keys"
[ -s "$work/keys" ] || fail "no keys planned"
turns=$(grep -cx '[qezc]' "$work/keys")
pressed=0 turned=0
while read -r key; do
    xdotool key "$key"
    pressed=$((pressed + 1))
    if [ "$pressed" = 1 ]; then
        # The keyboard's cell is drawn once a key is used: the board must change.
        for _ in $(seq 100); do
            x_shot "$window" "$work/cursor.xwd"
            [ "$(pixels_differing "$work/board.xwd" "$work/cursor.xwd")" -gt 0 ] && break
        done
        [ "$(pixels_differing "$work/board.xwd" "$work/cursor.xwd")" -gt 0 ] || fail "the first key ($key) changed nothing on the board"
        settled_shot "the keyboard's cell" "$work/cursor.xwd" x_shot "$window"
        convert "$work/cursor.xwd" "$out/cursor.png"
    fi
    # Q, E, Z and C turn a stripe: the game counts a move, and the last one wins.
    case $key in
    q | e | z | c)
        turned=$((turned + 1))
        if [ "$turned" -lt "$turns" ]; then
            await_state "turn $turned of $turns" "^TAMRI: playing at .*, $turned moves?\$"
        fi
        ;;
    esac
done <"$work/keys"
await_state "the last turn" '^TAMRI: game over, DONE!'

[ -n "$(other_window "$game" "$window")" ] || fail "no summary box after $pressed keys"
settled_shot "the solved board" "$work/solved.xwd" x_shot "$window"
convert "$work/solved.xwd" "$out/solved.png"
xdotool key Return # the box's Exit
only_window "$game" "$window" || fail "the summary box did not close"
await_state "after the summary box" '^TAMRI: home page'
close_and_check "$game" "the game played by keys" alt+F4
echo "e2e: solved with $pressed keys and no mouse; screenshots in $out"
