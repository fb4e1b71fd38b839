// SPDX-License-Identifier: MIT
// Removing full rows, scoring them, and ending the game when the piece just fixed lies with a
// cell in the top row or above the well.
#include "game/rows.h"

#include "window/form1.h"

int RowsRemoved(int before, int after) {
    return after >= before ? after - before : after + kRowsPerLevel - before;
}

void Form1::EndSel() {
    int removed = 0;
    for (int r = 1; r <= kWellRows; ++r) {
        bool full = true;
        for (int c = 1; c <= kWellCols; ++c)
            if (Board(c, r) == 0) full = false;
        if (!full) continue;

        *Lines += 1;
        if (*Lines > kRowsPerLevel) {
            Lines = 1;
            Level = Level + 1;
        }
        *Score += 100;
        removed = removed + 1;
        for (int k = r; k >= 1; --k)
            for (int c = 1; c <= kWellCols; ++c)
                Board(c, k) = Board(c, k - 1);
        ClearWell();
    }

    if (removed > 0) *Score += 100 * (removed - 1);

    PaintBlocks();

    bool atTop = false;
    for (int i = 1; i <= 4; ++i)
        if (CellY(i) <= 1) atTop = true;
    if (atTop) GameOver();
}
