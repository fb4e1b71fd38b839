// SPDX-License-Identifier: MIT
#include "window/runtime/raster.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace rt {

namespace {

// The first pixel of a row. QImage::scanLine checks for a shared copy on every call, and even
// constScanLine is a call into Qt; a caller takes the bits once.
QRgb* Row(uchar* bits, qsizetype bytesPerLine, int y) {
    return reinterpret_cast<QRgb*>(bits + y * bytesPerLine);
}
const QRgb* Row(const uchar* bits, qsizetype bytesPerLine, int y) {
    return reinterpret_cast<const QRgb*>(bits + y * bytesPerLine);
}

// The box from the first corner to the second, both included; the empty rectangle when it holds
// no pixel.
QRect Box(int left, int top, int right, int bottom) {
    return right < left || bottom < top ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The width from which a row is filled by wmemset, whose call costs more than a short row.
constexpr int kWideFill = 64;
static_assert(sizeof(wchar_t) == sizeof(QRgb));

// Whether a rectangle lies within a 32-bit image; an empty one reads nothing.
bool Within(const QImage& image, const QRect& r) {
    return image.depth() == 32 && (r.isEmpty() || image.rect().contains(r));
}

// Each pixel of a row n times over. Ratio 2, the usual one, has a loop of its own that the
// compiler turns into vector code.
void Spread(QRgb* out, const QRgb* in, int width, int n) {
    if (n == 2) {
        for (int x = 0; x < width; ++x) {
            out[2 * x] = in[x];
            out[2 * x + 1] = in[x];
        }
        return;
    }
    for (int x = 0; x < width; ++x)
        std::fill_n(out + x * n, n, in[x]);
}

// The rows of an opaque area eight to 32 pixels wide, as a block's are, where a call to memcpy
// or memcmp costs more than the work: `chunks` eight-pixel moves and one more ending the row,
// overlapping the one before it, each a few vector moves of a size known here. The rows that
// hold the picture's already are passed over up to the first that does not, from which on every
// row is copied: a tile is drawn either where it shows or over another. Returns that first row,
// or `rows` when there is none.
template <int chunks>
int CopyNarrowRows(uchar* out, qsizetype stride, const uchar* in, qsizetype fromStride, int width,
                   int rows) {
    constexpr std::size_t kChunk = 8 * sizeof(QRgb);
    const std::size_t last = static_cast<std::size_t>(width) * sizeof(QRgb) - kChunk;
    int y = 0;
    for (; y < rows; ++y, out += stride, in += fromStride) {
        bool same = std::memcmp(out + last, in + last, kChunk) == 0;
        for (int c = 0; c < chunks && same; ++c)
            same = std::memcmp(out + c * kChunk, in + c * kChunk, kChunk) == 0;
        if (!same) break;
    }
    const int first = y;
    for (; y < rows; ++y, out += stride, in += fromStride) {
        for (int c = 0; c < chunks; ++c)
            std::memcpy(out + c * kChunk, in + c * kChunk, kChunk);
        std::memcpy(out + last, in + last, kChunk);
    }
    return first;
}

}  // namespace

QRect DrawLine(QImage& image, const QRect& clip, int x1, int y1, int x2, int y2, QRgb rgb) {
    // Straight across or down, the line is a one-pixel box without its last pixel.
    if (y1 == y2 && x1 != x2)
        return x1 < x2 ? FillRect(image, clip, x1, y1, x2 - 1, y1, rgb)
                       : FillRect(image, clip, x2 + 1, y1, x1, y1, rgb);
    if (x1 == x2 && y1 != y2)
        return y1 < y2 ? FillRect(image, clip, x1, y1, x1, y2 - 1, rgb)
                       : FillRect(image, clip, x1, y2 + 1, x1, y1, rgb);
    if (x1 == x2 && y1 == y2) return QRect();
    Q_ASSERT(Within(image, clip));
    const QRect box = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                            QPoint(std::max(x1, x2), std::max(y1, y2))) &
                      clip;
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    while (x1 != x2 || y1 != y2) {
        if (clip.contains(x1, y1)) Row(bits, stride, y1)[x1] = rgb;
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
    return box;
}

QRect FillRect(QImage& image, const QRect& clip, int left, int top, int right, int bottom,
               QRgb rgb) {
    // A backward range fills nothing; QRect would turn it round.
    if (right < left || bottom < top) return QRect();
    Q_ASSERT(Within(image, clip));
    const QRect area = QRect(QPoint(left, top), QPoint(right, bottom)) & clip;
    if (area.isEmpty()) return QRect();
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    // The first and the last row that changed; none until one does.
    int first = area.bottom() + 1, last = area.top() - 1;
    const auto changed = [&](int y) {
        first = std::min(first, y);
        last = y;
    };
    // The frame's upright lines are one pixel wide, where a row's fill costs many times a store.
    if (area.width() == 1) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            QRgb& pixel = Row(bits, stride, y)[area.left()];
            if (pixel == rgb) continue;
            pixel = rgb;
            changed(y);
        }
        return Box(area.left(), first, area.right(), last);
    }
    // Only the rows that hold a pixel not yet of the colour are stored and returned, so that the
    // preview cleared for the next piece repaints only where the last one lay. A row once of the
    // colour is what the next rows are compared with, a vector's width at a time; only the first
    // is tested pixel by pixel.
    const std::size_t bytes = static_cast<std::size_t>(area.width()) * sizeof(QRgb);
    const QRgb* filled = nullptr;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QRgb* const row = Row(bits, stride, y) + area.left();
        const bool same = filled ? std::memcmp(row, filled, bytes) == 0
                                 : std::all_of(row, row + area.width(),
                                               [rgb](QRgb pixel) { return pixel == rgb; });
        filled = row;
        if (same) continue;
        // A long row, as the well's, goes to the C library's wide fill, which stores a vector's
        // width at a time where the compiler's loop stores a few pixels.
        if (area.width() >= kWideFill)
            std::wmemset(reinterpret_cast<wchar_t*>(row), static_cast<wchar_t>(rgb),
                         static_cast<std::size_t>(area.width()));
        else
            std::fill(row, row + area.width(), rgb);
        changed(y);
    }
    return Box(area.left(), first, area.right(), last);
}

