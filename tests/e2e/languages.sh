#!/usr/bin/env bash
# The real program in the player's language, under Xvfb and openbox, for each locale given: the
# home page, a picture refused for its extension, then a picture given up with End, and its
# summary box; each picture is opened with Ctrl+O. The window title is checked for each (English word for word
# under C, with its month/day/year date; the locale's date and difficulty word in a translation),
# and the screenshots of the refusal, the home page and the summary go to OUT_DIR/LOCALE/.
# The locales need not be installed in the C library: the game reads the variables itself.
# Usage: languages.sh TAMRI PICTURE OUT_DIR LOCALE:EASYWORD...
set -euo pipefail
tamri=$1 picture=$2 out=$3
shift 3
size=1280x1024
source "$(dirname "${BASH_SOURCE[0]}")/headless.sh"
start_display 1600x1200
# A bitmap under a name the game does not read: opened, then refused for its extension.
cp "$picture" "$work/holiday.dat"

# until_title WINDOW PATTERN LABEL: waits for the window's title to match the extended regex.
until_title() {
    local title=""
    for _ in $(seq 200); do
        title=$(xdotool getwindowname "$1" 2>/dev/null || true)
        grep -qE "$2" <<<"$title" && return 0
        sleep 0.1
    done
    fail "$3: the title '$title' never matched '$2'"
}

# settled_window_shot WINDOW FILE LABEL: screenshots of the window until two in a row are the same.
settled_window_shot() {
    local previous="$work/previous.png"
    import -window "$1" "$previous"
    for _ in $(seq 50); do
        sleep 0.2
        import -window "$1" "$2"
        [ "$(pixels_differing "$previous" "$2")" -eq 0 ] && return 0
        mv "$2" "$previous"
    done
    fail "$3: the window never held still"
}

# changed_window_shot WINDOW BEFORE FILE LABEL: waits for the window to look other than BEFORE,
# then takes it once it holds still.
changed_window_shot() {
    for _ in $(seq 100); do
        import -window "$1" "$3"
        [ "$(pixels_differing "$2" "$3")" -gt 0 ] && { settled_window_shot "$1" "$3" "$4"; return 0; }
        sleep 0.1
    done
    fail "$4: the window did not change"
}

# open_by_keys GAME WINDOW PATH LABEL: File > Open with Ctrl+O and the path typed into the dialog.
open_by_keys() {
    xdotool key ctrl+o
    [ -n "$(other_window "$1" "$2")" ] || fail "$4: Ctrl+O opened no dialog"
    sleep 0.5
    xdotool type --delay 5 "$3"
    xdotool key Return
}

for spec in "$@"; do
    locale=${spec%%:*} easy=${spec#*:}
    dir="$out/$locale"
    mkdir -p "$dir"
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$locale" \
        "$tamri" --size "$size" --seed 42 >"$work/tamri.log" 2>&1 &
    game=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$game" --name 'TAMRI' | head -n 1) \
        || fail "$locale: no game window"
    # The title's date: month/day/two-digit year and seconds in English, the locale's own form else.
    if [ "$easy" = EASY ]; then
        until_title "$window" '^TAMRI \(C\) 2026 the TAMRI developers -- [01][0-9]/[0-3][0-9]/[0-9]{2} [0-2][0-9]:[0-5][0-9]:[0-5][0-9] -- Version D606  -- EASY$' "$locale"
    else
        until_title "$window" " -- $easy\$" "$locale"
        xdotool getwindowname "$window" | grep -qE '[0-9]{2}/[0-9]{2}/[0-9]{2} [0-9:]{8} ' \
            && fail "$locale: the title keeps the English date: $(xdotool getwindowname "$window")"
    fi
    settled_window_shot "$window" "$dir/home.png" "$locale home page"

    open_by_keys "$game" "$window" "$work/holiday.dat" "$locale"
    changed_window_shot "$window" "$dir/home.png" "$dir/refusal.png" "$locale refusal"

    open_by_keys "$game" "$window" "$picture" "$locale"
    until_title "$window" "$(basename "$picture") -- $easy\$" "$locale open"
    # The End key gives up once the preview has turned into the board.
    summary=""
    for _ in $(seq 100); do
        xdotool key End
        summary=$(other_window "$game" "$window" 5)
        [ -n "$summary" ] && break
    done
    [ -n "$summary" ] || fail "$locale: End brought no summary box"
    sleep 0.3
    import -window root -crop "$(xdotool getwindowgeometry "$summary" | awk '/Geometry/ {print $2}')+$(xdotool getwindowgeometry --shell "$summary" | awk -F= '/^X=/ {x=$2} /^Y=/ {y=$2} END {print x "+" y}')" "$dir/summary.png"
    xdotool key Return
    xdotool key alt+F4
    status=0
    timeout 10 tail --pid="$game" -f /dev/null || fail "$locale: the game did not end after Alt+F4"
    wait "$game" || status=$?
    [ "$status" -eq 0 ] || fail "$locale: the game ended with status $status: $(cat "$work/tamri.log")"
done

# Each translation draws other words than English on every screen.
first=${1%%:*}
for spec in "${@:2}"; do
    for screen in refusal home summary; do
        [ "$(pixels_differing "$out/$first/$screen.png" "$out/${spec%%:*}/$screen.png")" -gt 100 ] \
            || fail "${spec%%:*}: the $screen looks as it does under $first"
    done
done
echo "e2e: screenshots in $out"
