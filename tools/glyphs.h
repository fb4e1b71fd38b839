#pragma once

#include "tools/raster.h"

#include <string_view>

namespace assetgen {

// Bold upright numerals 1..7 for the tiles, each 10 x 13.
const Rows& digit(int n);

// Bold capitals for the sign buttons, 7 rows high: S T O P E X I.
const Rows& capital(char c);

// The lettering of the icon, 8 rows high with a common baseline: V a r n e l.
const Rows& iconLetter(char c);

int widthOf(const Rows& rows);

// A word of glyphs, one blank column apart, as one picture.
Rows word(std::string_view letters, const Rows& (*glyph)(char));

}  // namespace assetgen
