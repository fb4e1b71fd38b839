// SPDX-License-Identifier: MIT
// The fixed furniture of the picture, the clearing of the well and the preview, the painting of
// cells, the counters, and Repaint, which rebuilds the whole picture from the game state alone.
#include "window/form1.h"
#include "window/runtime/form/text.h"

using rt::LineBox;
using rt::LineColor;
using rt::LineFill;
using rt::LineFrom;
using rt::LineStep;
using rt::vbGrey;
using rt::vbWhite;

namespace {

constexpr int kLine = LineFrom;
constexpr int kLineBy = LineFrom | LineStep;
constexpr int kBox = LineFrom | LineBox;
constexpr int kBoxBy = LineFrom | LineStep | LineBox;
constexpr int kFillBy = LineFrom | LineStep | LineFill;
constexpr int kColour = LineColor;

// The top-left corner of the well's first cell in the window, in twips from the left and the top.
constexpr int kWellOrigin = 400;

}  // namespace

void Form1::ClearWell() {
    Line(kFillBy, kWellOrigin, kWellOrigin, CellW() * kWellCols, CellH() * kWellRows);
}

void Form1::ClearPreview() {
    Line(kFillBy, CellW() * kWellCols + 800, kWellOrigin, CellW() * 5, CellH() * 5);
}

// The well and the window frame.
void Form1::LiN() {
    const int w = CellW() * kWellCols, h = CellH() * kWellRows;
    ClearWell();
    Line(kBoxBy | kColour, 385, 385, w + 20, h + 20, vbWhite);
    Line(kLineBy | kColour, 385, 385, 0, h + 20, vbGrey);
    Line(kLineBy | kColour, 385, 385, w + 20, 0, vbGrey);
    Line(kBoxBy, 350, 350, w + 100, h + 100);
    Line(kBoxBy | kColour, 320, 320, w + 160, h + 160, vbWhite);
    Line(kLineBy | kColour, 350, 350, w + 100, 0, vbWhite);
    Line(kLineBy | kColour, 350, 350, 0, h + 100, vbWhite);
    Line(kLineBy, 320, 320, w + 160, 0);
    Line(kLineBy, 320, 320, 0, h + 160);
    Line(kBox | kColour, 50, 50, ScaleWidth - 50, ScaleHeight - 50, vbWhite);
    Line(kLine, 50, 50, 50, ScaleHeight - 50);
    Line(kLine, 50, 50, ScaleWidth - 50, 50);
    Line(kBox, 70, 70, ScaleWidth - 70, ScaleHeight - 70);
    Line(kLine | kColour, 70, 70, ScaleWidth - 60, 70, vbWhite);
    Line(kLine | kColour, 70, 70, 70, ScaleHeight - 60, vbWhite);
}

// The preview square, to the right of the well.
void Form1::LI() {
    const int w = CellW(), h = CellH(), well = w * kWellCols;
    ClearPreview();
    Line(kBoxBy | kColour, well + 800, 400, w * 5, h * 5, vbWhite);
    Line(kLineBy, well + 800, 400, 0, h * 5);
    Line(kLineBy, well + 800, 400, w * 5, 0);
    Line(kBoxBy, well + 750, 350, w * 5 + 100, h * 5 + 100);
    Line(kLineBy | kColour, well + 750, 350, w * 5 + 100, 0, vbWhite);
    Line(kLineBy | kColour, well + 750, 350, 0, h * 5 + 100, vbWhite);
    Line(kBoxBy | kColour, well + 720, 320, w * 5 + 150, h * 5 + 150, vbWhite);
    Line(kLineBy, well + 720, 320, w * 5 + 140, 0);
    Line(kLineBy, well + 720, 320, 0, h * 5 + 140);
}

void Form1::PaintCell(int c, int r, const rt::StdPicture& tile) {
    PaintPicture(tile, (c - 1) * CellW() + kWellOrigin, (r - 1) * CellH() + kWellOrigin);
}

void Form1::PaintPiece(const rt::StdPicture& tile) {
    for (int i = 1; i <= 4; ++i)
        if (CellY(i) > 0) PaintCell(CellX(i), CellY(i), tile);
}

void Form1::PaintBlocks() {
    for (int c = 1; c <= kWellCols; ++c)
        for (int r = 1; r <= kWellRows; ++r)
            if (Board(c, r) != 0) PaintCell(c, r, Image1[Board(c, r)].Picture);
}

void Form1::PrI() {
    Label2.Caption = rt::Text(Level);
    Label4.Caption = rt::Text(Pieces);
    Label6.Caption = rt::Text(Lines);
    Label8.Caption = rt::Text(Score);
}

void Form1::Repaint() {
    LiN();
    LI();
    PaintBlocks();
    PaintPiece(Image1[Kind].Picture);
    const PieceCells savedX = CellX, savedY = CellY;
    if (CellX(2) > 0) {
        CellX(2) = kPreviewCol;
        CellY(2) = kPreviewRow;
        Sel1(NextKind);
    }
    CellX = savedX;
    CellY = savedY;
}
