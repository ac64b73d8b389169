# What the window tests share; sourced by each of them after `set -euo
# pipefail`, with the test's name in `test_name` and the tavix binary as its
# first argument.

# Runs the test again inside a virtual X server of its own, once; its
# screen is `x_screen` (WIDTHxHEIGHTxDEPTH) when the test sets it.
run_under_x() {
    if [ -z "${TAVIX_INSIDE_X:-}" ]; then
        export TAVIX_INSIDE_X=1
        exec xvfb-run -a -s "-screen 0 ${x_screen:-1280x1024x24}" bash "$@"
    fi
}

# SDL loads the X11 and D-Bus libraries at run time and unloads them at the
# end; what they keep until then shows as leaks in sanitizer builds. Our own
# code's leaks are checked by the unit tests, which run the window on SDL's
# dummy driver.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# A scratch folder as the current directory, removed at the end.
enter_scratch_folder() {
    dir="$(mktemp -d)"
    trap 'rm -rf "$dir"' EXIT
    cd "$dir"
}

# Reports the failure with what tavix printed (out.log), ends a tavix
# started in the background (`pid`), and fails the test.
fail() {
    echo "$test_name: $*" >&2
    cat out.log >&2 || true
    [ -n "${pid:-}" ] && kill -KILL "$pid" 2>/dev/null
    exit 1
}

# Waits for the snapshot NAME.txt that the key script asks for.
wait_for_snapshot() {
    for _ in $(seq 1 600); do
        [ -s "$1.txt" ] && return 0
        kill -0 "$pid" 2>/dev/null || fail "tavix ended before the snapshot $1"
        sleep 0.1
    done
    fail "no snapshot $1 within 60 s"
}

# Waits up to $1 tenths of a second for the background tavix to end and
# sets `status` to its exit status; fails when it does not end.
wait_for_exit() {
    status=""
    for _ in $(seq 1 "$1"); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid" && status=0 || status=$?
            return 0
        fi
        sleep 0.1
    done
    fail "tavix did not end within $(($1 / 10)) s"
}

# Starts tavix in the background (`pid`) with the keyboard of the X server
# once its main menu is up, and focuses its window (`window_id`).
open_at_main_menu() {
    TAVIX_VIDEO=sdl TAVIX_KEYS='<snap:menu>' TAVIX_SNAPSHOT_DIR="$dir" SDL_AUDIODRIVER=dummy \
        timeout 120 "$tavix" > out.log 2>&1 &
    pid=$!
    wait_for_snapshot menu
    window_id="$(xdotool search --sync --onlyvisible --name '^TAVIX' | head -n 1)"
    [ -n "$window_id" ] || fail "no TAVIX window"
    xdotool windowfocus --sync "$window_id" || fail "could not focus the window"
}