QRect CopyPicture(QImage& image, const QRect& clip, const QImage& picture, int left, int top) {
    Q_ASSERT(Within(image, clip) && picture.depth() == 32);
    const QRect area = QRect(left, top, picture.width(), picture.height()) & clip;
    if (area.isEmpty()) return QRect();
    uchar* const bits = image.bits();
    const uchar* const from = picture.constBits();
    const qsizetype stride = image.bytesPerLine(), fromStride = picture.bytesPerLine();
    // An opaque picture's pixels are copied as they are; others lose their alpha on the way.
    const bool opaque = picture.format() == QImage::Format_RGB32;
    int first = area.top();
    if (opaque && area.width() >= 8 && area.width() <= 32) {
        uchar* const out = bits + area.top() * stride + area.left() * sizeof(QRgb);
        const uchar* const in =
            from + (area.top() - top) * fromStride + (area.left() - left) * sizeof(QRgb);
        int (*const copy)(uchar*, qsizetype, const uchar*, qsizetype, int, int) =
            std::array{CopyNarrowRows<0>, CopyNarrowRows<1>, CopyNarrowRows<2>,
                       CopyNarrowRows<3>}[(area.width() - 1) / 8];
        first += copy(out, stride, in, fromStride, area.width(), area.height());
        return Box(area.left(), first, area.right(), area.bottom());
    }
    // As above: the rows that hold the picture's already are passed over up to the first that
    // does not, and the rest are copied.
    const std::size_t bytes = static_cast<std::size_t>(area.width()) * sizeof(QRgb);
    bool differ = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb* const in = Row(from, fromStride, y - top) + (area.left() - left);
        QRgb* const out = Row(bits, stride, y) + area.left();
        if (opaque) {
            differ = differ || std::memcmp(out, in, bytes) != 0;
            if (differ) std::memcpy(out, in, bytes);
        } else {
            for (int i = 0; i < area.width(); ++i) {
                const QRgb pixel = in[i] | 0xFF000000u;
                differ = differ || out[i] != pixel;
                out[i] = pixel;
            }
        }
        if (!differ) first = y + 1;
    }
    return Box(area.left(), first, area.right(), area.bottom());
}

void CopyBlocks(QImage& blocks, const QImage& image, const QRect& part, int n) {
    Q_ASSERT(Within(image, part) && n >= 1);
    const int width = part.width() * n, height = part.height() * n;
    if (blocks.width() < width || blocks.height() < height)
        blocks = QImage(std::max(width, blocks.width()), std::max(height, blocks.height()),
                        QImage::Format_RGB32);
    blocks.setDevicePixelRatio(n);
    uchar* const out = blocks.bits();
    const qsizetype stride = blocks.bytesPerLine();
    const std::size_t bytes = static_cast<std::size_t>(width) * sizeof(QRgb);
    const uchar* const from = image.constBits();
    const qsizetype fromStride = image.bytesPerLine();
    for (int y = 0; y < part.height(); ++y) {
        const QRgb* const in = Row(from, fromStride, part.top() + y) + part.left();
        QRgb* const first = Row(out, stride, y * n);
        Spread(first, in, part.width(), n);
        for (int k = 1; k < n; ++k)
            std::memcpy(Row(out, stride, y * n + k), first, bytes);
    }
}

QRect Differences(const QImage& a, const QImage& b, const QRect& area) {
    Q_ASSERT(Within(a, area) && Within(b, area));
    QRect differ;
    const uchar* const bitsA = a.constBits();
    const uchar* const bitsB = b.constBits();
    const qsizetype strideA = a.bytesPerLine(), strideB = b.bytesPerLine();
    const std::size_t bytes = static_cast<std::size_t>(area.width()) * sizeof(QRgb);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb* rowA = Row(bitsA, strideA, y);
        const QRgb* rowB = Row(bitsB, strideB, y);
        if (std::memcmp(rowA + area.left(), rowB + area.left(), bytes) == 0) continue;
        int first = area.left(), last = area.right();
        while (rowA[first] == rowB[first])
            ++first;
        while (rowA[last] == rowB[last])
            --last;
        differ |= QRect(first, y, last - first + 1, 1);
    }
    return differ;
}

}  // namespace rt
