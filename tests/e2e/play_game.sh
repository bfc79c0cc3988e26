#!/usr/bin/env bash
# Plays one whole game through the real program under Xvfb and openbox: a picture named on the
# command line, solved with real mouse drags, the summary box seen and closed, then Alt+F4.
# Screenshots of the home page, the preview, the board, the solved board and the summary go to
# OUT_DIR.
# Usage: play_game.sh TAMRI PLAN_DRAGS PICTURE OUT_DIR
# E2E_SLOW=N stretches every wait N times, for a game run under valgrind. E2E_SCALE=2 plays it on
# a screen of two device pixels to each pixel of the game (QT_SCALE_FACTOR). E2E_SCREEN and
# E2E_SIZE give the screen and the game area (1600x1200 and 1280x1024); E2E_FRAMED=1 expects the
# picture shown whole between textured sides.
set -euo pipefail
tamri=$1 plan=$2 picture=$3 out=$4
slow=${E2E_SLOW:-1}
scale=${E2E_SCALE:-1}
pause() { sleep "$(awk -v s="$1" -v f="$slow" 'BEGIN { print s * f }')"; }
size=${E2E_SIZE:-1280x1024} screen=${E2E_SCREEN:-1600x1200} seed=42 difficulty=1
mkdir -p "$out"
source "$(dirname "${BASH_SOURCE[0]}")/headless.sh"
start_display "$((${screen%x*} * scale))x$((${screen#*x} * scale))"
QT_SCALE_FACTOR=$scale "$tamri" --size "$size" --seed "$seed" "$picture" >"$work/tamri.log" 2>&1 &
game=$!
window=$(timeout $((20 * slow)) xdotool search --sync --onlyvisible --pid "$game" --name 'TAMRI' | head -n 1) \
    || fail "no game window"

shot() { import -window "$window" "$out/$1.png"; }
pause 1
shot preview
pause 3
shot board

if [ "${E2E_FRAMED:-0}" = 1 ]; then
    # A strip of each side of the game area: the picture's colours, blurred, so neither is flat.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    for x in 10 $((WIDTH - 60)); do
        spread=$(convert "$out/preview.png" -crop "50x$((${size#*x} / 2))+$x+$((HEIGHT - ${size#*x} + 10))" \
            -colorspace Gray -format '%[fx:standard_deviation]' info:)
        awk -v s="$spread" 'BEGIN { exit !(s > 0.01) }' || fail "the side at x=$x is flat (spread $spread)"
    done
fi

eval "$(xdotool getwindowgeometry --shell "$window")"
client_height=$((${size#*x} * scale)) # xdotool speaks device pixels, the plan game pixels
origin_x=$X origin_y=$((Y + HEIGHT - client_height)) # the menu bar sits above the game area
"$plan" "$size" "$seed" "$difficulty" >"$work/drags"
[ -s "$work/drags" ] || fail "no drags planned"
last=""
while read -r x1 y1 x2 y2; do
    # Two presses on one spot within the double-click time would make a double-click.
    [ "$last" = "$x1 $y1" ] && pause 0.6
    xdotool mousemove $((origin_x + x1 * scale)) $((origin_y + y1 * scale)) mousedown 1 \
        mousemove $((origin_x + x2 * scale)) $((origin_y + y2 * scale)) mouseup 1
    last="$x1 $y1"
    sleep 0.05
done <"$work/drags"

# The winning drag is on the screen before the gong (about a second) ends: the board then shows
# the picture exactly as the preview did.
pause 0.4
shot solved
differing=$(compare -metric AE "$out/preview.png" "$out/solved.png" null: 2>&1 || true)
[ "${differing%% *}" -le 100 ] 2>/dev/null \
    || fail "right after the winning drag the screen is not the whole picture: $differing pixels differ from the preview"

# The gong plays, then the summary box opens as a second window of the game.
summary=$(other_window "$game" "$window" $((100 * slow)))
[ -n "$summary" ] || fail "no summary box after $(wc -l <"$work/drags") drags"
pause 0.3
import -window root -crop "$(xdotool getwindowgeometry "$summary" | awk '/Geometry/ {print $2}')+$(xdotool getwindowgeometry --shell "$summary" | awk -F= '/^X=/ {x=$2} /^Y=/ {y=$2} END {print x "+" y}')" "$out/summary.png"
xdotool key Return # the box's default button, Exit
pause 0.5
xdotool search --onlyvisible --pid "$game" 2>/dev/null | grep -qvx "$window" && fail "the summary box did not close"
shot home
closed_at=$(date +%s%N)
xdotool key alt+F4

status=0
timeout $((10 * slow)) tail --pid="$game" -f /dev/null || fail "the game did not end after Alt+F4"
echo "e2e: the program ended $(( ($(date +%s%N) - closed_at) / 1000000 )) ms after Alt+F4"
wait "$game" || status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status: $(cat "$work/tamri.log")"
echo "e2e: solved in $(wc -l <"$work/drags") drags; screenshots in $out"
