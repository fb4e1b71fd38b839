// SPDX-License-Identifier: MIT
// Fonts named by the face the desktop gives them.
//
// A font names a family such as "Sans Serif" that only the desktop's font configuration turns
// into a face, and Qt asks it for that face once for each script a text holds. Named by the face
// of the first answer, the font draws the same glyphs without the further asking.
//
// Economy: one sort of the desktop's fonts for the menus' Latin and Chinese captions instead of
// two, 2.2 M instructions of start-up at ratio 1 and 2.0 M at ratio 2 (bench/run's start-up
// instructions).
#pragma once

#include <QFont>

namespace rt {

QFont NamedByItsFace(const QFont& font);

// The application's font, which the menus and tool tips use, named by its face. Before the
// first widget; later calls do nothing.
void NameTheApplicationFontsFace();

}  // namespace rt
