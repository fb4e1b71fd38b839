#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A slow start is waited for, never ended. With the X server paused for longer than the start's five seconds, the
# game says once what it waits for, goes on waiting and comes up when the server goes on; its watch is gone once
# the window is up. With the window manager paused, the window waits unmapped in the event loop, which is no
# stall: nothing is said.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
varnel=$1
waited='^varnel: the window is not up yet: the start has waited 5 seconds for the display to answer, and goes on waiting$'

start_x
start_wm
xvfb=${E2E_PIDS[0]} openbox=${E2E_PIDS[1]}

# The timers the process has that signal it: the watch's, while it watches.
watch_timers() { grep -c '^signal:' "/proc/$E2E_APP_PID/timers" || true; }
no_watch() { [[ $(watch_timers) == 0 ]]; }
said() { grep -c . "$E2E_OUT/$E2E_NAME-app.log" || true; }

# paused_for PID SECONDS WHAT — PID, stopped, goes on once SECONDS have passed, the game alive all along and its
# start still watched.
paused_for() {
    local end=$((SECONDS + $2))
    while ((SECONDS < end)); do
        app_running || { kill -CONT "$1"; fail "the game ended while $3 was paused: $(cat "$E2E_OUT/$E2E_NAME-app.log")"; }
        sleep 0.2
    done
    [[ $(watch_timers) == 1 ]] || { kill -CONT "$1"; fail "the start was over before $3 went on"; }
    kill -CONT "$1"
}
start_paused() {
    kill -STOP "$1"
    QT_QPA_PLATFORM=xcb "$varnel" >"$E2E_OUT/$E2E_NAME-app.log" 2>&1 </dev/null &
    E2E_APP_PID=$!
    E2E_PIDS+=("$E2E_APP_PID")
}

# The X server paused past the start's five seconds, and twice as long: the line once.
start_paused "$xvfb"
paused_for "$xvfb" 11 "the X server"
wait_window
expect_client_pixel 100 200 '#000000'
[[ $(said) == 1 ]] && grep -Eq "$waited" "$E2E_OUT/$E2E_NAME-app.log" ||
    fail "after a paused X server, not the one line: $(cat "$E2E_OUT/$E2E_NAME-app.log")"
wait_until "$E2E_DEADLINE" no_watch || fail "the start's watch still runs with the window up: $(watch_timers) timers"
log "ok: X server paused for 11 s, the game waited and said: $(cat "$E2E_OUT/$E2E_NAME-app.log")"
kill "$E2E_APP_PID"
wait_until "$E2E_DEADLINE" app_exited || fail "the game did not end"

# The window manager paused: the window waits in the event loop, watched but silent.
start_paused "$openbox"
paused_for "$openbox" 8 "the window manager"
wait_window
[[ $(said) == 0 ]] || fail "while the window manager held the window back, the game said: $(cat "$E2E_OUT/$E2E_NAME-app.log")"
wait_until "$E2E_DEADLINE" no_watch || fail "the start's watch still runs with the window up"
log "ok: window manager paused for 8 s, nothing said"
