// SPDX-License-Identifier: MIT
// The raster: what each drawing call writes and the rectangle it returns, and the copies into
// blocks at a device pixel ratio.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>

#include <functional>
#include <string>
#include <vector>

#include "tests/runtime/small_form.h"
#include "window/runtime/paint/raster.h"

namespace {

// A 10 x 6 image of paper, no two pixels alike, and where a drawing call changed it.
QImage Paper() {
    QImage image(10, 6, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, 0xFF000000u | static_cast<QRgb>(0x010203 * (x + 10 * y)));
    return image;
}

QRegion Changed(const QImage& before, const QImage& after) {
    QRegion changed;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) changed += QRect(x, y, 1, 1);
    return changed;
}

// Each drawing call returns a rectangle of the clip that holds every pixel it wrote: exactly
// those pixels for a fill, a picture and a straight line, and for a slanted one the box of its
// end points.
TEST(Raster, EachDrawingCallReturnsTheRectangleItWrote) {
    constexpr QRgb kInkRgb = 0xFFFF8000;
    const QRect kAll(0, 0, 10, 6), kInner(2, 1, 5, 4);
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(kInkRgb);
    const auto fill = [](int left, int top, int right, int bottom) {
        return [=](QImage& image, const QRect& clip) {
            return rt::FillRect(image, clip, left, top, right, bottom, kInkRgb);
        };
    };
    const auto line = [](int x1, int y1, int x2, int y2) {
        return [=](QImage& image, const QRect& clip) {
            return rt::DrawLine(image, clip, x1, y1, x2, y2, kInkRgb);
        };
    };
    const auto copy = [&picture](int left, int top) {
        return [=, &picture](QImage& image, const QRect& clip) {
            return rt::CopyPicture(image, clip, picture, left, top);
        };
    };
    const struct {
        const char* name;
        std::function<QRect(QImage&, const QRect&)> draw;
        QRect clip;
        QRect returned;
        bool exact;  // every pixel of the returned rectangle was written
    } cases[] = {
        {"a fill", fill(1, 1, 4, 3), kAll, {1, 1, 4, 3}, true},
        {"a fill of one pixel", fill(2, 2, 2, 2), kAll, {2, 2, 1, 1}, true},
        {"a fill of one column", fill(3, 0, 3, 5), kAll, {3, 0, 1, 6}, true},
        {"a fill of backward columns", fill(4, 1, 1, 3), kAll, {}, true},
        {"a fill of backward rows", fill(1, 3, 4, 1), kAll, {}, true},
        {"a fill over the clip's edges", fill(0, 0, 9, 5), kInner, kInner, true},
        {"a fill beside the clip", fill(7, 0, 9, 5), kInner, {}, true},
        {"a line across", line(1, 2, 6, 2), kAll, {1, 2, 5, 1}, true},
        {"a line across backwards", line(6, 2, 1, 2), kAll, {2, 2, 5, 1}, true},
        {"a line down", line(3, 0, 3, 5), kAll, {3, 0, 1, 5}, true},
        {"a line up", line(3, 5, 3, 0), kAll, {3, 1, 1, 5}, true},
        {"a line across the clip", line(0, 3, 10, 3), kInner, {2, 3, 5, 1}, true},
        {"a line of no length", line(4, 4, 4, 4), kAll, {}, true},
        // (1,1) (2,1) (3,2) (4,2) (5,3) (6,3) (7,4)
        {"a slanted line", line(1, 1, 8, 4), kAll, {1, 1, 8, 4}, false},
        // (8,4) (7,4) (6,3) (5,3) (4,2) (3,2) (2,1)
        {"a slanted line backwards", line(8, 4, 1, 1), kAll, {1, 1, 8, 4}, false},
        // (1,0) (1,1) (2,2) (2,3) (3,4)
        {"a steep line", line(1, 0, 3, 5), kAll, {1, 0, 3, 6}, false},
        {"a slanted line the clip cuts", line(1, 1, 8, 4), kInner, {2, 1, 5, 4}, false},
        {"a picture", copy(2, 1), kAll, {2, 1, 3, 2}, true},
        {"a picture over the bottom-right corner", copy(8, 5), kAll, {8, 5, 2, 1}, true},
        {"a picture over the top-left corner", copy(-2, -1), kAll, {0, 0, 1, 1}, true},
        {"a picture over the clip's edge", copy(5, 0), kInner, {5, 1, 2, 1}, true},
        {"a picture beyond the clip", copy(10, 0), kAll, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image = Paper();
        const QImage before = image.copy();
        const QRect returned = c.draw(image, c.clip);
        EXPECT_EQ(returned, c.returned);
        const QRegion changed = Changed(before, image);
        EXPECT_EQ(changed - returned, QRegion()) << "wrote beyond the rectangle returned";
        if (c.exact) {
            EXPECT_EQ(QRegion(returned) - changed, QRegion()) << "returned more than it wrote";
        }
    }
}

// A fill of rows as long as the well's takes another way than a short one; it still writes its
// colour to every pixel of the rows within the clip, and to no other.
TEST(Raster, AFillOfLongRowsWritesExactlyItsRows) {
    constexpr QRgb kPaperRgb = 0xFF102030, kInkRgb = 0xFFFF8000;
    for (const int width : {63, 64, 65, 200}) {
        SCOPED_TRACE(width);
        QImage image(width + 8, 4, QImage::Format_RGB32);
        image.fill(kPaperRgb);
        const QRect clip(3, 1, width, 2);
        EXPECT_EQ(rt::FillRect(image, clip, 0, 0, image.width() - 1, 3, kInkRgb), clip);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(image.pixel(x, y), clip.contains(x, y) ? kInkRgb : kPaperRgb)
                    << x << "," << y;
    }
}

// A fill over pixels mostly of its colour already, as the preview cleared where the last piece
// lay: it returns the area's rows from the first to the last that held a pixel not yet of its
// colour, and leaves every pixel of the area of its colour. Rows as long as the well's, short
// ones and a single column take their own ways.
TEST(Raster, AFillReturnsTheRowsItChanged) {
    constexpr QRgb kInkRgb = 0xFF000000, kOtherRgb = 0xFF3060A0;
    const struct {
        const char* name;
        std::vector<QPoint>
            differ;  // not yet of the colour; a column below 0 counts from the right
        QRect area;  // filled; a width below 1 reaches the right edge
        QRect box;   // returned; likewise
    } cases[] = {
        {"all of its colour already", {}, {0, 0, 0, 6}, {}},
        {"one pixel", {{3, 2}}, {0, 0, 0, 6}, {0, 2, 0, 1}},
        {"the last pixel of a row", {{-1, 4}}, {0, 0, 0, 6}, {0, 4, 0, 1}},
        {"the first pixel of the first row", {{0, 0}}, {0, 0, 0, 6}, {0, 0, 0, 1}},
        {"a cell in the middle", {{4, 1}, {6, 3}}, {0, 0, 0, 6}, {0, 1, 0, 3}},
        {"the first and the last row", {{1, 0}, {2, 5}}, {0, 0, 0, 6}, {0, 0, 0, 6}},
        {"outside the area only", {{0, 2}, {2, 0}}, {1, 1, 0, 5}, {}},
        {"inside and outside the area", {{0, 2}, {3, 3}}, {1, 1, 0, 5}, {1, 3, 0, 1}},
        {"in a single column", {{2, 1}, {2, 4}, {3, 2}}, {2, 0, 1, 6}, {2, 1, 1, 4}},
    };
    for (const int width : {7, 12, 100})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(width) + " pixels wide, " + c.name);
            const auto reach = [width](QRect r) {
                if (r.width() < 1 && !r.isNull()) r.setRight(width - 1);
                if (r.left() < 0) r.moveLeft(width + r.left());
                return r;
            };
            QImage image(width, 6, QImage::Format_RGB32);
            image.fill(kInkRgb);
            for (const QPoint& p : c.differ)
                image.setPixel(p.x() < 0 ? width + p.x() : p.x(), p.y(), kOtherRgb);
            QImage filled = image.copy();
            const QRect area = reach(c.area);
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    filled.setPixel(x, y, kInkRgb);
            EXPECT_EQ(rt::FillRect(image, image.rect(), area.left(), area.top(), area.right(),
                                   area.bottom(), kInkRgb),
                      reach(c.box));
            EXPECT_EQ(image, filled);
        }
}

