// SPDX-License-Identifier: MIT
// How the canvas, in logical pixels, reaches the window's image when its surface paints: every
// logical pixel a crisp block of its own colour at any device pixel ratio.
//
// Economy: where Qt paints the surface into an image at a whole ratio, the canvas is copied in
// straight, each pixel spread into its block, without a painter: an arrow key costs 78.1 k
// instructions where the painter's way cost 83.9 k at ratio 1, 89.9 k where 105.2 k at ratio 2
// (bench/run's instructions per arrow key).
// Economy: elsewhere at a whole ratio above 1, strips of blocks made here are drawn as they are:
// Qt's scaling of the canvas cost an arrow key 242.8 k instructions where they cost 105.2 k, and
// the start 7.4 M more at ratio 2 (bench/run's instructions per arrow key and start-up).
#pragma once

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPoint>
#include <QRegion>

namespace rt {

// Copies the region of the canvas straight into the image Qt paints the window into, lying at
// `offset` from it, when the device is such an image at a whole device pixel ratio; false,
// having copied nothing, otherwise.
bool CopyToStore(QPaintDevice* device, const QPoint& offset, const QImage& canvas,
                 const QRegion& region);
// Draws the region of the canvas with the painter: in strips of blocks made in `blocks` at a
// whole ratio above 1, scaled without smoothing otherwise.
void PaintCanvas(QPainter& painter, const QImage& canvas, const QRegion& region, QImage& blocks);

}  // namespace rt
