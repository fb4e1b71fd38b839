#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A game played with real keys: Left and Right shift the piece, Down brings it to the floor where it locks and the
# next piece enters at the top; holding Down stacks pieces until the game is over, which leaves a still well and
# only the buttons of no game; Enter then begins afresh in an empty well.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_all "$1"
now=$E2E_TMP/now.png
well=(27 27 230 460)

map=
read_well() {
    client_shot "$now"
    map=$(well_map "$now")
}

# The first piece, near the top of the well (rows 1-2 at first, lower if a screenshot comes late).
spawned() { read_well && (($(blocks "$map" 1 4 4 7) > 0)); }
key Return
wait_until "$E2E_DEADLINE" spawned || fail "no piece at the top after Enter"
cp "$now" "$E2E_OUT/play-start.png"
first=$(leftmost "$map" 1 20)

# Sideways: the piece's leftmost block follows each press, whether or not it also falls meanwhile.
left_at() { read_well && (($(leftmost "$map" 1 20) == $1)); }
key Left
wait_until "$E2E_DEADLINE" left_at $((first - 1)) || fail "Left: leftmost column $(leftmost "$map" 1 20)"
key Right Right
wait_until "$E2E_DEADLINE" left_at $((first + 1)) || fail "Right: leftmost column $(leftmost "$map" 1 20)"
cp "$now" "$E2E_OUT/play-shifted.png"

# Down, one press at a time, until the piece locks: the pieces counter moves on from 1. Single presses, not a held
# key: auto-repeat would carry the next piece away from the top before a screenshot could see it enter.
client_crop "$E2E_TMP/pieces-1.png" 285 318 80 29
locked() {
    client_crop "$E2E_TMP/pieces.png" 285 318 80 29
    ! same_picture "$E2E_TMP/pieces.png" "$E2E_TMP/pieces-1.png"
}
presses=0
until locked; do
    ((++presses <= 40)) || fail "the piece did not lock after 40 presses of Down"
    key Down
done
read_well
cp "$now" "$E2E_OUT/play-locked.png"
# The four blocks of the first piece lie on the floor where the shifts left them; above them there is only the
# new piece, near the top in its columns 4-7.
(($(blocks "$map" 20 20 1 10) > 0 && $(blocks "$map" 17 20 1 10) == 4)) || fail "no piece on the floor: $map"
(($(leftmost "$map" 17 20) == first + 1)) ||
    fail "the piece locked in column $(leftmost "$map" 17 20), not $((first + 1))"
entered=$(($(blocks "$map" 1 5 4 7)))
((entered > 0 && entered == $(blocks "$map" 1 16 1 10))) || fail "the next piece is not at the top: $map"

# Holding Down: the pieces stack up in the middle until one rests at the top, which ends the game.
game_over() {
    shows_background 312 165 32 32 && shows_background 345 165 32 32 # no Stop, Continue or End
}
focus
xdotool keydown Down || fail "xdotool keydown failed"
wait_until 90 game_over || { xdotool keyup Down; fail "the game did not end"; }
xdotool keyup Down || fail "xdotool keyup failed"
read_well
cp "$now" "$E2E_OUT/play-over.png"
(($(blocks "$map" 1 1 1 10) > 0)) || fail "the game ended with row 1 empty: $map"
expect_button start 279 165

# Over means over: the well stands still for longer than two tick intervals, arrow keys included.
client_crop "$E2E_TMP/over-a.png" "${well[@]}"
key Down Left Up Right
sleep 2 # the interval now is 780 ms at most: a live piece would have fallen
client_crop "$E2E_TMP/over-b.png" "${well[@]}"
same_picture "$E2E_TMP/over-a.png" "$E2E_TMP/over-b.png" || fail "the well changed after the game was over"
game_over || fail "buttons of a running game came back after the game was over"

# Enter after the end: a fresh game, the new piece alone near the top of an empty well (a slow screenshot may see
# it a row or two down already).
fresh() {
    read_well
    local top=$(($(blocks "$map" 1 4 4 7)))
    ((top > 0 && top <= 4 && top == $(blocks "$map" 1 20 1 10)))
}
key Return
wait_until "$E2E_DEADLINE" fresh || fail "no fresh game after Enter: $map"
cp "$now" "$E2E_OUT/play-fresh.png"
expect_button stop 312 165
log "screenshots: $E2E_OUT/play-*.png"
