#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The form runtime knows nothing of the game it serves, and its rooms see only the rooms below them:
# fails, naming each offending line, when a C++ file under the given runtime folder includes
# anything of game/, control/ or window/ outside window/runtime/, however the path is written, or
# a room it may not see, or lies in no room at all.
set -euo pipefail
folder=${1%/}

# What each room may include besides itself. paint/ draws for anyone and sees no control; the
# controls tell assistive tools of their changes, and those tools read the controls; only the
# start sees the start.
declare -A sees=(
    [paint]=""
    [form]="paint access"
    [access]="paint form"
    [start]="paint form access"
)

found=0
while IFS= read -r -d '' file; do
    relative=${file#"$folder"/}
    room=${relative%%/*}
    if [[ $room == "$relative" ]] || [[ -z ${sees[$room]+set} ]]; then
        echo "$file: lies in no room of the runtime (${!sees[*]})" >&2
        found=1
        continue
    fi
    while IFS=: read -r number line; do
        target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]*)[>"].*/\1/' <<<"$line")
        target=${target#./}
        case $target in
        window/runtime/*/*)
            other=${target#window/runtime/}
            other=${other%%/*}
            if [[ $other != "$room" ]] && [[ " ${sees[$room]} " != *" $other "* ]]; then
                echo "$file:$number: $room/ may not include $target" >&2
                found=1
            fi
            ;;
        *..* | game/* | control/* | window/*)
            echo "$file:$number: includes $target" >&2
            found=1
            ;;
        esac
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done < <(find "$folder" -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
exit $found
