// SPDX-License-Identifier: MIT
// A mapped copy of a picture that lies among the program's resources holds its pixels and takes
// what is drawn on it alone; pixels that lie anywhere else, or where the program may have changed
// them, are not mapped.
#include <gtest/gtest.h>

#include <QImage>

#include "window/runtime/paint/mapped_copy.h"
#include "window/runtime/paint/picture.h"
#include "window/runtime/paint/picture_data.h"

namespace {

TEST(MappedCopy, HoldsTheResourcesPixelsAndTakesDrawingAlone) {
    const rt::StdPicture background = rt::LoadPicture(":/background.bmp");
    ASSERT_NE(background.data(), nullptr);
    const QImage& original = background.data()->image;
    const QImage before = original.copy();

    QImage copy = rt::MappedCopy(original);
    ASSERT_FALSE(copy.isNull());
    EXPECT_NE(copy.constBits(), original.constBits());
    EXPECT_EQ(copy.format(), original.format());
    EXPECT_EQ(copy, before);

    const uchar* const mapped = copy.constBits();
    // Drawn on in its first row, a middle one and its last, where the pages begin and end.
    for (const int y : {0, copy.height() / 2, copy.height() - 1})
        for (int x = 0; x < copy.width(); ++x)
            copy.setPixel(x, y, 0xFF123456);
    EXPECT_EQ(copy.constBits(), mapped) << "drawn on elsewhere than in the mapping";
    EXPECT_EQ(original, before);
    EXPECT_EQ(copy.pixel(copy.width() - 1, copy.height() - 1), 0xFF123456u);
    EXPECT_EQ(copy.pixel(0, 1), before.pixel(0, 1));
}

// Pixels of the program's writable data, which its file holds as they were before the program
// changed them.
uchar written[8 * 4096] = {1};

TEST(MappedCopy, OfPixelsOutsideTheProgramsFileOrInItsWritableDataIsNull) {
    QImage onHeap(32, 8, QImage::Format_RGB32);
    onHeap.fill(0xFF00FF00);
    EXPECT_TRUE(rt::MappedCopy(onHeap).isNull());
    EXPECT_TRUE(rt::MappedCopy(QImage()).isNull());
    QImage data(written, 64, 128, 256, QImage::Format_RGB32);
    data.fill(0xFF0000FF);
    EXPECT_TRUE(rt::MappedCopy(data).isNull());
}

}  // namespace
