// SPDX-License-Identifier: MIT
// The tiles: a bevelled square in the kind's ground colour with its numeral and a scatter of short
// marks along the inner edge; the empty tile is plain black.
#include "tools/canvas.h"
#include "tools/glyphs.h"
#include "tools/pictures.h"

#include <array>
#include <stdexcept>

namespace assetgen {

namespace {

constexpr int kSize = 23;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

struct Look {
    QRgb ground;
    QRgb digit;
    QRgb marks;
};

constexpr std::array<Look, 8> kLooks = {{
    {0xFF808080, 0, 0},
    {0xFF00FF00, 0xFFFF0000, 0xFFFF8080},
    {0xFFFF0000, 0xFF00FF00, 0xFF00FF80},
    {0xFF0000FF, 0xFFFFFFFF, 0xFFC0C0C0},
    {0xFF0000FF, 0xFFEBAFE0, 0xFFFF9DFF},
    {0xFFFF0000, 0xFF00FFFF, 0xFF80FFFF},
    {0xFFFF0080, 0xFFFFFF00, 0xFFFFFF80},
    {0xFFFF00FF, 0xFF00FF00, 0xFF00FF80},
}};

// The digit box sits in rows 5..17 and columns 7..16, the middle of rows 3..19 and columns 5..18,
// which leaves a blank line between it and the marks.
constexpr int kDigitLeft = 7;
constexpr int kDigitTop = 5;

// Light falls from the top left: white on the upper and left sides, black on the lower and right
// ones. Returns 0 for the ground.
QRgb Bevel(int x, int y) {
    if (y == 0) return kWhite;
    if (y == 1) return x == 22 ? kBlack : kWhite;
    if (y <= 3) {
        if (x <= 3) return kWhite;
        if (x == 19 && y == 2) return kWhite;
        return x >= 19 ? kBlack : 0;
    }
    if (y <= 18) {
        if (x <= 1) return kWhite;
        return x >= 21 ? kBlack : 0;
    }
    if (y == 19) {
        if (x <= 2) return kWhite;
        return x == 3 || x >= 19 ? kBlack : 0;
    }
    if (y == 20) {
        if (x <= 1) return kWhite;
        return x <= 3 || x >= 19 ? kBlack : 0;
    }
    if (y == 21) return x <= 1 ? kWhite : kBlack;
    return x == 0 ? kWhite : kBlack;
}

// Two strokes per side, one in each half, so that no two strokes touch and each kind gets its own
// scatter.
void DrawMarks(QImage& img, int kind, QRgb colour) {
    auto pick = [kind](int side, int slot, int span) {
        return static_cast<int>(Hash32(static_cast<std::uint32_t>(kind * 64 + side * 8 + slot)) %
                                static_cast<std::uint32_t>(span));
    };
    for (int slot = 0; slot < 2; ++slot) {
        // Left and right edges: horizontal strokes in rows 5..10 or 12..17.
        const int leftRow = 5 + slot * 7 + pick(0, slot, 6);
        Fill(img, 2, leftRow, 3 + pick(1, slot, 2), 1, colour);
        const int rightRow = 5 + slot * 7 + pick(2, slot, 6);
        const int rightLen = 2 + pick(3, slot, 2);
        Fill(img, 21 - rightLen, rightRow, rightLen, 1, colour);
        // Top and bottom edges: vertical strokes in columns 4..10 or 12..18.
        Fill(img, 4 + slot * 8 + pick(4, slot, 7), 2, 1, 2, colour);
        Fill(img, 4 + slot * 8 + pick(5, slot, 7), 19, 1, 2, colour);
    }
}

}  // namespace

QImage Tile(int kind) {
    if (kind < 0 || kind > 7) throw std::out_of_range("no tile kind");
    const Look& look = kLooks[static_cast<size_t>(kind)];
    QImage img = Canvas(kSize, kSize, look.ground);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (const QRgb b = Bevel(x, y)) img.setPixel(x, y, b);
        }
    }
    if (kind > 0) {
        const Rows& glyph = Digit(kind);
        Stamp(img, kDigitLeft, kDigitTop, glyph, look.digit);
        DrawMarks(img, kind, look.marks);
    }
    return img.convertToFormat(QImage::Format_RGB888);
}

QImage EmptyTile() {
    QImage img(kSize, kSize, QImage::Format_RGB888);
    img.fill(kBlack);
    return img;
}

}  // namespace assetgen
