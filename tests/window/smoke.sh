#!/usr/bin/env bash
# The real window under Xvfb: the program starts in a window, shows the main
# menu (snapshot from the key script), sleeps while it waits for a key,
# takes a key typed into the window after the script is used up, and ends
# with status 0.
# Argument 1: the tavix binary.
set -euo pipefail
tavix="$(realpath "$1")"
if [ -z "${TAVIX_SMOKE_INSIDE_X:-}" ]; then
    export TAVIX_SMOKE_INSIDE_X=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$tavix"
fi

# SDL loads the X11 and D-Bus libraries at run time and unloads them at the
# end; what they keep until then shows as leaks in sanitizer builds. Our own
# code's leaks are checked by the unit tests, which run the window on SDL's
# dummy driver.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
cd "$dir"
printf 'TAVF\x12\x000.97' > bmpscrn.cfg

TAVIX_VIDEO=sdl TAVIX_KEYS='<snap:menu>' TAVIX_SNAPSHOT_DIR="$dir" \
    SDL_AUDIODRIVER=dummy "$tavix" > out.log 2>&1 &
pid=$!

fail() {
    echo "smoke: $*" >&2
    cat out.log >&2 || true
    kill "$pid" 2>/dev/null || true
    exit 1
}

for _ in $(seq 1 600); do
    [ -s menu.txt ] && break
    kill -0 "$pid" 2>/dev/null || fail "tavix ended before the main menu"
    sleep 0.1
done
[ -s menu.txt ] || fail "no menu snapshot within 60 s"
grep -q "MAIN MENU" menu.txt || fail "the menu snapshot does not show MAIN MENU"

# Waiting for a key, the program sleeps on window events: over two seconds
# it may use a little processor time, never a busy loop's share.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
ticks_before="$(cpu_ticks)"
sleep 2
ticks_used=$(( $(cpu_ticks) - ticks_before ))
[ "$ticks_used" -le $(( $(getconf CLK_TCK) / 4 )) ] ||
    fail "waiting for a key took $ticks_used clock ticks of processor time in 2 s"

# Xvfb has no window manager: focus the window directly, then type through
# the XTEST extension as a keyboard would.
window_id="$(xdotool search --sync --onlyvisible --name '^TAVIX$' | head -n 1)"
[ -n "$window_id" ] || fail "no TAVIX window"
xdotool windowfocus --sync "$window_id" || fail "could not focus the window"
xdotool type --delay 50 7 || fail "could not type into the window"

status=""
for _ in $(seq 1 100); do
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid" && status=0 || status=$?
        break
    fi
    sleep 0.1
done
[ -n "$status" ] || fail "tavix did not end after the key 7"
[ "$status" -eq 0 ] || fail "tavix ended with status $status"
echo "smoke: ok"
