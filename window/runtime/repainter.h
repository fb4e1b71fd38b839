// SPDX-License-Identifier: MIT
// Which parts of a form's surface Qt must paint again, and the exposure that rebuilds a part.
//
// The first drawing call outside an exposure asks for the rectangle it changed at once; the
// changes after it are handed over when Qt is about to paint, as each ask costs more than a
// cell's pixels. Changes that touch, such as the cells of a piece erased and drawn again, are
// asked for as one rectangle until Qt has painted them: painting and flushing cost most per
// rectangle and little per pixel.
// An exposure resets its part and runs Paint, whose drawing reaches only that part. The system
// keeps what the window showed, so of that part only the pixels Paint left different are asked
// for; all of it until the surface has been painted once.
#pragma once

#include <QImage>
#include <QRect>

#include <functional>
#include <vector>

namespace rt {

class Repainter {
public:
    using Area = std::function<void(const QRect&)>;

    // update asks Qt to paint a rectangle of the canvas again.
    Repainter(QImage& canvas, Area update);

    // The canvas has taken a new size.
    void Resized();
    // Where drawing reaches: the canvas, or while an exposure's Paint runs the part exposed.
    const QRect& Clip() const { return clip_; }
    // A drawing call changed this rectangle of the canvas; empty when it changed nothing.
    void Drew(const QRect& changed);
    // Qt is about to paint: asks for the changes not yet asked for.
    void HandOver();
    // While a handler runs whose end is known, such as a key's, its first change waits with the
    // rest; Release asks for them all, joined, once it has finished.
    void Hold() { held_ = true; }
    void Release();
    // Qt has painted the surface: what was asked for shows.
    void Painted();
    // The system uncovered a part of the canvas: reset puts the background there, then paint
    // draws it again. A part beyond the canvas is cut to it; an empty one does nothing.
    void Expose(const QRect& exposed, const Area& reset, const std::function<void()>& paint);

private:
    QImage& canvas_;
    Area update_;
    QImage before_;  // the exposed part as it was, while an exposure runs
    QRect clip_;
    std::vector<QRect> asked_;  // changed since Qt last painted, none touching
    QRect first_;               // the one asked for at once; empty when none is
    bool exposing_ = false;
    bool held_ = false;
    bool shown_ = false;  // the surface has been painted at least once
};

}  // namespace rt
