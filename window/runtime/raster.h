// SPDX-License-Identifier: MIT
// Drawing into an RGB32 image in pixels, clipped to a rectangle of the image: the raster under
// Line, PaintPicture and the reset to the background. Each call returns the rectangle it wrote,
// so that only that much is repainted; it is empty when the call wrote nothing.
#pragma once

#include <QImage>
#include <QRect>

namespace rt {

// Bresenham from (x1, y1) towards (x2, y2), leaving out the last pixel.
QRect DrawLine(QImage& image, const QRect& clip, int x1, int y1, int x2, int y2, QRgb rgb);
// Fills columns left..right of rows top..bottom.
QRect FillRect(QImage& image, const QRect& clip, int left, int top, int right, int bottom,
               QRgb rgb);
// Copies the picture opaque, pixel for pixel, with its top-left corner at (left, top).
QRect CopyPicture(QImage& image, const QRect& clip, const QImage& picture, int left, int top);

// Makes the part of the image, each of its pixels an n x n block, the top-left of blocks, whose
// device pixel ratio becomes n; blocks grows when it is too small for the part.
void CopyBlocks(QImage& blocks, const QImage& image, const QRect& part, int n);

// The smallest rectangle of the area that holds every pixel in which two images of one size
// differ; empty when they agree.
QRect Differences(const QImage& a, const QImage& b, const QRect& area);

}  // namespace rt
