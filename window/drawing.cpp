// SPDX-License-Identifier: MIT
// The fixed furniture of the picture, the clearing of the well and the preview, the counters,
// and Repaint, which rebuilds the whole picture from the game state alone.
#include "window/form1.h"
#include "window/runtime/text.h"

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

}  // namespace

void Form1::ClearWell() {
    Line(kFillBy, kWellOrigin, kWellOrigin, CellW() * kWellCols, CellH() * kWellRows);
}

void Form1::ClearPreview() {
    Line(kFillBy, CellW() * kWellCols + 800, kWellOrigin, CellW() * 5, CellH() * 5);
}

// The well and the window frame.
void Form1::LiN() {
    const int w = CellW(), h = CellH();
    ClearWell();
    Line(kBoxBy | kColour, 385, 385, w * 10 + 20, h * 20 + 20, vbWhite);
    Line(kLineBy | kColour, 385, 385, 0, h * 20 + 20, vbGrey);
    Line(kLineBy | kColour, 385, 385, w * 10 + 20, 0, vbGrey);
    Line(kBoxBy, 350, 350, w * 10 + 100, h * 20 + 100);
    Line(kBoxBy | kColour, 320, 320, w * 10 + 160, h * 20 + 160, vbWhite);
    Line(kLineBy | kColour, 350, 350, w * 10 + 100, 0, vbWhite);
    Line(kLineBy | kColour, 350, 350, 0, h * 20 + 100, vbWhite);
    Line(kLineBy, 320, 320, w * 10 + 160, 0);
    Line(kLineBy, 320, 320, 0, h * 20 + 160);
    Line(kBox | kColour, 50, 50, ScaleWidth - 50, ScaleHeight - 50, vbWhite);
    Line(kLine, 50, 50, 50, ScaleHeight - 50);
    Line(kLine, 50, 50, ScaleWidth - 50, 50);
    Line(kBox, 70, 70, ScaleWidth - 70, ScaleHeight - 70);
    Line(kLine | kColour, 70, 70, ScaleWidth - 60, 70, vbWhite);
    Line(kLine | kColour, 70, 70, 70, ScaleHeight - 60, vbWhite);
}

// The preview square.
void Form1::LI() {
    const int w = CellW(), h = CellH();
    ClearPreview();
    Line(kBoxBy | kColour, w * 10 + 800, 400, w * 5, h * 5, vbWhite);
    Line(kLineBy, w * 10 + 800, 400, 0, h * 5);
    Line(kLineBy, w * 10 + 800, 400, w * 5, 0);
    Line(kBoxBy, w * 10 + 750, 350, w * 5 + 100, h * 5 + 100);
    Line(kLineBy | kColour, w * 10 + 750, 350, w * 5 + 100, 0, vbWhite);
    Line(kLineBy | kColour, w * 10 + 750, 350, 0, h * 5 + 100, vbWhite);
    Line(kBoxBy | kColour, w * 10 + 720, 320, w * 5 + 150, h * 5 + 150, vbWhite);
    Line(kLineBy, w * 10 + 720, 320, w * 5 + 140, 0);
    Line(kLineBy, w * 10 + 720, 320, 0, h * 5 + 140);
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
