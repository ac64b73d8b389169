#!/usr/bin/env bash
# The real window under Xvfb: the program starts in a window, shows the main
# menu (snapshot from the key script), sleeps while it waits for a key,
# takes a key typed into the window after the script is used up, and ends
# with status 0.
# Argument 1: the tavix binary.
set -euo pipefail
tavix="$(realpath "$1")"
test_name=smoke
source "$(dirname "$0")/lib/window_test.sh"
run_under_x "$0" "$tavix"

enter_scratch_folder
printf 'TAVF\x12\x000.97' > bmpscrn.cfg

TAVIX_VIDEO=sdl TAVIX_KEYS='<snap:menu>' TAVIX_SNAPSHOT_DIR="$dir" \
    SDL_AUDIODRIVER=dummy "$tavix" > out.log 2>&1 &
pid=$!

wait_for_snapshot menu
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

wait_for_exit 100
[ "$status" -eq 0 ] || fail "tavix ended with status $status"
echo "smoke: ok"
