// SPDX-License-Identifier: MIT
// The menu bar's style: the application's own, except that a lone Alt press does not put the
// bar in keyboard mode, where it would take the keys that follow away from the window. The
// access keys (Alt+F and the like), the shortcuts and the mouse open the menus as before.
//
// Every menu bar asks the style for the icon of its overflow button as it is made, and that
// icon's files make Qt load each of its image plugins, to learn whether one of them reads PNG.
// The button shows only where the bar is too narrow for its menus. So once MakeStyleIconsOnUse
// has run, the application's style makes each of its standard icons only when it is first drawn
// or measured, and the same icon then.
#pragma once

#include <QFont>
#include <QMenuBar>

namespace rt {

void KeepLoneAltFromMenuBar(QMenuBar& bar);

// Before the first widget; later calls do nothing.
void MakeStyleIconsOnUse();

// A font names a family such as "Sans Serif" that only the desktop's font configuration turns
// into a face, and Qt asks it for that face once for each script a text holds. Named by the face
// of the first answer, the font draws the same glyphs without the further asking.
QFont NamedByItsFace(const QFont& font);

// The application's font, which the menus and tool tips use, named by its face. Before the
// first widget; later calls do nothing.
void NameTheApplicationFontsFace();

}  // namespace rt
