// SPDX-License-Identifier: MIT
// The Qt side of a picture, for the runtime's own files and for tests.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include "window/runtime/paint/picture.h"
#include "window/runtime/paint/raster.h"

namespace rt {

struct StdPicture::Data {
    // Known at once; the pixels are decoded from `pending` on first use, unless they lay ready.
    QSize size;
    mutable QImage image;
    mutable QString pending;     // the resource still to decode; empty once decoded
    mutable PictureBits pixels;  // the image's, taken when it is decoded

    // The picture's pixels for one use, such as a window icon's, which Qt copies: decoded anew
    // and not kept, unless they already lie ready. A null image for an empty picture.
    static QImage Once(const StdPicture& picture);
};

}  // namespace rt
