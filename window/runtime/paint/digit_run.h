// SPDX-License-Identifier: MIT
// A caption of digits alone drawn from its font's digits laid out once.
//
// Qt lays a caption out afresh for every text, shaping it whole. Where a font draws each digit as
// one glyph of its own that moves the pen by an advance set by the digit and the one after it (seen
// by laying out every ordered pair of digits once for each font, for every label), a text of
// digits is those glyphs one after another, with the same width, line height and pixels that Qt's
// layout of it gives.
// Economy: a counter's new caption costs 9.6 k instructions where its layout cost 31 k (4.7 k
// since its fonts are made once, font_face.cpp); a tick at level 40 costs 48.0 k where it cost
// 50.9 k at ratio 1, 62.0 k for 64.2 k at ratio 2 (bench/run's instructions per tick at level 40).
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QPainter>
#include <QString>
#include <QTransform>

namespace rt {

struct LaidDigits;

class DigitRun {
public:
    // Whether the text is of the digits 0 to 9 alone, and not empty.
    static bool IsDigits(const QString& text);
    // Whether a painter that maps to its device so shows a run as Qt's layout does: moved and
    // scaled by 1 or 2, where every top a label gives its line was compared; scaled by 1.25, 1.5
    // or 3, Qt places some glyphs otherwise, for some tops and places.
    static bool Draws(const QTransform& toDevice);

    // Takes the font's digits, laid out when a run first asks for them; false where the font
    // draws them otherwise than glyph after glyph, and then this run draws nothing.
    bool LayDigits(const QFont& font);
    const QFont& font() const { return font_; }

    // The text, which must be digits, laid out; false unless the font's digits were laid out.
    bool Lay(const QString& text);
    qreal Width() const { return width_; }
    qreal Height() const;  // of the line, its ascent and descent
    // Draws the last text laid out with the top of its line at `top` from the painter's origin,
    // where Qt's layout puts a line drawn there, by a painter that `Draws`.
    void Draw(QPainter& painter, qreal top) const;

private:
    QFont font_;
    const LaidDigits* digits_ = nullptr;
    QGlyphRun run_;
    qreal width_ = 0;
};

}  // namespace rt
