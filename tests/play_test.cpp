// SPDX-License-Identifier: MIT
// Play: the pieces' layouts, gravity and locking, row removal and the end of a game, turning,
// and the keys. Each test sets its situation as a text board and checks the state and the
// pixels of the well.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include <algorithm>
#include <compare>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "form_fixture.h"
#include "tests/runtime_testing.h"
#include "window/runtime/form/key_codes.h"

namespace {

// The default ordering compares the column first and then the row, which is the order std::sort
// gives the hidden cells in the spawn test. The default equality lets whole lists of cells go
// straight into EXPECT_EQ.
struct Cell {
    int c, r;
    bool operator==(const Cell&) const = default;
    auto operator<=>(const Cell&) const = default;
};

// Cells 1..4 of a piece, in order; cell 2 is the pivot.
using Cells = std::vector<Cell>;

// GoogleTest finds this operator through the namespace of Cell and prints cells as (column, row)
// when a comparison fails, instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const Cell& cell) {
    return os << "(" << cell.c << ", " << cell.r << ")";
}

// The cells of a kind in a turn about the pivot (px, py), by the tests' model.
Cells Expected(int kind, int turn, int px, int py) {
    // Laid puts the pivot at index 1 and the three offsets at indices 0, 2 and 3. Expected(1, 1,
    // 5, 1), for example, gives (4, 1), (5, 1), (6, 1), (6, 0). The order matters, because the
    // tests compare these lists with Piece() element by element.
    const model::Piece p = model::Laid(kind, turn, px, py);
    Cells cells;
    for (int i = 0; i < 4; ++i)
        cells.push_back({p.x[i], p.y[i]});
    return cells;
}

// The turn from which a single press of Up leads to the given one. Turns run 1, 2, 3, 4 and then 1
// again, so turn 1 is reached from 4.
int Previous(int turn) {
    return turn == 1 ? 4 : turn - 1;
}

// One dot for each of the ten columns, in the notation that SetBoard reads and BoardRows writes.
const std::string kEmptyRow = "..........";

// Twenty rows of the well from rows given top first; the rest are empty.
std::vector<std::string> FromTop(std::vector<std::string> rows) {
    // The padding goes in at the end, so the given rows keep their places from row 1 down. More
    // than twenty rows would be cut off.
    rows.resize(20, kEmptyRow);
    return rows;
}

// Twenty rows of the well from rows given bottom-aligned; the rest are empty.
std::vector<std::string> FromBottom(const std::vector<std::string>& rows) {
    // Takes at most twenty rows: the subtraction is unsigned, and with more it would wrap round to
    // a huge count. With none, the result is an empty well.
    std::vector<std::string> all(20 - rows.size(), kEmptyRow);
    all.insert(all.end(), rows.begin(), rows.end());
    return all;
}

}  // namespace

// A test usually calls StartWith, then SetBoard, then Place, and after that makes the step under
// test with Tick, Fix or KeyDown. Piece and BoardRows read the game's state, ScreenRows reads
// pixels, and StateRows works out from the state what the pixels should be, so that comparing the
// last two catches drawing that has fallen behind the state.
class PlayTest : public FormTest {
protected:
    // Starts a game with this active piece and next piece; `later` are the kinds of the draws
    // that follow, one for each piece fixed.
    void StartWith(int kind, int next, const std::vector<int>& later = {}) {
        // Start takes its first draw for the next piece and its second for the active one, hence
        // the swapped order. StartWith(1, 2) feeds 1.5/7 and then 0.5/7, which makes kind 1 active
        // and kind 2 the preview.
        std::vector<double> draws = {Draw(next), Draw(kind)};
        for (int k : later)
            draws.push_back(Draw(k));
        // The draws have to be waiting before Start runs, because Start itself uses up the first
        // two.
        rt::FeedRandom(draws);
        form->Start();
    }

    // Makes the active piece this kind in this orientation about the pivot, and redraws the
    // whole picture from the state, so that the screen matches it before the step under test.
    void Place(int kind, int turn, int px, int py, int landed = 0) {
        // The state is written directly, with no check that the cells are free or inside the well,
        // so each test must choose a position that makes sense. The board is left alone; call
        // SetBoard first, so that the repaint at the end shows both.
        form->Kind = kind;
        form->Turn = turn;
        const Cells cells = Expected(kind, turn, px, py);
        for (int i = 1; i <= 4; ++i) {
            form->CellX(i) = cells[i - 1].c;
            form->CellY(i) = cells[i - 1].r;
        }
        form->Landed = landed;
        form->Repaint();
    }

    // The tick that fixes a piece resting where it is.
    void Fix() {
        // Setting the mark by hand stands in for the blocked tick that would normally come first.
        // The piece must really be blocked where it is: a marked piece with room below falls on
        // instead of being fixed.
        form->Landed = 1;
        form->Tick();
    }

    // Cells 1 to 4 of the form go to indices 0 to 3, the same order that Expected uses.
    Cells Piece() {
        Cells cells;
        for (int i = 1; i <= 4; ++i)
            cells.push_back({form->CellX(i), form->CellY(i)});
        return cells;
    }

    // The fixed blocks of rows 1 to 20, row 1 first. Blocks in rows 0 and -1 do not appear here,
    // so tests that care about them read form->Board directly.
    std::vector<std::string> BoardRows() {
        std::vector<std::string> rows;
        for (int r = 1; r <= 20; ++r) {
            std::string row;
            for (int c = 1; c <= 10; ++c)
                row += static_cast<char>('0' + form->Board(c, r));
            // An empty cell is stored as 0. Kinds have one digit, so each cell stays one character
            // and column c is at index c - 1.
            std::replace(row.begin(), row.end(), '0', '.');
            rows.push_back(row);
        }
        return rows;
    }
    // Expected rows in the notation of SetBoard, '#' being kind 1.
    static std::vector<std::string> Digits(std::vector<std::string> rows) {
        // SetBoard stores '#' as kind 1, so the board reads back as '1' where the test wrote '#'.
        for (std::string& row : rows)
            std::replace(row.begin(), row.end(), '#', '1');
        return rows;
    }

