// SPDX-License-Identifier: MIT
// Which parts of a form's surface Qt must paint again, and the exposure that rebuilds a part.
//
// A drawing call outside an exposure asks Qt for the rectangle it changed: within a handler that
// holds the asks, as every handler of an event does, once the handler has finished, and at once
// otherwise (as Load's drawing, before the window shows). Changes that touch, such as the cells
// of a piece erased and drawn again, are asked for as one rectangle until Qt has painted them:
// painting and flushing cost most per rectangle and little per pixel.
// Economy: a key's changes asked once when its handler has finished, where each asked at once
// cost an arrow key 81.2 k instructions instead of 78.1 k at ratio 1, 94.3 k instead of 89.9 k at
// ratio 2 (bench/run's instructions per arrow key).
//
// An exposure runs Paint and makes its part hold the background with Paint's drawing over it.
// Paint mostly draws again what the canvas already holds, so the drawing calls of an exposure's
// Paint are kept, not carried out, and compared with those kept from the last Paint: the canvas
// is reset and drawn again only where they differ (before the first exposure, from the drawing
// since the canvas was reset), or where drawing since then, or a new background, left it
// otherwise. The system keeps what the window showed, so of that only the pixels that came out
// different are asked for; all of the part until the surface has been painted once.
// Economy: an uncovering of the whole window costs 196 k instructions where rebuilding all of it
// cost 802 k, and the start 0.85 M less (bench/run's instructions per uncovering, ratio 1).
#pragma once

#include <QImage>
#include <QRect>

#include <functional>
#include <vector>

#include "window/runtime/paint/picture.h"
#include "window/runtime/paint/raster.h"

namespace rt {

// One drawing call, in the canvas's pixels.
struct Drawing {
    enum Kind { kFill, kLine, kPicture };
    // Columns left..right of rows top..bottom, both ends included; a backward range is nothing.
    static Drawing Fill(int left, int top, int right, int bottom, QRgb rgb);
    // From (x1, y1) towards (x2, y2), the last pixel left out.
    static Drawing Line(int x1, int y1, int x2, int y2, QRgb rgb);
    // The picture, opaque, with its top-left corner at (left, top).
    static Drawing Picture(const StdPicture& picture, int left, int top);

    bool operator==(const Drawing& other) const;
    // Draws into the image within the clip; returns what it wrote, as the raster's calls do.
    QRect Carry(QImage& image, const QRect& clip) const;

    Kind kind;
    int x1, y1, x2, y2;
    QRgb rgb;
    const PictureBits* pixels;  // a picture's
    // The picture, for as long as the call that draws it; a kept drawing holds it elsewhere.
    const StdPicture* picture;
    QRect box;  // holds every pixel it may write
};

class Repainter {
public:
    using Area = std::function<void(const QRect&)>;

    // update asks Qt to paint a rectangle of the canvas again.
    Repainter(QImage& canvas, Area update);

    // The canvas has taken a new size, and is reset to the background before any drawing.
    void Resized();
    // The background is another: no part of the canvas may be taken as rebuilt.
    void BackgroundChanged();
    // Carries the drawing out, or while an exposure's Paint runs keeps it.
    void Draw(const Drawing& drawing);
    // Draw of Drawing::Picture, which a tile outside an exposure pays for without its kept form.
    void DrawPicture(const StdPicture& picture, int left, int top);
    // While a handler runs whose end is known, such as a key's, its changes wait; Release asks
    // for them all, joined, once it has finished.
    void Hold() { held_ = true; }
    void Release();
    // Qt has painted the surface: what was asked for shows.
    void Painted();
    // The system uncovered a part of the canvas: paint runs, and where the part is rebuilt reset
    // puts the background before Paint's drawing is carried out there. A part beyond the canvas
    // is cut to it; an empty one does nothing.
    void Expose(const QRect& exposed, const Area& reset, const std::function<void()>& paint);

private:
    // A drawing call changed this rectangle of the canvas; empty when it changed nothing.
    void Drew(const QRect& changed);
    // The changes asked for are no longer the last Paint's drawing.
    void Unlisted();
    // Asks for the changes held, and starts afresh.
    void AskHeld();
    // No part of the canvas may be taken as holding the listed drawing.
    void AllStale();
    // Adds the drawing, where it reaches the canvas, to a list, and its picture to theirs.
    void Keep(const Drawing& drawing, std::vector<Drawing>& into,
              std::vector<StdPicture>& pictures);

    QImage& canvas_;
    Area update_;
    QImage before_;             // the parts rebuilt as they were, while an exposure runs
    std::vector<QRect> asked_;  // changed since Qt last painted, none touching
    std::vector<QRect> told_;   // of those, the ones asked for at once
    // The last exposure's drawing, or until the first the drawing since the canvas was reset;
    // the canvas holds it over the background outside `stale_`.
    std::vector<Drawing> listed_;
    std::vector<Drawing> kept_;  // the drawing of the Paint that runs
    // The pictures of each, held so that a picture equal to one listed is the same picture.
    std::vector<StdPicture> listedPictures_, keptPictures_;
    std::vector<QRect> stale_;
    bool exposing_ = false;
    bool listing_ = false;  // no exposure since the canvas was reset: drawing goes on the list
    bool held_ = false;
    bool shown_ = false;  // the surface has been painted at least once
};

}  // namespace rt
