#!/usr/bin/env bash
# The daily puzzle and game codes through the real program under Xvfb and openbox. The puzzle of
# 2026-12-24 is started from the command line, left after a move and named again, which goes on
# with it; its code is copied with Ctrl+Shift+C, and it is solved by hints. Ctrl+C in the summary
# box copies the result, which names the day, the moves and the time. The copied code then deals
# the same board, pixel for pixel, on the sample in a fresh run, and the same scramble on the
# sample re-saved as a JPEG of quality 85 without calling it another picture. A seed named with a
# picture deals it afresh over the saved game of that picture, which counts as played. A refused
# code or date is one line on standard error, status 2 and no window.
# Usage: daily_and_codes.sh TAMRI SAMPLES_DIR OUT_DIR
set -euo pipefail
tamri=$1 samples=$2 out=$3
size=1280x1024 day=2026-12-24 picture=$2/garden-1280x1024.bmp # that day's sample at this size
mkdir -p "$out"
source "$(dirname "${BASH_SOURCE[0]}")/headless.sh"

# refused ARGUMENTS... EXPECTED: the command line refused in one line that contains EXPECTED.
refused() {
    local expected=${*: -1} status=0
    "$tamri" "${@:1:$#-1}" >"$work/refused.out" 2>"$work/refused.err" || status=$?
    [ "$status" -eq 2 ] || fail "${*:1:$#-1}: status $status, not 2"
    [ "$(wc -l <"$work/refused.err")" -eq 1 ] || fail "${*:1:$#-1}: not one line: $(cat "$work/refused.err")"
    grep -qF -- "$expected" "$work/refused.err" || fail "${*:1:$#-1}: $(cat "$work/refused.err")"
}
# Before any display: a refusal needs none.
refused --code 1ABCDEF-GHJKMNP-QRSTVWX 'letters and digits'
refused --code 14BQ57Y-V01G000-3ZZZX5V2 'mistyped'
refused --date 2026-02-30 'no such day'
refused --date 2026-11-30 '2026-12-01'

start_accessibility
start_display 1600x1200

# game_window: the game's main window, once it shows.
game_window() {
    window=$(timeout $((60 * slow)) xdotool search --sync --onlyvisible --pid "$game" --name 'TAMRI' | head -n 1) \
        || fail "no game window"
}

# clipboard LABEL: what the game put on the clipboard, once it is there.
clipboard() {
    local text=""
    for _ in $(seq $((300 * slow))); do
        text=$(xclip -o -selection clipboard 2>/dev/null || true)
        [ -n "$text" ] && break
        sleep 0.1
    done
    [ -n "$text" ] || fail "$1: nothing on the clipboard"
    printf '%s' "$text"
}

# close_box: the box over the game closed with Return, its default button.
close_box() {
    xdotool key Return
    only_window "$game" "$window" || fail "the box did not close"
}

start_game --size "$size" --daily --date "$day"
game_window
await_state "the daily puzzle" '^TAMRI: playing at MED\., 0 moves$'
xprop -id "$window" _NET_WM_NAME | grep -qF "Daily Puzzle $day" || fail "the title does not name the day"
settled_shot "the daily board" "$work/daily.xwd" x_shot "$window"
convert "$work/daily.xwd" "$out/daily-board.png"
for _ in 1 2 3; do xdotool key h; done
await_state "a move on the daily puzzle" ', 1 move$'
close_and_check "$game" "the daily puzzle's first run" alt+F4

# The same day named again goes on with the game left unfinished.
start_game --size "$size" --daily --date "$day"
game_window
await_state "the daily puzzle again" '^TAMRI: playing at MED\., 1 move, resumed$'

xdotool key ctrl+shift+c
[ -n "$(other_window "$game" "$window")" ] || fail "Copy Game Code said nothing"
code=$(clipboard "the game code")
[[ $code =~ ^[0-9A-HJKMNP-TV-Z]{7}-[0-9A-HJKMNP-TV-Z]{7}-[0-9A-HJKMNP-TV-Z]{8}$ ]] || fail "not a game code: $code"
# Pinned: the day's sample, its fit, its fingerprint and the day's seed all go into it, so a change
# to any of them changes every code already shared, and needs a new version of the code.
[ "$code" = 14BQ57Y-V01G000-3ZZZX5V1 ] || fail "the code of $day at $size is $code, not 14BQ57Y-V01G000-3ZZZX5V1"
close_box

