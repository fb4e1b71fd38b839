// SPDX-License-Identifier: MIT
// Hand-drawn lettering as pixel pictures: the tiles' numerals, the signs' capitals and the icon's
// letters. A glyph function throws std::out_of_range for a character it does not draw.
#pragma once

#include "tools/canvas.h"

#include <string_view>

namespace assetgen {

// Bold upright numerals 1..7 for the tiles, each 10 x 13.
const Rows& Digit(int n);

// Bold capitals for the sign buttons, 7 rows high: S T O P E X I.
const Rows& Capital(char c);

// The lettering of the icon, 8 rows high with a common baseline: V a r n e l.
const Rows& IconLetter(char c);

// The same letters for the 16-pixel icon, 4 rows high: strokes of one pixel.
const Rows& SmallIconLetter(char c);

int WidthOf(const Rows& rows);

// A word of glyphs, one blank column apart, as one picture.
Rows Word(std::string_view letters, const Rows& (*glyph)(char));

}  // namespace assetgen
