// SPDX-License-Identifier: MIT
// The menu bar's style: the application's own, except that a lone Alt press does not put the
// bar in keyboard mode, where it would take the keys that follow away from the window. The
// access keys (Alt+F and the like), the shortcuts and the mouse open the menus as before.
#pragma once

#include <QMenuBar>

namespace rt {

void KeepLoneAltFromMenuBar(QMenuBar& bar);

}  // namespace rt
