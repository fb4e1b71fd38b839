// SPDX-License-Identifier: MIT
// What the tests expect of the game, written apart from it: the phases a window goes through, the
// layouts of the seven kinds, and a copy of the whole game state. Nothing here reads the game's
// own tables, so that a fault in them cannot hide in the tests.
#pragma once

#include <array>
#include <optional>

namespace model {

enum class Phase { Before, Playing, Stopped, Ended, GameOver };

inline const char* Name(Phase p) {
    constexpr const char* kNames[] = {"before the first game", "playing", "stopped", "ended",
                                      "game over"};
    return kNames[static_cast<int>(p)];
}

struct Off {
    int dx, dy;  // columns to the right, rows downward
    bool operator==(const Off&) const = default;
};

// The offsets of cells 1, 3 and 4 from the pivot, by kind 1..7 and turn 1..4, each with its
// picture (rows top to bottom, o the pivot). The straight piece has two layouts, by the parity of
// the turn; the square keeps its entering layout.
inline constexpr std::array<Off, 3> kLayouts[8][5] = {
    {},
    {{},
     {{{-1, 0}, {1, 0}, {1, -1}}},   // ..# / #o#
     {{{0, 1}, {0, -1}, {-1, -1}}},  // ## / .o / .#
     {{{1, 0}, {-1, 0}, {-1, 1}}},   // #o# / #..
     {{{0, -1}, {0, 1}, {1, 1}}}},   // #. / o. / ##
    {{},
     {{{-1, 0}, {1, 0}, {2, 0}}},    // #o##
     {{{0, 1}, {0, -1}, {0, -2}}},   // # / # / o / #
     {{{-1, 0}, {1, 0}, {2, 0}}},    // #o##
     {{{0, 1}, {0, -1}, {0, -2}}}},  // # / # / o / #
    {{},
     {{{-1, 0}, {1, 0}, {0, -1}}},  // .#. / #o#
     {{{0, 1}, {0, -1}, {-1, 0}}},  // .# / #o / .#
     {{{1, 0}, {-1, 0}, {0, 1}}},   // #o# / .#.
     {{{0, -1}, {0, 1}, {1, 0}}}},  // #. / o# / #.
    {{},
     {{{0, -1}, {1, 0}, {1, 1}}},    // #. / o# / .#
     {{{-1, 0}, {0, -1}, {1, -1}}},  // .## / #o.
     {{{0, 1}, {-1, 0}, {-1, -1}}},  // #. / #o / .#
     {{{1, 0}, {0, 1}, {-1, 1}}}},   // .o# / ##.
    {{},
     {{{0, 1}, {1, 0}, {1, -1}}},    // .# / o# / #.
     {{{1, 0}, {0, -1}, {-1, -1}}},  // ##. / .o#
     {{{0, -1}, {-1, 0}, {-1, 1}}},  // .# / #o / #.
     {{{-1, 0}, {0, 1}, {1, 1}}}},   // #o. / .##
    {{},
     {{{0, -1}, {1, 0}, {1, -1}}},   // ## / o#
     {{{0, -1}, {1, 0}, {1, -1}}},   // ## / o#
     {{{0, -1}, {1, 0}, {1, -1}}},   // ## / o#
     {{{0, -1}, {1, 0}, {1, -1}}}},  // ## / o#
    {{},
     {{{-1, 0}, {1, 0}, {-1, -1}}},  // #.. / #o#
     {{{0, 1}, {0, -1}, {-1, 1}}},   // .# / .o / ##
     {{{1, 0}, {-1, 0}, {1, 1}}},    // #o# / ..#
     {{{0, -1}, {0, 1}, {1, -1}}}},  // ## / o. / #.
};

// The columns and rows of cells 1..4, at indices 0..3; cell 2 is the pivot.
struct Piece {
    std::array<int, 4> x{}, y{};
    bool operator==(const Piece&) const = default;
};

inline Piece Laid(int kind, int turn, int pivotX, int pivotY) {
    Piece p;
    p.x[1] = pivotX;
    p.y[1] = pivotY;
    const int cell[3] = {0, 2, 3};
    for (int i = 0; i < 3; ++i) {
        p.x[cell[i]] = pivotX + kLayouts[kind][turn][i].dx;
        p.y[cell[i]] = pivotY + kLayouts[kind][turn][i].dy;
    }
    return p;
}

// The well, columns 1..10 and rows 1..20, with the border around it that the game keeps:
// columns -1, 0 and 11, rows -1, 0 and 21.
class Grid {
public:
    static constexpr int MinCol = -1, MaxCol = 11, MinRow = -1, MaxRow = 21;

    int& operator()(int c, int r) { return cells_[c - MinCol][r - MinRow]; }
    int operator()(int c, int r) const { return cells_[c - MinCol][r - MinRow]; }
    bool operator==(const Grid&) const = default;

private:
    std::array<std::array<int, MaxRow - MinRow + 1>, MaxCol - MinCol + 1> cells_{};
};

// Everything the game state holds.
struct Snapshot {
    Grid board;
    Piece piece;
    int kind, next, turn, landed, fixed, running, level;
    std::optional<int> score, lines, pieces;
    bool operator==(const Snapshot&) const = default;
};

}  // namespace model
