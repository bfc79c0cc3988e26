#!/usr/bin/env bash
# Plays one whole game through the real program under Xvfb and openbox: a picture named on the
# command line, solved with real mouse drags, the summary box seen and closed, then Alt+F4.
# Screenshots of the preview, the board, the solved board, the summary and the home page after it
# go to OUT_DIR, each taken once the game tells screen readers that it is in that state.
# Usage: play_game.sh TAMRI PLAN_DRAGS PICTURE OUT_DIR
# E2E_SLOW=N stretches every limit N times, for a game run under valgrind. E2E_SCALE=2 plays it on
# a screen of two device pixels to each pixel of the game (QT_SCALE_FACTOR). E2E_SCREEN and
# E2E_SIZE give the screen and the game area (1600x1200 and 1280x1024); E2E_FRAMED=1 expects the
# picture shown whole between textured sides. E2E_THEME=dark (or another look) plays it in that look,
# kept in the settings as a player's choice: the lit stripe of the first drag is shot as well, the
# home page must show E2E_PAGE (#RRGGBB) and, in a look other than classic, the summary box must be
# dark.
set -euo pipefail
tamri=$1 plan=$2 picture=$3 out=$4
scale=${E2E_SCALE:-1}
size=${E2E_SIZE:-1280x1024} screen=${E2E_SCREEN:-1600x1200} seed=42 difficulty=1
mkdir -p "$out"
source "$(dirname "${BASH_SOURCE[0]}")/headless.sh"
start_accessibility
start_display "$((${screen%x*} * scale))x$((${screen#*x} * scale))"
export QT_SCALE_FACTOR=$scale

