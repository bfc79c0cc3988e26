# Sourced by the end-to-end scripts, after they set `tamri` to the program: private X displays with
# a window manager or private weston compositors, a private accessibility bus on which the game
# tells its state, a scratch folder, and everything ended when the script ends, however it ends.
# E2E_SLOW=N stretches every limit N times, for a game run under valgrind.
work=$(mktemp -d)
e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
slow=${E2E_SLOW:-1}
pids=() # helpers still running, in the order they started
game="" # the game, while one runs
declare -A ended_through=() # helper -> its own child, which it reaps once that one ends

# end_process PID: asks a process of ours to end, forces it past a generous limit, and reaps it;
# then waits until the children it leaves behind (weston's clients) have ended too.
end_process() {
    local child left
    left=$(cat /proc/"$1"/task/*/children 2>/dev/null || true)
    if [ -n "${ended_through[$1]:-}" ]; then
        # The helper reaps its child and ends by itself, leaving no orphan to init.
        kill -TERM "${ended_through[$1]}" 2>/dev/null || true
        timeout $((30 * slow)) tail -s 0.1 --pid="$1" -f /dev/null 2>/dev/null || true
    fi
    kill -TERM "$1" 2>/dev/null || true
    kill -CONT "$1" 2>/dev/null || true # a game stopped for a screenshot
    # Bash reaps its children as they end, so an ended one is gone for tail too.
    timeout $((30 * slow)) tail -s 0.1 --pid="$1" -f /dev/null 2>/dev/null || kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
    for child in $left; do
        for _ in $(seq $((300 * slow))); do process_ended "$child" && break; sleep 0.1; done
    done
}

# process_ended PID: whether the process is gone, or has ended and waits for its parent to reap it.
process_ended() {
    local stat
    stat=$(cat /proc/"$1"/stat 2>/dev/null) || return 0
    [ "$(awk '{ print $1 }' <<<"${stat##*) }")" = Z ]
}

# stop_helpers PID...: ends helpers and forgets them, so no later kill reaches a reused number.
stop_helpers() {
    local pid kept=() gone
    for gone; do end_process "$gone"; done
    for pid in "${pids[@]}"; do
        for gone; do [ "$pid" = "$gone" ] && continue 2; done
        kept+=("$pid")
    done
    pids=("${kept[@]}")
}

cleanup() {
    local status=$? i
    trap - EXIT HUP INT TERM
    # The game first: it may still be talking to its display and its buses.
    [ -z "$game" ] || end_process "$game"
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do end_process "${pids[i]}"; done
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
fail() { echo "e2e: $*" >&2; exit 1; }

# await_file FILE WHAT: waits until FILE holds something (a socket counts), failing with WHAT.
await_file() {
    for _ in $(seq $((600 * slow))); do [ -s "$1" ] || [ -S "$1" ] && return 0; sleep 0.1; done
    fail "$2"
}

# start_accessibility: a private session bus, at-spi-bus-launcher on it with the accessibility
# bus, the registry on that, and await_state.py serving the scripts' questions. Qt joins the
# accessibility bus it finds through the session bus, as it does on a desktop with a screen reader
# (QT_LINUX_ACCESSIBILITY_ALWAYS_ON stands for the screen reader).
start_accessibility() {
    local bus=""
    # A session bus that starts nothing on demand: every process on it is one of ours.
    cat >"$work/session.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$work/session-bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
    dbus-daemon --config-file="$work/session.conf" --nofork --nopidfile --print-address=3 \
        3>"$work/session-bus.address" >>"$work/dbus.log" 2>&1 &
    pids+=($!)
    await_file "$work/session-bus.address" "the session bus did not start: $(cat "$work/dbus.log")"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/session-bus.address")
    export DBUS_SESSION_BUS_ADDRESS

    # Its own runtime folder, and no display to announce itself on: runs side by side never meet.
    mkdir -m 700 "$work/a11y"
    (unset DISPLAY WAYLAND_DISPLAY; XDG_RUNTIME_DIR="$work/a11y" \
        exec /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1) >>"$work/a11y.log" 2>&1 &
    pids+=($!)
    for _ in $(seq $((600 * slow))); do
        bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ') && [ -n "$bus" ] && break
        sleep 0.1
    done
    [ -n "$bus" ] || fail "the accessibility bus did not start: $(cat "$work/a11y.log")"
    # The launcher ends when its bus does, having reaped it.
    ended_through[${pids[-1]}]=$(dbus-send --bus="$bus" --print-reply=literal --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.GetConnectionUnixProcessID string:org.freedesktop.DBus |
        awk '{ print $2 }')

    # The registry is started here, not on demand by the bus, so that it is ours to end.
    AT_SPI_BUS_ADDRESS=$bus /usr/libexec/at-spi2-registryd >>"$work/a11y.log" 2>&1 &
    pids+=($!)
    for _ in $(seq $((600 * slow))); do
        dbus-send --bus="$bus" --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.atspi.Registry 2>/dev/null | grep -q true && break
        sleep 0.1
    done
    kill -0 "${pids[-1]}" 2>/dev/null || fail "the accessibility registry did not start: $(cat "$work/a11y.log")"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

    coproc AWAIT { AT_SPI_BUS_ADDRESS=$bus exec /usr/bin/python3 "$e2e_dir/await_state.py" --serve 2>>"$work/await.log"; }
    pids+=("$AWAIT_PID")
}

# await_state LABEL PATTERN [LIMIT]: waits until the game's view tells screen readers a state that
# matches PATTERN (a Python regular expression, e.g. '^TAMRI: preview$'), at most LIMIT seconds (a
# generous 60, stretched by E2E_SLOW); fails with the last state seen otherwise. The state is then
# in `state`.
await_state() {
    local reply
    printf '%s\t%s\t%s\n' "$game" "${3:-$((60 * slow))}" "$2" >&"${AWAIT[1]}"
    IFS= read -r reply <&"${AWAIT[0]}" || fail "$1: the state reader stopped: $(cat "$work/await.log")"
    state=${reply#*$'\t'}
    [ "${reply%%$'\t'*}" = match ] || fail "$1: $state"
}

# start_game ARGUMENTS...: the game in the background as `game`, its output in tamri.log.
start_game() {
    "$tamri" "$@" >"$work/tamri.log" 2>&1 &
    game=$!
}

# start_display WIDTHxHEIGHT: a new Xvfb screen (Xvfb picks a free display number itself, so
# parallel runs never meet) with openbox on it, whose default keys close a window with Alt+F4.
# Its processes are in display_pids, for stop_display.
start_display() {
    local attempt
    # A server that goes away under a busy machine while openbox joins it is started afresh.
    for attempt in 1 2 3; do
        try_display "$1" && return 0
        echo "e2e: the $1 screen went away as openbox started (attempt $attempt)" >&2
        stop_display
    done
    fail "openbox did not start on a $1 screen: $(cat "$work/openbox.log")"
}

# try_display WIDTHxHEIGHT: one try of start_display; fails when Xvfb or openbox ends meanwhile.
try_display() {
    local number="$work/display-$1-$RANDOM"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$number" >>"$work/xvfb.log" 2>&1 &
    display_pids=($!)
    pids+=($!)
    await_file "$number" "Xvfb did not start on a $1 screen"
    export DISPLAY=":$(head -n 1 "$number")"
    openbox >>"$work/openbox.log" 2>&1 &
    display_pids+=($!)
    pids+=($!)
    # Windows shown before openbox manages the screen would get no frame and no Alt+F4; openbox
    # says it does with its check window, and tells the free area once it has worked it out.
    for _ in $(seq $((600 * slow))); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
            xprop -root _NET_WORKAREA 2>/dev/null | grep -q '= [0-9]' && return 0
        kill -0 "${display_pids[0]}" 2>/dev/null && kill -0 "${display_pids[1]}" 2>/dev/null || return 1
        sleep 0.1
    done
    fail "openbox did not start on a $1 screen: $(cat "$work/openbox.log")"
}
stop_display() { stop_helpers "${display_pids[@]}"; }

# start_weston WIDTHxHEIGHT [SCALE]: a new weston on its headless backend, with its desktop shell
# and panel, in a runtime folder of its own (so parallel runs never meet), on a screen of that many
# device pixels shown at that scale. The game then runs as a native Wayland client. Pixman draws
# the screen so that weston_shot can take pictures of it, which --debug allows.
start_weston() {
    command -v weston >/dev/null || fail "weston is not installed (scripts/test installs it)"
    local runtime scale=${2:-1}
    runtime=$(mktemp -d "$work/weston.XXXX")
    chmod 700 "$runtime"
    # The headless backend takes the size in logical pixels.
    XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --use-pixman --debug \
        --no-config --idle-time=0 --width=$((${1%x*} / scale)) --height=$((${1#*x} / scale)) \
        --scale="$scale" --socket=tamri-e2e >>"$work/weston.log" 2>&1 &
    weston_pid=$!
    pids+=("$weston_pid")
    await_file "$runtime/tamri-e2e" "weston did not start on a $1 screen: $(tail -n 5 "$work/weston.log")"
    export XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=tamri-e2e QT_QPA_PLATFORM=wayland
    unset DISPLAY
}
stop_weston() { stop_helpers "$weston_pid"; }

# weston_shot FILE: the whole weston screen as a PNG.
weston_shot() {
    local dir="$work/shot"
    rm -rf "$dir" && mkdir "$dir"
    (cd "$dir" && timeout $((60 * slow)) weston-screenshooter) >/dev/null 2>&1 || fail "weston-screenshooter failed"
    mv "$dir"/*.png "$1"
}

# x_shot WINDOW FILE: an X window as an XWD picture, quick to take for a state that does not last;
# or, for root, the whole screen in the format FILE's name gives (import, unlike xwd, also catches
# the windows of other visuals there, such as the game's boxes).
x_shot() {
    if [ "$1" = root ]; then
        import -silent -window root "$2"
        return
    fi
    # xwd walks the windows over the one it shoots; one closing meanwhile (a dialog going away)
    # ends it with BadWindow, and the shot is simply taken again.
    local _
    for _ in 1 2 3 4 5 6 7 8 9; do xwd -silent -id "$1" -out "$2" 2>/dev/null && return 0; done
    xwd -silent -id "$1" -out "$2"
}

# settled_shot LABEL FILE SHOOTER...: screenshots taken with SHOOTER (which takes the file last)
# until two in a row are the same, the last one as FILE: the picture the screen holds, not one
# caught halfway through a paint.
settled_shot() {
    local label=$1 file=$2 previous="$work/previous.${2##*/}" # the same kind of file
    shift 2
    "$@" "$previous"
    for _ in $(seq 100); do
        sleep 0.1
        "$@" "$file"
        cmp -s "$previous" "$file" && return 0
        [ "$(pixels_differing "$previous" "$file")" -eq 0 ] && return 0
        mv "$file" "$previous"
    done
    fail "$label: the screen never held still"
}

