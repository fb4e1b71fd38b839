#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The command line is answered before any display is opened: --help and --version print and exit 0, any other
# argument (Qt's own options too) is refused in one line naming it, with status 2. No display is given, so a
# program that went on to open a window would end otherwise (status 1, "no display could be opened").
#   arguments.sh VARNEL VERSION
set -euo pipefail
varnel=$1 version=$2
tmp=$(mktemp -d "${TMPDIR:-/tmp}/varnel-arguments.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/home" "$tmp/tmp"
export HOME=$tmp/home TMPDIR=$tmp/tmp
# shellcheck source=fail.sh
source "$(dirname "${BASH_SOURCE[0]}")/fail.sh"

# run ARGUMENTS... — runs the game without a display; sets status, and leaves its output in $tmp/out and $tmp/err.
run() {
    status=0
    timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$varnel" "$@" >"$tmp/out" 2>"$tmp/err" \
        </dev/null || status=$?
}
bad() { flaw "$*" && sed 's/^/    out: /' "$tmp/out" >&2 && sed 's/^/    err: /' "$tmp/err" >&2; }

# The answers: status 0, nothing on stderr, and what stdout must hold. --version's as GNU's programs give it: the
# name and version, the copyright, the licence, that it is free software, and that there is no warranty.
run --version
mapfile -t lines <"$tmp/out"
if ((status != 0 || ${#lines[@]} != 5)) || [[ -s $tmp/err || ${lines[0]} != "varnel $version" ||
    ! ${lines[1]} =~ ^Copyright\ \(C\)\ 20[0-9]{2}\ The\ Varnel\ developers$ ||
    ! ${lines[2]} =~ ^License\ MIT:\ \<https://[^\>]+\>$ ||
    ${lines[3]} != "This is free software: you are free to change and redistribute it." ||
    ${lines[4]} != "There is NO WARRANTY, to the extent permitted by law." ]]; then
    bad "--version: status $status"
fi
for arguments in --help "--help --version" "--version --help"; do
    # shellcheck disable=SC2086 # the arguments are words
    run $arguments
    # It ends by pointing to the manual.
    if ((status != 0)) || [[ -s $tmp/err ]] || ! grep -q '^Usage: varnel \[--help | --version\]$' "$tmp/out" ||
        [[ $(tail -n 1 "$tmp/out") != *"man varnel" ]]; then
        bad "$arguments: status $status, expected the usage on stdout"
    fi
    for key in Enter Esc 'Left, Right' Up Down; do
        grep -q "^  $key  " "$tmp/out" || bad "$arguments: the usage does not name the key $key"
    done
done

# The refusals: status 2, stdout empty, one line on stderr naming the first argument that is not an answer.
refuse() {
    local culprit=$1
    shift
    run "$@"
    local want="varnel: unknown argument '$culprit'; see 'varnel --help'"
    if ((status != 2)) || [[ -s $tmp/out || $(cat "$tmp/err") != "$want" ]]; then bad "$*: status $status, expected 2 and '$want'"; fi
}
refuse -h -h
refuse --helpful --helpful
refuse --version=2 --version=2
refuse extra --help extra
refuse extra --version extra words
refuse '' ''
refuse - -
refuse -- --
refuse -platform -platform offscreen
refuse -display -display :0
refuse -geometry -geometry 200x150+900+700
refuse -stylesheet -stylesheet /dev/null
refuse -qwindowtitle -qwindowtitle Other
refuse -reverse -reverse

# Writing the answer to a full disk is a failure, not an answer given.
status=0
timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY "$varnel" --help >/dev/full 2>"$tmp/err" || status=$?
if ((status != 1)) || ! grep -q 'cannot write to standard output' "$tmp/err"; then
    flaw "--help to a full disk: status $status"
fi

verdict
echo "ok: --help, --version and every refusal answered without a display"
