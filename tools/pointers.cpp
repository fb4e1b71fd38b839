// SPDX-License-Identifier: MIT
// The pointers shown over the picture buttons; each notes its hot spot.
#include "tools/canvas.h"
#include "tools/figures.h"
#include "tools/glyphs.h"
#include "tools/pictures.h"

#include <cmath>

namespace assetgen {

namespace {

// Draws five 32 x 32 mouse pointers, each on a fresh image returned by value. Three are shapes
// given as predicates to FillWhere and then edged by Outline, which looks for opaque pixels and so
// has to run after the fill. The exit sign layers two octagons and stamped lettering, and the hand
// comes from a character map. Predicates see pixel centres, so a shape centred on a .5 coordinate
// is centred on a pixel.
constexpr int kSize = 32;

}  // namespace

// Hot spot (16, 15): the centre of the ring.
QImage StopPointer() {
    QImage img = Canvas(kSize, kSize, vga::kClear);
    constexpr double cx = 16.5;
    constexpr double cy = 15.5;
    FillWhere(img, vga::kBlack, [](double x, double y) {
        const double r = std::hypot(x - cx, y - cy);
        const bool ring = r <= 10.8 && r >= 7.5;
        // The slash reaches r < 8 and the ring starts at 7.5, so they overlap and no transparent
        // gap opens between them.
        const bool slash = r < 8 && std::abs((x - cx) - (y - cy)) <= 2.0;
        return ring || slash;
    });
    Outline(img, vga::kWhite);
    return img;
}

// Hot spot (15, 28): the tip.
QImage ContinuePointer() {
    QImage img = Canvas(kSize, kSize, vga::kClear);
    // The shaft covers columns 12 to 18. The head is 27 pixels wide in row 14 and loses one on
    // each side per row, down to the single pixel (15, 27). The outline then adds (15, 28), the
    // hot spot.
    FillWhere(img, vga::kGrey, [](double x, double y) {
        const double dx = std::abs(x - 15.5);
        const bool shaft = dx <= 3.5 && y >= 2 && y <= 15;
        const bool head = y >= 14 && dx <= 27.5 - y;
        return shaft || head;
    });
    Outline(img, vga::kBlack);
    return img;
}

// Hot spot (0, 0): the end of the top-left serif.
QImage EndPointer() {
    QImage img = Canvas(kSize, kSize, vga::kClear);
    FillWhere(img, vga::kBlack, [](double x, double y) {
        // Times-like: the falling stroke heavy, the rising one hairline.
        const bool heavy = ToSegment(x, y, 2.5, 1.5, 14.5, 18.5) <= 1.3;
        // The stroke moves 12 columns in 17 rows, so 0.55 across it is about 0.67 along a row.
        // That is more than the half pixel needed to catch a centre in each row, so the hairline
        // has no breaks.
        const bool hair = ToSegment(x, y, 14.5, 1.5, 2.5, 18.5) <= 0.55;
        // Each serif is one pixel high, in row 0 or row 19. The top left one covers columns 0 to 5
        // and so includes the hot spot.
        const bool serifs = (y < 1 && (x < 6 || (x > 11 && x < 17))) ||
                            (y > 19 && y < 20 && (x < 6 || (x > 11 && x < 18)));
        return heavy || hair || serifs;
    });
    Outline(img, vga::kWhite);
    return img;
}

// Hot spot (15, 15): the middle of the sign.
QImage ExitPointer() {
    QImage img = Canvas(kSize, kSize, vga::kClear);
    FillWhere(img, vga::kNavy, [](double x, double y) { return InOctagon(x, y, 0); });
    // Drawn over the navy octagon and one pixel smaller, it leaves a navy rim; in the other order
    // the rim would be lost.
    FillWhere(img, vga::kBlue, [](double x, double y) { return InOctagon(x, y, 1); });
    const Rows lettering = Word("EXIT", Capital);
    // "EXIT" is 5+1+5+1+4+1+6 = 23 columns wide, so it starts at (32 - 23) / 2 = 4 and fills rows
    // 12 to 18.
    Stamp(img, (kSize - WidthOf(lettering)) / 2, 12, lettering, vga::kWhite);
    return img;
}

// Hot spot (12, 1): the tip of the index finger.
QImage HandPointer() {
    // Each source line holds two picture rows, the upper one on the left, 32 rows of 32 characters
    // in all. The fingertip is the KKK in row 1, columns 11 to 13, with the hot spot in its
    // middle.
    const Rows hand = {
        "................................", "...........KKK..................",
        "..........KWWWK.................", "..........KWWWK.................",
        "..........KWWWK.................", "..........KWWWK.................",
        "..........KWWWK.................", "..........KWWWKKKK..............",
        "..........KWWWKWWWKKKK..........", "..........KWWWKWWWKWWWK.........",
        "..........KWWWKWWWKWWWKKK.......", "..........KWWWKWWWKWWWKWWK......",
        "..........KWWWKWWWKWWWKWWK......", "..........KWWWKWWWKWWWKWWK......",
        ".....KKK..KWWWWWWWWWWWWWWK......", "....KWWWK.KWWWWWWWWWWWWWWK......",
        "....KWWWWKKWWWWWWWWWWWWWWK......", ".....KWWWWWWWWWWWWWWWWWWWK......",
        ".....KWWWWWWWWWWWWWWWWWWWK......", "......KWWWWWWWWWWWWWWWWWWK......",
        ".......KWWWWWWWWWWWWWWWWWK......", "........KWWWWWWWWWWWWWWWK.......",
        ".........KWWWWWWWWWWWWWWK.......", "..........KWWWWWWWWWWWWK........",
        "..........KWWWWWWWWWWWWK........", "..........KWWWWWWWWWWWWK........",
        "..........KKKKKKKKKKKKKK........", "................................",
        "................................", "................................",
        "................................", "................................",
    };
    // The dots are not in the key and so become transparent. The black edge is part of the map, so
    // no Outline follows.
    return FromMap(hand, {{'K', vga::kBlack}, {'W', vga::kWhite}});
}

}  // namespace assetgen
