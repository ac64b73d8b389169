#!/usr/bin/env bash
# Exploring in the real window under Xvfb, with the keys of the X server:
# + zooms at once, Backspace goes back and Shift+Backspace forward again,
# Ctrl+C copies the figure to the X clipboard and Ctrl+V pastes it into a
# fresh parameter entry. The saved figures' windows show each step.
# Argument 1: the tavix binary (tavix-export is read beside it).
set -euo pipefail
tavix="$(realpath "$1")"
export_tool="$(dirname "$tavix")/tavix-export"
test_name=explore
source "$(dirname "$0")/lib/window_test.sh"
run_under_x "$0" "$tavix"
enter_scratch_folder
printf 'TAVF\x12\x000.97' > bmpscrn.cfg

open_at_main_menu
keys() { xdotool key --delay 60 "$@"; sleep 0.5; }
save() {
    keys F3 "$1" Return
    for _ in $(seq 1 300); do [ -s "$1.BMP" ] && break; sleep 0.1; done
    [ -s "$1.BMP" ] || fail "no $1.BMP"
    keys x x
}

keys 3 Return Return Return Return Return Return Return Return Return
sleep 2
keys x                                   # the timing message
save D                                   # the default MSet
keys plus && sleep 2 && save Z           # zoomed at once
keys BackSpace && save B                 # back to the default MSet
keys shift+BackSpace && save F           # forward to the zoomed one
keys ctrl+c F7
keys 3 ctrl+v Return Return Return Return Return Return Return Return
sleep 2
keys x && save P                         # the pasted figure
keys F7 7
wait_for_exit 100
[ "$status" -eq 0 ] || fail "tavix ended with status $status"

place() { "$export_tool" --info "$1" | grep -E '^(x_center|y_center|height|maxiter):'; }
[ "$(place Z.BMP)" != "$(place D.BMP)" ] || fail "+ did not zoom"
[ "$(place B.BMP)" == "$(place D.BMP)" ] || fail "Backspace did not go back: $(place B.BMP)"
[ "$(place F.BMP)" == "$(place Z.BMP)" ] || fail "Shift+Backspace did not go forward: $(place F.BMP)"
[ "$(place P.BMP)" == "$(place Z.BMP)" ] || fail "the pasted figure is not the copied one: $(place P.BMP)"
echo "explore: ok"
