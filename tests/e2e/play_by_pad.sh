#!/usr/bin/env bash
# Plays one whole game with a game controller alone through the game under Xvfb and openbox: the
# pad plugged in on the home page turns to page 2 and back, A opens the picture chooser, the D-pad
# and A open a picture, the D-pad walks the keyboard's cell and the shoulders and triggers turn the
# stripes; the pad pulled out mid-game pauses it, plugged in again and pressed it goes on, and A
# closes the summary. The help is seen to name the pad's buttons.
# Usage: play_by_pad.sh TAMRI_WITH_SCRIPTED_PAD PLAN_DRAGS OUT_DIR
set -euo pipefail
tamri=$1 plan=$2 out=$3
size=1280x1024 seed=7 difficulty=1
mkdir -p "$out"
source "$(dirname "${BASH_SOURCE[0]}")/headless.sh"
start_accessibility
start_display 1600x1200

# The game reads the pad's script from a pipe this script holds open for writing.
mkfifo "$work/pad"
"$tamri" --size "$size" --seed "$seed" <"$work/pad" >"$work/tamri.log" 2>&1 &
game=$!
exec {pad_script}>"$work/pad"
pad() { echo "$*" >&"$pad_script"; }

window=$(timeout $((60 * slow)) xdotool search --sync --onlyvisible --pid "$game" --name 'TAMRI' | head -n 1) \
    || fail "no game window"
await_state "the start" '^TAMRI: home page'
settled_shot "the home page" "$work/home.xwd" x_shot "$window"

pad attach xbox360
pad tap down # the D-pad turns the help's pages
await_state "page 2 by the D-pad" '^TAMRI: home page, page 2 of 2'
settled_shot "page 2 naming the pad" "$work/page2.xwd" x_shot "$window"
convert "$work/page2.xwd" "$out/page2-pad.png"
pad tap up
await_state "page 1 by the D-pad" '^TAMRI: home page, page 1 of 2'
settled_shot "the home page naming the pad" "$work/home-pad.xwd" x_shot "$window"
convert "$work/home-pad.xwd" "$out/home-pad.png"
[ "$(pixels_differing "$work/home.xwd" "$work/home-pad.xwd")" -gt 0 ] || fail "the short help still names the keys"

pad tap south # A: the picture chooser
chooser=$(other_window "$game" "$window")
[ -n "$chooser" ] || fail "A on the home page opened no chooser"
settled_shot "the chooser" "$out/chooser.png" x_shot root
pad tap right
pad tap south
only_window "$game" "$window" || fail "the chooser did not close when A opened a picture"
await_state "the chosen picture" '^TAMRI: playing at '

"$plan" "$size" "$seed" "$difficulty" --keys >"$work/keys"
[ -s "$work/keys" ] || fail "no keys planned"
turns=$(grep -cx '[qezc]' "$work/keys")
turned=0
while read -r key; do
    case $key in
    Left | Right | Up | Down) pad tap "${key,,}" ;;
    q) pad tap lb ;;
    c) pad tap rb ;;
    z) pad pull lt ;;
    e) pad pull rt ;;
    *) fail "no pad control for the key $key" ;;
    esac
    case $key in
    q | e | z | c)
        turned=$((turned + 1))
        [ "$turned" -lt "$turns" ] || continue
        await_state "turn $turned of $turns" "^TAMRI: playing at .*, $turned moves?\$"
        if [ "$turned" = $((turns / 2)) ]; then
            settled_shot "the board played by the pad" "$out/board-pad.png" x_shot root
            pad detach
            await_state "pulled out mid-game" '^TAMRI: paused'
            settled_shot "the pause" "$out/paused.png" x_shot root
            pad attach xbox360
            pad tap south
            await_state "going on" "^TAMRI: playing at .*, $turned moves?\$"
        fi
        ;;
    esac
done <"$work/keys"
await_state "the last turn" '^TAMRI: game over, DONE!'

[ -n "$(other_window "$game" "$window")" ] || fail "no summary box after the last turn"
settled_shot "the summary" "$out/summary.png" x_shot root
pad tap south # the box's default button
only_window "$game" "$window" || fail "A did not close the summary box"
await_state "after the summary box" '^TAMRI: home page'
close_and_check "$game" "the game played with a controller" alt+F4
echo "e2e: solved with $turns turns of the pad alone; screenshots in $out"
