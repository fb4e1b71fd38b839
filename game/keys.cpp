// SPDX-License-Identifier: MIT
// The keyboard: Enter and Esc start and end a game at any time; while a game runs the arrows
// shift, push down, lock and turn the active piece. Each arrow erases the piece, changes its
// cells, and draws it again.
#include "game/piece.h"
#include "window/form1.h"
#include "window/runtime/form/key_codes.h"

void Form1::KeyDown(int KeyCode) {
    if (KeyCode == rt::vbKeyReturn) Start();
    if (KeyCode == rt::vbKeyEscape) End();
    if (Running != 1) return;

    PaintPiece(Image2.Picture);

    bool blocked = false;
    if (KeyCode == rt::vbKeyLeft || KeyCode == rt::vbKeyRight) {
        const int step = KeyCode == rt::vbKeyLeft ? -1 : 1;
        for (int i = 1; i <= 4; ++i) {
            CellX(i) = CellX(i) + step;
            const bool outside = CellX(i) < 1 || CellX(i) > kWellCols;
            const bool onBlock = Board(CellX(i), CellY(i)) != 0;
            if (outside || onBlock) blocked = true;
        }
        if (blocked)
            for (int i = 1; i <= 4; ++i)
                CellX(i) = CellX(i) - step;
    }
    if (KeyCode == rt::vbKeyDown) {
        if (Landed == kResting) {
            Landed = kPushedDown;
            Tick();
            return;
        }
        for (int i = 1; i <= 4; ++i) {
            if (BlockedBelow(*this, i)) {
                blocked = true;
                Landed = kResting;
            }
        }
        if (!blocked)
            for (int i = 1; i <= 4; ++i)
                CellY(i) = CellY(i) + 1;
    }
    if (KeyCode == rt::vbKeyUp) Selifh2(Kind);

    PaintPiece(Image1[Kind].Picture);
}
