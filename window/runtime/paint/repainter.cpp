// SPDX-License-Identifier: MIT
#include "window/runtime/paint/repainter.h"

#include <algorithm>
#include <utility>

#include "window/runtime/paint/picture_data.h"
#include "window/runtime/paint/raster.h"

namespace rt {

namespace {

// Rectangles kept apart before they are taken as their bounding box: the rebuild passes over
// the drawing once for each.
constexpr std::size_t kMostApart = 16;
// How far ahead a drawing is looked for when the drawing of two Paints parts ways.
constexpr std::size_t kLookAhead = 32;
// The most drawing calls listed before the first exposure; past them it is all rebuilt.
constexpr std::size_t kMostListed = 4096;

// QRect's own tests and union are calls into Qt, which cost more than the rest of a drawing
// call's bookkeeping; these compare the corners of rectangles that are not empty.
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

// Adds the rectangle, not empty, to rectangles none of which touch, joining it with each it
// touches, corners included, until none does. Returns what it became; empty when one of them
// already holds it.
QRect Join(std::vector<QRect>& rects, const QRect& rect) {
    for (const QRect& kept : rects)
        if (Holds(kept, rect)) return QRect();
    QRect joined = rect;
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = rects.begin(); it != rects.end();) {
            if (Touch(*it, joined)) {
                joined = Union(joined, *it);
                it = rects.erase(it);
                grew = true;
            } else {
                ++it;
            }
        }
    }
    rects.push_back(joined);
    return joined;
}

// Join, with the rectangles taken as one once there are many.
void Gather(std::vector<QRect>& rects, const QRect& rect) {
    if (rect.isEmpty()) return;
    Join(rects, rect);
    if (rects.size() <= kMostApart) return;
    QRect all;
    for (const QRect& r : rects)
        all |= r;
    rects.assign(1, all);
}

// QRect::intersects, without the call into Qt that the drawing of a Paint pays for each.
bool Overlap(const QRect& a, const QRect& b) {
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
           b.top() <= a.bottom() && !a.isEmpty() && !b.isEmpty();
}

// Adds to boxes those of the drawings of `was` and of `now` that a sequence common to both
// leaves out. Elsewhere the same drawings write each pixel in the same order in both, so it comes
// out the same.
void Unmatched(const std::vector<Drawing>& was, const std::vector<Drawing>& now,
               std::vector<QRect>& boxes) {
    // How many drawings of `in` from `from` on come before one equal to the drawing; kLookAhead
    // when none does near enough.
    const auto before = [](const std::vector<Drawing>& in, std::size_t from, const Drawing& d) {
        const std::size_t end = std::min(in.size(), from + kLookAhead);
        for (std::size_t k = from; k < end; ++k)
            if (in[k] == d) return k - from;
        return kLookAhead;
    };
    std::size_t i = 0, j = 0;
    while (i < was.size() && j < now.size()) {
        if (was[i] == now[j]) {
            ++i;
            ++j;
            continue;
        }
        // The fewer of: drawings new in `now` before was[i], or gone from `was` before now[j].
        const std::size_t added = before(now, j, was[i]);
        const std::size_t gone = before(was, i, now[j]);
        if (added < kLookAhead && added <= gone) {
            for (const std::size_t end = j + added; j < end; ++j)
                boxes.push_back(now[j].box);
        } else if (gone < kLookAhead) {
            for (const std::size_t end = i + gone; i < end; ++i)
                boxes.push_back(was[i].box);
        } else {
            boxes.push_back(was[i++].box);
            boxes.push_back(now[j++].box);
        }
    }
    for (; i < was.size(); ++i)
        boxes.push_back(was[i].box);
    for (; j < now.size(); ++j)
        boxes.push_back(now[j].box);
}

}  // namespace

Drawing Drawing::Fill(int left, int top, int right, int bottom, QRgb rgb) {
    return {kFill, left, top, right, bottom, rgb, nullptr, nullptr, Box(left, top, right, bottom)};
}

