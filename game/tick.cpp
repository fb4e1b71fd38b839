// SPDX-License-Identifier: MIT
// One step of gravity. A piece that a tick finds blocked below only rests; the next tick fixes
// it if it is still blocked, so between the two the player may still move or turn it.
#include <algorithm>

#include "game/piece.h"
#include "window/form1.h"

void Form1::Tick() {
    // Level 39's 20 ms is the fastest: the timer must never stop, for Start keeps its interval.
    Timer1.Interval = std::max(800 - 20 * Level, 20);

    if (Landed >= kResting) {
        Landed = kFalling;
        for (int i = 1; i <= 4; ++i) {
            if (BlockedBelow(*this, i)) {
                for (int j = 1; j <= 4; ++j)
                    Board(CellX(j), CellY(j)) = Kind;
                Fixed = 1;
                break;
            }
        }
    }

    Nex(Kind);

    if (Fixed == 1) {
        EndSel();
        *Score += 50;
        Kind = NextKind;
        NextKind = RandomKind();
        CellX(2) = kPreviewCol;
        CellY(2) = kPreviewRow;
        ClearPreview();
        Sel1(NextKind);
        *Pieces += 1;
        CellX(2) = kEntryCol;
        CellY(2) = kEntryRow;
        Turn = kEntryTurn;
        Landed = kFalling;
        Fixed = 0;
        Sel1(Kind);
        PrI();
    }
}

void Form1::Nex(int k) {
    for (int i = 1; i <= 4; ++i) {
        if (CellY(i) + 1 > 0) {
            if (BlockedBelow(*this, i)) Landed = kResting;
        }
    }
    if (Landed == kFalling) {
        PaintPiece(Image2.Picture);
        for (int i = 1; i <= 4; ++i)
            CellY(i) = CellY(i) + 1;
    }
    PaintPiece(Image1[k].Picture);
}
