#include "window/runtime/raster.h"

#include <algorithm>
#include <cstdlib>

namespace rt {

namespace {

void SetPixel(QImage& image, int x, int y, QRgb rgb) {
    if (x >= 0 && y >= 0 && x < image.width() && y < image.height()) image.setPixel(x, y, rgb);
}

}  // namespace

void DrawLine(QImage& image, int x1, int y1, int x2, int y2, QRgb rgb) {
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    while (x1 != x2 || y1 != y2) {
        SetPixel(image, x1, y1, rgb);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

void FillRect(QImage& image, int left, int top, int right, int bottom, QRgb rgb) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, image.width() - 1);
    bottom = std::min(bottom, image.height() - 1);
    // Wholly left or right of the surface: nothing to fill, and no backward range to std::fill.
    if (left > right) return;
    for (int y = top; y <= bottom; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(row + left, row + right + 1, rgb);
    }
}

}  // namespace rt