# frozen_shot LABEL PATTERN PAST FILE CHECK SHOOTER...: once the view is in the state PATTERN, stops
# the game (SIGSTOP) for a screenshot that CHECK FILE accepts as drawn, then lets it go on. A state
# that ends by itself, such as the preview, so holds for as long as a busy machine takes its
# picture. The shot shows that state or, when it ended between the look and the stop, the next
# one; the caller tells which from the next one's shot. Returns 1 when the first look already
# finds a later state, one matching PAST: a game too slow to answer (under valgrind) can be.
frozen_shot() {
    local label=$1 pattern=$2 past=$3 file=$4 check=$5
    shift 5
    await_state "$label" "$pattern${past:+|$past}"
    [[ -z $past ]] || ! [[ $state =~ $past ]] || return 1
    for _ in $(seq 100); do
        kill -STOP "$game"
        "$@" "$file"
        kill -CONT "$game"
        # The game tells its state just before it draws it, and the window system takes each
        # paint whole: a shot is from before that paint or after it, and CHECK tells which.
        "$check" "$file" && return 0
    done
    fail "$label: the window was never drawn"
}

# spread_of FILE [CROP]: how far the grey levels of FILE (or its CROP, WxH+X+Y) spread, 0 to 1: 0
# for a blank window, far more for a picture or text.
spread_of() {
    convert "$1" ${2:+-crop "$2" +repage} -colorspace Gray -format '%[fx:standard_deviation]' info:
}

