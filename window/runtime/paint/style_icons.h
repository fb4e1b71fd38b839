// SPDX-License-Identifier: MIT
// The style's standard icons, made when they are first drawn or measured.
//
// Every menu bar asks the style for the icon of its overflow button as it is made, and that
// icon's files make Qt load each of its image plugins, to learn whether one of them reads PNG.
// The button shows only where the bar is too narrow for its menus. So once MakeStyleIconsOnUse
// has run, the application's style makes each of its standard icons only when it is first drawn
// or measured, and the same icon then.
//
// Economy: three plugin libraries not opened before the first frame, 2.0 M instructions of
// start-up at ratio 1 and 2.3 M at ratio 2 (bench/run's start-up instructions).
#pragma once

namespace rt {

// Before the first widget; later calls do nothing.
void MakeStyleIconsOnUse();

}  // namespace rt
