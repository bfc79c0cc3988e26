# Sourced by the end-to-end scripts: private X displays with a window manager or private weston
# compositors, a scratch folder, and everything torn down when the script ends.
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "e2e: $*" >&2; exit 1; }

# start_display WIDTHxHEIGHT: a new Xvfb screen (Xvfb picks a free display number itself, so
# parallel runs never meet) with openbox on it, whose default keys close a window with Alt+F4.
# Its processes are in display_pids, for stop_display.
start_display() {
    local number="$work/display-$1-$RANDOM"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$number" >>"$work/xvfb.log" 2>&1 &
    display_pids=($!)
    for _ in $(seq 100); do [ -s "$number" ] && break; sleep 0.1; done
    [ -s "$number" ] || fail "Xvfb did not start on a $1 screen"
    export DISPLAY=":$(head -n 1 "$number")"
    openbox >>"$work/openbox.log" 2>&1 &
    display_pids+=($!)
    pids+=("${display_pids[@]}")
    sleep 0.5
}
stop_display() {
    kill "${display_pids[@]}" 2>/dev/null || true
    wait "${display_pids[@]}" 2>/dev/null || true
}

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
    XDG_RUNTIME_DIR="$runtime" timeout 600 weston --backend=headless-backend.so --use-pixman --debug \
        --no-config --idle-time=0 --width=$((${1%x*} / scale)) --height=$((${1#*x} / scale)) \
        --scale="$scale" --socket=tamri-e2e >>"$work/weston.log" 2>&1 &
    weston_pid=$!
    pids+=("$weston_pid")
    for _ in $(seq 100); do [ -S "$runtime/tamri-e2e" ] && break; sleep 0.1; done
    [ -S "$runtime/tamri-e2e" ] || fail "weston did not start on a $1 screen: $(tail -n 5 "$work/weston.log")"
    export XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=tamri-e2e QT_QPA_PLATFORM=wayland
    unset DISPLAY
}
stop_weston() {
    kill "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
}

# weston_shot FILE: the whole weston screen as a PNG.
weston_shot() {
    local dir="$work/shot"
    rm -rf "$dir" && mkdir "$dir"
    (cd "$dir" && timeout 10 weston-screenshooter) >/dev/null 2>&1 || fail "weston-screenshooter failed"
    mv "$dir"/*.png "$1"
}

# settled_shot FILE LABEL: screenshots until two in a row are the same, the last one as FILE.
settled_shot() {
    local previous="$work/previous.png"
    weston_shot "$previous"
    for _ in $(seq 30); do
        sleep 0.2
        weston_shot "$1"
        [ "$(pixels_differing "$previous" "$1")" -eq 0 ] && return 0
        mv "$1" "$previous"
    done
    fail "$2: the screen never held still"
}

# pixels_differing A B: how many pixels of two pictures of the same size differ.
pixels_differing() {
    local count
    count=$(compare -metric AE "$1" "$2" null: 2>&1) || [ $? -eq 1 ] # 1: they differ
    awk '{ printf "%d\n", $1 }' <<<"$count"
}

# end_game PID LABEL: asks the game to close (SIGTERM, taken as File > Exit) and expects status 0
# and a log free of sanitizer reports.
end_game() {
    local status=0
    kill -TERM "$1"
    timeout 10 tail -s 0.1 --pid="$1" -f /dev/null || fail "$2: the game did not end when told to close"
    wait "$1" || status=$?
    [ "$status" -eq 0 ] || fail "$2: the game ended with status $status: $(cat "$work/tamri.log")"
    if grep -qE 'runtime error|Sanitizer' "$work/tamri.log"; then
        fail "$2: $(cat "$work/tamri.log")"
    fi
}

# other_window PID WINDOW [TENTHS]: prints the id of another visible window of the game (a dialog
# or a box) once one shows, waiting up to TENTHS tenths of a second (100); nothing when none does.
other_window() {
    local found=""
    for _ in $(seq "${3:-100}"); do
        found=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | grep -vx "$2" | head -n 1 || true)
        [ -n "$found" ] && break
        sleep 0.1
    done
    echo "$found"
}

# The game keeps its settings and records away from the user's and plays its sounds to SDL's silent
# driver.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy
