#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real window on a real X server: found by its caption, of fixed size, at the top of the screen, with its
# icon in every size and no image plugin loaded, its menu captions, the well and the preview black inside, only
# the buttons of a game not yet begun and the counters in Times New Roman; Ctrl+X and the window's close both end
# the program.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_all "$1"

title=$(xprop -id "$(window_id)" _NET_WM_NAME)
[[ $title == *'= "Varnel"' ]] || fail "title is: $title"

# The desktop gets the icon in every size of the icon theme once the window has come up.
icon_sizes() {
    xprop -len 100000000 -id "$(window_id)" _NET_WM_ICON |
        sed -n 's/.*Icon (\([0-9]*\) x \1):$/\1/p' | sort -n | tr '\n' ' '
}
all_icon_sizes() { [[ $(icon_sizes) == "16 32 48 64 128 256 " ]]; }
wait_until "$E2E_DEADLINE" all_icon_sizes || fail "the window's icon comes in the sizes: $(icon_sizes)"

# The window's pictures and icons are read without Qt's image plugins: up to here none is loaded, though Qt
# loads them all, one by one, to learn which reads a PNG, wherever a picture's format is left to it.
plugins=$(grep -o '[^/ ]*/imageformats/[^ ]*' "/proc/$E2E_APP_PID/maps" | sort -u | tr '\n' ' ' || true)
[[ -z $plugins ]] || fail "image plugins loaded: $plugins"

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

# Load moves the window to the top edge of the screen: the window manager's frame starts at y = 0.
read -r _ fy _ _ <<<"$(frame_geometry)"
((fy == 0)) || fail "the frame's top edge is at y = $fy, expected 0"

# The menu bar holds its captions: dark text on the bar, in groups standing apart (at least two captions).
mb=$(menu_bar_height)
import -window root -crop "${w}x$mb+$x+$y" +repage -depth 8 "$E2E_OUT/window-menubar.png"
groups=$(convert "$E2E_OUT/window-menubar.png" -colorspace gray -threshold 50% -negate -scale "${w}x1!" -depth 8 \
    txt:- | awk -F'[,:]' 'NR > 1 && $0 !~ /gray\(0\)/ { if (!n || $1 - last >= 8) n++; last = $1 } END { print n + 0 }')
((groups >= 2)) || fail "the menu bar shows $groups groups of text, expected the menu captions"

# Before the first game only Start, Exit and Faster show; the others leave the background bare.
expect_button start 279 165
expect_button exit 378 165
expect_button faster 342 201
expect_no_button 312 165 # neither Stop nor Continue
expect_no_button 345 165 # End
expect_no_button 375 201 # Slower

# The counters' digits are in Times New Roman bold, 18 pt (24 px), or the face that fontconfig gives for it: the
# level's "1" covers as many pixels as that face draws, which the CJK serif's taller digits do not.
ink_box() { grep -o '^[0-9]*x[0-9]*' <<<"$1"; }
client_crop "$E2E_OUT/window-level.png" 285 246 80 29
shown=$(ink_box "$(convert "$E2E_OUT/window-level.png" "$E2E_ASSETS/background.bmp[80x29+285+246]" \
    -compose difference -composite -colorspace gray -threshold 20% -format '%@' info:)")
times=$(fc-match -f '%{file}' 'Times New Roman:bold') || fail "fc-match gives no face for Times New Roman"
want=$(ink_box "$(convert -background white -fill black -font "$times" -pointsize 18 -density 96 label:1 \
    -colorspace gray -negate -threshold 20% -format '%@' info:)")
log "level 1 shows ${shown:-nothing}; ${times##*/} draws $want"
read -r sw sh <<<"${shown/x/ }"
read -r ww wh <<<"${want/x/ }"
((sw > 0 && sh > 0 && ww > 0 && wh > 0)) || fail "no ink measured: shown '$shown', wanted '$want'"
((sw - ww <= 1 && ww - sw <= 1 && sh - wh <= 1 && wh - sh <= 1)) ||
    fail "the level's 1 covers ${shown}, not the ${want} of ${times##*/}"

# Resting the pointer on Start shows its tool tip: a small window of the program's own, by the pointer,
# with dark text on a light ground.
tooltip_window() { xdotool search --onlyvisible --class varnel 2>/dev/null | grep -vx "$(window_id)" | head -n 1; }
tooltip_shown() { [[ -n $(tooltip_window) ]]; }
read -r ox oy <<<"$(client_origin)"
xdotool mousemove $((ox + 295)) $((oy + 181))
wait_until "$E2E_DEADLINE" tooltip_shown || fail "no tool tip over the Start button"
tip=$(tooltip_window)
read -r tx ty tw th <<<"$(xwininfo -id "$tip" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }')"
((tx >= ox + 279 && tx <= ox + 340 && ty >= oy + 165 && ty <= oy + 240)) || fail "tool tip at $tx,$ty, not by the pointer"
((tw >= 80 && th >= 12 && th <= 60)) || fail "tool tip of ${tw}x$th is too small for its text"
import -window root -crop "${tw}x$th+$tx+$ty" +repage -depth 8 "$E2E_OUT/window-tooltip.png"
dark=$(convert "$E2E_OUT/window-tooltip.png" -colorspace gray -threshold 50% -negate -format '%[fx:mean]' info:)
awk -v d="$dark" 'BEGIN { exit !(d > 0.03 && d < 0.5) }' || fail "the tool tip shows no text (dark share $dark)"
xdotool mousemove 0 700

shot "$E2E_OUT/window.png"
client_shot "$E2E_OUT/window-client.png"
[[ $(image_pixel "$E2E_OUT/window-client.png" 100 200) == '#000000' ]] || fail "the screenshot misses the well"
log "screenshots: $E2E_OUT/window.png, $E2E_OUT/window-client.png"

# Ctrl+X leaves the program, and so does the window manager's close (Alt+F4 sends WM_DELETE_WINDOW).
key ctrl+x
wait_until "$E2E_DEADLINE" app_exited || fail "Ctrl+X did not end the program"
((E2E_APP_STATUS == 0)) || fail "the program ended with status $E2E_APP_STATUS after Ctrl+X"

start_app "$1"
key alt+F4
wait_until "$E2E_DEADLINE" app_exited || fail "closing the window did not end the program"
((E2E_APP_STATUS == 0)) || fail "the program ended with status $E2E_APP_STATUS after closing its window"
