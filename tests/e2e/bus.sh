#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Without a session bus, the window does not wait for a bus that cannot come: with the home folder unusable,
# no autolaunch is tried, and with a usable one it still is. Where a session bus exists, the program joins it
# whatever its home folder, so that an assistive tool can find it.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
varnel=$1

start_x
start_wm

# A dbus-launch that only notes that it ran and then stalls, as the real one does where it cannot record the
# bus's address. libdbus runs the one of its own folder first, then looks along PATH.
mkdir "$E2E_TMP/bin"
cat >"$E2E_TMP/bin/dbus-launch" <<EOF
#!/bin/sh
touch "$E2E_TMP/autolaunched"
sleep 3
exit 1
EOF
chmod +x "$E2E_TMP/bin/dbus-launch"
mkdir -m 700 "$E2E_TMP/usable-home"

# game HOME [VARIABLE=VALUE...] — starts the game without a session bus, waits for its window, and ends it.
game() {
    local home=$1 start=$SECONDS
    shift
    rm -f "$E2E_TMP/autolaunched"
    start_app /usr/bin/env -u DBUS_SESSION_BUS_ADDRESS HOME="$home" PATH="$E2E_TMP/bin:$PATH" "$@" "$varnel"
    log "window after $((SECONDS - start)) s or less, home folder $home"
}
stop_game() {
    kill "$E2E_APP_PID"
    wait_until "$E2E_DEADLINE" app_exited || fail "the program did not end"
}

game "$E2E_TMP/no-home"
[[ ! -e $E2E_TMP/autolaunched ]] || fail "with the home folder unusable, a session bus was autolaunched"
stop_game
# An empty address is no address to libdbus.
game "$E2E_TMP/no-home" DBUS_SESSION_BUS_ADDRESS=
[[ ! -e $E2E_TMP/autolaunched ]] || fail "with an empty bus address, a session bus was autolaunched"
stop_game
log "ok: no autolaunch with the home folder unusable"

if [[ -e /usr/bin/dbus-launch ]]; then
    log "skipped: the autolaunch with a usable home folder runs /usr/bin/dbus-launch, not the test's"
else
    game "$E2E_TMP/usable-home"
    wait_until "$E2E_DEADLINE" test -e "$E2E_TMP/autolaunched" || fail "with a usable home folder, no autolaunch"
    stop_game
    log "ok: autolaunch with a usable home folder"
fi

# A session bus of the test's own; the game, with no home folder, is among its clients.
dbus-daemon --session --nofork --print-address 3 3>"$E2E_TMP/bus" >/dev/null 2>&1 &
E2E_PIDS+=($!)
wait_until "$E2E_DEADLINE" grep -q . "$E2E_TMP/bus" || fail "the test's session bus did not start"
bus=$(head -n 1 "$E2E_TMP/bus")
joined() {
    local name pid
    for name in $(dbus-send --bus="$bus" --print-reply=literal --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.ListNames | grep -o ':[0-9.]*'); do
        pid=$(dbus-send --bus="$bus" --print-reply=literal --dest=org.freedesktop.DBus / \
            org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null | awk '{ print $NF }')
        [[ $pid == "$E2E_APP_PID" ]] && return 0
    done
    return 1
}
start_app /usr/bin/env HOME="$E2E_TMP/no-home" DBUS_SESSION_BUS_ADDRESS="$bus" "$varnel"
wait_until "$E2E_DEADLINE" joined || fail "with a session bus and no home folder, the game is not on the bus"
log "ok: on the session bus with no home folder"
