// SPDX-License-Identifier: MIT
#include "window/runtime/repainter.h"

#include <utility>

#include "window/runtime/raster.h"

namespace rt {

Repainter::Repainter(QImage& canvas, Area update)
    : canvas_(canvas), update_(std::move(update)), clip_(canvas.rect()) {}

void Repainter::Resized() {
    before_ = QImage(canvas_.size(), QImage::Format_RGB32);
    clip_ = canvas_.rect();
}

void Repainter::Drew(const QRect& changed) {
    if (exposing_ || changed.isEmpty()) return;
    for (const QRect& asked : asked_)
        if (asked.contains(changed)) return;
    QRect joined = changed;
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = asked_.begin(); it != asked_.end();) {
            if (it->adjusted(-1, -1, 1, 1).intersects(joined)) {
                joined |= *it;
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
