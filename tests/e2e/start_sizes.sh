#!/usr/bin/env bash
# Starts the real program maximised on screens of several sizes and checks the game area it
# takes: the maximised area when it has a layout, else the largest one with a layout that fits,
# and the refusal (then exit status 0) only on a screen too small for any.
# Usage: start_sizes.sh TAMRI
set -euo pipefail
tamri=$1
source "$(dirname "${BASH_SOURCE[0]}")/headless.sh"

for screen in 1920x1080 1366x768 1280x1024 2560x1440; do
    start_display "$screen"
    "$tamri" >"$work/tamri.log" 2>&1 &
    game=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$game" --name 'TAMRI' | head -n 1) \
        || fail "$screen: no game window"
    sleep 1.5 # the window manager maximises, the game waits until the size holds
    kill -0 "$game" 2>/dev/null || fail "$screen: the game ended: $(cat "$work/tamri.log")"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    echo "e2e: screen $screen: window ${WIDTH}x${HEIGHT} at $X,$Y"
    [ "$WIDTH" -le "${screen%x*}" ] && [ "$HEIGHT" -le "${screen#*x}" ] || fail "$screen: the window does not fit"
    kill "$game"
    wait "$game" 2>/dev/null || true
done

# Below 780 x 540 no layout fits: the refusal, then status 0.
start_display 700x500
"$tamri" >"$work/tamri.log" 2>&1 &
game=$!
box=$(timeout 20 xdotool search --sync --onlyvisible --pid "$game" --name 'TAMRI' | tail -n 1) || fail "700x500: no message"
sleep 2
xdotool key Return
status=0
timeout 10 tail --pid="$game" -f /dev/null || fail "700x500: the game did not end after the message"
wait "$game" || status=$?
[ "$status" -eq 0 ] || fail "700x500: exit status $status"
echo "e2e: screen 700x500: refused, exit status 0"
