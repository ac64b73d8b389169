#!/usr/bin/env bash
# Fails when a file includes a header of a higher layer than its own. The
# layers are listed in layers.txt, from the ground up; a layer is a folder of
# the source tree (poster) or a room of one (engine/deep), and a file or
# header belongs to the deepest layer its path lies in.
# Usage: check_layers.sh [LAYERS_FILE] [SOURCE_DIR]
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
layers_file="${1:-$top/layers.txt}"
source_dir="${2:-$top/src}"

declare -A rank ours
n=0
while read -r folder; do
    [[ -z "$folder" || "$folder" == \#* ]] && continue
    rank[$folder]=$((n++))
    ours[${folder%%/*}]=1
done <"$layers_file"

# The layer of a path below src/ (a file or an included header), or nothing.
layer_of() {
    local folder="${1%/*}"
    [[ "$folder" == "$1" ]] && return 0
    while [[ -z "${rank[$folder]+set}" && "$folder" == */* ]]; do folder="${folder%/*}"; done
    if [[ -n "${rank[$folder]+set}" ]]; then echo "$folder"; fi
}

status=0
while IFS= read -r file; do
    path="${file#"$source_dir"/}"
    own="$(layer_of "$path")"
    if [[ -z "$own" ]]; then
        echo "layer check: $file: folder '${path%/*}' is in no layer of $layers_file"
        status=1
        continue
    fi
    while IFS= read -r header; do
        [[ -z "${ours[${header%%/*}]+set}" ]] && continue  # not a folder of ours
        used="$(layer_of "$header")"
        if [[ -z "$used" ]]; then
            echo "layer check: $file includes \"$header\": folder '${header%/*}' is in no layer"
            status=1
        elif (( rank[$used] > rank[$own] )); then
            echo "layer check: $file includes \"$header\": layer '$used' is above layer '$own'"
            status=1
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\/[^"]*\)".*/\1/p' "$file")
done < <(find "$source_dir" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
exit $status
