// SPDX-License-Identifier: MIT
#include "game/state.h"

#include <cassert>

int BoardGrid::Index(int c, int r) {
    assert(c >= MinCol && c <= MaxCol && r >= MinRow && r <= MaxRow);
    // Cells run down each column: with 23 rows, Board(1, 1) is 2 * 23 + 2 = 48.
    return (c - MinCol) * Rows + (r - MinRow);
}

int PieceCells::Index(int i) {
    assert(i >= 1 && i <= 4);
    return i - 1;
}
