#!/usr/bin/env bash
# Installs what the build and the tests need on a fresh Debian 12 machine,
# without questions. Safe to run again: it installs only what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(g++ cmake ninja-build clang libsdl2-dev libx11-dev libpng-dev zlib1g-dev
          libgtest-dev libbenchmark-dev hershey-fonts-data xvfb xauth xdotool)
# LPT1 through the print spooler is tested against a private CUPS scheduler:
# its daemon, lp and lpadmin, and the gziptoany filter that passes raw jobs.
packages+=(cups-daemon cups-client cups-core-drivers)
# Installing and packaging: the Debian package's dependencies (dpkg-dev,
# file) and the checks of the desktop entry and the man pages.
packages+=(dpkg-dev file desktop-file-utils man-db groff-base)
# Deep figures: reference orbits and exact windows in multiple precision.
packages+=(libmpfr-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

# The CP437 8x16 text font comes from console-data; its installation asks
# keyboard questions, so the package is only unpacked here.
font=.deps/console-data/usr/share/consolefonts/default8x16.psf.gz
if [ ! -f "$font" ]; then
    mkdir -p .deps
    (cd .deps && rm -f console-data_*.deb &&
        { apt-get download console-data >/dev/null 2>&1 ||
          { apt-get update -qq && apt-get download console-data; }; } &&
        dpkg-deb -x console-data_*.deb console-data)
fi
