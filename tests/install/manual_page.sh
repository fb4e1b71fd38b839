#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The manual page formats without a single warning from man and groff, as lintian reads it, and names
# every key and shortcut of the game.
set -euo pipefail
# shellcheck source=../fail.sh
source "$(dirname "${BASH_SOURCE[0]}")/../fail.sh"
page=$1
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
[[ -z $warnings ]] || fail "warnings from man:"$'\n'"$warnings"
text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null)
for expected in NAME SYNOPSIS DESCRIPTION Enter Esc Left Right Up Down \
    Ctrl+O Ctrl+J Ctrl+S Ctrl+E Ctrl+X Ctrl+T Ctrl+R --help --version fonts-noto-cjk; do
    grep -qF -- "$expected" <<<"$text" || fail "the manual page does not mention $expected"
done
echo "the manual page formats cleanly and names every key and shortcut"
