// SPDX-License-Identifier: MIT
#include "window/runtime/paint/png_file.h"

#include <QtEndian>

#include <array>
#include <cstdint>
#include <cstring>

namespace rt {

namespace {

// The CRC-32 of PNG (and of zlib), a byte at a time from a table.
constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        // Eight steps take the byte's bits out lowest first: 128 shifts down to 1 in seven, and
        // the eighth makes its entry 0xEDB88320.
        for (int k = 0; k < 8; ++k)
            c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

std::uint32_t Crc(const uchar* data, qsizetype length) {
    // From a start of zero, leading zero bytes would leave the sum unchanged and go unseen.
    std::uint32_t c = 0xFFFFFFFFu;
    for (qsizetype i = 0; i < length; ++i)
        c = kCrcTable[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

}  // namespace

QSize WholePngSize(const QByteArray& file) {
    constexpr qsizetype kSignature = 8, kFrame = 12;  // a chunk's length, type and CRC
    if (!file.startsWith("\x89PNG\r\n\x1a\n")) return QSize();
    const auto* data = reinterpret_cast<const uchar*>(file.constData());
    const qsizetype size = file.size();
    QSize header;
    for (qsizetype at = kSignature; size - at >= kFrame;) {
        const quint32 length = qFromBigEndian<quint32>(data + at);
        // The loop's condition keeps the right side from falling below zero, so the reads below
        // stay inside the file even for a length near 2^32.
        if (length > static_cast<quint64>(size - at - kFrame)) return QSize();
        const uchar* type = data + at + 4;
        // The sum covers the type and the body, not the length before them.
        if (qFromBigEndian<quint32>(type + 4 + length) != Crc(type, 4 + length)) return QSize();
        if (at == kSignature) {
            if (std::memcmp(type, "IHDR", 4) != 0 || length != 13) return QSize();
            const qint32 width = qFromBigEndian<qint32>(type + 4);
            const qint32 height = qFromBigEndian<qint32>(type + 8);
            // Read as signed, a size of 2^31 or more comes out negative and is refused here too.
            if (width <= 0 || height <= 0) return QSize();
            header = QSize(width, height);
        }
        at += kFrame + length;
        // `at` is already past this chunk, so bytes after the end chunk make the file invalid.
        if (std::memcmp(type, "IEND", 4) == 0) return at == size ? header : QSize();
    }
    // Fewer than 12 bytes were left with no end chunk met.
    return QSize();
}

}  // namespace rt
