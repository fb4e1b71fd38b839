#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every source file of the tree names its licence in an SPDX line among its first two lines (after
# a #! line): fails, naming each file that does not. Reads the files git tracks, or, outside a
# checkout, every file but the build folders'.
set -euo pipefail
root=$1
cd "$root"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files() { git ls-files -z; }
else
    files() { find . \( -path './build*' -o -path ./.git \) -prune -o -type f -printf '%P\0'; }
fi
missing=0
while IFS= read -r -d '' file; do
    case $file in
    *.cpp | *.h | *.sh | *.cmake | CMakeLists.txt | */CMakeLists.txt | scripts/* | .ci/* | bench/run) ;;
    *) continue ;;
    esac
    if ! head -n 2 "$file" | grep -q 'SPDX-License-Identifier: MIT'; then
        echo "$file: no SPDX-License-Identifier line at its top" >&2
        missing=1
    fi
done < <(files)
exit $missing
