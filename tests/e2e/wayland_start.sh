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
[ $# -gt 0 ] || fail "no screens given"
mkdir -p "$out"
source "$(dirname "${BASH_SOURCE[0]}")/headless.sh"

# shot_of_window DESKTOP SHOT LABEL: waits until the game's window shows, then until it holds
# still, and keeps that screen as SHOT.
shot_of_window() {
    for _ in $(seq 40); do
        kill -0 "$game" 2>/dev/null || fail "$3: the game ended: $(cat "$work/tamri.log")"
        weston_shot "$2"
        if [ "$(pixels_differing "$1" "$2")" -gt "$changed" ]; then
            settled_shot "$2" "$3"
            return 0
        fi
        sleep 0.25
    done
    fail "$3: no window on the screen"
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
    settled_shot "$shots-desktop.png" "$label, the desktop" # the shell draws its panel and background
    # A tenth of the screen: far more than the panel's clock, far less than the game's window.
    changed=$(identify -format '%w %h' "$shots-desktop.png" | awk '{ print int($1 * $2 / 10) }')

    "$tamri" >"$work/tamri.log" 2>&1 &
    game=$!
    shot_of_window "$shots-desktop.png" "$shots-home.png" "$label, no arguments"
    kill -0 "$game" 2>/dev/null || fail "$label: the game ended: $(cat "$work/tamri.log")"
    end_game "$game" "$label, no arguments"
    check_log "$label, no arguments"

    "$tamri" "$picture" >"$work/tamri.log" 2>&1 &
    game=$!
    # A picture refused shows its message, which stays: a still screen that never turns into a board.
    shot_of_window "$shots-desktop.png" "$shots-preview.png" "$label, $picture"
    sleep 4 # the preview lasts three seconds, then the board is scrambled
    weston_shot "$shots-board.png"
    kill -0 "$game" 2>/dev/null || fail "$label, $picture: the game ended: $(cat "$work/tamri.log")"
    moved=$(pixels_differing "$shots-preview.png" "$shots-board.png")
    [ "$moved" -gt "$((changed / 4))" ] || fail "$label, $picture: the board was not scrambled ($moved pixels changed)"
    end_game "$game" "$label, $picture"
    check_log "$label, $picture"
    stop_weston
    echo "e2e: weston $label: home page, preview and scrambled board ($moved pixels moved), closed with status 0"
done
echo "e2e: screenshots in $out"
