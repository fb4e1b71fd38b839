#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# How the program fails to start: without a display, and without a picture of its own, it says what is wrong in
# one line on stderr and exits with status 1 (no abort, no core).
#   startup.sh VARNEL VARNEL_WITH_BROKEN_PICTURES ASSETS_QRC...
set -euo pipefail
varnel=$1 broken=$2 qrc=("${@:3}")
tmp=$(mktemp -d "${TMPDIR:-/tmp}/varnel-startup.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
mkdir -m 700 "$tmp/runtime"
export XDG_RUNTIME_DIR=$tmp/runtime
failures=0

# expect CASE PATTERN COMMAND... — the command ends with status 1 and one line on stderr that matches PATTERN.
expect() {
    local name=$1 pattern=$2 status=0
    shift 2
    timeout 60 "$@" >"$tmp/out" 2>"$tmp/err" </dev/null || status=$?
    local lines
    lines=$(wc -l <"$tmp/err")
    if ((status != 1)) || ((lines != 1)) || ! grep -Eq -- "$pattern" "$tmp/err"; then
        echo "FAIL: $name: status $status, $lines lines on stderr, expected 1 and one line matching /$pattern/:" >&2
        sed 's/^/    /' "$tmp/err" >&2
        failures=$((failures + 1))
        return 0
    fi
    echo "ok: $name: $(cat "$tmp/err")"
}

advice='run it inside a desktop session, or set DISPLAY or WAYLAND_DISPLAY$'
expect "no display at all" "^varnel: no display could be opened.*; $advice" \
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$varnel"
expect "a display that nobody serves" "^varnel: no display could be opened \(.*:999\); $advice" \
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:999 "$varnel"
expect "an unknown platform" "^varnel: no display could be opened \(.*nonesuch.*\); $advice" \
    env QT_QPA_PLATFORM=nonesuch "$varnel"

# A build whose every picture is damaged names each of them, in one line.
pictures=$(sed -n 's|.*<file[^>]*>\(.*\)</file>.*|\1|p' "${qrc[@]}")
expect "every picture damaged" "^varnel: cannot load the pictures [^;]+, part of the program; " \
    env QT_QPA_PLATFORM=offscreen "$broken"
named=$(sed -n 's/^varnel: cannot load the pictures \(.*\), part of the program;.*/\1/p' "$tmp/err" | sed 's/, /\n/g' |
    sort)
if [[ $named != "$(sort <<<"$pictures")" ]]; then
    echo "FAIL: the damaged pictures named are not those of the program:" >&2
    diff <(sort <<<"$pictures") <(printf '%s\n' "$named") >&2 || true
    failures=$((failures + 1))
fi

((failures == 0)) || exit 1