# more_than A B: whether the number A is more than B.
more_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

# pixels_differing A B: how many pixels of two pictures of the same size differ.
pixels_differing() { changes "$1" "$2" | cut -d ' ' -f 1; }

# changes A B [IMAGEMAGICK OPTIONS...]: "COUNT BOX" for two pictures of the same size, each first
# treated with the options (such as a -draw): how many pixels differ in any channel, and the
# box, WxH+X+Y, around them. One pass, as a large picture takes ImageMagick a while on a busy
# machine.
changes() {
    local a=$1 b=$2
    shift 2
    # The box is what differs from the corner's colour: a black frame makes that "unchanged".
    convert "$a" "$b" "$@" -compose difference -composite -separate -evaluate-sequence max -threshold 0 \
        -bordercolor black -border 1 -format '%[fx:round(mean * w * h)] %@\n' info: 2>/dev/null |
        awk '{ split($2, box, /[x+]/) # a count of a million comes as 1e+06
               printf "%d %dx%d+%d+%d\n", $1, box[1], box[2], box[3] - 1, box[4] - 1 }'
}

# close_and_check PID LABEL [KEY]: asks the game to close, with KEY pressed (alt+F4, Return) or
# by default with SIGTERM, which it takes as File > Exit, and expects it to end with status 0 and
# a log free of sanitizer reports.
close_and_check() {
    local pid=$1 label=$2 status=0 asked_at
    asked_at=$(date +%s%N)
    if [ -n "${3:-}" ]; then xdotool key "$3"; else kill -TERM "$pid"; fi
    timeout $((60 * slow)) tail -s 0.1 --pid="$pid" -f /dev/null ||
        fail "$label: the game did not end when told to close (${3:-SIGTERM})"
    echo "e2e: $label: the program ended $(( ($(date +%s%N) - asked_at) / 1000000 )) ms after ${3:-SIGTERM}"
    wait "$pid" || status=$?
    [ "$pid" != "$game" ] || game=""
    [ "$status" -eq 0 ] || fail "$label: the game ended with status $status: $(cat "$work/tamri.log")"
    if grep -qE 'runtime error|Sanitizer' "$work/tamri.log"; then
        fail "$label: $(cat "$work/tamri.log")"
    fi
}

