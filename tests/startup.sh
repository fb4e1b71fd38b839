#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# How the program fails to start: without a display, with one that refuses it, and without a picture of its own, it
# says what is wrong in one line on stderr and nothing else, and exits with status 1 (no abort, no core). It runs
# with a HOME and a TMPDIR of the test's own.
#   startup.sh VARNEL VARNEL_WITH_BROKEN_PICTURES VARNEL_WITH_DAMAGED_PICTURES ASSETS_QRC...
set -euo pipefail
varnel=$1 broken=$2 damaged=$3 qrc=("${@:4}")
tmp=$(mktemp -d "${TMPDIR:-/tmp}/varnel-startup.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
mkdir -m 700 "$tmp/runtime" "$tmp/home" "$tmp/tmp"
export XDG_RUNTIME_DIR=$tmp/runtime HOME=$tmp/home TMPDIR=$tmp/tmp
# shellcheck source=fail.sh
source "$(dirname "${BASH_SOURCE[0]}")/fail.sh"

# expect CASE PATTERN COMMAND... — the command ends with status 1 and one line on stderr that matches PATTERN.
expect() {
    local name=$1 pattern=$2 status=0 start=$SECONDS
    shift 2
    timeout 60 "$@" >"$tmp/out" 2>"$tmp/err" </dev/null || status=$?
    local lines
    lines=$(wc -l <"$tmp/err")
    if ((status != 1)) || ((lines != 1)) || ! grep -Eq -- "$pattern" "$tmp/err"; then
        flaw "$name: status $status, $lines lines on stderr, expected 1 and one line matching /$pattern/:"
        sed 's/^/    /' "$tmp/err" >&2
        return 0
    fi
    echo "ok: $name, in $((SECONDS - start)) s: $(cat "$tmp/err")"
}

advice='run it inside a desktop session, or set DISPLAY or WAYLAND_DISPLAY$'
expect "no display at all" "^varnel: no display could be opened.*; $advice" \
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$varnel"
expect "a display that nobody serves" "^varnel: no display could be opened \(.*:999\); $advice" \
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:999 "$varnel"
expect "an unknown platform" "^varnel: no display could be opened \(.*nonesuch.*\); $advice" \
    env QT_QPA_PLATFORM=nonesuch "$varnel"

# So do a platform without a screen and too little memory for a thread, never aborting or hanging; without a single
# font the program starts, and says what to install.
# linuxfb opens even where it finds no framebuffer, and then offers no screen.
expect "a platform without a screen" "^varnel: no display could be opened \(linuxfb offers no screen\); $advice" \
    env QT_QPA_PLATFORM="linuxfb:fb=$tmp/no-framebuffer" "$varnel"

# Private X servers, for what goes wrong only on a real display: one open to the test's clients, one that wants a
# cookie that no client has.
servers=()
trap 'kill "${servers[@]}" 2>/dev/null; wait "${servers[@]}" 2>/dev/null; rm -rf "$tmp"' EXIT
# x_server NAME [XVFB_ARGUMENT...] — starts one; its display is then in $tmp/NAME. It never resets when its last
# client leaves, which would refuse the next one for a moment.
x_server() {
    local name=$1
    shift
    : >"$tmp/$name"
    Xvfb -displayfd 3 -nolisten tcp -noreset "$@" 3>"$tmp/$name" >"$tmp/$name.log" 2>&1 &
    servers+=($!)
    for ((i = 0; i < 300; i++)); do
        grep -q '^[0-9]\+$' "$tmp/$name" && break
        kill -0 "${servers[-1]}" 2>/dev/null || { cat "$tmp/$name.log" >&2 && fail "the X server for $name exited"; }
        sleep 0.1
    done
}
x_server display
display=:$(cat "$tmp/display")
on_x=(env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb DISPLAY="$display")
xauth -q -f "$tmp/cookies" add :0 . "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
x_server refusing -auth "$tmp/cookies"
expect "a display that refuses the connection" \
    "^varnel: no display could be opened \(could not connect to display :$(cat "$tmp/refusing")\); $advice" \
    env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb DISPLAY=":$(cat "$tmp/refusing")" XAUTHORITY="$tmp/no-cookies" "$varnel"

# Each thread's stack as large as the whole allowance: no thread can be started, all else fits (the allowances below
# the start's need are e2e_memory's). AddressSanitizer reserves its shadow memory at once and cannot run under any
# such allowance.
libraries=$(ldd "$varnel")
if [[ $libraries == *libasan* ]]; then
    echo "skipped: the allowances of memory, under AddressSanitizer"
else
    expect "no memory for a thread" "^varnel: cannot start a thread \(.+\); too little memory or too few processes " \
        bash -c 'ulimit -s 1000000 && ulimit -v 600000 && exec "$@"' - "${on_x[@]}" "$varnel"
fi

# Without a single font the window still shows, and one line for each missing package says what to install.
cat >"$tmp/no-fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><cachedir>$tmp/fontconfig-cache</cachedir></fontconfig>
EOF
FONTCONFIG_FILE=$tmp/no-fonts.conf "${on_x[@]}" "$varnel" >/dev/null 2>"$tmp/err" </dev/null &
game=$!
for ((i = 0; i < 300; i++)); do
    DISPLAY=$display xdotool search --onlyvisible --name '^Varnel$' >/dev/null 2>&1 && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
# The lines come once the window's first frame is out.
for ((i = 0; i < 100; i++)); do
    (($(grep -c . "$tmp/err") >= 2)) && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
if ! kill "$game" 2>/dev/null; then
    flaw "without fonts, the program did not show its window:"
    sed 's/^/    /' "$tmp/err" >&2
elif [[ $(grep -c . "$tmp/err") != 2 ]] || ! grep -q '; install fonts-noto-cjk$' "$tmp/err" ||
    ! grep -q '; install fonts-liberation$' "$tmp/err"; then
    flaw "without fonts, not one line for each package to install:"
    sed 's/^/    /' "$tmp/err" >&2
else
    echo "ok: no fonts, the window shows: $(cat "$tmp/err")"
fi
wait "$game" 2>/dev/null || true

# A build whose every picture is damaged names each of them, in one line: none of them a picture, or each
# with its header whole and its body damaged.
pictures=$(sed -n 's|.*<file[^>]*>\(.*\)</file>.*|\1|p' "${qrc[@]}")
for build in "broken:$broken" "damaged within:$damaged"; do
    expect "every picture ${build%%:*}" "^varnel: cannot load the pictures [^;]+, part of the program; " \
        env QT_QPA_PLATFORM=offscreen "${build#*:}"
    named=$(sed -n 's/^varnel: cannot load the pictures \(.*\), part of the program;.*/\1/p' "$tmp/err" |
        sed 's/, /\n/g' | sort)
    if [[ $named != "$(sort <<<"$pictures")" ]]; then
        flaw "the pictures named, every picture ${build%%:*}, are not those of the program:"
        diff <(sort <<<"$pictures") <(printf '%s\n' "$named") >&2 || true
    fi
done

verdict
