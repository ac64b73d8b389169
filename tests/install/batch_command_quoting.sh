#!/usr/bin/env bash
# The batch command as the help, the document, the README and the man page
# show it is quoted: run through sh -c as shown, it computes the figure.
# Usage: batch_command_quoting.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd) source=$(cd "$2" && pwd)
. "$(dirname "$0")/common.sh"

man -l "$source/man/tavix.6" 2>/dev/null > "$work/tavix.6.txt"
for text in "$source/data/help/TAVIX.txt" "$source/data/TAVIX.DOC" "$source/README.md" "$work/tavix.6.txt"; do
    ! grep -n "tavix &" "$text" || fail "$text shows the batch command unquoted"
    shown=$(grep -o "tavix '&[A-Za-z0-9_]*\.CMD'" "$text" | sort -u)
    [ -n "$shown" ] || fail "$text shows no quoted batch command"
    while read -r line; do
        run=$(mktemp -d "$work/run-XXXXXX")
        name=${line#*&}
        printf 'type M\nmaxi 30\nname SHOWN\n' > "$run/${name%\'}"
        (cd "$run" && PATH="$build:$PATH" TAVIX_VIDEO=headless sh -c "$line") || fail "sh -c \"$line\" ended with $?"
        [ -f "$run/SHOWN.BMP" ] || fail "sh -c \"$line\" saved no figure"
    done <<<"$shown"
done
echo "every shown batch command runs as shown"
