#!/usr/bin/env bash
# Starts the real program with no arguments under Xvfb and openbox, several times on screens of
# several sizes, and checks the window it comes up with: the whole frame inside the screen's free
# area, the same geometry at every start, and a game to play (no message box). Then the refusal
# (and exit status 0) on a screen too small for any layout.
# A screenshot of each screen's first start goes to OUT_DIR.
# Usage: start_sizes.sh TAMRI OUT_DIR [--scale N] [SCREEN...]
#   N: Qt's scale factor for every start; SCREEN: WIDTHxHEIGHT, by default 1024x768 to 2560x1440.
set -euo pipefail
tamri=$1 out=$2
shift 2
scale=1
if [ "${1:-}" = --scale ]; then
    scale=$2
    export QT_SCALE_FACTOR=$scale
    shift 2
fi
screens=("$@")
[ ${#screens[@]} -gt 0 ] || screens=(1024x768 1280x1024 1366x768 1920x1080 2560x1440)
mkdir -p "$out"
starts=3
source "$(dirname "${BASH_SOURCE[0]}")/headless.sh"
start_accessibility

for screen in "${screens[@]}"; do
    start_display "$screen"
    read -r area_x area_y area_w area_h _ < <(xprop -root _NET_WORKAREA | awk -F= '{ gsub(",", " ", $2); print $2 }')
    first=""
    for start in $(seq "$starts"); do
        label="$screen, start $start"
        start_game
        window=$(timeout $((60 * slow)) xdotool search --sync --onlyvisible --pid "$game" --name 'TAMRI' | head -n 1) \
            || fail "$label: no game window"
        # Openbox frames the window, the game fits its size to the frame and starts: once the
        # home page is up, wait until the frame has held still for a few looks.
        await_state "$label" '^TAMRI: home page'
        geometry="" held=0
        for _ in $(seq $((300 * slow))); do
            sleep 0.2
            kill -0 "$game" 2>/dev/null || fail "$label: the game ended: $(cat "$work/tamri.log")"
            now=$(frame_geometry "$window")
            if [ "$now" = "$geometry" ]; then held=$((held + 1)); else geometry=$now held=0; fi
            [ "$held" -ge 3 ] && break
        done
        [ "$held" -ge 3 ] || fail "$label: the window never held still"
        [ "$(xdotool search --onlyvisible --pid "$game" | wc -l)" -eq 1 ] || fail "$label: a message instead of a game"
        read -r x y w h <<<"$geometry"
        echo "e2e: screen $label: frame ${w}x${h} at $x,$y"
        [ "$x" -ge "$area_x" ] && [ "$y" -ge "$area_y" ] && [ $((x + w)) -le $((area_x + area_w)) ] &&
            [ $((y + h)) -le $((area_y + area_h)) ] || fail "$label: the frame is not inside ${area_w}x${area_h} at $area_x,$area_y"
        [ -z "$first" ] || [ "$first" = "$x $y $w $h" ] || fail "$label: not the geometry of the first start ($first)"
        first="$x $y $w $h"
        if [ "$start" -eq 1 ]; then
            settled_shot "$label" "$work/screen.ppm" x_shot root
            convert "$work/screen.ppm" "$out/$screen-scale$scale.png"
        fi
        close_and_check "$game" "$label"
    done
    stop_display
done

# Below 780 x 540 no layout fits: the refusal, then status 0.
start_display 700x500
start_game
box=$(timeout $((60 * slow)) xdotool search --sync --onlyvisible --pid "$game" --name 'TAMRI' | tail -n 1) \
    || fail "700x500: no message"
# A box that holds still with its text on it: the message has been drawn.
for _ in $(seq 100); do
    settled_shot "700x500" "$work/box.xwd" x_shot "$box"
    more_than "$(spread_of "$work/box.xwd")" 0.05 && break
done
more_than "$(spread_of "$work/box.xwd")" 0.05 || fail "700x500: the message box stayed blank"
x_shot root "$work/screen.ppm"
convert "$work/screen.ppm" "$out/700x500-scale$scale.png"
close_and_check "$game" "700x500, the refusal" Return
echo "e2e: screen 700x500: refused, exit status 0"