    // What a cell shows: '.' black, '1'..'7' the tile of that kind, '?' anything else.
    char Shown(int c, int r) {
        // The pixels of the whole cell must match a picture exactly. A cell that is half erased or
        // drawn a pixel off therefore comes out as '?' and fails the comparison with any expected
        // row.
        if (CellEmpty(c, r)) return '.';
        for (int k = 1; k <= 7; ++k)
            if (CellShowsKind(c, r, k)) return static_cast<char>('0' + k);
        return '?';
    }
    std::vector<std::string> ScreenRows() {
        std::vector<std::string> rows;
        for (int r = 1; r <= 20; ++r) {
            std::string row;
            for (int c = 1; c <= 10; ++c)
                row += Shown(c, r);
            rows.push_back(row);
        }
        return rows;
    }
    // What the well should show: the fixed blocks, and the active piece's cells in the well.
    std::vector<std::string> StateRows() {
        // The active piece is not part of the board until it is fixed, so its cells are laid over
        // the board's rows here. Cells outside the well are skipped: a cell in row 0 would index
        // rows[-1].
        std::vector<std::string> rows = BoardRows();
        for (const Cell& cell : Piece())
            if (cell.r >= 1 && cell.r <= 20 && cell.c >= 1 && cell.c <= 10)
                rows[cell.r - 1][cell.c - 1] = static_cast<char>('0' + form->Kind);
        return rows;
    }
    // The preview's cells, columns 13..16 and rows 1..5.
    std::vector<std::string> PreviewRows() {
        // Column 13 is at index 0 of each string and row 1 is the first string.
        std::vector<std::string> rows;
        for (int r = 1; r <= 5; ++r) {
            std::string row;
            for (int c = 13; c <= 16; ++c)
                row += Shown(c, r);
            rows.push_back(row);
        }
        return rows;
    }
    // The strip of the window above row 1, where a cell of row 0 would land if it were drawn.
    QImage AboveWell() { return Surface().copy(0, 0, Surface().width(), CellRect(1, 1).top()); }

    // While the game goes on, just the Running flag and the timer are checked. Once it is over,
    // the three menu entries must be disabled as well, and the three picture buttons both disabled
    // and hidden.
    void ExpectGameOver(bool over) {
        EXPECT_EQ(form->Running, over ? 0 : 1);
        EXPECT_EQ(form->Timer1.Enabled(), !over);
        if (!over) return;
        EXPECT_FALSE(form->SHOP.Enabled());
        EXPECT_FALSE(form->Gotog.Enabled());
        EXPECT_FALSE(form->ENDG.Enabled());
        for (rt::Image* button : {&form->Image4, &form->Image7, &form->Image8}) {
            EXPECT_FALSE(button->Enabled());
            EXPECT_FALSE(button->Visible());
        }
    }
};

// ---------------------------------------------------------------------------------------------
// Shapes

