#!/usr/bin/env bash
# ./run.sh builds every program the README names as build/PROGRAM, so that
# each is there after the first run.
# Usage: run_script_programs.sh SOURCE_DIR
set -euo pipefail
source=$(cd "$1" && pwd)

targets=$(grep -o -- '--target .*' "$source/run.sh" | head -1)
status=0
for program in $(grep -o 'build/tavix[a-z-]*' "$source/README.md" | sort -u); do
    name=${program#build/}
    if ! grep -qw -- "$name" <<<"$targets"; then
        echo "run.sh does not build $name, which the README names as $program" >&2
        status=1
    fi
done
exit $status
