// SPDX-License-Identifier: MIT
// The game state: the well with its fixed blocks, the active piece, the next kind, the landing
// flags, the running flag and the counters. It belongs to the window and lives as long as it.
#pragma once

#include <array>
#include <optional>

// The well proper: columns 1..kWellCols from the left, rows 1..kWellRows from the top.
inline constexpr int kWellCols = 10;
inline constexpr int kWellRows = 20;

// Where the pivot, cell 2, stands: for a piece entering the well, which enters in turn
// kEntryTurn; and for the next piece, which the preview shows to the right of the well.
inline constexpr int kEntryCol = 5, kEntryRow = 1, kEntryTurn = 1;
inline constexpr int kPreviewCol = 14, kPreviewRow = 3;

// The two kinds with rules of their own: the straight piece turns by a clearance test of its
// own, and the square keeps its layout in every turn.
inline constexpr int kStraight = 2;
inline constexpr int kSquare = 6;

// The grid of the well, indexed column first: Board(c, r). Around the well lies a border
// (columns -1, 0 and 11, rows -1, 0 and 21) that the tests of a move may read without leaving
// the grid. 0 is empty, else the kind of a fixed block.
class BoardGrid {
public:
    static constexpr int MinCol = -1, MaxCol = kWellCols + 1;
    static constexpr int MinRow = -1, MaxRow = kWellRows + 1;

    int& operator()(int c, int r) { return cells_[Index(c, r)]; }
    int operator()(int c, int r) const { return cells_[Index(c, r)]; }

private:
    static constexpr int Cols = MaxCol - MinCol + 1;
    static constexpr int Rows = MaxRow - MinRow + 1;
    static int Index(int c, int r);

    std::array<int, Cols * Rows> cells_{};
};

// The columns or the rows of the active piece's four cells, 1..4; cell 2 is the pivot.
class PieceCells {
public:
    int& operator()(int i) { return cells_[Index(i)]; }
    int operator()(int i) const { return cells_[Index(i)]; }

private:
    static int Index(int i);

    std::array<int, 4> cells_{};
};

// What Landed holds: the piece was free below at its last test; a test found it blocked, so it
// rests and the next tick fixes it if it still is; or Down was pressed on a resting piece, just
// before the tick that the key runs at once, which fixes it as a resting one.
inline constexpr int kFalling = 0, kResting = 1, kPushedDown = 2;

struct GameState {
    BoardGrid Board;
    PieceCells CellX;
    PieceCells CellY;
    int Kind = 0;
    int NextKind = 0;
    int Turn = 0;
    int Landed = kFalling;
    int Fixed = 0;
    int Running = 0;
    int Level = 0;
    // Unset, and shown as empty text, until the first Start or End.
    std::optional<int> Score;
    std::optional<int> Lines;
    std::optional<int> Pieces;
};
