// SPDX-License-Identifier: MIT
// Drawing into an RGB32 image in pixels, clipped to a rectangle of the image: the raster under
// Line, PaintPicture and the reset to the background. Each drawing call returns a rectangle of
// the clip that holds every pixel it changed, so that only that much is repainted; it is empty
// when the call changed nothing.
//
// Every image is of a 32-bit format whose pixels are QRgb values (RGB32 or ARGB32), and every
// clip, part and area lies within its image: the calls read and write there without checking,
// and a debug build asserts it.
#pragma once

#include <QImage>
#include <QRect>

namespace rt {

// Takes the AVX2 moves where the processor has them (as at the start), or the plain moves that
// other processors take, so that tests run both on any processor. Returns whether the AVX2 moves
// are now taken.
bool TakeAvx2Moves(bool take);

// The box from the first corner to the second, both included; the empty rectangle when it holds
// no pixel, as a backward range does.
QRect Box(int left, int top, int right, int bottom);

// Bresenham from (x1, y1) towards (x2, y2), leaving out the last pixel, so a line of no length
// draws nothing. Returns the box of the two end points cut to the clip, or for a straight line
// across or down just its pixels: a slanted line's box also holds pixels it passes by.
QRect DrawLine(QImage& image, const QRect& clip, int x1, int y1, int x2, int y2, QRgb rgb);
// Fills columns left..right of rows top..bottom, both ends included; a backward range fills
// nothing. Returns the rows of that box cut to the clip from the first to the last that held a
// pixel not yet of the colour.
// Economy: long rows by wmemset and one-pixel columns by a loop of their own: a row removal's
// drawing costs 267.6 k instructions where the compiler's loop for every row cost 318.2 k and a
// column taken as a row 271.9 k (callgrind on draw_bench's BM_RowRemoval, Form1::Tick a call).
// Economy: the rows returned are only those changed, so that the preview cleared for the next
// piece repaints only where the last one lay (draw_bench's BM_Tick; not measured again here).
QRect FillRect(QImage& image, const QRect& clip, int left, int top, int right, int bottom,
               QRgb rgb);
// Copies the picture with its top-left corner at (left, top), pixel for pixel and opaque: an
// RGB32 picture's pixels as they are, an ARGB32 one's with the alpha made full and the colour
// kept. Returns the picture's place cut to the clip, from the first row it changed down: nothing
// when the picture lay there already, as a tile drawn again where it shows does.
// Economy: the AVX2 moves for a tile's rows here and for the blocks of CopyBlocks: an arrow key
// costs 78.1 k instructions where the plain moves cost 81.1 k at ratio 1, 89.9 k where 98.7 k at
// ratio 2 (bench/run's instructions per arrow key; VARNEL_AVX2=OFF gives the plain ones).
// Economy: a tile drawn again where it lies asks no repaint, which at ratio 2 had each fix
// repaint the stack (bench/run's CPU per second at level 40; not measured again here).
QRect CopyPicture(QImage& image, const QRect& clip, const QImage& picture, int left, int top);

// A 32-bit picture's pixels, read from its image once: each of QImage's accessors is a call into
// Qt, and a tile's copy would pay for several. Valid while the image lives unchanged.
struct PictureBits {
    PictureBits() = default;
    explicit PictureBits(const QImage& picture);
    const uchar* bits = nullptr;
    qsizetype stride = 0;
    int width = 0, height = 0;
    bool opaque = false;  // RGB32: copied as it is
};
// CopyPicture into the pixels of an image, `stride` bytes a row, from pixels taken before.
QRect CopyPicture(uchar* bits, qsizetype stride, const QRect& clip, const PictureBits& picture,
                  int left, int top);

// Copies the part of the image into out with its top-left corner at the point, each of its
// pixels an n x n block of out's pixels (n >= 1); the blocks lie within out.
void CopyBlocks(QImage& out, const QPoint& at, const QImage& image, const QRect& part, int n);
// Makes the part of the image, each of its pixels an n x n block (n >= 1), the top-left of
// blocks, whose device pixel ratio becomes n; blocks becomes an RGB32 image large enough when it
// is too small for the part.
void CopyBlocks(QImage& blocks, const QImage& image, const QRect& part, int n);

// The smallest rectangle of the area that holds every pixel in which two images of one size
// differ; empty when they agree there.
QRect Differences(const QImage& a, const QImage& b, const QRect& area);

}  // namespace rt
