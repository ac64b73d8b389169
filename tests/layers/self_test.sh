#!/usr/bin/env bash
# The layer check reports a deliberate upward include in a fixture tree,
# naming the file, the include and both layers, and passes the downward one.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
output="$("$here/../../scripts/check_layers.sh" "$here/../../layers.txt" "$here/fixture")"
status=$?
expected="layer check: $here/fixture/engine/upward.cpp includes \"shell/main_menu.h\": layer 'shell' is above layer 'engine'"
if [[ $status -eq 0 || "$output" != "$expected" ]]; then
    echo "expected status 1 and: $expected"
    echo "got status $status and: $output"
    exit 1
fi
echo "upward include reported"
