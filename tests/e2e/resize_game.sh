#!/usr/bin/env bash
# Plays one game through the real program under Xvfb and openbox while its window changes size: a
# few drags at the start size, the window made smaller by the window manager, a few more drags,
# then the window maximised on a screen larger than any layout, where the game is drawn at twice
# its size, and the remaining drags. The game goes on through each change, and every drag lands
# on the cell under the pointer: the game counts it as a move, and the last one solves the game.
# Screenshots after each change go to OUT_DIR.
# Usage: resize_game.sh TAMRI PLAN_DRAGS PICTURE OUT_DIR
set -euo pipefail
tamri=$1 plan=$2 picture=$3 out=$4
size=1280x1024 seed=42 difficulty=1
mkdir -p "$out"
source "$(dirname "${BASH_SOURCE[0]}")/headless.sh"
start_accessibility
start_display 2560x1440

start_game --size "$size" --seed "$seed" "$picture"
window=$(timeout $((60 * slow)) xdotool search --sync --onlyvisible --pid "$game" --name 'TAMRI' | head -n 1) \
    || fail "no game window"
await_state "the board" '^TAMRI: playing at '
read -r _ _ width height < <(window_geometry "$window")
menu=$((height - ${size#*x})) # the menu bar above the game area

"$plan" "$size" "$seed" "$difficulty" >"$work/drags"
drags=$(wc -l <"$work/drags")
[ "$drags" -ge 6 ] || fail "only $drags drags planned"
played=0

# play_until COUNT: the planned drags up to COUNT, at the window's place now, each seen as a move.
play_until() {
    local x y
    read -r x y _ _ < <(window_geometry "$window")
    drag_through "$work/drags" $((played + 1)) "$1" "$x" $((y + menu))
    played=$1
}

# resized LABEL WMCTRL-OR-XDOTOOL...: changes the window, waits until X has the new size and the
# game still plays with its moves, then plans the rest of the drags for the new client.
resized() {
    local label=$1 before now w h
    shift
    before=$(window_geometry "$window")
    "$@"
    for _ in $(seq $((300 * slow))); do
        now=$(window_geometry "$window")
        [ "$now" != "$before" ] && break
        sleep 0.1
    done
    [ "$now" != "$before" ] || fail "$label: the window kept its size ($now)"
    await_state "$label" "^TAMRI: playing at .*, $played moves?\$"
    settled_shot "$label" "$work/resized.xwd" x_shot "$window"
    convert "$work/resized.xwd" "$out/$label.png"
    read -r _ _ w h <<<"$now"
    echo "e2e: $label: client ${w}x$((h - menu)), $played moves kept"
    "$plan" "$size" "$seed" "$difficulty" --client "${w}x$((h - menu))" >"$work/drags"
    [ "$(wc -l <"$work/drags")" -eq "$drags" ] || fail "$label: another game planned"
}

play_until 2
resized smaller xdotool windowsize "$window" 1100 $((800 + menu))
play_until 4
resized maximised wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
play_until "$drags"
await_state "the winning drag" '^TAMRI: game over, DONE!'
summary=$(other_window "$game" "$window")
[ -n "$summary" ] || fail "no summary box after $drags drags"
xdotool key Return
only_window "$game" "$window" || fail "the summary box did not close"
close_and_check "$game" "the resized game" alt+F4
echo "e2e: solved in $drags drags through a resize and a maximise; screenshots in $out"
