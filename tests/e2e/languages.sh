#!/usr/bin/env bash
# The real program in the player's language, under Xvfb and openbox, for each locale given: the
# home page, the File menu, a picture refused for its extension, then a picture given up with End,
# and its summary box; each picture is opened with Ctrl+O. The window title is checked for each
# (English word for word under C, with its month/day/year date; the locale's date and difficulty
# word in a translation), the states the game tells screen readers name the locale's difficulty
# word, and the screenshots of the home page, the menu, the refusal and the summary go to OUT_DIR/LOCALE/.
# The locales need not be installed in the C library: the game reads the variables itself.
# Usage: languages.sh TAMRI PICTURE OUT_DIR LOCALE:EASYWORD...
set -euo pipefail
tamri=$1 picture=$2 out=$3
shift 3
size=1280x1024
source "$(dirname "${BASH_SOURCE[0]}")/headless.sh"
start_accessibility
start_display 1600x1200
# LANG alone chooses, as on a desktop that sets nothing else.
unset LANGUAGE LC_ALL LC_MESSAGES
# A bitmap under a name the game does not read: opened, then refused for its extension.
cp "$picture" "$work/holiday.dat"

# until_title WINDOW PATTERN LABEL: waits for the window's title to match the extended regex.
until_title() {
    local title=""
    for _ in $(seq $((600 * slow))); do
        title=$(xdotool getwindowname "$1" 2>/dev/null || true)
        grep -qE "$2" <<<"$title" && return 0
        sleep 0.1
    done
    fail "$3: the title '$title' never matched '$2'"
}

# window_png LABEL WINDOW FILE: the window, once it holds still, as a PNG.
window_png() {
    settled_shot "$1" "$work/shot.xwd" x_shot "$2"
    convert "$work/shot.xwd" "$3"
}

for language in "$@"; do
    locale=${language%%:*} easy=${language#*:}
    dir="$out/$locale"
    mkdir -p "$dir"
    # Each start is a first one, with settings of its own, as the C one is.
    XDG_CONFIG_HOME="$work/config-$locale" LANG=$locale start_game --size "$size" --seed 42
    window=$(timeout $((60 * slow)) xdotool search --sync --onlyvisible --pid "$game" --name 'TAMRI' | head -n 1) \
        || fail "$locale: no game window"
    # The home page names its difficulty last, in the locale's word.
    await_state "$locale home page" "^TAMRI.* $easy\$"
    # The title's date: month/day/two-digit year and seconds in English, the locale's own form else.
    if [ "$easy" = EASY ]; then
        until_title "$window" '^TAMRI \(C\) 2026 the TAMRI developers -- [01][0-9]/[0-3][0-9]/[0-9]{2} [0-2][0-9]:[0-5][0-9]:[0-5][0-9] -- Version D606  -- EASY$' "$locale"
    else
        until_title "$window" " -- $easy\$" "$locale"
        xdotool getwindowname "$window" | grep -qE '[0-9]{2}/[0-9]{2}/[0-9]{2} [0-9:]{8} ' \
            && fail "$locale: the title keeps the English date: $(xdotool getwindowname "$window")"
    fi
    window_png "$locale home page" "$window" "$dir/home.png"
    cp "$work/shot.xwd" "$work/home.xwd"

    # The refusal is drawn under the home page, which stays the state screen readers are told.
    open_by_keys "$window" "$work/holiday.dat" "$locale refusal"
    for _ in $(seq $((600 * slow))); do
        x_shot "$window" "$work/shot.xwd"
        [ "$(pixels_differing "$work/home.xwd" "$work/shot.xwd")" -gt 0 ] && break
        sleep 0.1
    done
    window_png "$locale refusal" "$window" "$dir/refusal.png"
    [ "$(pixels_differing "$work/home.xwd" "$work/shot.xwd")" -gt 0 ] || fail "$locale: no refusal was drawn"

    open_by_keys "$window" "$picture" "$locale open"
    until_title "$window" "$(basename "$picture") -- $easy\$" "$locale open"
    # The End key gives up once the preview has turned into the board, which counts its moves.
    await_state "$locale board" "^TAMRI.* $easy, 0 "
    xdotool key End
    summary=$(other_window "$game" "$window")
    [ -n "$summary" ] || fail "$locale: End brought no summary box"
    window_png "$locale summary box" "$summary" "$dir/summary.png"
    xdotool key Return # the box's Exit
    only_window "$game" "$window" || fail "$locale: the summary box did not close"
    # The File menu, opened by a click on the menu bar's first entry; last, as the menu bar keeps
    # the keyboard once it is closed.
    xdotool mousemove --window "$window" 20 10 click 1
    menu=$(other_window "$game" "$window")
    [ -n "$menu" ] || fail "$locale: a click on the menu bar opened no menu"
    settled_shot "$locale menu" "$dir/menu.png" x_shot root
    xdotool key Escape
    only_window "$game" "$window" || fail "$locale: the menu did not close"
    xdotool mousemove 0 0 # off the window, which is centred: no entry of the menu bar lit
    close_and_check "$game" "$locale" alt+F4
done

# Each translation draws other words than English on every screen.
first=${1%%:*}
for language in "${@:2}"; do
    for screen in refusal home menu summary; do
        [ "$(pixels_differing "$out/$first/$screen.png" "$out/${language%%:*}/$screen.png")" -gt 100 ] \
            || fail "${language%%:*}: the $screen looks as it does under $first"
    done
done
echo "e2e: screenshots in $out"
