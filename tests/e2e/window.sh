#!/usr/bin/env bash
# The real window on a real X server: found by its caption, of fixed size, with the well and the preview
# black inside.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_all "$1"

title=$(xprop -id "$(window_id)" _NET_WM_NAME)
[[ $title == *'= "Varnel"' ]] || fail "title is: $title"

read -r x y w h <<<"$(window_geometry)"
log "window at $x,$y, ${w}x$h, menu bar $((h - E2E_CLIENT_H)) px"
((w == E2E_CLIENT_W)) || fail "window is $w px wide, expected $E2E_CLIENT_W"
((h > E2E_CLIENT_H)) || fail "window is $h px high: no room for a menu bar above the client area"

# A fixed border: the window manager is told the window can be neither smaller nor larger.
min=$(window_hint minimum)
max=$(window_hint maximum)
[[ -n $min && $min == "$max" ]] || fail "size hints: minimum '$min', maximum '$max'"
[[ $min == "$w $h" ]] || fail "fixed size '$min' differs from the window's ${w}x$h"

expect_client_pixel 100 200 '#000000' # the well's interior
expect_client_pixel 340 80 '#000000'  # the preview's interior

shot "$E2E_OUT/window.png"
client_shot "$E2E_OUT/window-client.png"
[[ $(image_pixel "$E2E_OUT/window-client.png" 100 200) == '#000000' ]] || fail "the screenshot misses the well"
log "screenshots: $E2E_OUT/window.png, $E2E_OUT/window-client.png"
