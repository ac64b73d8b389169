#!/usr/bin/env bash
# The Debian package: cpack -G DEB builds tavix_VERSION_ARCH.deb, installing
# under /usr, with dependencies from the binaries and no -dev package among
# them, and without maintainer scripts (ldconfig has nothing to do, and a
# postrm would keep it in state rc after removal); its listing holds
# binaries, data, man pages, desktop entry and icons; unpacked, its tavix
# runs a command file from an empty folder and reads its own help and
# document.
# Usage: package_deb.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
build=$(cd "$1" && pwd) source=$(cd "$2" && pwd) version=$3
. "$(dirname "$0")/common.sh"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
deb="$work/package/tavix_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $deb"

control=$(dpkg-deb -I "$deb")
! grep -qE '(preinst|postinst|prerm|postrm)' <<<"$control" || fail "maintainer scripts in the package: $control"

depends=$(dpkg-deb -f "$deb" Depends)
[ -n "$depends" ] || fail "no dependencies computed"
! grep -q -- "-dev" <<<"$depends" || fail "a -dev dependency: $depends"

listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in "${installed_files[@]}"; do
    grep -qx "./usr/$path" <<<"$listing" || fail "not in the package: /usr/$path"
done

dpkg-deb -x "$deb" "$work/root"
check_files "$work/root/usr" "${installed_files[@]}"
run=$(mktemp -d "$work/run-XXXXXX")
printf 'type M\nmaxi 30\nname PACKAGED\n' > "$run/SMALL.CMD"
(cd "$run" && env -u DISPLAY -u WAYLAND_DISPLAY -u TAVIX_VIDEO -u TAVIX_KEYS \
    "$work/root/usr/bin/tavix" '&SMALL.CMD') || fail "batch run ended with $?"
"$work/root/usr/bin/tavix-export" --info "$run/PACKAGED.BMP" | grep -qx "finished: 1" ||
    fail "no finished figure PACKAGED.BMP"
check_help_and_document "$work/root/usr/bin/tavix" "$source"
echo "package $(basename "$deb") complete; Depends: $depends"
