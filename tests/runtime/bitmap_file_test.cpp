// SPDX-License-Identifier: MIT
// A bitmap is used where it lies only when its header says it can be: an opaque one as RGB32, one
// whose masks give blue, green, red and alpha a byte each as ARGB32, its alpha straight; any other
// header, and a file cut short, gives no image.
#include <gtest/gtest.h>

#include <QImage>
#include <QtEndian>

#include <functional>
#include <vector>

#include "window/runtime/paint/bitmap_file.h"

namespace {

// Two by two pixels: opaque red, half-covered blue (straight: its colour whole, as no
// premultiplied pixel could hold it), a transparent pixel that keeps a colour, quarter-covered
// white.
constexpr QRgb kPixels[] = {0xFFFF0000, 0x800000FF, 0x0000FF00, 0x40FFFFFF};

// A top-down 2 x 2 bitmap of kPixels in a buffer of words, so that its pixels lie at a 4-byte
// boundary: with alpha under a BITMAPV5HEADER, its pixels at 144; opaque under a
// BITMAPINFOHEADER, at 64.
struct Bitmap {
    explicit Bitmap(bool alpha) : pixelsAt(alpha ? 144 : 64), size(pixelsAt + 16) {
        words.assign(static_cast<size_t>(size / 4), 0);
        bytes()[0] = 'B';
        bytes()[1] = 'M';
        Put(2, static_cast<quint32>(size));
        Put(10, static_cast<quint32>(pixelsAt));
        Put(14, alpha ? 124 : 40);
        Put(18, 2);
        Put(22, static_cast<quint32>(-2));  // top-down
        Put(26, 1 | 32 << 16);              // one plane, 32 bits a pixel
        Put(30, alpha ? 3 : 0);             // BI_BITFIELDS or BI_RGB
        if (alpha) {
            Put(54, 0x00FF0000);
            Put(58, 0x0000FF00);
            Put(62, 0x000000FF);
            Put(66, 0xFF000000);
            Put(70, 0x73524742);  // LCS_sRGB
        }
        for (int i = 0; i < 4; ++i)
            Put(pixelsAt + 4 * i, alpha ? kPixels[i] : kPixels[i] | 0xFF000000);
    }
    uchar* bytes() { return reinterpret_cast<uchar*>(words.data()); }
    void Put(int at, quint32 value) { qToLittleEndian(value, bytes() + at); }
    QImage InPlace() { return rt::BitmapInPlace(bytes(), size); }

    int pixelsAt;
    qint64 size;
    std::vector<quint32> words;
};

TEST(BitmapFile, ABitmapThatFitsIsUsedWhereItLiesWithItsAlpha) {
    const struct {
        const char* name;
        bool alpha;
        QImage::Format format;
    } cases[] = {
        {"with alpha", true, QImage::Format_ARGB32},
        {"opaque", false, QImage::Format_RGB32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bitmap bitmap(c.alpha);
        const QImage image = bitmap.InPlace();
        ASSERT_EQ(image.size(), QSize(2, 2));
        EXPECT_EQ(image.format(), c.format);
        EXPECT_EQ(image.constBits(), bitmap.bytes() + bitmap.pixelsAt) << "copied";
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(image.pixel(i % 2, i / 2), c.alpha ? kPixels[i] : kPixels[i] | 0xFF000000)
                << "pixel " << i;
    }
}

TEST(BitmapFile, ABitmapWhoseHeaderSaysOtherwiseIsNotUsed) {
    const struct {
        const char* name;
        bool alpha;
        std::function<void(Bitmap&)> change;
    } cases[] = {
        {"no alpha mask", true, [](Bitmap& b) { b.Put(66, 0); }},
        {"red and blue masks swapped", true,
         [](Bitmap& b) {
             b.Put(54, 0x000000FF);
             b.Put(62, 0x00FF0000);
         }},
        {"masks of alpha, red, green, blue bytes", true,
         [](Bitmap& b) {
             b.Put(54, 0x0000FF00);
             b.Put(58, 0x00FF0000);
             b.Put(62, 0xFF000000);
             b.Put(66, 0x000000FF);
         }},
        {"masks under a BITMAPINFOHEADER, which holds no alpha", true,
         [](Bitmap& b) { b.Put(14, 40); }},
        {"BI_ALPHABITFIELDS", true, [](Bitmap& b) { b.Put(30, 6); }},
        {"pixels within the header", true, [](Bitmap& b) { b.Put(10, 136); }},
        {"a header longer than the file", true, [](Bitmap& b) { b.Put(14, 0xFFFFFFF0); }},
        {"pixels off a 4-byte boundary", true, [](Bitmap& b) { b.Put(10, 141); }},
        {"cut short by a word", true, [](Bitmap& b) { b.size -= 4; }},
        {"rows beyond any file", true,
         [](Bitmap& b) {
             b.Put(18, 0x7FFFFFFF);
             b.Put(22, 0x80000000);
         }},
        {"bottom-up", true, [](Bitmap& b) { b.Put(22, 2); }},
        {"24 bits a pixel", true, [](Bitmap& b) { b.Put(26, 1 | 24 << 16); }},
        {"no width", true, [](Bitmap& b) { b.Put(18, 0); }},
        {"no signature", true, [](Bitmap& b) { b.bytes()[1] = 'X'; }},
        {"opaque, cut short by a word", false, [](Bitmap& b) { b.size -= 4; }},
        {"opaque, run-length compressed", false, [](Bitmap& b) { b.Put(30, 1); }},
        {"opaque, shorter than a header", false, [](Bitmap& b) { b.size = 50; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bitmap bitmap(c.alpha);
        ASSERT_FALSE(bitmap.InPlace().isNull());
        c.change(bitmap);
        EXPECT_TRUE(bitmap.InPlace().isNull());
    }
}

}  // namespace
