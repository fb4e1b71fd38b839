#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game commands through their keys and their picture buttons, as a player sees them: Start brings a piece and
# the next one, Stop freezes the well and swaps Stop for Continue, Continue lets the piece fall again, End clears
# everything; the level keys change the level label and the Slower button; a minimized and restored window shows
# the same picture as before.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_all "$1"
now=$E2E_TMP/now.png

# Client places of the value labels and of the buttons whose visibility changes.
level_label=(285 246 80 29)
pieces_label=(285 318 80 29)
stop_at=(312 165) # Stop and Continue share it
end_at=(345 165)
start_at=(279 165)
slower_at=(375 201)
well=(27 27 230 460)
preview=(283 27 115 115)

# press_button X Y — clicks the picture button at client (X, Y), then takes the pointer off the window so that no
# tool tip covers later screenshots.
press_button() {
    client_click $(($1 + 16)) $(($2 + 16))
    xdotool mousemove 1010 760 || fail "cannot move the pointer away"
}

# label_shows FILE X Y W H — true when the label there looks exactly as in FILE: the same text.
label_shows() {
    client_crop "$E2E_TMP/label.png" "${@:2}"
    same_picture "$E2E_TMP/label.png" "$1"
}

# A game has just begun: the piece alone in the well, in its columns 4-7 near the top (rows 1-2 at first; a slow
# screenshot may see it a tick or two lower), and the whole next piece, four blocks, in the preview.
new_game_shown() {
    client_shot "$now"
    local map
    map=$(well_map "$now")
    local top=$(($(blocks "$map" 1 4 4 7)))
    ((top > 0 && top <= 4 && top == $(blocks "$map" 1 20 1 10))) || return 1
    (($(blocks "$(preview_map "$now")" 1 5 1 4) == 4))
}

# No game: well and preview black, End and Stop (and Continue, at Stop's place) hidden, the pieces counter at
# "0", which is neither the empty text nor the "1" of a running game.
ended_shown() {
    client_shot "$now"
    all_black "$now" "${well[@]}" && all_black "$now" "${preview[@]}" || return 1
    shows_background "${stop_at[@]}" 32 32 && shows_background "${end_at[@]}" 32 32 || return 1
    client_crop "$E2E_TMP/pieces.png" "${pieces_label[@]}"
    ! same_picture "$E2E_TMP/pieces.png" "$pieces_one" && ! shows_background "${pieces_label[@]}"
}

expect_new_game() {
    wait_until "$E2E_DEADLINE" new_game_shown || fail "no new game after $1"
    expect_button stop "${stop_at[@]}"
    expect_button end "${end_at[@]}"
}

expect_ended() {
    wait_until "$E2E_DEADLINE" ended_shown || fail "the game did not end after $1"
}

well_differs() {
    client_crop "$E2E_TMP/well-now.png" "${well[@]}"
    ! same_picture "$E2E_TMP/well-now.png" "$1"
}

# pause_and_resume STOP CONTINUE — runs the command STOP, checks that the game stands still behind a Continue
# button, then runs CONTINUE and checks that the piece falls again behind a Stop button.
pause_and_resume() {
    $1
    expect_button continue "${stop_at[@]}"
    expect_button end "${end_at[@]}"
    client_crop "$E2E_TMP/well-a.png" "${well[@]}"
    sleep 1.7 # more than two tick intervals (780 ms at level 1): a running game would have moved the piece
    client_crop "$E2E_TMP/well-b.png" "${well[@]}"
    same_picture "$E2E_TMP/well-a.png" "$E2E_TMP/well-b.png" || fail "the piece moved while stopped ($1)"
    ! all_black "$E2E_TMP/well-b.png" 0 0 230 460 || fail "the stopped well lost its piece ($1)"

    $2
    expect_button stop "${stop_at[@]}"
    wait_until "$E2E_DEADLINE" well_differs "$E2E_TMP/well-b.png" || fail "the piece does not fall after $2"
}

# Before the first game the level shows "1" and the pieces counter is empty: the bare background.
shows_background "${pieces_label[@]}" || fail "the pieces label is not empty before the first game"
client_crop "$E2E_TMP/level-1.png" "${level_label[@]}"
! shows_background "${level_label[@]}" || fail "the level label shows no text"

# The keys.
key Return
expect_new_game Enter
cp "$now" "$E2E_OUT/commands-started.png"
client_crop "$E2E_TMP/pieces-1.png" "${pieces_label[@]}"
pieces_one=$E2E_TMP/pieces-1.png
! shows_background "${pieces_label[@]}" || fail "the pieces label stays empty after Enter"

pause_and_resume "key ctrl+s" "key ctrl+j"
key Escape
expect_ended Escape
cp "$now" "$E2E_OUT/commands-ended.png"

# The picture buttons.
press_button "${start_at[@]}"
expect_new_game "a click on Start"
pause_and_resume "press_button ${stop_at[*]}" "press_button ${stop_at[*]}"
press_button "${end_at[@]}"
expect_ended "a click on End"

# The level: Ctrl+T ends a running game and raises the level, which brings the Slower button; Ctrl+R lowers it
# back, which hides the button again.
key Return
expect_new_game Enter
key ctrl+t
expect_ended Ctrl+T
expect_button slower "${slower_at[@]}"
expect_button faster 342 201
client_crop "$E2E_TMP/level-2.png" "${level_label[@]}"
! same_picture "$E2E_TMP/level-2.png" "$E2E_TMP/level-1.png" || fail "the level label did not change on Ctrl+T"
cp "$now" "$E2E_OUT/commands-level2.png"

key ctrl+r
expect_no_button "${slower_at[@]}"
wait_until "$E2E_DEADLINE" label_shows "$E2E_TMP/level-1.png" "${level_label[@]}" ||
    fail "the level label does not show 1 again after Ctrl+R"

# At level 1 Ctrl+R does nothing: the game it would end goes on. The Ctrl+S behind it proves that it was handled.
key Return
expect_new_game Enter
key ctrl+r ctrl+s
expect_button continue "${stop_at[@]}"
client_shot "$E2E_OUT/commands-stopped.png"
! all_black "$E2E_OUT/commands-stopped.png" "${well[@]}" || fail "Ctrl+R at level 1 ended the game"
label_shows "$E2E_TMP/level-1.png" "${level_label[@]}" || fail "Ctrl+R at level 1 changed the level label"
shows_background "${slower_at[@]}" 32 32 || fail "Ctrl+R at level 1 brought the Slower button"

# Minimize and restore: the window is gone from the screen meanwhile, and afterwards shows the stopped game as
# it was.
state_is() { [[ $(window_state) == "$1" ]]; }
xdotool windowminimize "$(window_id)" || fail "cannot minimize"
wait_until "$E2E_DEADLINE" state_is Iconic || fail "the window is not minimized: $(window_state)"
client_shot "$E2E_OUT/commands-minimized.png"
! same_picture "$E2E_OUT/commands-minimized.png" "$E2E_OUT/commands-stopped.png" || fail "still shown minimized"
xdotool windowactivate "$(window_id)" 2>/dev/null || xdotool windowmap "$(window_id)"
wait_until "$E2E_DEADLINE" state_is Normal || fail "the window is not restored: $(window_state)"
restored() {
    client_shot "$E2E_OUT/commands-restored.png"
    same_picture "$E2E_OUT/commands-restored.png" "$E2E_OUT/commands-stopped.png"
}
wait_until "$E2E_DEADLINE" restored || fail "the restored window differs from the one before minimizing"
log "screenshots: $E2E_OUT/commands-*.png"
