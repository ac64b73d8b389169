# Shared by the install and package checks: a work folder removed at the
# end, failing with a message, and a headless run of an installed tavix that
# shows its help and document pages.

work=$(mktemp -d /tmp/tavix-install-XXXXXX)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The display mode file that skips the selection screen (mode 18).
write_config() { printf 'TAVF\001\0010.97' > "$1/bmpscrn.cfg"; }

# Runs PROGRAM from a new empty folder: MAIN MENU 1 (the help), options 5
# (the document); checks that it shows the first help title and the first
# document line of the shipped texts.
check_help_and_document() {
    local program=$1 source=$2 run
    run=$(mktemp -d "$work/run-XXXXXX")
    write_config "$run"
    (cd "$run" && env -u DISPLAY -u WAYLAND_DISPLAY TAVIX_VIDEO=headless TAVIX_SNAPSHOT_DIR="$run" \
        TAVIX_KEYS='1<snap:help><Esc>55<snap:doc><Esc>7' "$program") || fail "$program ended with $?"
    local title doc_line
    title=$(head -n 1 "$source/data/help/TAVIX.txt")
    doc_line=$(head -n 1 "$source/data/TAVIX.DOC")
    [[ "$(sed -n 3p "$run/help.txt")" == *"${title#.}"* ]] || fail "$program: help not found"
    [[ "$(sed -n 3p "$run/doc.txt")" == *"${doc_line#  }"* ]] || fail "$program: document not found"
}

# Fails unless every path (relative to ROOT) is a file.
check_files() {
    local root=$1; shift
    for path in "$@"; do [ -f "$root/$path" ] || fail "missing: $path"; done
}

installed_files=(bin/tavix bin/tavix-export bin/tavix-render share/tavix/TAVIX.HLP share/tavix/TAVIX.DOC
    share/doc/tavix/examples/FULLMSET.CMD share/doc/tavix/examples/FIRE.PAL share/doc/tavix/copyright
    lib/tavix/libtavix_window.so share/man/man6/tavix.6.gz share/man/man1/tavix-export.1.gz share/man/man1/tavix-render.1.gz
    share/applications/tavix.desktop share/icons/hicolor/48x48/apps/tavix.png
    share/icons/hicolor/128x128/apps/tavix.png share/icons/hicolor/256x256/apps/tavix.png)
