#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A double-click on a picture button runs its command once, as one click does: on Faster the level rises by one,
# on Stop the game stops and stays stopped (Continue, which takes Stop's place under the pointer, does not take
# the second press).
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_all "$1"
well=(27 27 230 460)
level_label=(285 246 80 29)
stop_at=(312 165) # Stop and Continue share it
faster_at=(342 201)
slower_at=(375 201)

# double_click X Y — two quick clicks on the picture button at client (X, Y), well within a double-click's time;
# then the pointer leaves the window so that no tool tip covers later screenshots.
double_click() {
    local ox oy
    read -r ox oy <<<"$(client_origin)"
    xdotool mousemove --sync $((ox + $1 + 16)) $((oy + $2 + 16)) click --repeat 2 --delay 60 1 ||
        fail "double-click at ($1, $2) failed"
    xdotool mousemove 1010 760 || fail "cannot move the pointer away"
}

label_shows() {
    client_crop "$E2E_TMP/label.png" "${@:2}"
    same_picture "$E2E_TMP/label.png" "$1"
}

xdotool mousemove 1010 760
client_crop "$E2E_TMP/level-1.png" "${level_label[@]}"

# Faster, double-clicked at level 1, gives level 2: one step down from there, by Ctrl+R, is level 1 again, which
# hides the Slower button once more. From level 3 it would leave level 2 with Slower still shown.
double_click "${faster_at[@]}"
expect_button slower "${slower_at[@]}"
client_shot "$E2E_OUT/clicks-faster.png"
key ctrl+r
wait_until "$E2E_DEADLINE" label_shows "$E2E_TMP/level-1.png" "${level_label[@]}" ||
    fail "a double-click on Faster raised the level by more than one"
expect_no_button "${slower_at[@]}"

# Stop, double-clicked during a game: the game stands still behind Continue.
key Return
expect_button stop "${stop_at[@]}"
double_click "${stop_at[@]}"
expect_button continue "${stop_at[@]}"
client_crop "$E2E_TMP/well-a.png" "${well[@]}"
sleep 1.7 # more than two tick intervals (780 ms at level 1): a running game would have moved the piece
client_crop "$E2E_TMP/well-b.png" "${well[@]}"
same_picture "$E2E_TMP/well-a.png" "$E2E_TMP/well-b.png" || fail "the game went on after a double-click on Stop"
shows_button continue "${stop_at[@]}" || fail "Continue is gone after a double-click on Stop"
client_shot "$E2E_OUT/clicks-stopped.png"
log "screenshots: $E2E_OUT/clicks-*.png"
