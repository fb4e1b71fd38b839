#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The form runtime knows nothing of the game it serves: fails, naming each offending line, when a
# C++ file under the given folder includes anything of game/, control/ or window/ outside
# window/runtime/, however the path is written.
set -euo pipefail
folder=$1
found=0
while IFS= read -r -d '' file; do
    while IFS=: read -r number line; do
        target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]*)[>"].*/\1/' <<<"$line")
        target=${target#./}
        case $target in
        window/runtime/*) ;;
        *..* | game/* | control/* | window/*)
            echo "$file:$number: includes $target" >&2
            found=1
            ;;
        esac
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done < <(find "$folder" -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
exit $found
