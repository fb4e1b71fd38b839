// SPDX-License-Identifier: MIT
#include "tools/canvas.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace assetgen {

namespace {

// Draws hard-edged pictures on ARGB images and then turns them into palette images. The drawing
// functions change the image in place and never blend: a pixel takes the new colour or keeps its
// old one. Conversion comes last and accepts only exact matches with this table, whose order also
// decides the order of the palette written out.
constexpr std::array<QRgb, 16> kClassic = {
    vga::kBlack, vga::kMaroon,  vga::kGreen, vga::kOlive, vga::kNavy, vga::kPurple,
    vga::kTeal,  vga::kSilver,  vga::kGrey,  vga::kRed,   vga::kLime, vga::kYellow,
    vga::kBlue,  vga::kFuchsia, vga::kAqua,  vga::kWhite,
};

bool IsInk(char c) {
    return c != '.' && c != ' ';
}

}  // namespace

// The fill is needed because a new QImage holds uninitialised pixels. The format keeps alpha,
// which the outline and the palette step rely on.
QImage Canvas(int width, int height, QRgb fill) {
    QImage img(width, height, QImage::Format_ARGB32);
    img.fill(fill);
    return img;
}

void FillWhere(QImage& img, QRgb colour, const std::function<bool(double x, double y)>& inside) {
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (inside(x + 0.5, y + 0.5)) img.setPixel(x, y, colour);
        }
    }
}

// Covers x up to but not including x + w, so x = 3 with w = 26 paints columns 3 to 28. Parts
// outside the image are dropped.
void Fill(QImage& img, int x, int y, int w, int h, QRgb colour) {
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) {
            if (img.valid(i, j)) img.setPixel(i, j, colour);
        }
    }
}

void Stamp(QImage& img, int x, int y, const Rows& rows, QRgb colour) {
    for (int j = 0; j < static_cast<int>(rows.size()); ++j) {
        const std::string& row = rows[j];
        for (int i = 0; i < static_cast<int>(row.size()); ++i) {
            if (IsInk(row[i]) && img.valid(x + i, y + j)) img.setPixel(x + i, y + j, colour);
        }
    }
}

// The longest row sets the width. Shorter rows and characters without a key keep the fallback
// colour, and if a character has two keys the later one wins.
QImage FromMap(const Rows& rows, const std::vector<Key>& key, QRgb otherwise) {
    int width = 0;
    for (const std::string& row : rows)
        width = std::max(width, static_cast<int>(row.size()));
    QImage img = Canvas(width, static_cast<int>(rows.size()), otherwise);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            for (const Key& k : key) {
                if (k.ch == rows[y][x]) img.setPixel(x, y, k.colour);
            }
        }
    }
    return img;
}

void Outline(QImage& img, QRgb colour) {
    // Neighbours are tested on this copy; testing the image being painted would let the outline
    // spread from its own new pixels. Diagonals do not count, so a single pixel gains four
    // neighbours, not eight.
    const QImage before = img;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(before.pixel(x, y)) != 0) continue;
            bool touches = false;
            for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                touches = touches || (before.valid(x + dx, y + dy) &&
                                      qAlpha(before.pixel(x + dx, y + dy)) != 0);
            }
            if (touches) img.setPixel(x, y, colour);
        }
    }
}

QImage ToSixteenColours(const QImage& argb) {
    const QImage src = argb.convertToFormat(QImage::Format_ARGB32);
    // Palette order is fixed (classic order, transparent last) so that the files come out byte for
    // byte the same on every run.
    std::array<bool, 17> used{};
    for (int y = 0; y < src.height(); ++y) {
        for (int x = 0; x < src.width(); ++x) {
            const QRgb p = src.pixel(x, y);
            // Any fully transparent pixel counts as the one clear entry, whatever its colour bits.
            if (qAlpha(p) == 0) {
                used[16] = true;
                continue;
            }
            bool found = false;
            for (size_t i = 0; i < kClassic.size(); ++i) {
                if (p == kClassic[i]) used[i] = found = true;
            }
            if (!found) {
                throw std::runtime_error("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                         ") is not a classic colour");
            }
        }
    }
    QList<QRgb> table;
    std::array<int, 17> index{};
    for (size_t i = 0; i < used.size(); ++i) {
        if (!used[i]) continue;
        // Packs the used colours without gaps. If only slots 0, 9 and 16 occur, they become 0, 1
        // and 2.
        index[i] = static_cast<int>(table.size());
        table.append(i < kClassic.size() ? kClassic[i] : vga::kClear);
    }
    // Reached only when all sixteen colours and transparency occur together.
    if (table.size() > 16) throw std::runtime_error("more than sixteen colours");

    QImage out(src.size(), QImage::Format_Indexed8);
    // The table must be in place before pixels are set, as QImage rejects an index beyond it.
    out.setColorTable(table);
    for (int y = 0; y < src.height(); ++y) {
        for (int x = 0; x < src.width(); ++x) {
            const QRgb p = src.pixel(x, y);
            // Transparent pixels skip the search and keep slot 16; opaque ones are sure to match,
            // since the first pass threw otherwise.
            size_t slot = 16;
            for (size_t i = 0; qAlpha(p) != 0 && i < kClassic.size(); ++i) {
                if (p == kClassic[i]) slot = i;
            }
            out.setPixel(x, y, static_cast<uint>(index[slot]));
        }
    }
    return out;
}

}  // namespace assetgen
