#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Without a session bus, the window does not wait for a bus that cannot come: where the home folder cannot hold a
# bus's address, no autolaunch is tried, an empty address being none; where it can, one still is. Where a session
# bus exists, named by the address or as the socket bus in XDG_RUNTIME_DIR, the program joins it whatever its home
# folder and autolaunches nothing, so that an assistive tool can find it.
#
# The dbus-launch that runs is the test's own on every host: libdbus runs /usr/bin/dbus-launch where dbus-x11 put
# it, so the test runs itself again in a mount namespace of its own with the stand-in mounted over it; elsewhere
# libdbus looks along PATH, where the stand-in comes first.
set -euo pipefail
here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
if [[ -e /usr/bin/dbus-launch && -z ${E2E_BUS_NAMESPACE:-} ]]; then
    namespace=(unshare --mount --propagation private)
    ((EUID == 0)) || namespace+=(--user --map-root-user)
    exec env E2E_BUS_NAMESPACE=1 "${namespace[@]}" bash "$here/bus.sh" "$@"
fi
# shellcheck source=lib.sh
source "$here/lib.sh"
varnel=$1

# A dbus-launch that only notes that it ran and then stalls, as the real one does where it cannot record the bus's
# address.
mkdir "$E2E_TMP/bin"
printf '#!/bin/sh\ntouch "%s"\nsleep 1\nexit 1\n' "$E2E_TMP/autolaunched" >"$E2E_TMP/bin/dbus-launch"
chmod +x "$E2E_TMP/bin/dbus-launch"
if [[ -n ${E2E_BUS_NAMESPACE:-} ]]; then
    mount --bind "$E2E_TMP/bin/dbus-launch" /usr/bin/dbus-launch || fail "cannot put the stand-in over dbus-launch"
fi

start_x
start_wm

# The test's session bus, listening where XDG_RUNTIME_DIR's bus would be.
mkdir -m 700 "$E2E_TMP/with-bus"
dbus-daemon --session --nofork --address="unix:path=$E2E_TMP/with-bus/bus" --print-address 3 3>"$E2E_TMP/bus" \
    >/dev/null 2>&1 &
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

# Home folders: none at all, a file, a fresh empty one, one where dbus-launch has recorded buses before.
mkdir -m 700 "$E2E_TMP/fresh-home" "$E2E_TMP/used-home" "$E2E_TMP/used-home/.dbus"
mkdir -m 700 "$E2E_TMP/used-home/.dbus/session-bus"
touch "$E2E_TMP/file-home"
no_bus=$XDG_RUNTIME_DIR

# HOME | the rest of the environment | what comes of it: none (no autolaunch), autolaunch, or joined (on the test's
# bus, and no autolaunch)
cases=(
    "no-home||none"
    "no-home|DBUS_SESSION_BUS_ADDRESS=|none"
    "no-home|-u XDG_RUNTIME_DIR|none"
    "no-home|-u XDG_RUNTIME_DIR DBUS_SESSION_BUS_ADDRESS=|none"
    "file-home|DBUS_SESSION_BUS_ADDRESS=|none"
    "fresh-home||autolaunch"
    "fresh-home|DBUS_SESSION_BUS_ADDRESS=|autolaunch"
    "fresh-home|-u XDG_RUNTIME_DIR|autolaunch"
    "used-home|DBUS_SESSION_BUS_ADDRESS=|autolaunch"
    "no-home|XDG_RUNTIME_DIR=$E2E_TMP/with-bus|joined"
    "no-home|XDG_RUNTIME_DIR=$E2E_TMP/with-bus DBUS_SESSION_BUS_ADDRESS=|joined"
    "fresh-home|XDG_RUNTIME_DIR=$E2E_TMP/with-bus|joined"
    "no-home|DBUS_SESSION_BUS_ADDRESS=$bus|joined"
    "fresh-home|DBUS_SESSION_BUS_ADDRESS=$bus|joined"
)
for case in "${cases[@]}"; do
    IFS='|' read -r home environment expected <<<"$case"
    rm -f "$E2E_TMP/autolaunched"
    # shellcheck disable=SC2086 # the environment is words: assignments and -u NAME
    start_app /usr/bin/env -u DBUS_SESSION_BUS_ADDRESS HOME="$E2E_TMP/$home" XDG_RUNTIME_DIR="$no_bus" \
        PATH="$E2E_TMP/bin:$PATH" /usr/bin/env $environment "$varnel"
    case $expected in
    none) [[ ! -e $E2E_TMP/autolaunched ]] || fail "$home, $environment: a session bus was autolaunched" ;;
    autolaunch) [[ -e $E2E_TMP/autolaunched ]] || fail "$home, $environment: no autolaunch, though a bus could come" ;;
    joined)
        wait_until "$E2E_DEADLINE" joined || fail "$home, $environment: the game is not on the session bus"
        [[ ! -e $E2E_TMP/autolaunched ]] || fail "$home, $environment: autolaunched beside a session bus"
        ;;
    esac
    log "ok: $home, ${environment:-nothing else}: $expected"
    kill "$E2E_APP_PID"
    wait_until "$E2E_DEADLINE" app_exited || fail "the program did not end"
done
