// SPDX-License-Identifier: MIT
#include "window/runtime/paint/raster.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

// The width from which a row is filled by wmemset, whose call costs more than a short row.
constexpr int kWideFill = 64;
static_assert(sizeof(wchar_t) == sizeof(QRgb));

// Whether a rectangle lies within a 32-bit image; an empty one reads nothing.
bool Within(const QImage& image, const QRect& r) {
    return image.depth() == 32 && (r.isEmpty() || image.rect().contains(r));
}

// Each pixel of a row n times over.
void Spread(QRgb* out, const QRgb* in, int width, int n) {
    for (int x = 0; x < width; ++x)
        std::fill_n(out + x * n, n, in[x]);
}

// Each pixel of a row as a 2 x 2 block, into two rows at once, four pixels at a time: ratio 2 is
// the usual one, and the compiler's own loop with a copy of the first row into the second costs
// a third more.
void SpreadTwice(QRgb* top, QRgb* below, const QRgb* in, int width) {
    int x = 0;
#if defined(__x86_64__)
    for (; x + 4 <= width; x += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        const __m128i low = _mm_unpacklo_epi32(four, four);
        const __m128i high = _mm_unpackhi_epi32(four, four);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(top + 2 * x), low);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(top + 2 * x + 4), high);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(below + 2 * x), low);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(below + 2 * x + 4), high);
    }
#endif
    for (; x < width; ++x)
        top[2 * x] = top[2 * x + 1] = below[2 * x] = below[2 * x + 1] = in[x];
}

#if defined(__x86_64__)
// Sixteen pixels of a row as 2 x 2 blocks, with AVX2.
__attribute__((target("avx2"), always_inline)) inline void SpreadSixteen(QRgb* top, QRgb* below,
                                                                         const QRgb* in) {
    const __m256i low = _mm256_setr_epi32(0, 0, 1, 1, 2, 2, 3, 3);
    const __m256i high = _mm256_setr_epi32(4, 4, 5, 5, 6, 6, 7, 7);
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + 8));
    const __m256i blocks[4] = {
        _mm256_permutevar8x32_epi32(a, low), _mm256_permutevar8x32_epi32(a, high),
        _mm256_permutevar8x32_epi32(b, low), _mm256_permutevar8x32_epi32(b, high)};
    for (int k = 0; k < 4; ++k) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(top) + k, blocks[k]);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(below) + k, blocks[k]);
    }
}

// The rows of an area as 2 x 2 blocks, sixteen pixels at a time, where the processor has AVX2
// and the rows are as wide, for less than half the cost: the last sixteen of a row overlap those
// before them, which costs less than a rest of its own.
__attribute__((target("avx2"))) void SpreadTwiceWide(uchar* out, qsizetype stride, const uchar* in,
                                                     qsizetype fromStride, int width, int rows) {
    for (int y = 0; y < rows; ++y, out += 2 * stride, in += fromStride) {
        const auto* from = reinterpret_cast<const QRgb*>(in);
        auto* top = reinterpret_cast<QRgb*>(out);
        auto* below = reinterpret_cast<QRgb*>(out + stride);
        const int last = width - 16;
        if (width % 16 != 0) SpreadSixteen(top + 2 * last, below + 2 * last, from + last);
        for (int left = width; left >= 16; left -= 16, from += 16, top += 32, below += 32)
            SpreadSixteen(top, below, from);
    }
}

// 32 pixels, with AVX2.
__attribute__((target("avx2"), always_inline)) inline void CopyThirtyTwo(uchar* out,
                                                                         const uchar* in) {
    const auto* const from = reinterpret_cast<const __m256i*>(in);
    const __m256i four[4] = {_mm256_loadu_si256(from), _mm256_loadu_si256(from + 1),
                             _mm256_loadu_si256(from + 2), _mm256_loadu_si256(from + 3)};
    for (int k = 0; k < 4; ++k)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out) + k, four[k]);
}

// Rows of 32 pixels or more with AVX2, 32 pixels a step, the last 32 of a row overlapping those
// before them: the C library's memcpy costs half as much again for rows as long as a move's.
__attribute__((target("avx2"))) void CopyWideRows(uchar* out, qsizetype stride, const uchar* in,
                                                  qsizetype fromStride, int width, int rows) {
    constexpr int kStep = 32 * sizeof(QRgb);
    const int bytes = width * static_cast<int>(sizeof(QRgb)), last = bytes - kStep;
    for (int y = 0; y < rows; ++y, out += stride, in += fromStride) {
        if (bytes % kStep != 0) CopyThirtyTwo(out + last, in + last);
        for (int at = 0; at + kStep <= bytes; at += kStep)
            CopyThirtyTwo(out + at, in + at);
    }
}

// Whether the processor has AVX2. Asked while statics are made, which may come before the
// compiler's own look at the processor.
const bool kAvx2 = [] {
#if defined(VARNEL_NO_AVX2)
    return false;
#else
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
#endif
}();
// Whether the drawing takes them.
bool wide = kAvx2;
#endif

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

using CopyRows = int (*)(uchar*, qsizetype, const uchar*, qsizetype, int, int);
constexpr std::array<CopyRows, 4> kNarrowRows = {CopyNarrowRows<0>, CopyNarrowRows<1>,
                                                 CopyNarrowRows<2>, CopyNarrowRows<3>};

