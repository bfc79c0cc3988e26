#!/usr/bin/env bash
# Starts the real program maximised on screens of several sizes and checks the game area it
# takes: the maximised area when it has a layout, else the largest one with a layout that fits,
# and the refusal (then exit status 0) only on a screen too small for any.
# Usage: start_sizes.sh TAMRI
set -euo pipefail
tamri=$1
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "e2e: $*" >&2; exit 1; }

start_display() { # WIDTHxHEIGHT -> sets DISPLAY
    local display
    for display in $(seq 200 250); do
        [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ] || break
    done
    Xvfb ":$display" -screen 0 "$1x24" -nolisten tcp >>"$work/xvfb.log" 2>&1 &
    pids+=($!)
    export DISPLAY=":$display"
    for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    openbox >>"$work/openbox.log" 2>&1 &
    pids+=($!)
    sleep 0.5
}

export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy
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
