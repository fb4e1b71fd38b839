#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# At a device pixel ratio of 2 on a real X server the window shows every logical pixel of its drawing as a
# 2 x 2 block of that pixel's colour: the well and the frames, left of the buttons and labels, are the picture
# the window shows at ratio 1, doubled without smoothing, to the pixel.
# shellcheck source=lib.sh
E2E_SCREEN=2048x1600x24
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# Left of x = 270 the client area holds only the drawing: no button or label reaches there.
width=270

start_x
start_wm
start_app "$1"
expect_client_pixel 100 200 '#000000'
client_crop "$E2E_OUT/scale-1.png" 0 0 "$width" "$E2E_CLIENT_H"
key ctrl+x
wait_until "$E2E_DEADLINE" app_exited || fail "Ctrl+X did not end the program"

E2E_CLIENT_W=$((2 * E2E_CLIENT_W))
E2E_CLIENT_H=$((2 * E2E_CLIENT_H))
export QT_SCALE_FACTOR=2
start_app "$1"
expect_client_pixel 200 400 '#000000'
client_crop "$E2E_OUT/scale-2.png" 0 0 $((2 * width)) "$E2E_CLIENT_H"

convert "$E2E_OUT/scale-1.png" -filter point -resize 200% "$E2E_OUT/scale-1-doubled.png"
same_picture "$E2E_OUT/scale-1-doubled.png" "$E2E_OUT/scale-2.png" ||
    fail "at ratio 2 the drawing differs from the ratio-1 picture doubled ($(compare -metric AE \
        "$E2E_OUT/scale-1-doubled.png" "$E2E_OUT/scale-2.png" null: 2>&1) pixels)"
log "at ratio 2 every logical pixel of the drawing is a 2 x 2 block"
