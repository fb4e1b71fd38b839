// SPDX-License-Identifier: MIT
#include "window/runtime/paint/canvas_on_screen.h"

#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <cmath>

#include "window/runtime/paint/raster.h"

namespace rt {

namespace {

// Rows of the canvas made into blocks at a time, which bounds the strip's memory.
constexpr int kStripRows = 32;

// The whole number by which a painter scales into device pixels, when the scale puts every
// logical pixel on whole device pixels; 0 for any other.
int WholeRatio(const QTransform& toDevice) {
    const qreal ratio = toDevice.m11();
    if (toDevice.type() > QTransform::TxScale || toDevice.m22() != ratio) return 0;
    const auto whole = [](qreal v) { return v == std::floor(v); };
    return whole(ratio) && whole(toDevice.dx()) && whole(toDevice.dy()) ? static_cast<int>(ratio)
                                                                        : 0;
}

}  // namespace

bool CopyToStore(QPaintDevice* device, const QPoint& offset, const QImage& canvas,
                 const QRegion& region) {
    if (!device || device->devType() != QInternal::Image) return false;
    QImage& store = *static_cast<QImage*>(device);
    const qreal ratio = store.devicePixelRatio();
    const int n = static_cast<int>(ratio);
    const bool opaque = store.format() == QImage::Format_RGB32 ||
                        store.format() == QImage::Format_ARGB32_Premultiplied;
    if (n < 1 || n != ratio || !opaque) return false;
    for (const QRect& part : region)
        if (!store.rect().contains(QRect((part.topLeft() - offset) * n, part.size() * n)))
            return false;
    for (const QRect& part : region)
        CopyBlocks(store, (part.topLeft() - offset) * n, canvas, part, n);
    return true;
}

void PaintCanvas(QPainter& painter, const QImage& canvas, const QRegion& region, QImage& blocks) {
    // At a whole device pixel ratio above 1, strips of blocks made here are copied as they are:
    // Qt's scaling of the canvas costs several times as much per device pixel.
    const int ratio = WholeRatio(painter.deviceTransform());
    if (ratio > 1) {
        for (const QRect& part : region)
            for (int top = part.top(); top <= part.bottom(); top += kStripRows) {
                const QRect strip(part.left(), top, part.width(),
                                  std::min(kStripRows, part.bottom() + 1 - top));
                CopyBlocks(blocks, canvas, strip, ratio);
                painter.drawImage(QPointF(strip.topLeft()), blocks,
                                  QRectF(0, 0, strip.width() * ratio, strip.height() * ratio));
            }
        return;
    }
    // Otherwise Qt copies the canvas, and at a ratio that is not whole scales it without
    // smoothing, so that every logical pixel still becomes a crisp block.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const QRect& part : region)
        painter.drawImage(part, canvas, part);
}

}  // namespace rt
