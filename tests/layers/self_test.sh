#!/usr/bin/env bash
# The layer check reports deliberate faults in a fixture tree, naming the
# file, the include and the layers (an upward include between folders and
# between rooms of one folder, a file outside the rooms of a split folder, a
# header named outside them), and passes the downward includes.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
output="$("$here/../../scripts/check_layers.sh" "$here/../../layers.txt" "$here/fixture")"
status=$?
fixture="$here/fixture"
expected="layer check: $fixture/engine/fill/upward.cpp includes \"shell/main_menu.h\": layer 'shell' is above layer 'engine/fill'
layer check: $fixture/platform/kit/upward.cpp includes \"platform/host/host.h\": layer 'platform/host' is above layer 'platform/kit'
layer check: $fixture/platform/loose.cpp: folder 'platform' is in no layer of $here/../../layers.txt
layer check: $fixture/shell/old_path.cpp includes \"engine/figure_state.h\": folder 'engine' is in no layer"
if [[ $status -eq 0 || "$output" != "$expected" ]]; then
    echo "expected status 1 and:"
    echo "$expected"
    echo "got status $status and:"
    echo "$output"
    exit 1
fi
echo "faults reported"