// A picture with an alpha channel is copied opaque: each pixel keeps its colour, whatever its
// alpha, and loses nothing of the colour to premultiplication.
TEST(Raster, APictureWithAlphaIsCopiedOpaqueInItsOwnColours) {
    QImage picture(4, 1, QImage::Format_ARGB32);
    const QRgb pixels[] = {0x80FF0000, 0x00000000, 0xFF00FF00, 0x01123456};
    for (int x = 0; x < 4; ++x)
        picture.setPixel(x, 0, pixels[x]);
    QImage image = Paper();
    const QImage before = image.copy();
    EXPECT_EQ(rt::CopyPicture(image, image.rect(), picture, 3, 2), QRect(3, 2, 4, 1));
    // Read as stored: QImage::pixel would make any RGB32 pixel opaque on the way out.
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(2));
    const QRgb copied[] = {0xFFFF0000, 0xFF000000, 0xFF00FF00, 0xFF123456};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(row[3 + x], copied[x]) << x;
    EXPECT_EQ(Changed(before, image), QRegion(3, 2, 4, 1));
}

// An opaque picture lands pixel for pixel, whatever its width and wherever the clip cuts it: each
// pixel of the area at its place, no pixel beside the area touched, the rows not shifted.
TEST(Raster, AnOpaquePictureOfAnyWidthLandsPixelForPixel) {
    const struct {
        const char* name;
        int left;  // where the picture is put on a 48-pixel row
        QRect clip;
    } places[] = {
        {"whole", 5, {0, 0, 48, 6}},
        {"cut on the left", -3, {0, 0, 48, 6}},
        {"cut by the clip on both sides", 4, {7, 1, 20, 3}},
    };
    for (int width = 1; width <= 40; ++width) {
        QImage picture(width, 4, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < width; ++x)
                picture.setPixel(x, y, 0xFF800000u | static_cast<QRgb>(x + 64 * y));
        for (const auto& place : places) {
            SCOPED_TRACE(std::to_string(width) + " pixels wide, " + place.name);
            QImage image(48, 6, QImage::Format_RGB32);
            image.fill(0xFF00FF00u);
            const QRect area = QRect(place.left, 1, width, 4) & place.clip;
            EXPECT_EQ(rt::CopyPicture(image, place.clip, picture, place.left, 1), area);
            int wrong = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb expected =
                        area.contains(x, y) ? picture.pixel(x - place.left, y - 1) : 0xFF00FF00u;
                    wrong += image.pixel(x, y) != expected;
                }
            EXPECT_EQ(wrong, 0);
        }
    }
}

