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
#include <QString>

namespace rt {

QFont NamedByItsFace(const QFont& font);

// The font for a caption of this text in the face the desktop gives for `name`, with a serif CJK
// face for the glyphs that one lacks, Chinese ones among them. The list of the two draws each
// character in the first that holds it; where that is one face for the whole text, the font
// names that family alone and draws the same glyphs.
// Economy: Qt sorts no fallbacks for a caption one face holds: the start costs 109.9 M
// instructions where the list of two for every caption cost 116.0 M (bench/run's start-up
// instructions, ratio 1).
QFont CaptionFont(const QString& name, int pixels, bool bold, const QString& text);

// The application's font, which the menus and tool tips use, named by its face. Before the
// first widget; later calls do nothing.
void NameTheApplicationFontsFace();

}  // namespace rt
