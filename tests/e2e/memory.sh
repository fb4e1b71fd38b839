#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Under any limit on memory from 80000 kB up (below about 70000 kB the dynamic loader refuses, before the program
# runs), the game either starts as usual, its window drawn and nothing said, or says in one line which limit is
# too small and exits with status 1: no crash, no abort, no hang, no window that never draws. And it leaves the font
# cache as it found it, also where the cache is out of date, as after a font package's upgrade before its trigger
# runs: fontconfig short of memory would rescan the folder and write the cache anew without the fonts it could not
# map. The fonts are the window's own, in a folder of the test's with a private cache.
#   memory.sh VARNEL
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
varnel=$1

fonts=$E2E_TMP/fonts
mkdir -p "$fonts/files" "$fonts/cache"
for family in 'Noto Serif CJK SC' 'Noto Sans CJK SC' 'Liberation Serif' 'DejaVu Sans'; do
    fc-list "$family" file | sed 's/: *$//' | while read -r file; do ln -sf "$file" "$fonts/files/"; done
done
[[ -n $(ls "$fonts/files") ]] || fail "none of the window's fonts is installed"
cat >"$fonts/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
  <dir>$fonts/files</dir>
  <cachedir>$fonts/cache</cachedir>
</fontconfig>
CONF
export FONTCONFIG_FILE=$fonts/fonts.conf
fc-cache "$fonts/files" || fail "fc-cache"
known() { fc-list : file family style | sort; }
expected=$(known)
[[ $expected == *CJK* ]] || fail "the test's fonts hold no Chinese face: $expected"
cp -a "$fonts/cache" "$fonts/up-to-date"
# The folder changed since its cache was written: out of date.
out_of_date() {
    rm -rf "$fonts/cache" && cp -a "$fonts/up-to-date" "$fonts/cache"
    touch -d '2001-01-01' "$fonts/files"
}

start_x

# run LIMIT — the game under `ulimit -v LIMIT` (or `ulimit -d` for LIMIT d:KB); the outcome is "started" or
# "refused", else the test fails.
run() {
    local option=-v limit=$1
    [[ $limit == d:* ]] && option=-d limit=${limit#d:}
    E2E_NAME="memory-$1"
    out_of_date
    bash -c 'ulimit '"$option"' "$1" && shift && exec "$@"' - "$limit" env QT_QPA_PLATFORM=xcb "$varnel" \
        >"$E2E_TMP/out" 2>"$E2E_TMP/err" </dev/null &
    E2E_APP_PID=$!
    E2E_PIDS+=("$E2E_APP_PID")
    wait_until "$E2E_DEADLINE" _shown_or_ended || fail "under $1 kB neither a window nor an end"
    if app_exited; then
        local said
        said=$(cat "$E2E_TMP/err")
        ((E2E_APP_STATUS == 1)) && [[ $(wc -l <"$E2E_TMP/err") == 1 ]] &&
            [[ $said =~ ^varnel:\ too\ little\ memory\ is\ allowed:\ $limit\ kB\ of\ [a-z\ ]+\ \(ulimit\ $option\), ]] ||
            fail "under $1 kB: status $E2E_APP_STATUS and not the one line: $said"
        outcome=refused
    else
        wait_window
        expect_client_pixel 100 200 '#000000'
        [[ ! -s $E2E_TMP/err ]] || fail "under $1 kB the game started and said: $(cat "$E2E_TMP/err")"
        kill "$E2E_APP_PID"
        wait_until "$E2E_DEADLINE" app_exited || fail "under $1 kB the game did not end"
        outcome=started
    fi
    [[ $(known) == "$expected" ]] || fail "under $1 kB the font cache lost fonts:"$'\n'"$(diff <(echo "$expected") <(known))"
    log "$1 kB: $outcome, the font cache whole"
}
_shown_or_ended() {
    ! app_running || xdotool search --onlyvisible --name '^Varnel$' >/dev/null 2>&1
}

# Where the start used to crash, abort, leave a black window or damage the cache, then up to plenty; the range
# holds both outcomes.
outcomes=
for limit in 80000 95000 100000 104000 106000 110000 115000 120000 150000 200000 262144 300000 400000 1000000 \
    d:20000 d:40000 d:1000000; do
    run "$limit"
    outcomes+=" $outcome"
done
[[ $outcomes == *refused* && $outcomes == *started* ]] || fail "not both a refusal and a start:$outcomes"
