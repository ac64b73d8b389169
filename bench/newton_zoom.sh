#!/usr/bin/env bash
# The Newton-zoom dive of bench/newton_zoom.keys in the program itself:
# from the figure screen of the default MSet at 1024 x 768, the script's
# pointer moves and N presses, each figure computed as a person would see
# it. Reports the inputs (N presses), the period and height of the last
# figure (from its title bar) and the seconds the whole run took.
# Usage: bench/newton_zoom.sh [TAVIX_BINARY]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
tavix="$(realpath "${1:-$here/../build/tavix}")"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
printf 'TAVF\x05\x010.97' >"$dir/bmpscrn.cfg"  # mode 0x105: 1024 x 768, 256 colours
dive="$(cat "$here/newton_zoom.keys")"
mset_defaults="3$(printf '<Enter>%.0s' {1..9})x"
start_ms=$(($(date +%s%N) / 1000000))
(cd "$dir" && TAVIX_VIDEO=headless TAVIX_SNAPSHOT_DIR=. \
    TAVIX_KEYS="${mset_defaults}${dive}<snap:end>77" "$tavix")
end_ms=$(($(date +%s%N) / 1000000))
inputs=$(sed 's/<[^>]*>//g' <<<"$dive" | tr -cd N | wc -c)
title="$(cat "$dir/end.title")"
echo "$title"
period="$(sed -n 's/.*period \([0-9]*\).*/\1/p' <<<"$title")"
height="$(sed -n 's/.*height \([^,]*\),.*/\1/p' <<<"$title")"
ms=$((end_ms - start_ms))
printf 'inputs %d, period %s, height %s, %d.%01d s\n' "$inputs" "$period" "$height" $((ms / 1000)) $((ms % 1000 / 100))
