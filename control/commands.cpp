// SPDX-License-Identifier: MIT
// The window's load event and the commands that govern a game, with the enabled and visible
// states of the menu items and picture buttons that go with them.
#include "window/form1.h"
#include "window/runtime/form/random.h"

namespace {

// Start and End also empty the rows above the well, which only the fix that ends a game
// writes, so that nothing of a finished game reaches into the next.
void EmptyWell(BoardGrid& board) {
    for (int c = 1; c <= kWellCols; ++c)
        for (int r = BoardGrid::MinRow; r <= kWellRows; ++r)
            board(c, r) = 0;
}

}  // namespace

void Form1::Load() {
    Level = 1;
    PrI();
    rt::Randomize();
    Show();
    Top = 0;
    LiN();
    LI();
    Running = 0;
}

void Form1::Start() {
    ++Starts;
    LI();
    NextKind = RandomKind();
    CellX(2) = kPreviewCol;
    CellY(2) = kPreviewRow;
    Sel1(NextKind);
    LiN();
    Kind = RandomKind();
    CellX(2) = kEntryCol;
    CellY(2) = kEntryRow;
    Turn = kEntryTurn;
    Sel1(Kind);
    Landed = kFalling;
    Fixed = 0;
    Lines = 0;
    Score = 0;
    Pieces = 1;
    PrI();
    EmptyWell(Board);
    Running = 1;
    Image4.Enabled = Image4.Visible = true;
    Image7.Enabled = Image7.Visible = true;
    Image8.Enabled = Image8.Visible = false;
    Gotog.Enabled = false;
    ENDG.Enabled = true;
    SHOP.Enabled = true;
    Timer1.Enabled = true;
}

void Form1::Stop() {
    Running = 0;
    Timer1.Enabled = false;
    Gotog.Enabled = true;
    SHOP.Enabled = false;
    Image4.Enabled = Image4.Visible = false;
    Image8.Enabled = Image8.Visible = true;
}

void Form1::Continue() {
    Running = 1;
    Timer1.Enabled = true;
    SHOP.Enabled = true;
    Gotog.Enabled = false;
    Image8.Enabled = Image8.Visible = false;
    Image4.Enabled = Image4.Visible = true;
}

void Form1::End() {
    SHOP.Enabled = false;
    Gotog.Enabled = false;
    Timer1.Enabled = false;
    Image7.Enabled = Image7.Visible = false;
    Image4.Enabled = Image4.Visible = false;
    Image8.Enabled = Image8.Visible = false;
    LI();
    LiN();
    Landed = kFalling;
    Fixed = 0;
    Lines = 0;
    Score = 0;
    Pieces = 0;
    PrI();
    EmptyWell(Board);
    for (int i = 1; i <= 4; ++i) {
        CellX(i) = 0;
        CellY(i) = 0;
    }
    Running = 0;
    ENDG.Enabled = false;
}

void Form1::Exit() {
    Unload();
}

void Form1::GameOver() {
    Stop();
    Gotog.Enabled = false;
    ENDG.Enabled = false;
    Image8.Enabled = Image8.Visible = false;
    Image7.Enabled = Image7.Visible = false;
}
