// SPDX-License-Identifier: MIT
// Whether a bitmap file can be used where it lies, told from its header: top-down, 32 bits a
// pixel, its pixels within the file and at a 4-byte boundary, and stored in one of two ways:
// BI_RGB, opaque; or BI_BITFIELDS under a BITMAPV4 or V5 header whose masks put blue, green, red
// and alpha each in its own byte, as QImage's ARGB32 holds them, the alpha straight (not
// premultiplied). Any other bitmap, a file cut short, a header that says otherwise, is not used: Qt
// would decode one cut short without a word.
#pragma once

#include <QImage>

namespace rt {

// An image over the file's own pixels, decoding and copying nothing: RGB32 for an opaque bitmap,
// ARGB32 for one with alpha; a null image for any other bytes. The bytes must outlive the image.
QImage BitmapInPlace(const uchar* file, qint64 size);

}  // namespace rt
