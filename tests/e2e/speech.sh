#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game as a screen reader meets it, over a private session bus with its own AT-SPI bus: the tree holds the
# named buttons, the counters named by their captions, the well and the status bar; the focus is the window's
# once a menu closes; buttons are pressed by their action and appear as they show; the notices of a start and of
# game over are heard, the latter with the score the status bar shows.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

if [[ -z ${E2E_PRIVATE_BUS:-} ]]; then
    # Qt finds the AT-SPI bus through the session bus, and never registers when told its address directly. The bus
    # keeps whether accessibility is on in the user's settings: here they last as long as the session. The session,
    # and the AT-SPI bus's folder in the cache, lie in this run's home folder, removed with it.
    status=0
    env -u AT_SPI_BUS_ADDRESS E2E_PRIVATE_BUS=1 GSETTINGS_BACKEND=memory \
        dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@" || status=$?
    exit "$status"
fi

speech=(/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/speech.py")
start_x
start_wm
"${speech[@]}" enable || fail "cannot turn accessibility on"
start_app "$1"
"${speech[@]}" play || fail "the screen reader's view is wrong"