TEST_F(PlayTest, EveryKindEntersAtTheSpawnAndShowsOnlyItsCellsInTheWell) {
    struct Case {
        int kind;
        std::vector<std::string> shown;  // rows 1 and 2
        Cells above;                     // cells in row 0, never drawn
    };
    // Kind 4 shows how to read the table. About the pivot (5, 1) its cells are (5, 0), (5, 1), (6,
    // 1) and (6, 2): the first is hidden, the next two make "....44....", and the last makes
    // ".....4....".
    const Case cases[] = {
        {1, {"...111....", kEmptyRow}, {{6, 0}}},
        {2, {"...2222...", kEmptyRow}, {}},
        {3, {"...333....", kEmptyRow}, {{5, 0}}},
        {4, {"....44....", ".....4...."}, {{5, 0}}},
        {5, {"....55....", "....5....."}, {{6, 0}}},
        {6, {"....66....", kEmptyRow}, {{5, 0}, {6, 0}}},
        {7, {"...777....", kEmptyRow}, {{4, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        Reload();
        // Taken before the game starts, so that the comparison at the end of the loop shows
        // whether drawing the new piece touched the strip above the well.
        const QImage above = AboveWell();
        StartWith(c.kind, 2);
        EXPECT_EQ(form->Kind, c.kind);
        EXPECT_EQ(form->Turn, 1);
        EXPECT_EQ(Piece(), Expected(c.kind, 1, 5, 1));
        EXPECT_EQ(ScreenRows(), FromTop(c.shown));
        Cells hidden;
        for (const Cell& cell : Piece())
            if (cell.r <= 0) hidden.push_back(cell);
        // Sorted, so that the comparison with the table does not depend on the order in which the
        // piece numbers its cells.
        std::sort(hidden.begin(), hidden.end());
        EXPECT_EQ(hidden, c.above);
        EXPECT_TRUE(AboveWell() == above);
    }
}

TEST_F(PlayTest, PreviewShowsTheNextKindInColumns13To16AndRows2To4) {
    for (int kind = 1; kind <= 7; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        // There is no Reload between the kinds, so each Start must also clear the preview of the
        // kind before. Left-over tiles would show up as extra digits.
        StartWith(3, kind);
        std::vector<std::string> expected(5, "....");
        // The preview lays the piece in turn 1 about a pivot at (14, 3). Kind 2 then fills columns
        // 13 to 16 of row 3, the widest case, and rows 1 and 5 stay empty for all kinds.
        for (const Cell& cell : Expected(kind, 1, 14, 3)) {
            ASSERT_TRUE(cell.c >= 13 && cell.c <= 16 && cell.r >= 2 && cell.r <= 4) << cell;
            expected[cell.r - 1][cell.c - 13] = static_cast<char>('0' + kind);
        }
        EXPECT_EQ(PreviewRows(), expected);
    }
}

TEST_F(PlayTest, RandomKindIsSevenTimesTheDrawPlusOne) {
    // The draws lie on both sides of the borders between kinds. For 2/7 - 1e-9 the sum is just
    // under 3 and is cut to 2; for 0.999999999 it is just under 8 and is cut to 7. The small
    // offsets keep the cases clear of exact sevenths, where floating-point rounding would decide.
    const std::vector<std::pair<double, int>> cases = {
        {0.0, 1},     {0.5 / 7, 1}, {1.0 / 7 + 1e-9, 2}, {2.0 / 7 - 1e-9, 2}, {2.5 / 7, 3},
        {3.5 / 7, 4}, {4.5 / 7, 5}, {5.5 / 7, 6},        {6.5 / 7, 7},        {0.999999999, 7},
    };
    std::vector<double> draws;
    for (const auto& [r, kind] : cases)
        draws.push_back(r);
    rt::FeedRandom(draws);
    for (const auto& [r, kind] : cases)
        EXPECT_EQ(form->RandomKind(), kind) << "draw " << r;
}

// ---------------------------------------------------------------------------------------------
// Tick

TEST_F(PlayTest, FallingPieceMovesOneRowPerTickErasingWhereItWas) {
    StartWith(1, 2);
    // The first tick brings cell 4 from (6, 0) down to (6, 1), so it becomes visible for the first
    // time.
    form->Tick();
    EXPECT_EQ(form->Landed, 0);
    EXPECT_EQ(Piece(), Expected(1, 1, 5, 2));
    EXPECT_EQ(ScreenRows(), FromTop({".....1....", "...111...."}));
    form->Tick();
    EXPECT_EQ(ScreenRows(), FromTop({kEmptyRow, ".....1....", "...111...."}));
    EXPECT_EQ(form->Pieces, 1);
}

TEST_F(PlayTest, PieceRestsOnOneBlockedTickAndIsFixedOnTheNext) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        int pivotRow;  // one row above where it comes to rest
        std::vector<std::string> fixed;
    };
    // Both cases need three ticks. On the floor, the first takes the pivot from row 19 to 20, the
    // second finds the way blocked and sets Landed, and the third fixes the piece. In the other
    // case, the block at (6, 20) stops cell 3 in row 19.
    const Case cases[] = {
        {"on the floor", {}, 19, {"...2222..."}},
        {"on a block under one cell", {".....#...."}, 18, {"...2222...", ".....1...."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reload();
        // Fixing moves the next piece, kind 7, into play, and the third draw, kind 6, becomes the
        // new preview.
        StartWith(2, 7, {6});
        SetBoard(c.board);
        Place(2, 3, 5, c.pivotRow);  // Turn 3 lies flat too; a new piece starts at 1 again

        form->Tick();
        // The layouts of turns 1 and 3 are the same for the straight piece, so Expected with turn
        // 1 describes the piece although its Turn is 3.
        EXPECT_EQ(form->Landed, 0);
        EXPECT_EQ(Piece(), Expected(2, 1, 5, c.pivotRow + 1));

        form->Tick();
        EXPECT_EQ(form->Landed, 1);
        EXPECT_EQ(Piece(), Expected(2, 1, 5, c.pivotRow + 1));
        EXPECT_EQ(BoardRows(), FromBottom(Digits(c.board)));
        EXPECT_EQ(form->Score, 0);

        form->Tick();
        EXPECT_EQ(BoardRows(), FromBottom(Digits(c.fixed)));
        EXPECT_EQ(form->Score, 50);
        EXPECT_EQ(form->Pieces, 2);
        EXPECT_EQ(form->Lines, 0);
        EXPECT_EQ(form->Kind, 7);
        EXPECT_EQ(form->NextKind, 6);
        EXPECT_EQ(form->Turn, 1);
        EXPECT_EQ(form->Landed, 0);
        EXPECT_EQ(form->Fixed, 0);
        EXPECT_EQ(Piece(), Expected(7, 1, 5, 1));
        EXPECT_EQ(ScreenRows(), StateRows());
        // The old preview (kind 7) is cleared before the new one is drawn.
        EXPECT_EQ(PreviewRows(),
                  (std::vector<std::string>{"....", ".66.", ".66.", "....", "...."}));
        EXPECT_EQ(std::string(form->Label8.Caption), "50");
        EXPECT_EQ(std::string(form->Label4.Caption), "2");
        EXPECT_EQ(std::string(form->Label6.Caption), "0");
    }
}

TEST_F(PlayTest, RestingPieceMovedOffItsLedgeFallsOnAtTheNextTick) {
    StartWith(2, 2);
    SetBoard({"#........."});
    Place(2, 1, 2, 19);  // cells in columns 1..4 of row 19, on the block at column 1
    form->Tick();
    ASSERT_EQ(form->Landed, 1);

    // The move takes the piece from columns 1 to 4 to columns 2 to 5, off the block at (1, 20).
    // Landed stays set after the key; the tick looks below again, finds room, and clears the mark
    // instead of fixing the piece.
    form->KeyDown(rt::vbKeyRight);
    EXPECT_EQ(form->Landed, 1);
    form->Tick();
    EXPECT_EQ(form->Landed, 0);
    EXPECT_EQ(Piece(), Expected(2, 1, 3, 20));
    EXPECT_EQ(BoardRows(), FromBottom(Digits({"#........."})));
    EXPECT_EQ(form->Pieces, 1);
    EXPECT_EQ(ScreenRows(), StateRows());
}

TEST_F(PlayTest, TickIntervalIs800Less20PerLevelButNeverBelow20) {
    // Level 38 gives 800 - 760 = 40 and level 39 gives 20. From level 40 on the formula would give
    // 0 or less, and the interval is held at 20.
    const std::pair<int, int> cases[] = {{1, 780},  {5, 700},  {10, 600}, {15, 500}, {20, 400},
                                         {25, 300}, {30, 200}, {38, 40},  {39, 20},  {40, 20},
                                         {41, 20},  {45, 20},  {1000, 20}};
    StartWith(2, 2);
    // The thirteen ticks take the piece from row 1 to row 14 of an empty well, so it does not land
    // and the intervals are the only thing that changes from case to case.
    for (const auto& [level, interval] : cases) {
        form->Level = level;
        form->Tick();
        EXPECT_EQ(form->Timer1.Interval(), interval) << "level " << level;
        EXPECT_TRUE(form->Timer1.Enabled());
    }
}

// Start keeps the interval that the last tick set, so a tick at the top speed must leave the
// timer running for whatever game comes next.
TEST_F(PlayTest, AfterAGameAtLevel40AGameAtLevel1FallsAtLevel1sSpeedFromItsFirstTick) {
    // Set before Start, which keeps the level it finds.
    form->Level = 40;
    StartWith(2, 2);
    // A direct call, so the interval of 20 ms is set without waiting for the timer.
    form->Tick();
    form->LevelPreset(0);
    ASSERT_EQ(form->Level, 1);

    StartWith(3, 3);
    std::vector<qint64> fallsAt;  // ms since Start
    QElapsedTimer clock;
    clock.start();
    int row = form->CellY(2);
    // No Tick is called by hand from here on. SpinUntil runs the event loop, the timer moves the
    // piece, and each change of the pivot's row is noted with its time until three falls are in.
    ASSERT_TRUE(SpinUntil(
        [&] {
            if (form->CellY(2) != row) {
                row = form->CellY(2);
                fallsAt.push_back(clock.elapsed());
            }
            return fallsAt.size() == 3;
        },
        10000))
        << "the level 1 game has no gravity";
    // The first fall comes after the interval kept from level 40, the later ones on the timer's
    // level 1 schedule. Only the timer's own interval is exact: a wake-up that a busy machine
    // delays shortens the gap to the next fall, so the two gaps together are held to a bound far
    // from the 40 ms that the interval kept from level 40 would give them.
    EXPECT_EQ(form->Timer1.Interval(), 780);
    EXPECT_EQ(rt::TimerOf(form->Timer1).interval(), 780);
    // Two intervals at level 1 make 1560 ms, so this bound is half of what is expected.
    EXPECT_GE(fallsAt[2] - fallsAt[0], 780);
    EXPECT_EQ(form->Pieces, 1);
}

TEST_F(PlayTest, ALevelAbove40ReachedByRowRemovalKeepsFalling) {
    form->Level = 40;
    StartWith(2, 3);
    // One more row makes 21, which is over twenty, so the fix below raises the level from 40 to
    // 41.
    form->Lines = 20;
    SetBoard({"#########."});
    Place(2, 2, 10, 19);
    Fix();
    ASSERT_EQ(form->Level, 41);
    form->Tick();
    // Level 41 would give 800 - 820 = -20, so this is the lower limit at work.
    EXPECT_EQ(form->Timer1.Interval(), 20);
    // The new piece falls by the timer alone, down to the floor and into the next piece.
    EXPECT_TRUE(SpinUntil([&] { return form->Pieces > 2; }, 10000));
    EXPECT_EQ(form->Running, 1);
}

TEST_F(PlayTest, PieceFixedWithACellInRow0WritesThatCellIntoTheBoard) {
    // Kind 1 at the spawn has cell 4 at (6, 0), above the well.
    StartWith(1, 5);
    SetBoard(FromTop({kEmptyRow, "...#......"}));
    // SetBoard changes the state alone. The piece stays at the spawn, so there is no Place here to
    // redraw the picture.
    form->Repaint();
    form->Tick();
    ASSERT_EQ(form->Landed, 1);
    form->Tick();
    EXPECT_EQ(form->Board(6, 0), 1);
    EXPECT_EQ(BoardRows(), FromTop({"...111....", "...1......"}));
}

TEST_F(PlayTest, CellInRow0OverABlockInRow1StopsTheFall) {
    StartWith(1, 5);
    SetBoard(FromTop({"...#......"}));
    // The other cells, (5, 0), (5, 1) and (5, 2), have free cells or the piece itself below them.
    // Only the cell above the well can stop this piece.
    Place(1, 2, 5, 1);  // cell 4 at (4, 0), right above the block
    form->Tick();
    EXPECT_EQ(form->Landed, 1);
    EXPECT_EQ(Piece(), Expected(1, 2, 5, 1));
    form->Tick();
    EXPECT_EQ(form->Board(4, 0), 1);
    EXPECT_EQ(form->Pieces, 2);
}

// ---------------------------------------------------------------------------------------------
// Rows, scoring and the end of a game

TEST_F(PlayTest, FixThatFillsRows18And20RemovesBothAndKeepsRow19) {
    StartWith(2, 4);
    SetBoard({
        "..3.......",  // 17
        "#########.",  // 18
        "5.5.5.5.5.",  // 19
        "#########.",  // 20
    });
    Place(2, 2, 10, 19);  // upright in column 10, rows 17..20
    // Column 10 fills rows 18 and 20. Once they are gone, old row 19 has one removed row below it
    // and moves to row 20, while old row 17 has two and moves to row 19.
    Fix();
    EXPECT_EQ(BoardRows(), FromBottom({
                               "..3......2",
                               "5.5.5.5.52",
                           }));
    EXPECT_EQ(form->Lines, 2);
    EXPECT_EQ(form->Score, 350);
    // Blocks shown at their new rows, the emptied cells black, the new piece at the top.
    std::vector<std::string> shown = FromBottom({"..3......2", "5.5.5.5.52"});
    shown[0] = "....44....";
    shown[1] = ".....4....";
    EXPECT_EQ(ScreenRows(), shown);
    ExpectGameOver(false);
}

TEST_F(PlayTest, PointsForZeroToFourRowsCountTicks50) {
    const int points[] = {50, 150, 350, 550, 750};
    for (int n = 0; n <= 4; ++n) {
        SCOPED_TRACE(std::to_string(n) + " rows");
        Reload();
        form->Level = 3;
        StartWith(2, 6);
        // The kind 3 block sits just above the n rows that will fill, which shows how far the rows
        // above a removal come down.
        std::vector<std::string> board = {"3........."};
        board.insert(board.end(), n, "#########.");
        SetBoard(board);
        Place(2, 2, 10, 19);
        // Blank the well, so that only the fix's redraw can show the blocks again.
        form->LiN();
        Fix();
        EXPECT_EQ(form->Score, points[n]);
        EXPECT_EQ(form->Lines, n);
        EXPECT_EQ(form->Level, 3);
        // The upright piece covers rows 17 to 20, and n of its cells go with the removed rows.
        // With n = 1, three cells are left and the kind 3 block ends up in row 20 beside the
        // lowest. With n = 4 nothing of the piece is left, and the block drops from row 16 to row
        // 20.
        std::vector<std::string> after(4 - n, ".........2");
        if (n < 4)
            after.back()[0] = '3';
        else
            after = {"3........."};
        EXPECT_EQ(BoardRows(), FromBottom(after));
        EXPECT_EQ(ScreenRows(), StateRows());
    }
}

TEST_F(PlayTest, EveryTwentyRowsRaiseTheLevelAndStartTheRowCountAgain) {
    struct Case {
        int linesBefore, rows, linesAfter, levelAfter;
    };
    // The level rises when the count goes above twenty, not when it reaches it: 19 + 2 = 21 leaves
    // 1 and raises the level, while 16 + 4 = 20 stays at 20. The surplus is kept, as 20 + 4 leaves
    // 4.
    const Case cases[] = {
        {19, 2, 1, 4},
        {20, 4, 4, 4},
        {16, 4, 20, 3},
        {0, 1, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.linesBefore) + " + " + std::to_string(c.rows));
        Reload();
        form->Level = 3;
        StartWith(2, 6);
        form->Lines = c.linesBefore;
        SetBoard(std::vector<std::string>(c.rows, "#########."));
        Place(2, 2, 10, 19);
        Fix();
        EXPECT_EQ(form->Lines, c.linesAfter);
        EXPECT_EQ(form->Level, c.levelAfter);
        // The new level sets the interval from the next tick on.
        EXPECT_EQ(form->Timer1.Interval(), 740);
        form->Tick();
        EXPECT_EQ(form->Timer1.Interval(), 800 - 20 * c.levelAfter);
    }
}

TEST_F(PlayTest, PieceFixedWithACellInRow1OrAboveEndsTheGame) {
    // The end of the game depends on where the piece was fixed, before full rows are removed: in
    // the fifth case its top cell has moved from row 1 to row 2 by the end, and the game is still
    // over. In the third case the block at (4, 0) comes down into row 1 when that row is removed
    // and also stays in row 0, so the table expects it in both.
    struct Case {
        const char* name;
        std::vector<std::string> board;  // from row 1 down
        int kind, turn, px, py;
        std::vector<std::string> after;  // from row 1 down
        int row0Col;                     // the column of a block in row 0 afterwards, or 0
        int rowM1Col;                    // the same for row -1
        int score;
        bool over;
    };
    // clang-format off
    const Case cases[] = {
        {"cell in row 1",
         {kEmptyRow, kEmptyRow, "...#......"}, 3, 1, 5, 2,
         {"....3.....", "...333....", "...1......"}, 0, 0, 50, true},
        {"cell in row 0",
         {kEmptyRow, "...#......"}, 1, 1, 5, 1,
         {"...111....", "...1......"}, 6, 0, 50, true},
        {"cell in row 0 above a row it fills",
         {"###...####", "....#....."}, 7, 1, 5, 1,
         {"...7......", "....1....."}, 4, 0, 150, true},
        {"lowest cells in row 2, stack below",
         {kEmptyRow, kEmptyRow, "...#......", "...#......"}, 2, 1, 5, 2,
         {kEmptyRow, "...2222...", "...1......", "...1......"}, 0, 0, 50, false},
        {"cell in row 1 whose row the removal moves down",
         {kEmptyRow, "###...####", "....#....."}, 3, 1, 5, 2,
         {kEmptyRow, "....3.....", "....1....."}, 0, 0, 150, true},
        {"cells in rows 0 and -1",
         {kEmptyRow, kEmptyRow, "....#....."}, 2, 2, 5, 1,
         {"....2.....", "....2.....", "....1....."}, 5, 5, 50, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reload();
        StartWith(c.kind, 6, {5});
        SetBoard(FromTop(c.board));
        Place(c.kind, c.turn, c.px, c.py);
        const QImage above = AboveWell();
        Fix();
        ExpectGameOver(c.over);
        EXPECT_EQ(BoardRows(), FromTop(c.after));
        // All ten columns are read, so a stray block beside the expected one fails too.
        for (int col = 1; col <= 10; ++col) {
            EXPECT_EQ(form->Board(col, 0), col == c.row0Col ? c.kind : 0) << "column " << col;
            EXPECT_EQ(form->Board(col, -1), col == c.rowM1Col ? c.kind : 0) << "column " << col;
        }
        // Blocks fixed above the well are never drawn, neither by the fix nor by a repaint.
        EXPECT_TRUE(AboveWell() == above);
        form->Repaint();
        EXPECT_TRUE(AboveWell() == above);
        // The tick still brings in the next piece, counts it and adds its 50.
        EXPECT_EQ(form->Score, c.score);
        EXPECT_EQ(form->Pieces, 2);
        EXPECT_EQ(form->Kind, 6);
        EXPECT_EQ(form->NextKind, 5);
        EXPECT_EQ(Piece(), Expected(6, 1, 5, 1));
        EXPECT_EQ(ScreenRows(), StateRows());
        EXPECT_EQ(std::string(form->Label4.Caption), "2");
    }
}

TEST_F(PlayTest, StartAndEndEmptyTheRowsAboveTheWell) {
    for (const char* command : {"Start", "End"}) {
        SCOPED_TRACE(command);
        Reload();
        StartWith(2, 6);
        SetBoard(FromTop({kEmptyRow, kEmptyRow, "....#....."}));
        Place(2, 2, 5, 1);  // upright at the spawn: cells in rows 2, 1, 0 and -1
        Fix();
        // These two checks make sure there is something above the well to clear; otherwise the
        // check for an empty board would pass without proving anything.
        ASSERT_EQ(form->Board(5, 0), 2);
        ASSERT_EQ(form->Board(5, -1), 2);
        if (std::string(command) == "Start")
            form->Start();
        else
            form->End();
        ExpectBoardEmpty();
    }
}

// ---------------------------------------------------------------------------------------------
// Rotation

TEST_F(PlayTest, UpTurnsEveryKindIntoEachOfItsFourLayouts) {
    StartWith(1, 1);
    for (int kind = 1; kind <= 7; ++kind)
        for (int turn = 1; turn <= 4; ++turn) {
            SCOPED_TRACE("kind " + std::to_string(kind) + " turn " + std::to_string(turn));
            // The piece starts one turn earlier in the middle of an empty well, where nothing can
            // hold it. For turn 1 it starts at turn 4, which covers the step from the last turn
            // back to the first.
            Place(kind, Previous(turn), 5, 10);
            form->KeyDown(rt::vbKeyUp);
            EXPECT_EQ(form->Turn, turn);
            EXPECT_EQ(Piece(), Expected(kind, turn, 5, 10));
            EXPECT_EQ(ScreenRows(), StateRows());
        }
}

TEST_F(PlayTest, TableTurnsAreQuarterTurnsAndFourOfThemComeBack) {
    // The first half checks the tests' own table. A quarter turn takes an offset (dx, dy) to (dy,
    // -dx), so (1, -1) of kind 1 becomes (-1, -1), which is anticlockwise on the screen since rows
    // count downward. Kinds 2 and 6 are left out: one switches between two layouts and the other
    // keeps a single one.
    for (int kind : {1, 3, 4, 5, 7})
        for (int turn = 1; turn <= 4; ++turn) {
            for (int i = 0; i < 3; ++i) {
                const model::Off a = model::kLayouts[kind][turn][i];
                const model::Off b = model::kLayouts[kind][turn % 4 + 1][i];
                EXPECT_EQ(b.dx, a.dy) << "kind " << kind << " turn " << turn;
                EXPECT_EQ(b.dy, -a.dx) << "kind " << kind << " turn " << turn;
            }
        }

    StartWith(1, 1);
    for (int kind = 1; kind <= 7; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        Place(kind, 1, 5, 10);
        for (int i = 0; i < 4; ++i)
            form->KeyDown(rt::vbKeyUp);
        EXPECT_EQ(form->Turn, 1);
        EXPECT_EQ(Piece(), Expected(kind, 1, 5, 10));
    }
}

TEST_F(PlayTest, NoKindTurnsAtTheWallsTheFloorOrOverABlockBelowThePivot) {
    struct Case {
        std::string name;
        std::vector<std::string> board;
        int kind, turn, px, py;
    };
    std::vector<Case> cases;
    // Orientations that fit beside the left wall, the right wall, and on the floor.
    const std::pair<int, int> leftWall[] = {{1, 4}, {2, 2}, {3, 4}, {4, 1}, {5, 1}, {6, 1}, {7, 4}};
    // Kind 6 is missing here because its layout has cells to the right of the pivot, which would
    // lie in column 11.
    const std::pair<int, int> rightWall[] = {{1, 2}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {7, 2}};
    const std::pair<int, int> flat[] = {{1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 1}, {7, 1}};
    for (const auto& [kind, turn] : leftWall)
        cases.push_back({"pivot in column 1", {}, kind, turn, 1, 10});
    for (const auto& [kind, turn] : rightWall)
        cases.push_back({"pivot in column 10", {}, kind, turn, 10, 10});
    for (const auto& [kind, turn] : flat) {
        // A block in any of the three cells below the pivot's row holds every kind, even where the
        // new layout would not touch it. The square, for one, is held by a block at (4, 20),
        // though it covers only columns 5 and 6.
        cases.push_back({"pivot in row 20", {}, kind, turn, 5, 20});
        // The pivot in row 19, the block in row 20.
        cases.push_back({"block below left of the pivot", {"...#......"}, kind, turn, 5, 19});
        cases.push_back({"block below the pivot", {"....#....."}, kind, turn, 5, 19});
        cases.push_back({"block below right of the pivot", {".....#...."}, kind, turn, 5, 19});
    }
    StartWith(1, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + ", kind " + std::to_string(c.kind));
        SetBoard(c.board);
        Place(c.kind, c.turn, c.px, c.py);
        const Cells before = Piece();
        form->KeyDown(rt::vbKeyUp);
        // The turn count must stay as well. That differs from the straight piece held by its box,
        // which keeps its cells but still counts the turn.
        EXPECT_EQ(form->Turn, c.turn);
        EXPECT_EQ(Piece(), before);
        EXPECT_EQ(ScreenRows(), StateRows());
    }
}

TEST_F(PlayTest, PieceAtTheLeftWallTurnsOnceMovedOneColumnIn) {
    StartWith(4, 4);
    Place(4, 1, 1, 10);
    // Turn 2 of kind 4 needs the cell left of the pivot, which is column 0 here. One column
    // further in, that cell is in column 1 and free.
    form->KeyDown(rt::vbKeyUp);
    EXPECT_EQ(form->Turn, 1);
    form->KeyDown(rt::vbKeyRight);
    form->KeyDown(rt::vbKeyUp);
    EXPECT_EQ(form->Turn, 2);
    EXPECT_EQ(Piece(), Expected(4, 2, 2, 10));
}

TEST_F(PlayTest, StraightPieceHeldByItsBoxStillCountsTheTurn) {
    StartWith(2, 2);
    // A block in the box (pivot column + 2, two rows up) that neither layout uses.
    SetBoard({
        "......#...",  // 17
        kEmptyRow,     // 18
        kEmptyRow,     // 19: the pivot's row
        kEmptyRow,     // 20
    });
    Place(2, 1, 5, 19);
    form->KeyDown(rt::vbKeyUp);
    // The count and the layout now disagree: Turn is 2, an upright turn, but the cells still lie
    // flat.
    EXPECT_EQ(form->Turn, 2);
    EXPECT_EQ(Piece(), Expected(2, 1, 5, 19));

    SetBoard({});
    form->Repaint();
    // With the block gone the count moves on to 3. Odd turns lie flat, so the cells stay the same,
    // and the piece stands up only with the next press, at turn 4.
    form->KeyDown(rt::vbKeyUp);
    EXPECT_EQ(form->Turn, 3);
    EXPECT_EQ(Piece(), Expected(2, 1, 5, 19));
    form->KeyDown(rt::vbKeyUp);
    EXPECT_EQ(form->Turn, 4);
    EXPECT_EQ(Piece(), Expected(2, 2, 5, 19));
    EXPECT_EQ(ScreenRows(), StateRows());
}

TEST_F(PlayTest, UprightStraightPieceInColumn9CountsTurnsButStaysUpright) {
    StartWith(2, 2);
    Place(2, 2, 9, 10);
    // Lying flat about column 9 would take columns 8 to 11, and 11 is outside the well. The press
    // is counted all the same, and turn 4 is upright again, so neither press moves a cell.
    form->KeyDown(rt::vbKeyUp);
    EXPECT_EQ(form->Turn, 3);
    EXPECT_EQ(Piece(), Expected(2, 2, 9, 10));
    form->KeyDown(rt::vbKeyUp);
    EXPECT_EQ(form->Turn, 4);
    EXPECT_EQ(Piece(), Expected(2, 2, 9, 10));
}

TEST_F(PlayTest, StraightPieceTurnedUprightAtTheSpawnReachesAboveTheWell) {
    StartWith(2, 2);
    const QImage above = AboveWell();
    // From the spawn pivot (5, 1) the upright layout reaches up to row -1, and the turn is
    // allowed. Only the cells in rows 1 and 2 show.
    form->KeyDown(rt::vbKeyUp);
    EXPECT_EQ(form->Turn, 2);
    EXPECT_EQ(Piece(), (Cells{{5, 2}, {5, 1}, {5, 0}, {5, -1}}));
    EXPECT_EQ(ScreenRows(), FromTop({"....2.....", "....2....."}));
    EXPECT_TRUE(AboveWell() == above);
}

TEST_F(PlayTest, SquareCountsTurnsButNeverMoves) {
    StartWith(6, 6);
    Place(6, 1, 5, 10);
    for (int turn : {2, 3, 4, 1}) {
        form->KeyDown(rt::vbKeyUp);
        EXPECT_EQ(form->Turn, turn);
        EXPECT_EQ(Piece(), Expected(6, 1, 5, 10));
    }
}

TEST_F(PlayTest, TurnOntoABlockInThePivotsRowOrAboveIsRefused) {
    struct Case {
        int kind, turn;
        std::vector<std::string> board;  // rows 18..20; the pivot is at (5, 19)
    };
    // Each block lies on a cell that the next turn needs and the present one leaves free. Kind 5
    // going from turn 1 to 2, for example, needs (4, 18), up and to the left of the pivot at (5,
    // 19).
    const Case cases[] = {
        {1, 4, {kEmptyRow, "...#......", kEmptyRow}},  // directly left of the pivot
        {3, 2, {kEmptyRow, ".....#....", kEmptyRow}}, {4, 1, {kEmptyRow, "...#......", kEmptyRow}},
        {5, 1, {"...#......", kEmptyRow, kEmptyRow}}, {7, 4, {kEmptyRow, ".....#....", kEmptyRow}},
    };
    StartWith(1, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        SetBoard(c.board);
        Place(c.kind, c.turn, 5, 19);
        form->KeyDown(rt::vbKeyUp);
        EXPECT_EQ(form->Turn, c.turn);
        EXPECT_EQ(Piece(), Expected(c.kind, c.turn, 5, 19));
        EXPECT_EQ(ScreenRows(), StateRows());  // the block still shows

        // Only the board is emptied; the active piece is kept apart from it and stays in place.
        // The same press must now succeed, which shows that nothing else had held the piece.
        SetBoard({});
        form->KeyDown(rt::vbKeyUp);
        EXPECT_EQ(form->Turn, c.turn % 4 + 1) << "the block alone held it";
    }
}

// ---------------------------------------------------------------------------------------------
// Keys

TEST_F(PlayTest, LeftAndRightMoveOnlyWhenEveryCellIsFree) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        int kind, turn, px, py, key;
        bool moves;
    };
    const int L = rt::vbKeyLeft, R = rt::vbKeyRight;
    // clang-format off
    const Case cases[] = {
        {"left at the wall", {}, 1, 1, 2, 19, L, false},
        {"right at the wall", {}, 1, 1, 9, 19, R, false},
        {"right with the lowest cell at the wall", {}, 4, 1, 9, 19, R, false},
        {"left with one cell into a block",
         {"....#.....", kEmptyRow, kEmptyRow}, 1, 1, 5, 19, L, false},
        {"right with one cell into a block", {"......#...", kEmptyRow}, 1, 1, 5, 19, R, false},
        {"left over blocks", {"####.#####"}, 1, 1, 5, 19, L, true},
        {"right beside blocks", {"..#.......", "..#......."}, 1, 1, 5, 19, R, true},
        {"left with a cell above the well", {}, 1, 1, 5, 1, L, true},
        {"right with a cell above the well", {}, 7, 1, 5, 1, R, true},
    };
    // clang-format on
    StartWith(1, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBoard(c.board);
        // Landed starts at 1 to show that a move to the side, made or refused, leaves the mark
        // alone. The next tick or Down is what looks below the piece again.
        Place(c.kind, c.turn, c.px, c.py, /*landed=*/1);
        const QImage above = AboveWell();
        // A refused move expects the same cells as before, so one comparison serves both outcomes.
        const int shift = c.moves ? (c.key == L ? -1 : 1) : 0;
        form->KeyDown(c.key);
        EXPECT_EQ(Piece(), Expected(c.kind, c.turn, c.px + shift, c.py));
        EXPECT_EQ(form->Landed, 1);
        EXPECT_EQ(ScreenRows(), StateRows());
        EXPECT_TRUE(AboveWell() == above);
    }
}

