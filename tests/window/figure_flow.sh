#!/usr/bin/env bash
# The figure screen in the real window under Xvfb: the default MSet is
# computed, a zoom box accepted and the zoomed figure computed, Measure shows
# a period, the figure is saved, and the program ends with status 0.
# Argument 1: the tavix binary.
set -euo pipefail
tavix="$(realpath "$1")"
test_name=figure_flow
source "$(dirname "$0")/lib/window_test.sh"
run_under_x "$0" "$tavix"

enter_scratch_folder
printf 'TAVF\x12\x000.97' > bmpscrn.cfg

enters='<Enter><Enter><Enter><Enter><Enter><Enter><Enter><Enter><Enter>'
keys="3${enters}<snap:timing><Enter><F4>99<snap:zoom><Enter><snap:review><Enter>"
keys+="<snap:zoomed><Enter><F5><Enter><snap:period>x<Esc><F3>W<Enter><snap:saved>xx<snap:menu>77"

status=0
TAVIX_VIDEO=sdl TAVIX_KEYS="$keys" TAVIX_SNAPSHOT_DIR="$dir" SDL_AUDIODRIVER=dummy \
    timeout 100 "$tavix" > out.log 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "tavix ended with status $status"

for name in timing zoom review zoomed period saved menu; do
    [ -s "$name.png" ] || fail "no snapshot $name"
done
grep -q "The currently selected parameters are:" review.txt || fail "no parameter review"
grep -q "height    = 0.912839" review.txt || fail "the review does not list the zoomed height"
[ -s W.BMP ] || fail "W.BMP was not saved"
[ "$(stat -c %s W.BMP)" -eq $((177 + 6 + 480 * 4 * 80)) ] || fail "W.BMP has the wrong size"
cmp -s zoom.png timing.png && fail "the zoom box did not show"
[ "$(cat bells)" -eq 2 ] || fail "expected two bells (two computations), got $(cat bells)"
echo "figure_flow: ok"