// A picture drawn again where it lies, as a resting piece's tiles and the well's blocks are,
// changes nothing and asks for no repaint; where some of its rows differ it returns its rows from
// the first that differs on, and leaves every pixel as a plain copy would. Each width
// and format takes its own way through the copy.
TEST(Raster, APictureReturnsOnlyTheRowsItChanged) {
    const struct {
        const char* name;
        // Pixels of the picture's place that are not the picture's; a column below 0 counts from
        // the right.
        std::vector<QPoint> differ;
        int firstRow;  // of those returned, in the picture's own rows
        int rows;
    } cases[] = {
        {"lying there already", {}, 0, 0},
        {"one pixel differs", {{2, 3}}, 3, 2},
        {"the last pixel of a row differs", {{-1, 1}}, 1, 4},
        {"the last row differs", {{0, 4}}, 4, 1},
        {"the first and the last row differ", {{0, 0}, {-1, 4}}, 0, 5},
        {"two rows in the middle differ", {{1, 2}, {-2, 3}}, 2, 3},
    };
    for (const int width : {3, 8, 12, 23, 32, 40})
        for (const auto format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
            QImage picture(width, 5, format);
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < width; ++x)
                    picture.setPixel(x, y, 0xFF400000u | static_cast<QRgb>(x + 64 * y));
            for (const auto& c : cases) {
                SCOPED_TRACE(std::to_string(width) + " pixels wide, " +
                             (format == QImage::Format_RGB32 ? "opaque, " : "with alpha, ") +
                             c.name);
                constexpr int kLeft = 2, kTop = 1;
                QImage image(width + 4, 7, QImage::Format_RGB32);
                image.fill(0xFF00FF00u);
                for (int y = 0; y < picture.height(); ++y)
                    for (int x = 0; x < width; ++x)
                        image.setPixel(kLeft + x, kTop + y, picture.pixel(x, y));
                for (const QPoint& p : c.differ) {
                    const QPoint at(kLeft + (p.x() < 0 ? width + p.x() : p.x()), kTop + p.y());
                    image.setPixel(at, ~image.pixel(at) | 0xFF000000u);
                }
                QImage copied = image.copy();
                for (int y = 0; y < picture.height(); ++y)
                    for (int x = 0; x < width; ++x)
                        copied.setPixel(kLeft + x, kTop + y, picture.pixel(x, y));
                const QRect returned =
                    c.rows == 0 ? QRect() : QRect(kLeft, kTop + c.firstRow, width, c.rows);
                EXPECT_EQ(rt::CopyPicture(image, image.rect(), picture, kLeft, kTop), returned);
                EXPECT_EQ(image, copied);
            }
        }
}