# other_window PID WINDOW [TENTHS]: prints the id of another visible window of the game (a dialog
# or a box) once one shows, waiting up to TENTHS tenths of a second (a generous 600); nothing when
# none does.
other_window() {
    local found=""
    for _ in $(seq "${3:-$((600 * slow))}"); do
        found=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | grep -vx "$2" | head -n 1 || true)
        [ -n "$found" ] && break
        sleep 0.1
    done
    echo "$found"
}

# only_window PID WINDOW [TENTHS]: waits until WINDOW is the game's one visible window again, up
# to TENTHS tenths of a second (a generous 600).
only_window() {
    for _ in $(seq "${3:-$((600 * slow))}"); do
        xdotool search --onlyvisible --pid "$1" 2>/dev/null | grep -qvx "$2" || return 0
        sleep 0.1
    done
    return 1
}

# open_by_keys WINDOW PATH LABEL: File > Open with Ctrl+O, PATH typed into the dialog once it has
# the keyboard, and the dialog gone again.
open_by_keys() {
    local dialog
    xdotool key ctrl+o
    dialog=$(other_window "$game" "$1")
    [ -n "$dialog" ] || fail "$3: Ctrl+O opened no dialog"
    for _ in $(seq $((600 * slow))); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$dialog" ] && break
        sleep 0.1
    done
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$dialog" ] || fail "$3: the Open dialog never got the keyboard"
    # A slow game may still be busy with its completer as Return comes: the name is typed again.
    local attempt
    for attempt in 1 2 3; do
        xdotool key ctrl+a
        xdotool type --delay 5 "$2"
        xdotool key Return
        only_window "$game" "$1" $((100 * slow)) && return 0
        # Typed again only into the dialog itself, never into the game.
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$dialog" ] || break
    done
    only_window "$game" "$1" || fail "$3: the Open dialog did not close"
}

# drag_through PLAN FROM TO X Y [SCALE]: the drags FROM..TO (1-based lines) of a PLAN of
# "x1 y1 x2 y2" lines in game pixels, made with real mouse drags on a game area whose top left is
# at X, Y on the screen, SCALE screen pixels to a game pixel (1). Every drag turns a stripe: each is
# awaited as a move, but the plan's last, which ends the game.
drag_through() {
    local plan=$1 from=$2 to=$3 x=$4 y=$5 scale=${6:-1} total n=0 last="" x1 y1 x2 y2
    total=$(wc -l <"$plan")
    while read -r x1 y1 x2 y2; do
        n=$((n + 1))
        [ "$n" -ge "$from" ] && [ "$n" -le "$to" ] || continue
        # Two presses on one spot closer than the double-click time (stamped by the X server as the
        # presses arrive) would make a double-click.
        [ "$last" = "$x1 $y1" ] && sleep 0.6
        xdotool mousemove $((x + x1 * scale)) $((y + y1 * scale)) mousedown 1 \
            mousemove $((x + x2 * scale)) $((y + y2 * scale)) mouseup 1
        last="$x1 $y1"
        if [ "$n" -lt "$total" ]; then
            await_state "drag $n of $total" "^TAMRI: playing at .*, $n moves?\$"
        fi
    done <"$plan"
}

# window_geometry WINDOW: "X Y WIDTH HEIGHT" of the window itself on the screen, as X tells it.
window_geometry() {
    xwininfo -id "$1" | awk -F: '
        /Absolute upper-left X/ { x = $2 + 0 } /Absolute upper-left Y/ { y = $2 + 0 }
        /^ *Width/ { w = $2 + 0 } /^ *Height/ { h = $2 + 0 } END { print x, y, w, h }'
}

# frame_geometry WINDOW: "X Y WIDTH HEIGHT" of the window with the frame openbox draws around it.
frame_geometry() {
    local x y w h left right top bottom
    read -r x y w h < <(window_geometry "$1")
    read -r left right top bottom _ < <(xprop -id "$1" _NET_FRAME_EXTENTS | awk -F= '{ gsub(",", " ", $2); print $2 }')
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

# The game keeps its settings and records away from the user's and plays its sounds to SDL's silent
# driver.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy
# The states the scripts wait for are the English ones, whatever the machine's language; a script
# that plays in another language sets its own.
export LC_ALL=C.UTF-8
unset LANGUAGE
# Where the game keeps its game in progress, which the next start resumes; a script that wants a
# fresh start removes it.
saved_game="$XDG_DATA_HOME/Local AppWizard-Generated Applications/TAMRI/game.json"
