#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window on a scaled screen. At a device pixel ratio of 1.5 it fits a 1280 x 1024 screen, says nothing, and
# hands the desktop its icon's own designs, the 32 x 32 one among them pixel for pixel. At 3 it cannot fit: it
# keeps its fixed size and says so once.
# shellcheck source=lib.sh
E2E_SCREEN=1280x1024x24
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
varnel=$1

start_x
start_wm
said() { grep -c . "$E2E_OUT/$E2E_NAME-app.log" || true; }

QT_SCALE_FACTOR=1.5 start_app "$varnel"
icon_sizes() {
    xprop -len 100000000 -id "$(window_id)" _NET_WM_ICON |
        sed -n 's/.*Icon (\([0-9]*\) x \1):$/\1/p' | sort -n | tr '\n' ' '
}
all_icon_sizes() { [[ $(icon_sizes) == "16 32 48 64 128 256 " ]]; }
wait_until "$E2E_DEADLINE" all_icon_sizes || fail "at ratio 1.5 the window's icon comes in the sizes: $(icon_sizes)"
# The 32 x 32 icon as the X server holds it (ARGB, one number a pixel), against the design's pixels.
xprop -id "$(window_id)" -notype -f _NET_WM_ICON 32c '=$0+\n' _NET_WM_ICON >"$E2E_TMP/icon.txt"
convert "$E2E_ASSETS/hicolor/32x32/apps/org.varnel.Varnel.png" -depth 8 rgba:"$E2E_TMP/design.rgba" || fail "cannot read the icon's design"
python3 - "$E2E_TMP/icon.txt" "$E2E_TMP/design.rgba" <<'PYTHON' || fail "the 32 x 32 icon is not the design"
import sys
numbers = [int(n) for n in open(sys.argv[1]).read().split("=", 1)[1].replace(",", " ").split()]
design = open(sys.argv[2], "rb").read()
want = [(a << 24) | (r << 16) | (g << 8) | b for r, g, b, a in zip(*[iter(design)] * 4)]
while numbers:
    width, height = numbers[0], numbers[1]
    pixels, numbers = numbers[2:2 + width * height], numbers[2 + width * height:]
    if (width, height) == (32, 32):
        # A transparent pixel's colour is no part of the design.
        same = all(p == w or (p >> 24 == 0 and w >> 24 == 0) for p, w in zip(pixels, want))
        sys.exit(0 if same and len(want) == len(pixels) else 1)
sys.exit(1)
PYTHON
[[ $(said) == 0 ]] || fail "at ratio 1.5 the window fits, and yet the game said: $(cat "$E2E_OUT/$E2E_NAME-app.log")"
log "ok: at ratio 1.5 the icon's designs, the 32 x 32 one to the pixel, and nothing said"
key ctrl+x
wait_until "$E2E_DEADLINE" app_exited || fail "Ctrl+X did not end the program"

QT_SCALE_FACTOR=3 start_app "$varnel"
[[ $(window_hint minimum) == "$(window_hint maximum)" ]] ||
    fail "at ratio 3 the window is no longer of a fixed size: $(window_hint minimum), $(window_hint maximum)"
said_larger() { [[ $(said) -ge 1 ]]; }
wait_until "$E2E_DEADLINE" said_larger || fail "at ratio 3 the window is larger than the screen, and nothing said"
# Minimized and shown again, it says nothing more.
xdotool windowminimize --sync "$(window_id)" || fail "cannot minimize the window"
xdotool windowactivate --sync "$(window_id)" || fail "cannot restore the window"
[[ $(said) == 1 ]] && grep -Eq '^varnel: the window, 1296 x [0-9]+ pixels at a device pixel ratio of 3, is larger than the screen; ' \
    "$E2E_OUT/$E2E_NAME-app.log" || fail "at ratio 3, not the one line: $(cat "$E2E_OUT/$E2E_NAME-app.log")"
log "ok: at ratio 3, the window keeps its size and says once: $(cat "$E2E_OUT/$E2E_NAME-app.log")"