TEST(Raster, DifferencesGivesTheBoxOfThePixelsThatDifferInTheArea) {
    const QRect kAll(0, 0, 10, 6);
    const struct {
        const char* name;
        std::vector<QPoint> differ;
        QRect area;
        QRect box;
    } cases[] = {
        {"images that agree", {}, kAll, {}},
        {"one pixel", {{3, 2}}, kAll, {3, 2, 1, 1}},
        {"the far corners", {{0, 0}, {9, 5}}, kAll, kAll},
        {"the other corners", {{9, 0}, {0, 5}}, kAll, kAll},
        {"two in one row", {{1, 3}, {7, 3}}, kAll, {1, 3, 7, 1}},
        {"one in each of two rows", {{6, 1}, {2, 4}}, kAll, {2, 1, 5, 4}},
        {"at the area's corners", {{2, 1}, {6, 4}}, {2, 1, 5, 4}, {2, 1, 5, 4}},
        {"outside the area only", {{1, 1}, {7, 1}, {4, 0}, {4, 5}}, {2, 1, 5, 4}, {}},
        {"inside and beside the area", {{1, 2}, {3, 2}, {7, 2}}, {2, 1, 5, 4}, {3, 2, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage a = Paper();
        QImage b = a.copy();
        for (const QPoint& p : c.differ)
            b.setPixel(p, ~b.pixel(p) | 0xFF000000u);
        EXPECT_EQ(rt::Differences(a, b, c.area), c.box);
        EXPECT_EQ(rt::Differences(b, a, c.area), c.box);
    }
}

// The part of the image as n x n blocks at a place in a larger image, whose other pixels stay:
// rows of every width around the 32 pixels copied at a time at ratio 1 and the four and sixteen
// at ratio 2.
TEST(Raster, CopyBlocksToAPlaceTouchesOnlyItsBlocks) {
    QImage image(40, 3, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, 0xFF000000u | static_cast<QRgb>(0x010305 * (x + 40 * y)));
    struct Case {
        QRect part;
        int n;
        QPoint at;
    };
    std::vector<Case> cases = {
        {{0, 0, 40, 3}, 1, {0, 0}}, {{3, 1, 17, 2}, 1, {5, 7}},  {{5, 2, 9, 1}, 3, {1, 2}},
        {{0, 0, 40, 3}, 3, {0, 0}}, {{39, 2, 1, 1}, 2, {99, 9}},
    };
    for (int width = 1; width <= 39; ++width)
        for (int n : {1, 2})
            cases.push_back({{1, 0, width, 3}, n, {3, 1}});
    constexpr QRgb kUntouched = 0xFF123456;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "part " << c.part.x() << "," << c.part.y() << " " << c.part.width() << "x"
                     << c.part.height() << ", n " << c.n << ", at " << c.at.x() << "," << c.at.y());
        QImage out(130, 12, QImage::Format_RGB32);
        out.fill(kUntouched);
        rt::CopyBlocks(out, c.at, image, c.part, c.n);
        const QRect blocks(c.at, c.part.size() * c.n);
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x) {
                const QPoint from(c.part.left() + (x - c.at.x()) / c.n,
                                  c.part.top() + (y - c.at.y()) / c.n);
                const QRgb want = blocks.contains(x, y) ? image.pixel(from) : kUntouched;
                ASSERT_EQ(out.pixel(x, y), want) << x << ", " << y;
            }
    }
}

// The part of the image, each pixel an n x n block at the top-left of blocks, which grows only
// when it is too small.
TEST(Raster, CopyBlocksMakesEachPixelOfThePartABlock) {
    const struct {
        const char* name;
        QRect part;
        int n;
        QSize blocksBefore;
        QSize blocksAfter;
    } cases[] = {
        {"ratio 1", {2, 1, 5, 4}, 1, {0, 0}, {5, 4}},
        {"ratio 2", {2, 1, 5, 4}, 2, {0, 0}, {10, 8}},
        {"ratio 3 of the whole", {0, 0, 10, 6}, 3, {0, 0}, {30, 18}},
        {"one pixel at the far corner", {9, 5, 1, 1}, 2, {0, 0}, {2, 2}},
        {"blocks large enough", {2, 1, 5, 4}, 2, {40, 40}, {40, 40}},
        {"blocks too narrow", {2, 1, 5, 4}, 2, {4, 40}, {10, 40}},
    };
    const QImage image = Paper();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QImage blocks(c.blocksBefore, QImage::Format_RGB32);
        rt::CopyBlocks(blocks, image, c.part, c.n);
        ASSERT_EQ(blocks.size(), c.blocksAfter);
        EXPECT_EQ(blocks.devicePixelRatio(), c.n);
        for (int y = 0; y < c.part.height() * c.n; ++y)
            for (int x = 0; x < c.part.width() * c.n; ++x)
                ASSERT_EQ(blocks.pixel(x, y),
                          image.pixel(c.part.left() + x / c.n, c.part.top() + y / c.n))
                    << x << ", " << y;
    }
}

}  // namespace
