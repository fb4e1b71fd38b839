// SPDX-License-Identifier: MIT
#include "window/runtime/paint/digit_run.h"

#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QTextLayout>

#include <array>
#include <map>

#include "window/runtime/paint/caption_line.h"

namespace rt {

// A font's digits: their glyphs, and the pen's move from a digit to the next, kerned as the pair
// is (Times kerns "11"), and from a digit that ends the text.
struct LaidDigits {
    // Set only once LayOut has passed all its checks; while it is false the other fields may be
    // half filled and must not be used.
    bool glyphAfterGlyph = false;
    std::array<quint32, 10> glyphs{};
    std::array<std::array<qreal, 10>, 10> kerned{};
    std::array<qreal, 10> alone{};
    qreal ascent = 0;
    qreal descent = 0;
};

namespace {

// Every ordered pair of digits, each once.
constexpr char16_t kPairs[] =
    u"00102030405060708091121314151617181922324252627282933435363738394454647484955657585966768697"
    u"787988990";

// Lays out one text that holds all the pairs and reads each pen move off the glyph positions. Any
// early return leaves the font marked as one whose digits cannot be placed singly.
LaidDigits LayOut(const QFont& font) {
    LaidDigits laid;
    const QString pairs = QString::fromUtf16(kPairs);
    QTextLayout layout(pairs, font);
    const QTextLine line = LayOutOneLine(layout);
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // A run has a single raw font, and so has the run that Lay fills.
    if (runs.size() != 1) return laid;
    const QList<quint32> glyphs = runs[0].glyphIndexes();
    const QList<QPointF> positions = runs[0].positions();
    // Glyphs must match characters one to one, or the index below would pair a digit with
    // another's glyph.
    if (glyphs.size() != pairs.size() || positions.size() != pairs.size()) return laid;
    std::array<bool, 10> met{};
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        const int digit = pairs[i].unicode() - u'0';
        // Lay starts at x = 0 and puts every glyph on the baseline, so a font that does otherwise
        // is refused.
        if (positions[i].y() != line.ascent() || (i == 0 && positions[i].x() != 0)) return laid;
        // A digit whose glyph changes with its neighbours does not fit a table of one glyph per
        // digit.
        if (met[digit] && glyphs[i] != laid.glyphs[digit]) return laid;
        met[digit] = true;
        laid.glyphs[digit] = glyphs[i];
        if (i + 1 < pairs.size())
            laid.kerned[digit][pairs[i + 1].unicode() - u'0'] =
                positions[i + 1].x() - positions[i].x();
    }
    // A digit that ends the text moves the pen by its own advance, kerned to nothing.
    std::array<QPointF, 10> advances;
    if (!runs[0].rawFont().advancesForGlyphIndexes(laid.glyphs.data(), advances.data(), 10))
        return laid;
    for (int digit = 0; digit < 10; ++digit)
        laid.alone[digit] = advances[digit].x();
    // The layout's own width must agree exactly with the advance just read, tested on the digit
    // that ends the text.
    if (line.naturalTextWidth() - positions.back().x() != laid.alone[pairs.back().unicode() - u'0'])
        return laid;
    laid.ascent = line.ascent();
    laid.descent = line.descent();
    laid.glyphAfterGlyph = true;
    return laid;
}

}  // namespace

// Lay indexes its tables by digit unchecked, so text must pass this test first. Only ASCII 0 to 9
// count.
bool DigitRun::IsDigits(const QString& text) {
    if (text.isEmpty()) return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

bool DigitRun::Draws(const QTransform& toDevice) {
    const qreal scale = toDevice.m11();
    // Moves are allowed, as their type ranks below TxScale; rotation, shear and unequal scales are
    // not.
    return toDevice.type() <= QTransform::TxScale && toDevice.m22() == scale &&
           (scale == 1 || scale == 2);
}

bool DigitRun::LayDigits(const QFont& font) {
    // Plain figures by the font's description, which outlive every font and face.
    static std::map<QString, LaidDigits> laid;
    font_ = font;
    const QString key = font.key();
    auto found = laid.find(key);
    // A refused font is stored as well, so it is not laid out again.
    if (found == laid.end()) found = laid.emplace(key, LayOut(font)).first;
    // The pointer stays valid as fonts are added, since a std::map does not move its elements.
    digits_ = found->second.glyphAfterGlyph ? &found->second : nullptr;
    if (!digits_) return false;
    // Only the font changes here; the run keeps its former glyphs and positions until the next
    // Lay.
    run_.setRawFont(QRawFont::fromFont(font));
    return true;
}

bool DigitRun::Lay(const QString& text) {
    if (!digits_) return false;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    glyphs.reserve(text.size());
    positions.reserve(text.size());
    qreal x = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int digit = text[i].unicode() - u'0';
        glyphs.append(digits_->glyphs[digit]);
        positions.append(QPointF(x, digits_->ascent));
        // For "117" the glyphs stand at 0, kerned[1][1] and that plus kerned[1][7]; alone[7] then
        // completes the width.
        x += i + 1 < text.size() ? digits_->kerned[digit][text[i + 1].unicode() - u'0']
                                 : digits_->alone[digit];
    }
    run_.setGlyphIndexes(glyphs);
    run_.setPositions(positions);
    width_ = x;
    return true;
}

qreal DigitRun::Height() const {
    return digits_ ? digits_->ascent + digits_->descent : 0;
}

void DigitRun::Draw(QPainter& painter, qreal top) const {
    // The positions already include the ascent, so top is the line's upper edge, not its baseline.
    painter.drawGlyphRun(QPointF(0, top), run_);
}

}  // namespace rt
