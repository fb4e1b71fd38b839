#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The fastest level does not stop gravity, in its own game or in the next: a game at level 40 plays itself to its
# end, and a game at level 1 after it falls at level 1's 780 ms a row.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_all "$1"
now=$E2E_TMP/now.png
stop_at=(312 165)
end_at=(345 165)
faster_at=(342 201)
slower_at=(375 201)
xdotool mousemove 1010 760 # no tool tip over the window

# Level 40, the top: the Faster button goes.
presses=()
for ((i = 0; i < 39; i++)); do presses+=(ctrl+t); done
key "${presses[@]}"
expect_no_button "${faster_at[@]}"

# Unplayed, a game at level 40 stacks its pieces to the top within seconds.
game_over() { shows_background "${stop_at[@]}" 32 32 && shows_background "${end_at[@]}" 32 32; }
key Return
expect_button stop "${stop_at[@]}"
wait_until 60 game_over || fail "the game at level 40 did not end by itself"
client_shot "$E2E_OUT/speed-level40-over.png"

# Back to level 1: the Slower button goes.
key "${presses[@]//ctrl+t/ctrl+r}"
expect_no_button "${slower_at[@]}"

# The piece's lowest row in the well, alone there in a fresh game (0 while the well is empty).
lowest() {
    client_shot "$now"
    well_map "$now" | awk '/#/ { r = NR } END { print r + 0 }'
}
now_ms() { date +%s%3N; }

# Each change of the lowest row is a fall, timed by the screenshot that first shows it. The first tick comes after
# the interval the timer kept from level 40; from the second fall on, each takes 780 ms.
key Return
times=()
rows=()
last=$(lowest)
deadline=$((SECONDS + 60))
while ((${#times[@]} < 10)); do
    ((SECONDS < deadline)) || fail "the game at level 1 falls only ${#times[@]} rows in 60 s (rows ${rows[*]})"
    at=$(now_ms)
    row=$(lowest)
    if ((row != last)); then
        times+=("$at")
        rows+=("$row")
        last=$row
    fi
done
per_row=$(((times[9] - times[1]) / (rows[9] - rows[1])))
log "level 1 after level 40: rows ${rows[*]}, ${per_row} ms a row"
((per_row >= 680 && per_row <= 900)) || fail "the game at level 1 falls at $per_row ms a row, not 780"
client_shot "$E2E_OUT/speed-level1.png"
