// SPDX-License-Identifier: MIT
#include "window/runtime/paint/bitmap_file.h"

#include <QtEndian>

namespace rt {

namespace {

// The info header follows the 14 bytes of the file header; a V4 header, the first to hold an
// alpha mask, is 108 bytes long, and its four masks start 40 bytes in.
constexpr qint64 kInfoAt = 14;
constexpr qint64 kInfoSize = 40;
constexpr quint32 kV4Size = 108;
constexpr quint32 kRgb = 0;
constexpr quint32 kBitfields = 3;
constexpr quint32 kArgbMasks[] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};

template <typename T>
T At(const uchar* file, qint64 at) {
    return qFromLittleEndian<T>(file + at);
}

bool ArgbMasks(const uchar* file) {
    for (int i = 0; i < 4; ++i)
        if (At<quint32>(file, kInfoAt + kInfoSize + 4 * i) != kArgbMasks[i]) return false;
    return true;
}

}  // namespace

QImage BitmapInPlace(const uchar* file, qint64 size) {
    if (size < kInfoAt + kInfoSize || file[0] != 'B' || file[1] != 'M') return QImage();
    const qint64 pixelsAt = At<quint32>(file, 10);
    const qint64 header = At<quint32>(file, kInfoAt);
    const qint32 width = At<qint32>(file, 18);
    const qint32 height = At<qint32>(file, 22);
    const quint16 bits = At<quint16>(file, 28);
    const quint32 compression = At<quint32>(file, 30);
    QImage::Format format = QImage::Format_Invalid;
    if (compression == kRgb) format = QImage::Format_RGB32;
    if (compression == kBitfields && header >= kV4Size && kInfoAt + kV4Size <= size &&
        ArgbMasks(file))
        format = QImage::Format_ARGB32;
    if (format == QImage::Format_Invalid || width <= 0 || height >= 0 || bits != 32 ||
        pixelsAt < kInfoAt + header || pixelsAt > size)
        return QImage();
    // Counted in rows, so that no header's size overflows the sum.
    const qint64 rows = -qint64(height);
    const qint64 rowBytes = qint64(width) * 4;
    if ((size - pixelsAt) / rowBytes < rows || reinterpret_cast<quintptr>(file + pixelsAt) % 4 != 0)
        return QImage();
    return QImage(file + pixelsAt, width, static_cast<int>(rows), rowBytes, format);
}

}  // namespace rt
