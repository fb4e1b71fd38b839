#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program reads no command line: with Qt's own options (a style sheet, a caption, mirroring, a geometry, another
# platform or display) it shows the very same window at the very same place as without them.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_x
start_wm

# look PREFIX — the caption, the frame's place and size, and screenshots of the menu bar and of the client area.
look() {
    local x y w h
    xprop -id "$(window_id)" _NET_WM_NAME >"$1-title.txt"
    frame_geometry >"$1-frame.txt"
    read -r x y w h <<<"$(window_geometry)"
    import -window root -crop "${w}x$((h - E2E_CLIENT_H))+$x+$y" +repage -depth 8 "$1-menubar.png" ||
        fail "cannot take the menu bar"
    client_shot "$1-client.png"
}

# quit — ends the game by Ctrl+X and waits for it to go.
quit() {
    key ctrl+x
    wait_until "$E2E_DEADLINE" app_exited || fail "Ctrl+X did not end the program"
    ((E2E_APP_STATUS == 0)) || fail "the program ended with status $E2E_APP_STATUS"
}

start_app "$1"
look "$E2E_TMP/plain"
quit

printf 'QMenuBar { background: #FF0000; } QWidget { background: #00FF00; }\n' >"$E2E_TMP/loud.qss"
start_app "$1" -stylesheet "$E2E_TMP/loud.qss" -qwindowtitle Other -reverse -geometry 200x150+900+700 \
    -platform offscreen -display :999 -style windows -qwindowicon "$E2E_TMP/loud.qss" extra words
look "$E2E_TMP/options"

for part in title.txt frame.txt; do
    cmp -s "$E2E_TMP/plain-$part" "$E2E_TMP/options-$part" ||
        fail "with options, $part is '$(cat "$E2E_TMP/options-$part")', without '$(cat "$E2E_TMP/plain-$part")'"
done
for part in menubar client; do
    same_picture "$E2E_TMP/plain-$part.png" "$E2E_TMP/options-$part.png" || {
        cp "$E2E_TMP/plain-$part.png" "$E2E_TMP/options-$part.png" "$E2E_OUT/"
        fail "with options the $part looks different (see $E2E_OUT/options-$part.png)"
    }
done
quit
log "ok: Qt's options change nothing"
