#!/usr/bin/env bash
# Fails when a file includes a header of a higher layer than its own. The
# layers are listed in layers.txt, from the ground up.
# Usage: check_layers.sh [LAYERS_FILE] [SOURCE_DIR]
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
layers_file="${1:-$top/layers.txt}"
source_dir="${2:-$top/src}"

declare -A rank
n=0
while read -r folder; do
    [[ -z "$folder" || "$folder" == \#* ]] && continue
    rank[$folder]=$((n++))
done <"$layers_file"

status=0
while IFS= read -r file; do
    own="${file#"$source_dir"/}"
    own="${own%%/*}"
    if [[ -z "${rank[$own]+set}" ]]; then
        echo "layer check: $file: folder '$own' is in no layer of $layers_file"
        status=1
        continue
    fi
    while IFS= read -r header; do
        used="${header%%/*}"
        [[ -z "${rank[$used]+set}" ]] && continue  # not a folder of ours
        if (( rank[$used] > rank[$own] )); then
            echo "layer check: $file includes \"$header\": layer '$used' is above layer '$own'"
            status=1
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\/[^"]*\)".*/\1/p' "$file")
done < <(find "$source_dir" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
exit $status
