#!/usr/bin/env bash
# Installs what is missing, builds, and starts TAVIX in the current directory.
set -euo pipefail
top="$(cd "$(dirname "$0")" && pwd)"
"$top/scripts/setup.sh"
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$top/build" --target tavix tavix-export tavix-render
exec "$top/build/tavix" "$@"
