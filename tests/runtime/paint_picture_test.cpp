// SPDX-License-Identifier: MIT
// PaintPicture: where a picture lands and what it replaces, and when a PNG is decoded.
#include <gtest/gtest.h>

#include <QImage>
#include <QSize>

#include <map>

#include "tests/runtime/small_form.h"
#include "window/runtime/form/form.h"
#include "window/runtime/paint/picture.h"
#include "window/runtime/paint/picture_data.h"

namespace {

// Inverts the letter-to-colour table a picture is made from, so that ArtOf can turn canvas colours
// back into letters to compare as text. The colours must be distinct: of two letters sharing one,
// the later in character order overwrites the earlier.
std::map<rt::Color, char> Letters(const std::map<char, rt::Color>& colors) {
    std::map<rt::Color, char> letters;
    for (const auto& [letter, color] : colors)
        letters[color] = letter;
    return letters;
}

// A pixel is 15 twips, so the 3 x 2 picture measures 45 x 30 and the 150 x 90 form has 10 x 6
// pixels.
TEST(PaintPicture, CopiesThePictureAtItsOwnSizeWithItsCornerOnTheRoundedPoint) {
    const rt::StdPicture picture = MakePicture({"kwr", "gbe"}, kPictureColors);
    EXPECT_EQ(picture.Width(), 45);
    EXPECT_EQ(picture.Height(), 30);

    // Coordinates go to the nearest pixel: 23 / 15 = 1.53 gives 2, 37 / 15 = 2.47 gives 2, and -8
    // / 15 = -0.53 gives -1, which leaves only "be" of the picture's second row in view.
    const struct {
        const char* name;
        int x, y;
        Art expected;
    } cases[] = {
        // clang-format off
        {"origin", 0, 0,
         {"kwr.......", "gbe.......", "..........", "..........", "..........", ".........."}},
        {"23, 37 lie on pixel 2, 2", 23, 37,
         {"..........", "..........", "..kwr.....", "..gbe.....", "..........", ".........."}},
        {"22, 7 lie on pixel 1, 0", 22, 7,
         {".kwr......", ".gbe......", "..........", "..........", "..........", ".........."}},
        {"over the bottom-right corner", 135, 75,
         {"..........", "..........", "..........", "..........", "..........", ".........k"}},
        {"over the top-left corner", -8, -8,
         {"be........", "..........", "..........", "..........", "..........", ".........."}},
        // clang-format on
    };
    TestForm form(150, 90);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One form serves every case, so the pixels of the case before must be cleared first.
        form.Canvas().fill(rt::ToQColor(kPaper));
        form.PaintPicture(picture, c.x, c.y);
        EXPECT_EQ(ArtOf(form.Canvas(), Letters(kPictureColors)), c.expected);
    }
}

TEST(PaintPicture, ReplacesWhatWasDrawnAndAnEmptyPictureDrawsNothing) {
    TestForm form(150, 90);
    form.Canvas().fill(rt::ToQColor(kPaper));
    // Covers the whole canvas, so a pixel written by the empty pictures below would break the rows
    // of 's'.
    form.Line(L | F | C, 0, 0, 150, 90, 0x123456);
    form.PaintPicture(SolidPicture(2, 2, 0x00FF00), 15, 15);
    const rt::StdPicture missing = rt::LoadPicture("/nonexistent/picture.png");
    EXPECT_EQ(missing.Width(), 0);
    EXPECT_EQ(missing.Height(), 0);
    form.PaintPicture(missing, 0, 0);
    form.PaintPicture(rt::StdPicture(), 0, 0);
    const Art expected = {
        "ssssssssss", "sggsssssss", "sggsssssss", "ssssssssss", "ssssssssss", "ssssssssss",
    };
    EXPECT_EQ(ArtOf(form.Canvas(), {{0x123456, 's'}, {0x00FF00, 'g'}}), expected);
}

// A PNG picture's size comes from its header at once; its pixels are decoded on first use, once
// for every copy.
TEST(PaintPicture, APngIsDecodedOnFirstUseOnceForEveryCopy) {
    const rt::StdPicture picture = SolidPicture(5, 3, 0x00FF00);
    // Copied before the first call of data(), so the equal addresses at the end show one decoding
    // shared by both, not a decoded image handed on.
    const rt::StdPicture copy = picture;
    EXPECT_EQ(picture.Width(), 5 * 15);
    EXPECT_EQ(picture.Height(), 3 * 15);
    const QImage& image = copy.data()->image;
    EXPECT_EQ(image.size(), QSize(5, 3));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(ColorAt(image, 4, 2), 0x00FF00u);
    EXPECT_EQ(picture.data()->image.constBits(), image.constBits());
}

// Pixels for one use, as a window icon's, leave a PNG undecoded, and share those decoded before.
TEST(PaintPicture, PixelsForOneUseAreNotKept) {
    const rt::StdPicture pending = SolidPicture(5, 3, 0x00FF00);
    // Must come before any call of data() on this picture, which would decode and keep the pixels.
    const QImage once = rt::StdPicture::Data::Once(pending);
    ASSERT_EQ(once.size(), QSize(5, 3));
    EXPECT_EQ(ColorAt(once, 4, 2), 0x00FF00u);
    // The image in once is still alive here, so its address cannot be reused and differing
    // addresses prove separate pixels. This data() call also decodes for keeps, which the next
    // line relies on.
    EXPECT_NE(pending.data()->image.constBits(), once.constBits());
    EXPECT_EQ(rt::StdPicture::Data::Once(pending).constBits(), pending.data()->image.constBits());
    EXPECT_TRUE(rt::StdPicture::Data::Once(rt::StdPicture()).isNull());
}

}  // namespace
