#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The scalable icon, rendered as a GNOME desktop renders SVG icons (librsvg), is the smooth pixel icon of each
# size: within an edge's blending, pixel for pixel.
#   svg_render.sh ASSETS_DIR
set -euo pipefail
assets=$1
tmp=$(mktemp -d "${TMPDIR:-/tmp}/varnel-svg.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
svg=$assets/hicolor/scalable/apps/org.varnel.Varnel.svg
# shellcheck source=fail.sh
source "$(dirname "${BASH_SOURCE[0]}")/fail.sh"
for size in 64 128 256; do
    rsvg-convert -w "$size" -h "$size" -o "$tmp/$size.png" "$svg" || fail "rsvg-convert cannot render $svg"
    png=$assets/hicolor/${size}x$size/apps/org.varnel.Varnel.png
    # Pixels further apart than a fifth of the colour range, of the size x size.
    differing=$(compare -metric AE -fuzz 20% "$png" "$tmp/$size.png" null: 2>&1) || true
    [[ $differing =~ ^[0-9]+$ ]] || fail "compare: $differing"
    if ((differing * 1000 > size * size)); then
        flaw "at $size pixels the rendered SVG differs from the icon in $differing pixels"
    else
        echo "ok: at $size pixels the rendered SVG differs from the icon in $differing of $((size * size)) pixels"
    fi
done
verdict
