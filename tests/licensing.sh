#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The tree's licensing: `reuse lint` finds the copyright and licence of every file, and each licence's text in
# LICENSES/; the Debian copyright file covers the same files as REUSE's, with Debian's name (Expat) for MIT; and
# every source file still names its licence in an SPDX line among its first two lines (after a #! line), which
# REUSE, given a stanza for every file, would not ask.
#   licensing.sh SOURCE_DIR
set -euo pipefail
# shellcheck source=fail.sh
source "$(dirname "${BASH_SOURCE[0]}")/fail.sh"
cd "$1"

report=$(reuse lint 2>&1) || flaw "reuse lint:"$'\n'"$report"

# stanzas FILE — each stanza's Files and License, one line each, licences by their SPDX names.
stanzas() { sed -n -e 's/^Files: //p' -e 's/^License: Expat$/License: MIT/' -e 's/^License: //p' "$1"; }
if ! diff <(stanzas .reuse/dep5) <(stanzas data/copyright) >&2; then
    flaw "data/copyright and .reuse/dep5 cover different files (< REUSE's, > Debian's)"
fi

tag="SPDX-License-""Identifier: "
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files() { git ls-files -z; }
else
    files() { find . \( -path './build*' -o -path ./.git \) -prune -o -type f -printf '%P\0'; }
fi
while IFS= read -r -d '' file; do
    case $file in
    *.cpp | *.h | *.sh | *.cmake | CMakeLists.txt | */CMakeLists.txt | scripts/* | .ci/* | bench/run) ;;
    *) continue ;;
    esac
    [[ -f $file ]] || continue
    top=$(awk '!/^#!/ { print; if (++n == 2) exit }' "$file")
    if [[ $top != *"$tag"* ]]; then
        flaw "$file: no ${tag% } line at its top"
    fi
done < <(files)

verdict
echo "reuse lint is clean, the Debian copyright covers what it covers, every source file names its licence"
