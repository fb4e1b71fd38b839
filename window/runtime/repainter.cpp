// SPDX-License-Identifier: MIT
#include "window/runtime/repainter.h"

#include <algorithm>
#include <utility>

#include "window/runtime/raster.h"

namespace rt {

Repainter::Repainter(QImage& canvas, Area update)
    : canvas_(canvas), update_(std::move(update)), clip_(canvas.rect()) {}

void Repainter::Resized() {
    before_ = QImage(canvas_.size(), QImage::Format_RGB32);
    clip_ = canvas_.rect();
}

namespace {

// QRect's own tests and union are calls into Qt, which cost a drawing call more than the rest
// of its bookkeeping; these compare the corners of rectangles that are not empty.
bool Holds(const QRect& outer, const QRect& inner) {
    return outer.left() <= inner.left() && inner.right() <= outer.right() &&
           outer.top() <= inner.top() && inner.bottom() <= outer.bottom();
}

// Whether two rectangles overlap or lie side by side, edge or corner.
bool Touch(const QRect& a, const QRect& b) {
    return a.left() <= b.right() + 1 && b.left() <= a.right() + 1 && a.top() <= b.bottom() + 1 &&
           b.top() <= a.bottom() + 1;
}

QRect Union(const QRect& a, const QRect& b) {
    return QRect(QPoint(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
                 QPoint(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
}

}  // namespace

void Repainter::Drew(const QRect& changed) {
    if (exposing_ || changed.isEmpty()) return;
    for (const QRect& asked : asked_)
        if (Holds(asked, changed)) return;
    QRect joined = changed;
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = asked_.begin(); it != asked_.end();) {
            if (Touch(*it, joined)) {
                joined = Union(joined, *it);
                it = asked_.erase(it);
                grew = true;
            } else {
                ++it;
            }
        }
    }
    asked_.push_back(joined);
    if (first_.isEmpty() && !held_) {
        first_ = joined;
        update_(joined);
    }
}

void Repainter::HandOver() {
    // Qt joins what it is asked for into a region; a joined rectangle covers the parts of it
    // asked for before.
    for (const QRect& changed : asked_)
        if (changed != first_) update_(changed);
    first_ = QRect();
    asked_.clear();
}

void Repainter::Release() {
    held_ = false;
    HandOver();
}

void Repainter::Painted() {
    shown_ = true;
    first_ = QRect();
    asked_.clear();
}

void Repainter::Expose(const QRect& exposed, const Area& reset,
                       const std::function<void()>& paint) {
    // Changes made while the window could not be painted go with the exposure's.
    HandOver();
    const QRect part = exposed & canvas_.rect();
    if (part.isEmpty()) return;
    // The whole canvas is reset in full, so it may trade places with the copy.
    if (shown_ && part == canvas_.rect())
        canvas_.swap(before_);
    else if (shown_)
        CopyPicture(before_, part, canvas_, 0, 0);
    reset(part);
    clip_ = part;
    exposing_ = true;
    paint();
    exposing_ = false;
    clip_ = canvas_.rect();
    const QRect changed = shown_ ? Differences(before_, canvas_, part) : part;
    if (!changed.isEmpty()) update_(changed);
}

}  // namespace rt
