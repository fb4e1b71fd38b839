// SPDX-License-Identifier: MIT
// Turning the active piece a quarter turn about its pivot when the clearance tests allow it.
#include "game/piece.h"
#include "window/form1.h"

namespace {

// The kinds whose every turn is laid out from the table as soon as the first clearance test
// passes; the straight piece waits for its own test, and the square keeps its cells.
bool TurnsByTable(int kind) {
    return kind >= 1 && kind <= 7 && kind != kStraight && kind != kSquare;
}

}  // namespace

void Form1::Selifh2(int kind) {
    const int px = CellX(2), py = CellY(2);

    bool blocked = false;
    if (px > 1 && px < kWellCols && py < kWellRows) {
        for (int i = -1; i <= 1; ++i)
            if (Board(px + i, py + 1) > 0) blocked = true;
    } else {
        blocked = true;
    }

    if (!blocked) {
        const int previousTurn = Turn;
        Turn = Turn + 1;
        if (Turn > 4) Turn = 1;
        if (TurnsByTable(kind)) {
            // A turn onto a fixed block would corrupt the well: fixing the piece there writes
            // over the block, and erasing it wipes the block from the screen alone.
            bool lands = false;
            for (const Offset& o : kLayouts[kind][Turn])
                if (Board(px + o.dx, py + o.dy) != 0) lands = true;
            if (lands)
                Turn = previousTurn;
            else
                LayOut(*this, kLayouts[kind][Turn]);
        }
    }

    if (px > 1 && px < kWellCols - 1) {
        for (int i = -1; i <= 2; ++i)
            for (int j = -2; j <= 1; ++j)
                if (Board(px + i, py + j) > 0) blocked = true;
    } else {
        blocked = true;
    }

    if (!blocked && kind == kStraight) LayOut(*this, kLayouts[kStraight][Turn]);
}
