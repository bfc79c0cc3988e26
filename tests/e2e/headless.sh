# Sourced by the end-to-end scripts: private X displays with a window manager, a scratch folder,
# and everything torn down when the script ends.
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
start_display() {
    local number="$work/display-$1"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$number" >>"$work/xvfb.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$number" ] && break; sleep 0.1; done
    [ -s "$number" ] || fail "Xvfb did not start on a $1 screen"
    export DISPLAY=":$(head -n 1 "$number")"
    openbox >>"$work/openbox.log" 2>&1 &
    pids+=($!)
    sleep 0.5
}

# The game keeps its settings away from the user's and plays its sounds to SDL's silent driver.
export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy
