// Drawing into an RGB32 image in pixels, clipped to the image: the raster under Line.
#pragma once

#include <QImage>

namespace rt {

// Bresenham from (x1, y1) towards (x2, y2), leaving out the last pixel.
void DrawLine(QImage& image, int x1, int y1, int x2, int y2, QRgb rgb);
// Fills columns left..right of rows top..bottom.
void FillRect(QImage& image, int left, int top, int right, int bottom, QRgb rgb);

}  // namespace rt
