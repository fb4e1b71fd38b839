// SPDX-License-Identifier: MIT
// Laying a piece out around its pivot and drawing it, and choosing a kind at random.
#include "game/piece.h"
#include "window/form1.h"
#include "window/runtime/form/random.h"

void Form1::Sel1(int kind) {
    if (kind >= 1 && kind <= 7) LayOut(*this, kLayouts[kind][kEntryTurn]);
    // A kind without a tile has nothing to draw.
    if (kind < 0 || kind > 7) return;
    PaintPiece(Image1[kind].Picture);
}

int Form1::RandomKind() {
    return static_cast<int>(7 * rt::Rnd()) + 1;
}
