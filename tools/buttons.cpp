#include "tools/glyphs.h"
#include "tools/pictures.h"
#include "tools/raster.h"
#include "tools/shapes.h"

#include <cmath>

namespace assetgen {

namespace {

constexpr int kSize = 32;

QImage sign(std::string_view text) {
    QImage img = canvas(kSize, kSize, vga::clear);
    fillWhere(img, vga::maroon, [](double x, double y) { return inOctagon(x, y, 0); });
    fillWhere(img, vga::white, [](double x, double y) { return inOctagon(x, y, 1); });
    fillWhere(img, vga::red, [](double x, double y) { return inOctagon(x, y, 2); });
    const Rows lettering = word(text, capital);
    stamp(img, (kSize - widthOf(lettering)) / 2, 12, lettering, vga::white);
    return img;
}

}  // namespace

QImage startButton() {
    QImage img = canvas(kSize, kSize, vga::silver);
    // A raised face: light from the top left, two-pixel rim.
    fillRect(img, 0, 0, kSize, 1, vga::white);
    fillRect(img, 0, 0, 1, kSize, vga::white);
    fillRect(img, 1, 1, kSize - 2, 1, vga::white);
    fillRect(img, 1, 1, 1, kSize - 2, vga::white);
    fillRect(img, 0, kSize - 1, kSize, 1, vga::black);
    fillRect(img, kSize - 1, 0, 1, kSize, vga::black);
    fillRect(img, 1, kSize - 2, kSize - 2, 1, vga::grey);
    fillRect(img, kSize - 2, 1, 1, kSize - 2, vga::grey);
    // Downward triangle, its flat side at the top.
    auto triangle = [](double inset) {
        return [inset](double x, double y) {
            return y >= 10 + inset && std::abs(x - 16) <= (23 - y) * 1.1 - inset * 1.5;
        };
    };
    fillWhere(img, vga::black, triangle(0));
    fillWhere(img, vga::grey, triangle(1));
    return img;
}

QImage stopButton() {
    return sign("STOP");
}

QImage exitButton() {
    return sign("EXIT");
}

QImage continueButton() {
    QImage img = canvas(kSize, kSize, vga::clear);
    fillWhere(img, vga::red, [](double x, double y) {
        const bool shaft = std::abs(x - 16) <= 5 && y >= 3 && y <= 16;
        const bool head = y >= 15 && std::abs(x - 16) <= 29 - y;
        return (shaft || head) && x < 16;
    });
    fillWhere(img, vga::blue, [](double x, double y) {
        const bool shaft = std::abs(x - 16) <= 5 && y >= 3 && y <= 16;
        const bool head = y >= 15 && std::abs(x - 16) <= 29 - y;
        return (shaft || head) && x >= 16;
    });
    outline(img, vga::black);
    return img;
}

QImage endButton() {
    QImage img = canvas(kSize, kSize, vga::clear);
    fillWhere(img, vga::maroon, [](double x, double y) { return inDisc(x, y, 16, 16, 15.5); });
    fillWhere(img, vga::red, [](double x, double y) { return inDisc(x, y, 16, 16, 14.3); });
    fillWhere(img, vga::white, [](double x, double y) {
        const double dx = x - 16;
        const double dy = y - 16;
        const bool stroke = std::abs(dx - dy) <= 3.2 || std::abs(dx + dy) <= 3.2;
        return stroke && std::abs(dx) <= 8 && std::abs(dy) <= 8;
    });
    return img;
}

QImage fasterButton() {
    QImage img = canvas(kSize, kSize, vga::clear);
    fillRect(img, 12, 3, 8, 26, vga::blue);
    fillRect(img, 3, 12, 26, 8, vga::red);
    outline(img, vga::black);
    return img;
}

QImage slowerButton() {
    QImage img = canvas(kSize, kSize, vga::clear);
    fillRect(img, 3, 11, 26, 5, vga::red);
    fillRect(img, 3, 16, 26, 5, vga::blue);
    outline(img, vga::black);
    return img;
}

QImage windowIcon() {
    QImage img = canvas(kSize, kSize, vga::white);
    // A card with a grey rim and clipped corners.
    fillRect(img, 0, 0, kSize, 1, vga::grey);
    fillRect(img, 0, kSize - 1, kSize, 1, vga::grey);
    fillRect(img, 0, 0, 1, kSize, vga::grey);
    fillRect(img, kSize - 1, 0, 1, kSize, vga::grey);
    for (int x : {0, kSize - 1}) {
        for (int y : {0, kSize - 1})
            img.setPixel(x, y, vga::clear);
    }
    const Rows top = word("Var", iconLetter);
    const Rows bottom = word("nel", iconLetter);
    stamp(img, (kSize - widthOf(top)) / 2, 2, top, vga::red);
    stamp(img, (kSize - widthOf(bottom)) / 2, 11, bottom, vga::blue);
    // Three tiles in the colours of the first three kinds.
    const QRgb grounds[] = {vga::lime, vga::red, vga::blue};
    for (int i = 0; i < 3; ++i) {
        const int left = 1 + i * 10;
        fillRect(img, left, 20, 10, 10, vga::black);
        fillRect(img, left, 20, 9, 9, vga::white);
        fillRect(img, left + 1, 21, 8, 8, grounds[i]);
    }
    return img;
}

}  // namespace assetgen
