#!/usr/bin/env bash
# A batch run in the real window under Xvfb, stopped with Ctrl+C (SIGINT):
# it ends at once with status 130 and leaves no figure file, rather than
# taking the signal for a closed window.
# Argument 1: the tavix binary.
set -euo pipefail
tavix="$(realpath "$1")"
if [ -z "${TAVIX_SMOKE_INSIDE_X:-}" ]; then
    export TAVIX_SMOKE_INSIDE_X=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$tavix"
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"  # as in smoke.sh

dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
cd "$dir"
printf 'maxi 2000000\nmaxp 1\nmode 6\nname DEEP\n' > DEEP.CMD

set -m  # job control: the background run takes SIGINT as a terminal would give it
TAVIX_VIDEO=sdl SDL_AUDIODRIVER=dummy "$tavix" '&DEEP.CMD' > out.log 2>&1 &
pid=$!

fail() {
    echo "batch_interrupt: $*" >&2
    cat out.log >&2 || true
    kill -KILL "$pid" 2>/dev/null || true
    exit 1
}

xdotool search --sync --onlyvisible --name '^TAVIX$' > /dev/null || fail "no TAVIX window"
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the deep figure ended before Ctrl+C"
kill -INT "$pid"

status=""
for _ in $(seq 1 50); do
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid" && status=0 || status=$?
        break
    fi
    sleep 0.1
done
[ -n "$status" ] || fail "tavix did not end within 5 s of Ctrl+C"
[ "$status" -eq 130 ] || fail "tavix ended with status $status"
! ls *.BMP* > /dev/null 2>&1 || fail "a figure file was left: $(ls *.BMP*)"
echo "batch_interrupt: ok"
