#!/usr/bin/env bash
# Runs the real program as a native Wayland client under weston's headless backend and desktop
# shell, on screens of several sizes: first with no arguments (the home page), then with a sample
# picture, through its preview into the scrambled board. Every run must draw its window, keep a
# log free of Wayland errors, stay alive, and end with status 0 when told to close; weston's
# headless backend has no keyboard to press Alt+F4 with, so the close request is SIGTERM, which
# the game takes as File > Exit. Screenshots go to OUT_DIR.
# Usage: wayland_start.sh TAMRI SAMPLES_DIR OUT_DIR [--scale N] SCREEN:PICTURE...
#   SCREEN in device pixels, shown by weston at scale N (default 1); PICTURE a sample that opens at
#   the game area that screen gives, e.g. 1920x1080:balloons-1600x1200.bmp.
set -euo pipefail
tamri=$1 samples=$2 out=$3
shift 3
scale=1
if [ "${1:-}" = --scale ]; then
    scale=$2
    shift 2
fi
mkdir -p "$out"
source "$(dirname "${BASH_SOURCE[0]}")/headless.sh"
[ $# -gt 0 ] || fail "no screens given"
start_accessibility

# window_drawn SHOT: whether the game's window is on the screen and drawn: far from the desktop,
# and the lower half of what changed (the game area, below the window's title and menu) not blank.
window_drawn() {
    local count box width height x y
    read -r count box < <(changes "$shots-desktop.png" "$1")
    [ "$count" -gt "$changed" ] || return 1
    read -r width height x y <<<"${box//[x+]/ }"
    more_than "$(spread_of "$1" "${width}x$((height / 2))+$x+$((y + height / 2))")" 0.02
}

check_log() {
    if grep -qiE 'protocol error|xdg_wm_base|xdg_surface|wayland connection|fatal' "$work/tamri.log"; then
        fail "$1: $(cat "$work/tamri.log")"
    fi
}

for case in "$@"; do
    screen=${case%%:*} picture=$samples/${case#*:}
    label="$screen at scale $scale"
    [ -f "$picture" ] || fail "$label: no picture $picture"
    start_weston "$screen" "$scale"
    shots="$out/$screen-scale$scale"
    settled_shot "$label, the desktop" "$shots-desktop.png" weston_shot # the shell draws its panel and background
    # A tenth of the screen: far more than the panel's clock, far less than the game's window.
    changed=$(identify -format '%w %h' "$shots-desktop.png" | awk '{ print int($1 * $2 / 10) }')

    rm -f "$saved_game" # the last screen's game, which a start with no picture would resume
    start_game
    frozen_shot "$label, no arguments" '^TAMRI: home page' '' "$shots-home.png" window_drawn weston_shot
    close_and_check "$game" "$label, no arguments"
    check_log "$label, no arguments"

    # The preview lasts three seconds by the game's clock, and may end before the look that finds
    # it or between that look and the stop for its screenshot, which then shows the board: another
    # start. A picture refused shows its message, which stays: a state that never turns into a
    # preview.
    starts=$((3 * slow))
    for start in $(seq "$starts"); do
        start_game "$picture"
        moved=0
        if frozen_shot "$label, $picture" '^TAMRI: preview$' '^TAMRI: playing at ' "$shots-preview.png" \
            window_drawn weston_shot; then
            await_state "$label, $picture" '^TAMRI: playing at '
            settled_shot "$label, the board" "$shots-board.png" weston_shot
            read -r moved _ < <(changes "$shots-preview.png" "$shots-board.png")
            # Far more than the panel's clock can change.
            [ "$moved" -gt $((changed / 40)) ] && break
        fi
        echo "e2e: $label, start $start: the preview was over before its screenshot ($moved pixels differ from the board)"
        close_and_check "$game" "$label, start $start"
        rm -f "$saved_game" # else the next start with the same picture resumes its board
        [ "$start" -lt "$starts" ] ||
            fail "$label: in $starts starts the preview was never caught: did it show, was the board scrambled?"
    done
    [ "$moved" -gt "$((changed / 4))" ] || fail "$label, $picture: the board was not scrambled ($moved pixels changed)"
    close_and_check "$game" "$label, $picture"
    check_log "$label, $picture"
    stop_weston
    echo "e2e: weston $label: home page, preview and scrambled board ($moved pixels moved), closed with status 0"
done
echo "e2e: screenshots in $out"