client_height=$((${size#*x} * scale)) # X speaks device pixels, the game and the plan game pixels
theme=${E2E_THEME:-}
if [ -n "$theme" ]; then
    settings="$XDG_CONFIG_HOME/Local AppWizard-Generated Applications"
    mkdir -p "$settings"
    printf '[Appearance]\nTheme=%s\n' "$theme" >"$settings/TAMRI.conf"
fi

# picture_drawn SHOT: whether the game area of a shot of the window holds a picture, not the blank
# canvas the window starts with.
picture_drawn() {
    local width height
    read -r _ _ width height < <(window_geometry "$window")
    more_than "$(spread_of "$1" "${width}x$client_height+0+$((height - client_height))")" 0.02
}

# The preview lasts three seconds by the game's clock, and may end before the look that finds it
# or between that look and the stop for its screenshot, which then shows the board: another start.
starts=$((3 * slow))
for start in $(seq "$starts"); do
    start_game --size "$size" --seed "$seed" "$picture"
    window=$(timeout $((60 * slow)) xdotool search --sync --onlyvisible --pid "$game" --name 'TAMRI' | head -n 1) \
        || fail "no game window"
    moved=0
    if frozen_shot "the preview" '^TAMRI: preview$' '^TAMRI: playing at ' "$work/preview.xwd" picture_drawn \
        x_shot "$window"; then
        await_state "the board" '^TAMRI: playing at '
        settled_shot "the board" "$work/board.xwd" x_shot "$window"
        read -r moved _ < <(changes "$work/preview.xwd" "$work/board.xwd")
        read -r _ _ width height < <(window_geometry "$window")
        [ "$moved" -gt $((width * height / 100)) ] && break
    fi
    echo "e2e: start $start: the preview was over before its screenshot ($moved pixels differ from the board)"
    close_and_check "$game" "start $start"
    rm -f "$saved_game" # else the next start with the same picture resumes its board
    [ "$start" -lt "$starts" ] || fail "in $starts starts the preview was never caught: did it show, was the board scrambled?"
done
convert "$work/preview.xwd" "$out/preview.png"
convert "$work/board.xwd" "$out/board.png"

if [ "${E2E_FRAMED:-0}" = 1 ]; then
    # A strip of each side of the game area: the picture's colours, blurred, so neither is flat.
    read -r _ _ width height < <(window_geometry "$window")
    for x in 10 $((width - 60)); do
        spread=$(spread_of "$work/preview.xwd" "50x$((${size#*x} / 2))+$x+$((height - ${size#*x} + 10))")
        more_than "$spread" 0.01 || fail "the side at x=$x is flat (spread $spread)"
    done
fi

# X tells where the window is; xdotool's own answer is shifted by the window's place in its frame.
read -r window_x window_y _ window_height < <(window_geometry "$window")
origin_x=$window_x origin_y=$((window_y + window_height - client_height)) # the menu bar sits above the game area
"$plan" "$size" "$seed" "$difficulty" >"$work/drags"
[ -s "$work/drags" ] || fail "no drags planned"
drags=$(wc -l <"$work/drags")
first=1
if [ -n "$theme" ]; then
    # The first drag held still before its release: the stripe it will turn is lit.
    read -r x1 y1 x2 y2 < <(head -n 1 "$work/drags")
    xdotool mousemove $((origin_x + x1 * scale)) $((origin_y + y1 * scale)) mousedown 1 \
        mousemove $((origin_x + x2 * scale)) $((origin_y + y2 * scale))
    settled_shot "the lit stripe" "$work/lit.xwd" x_shot "$window"
    xdotool mouseup 1
    await_state "drag 1 of $drags" '^TAMRI: playing at .*, 1 move$'
    [ "$(pixels_differing "$work/board.xwd" "$work/lit.xwd")" -gt 0 ] || fail "the held drag lit nothing"
    convert "$work/lit.xwd" "$out/lit-stripe.png"
    first=2
fi
drag_through "$work/drags" "$first" "$drags" "$origin_x" "$origin_y" "$scale"
await_state "the winning drag" '^TAMRI: game over, DONE!'

# The gong plays, then the summary box opens as a second window of the game, once the solved
# board has been handed to the window system.
summary=$(other_window "$game" "$window")
[ -n "$summary" ] || fail "no summary box after $drags drags"
settled_shot "the summary box" "$work/summary.xwd" x_shot "$summary"
convert "$work/summary.xwd" "$out/summary.png"
if [ -n "$theme" ] && [ "$theme" != classic ]; then
    brightness=$(convert "$work/summary.xwd" -colorspace Gray -format '%[fx:mean]' info:)
    more_than 0.4 "$brightness" || fail "the summary box is not dark in $theme: mean brightness $brightness"
fi

# The board now shows the picture exactly as the preview did, but for what the box and its frame
# cover.
read -r frame_x frame_y frame_w frame_h < <(frame_geometry "$summary")
read -r window_x window_y _ < <(window_geometry "$window")
cover="rectangle $((frame_x - window_x)),$((frame_y - window_y)) $((frame_x - window_x + frame_w - 1)),$((frame_y - window_y + frame_h - 1))"
settled_shot "the solved board" "$work/solved.xwd" x_shot "$window"
convert "$work/solved.xwd" "$out/solved.png"
read -r differing _ < <(changes "$work/preview.xwd" "$work/solved.xwd" -fill black -draw "$cover")
[ "$differing" -le 100 ] \
    || fail "once the winning drag is on the screen it is not the whole picture: $differing pixels differ from the preview"

xdotool key Return # the box's default button, Exit
only_window "$game" "$window" || fail "the summary box did not close"
await_state "after the summary box" '^TAMRI: home page'
settled_shot "the home page" "$work/home.xwd" x_shot "$window"
convert "$work/home.xwd" "$out/home.png"
if [ -n "$theme" ]; then
    read -r _ _ _ height < <(window_geometry "$window")
    page=$(convert "$work/home.xwd" -crop "1x1+4+$((height - client_height + 4))" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1)
    [ "$page" = "$E2E_PAGE" ] || fail "the home page in $theme is $page, not $E2E_PAGE"
fi
close_and_check "$game" "the solved game" alt+F4
echo "e2e: solved in $drags drags; screenshots in $out"
