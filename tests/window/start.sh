#!/usr/bin/env bash
# The window as a user's start opens it: no TAVIX_VIDEO, no SDL settings.
# On a desktop of 1920 x 1050 (what 1920 x 1080 leaves beside a panel) the
# first screen (640 wide) shows at twice its size; the window is a real
# window of the X display (SDL's X11 driver, never its off-screen one);
# nothing is printed on standard error, not even by the sound libraries for
# the bell at the main menu on a machine without audio. Alt+Enter without a
# window manager makes the window cover the screen, and gives it back its
# size again.
# Argument 1: the tavix binary.
set -euo pipefail
tavix="$(realpath "$1")"
test_name=start
x_screen=1920x1050x24
source "$(dirname "$0")/lib/window_test.sh"
run_under_x "$0" "$tavix"

enter_scratch_folder
printf 'TAVF\x12\x000.97' > bmpscrn.cfg

env -u TAVIX_VIDEO -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER -u WAYLAND_DISPLAY \
    TAVIX_KEYS='x<snap:menu>' TAVIX_SNAPSHOT_DIR="$dir" "$tavix" > out.log 2>&1 &
pid=$!

wait_for_snapshot menu  # after 'x', which the main menu answers with the bell
[ "$(cat bells)" = 1 ] || fail "the bell was not rung"
window_id="$(xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)"
[ -n "$window_id" ] || fail "no window of the program on the X display"

# The window's size as the X server has it.
size() { xwininfo -id "$window_id" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }
[ "$(size)" = 1280x960 ] || fail "the first window is $(size), not 1280x960"

xdotool windowfocus --sync "$window_id" || fail "could not focus the window"
xdotool key alt+Return
for _ in $(seq 1 50); do [ "$(size)" = 1920x1050 ] && break; sleep 0.1; done
[ "$(size)" = 1920x1050 ] || fail "after Alt+Enter the window is $(size), not the screen's 1920x1050"
xdotool key alt+Return
for _ in $(seq 1 50); do [ "$(size)" = 1280x960 ] && break; sleep 0.1; done
[ "$(size)" = 1280x960 ] || fail "after Alt+Enter again the window is $(size), not 1280x960"

[ ! -s out.log ] || fail "standard error is not empty"
kill "$pid"
echo "start: ok"