moves=1
while :; do
    for _ in 1 2 3; do xdotool key h; done
    moves=$((moves + 1))
    await_state "the hint's move $moves" "(, $moves moves?|game over, .*)\$"
    case $state in *"game over"*) break ;; esac
    [ "$moves" -lt 200 ] || fail "hints made 200 moves and the picture is not whole"
done
[[ $state == *"game over, DONE!"* ]] || fail "the daily puzzle was not solved: $state"
[ -n "$(other_window "$game" "$window")" ] || fail "no summary box"
echo -n | xclip -selection clipboard
xdotool key ctrl+c
result=$(clipboard "the result")
printf '%s\n' "$result" >"$out/daily-result.txt"
settled_shot "the summary" "$work/summary.xwd" x_shot root
convert "$work/summary.xwd" "$out/daily-summary.png"
[ "${#result}" -le 280 ] || fail "the result is ${#result} characters"
grep -qF "$day" <<<"$result" || fail "the result does not name the day: $result"
grep -qE "(^|[^0-9])$moves moves" <<<"$result" || fail "the result does not hold the $moves moves: $result"
grep -qE '[0-9]+:[0-9]{2}' <<<"$result" || fail "the result does not hold the time: $result"
grep -qF "$code" <<<"$result" || fail "the result does not hold the code $code: $result"
close_box
close_and_check "$game" "the daily puzzle" alt+F4
records="$XDG_DATA_HOME/Local AppWizard-Generated Applications/TAMRI/records.json"
grep -q "\"$day\"" "$records" || fail "the records keep no result for $day: $(cat "$records")"

# The code on the same picture: the same board to the pixel.
start_game --size "$size" --code "$code" "$picture"
game_window
await_state "the code's game" '^TAMRI: playing at MED\., 0 moves$'
settled_shot "the code's board" "$work/replayed.xwd" x_shot "$window"
read -r differing box < <(changes "$work/daily.xwd" "$work/replayed.xwd")
[ "$differing" -eq 0 ] || fail "the code's board differs from the daily board in $differing pixels ($box)"
only_window "$game" "$window" 1 || fail "the code's own picture was called another"
close_and_check "$game" "the code's game" alt+F4

# A seed named with the picture of the saved game deals that seed afresh rather than resume it,
# and the game it replaces counts as played.
start_game --size "$size" --seed 7 "$picture"
game_window
await_state "the seed's game" '^TAMRI: playing at [^,]*, 0 moves$'
for _ in $(seq $((600 * slow))); do
    played=$(python3 -c 'import json, sys
pictures = json.load(open(sys.argv[1]))["pictures"]
print(next(iter(pictures.values()))["difficulties"]["2"]["played"])' "$records" 2>/dev/null) && [ "$played" = 2 ] && break
    sleep 0.1
done
[ "$played" = 2 ] || fail "the replaced code's game is not counted as played: $(cat "$records")"
close_and_check "$game" "the seed's game" alt+F4

# The code on the picture re-saved as a JPEG: the same scramble, so the two boards differ only
# by the JPEG's noise, where another scramble moves most of the picture.
convert "$picture" -quality 85 "$work/garden.jpg"
start_game --size "$size" --code "$code" "$work/garden.jpg"
game_window
await_state "the code's game on the JPEG" '^TAMRI: playing at MED\., 0 moves$'
only_window "$game" "$window" 1 || fail "the JPEG re-save was called another picture"
settled_shot "the JPEG's board" "$work/jpeg.xwd" x_shot "$window"
convert "$work/jpeg.xwd" "$out/jpeg-board.png"
differing=$(compare -metric AE -fuzz 12% "$work/daily.xwd" "$work/jpeg.xwd" null: 2>&1 || true)
differing=$(printf '%.0f' "$differing")
read -r width height < <(identify -format '%w %h\n' "$work/daily.xwd")
more_than "$((width * height / 50))" "$differing" ||
    fail "the JPEG's board differs from the daily board in $differing of $((width * height)) pixels"
close_and_check "$game" "the code's game on the JPEG" alt+F4
echo "e2e: daily puzzle $day solved in $moves moves; its code $code dealt it again; screenshots in $out"
