// SPDX-License-Identifier: MIT
// The picture buttons.
#include "tools/canvas.h"
#include "tools/figures.h"
#include "tools/glyphs.h"
#include "tools/pictures.h"

#include <cmath>

namespace assetgen {

namespace {

// Paints each button on its own 32 by 32 canvas in flat colours, where later paint covers earlier
// paint, so the order of fills is part of each design. Shapes are tested at pixel centres, so one
// centred on 16 comes out even across columns 15 and 16. Pictures finished with an outline keep a
// clear margin, since the outline takes up transparent pixels around the shape.
constexpr int kSize = 32;

// The red octagon must come last of the three, or it would be covered. Lettering too wide for the
// sign gets a negative start and is clipped at both sides.
QImage Sign(std::string_view text) {
    QImage img = Canvas(kSize, kSize, vga::kClear);
    FillWhere(img, vga::kMaroon, [](double x, double y) { return InOctagon(x, y, 0); });
    FillWhere(img, vga::kWhite, [](double x, double y) { return InOctagon(x, y, 1); });
    FillWhere(img, vga::kRed, [](double x, double y) { return InOctagon(x, y, 2); });
    const Rows lettering = Word(text, Capital);
    Stamp(img, (kSize - WidthOf(lettering)) / 2, 12, lettering, vga::kWhite);
    return img;
}

}  // namespace

QImage StartButton() {
    QImage img = Canvas(kSize, kSize, vga::kSilver);
    // A raised face: light from the top left, two-pixel rim.
    Fill(img, 0, 0, kSize, 1, vga::kWhite);
    Fill(img, 0, 0, 1, kSize, vga::kWhite);
    Fill(img, 1, 1, kSize - 2, 1, vga::kWhite);
    Fill(img, 1, 1, 1, kSize - 2, vga::kWhite);
    // The dark edges follow the light ones and so take the shared corners at top right and bottom
    // left.
    Fill(img, 0, kSize - 1, kSize, 1, vga::kBlack);
    Fill(img, kSize - 1, 0, 1, kSize, vga::kBlack);
    Fill(img, 1, kSize - 2, kSize - 2, 1, vga::kGrey);
    Fill(img, kSize - 2, 1, 1, kSize - 2, vga::kGrey);
    // Downward triangle, its flat side at the top.
    auto triangle = [](double inset) {
        // The inset is captured by value because the returned test outlives this call. With inset
        // 0 the row at y = 10.5 allows 13.75 either side of 16, which is 28 pixels; the row at
        // 22.5 allows 0.55, which is 2.
        return [inset](double x, double y) {
            return y >= 10 + inset && std::abs(x - 16) <= (23 - y) * 1.1 - inset * 1.5;
        };
    };
    FillWhere(img, vga::kBlack, triangle(0));
    FillWhere(img, vga::kGrey, triangle(1));
    return img;
}

QImage StopButton() {
    return Sign("STOP");
}

QImage ExitButton() {
    return Sign("EXIT");
}

QImage ContinueButton() {
    QImage img = Canvas(kSize, kSize, vga::kClear);
    FillWhere(img, vga::kRed, [](double x, double y) {
        // Shaft and head overlap in row 15, so no gap can open between them. The head narrows from
        // 28 pixels there to 2 in row 28.
        const bool shaft = std::abs(x - 16) <= 5 && y >= 3 && y <= 16;
        const bool head = y >= 15 && std::abs(x - 16) <= 29 - y;
        return (shaft || head) && x < 16;
    });
    FillWhere(img, vga::kBlue, [](double x, double y) {
        const bool shaft = std::abs(x - 16) <= 5 && y >= 3 && y <= 16;
        const bool head = y >= 15 && std::abs(x - 16) <= 29 - y;
        return (shaft || head) && x >= 16;
    });
    Outline(img, vga::kBlack);
    return img;
}

QImage EndButton() {
    QImage img = Canvas(kSize, kSize, vga::kClear);
    FillWhere(img, vga::kMaroon, [](double x, double y) { return InDisc(x, y, 16, 16, 15.5); });
    FillWhere(img, vga::kRed, [](double x, double y) { return InDisc(x, y, 16, 16, 14.3); });
    FillWhere(img, vga::kWhite, [](double x, double y) {
        const double dx = x - 16;
        const double dy = y - 16;
        // Two diagonal bands form the cross, cut to a square from column 8 to 23.
        const bool stroke = std::abs(dx - dy) <= 3.2 || std::abs(dx + dy) <= 3.2;
        return stroke && std::abs(dx) <= 8 && std::abs(dy) <= 8;
    });
    return img;
}

QImage FasterButton() {
    QImage img = Canvas(kSize, kSize, vga::kClear);
    Fill(img, 12, 3, 8, 26, vga::kBlue);
    // Painted second, so the 8 by 8 crossing is red.
    Fill(img, 3, 12, 26, 8, vga::kRed);
    Outline(img, vga::kBlack);
    return img;
}

QImage SlowerButton() {
    QImage img = Canvas(kSize, kSize, vga::kClear);
    Fill(img, 3, 11, 26, 5, vga::kRed);
    Fill(img, 3, 16, 26, 5, vga::kBlue);
    Outline(img, vga::kBlack);
    return img;
}

}  // namespace assetgen