TEST_F(PlayTest, DownFallsMarksTheLandingOrLocks) {
    struct Case {
        const char* name;
        std::vector<std::string> board;
        int kind, turn, px, py, landed;
        int before;  // a key pressed first, or 0
        int rowsFallen, landedAfter;
        bool locks;
    };
    // clang-format off
    const Case cases[] = {
        {"free below", {}, 3, 1, 5, 10, 0, 0, 1, 0, false},
        {"a cell in row 20", {}, 2, 1, 5, 20, 0, 0, 0, 1, false},
        {"a block under one cell", {".....#...."}, 1, 1, 5, 19, 0, 0, 0, 1, false},
        {"a block under a cell above the lowest",
         {"....#.....", kEmptyRow}, 4, 1, 5, 18, 0, 0, 0, 1, false},
        {"a cell above the well over a block",
         FromTop({"...#......"}), 1, 2, 5, 1, 0, 0, 0, 1, false},
        {"resting and still blocked", {}, 2, 1, 5, 20, 1, 0, 0, 0, true},
        {"resting, moved off its ledge",
         {"#........."}, 2, 1, 2, 19, 1, rt::vbKeyRight, 1, 0, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reload();
        StartWith(c.kind, 5, {4});
        SetBoard(c.board);
        Place(c.kind, c.turn, c.px, c.py, c.landed);
        // The last case needs this: the piece is marked as resting on the block at (1, 20), and
        // Right takes it off before Down is pressed.
        if (c.before != 0) form->KeyDown(c.before);
        // Read after the first key, so that rowsFallen counts just what Down does.
        const Cells before = Piece();
        const QImage above = AboveWell();
        form->KeyDown(rt::vbKeyDown);
        EXPECT_EQ(form->Landed, c.landedAfter);
        if (c.locks) {
            // After a lock the form holds the cells of the new piece, so the old cell 1 is looked
            // up in the board at its remembered place.
            EXPECT_EQ(form->Board(before[0].c, before[0].r), c.kind);
            EXPECT_EQ(form->Pieces, 2);
            EXPECT_EQ(form->Score, 50);
            EXPECT_EQ(Piece(), Expected(5, 1, 5, 1));
        } else {
            Cells expected = before;
            for (Cell& cell : expected)
                cell.r += c.rowsFallen;
            EXPECT_EQ(Piece(), expected);
            EXPECT_EQ(form->Pieces, 1);
            EXPECT_EQ(BoardRows(), FromBottom(Digits(c.board)));
            EXPECT_TRUE(AboveWell() == above);
        }
        EXPECT_EQ(ScreenRows(), StateRows());
    }
}

TEST_F(PlayTest, SecondDownLocksABlockedPieceAtOnce) {
    StartWith(2, 5);
    Place(2, 1, 5, 20);
    form->KeyDown(rt::vbKeyDown);
    ASSERT_EQ(form->Landed, 1);
    ASSERT_EQ(form->Pieces, 1);
    form->KeyDown(rt::vbKeyDown);
    EXPECT_EQ(BoardRows(), FromBottom({"...2222..."}));
    EXPECT_EQ(form->Pieces, 2);
}

TEST_F(PlayTest, ArrowsDoNothingWhileNoGameRuns) {
    const std::pair<const char*, std::function<void()>> states[] = {
        {"before the first game", [] {}},
        {"stopped",
         [this] {
             StartWith(3, 3);
             form->Tick();
             form->Stop();
         }},
        {"after End",
         [this] {
             StartWith(3, 3);
             form->End();
         }},
        {"after the game is over",
         [this] {
             StartWith(3, 3);
             SetBoard(FromTop({kEmptyRow, kEmptyRow, "...#......"}));
             Place(3, 1, 5, 2);
             Fix();
             // ASSERT_EQ returns from this lambda alone, so after a failure the loop below still
             // presses the keys in whatever state was reached.
             ASSERT_EQ(form->Running, 0);
         }},
    };
    for (const auto& [name, reach] : states) {
        SCOPED_TRACE(name);
        Reload();
        reach();
        for (int key : {rt::vbKeyLeft, rt::vbKeyRight, rt::vbKeyUp, rt::vbKeyDown}) {
            SCOPED_TRACE("key " + std::to_string(key));
            const Cells cells = Piece();
            const int turn = form->Turn, landed = form->Landed;
            const std::vector<std::string> board = BoardRows();
            // QImage shares its data and copies it on writing, so this keeps the old pixels even
            // if the key paints on the surface.
            const QImage surface = Surface();
            form->KeyDown(key);
            EXPECT_EQ(Piece(), cells);
            EXPECT_EQ(form->Turn, turn);
            EXPECT_EQ(form->Landed, landed);
            EXPECT_EQ(BoardRows(), board);
            EXPECT_TRUE(Surface() == surface);
        }
    }
}

TEST_F(PlayTest, OtherKeysChangeNothingWhileAGameRuns) {
    StartWith(1, 3);
    SetBoard({"..4......."});
    Place(1, 1, 5, 10, /*landed=*/0);
    // The letters and the digit are turned into int because a braced list in a range-based for
    // needs a single element type.
    for (int key : {int{'A'}, int{'Z'}, int{'5'}, rt::vbKeySpace, rt::vbKeyF1, rt::vbKeyShift,
                    rt::vbKeyControl, rt::vbKeyTab, rt::vbKeyHome, rt::vbKeyDelete}) {
        SCOPED_TRACE("key " + std::to_string(key));
        const Cells cells = Piece();
        const QImage surface = Surface();
        form->KeyDown(key);
        EXPECT_EQ(Piece(), cells);
        EXPECT_EQ(form->Turn, 1);
        EXPECT_EQ(form->Landed, 0);
        EXPECT_EQ(form->Running, 1);
        EXPECT_EQ(BoardRows(), FromBottom({"..4......."}));
        EXPECT_TRUE(Surface() == surface);
    }
}

TEST_F(PlayTest, EnterWhileAGameRunsStartsANewOne) {
    StartWith(2, 2, {2});
    Place(2, 1, 5, 20);
    Fix();
    form->Tick();
    ASSERT_EQ(form->Score, 50);

    // The first game has used its three draws, two in Start and one in Fix, so the new Start takes
    // these two: the first for the next piece, the second for the active one.
    rt::FeedRandom({Draw(7), Draw(4)});
    form->KeyDown(rt::vbKeyReturn);
    EXPECT_EQ(form->Running, 1);
    EXPECT_EQ(form->Score, 0);
    EXPECT_EQ(form->Pieces, 1);
    EXPECT_EQ(form->Kind, 4);
    EXPECT_EQ(form->NextKind, 7);
    EXPECT_EQ(Piece(), Expected(4, 1, 5, 1));
    EXPECT_EQ(BoardRows(), FromTop({}));
    EXPECT_EQ(ScreenRows(), FromTop({"....44....", ".....4...."}));
}

TEST_F(PlayTest, EscEndsTheGameAndDrawsNoPiece) {
    // Before any game it runs End as well.
    form->KeyDown(rt::vbKeyEscape);
    EXPECT_EQ(form->Score, 0);
    EXPECT_EQ(form->Pieces, 0);

    StartWith(3, 3);
    SetBoard({"..4......."});
    Place(3, 1, 5, 10);
    form->KeyDown(rt::vbKeyEscape);
    EXPECT_EQ(form->Running, 0);
    EXPECT_FALSE(form->Timer1.Enabled());
    // End puts all four cells at (0, 0), outside the well, so there is no active piece left for
    // the screen to show.
    EXPECT_EQ(Piece(), (Cells{{0, 0}, {0, 0}, {0, 0}, {0, 0}}));
    EXPECT_EQ(BoardRows(), FromTop({}));
    EXPECT_EQ(ScreenRows(), FromTop({}));
}

TEST_F(PlayTest, ModifiersDoNotChangeWhatAKeyDoes) {
    // The events go to the window, because form->KeyDown takes just the key and could not show
    // what modifiers do on the way to it.
    const auto press = [this](int key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(rt::WindowOf(*form), &event);
    };
    press(Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(form->Running, 1);
    // No draws are fed, so the kind is not known here. The expected cells are worked out from
    // wherever the piece entered. The steps below fit every kind: at the spawn the pieces lie in
    // columns 4 to 7 and reach no lower than row 2, so one move left and one down are free.
    const Cells spawn = Piece();
    press(Qt::Key_Left, Qt::ShiftModifier);
    Cells expected = spawn;
    for (Cell& cell : expected)
        --cell.c;
    EXPECT_EQ(Piece(), expected);
    press(Qt::Key_Down, Qt::ControlModifier | Qt::AltModifier);
    for (Cell& cell : expected)
        ++cell.r;
    EXPECT_EQ(Piece(), expected);
}