#if defined(__x86_64__)
// The same with AVX2, where each eight-pixel copy or comparison is one move, which the compiler's
// memcpy makes two: a block's row costs little more than half as much.
template <int chunks>
__attribute__((target("avx2"))) int CopyNarrowRowsWide(uchar* out, qsizetype stride,
                                                       const uchar* in, qsizetype fromStride,
                                                       int width, int rows) {
    const std::size_t last = static_cast<std::size_t>(width) * sizeof(QRgb) - sizeof(__m256i);
    int y = 0;
    for (; y < rows; ++y, out += stride, in += fromStride) {
        __m256i same =
            _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + last)),
                              _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + last)));
        for (int c = 0; c < chunks; ++c)
            same = _mm256_and_si256(
                same,
                _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(out) + c),
                                  _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in) + c)));
        if (_mm256_movemask_epi8(same) != -1) break;
    }
    const int first = y;
    for (; y < rows; ++y, out += stride, in += fromStride) {
        for (int c = 0; c < chunks; ++c)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out) + c,
                                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in) + c));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + last),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + last)));
    }
    return first;
}
constexpr std::array<CopyRows, 4> kNarrowRowsWide = {CopyNarrowRowsWide<0>, CopyNarrowRowsWide<1>,
                                                     CopyNarrowRowsWide<2>, CopyNarrowRowsWide<3>};
#endif

// Where two rectangles meet, without the call into Qt that QRect's operator& costs each picture.
QRect Meet(const QRect& a, const QRect& b) {
    const int left = std::max(a.left(), b.left()), right = std::min(a.right(), b.right());
    const int top = std::max(a.top(), b.top()), bottom = std::min(a.bottom(), b.bottom());
    return left <= right && top <= bottom ? QRect(QPoint(left, top), QPoint(right, bottom))
                                          : QRect();
}

}  // namespace

bool TakeAvx2Moves(bool take) {
#if defined(__x86_64__)
    wide = take && kAvx2;
    return wide;
#else
    static_cast<void>(take);
    return false;
#endif
}

QRect Box(int left, int top, int right, int bottom) {
    return right < left || bottom < top ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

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
    const QRect box =
        Box(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)) & clip;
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

PictureBits::PictureBits(const QImage& picture)
    : bits(picture.constBits()),
      stride(picture.bytesPerLine()),
      width(picture.width()),
      height(picture.height()),
      opaque(picture.format() == QImage::Format_RGB32) {}

QRect CopyPicture(QImage& image, const QRect& clip, const QImage& picture, int left, int top) {
    Q_ASSERT(Within(image, clip) && picture.depth() == 32);
    return CopyPicture(image.bits(), image.bytesPerLine(), clip, PictureBits(picture), left, top);
}

QRect CopyPicture(uchar* bits, qsizetype stride, const QRect& clip, const PictureBits& picture,
                  int left, int top) {
    const QRect area = Meet(QRect(left, top, picture.width, picture.height), clip);
    if (area.isEmpty()) return QRect();
    const uchar* const from = picture.bits;
    const qsizetype fromStride = picture.stride;
    // An opaque picture's pixels are copied as they are; others lose their alpha on the way.
    int first = area.top();
    if (picture.opaque && area.width() >= 8 && area.width() <= 32) {
        uchar* const out = bits + area.top() * stride + area.left() * sizeof(QRgb);
        const uchar* const in =
            from + (area.top() - top) * fromStride + (area.left() - left) * sizeof(QRgb);
        const int chunks = (area.width() - 1) / 8;
#if defined(__x86_64__)
        const CopyRows copy = wide ? kNarrowRowsWide[chunks] : kNarrowRows[chunks];
#else
        const CopyRows copy = kNarrowRows[chunks];
#endif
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
        if (picture.opaque) {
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

void CopyBlocks(QImage& out, const QPoint& at, const QImage& image, const QRect& part, int n) {
    Q_ASSERT(Within(image, part) && n >= 1 && out.depth() == 32 &&
             (part.isEmpty() || out.rect().contains(QRect(at, part.size() * n))));
    const qsizetype stride = out.bytesPerLine(), fromStride = image.bytesPerLine();
    uchar* to = out.bits() + at.y() * stride + at.x() * sizeof(QRgb);
    const uchar* from = image.constBits() + part.top() * fromStride + part.left() * sizeof(QRgb);
    const int width = part.width(), rows = part.height();
    const std::size_t bytes = static_cast<std::size_t>(width) * n * sizeof(QRgb);
    const auto in = [&from] { return reinterpret_cast<const QRgb*>(from); };
    const auto row = [&to](qsizetype offset) { return reinterpret_cast<QRgb*>(to + offset); };
    // A loop of its own for each usual ratio: a choice made for every row costs a part of it.
    if (n == 1) {
#if defined(__x86_64__)
        if (wide && width >= 32) return CopyWideRows(to, stride, from, fromStride, width, rows);
#endif
        for (int y = 0; y < rows; ++y, from += fromStride, to += stride)
            std::memcpy(to, from, bytes);
        return;
    }
    if (n == 2) {
#if defined(__x86_64__)
        if (wide && width >= 16) return SpreadTwiceWide(to, stride, from, fromStride, width, rows);
#endif
        for (int y = 0; y < rows; ++y, from += fromStride, to += 2 * stride)
            SpreadTwice(row(0), row(stride), in(), width);
        return;
    }
    for (int y = 0; y < rows; ++y, from += fromStride, to += n * stride) {
        Spread(row(0), in(), width, n);
        for (int k = 1; k < n; ++k)
            std::memcpy(row(k * stride), to, bytes);
    }
}

void CopyBlocks(QImage& blocks, const QImage& image, const QRect& part, int n) {
    const int width = part.width() * n, height = part.height() * n;
    if (blocks.width() < width || blocks.height() < height)
        blocks = QImage(std::max(width, blocks.width()), std::max(height, blocks.height()),
                        QImage::Format_RGB32);
    blocks.setDevicePixelRatio(n);
    CopyBlocks(blocks, QPoint(0, 0), image, part, n);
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
