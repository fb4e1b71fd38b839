#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every key reaches the game, also right after a lone Alt press: Esc ends a game at once, Enter starts one, Left
# shifts the piece, Ctrl+S stops the game. The menus still open by their access keys (Alt+F, Alt+E) and by the
# mouse, and the keys go to the game again once a menu has closed.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_all "$1"
now=$E2E_TMP/now.png
well=(27 27 230 460)
stop_at=(312 165) # Stop and Continue share it
end_at=(345 165)
xdotool mousemove 1010 760 # no tool tip over the window

map=
read_well() {
    client_shot "$now"
    map=$(well_map "$now")
}

# A game runs: a piece in the well, and the Stop and End buttons.
running() { read_well && (($(blocks "$map" 1 20 1 10) > 0)) && shows_button stop "${stop_at[@]}"; }
# No game: a black well, no Stop, Continue or End.
ended() {
    client_shot "$now"
    all_black "$now" "${well[@]}" && shows_background "${stop_at[@]}" 32 32 && shows_background "${end_at[@]}" 32 32
}
stopped() { shows_button continue "${stop_at[@]}"; }
# expect MESSAGE COMMAND... — waits until COMMAND succeeds, else fails with MESSAGE.
expect() {
    local message=$1
    shift
    wait_until "$E2E_DEADLINE" "$@" || fail "$message"
}

# A menu is open: a window of the program's own besides its main window.
popup_window() { xdotool search --onlyvisible --class varnel 2>/dev/null | grep -vx "$(window_id)" | head -n 1; }
menu_open() { [[ -n $(popup_window) ]]; }
menu_closed() { [[ -z $(popup_window) ]]; }

key Return
expect "no game after Enter" running

key alt
key Escape
expect "a single Esc after a lone Alt did not end the game" ended

key alt
key Return
expect "Enter after a lone Alt did not start a game" running

read_well
first=$(leftmost "$map" 1 20)
left_at() { read_well && (($(leftmost "$map" 1 20) == $1)); }
key alt
key Left
expect "Left after a lone Alt did not shift the piece from column $first" left_at $((first - 1))

key alt
key ctrl+s
expect "Ctrl+S after a lone Alt did not stop the game" stopped

# Alt+F opens 文件, whose access key O starts a game: Stop takes the place of Continue.
key alt+f
expect "Alt+F opened no menu" menu_open
shot "$E2E_OUT/keys-file-menu.png"
key o
expect "the menu stays open after its item O" menu_closed
expect "O in the menu 文件 did not start a game" running

# Alt+E opens 设置; Esc closes it, and the next Esc goes to the game.
key alt+e
expect "Alt+E opened no menu" menu_open
key Escape
expect "Esc did not close the menu 设置" menu_closed
key Escape
expect "Esc after a closed menu did not end the game" ended

# The mouse: a click on the caption 文件 opens it, a click on its first item, Start, starts a game.
read -r wx wy _ _ <<<"$(window_geometry)"
click $((wx + 20)) $((wy + $(menu_bar_height) / 2))
expect "a click on 文件 opened no menu" menu_open
read -r px py <<<"$(xwininfo -id "$(popup_window)" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }')"
click $((px + 40)) $((py + 12))
expect "the menu stays open after a click on Start" menu_closed
xdotool mousemove 1010 760
expect "a click on Start in the menu 文件 did not start a game" running
key Escape
expect "Esc after a menu chosen by the mouse did not end the game" ended
log "screenshots: $E2E_OUT/keys-*.png"
