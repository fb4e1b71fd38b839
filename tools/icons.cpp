// SPDX-License-Identifier: MIT
// The window icon and its pixel versions for the desktop: a white card with a grey rim and clipped
// corners, the game's name in red and blue lettering, three small tiles below it. The smooth
// versions are drawn from the same design in scalable_icon.cpp.
#include "tools/canvas.h"
#include "tools/glyphs.h"
#include "tools/pictures.h"

#include <stdexcept>
#include <string>

namespace assetgen {

namespace {

struct Card {
    int size;
    Rows top, bottom;       // the lettering: "Var" in red above "nel" in blue
    int topY, bottomY;      // the rows where each word starts
    int tileY, tile, step;  // the tiles' top row, their side and the distance of their left edges
};

QImage Draw(const Card& card) {
    const int n = card.size;
    QImage img = Canvas(n, n, vga::kWhite);
    Fill(img, 0, 0, n, 1, vga::kGrey);
    Fill(img, 0, n - 1, n, 1, vga::kGrey);
    Fill(img, 0, 0, 1, n, vga::kGrey);
    Fill(img, n - 1, 0, 1, n, vga::kGrey);
    for (int x : {0, n - 1}) {
        for (int y : {0, n - 1})
            img.setPixel(x, y, vga::kClear);
    }
    Stamp(img, (n - WidthOf(card.top)) / 2, card.topY, card.top, vga::kRed);
    Stamp(img, (n - WidthOf(card.bottom)) / 2, card.bottomY, card.bottom, vga::kBlue);
    // In the colours of the first three kinds, lit from the top left like the game's tiles.
    const QRgb grounds[] = {vga::kLime, vga::kRed, vga::kBlue};
    for (int i = 0; i < 3; ++i) {
        const int left = 1 + i * card.step;
        Fill(img, left, card.tileY, card.tile, card.tile, vga::kBlack);
        Fill(img, left, card.tileY, card.tile - 1, card.tile - 1, vga::kWhite);
        Fill(img, left + 1, card.tileY + 1, card.tile - 2, card.tile - 2, grounds[i]);
    }
    return img;
}

// A pixel picture enlarged by num/den without smoothing: each target pixel takes the source pixel
// under it, so at 3/2 a stroke of two pixels becomes one of three.
Rows Enlarged(const Rows& rows, int num, int den) {
    Rows out;
    const int w = WidthOf(rows) * num / den;
    const int h = static_cast<int>(rows.size()) * num / den;
    for (int y = 0; y < h; ++y) {
        const std::string& source = rows[static_cast<size_t>(y * den / num)];
        std::string line;
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(x * den / num);
            line += i < source.size() ? source[i] : '.';
        }
        out.push_back(line);
    }
    return out;
}

}  // namespace

QImage WindowIcon() {
    return Draw({32, Word("Var", IconLetter), Word("nel", IconLetter), 2, 11, 20, 10, 10});
}

QImage DesktopIcon(int size) {
    switch (size) {
        case 16:
            return Draw(
                {16, Word("Var", SmallIconLetter), Word("nel", SmallIconLetter), 2, 7, 11, 4, 5});
        case 32:
            return WindowIcon();
        case 48:
            return Draw({48, Enlarged(Word("Var", IconLetter), 3, 2),
                         Enlarged(Word("nel", IconLetter), 3, 2), 3, 16, 30, 15, 15});
        case 64:
        case 128:
        case 256:
            return SmoothIcon(size);
    }
    throw std::out_of_range("no desktop icon of " + std::to_string(size) + " pixels");
}

}  // namespace assetgen