Drawing Drawing::Line(int x1, int y1, int x2, int y2, QRgb rgb) {
    const QRect box = Box(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
    return {kLine, x1, y1, x2, y2, rgb, nullptr, nullptr, box};
}

Drawing Drawing::Picture(const StdPicture& picture, int left, int top) {
    Drawing drawing{kPicture, left, top, 0, 0, 0, nullptr, &picture, QRect()};
    if (const StdPicture::Data* data = picture.data()) {
        drawing.pixels = &data->pixels;
        drawing.box = QRect(left, top, data->pixels.width, data->pixels.height);
    }
    return drawing;
}

QRect Drawing::Carry(QImage& image, const QRect& clip) const {
    switch (kind) {
        case kFill:
            return FillRect(image, clip, x1, y1, x2, y2, rgb);
        case kLine:
            return DrawLine(image, clip, x1, y1, x2, y2, rgb);
        case kPicture:
            return pixels ? CopyPicture(image.bits(), image.bytesPerLine(), clip, *pixels, x1, y1)
                          : QRect();
    }
    return QRect();
}

bool Drawing::operator==(const Drawing& other) const {
    return kind == other.kind && x1 == other.x1 && y1 == other.y1 && x2 == other.x2 &&
           y2 == other.y2 && rgb == other.rgb && pixels == other.pixels;
}

Repainter::Repainter(QImage& canvas, Area update) : canvas_(canvas), update_(std::move(update)) {}

void Repainter::Resized() {
    before_ = QImage(canvas_.size(), QImage::Format_RGB32);
    listed_.clear();
    listedPictures_.clear();
    stale_.clear();
    listing_ = true;
}

void Repainter::BackgroundChanged() {
    AllStale();
}

void Repainter::AllStale() {
    stale_.assign(1, canvas_.rect());
    listing_ = false;
}

void Repainter::Draw(const Drawing& drawing) {
    if (!exposing_) {
        Drew(drawing.Carry(canvas_, canvas_.rect()));
        if (!listing_) return;
        // Drawn over the background alone: the first exposure need not draw it again.
        Keep(drawing, listed_, listedPictures_);
        if (listed_.size() > kMostListed) AllStale();
        return;
    }
    Keep(drawing, kept_, keptPictures_);
}

void Repainter::DrawPicture(const StdPicture& picture, int left, int top) {
    if (exposing_ || listing_) return Draw(Drawing::Picture(picture, left, top));
    if (const StdPicture::Data* data = picture.data())
        Drew(CopyPicture(canvas_.bits(), canvas_.bytesPerLine(), canvas_.rect(), data->pixels, left,
                         top));
}

void Repainter::Keep(const Drawing& drawing, std::vector<Drawing>& into,
                     std::vector<StdPicture>& pictures) {
    if (!Overlap(drawing.box, canvas_.rect())) return;
    into.push_back(drawing);
    into.back().picture = nullptr;
    if (drawing.picture) pictures.push_back(*drawing.picture);
}

void Repainter::Drew(const QRect& changed) {
    if (changed.isEmpty()) return;
    const QRect joined = Join(asked_, changed);
    if (joined.isEmpty() || held_) return;
    update_(joined);
    told_.push_back(joined);
}

void Repainter::Unlisted() {
    if (listing_) return;
    for (const QRect& changed : asked_)
        Gather(stale_, changed);
}

void Repainter::AskHeld() {
    Unlisted();
    // Qt joins what it is asked for into a region; a joined rectangle covers the parts of it
    // asked for before.
    for (const QRect& changed : asked_)
        if (std::find(told_.begin(), told_.end(), changed) == told_.end()) update_(changed);
    asked_.clear();
    told_.clear();
}

void Repainter::Release() {
    held_ = false;
    AskHeld();
}

void Repainter::Painted() {
    Unlisted();
    shown_ = true;
    asked_.clear();
    told_.clear();
}

void Repainter::Expose(const QRect& exposed, const Area& reset,
                       const std::function<void()>& paint) {
    // Changes held when the system uncovers a part go with the exposure's.
    AskHeld();
    const QRect part = exposed & canvas_.rect();
    if (part.isEmpty()) return;
    listing_ = false;
    kept_.clear();
    keptPictures_.clear();
    exposing_ = true;
    paint();
    exposing_ = false;

    // Where the canvas may not hold the new drawing over the background: rebuilt in the part,
    // and stale beyond it.
    std::vector<QRect> boxes = stale_;
    Unmatched(listed_, kept_, boxes);
    std::vector<QRect> rebuilt, stale;
    for (const QRect& box : boxes) {
        const QRect within = box & canvas_.rect();
        Gather(rebuilt, within & part);
        if (!part.contains(within)) Gather(stale, within);
    }
    for (const QRect& area : rebuilt) {
        if (shown_) CopyPicture(before_, area, canvas_, 0, 0);
        reset(area);
        for (const Drawing& drawing : kept_)
            if (Overlap(drawing.box, area)) drawing.Carry(canvas_, area);
        if (!shown_) continue;
        const QRect changed = Differences(before_, canvas_, area);
        if (!changed.isEmpty()) update_(changed);
    }
    if (!shown_) update_(part);
    listed_.swap(kept_);
    listedPictures_.swap(keptPictures_);
    stale_.swap(stale);
}

}  // namespace rt
