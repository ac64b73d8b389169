#!/usr/bin/env bash
# cmake --install into a DESTDIR staging tree: every file in its place, the
# icons in their sizes, the desktop entry and the man pages check clean, and
# the staged tavix reads the staged help and document from an empty folder.
# Usage: install_staged.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd) source=$(cd "$2" && pwd)
. "$(dirname "$0")/common.sh"

DESTDIR="$work/stage" cmake --install "$build" --prefix /usr/local >/dev/null
prefix="$work/stage/usr/local"
check_files "$prefix" "${installed_files[@]}"
for size in 48 128 256; do
    file "$prefix/share/icons/hicolor/${size}x$size/apps/tavix.png" | grep -q "PNG image data, $size x $size" ||
        fail "icon $size is not a $size x $size PNG"
done

report=$(desktop-file-validate "$prefix/share/applications/tavix.desktop" 2>&1) || fail "$report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
for page in "$source"/man/*.[1-9] "$prefix"/share/man/man*/*.gz; do
    report=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || fail "man $page"
    [ -z "$report" ] || fail "man --warnings $page: $report"
done

# Outside the build tree, the staged copy has only its own data folder.
check_help_and_document "$prefix/bin/tavix" "$source"
echo "staged install complete"
