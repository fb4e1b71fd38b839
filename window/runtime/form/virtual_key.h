// SPDX-License-Identifier: MIT
// The translation of Qt's key numbers into the virtual-key codes that KeyDown receives.
#pragma once

namespace rt {

// The virtual-key code of a Qt key, or 0 for a key that has none.
int VirtualKey(int qtKey);

}  // namespace rt
