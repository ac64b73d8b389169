#!/usr/bin/env bash
# A batch run in the real window under Xvfb, stopped with Ctrl+C (SIGINT):
# it ends at once with status 130 and leaves no figure file, rather than
# taking the signal for a closed window.
# Argument 1: the tavix binary.
set -euo pipefail
tavix="$(realpath "$1")"
test_name=batch_interrupt
source "$(dirname "$0")/lib/window_test.sh"
run_under_x "$0" "$tavix"
enter_scratch_folder
printf 'maxi 2000000\nmaxp 1\nmode 6\nname DEEP\n' > DEEP.CMD

set -m  # job control: the background run takes SIGINT as a terminal would give it
TAVIX_VIDEO=sdl SDL_AUDIODRIVER=dummy "$tavix" '&DEEP.CMD' > out.log 2>&1 &
pid=$!

xdotool search --sync --onlyvisible --name '^TAVIX$' > /dev/null || fail "no TAVIX window"
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the deep figure ended before Ctrl+C"
kill -INT "$pid"

wait_for_exit 50
[ "$status" -eq 130 ] || fail "tavix ended with status $status"
! ls *.BMP* > /dev/null 2>&1 || fail "a figure file was left: $(ls *.BMP*)"
echo "batch_interrupt: ok"
