#!/usr/bin/env bash
# A window left maximised comes back maximised as a native Wayland client: the game is first
# maximised and closed under Xvfb and openbox (weston's headless backend has no keyboard or
# pointer to maximise with), then started under weston with the same settings. Its window must
# cover the whole screen below weston's panel, at the home page. Screenshots go to OUT_DIR.
# Usage: wayland_maximised.sh TAMRI OUT_DIR
set -euo pipefail
tamri=$1 out=$2 screen=1920x1080
mkdir -p "$out"
source "$(dirname "${BASH_SOURCE[0]}")/headless.sh"
start_accessibility

start_display "$screen"
start_game
window=$(timeout $((60 * slow)) xdotool search --sync --onlyvisible --pid "$game" --name 'TAMRI' | head -n 1) \
    || fail "no game window under openbox"
await_state "openbox" '^TAMRI: home page'
before=$(window_geometry "$window")
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
for _ in $(seq $((300 * slow))); do [ "$(window_geometry "$window")" != "$before" ] && break; sleep 0.1; done
[ "$(window_geometry "$window")" != "$before" ] || fail "openbox did not maximise the window"
await_state "openbox, maximised" '^TAMRI: home page'
close_and_check "$game" "openbox, maximised" alt+F4
stop_display

start_weston "$screen"
settled_shot "the desktop" "$out/desktop.png" weston_shot
start_game
await_state "weston" '^TAMRI: home page'
settled_shot "weston, maximised" "$out/maximised.png" weston_shot
# What the window changed on the screen: all of it but the panel at the top.
read -r _ box < <(changes "$out/desktop.png" "$out/maximised.png")
read -r width height x y <<<"${box//[x+]/ }"
echo "e2e: weston: the window covers ${width}x$height at $x,$y of $screen"
[ "$width" -eq "${screen%x*}" ] && [ $((y + height)) -eq "${screen#*x}" ] && [ "$y" -le 40 ] \
    || fail "the window is not maximised: it covers ${width}x$height at $x,$y"
close_and_check "$game" "weston, maximised"
