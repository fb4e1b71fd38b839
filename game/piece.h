// SPDX-License-Identifier: MIT
// The active piece's cells: the layouts of the seven kinds, laying cells 1, 3 and 4 out around
// the pivot, cell 2, and the test of whether a cell can fall.
#pragma once

#include "game/state.h"

struct Offset {
    int dx, dy;  // columns to the right, rows downward
};

// The offsets of cells 1, 3 and 4 from the pivot, by kind 1..7 and turn 1..4; a piece enters
// in turn 1. Each turn of kinds 1, 3, 4, 5 and 7 is the one before it turned a quarter about the
// pivot; the straight piece lies in turns 1 and 3 and stands in 2 and 4; the square never
// changes.
inline constexpr Offset kLayouts[8][5][3] = {
    {},
    {{},
     {{-1, 0}, {1, 0}, {1, -1}},   // ..# / #o#
     {{0, 1}, {0, -1}, {-1, -1}},  // ## / .o / .#
     {{1, 0}, {-1, 0}, {-1, 1}},   // #o# / #..
     {{0, -1}, {0, 1}, {1, 1}}},   // #. / o. / ##
    {{},
     {{-1, 0}, {1, 0}, {2, 0}},    // #o##
     {{0, 1}, {0, -1}, {0, -2}},   // # / # / o / #
     {{-1, 0}, {1, 0}, {2, 0}},    // #o##
     {{0, 1}, {0, -1}, {0, -2}}},  // # / # / o / #
    {{},
     {{-1, 0}, {1, 0}, {0, -1}},  // .#. / #o#
     {{0, 1}, {0, -1}, {-1, 0}},  // .# / #o / .#
     {{1, 0}, {-1, 0}, {0, 1}},   // #o# / .#.
     {{0, -1}, {0, 1}, {1, 0}}},  // #. / o# / #.
    {{},
     {{0, -1}, {1, 0}, {1, 1}},    // #. / o# / .#
     {{-1, 0}, {0, -1}, {1, -1}},  // .## / #o.
     {{0, 1}, {-1, 0}, {-1, -1}},  // #. / #o / .#
     {{1, 0}, {0, 1}, {-1, 1}}},   // .o# / ##.
    {{},
     {{0, 1}, {1, 0}, {1, -1}},    // .# / o# / #.
     {{1, 0}, {0, -1}, {-1, -1}},  // ##. / .o#
     {{0, -1}, {-1, 0}, {-1, 1}},  // .# / #o / #.
     {{-1, 0}, {0, 1}, {1, 1}}},   // #o. / .##
    {{},
     {{0, -1}, {1, 0}, {1, -1}},   // ## / o#
     {{0, -1}, {1, 0}, {1, -1}},   // ## / o#
     {{0, -1}, {1, 0}, {1, -1}},   // ## / o#
     {{0, -1}, {1, 0}, {1, -1}}},  // ## / o#
    {{},
     {{-1, 0}, {1, 0}, {-1, -1}},  // #.. / #o#
     {{0, 1}, {0, -1}, {-1, 1}},   // .# / .o / ##
     {{1, 0}, {-1, 0}, {1, 1}},    // #o# / ..#
     {{0, -1}, {0, 1}, {1, -1}}},  // ## / o. / #.
};

// Cells 1, 3 and 4 go to the pivot plus the three offsets, in that order.
inline void LayOut(GameState& s, const Offset (&offsets)[3]) {
    const int others[3] = {1, 3, 4};
    for (int j = 0; j < 3; ++j) {
        s.CellX(others[j]) = s.CellX(2) + offsets[j].dx;
        s.CellY(others[j]) = s.CellY(2) + offsets[j].dy;
    }
}

// Cell i rests on the floor or on a fixed block. Both are tested, so a cell in row 20 also
// reads row 21 of the border.
inline bool BlockedBelow(const GameState& s, int i) {
    const bool onFloor = s.CellY(i) >= kWellRows;
    const bool onBlock = s.Board(s.CellX(i), s.CellY(i) + 1) != 0;
    return onFloor || onBlock;
}
