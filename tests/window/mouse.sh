#!/usr/bin/env bash
# The mouse in the real window under Xvfb, in a window of 1000 x 750 (the
# pictures scaled by 1.5625, not a whole multiple): a click on a main-menu
# line opens it, a zoom box moved with the pointer is accepted with a click,
# and in Measure a click asks for the period and a middle click makes the
# JSet of the point. The saved figures' windows show that the pointer
# reached the pixels it was sent to.
# Argument 1: the tavix binary (tavix-export is read beside it).
set -euo pipefail
tavix="$(realpath "$1")"
export_tool="$(dirname "$tavix")/tavix-export"
test_name=mouse
source "$(dirname "$0")/lib/window_test.sh"
run_under_x "$0" "$tavix"
enter_scratch_folder
printf 'TAVF\x12\x000.97' > bmpscrn.cfg

open_at_main_menu
xdotool windowsize --sync "$window_id" 1000 750 || fail "could not resize the window"
sleep 0.5

# A pixel of the picture (640 x 400 text screen, 640 x 480 figures) as a
# point of the 1000 x 750 window: the middle of the window pixels that show it.
at_text() { xdotool mousemove --window "$window_id" $(($1 * 1000 / 640 + 1)) $(($2 * 750 / 400 + 1)); }
at_figure() { xdotool mousemove --window "$window_id" $(($1 * 1000 / 640 + 1)) $(($2 * 750 / 480 + 1)); }
click() { xdotool click "$1"; sleep 0.3; }
keys() { xdotool key --delay 60 "$@"; sleep 0.3; }
wait_for_file() {
    for _ in $(seq 1 300); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    fail "no $1"
}

# (3) Compute and Plot a New B-M MSet Figure File: row 10, column 12.
at_text 100 168 && click 1
keys Return Return Return Return Return Return Return Return Return
sleep 3
click 1                                  # the timing message: a click counts as a key
keys F3 M Return && wait_for_file M.BMP
keys x x
# "F4 Zoom" in the menu box (character 28, x = 11 + 28 * 9 + 4), then the box to (200, 150).
at_figure 267 28 && click 1
at_figure 200 150 && sleep 0.3 && click 1
keys Return                              # the review accepts the zoomed window
sleep 3
keys x F3 Z Return && wait_for_file Z.BMP
keys x x
# "F5 Measure" (character 37), the period at (300, 200), then the JSet of that point.
at_figure 348 28 && click 1
at_figure 300 200 && click 1
click 1                                  # the period stays until a key
click 2
keys Return
sleep 3
keys x F3 J Return && wait_for_file J.BMP
keys x x F7 7

wait_for_exit 100
[ "$status" -eq 0 ] || fail "tavix ended with status $status"

field() { "$export_tool" --info "$1" | sed -n "s/^$2: //p"; }
check() {  # name, value, expected: equal to 9 significant digits
    awk -v a="$2" -v b="$3" 'BEGIN { d = a - b; if (d < 0) d = -d; s = b < 0 ? -b : b;
                                      exit !(d <= 1e-9 * (s > 1 ? s : 1)) }' ||
        fail "$1 is $2, expected $3"
}
mx="$(field M.BMP xmin)" my="$(field M.BMP ymax)" mdx="$(field M.BMP dx)" mdy="$(field M.BMP dy)"
check "the zoomed x_center" "$(field Z.BMP x_center)" "$(awk -v a="$mx" -v d="$mdx" 'BEGIN { printf "%.17g", a + 200 * d }')"
check "the zoomed y_center" "$(field Z.BMP y_center)" "$(awk -v a="$my" -v d="$mdy" 'BEGIN { printf "%.17g", a - 150 * d }')"
check "the zoomed height" "$(field Z.BMP height)" "$(awk -v d="$mdy" 'BEGIN { printf "%.17g", 119 * d }')"
zx="$(field Z.BMP xmin)" zy="$(field Z.BMP ymax)" zdx="$(field Z.BMP dx)" zdy="$(field Z.BMP dy)"
check "the JSet's c_real" "$(field J.BMP c_real)" "$(awk -v a="$zx" -v d="$zdx" 'BEGIN { printf "%.17g", a + 300 * d }')"
check "the JSet's c_imag" "$(field J.BMP c_imag)" "$(awk -v a="$zy" -v d="$zdy" 'BEGIN { printf "%.17g", a - 200 * d }')"
[ "$(field J.BMP type)" = J ] || fail "J.BMP is not a JSet"
echo "mouse: ok"
