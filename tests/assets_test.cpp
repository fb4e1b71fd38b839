// SPDX-License-Identifier: MIT
// The committed pictures: their exact tile pixels, their palettes, the readability of the labels
// over the background, and that the generator still draws them as committed.

#include "tools/pictures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QString>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// VARNEL_SOURCE_DIR must be a string literal, since it is joined to its neighbour before
// QStringLiteral sees it. The path leads into the source tree, not into the embedded resources; an
// empty name gives the assets directory itself, from which the desktop icon test takes its
// relative paths.
QString AssetPath(const QString& name) {
    return QStringLiteral(VARNEL_SOURCE_DIR "/assets/") + name;
}

// A file that is missing or cannot be decoded gives a null image of size 0 x 0 and raises nothing
// here, so it shows up as a failed size check, or as an empty list of pixels where a helper loops
// over the image's own size.
QImage LoadAsset(const QString& name) {
    return QImage(AssetPath(name));
}

struct Point {
    int x, y;
    // Reading order: by row, then by column. With y = 2, x = 9 comes before y = 3, x = 1. std::set
    // needs this order to keep points apart, and a set of point lists needs it to compare two
    // lists.
    bool operator<(const Point& o) const { return y != o.y ? y < o.y : x < o.x; }
};

// ---------------------------------------------------------------------------------------------
// Tiles

// W white, K black, . ground (which digit and marks may cover).
const std::array<std::string, 23> kBevel = {
    "WWWWWWWWWWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWWWWWWWWWK", "WWWW...............WKKK",
    "WWWW...............KKKK", "WW...................KK", "WW...................KK",
    "WW...................KK", "WW...................KK", "WW...................KK",
    "WW...................KK", "WW...................KK", "WW...................KK",
    "WW...................KK", "WW...................KK", "WW...................KK",
    "WW...................KK", "WW...................KK", "WW...................KK",
    "WW...................KK", "WWWK...............KKKK", "WWKK...............KKKK",
    "WWKKKKKKKKKKKKKKKKKKKKK", "WKKKKKKKKKKKKKKKKKKKKKK",
};

// Colours are 0xRRGGBB with no alpha, the form that RgbAt returns. As 0 means that there is no
// digit, a black digit cannot be described here.
struct TileLook {
    int kind;
    QRgb ground, digit, marks;  // digit and marks 0 when the tile has none
};

// Kinds 2 and 5 share a ground, and so do kinds 3 and 4, so within those pairs it is the digit and
// the marks that tell the tiles apart.
const TileLook kTiles[] = {
    {0, 0x808080, 0, 0},
    {1, 0x00FF00, 0xFF0000, 0xFF8080},
    {2, 0xFF0000, 0x00FF00, 0x00FF80},
    {3, 0x0000FF, 0xFFFFFF, 0xC0C0C0},
    {4, 0x0000FF, 0xEBAFE0, 0xFF9DFF},
    {5, 0xFF0000, 0x00FFFF, 0x80FFFF},
    {6, 0xFF0080, 0xFFFF00, 0xFFFF80},
    {7, 0xFF00FF, 0x00FF00, 0x00FF80},
};

QString TileName(int kind) {
    return QStringLiteral("tile%1.bmp").arg(kind);
}

// QImage::pixel puts 0xFF in the alpha byte of an opaque pixel; without the mask no such pixel
// would equal a colour of the tables.
QRgb RgbAt(const QImage& img, int x, int y) {
    return img.pixel(x, y) & 0xFFFFFF;
}

// The pixels of one colour inside the bevel (tile 3's digit is as white as the bevel).
std::vector<Point> InsidePixelsOf(const QImage& img, QRgb colour) {
    std::vector<Point> out;
    // Going through the rows from the top and each row from the left yields the points already in
    // Point's order, so the same ink gives the same vector.
    for (int y = 0; y < 23; ++y) {
        for (int x = 0; x < 23; ++x) {
            const bool inside = kBevel[static_cast<size_t>(y)][static_cast<size_t>(x)] == '.';
            if (inside && RgbAt(img, x, y) == colour) out.push_back({x, y});
        }
    }
    return out;
}

// 8-connected groups of points.
std::vector<std::vector<Point>> Components(const std::vector<Point>& points) {
    // The points not yet put in a group. A point is erased as soon as it joins one, so it lands in
    // exactly one group and the search ends.
    std::set<Point> left(points.begin(), points.end());
    std::vector<std::vector<Point>> out;
    while (!left.empty()) {
        std::vector<Point> group{*left.begin()};
        left.erase(left.begin());
        // The group is its own work queue: it grows while this loop runs, and the size is read
        // afresh at each step. It is indexed because push_back may move the elements and would
        // invalidate an iterator. For (2,5), (3,6) and (9,9), the first pulls in the second across
        // the corner, and (9,9) starts a second group.
        for (size_t i = 0; i < group.size(); ++i) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    // The offset 0,0 needs no exception: the point itself has already left the set
                    // and is not found.
                    auto it = left.find({group[i].x + dx, group[i].y + dy});
                    if (it == left.end()) continue;
                    group.push_back(*it);
                    left.erase(it);
                }
            }
        }
        out.push_back(group);
    }
    return out;
}

// Returns the bits per pixel from the header, or -1 if the file cannot be opened, is shorter than
// 30 bytes or does not begin with BM. The value is a little-endian 16-bit number at bytes 28 and
// 29: 0x20, 0x00 gives 32. The casts to unsigned char keep a byte of 0x80 or more from turning
// negative.
int BmpBitCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray header = file.read(30);
    if (header.size() < 30 || !header.startsWith("BM")) return -1;
    return static_cast<unsigned char>(header[28]) | static_cast<unsigned char>(header[29]) << 8;
}

// Stored as the program uses them where they lie: top-down, 32 bits a pixel of which the colour
// takes 24, the pixels at a 4-byte boundary of the file.
TEST(TilePictures, AreTopDown32BitBitmapsOf23By23) {
    // Index 8 stands for the empty tile, which must be stored in the same way as the eight
    // numbered ones.
    for (int kind = 0; kind <= 8; ++kind) {
        const QString name = kind < 8 ? TileName(kind) : QStringLiteral("empty.bmp");
        SCOPED_TRACE(name.toStdString());
        QFile file(AssetPath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The 14 bytes of the file header and the 40 of the basic information header. The checks
        // below read no further than byte 33.
        const QByteArray header = file.read(54);
        ASSERT_EQ(header.size(), 54);
        // Reads four bytes as a signed number, which lets the height below be compared with -23
        // directly.
        const auto field = [&](int at) {
            return qFromLittleEndian<qint32>(header.constData() + at);
        };
        // The bit count has a reader of its own because it is 16 bits wide; field would take in
        // the first half of the compression value as well.
        EXPECT_EQ(BmpBitCount(AssetPath(name)), 32);
        EXPECT_EQ(field(10) % 4, 0);  // where the pixels start
        EXPECT_EQ(field(22), -23);    // negative: top-down
        EXPECT_EQ(field(30), 0);      // no compression
        EXPECT_EQ(LoadAsset(name).size(), QSize(23, 23));
    }
}

TEST(TilePictures, EmptyTileIsAllBlack) {
    const QImage img = LoadAsset("empty.bmp");
    // A fatal check, so that a picture of another size ends the test before pixels outside it are
    // asked for.
    ASSERT_EQ(img.size(), QSize(23, 23));
    for (int y = 0; y < 23; ++y) {
        for (int x = 0; x < 23; ++x)
            EXPECT_EQ(RgbAt(img, x, y), 0x000000u) << x << "," << y;
    }
}

TEST(TilePictures, ShareTheBevelAndShowOnlyGroundDigitAndMarksInside) {
    for (const TileLook& t : kTiles) {
        SCOPED_TRACE("tile " + std::to_string(t.kind));
        const QImage img = LoadAsset(TileName(t.kind));
        ASSERT_EQ(img.size(), QSize(23, 23));
        int groundCount = 0;
        for (int y = 0; y < 23; ++y) {
            for (int x = 0; x < 23; ++x) {
                const QRgb p = RgbAt(img, x, y);
                const char want = kBevel[static_cast<size_t>(y)][static_cast<size_t>(x)];
                if (want == 'W') {
                    EXPECT_EQ(p, 0xFFFFFFu) << "at " << x << "," << y;
                } else if (want == 'K') {
                    EXPECT_EQ(p, 0x000000u) << "at " << x << "," << y;
                } else {
                    // The test for digit != 0 matters for tile 0: without it, its zeros would let
                    // black pixels pass as digit or marks.
                    const bool allowed =
                        p == t.ground || (t.digit != 0 && (p == t.digit || p == t.marks));
                    EXPECT_TRUE(allowed) << "at " << x << "," << y << ": " << std::hex << p;
                    groundCount += p == t.ground;
                }
            }
        }
        // The ground is the tile's colour, not a few dots around the digit.
        if (t.kind == 0) {
            // The number of dots in kBevel: 15 rows of 19 and 4 rows of 15, 345 in all. Tile 0
            // must show its ground on every one of them.
            EXPECT_EQ(groundCount, 19 * 15 + 4 * 15);
        } else {
            // Of the same 345 pixels, more than half must be left to the ground by the digit and
            // the marks.
            EXPECT_GT(groundCount, 200);
        }
    }
}

// The smallest rectangle around the points added, with both edges included: columns 5 to 18 are 14
// wide. While it is empty, left and top are the largest int and right and bottom are -1, so the
// first point sets all four edges, and Width and Height are negative; a test for a width above 0
// thus detects missing pixels.
struct Box {
    int left = std::numeric_limits<int>::max(), top = std::numeric_limits<int>::max();
    int right = -1, bottom = -1;
    void Add(Point p) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

// The digit is found by its colour inside the bevel, then judged by its bounding box, the amount
// of ink and its connectedness.
TEST(TilePictures, DigitsAreBoldCentredAndDistinct) {
    std::set<std::vector<Point>> shapes;
    for (const TileLook& t : kTiles) {
        if (t.kind == 0) continue;
        SCOPED_TRACE("tile " + std::to_string(t.kind));
        const std::vector<Point> ink = InsidePixelsOf(LoadAsset(TileName(t.kind)), t.digit);
        Box box;
        for (Point p : ink)
            box.Add(p);
        EXPECT_GE(box.Width(), 8);
        EXPECT_LE(box.Width(), 14);
        EXPECT_GE(box.Height(), 12);
        EXPECT_LE(box.Height(), 17);
        // Centred in columns 5..18 and rows 3..19.
        EXPECT_LE(std::abs((box.left + box.right) - (5 + 18)), 2);
        // Comparing sums of opposite edges avoids halves: the sum is twice the centre, so a
        // difference of 2 is a shift of one pixel. With rows 3 to 19 the target is 22; a digit in
        // rows 4 to 18 gives 22 as well, and one in rows 5 to 20 gives 25 and fails.
        EXPECT_LE(std::abs((box.top + box.bottom) - (3 + 19)), 2);
        // Bold: strokes at least two pixels wide make a heavy numeral.
        EXPECT_GE(ink.size(), 45u);
        EXPECT_EQ(Components(ink).size(), 1u) << "the numeral falls apart";
        // Equal lists collapse in the set, so fewer than seven entries at the end mean that two
        // tiles have identical ink.
        shapes.insert(ink);
    }
    EXPECT_EQ(shapes.size(), 7u) << "two kinds share a numeral";
}

// The pixels in the colour of the marks are split into connected groups, and each group is taken
// as one stroke. Two strokes that touched, even at a corner, would be measured as one and fail the
// test for straightness.
TEST(TilePictures, MarksAreShortStrokesOnTheInnerEdgeAwayFromTheDigit) {
    for (const TileLook& t : kTiles) {
        if (t.kind == 0) continue;
        SCOPED_TRACE("tile " + std::to_string(t.kind));
        const QImage img = LoadAsset(TileName(t.kind));
        const std::vector<Point> digit = InsidePixelsOf(img, t.digit);
        const std::set<Point> digitSet(digit.begin(), digit.end());
        std::set<char> edges;
        for (const std::vector<Point>& mark : Components(InsidePixelsOf(img, t.marks))) {
            Box box;
            for (Point p : mark)
                box.Add(p);
            // The longer side of the box is the stroke's length; the next checks require the other
            // side to be 1 and the pixel count to equal this length.
            const int length = std::max(box.Width(), box.Height());
            EXPECT_TRUE(box.Width() == 1 || box.Height() == 1) << "not a straight stroke";
            EXPECT_EQ(static_cast<int>(mark.size()), length) << "not a solid stroke";
            EXPECT_GE(length, 2);
            EXPECT_LE(length, 6);
            // Columns and rows 2 and 20 are the outermost ones inside the bevel. A stroke runs
            // inward from its edge, so one at the left or right is horizontal and one at the top
            // or bottom vertical. Pixels (2,9), (3,9) and (4,9) have height 1 and left 2 and count
            // as L.
            if (box.Height() == 1 && box.left == 2)
                edges.insert('L');
            else if (box.Height() == 1 && box.right == 20)
                edges.insert('R');
            else if (box.Width() == 1 && box.top == 2)
                edges.insert('T');
            else if (box.Width() == 1 && box.bottom == 20)
                edges.insert('B');
            else
                ADD_FAILURE() << "stroke at " << box.left << "," << box.top << " is off the edge";
            // Looks at the 3 x 3 square around every pixel of the stroke, so contact across a
            // corner counts as touching too.
            for (Point p : mark) {
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        EXPECT_FALSE(digitSet.count({p.x + dx, p.y + dy}))
                            << "mark at " << p.x << "," << p.y << " touches the digit";
                    }
                }
            }
        }
        // Every edge needs at least one stroke; further strokes on the same edge add nothing to
        // the set.
        EXPECT_EQ(edges, (std::set<char>{'B', 'L', 'R', 'T'}));
    }
}

// ---------------------------------------------------------------------------------------------
// Buttons, pointers, icon

const QSet<QRgb> kClassic = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kBlue = 0x0000FF;
constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kGrey = 0x808080;
constexpr QRgb kSilver = 0xC0C0C0;

// mustShow is a minimum: a picture may use other classic colours besides these.
struct SmallPicture {
    const char* file;
    std::vector<QRgb> mustShow;
    Point mustCover;  // a pixel that must be drawn: the hot spot of a pointer
};

// The seven button pictures are probed at 16,16, beside the middle of the 32 x 32 square; the
// pointers have points of their own.
const SmallPicture kSmall[] = {
    {"start.png", {kSilver, kGrey}, {16, 16}},       {"stop.png", {kRed, kWhite}, {16, 16}},
    {"continue.png", {kRed, kBlue}, {16, 16}},       {"end.png", {kRed, kWhite}, {16, 16}},
    {"exit.png", {kRed, kWhite}, {16, 16}},          {"faster.png", {kRed, kBlue}, {16, 16}},
    {"slower.png", {kRed, kBlue}, {16, 16}},         {"cur_stop.png", {kBlack}, {16, 15}},
    {"cur_continue.png", {kGrey, kBlack}, {15, 28}}, {"cur_end.png", {kBlack}, {0, 0}},
    {"cur_exit.png", {kBlue, kWhite}, {15, 15}},     {"cur_hand.png", {kBlack, kWhite}, {12, 1}},
};

// The colours a palette picture of size x size shows, each checked to be a classic one, opaque
// or fully transparent.
QSet<QRgb> ClassicColoursOf(const QString& name, int size) {
    // The picture is kept as loaded for the format and palette checks, because the conversion to
    // ARGB32 below drops the palette. The checks here are EXPECTs: an ASSERT cannot be used in a
    // function that returns a value, so callers that go on to read pixels check the size
    // themselves.
    const QImage file = LoadAsset(name);
    EXPECT_EQ(file.size(), QSize(size, size));
    EXPECT_EQ(file.format(), QImage::Format_Indexed8);
    EXPECT_LE(file.colorCount(), 16);
    const QImage img = file.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> seen;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            // A fully transparent pixel is left out, so the colour stored beneath it neither has
            // to be classic nor counts as shown.
            if (qAlpha(p) == 0) continue;
            EXPECT_EQ(qAlpha(p), 255) << "half-transparent at " << x << "," << y;
            seen.insert(p & 0xFFFFFF);
        }
    }
    for (QRgb c : seen)
        EXPECT_TRUE(kClassic.contains(c)) << std::hex << c;
    return seen;
}

TEST(SmallPictures, Are32By32InTheSixteenClassicColours) {
    for (const SmallPicture& s : kSmall) {
        SCOPED_TRACE(s.file);
        const QSet<QRgb> seen = ClassicColoursOf(s.file, 32);
        for (QRgb c : s.mustShow)
            EXPECT_TRUE(seen.contains(c)) << "missing " << std::hex << c;
        // Loaded a second time because the helper returns the colours alone, and the probe needs
        // the alpha at one position.
        const QImage img = LoadAsset(s.file).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(img.size(), QSize(32, 32));
        EXPECT_EQ(qAlpha(img.pixel(s.mustCover.x, s.mustCover.y)), 255);
    }
}

// Gives the pixels of exactly this colour at full opacity, in Point's order. Blended or
// half-transparent edge pixels do not match, and a picture that failed to load gives an empty
// list.
std::vector<Point> OpaquePixelsOf(const QString& name, QRgb colour) {
    const QImage img = LoadAsset(name).convertToFormat(QImage::Format_ARGB32);
    std::vector<Point> out;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (img.pixel(x, y) == (0xFF000000 | colour)) out.push_back({x, y});
        }
    }
    return out;
}

// With no points the box stays empty and its width is negative.
Box BoxOf(const std::vector<Point>& points) {
    Box b;
    for (Point p : points)
        b.Add(p);
    return b;
}

TEST(SmallPictures, TwoColouredSignsSplitBetweenTheirColours) {
    // Continue: an arrow, red on the left half, blue on the right.
    const Box red = BoxOf(OpaquePixelsOf("continue.png", kRed));
    const Box blue = BoxOf(OpaquePixelsOf("continue.png", kBlue));
    EXPECT_LT(red.right, blue.left);
    EXPECT_EQ(red.right + 1, blue.left) << "the halves must meet";
    // The outer edges add up to 31, that is 0 + 31, when the arrow is centred in 32 columns. Red
    // in 4 to 15 and blue in 16 to 27 give 4 + 27 = 31.
    EXPECT_LE(std::abs((red.left + blue.right) - 31), 1) << "the arrow is off centre";
    // The expression is the red width minus the blue width, given that the halves meet: for red in
    // 4 to 15 and blue in 16 to 27 it is 32 - (4 + 27 + 1) = 0.
    EXPECT_LE(std::abs(2 * blue.left - (red.left + blue.right + 1)), 1) << "unequal halves";

    // Faster: a red bar across a blue one.
    const Box across = BoxOf(OpaquePixelsOf("faster.png", kRed));
    const Box upright = BoxOf(OpaquePixelsOf("faster.png", kBlue));
    // Each bar must be more than twice as long as it is thick. The blue box spans the parts above
    // and below the red bar, so it measures the whole upright although red covers its middle.
    EXPECT_GT(across.Width(), 2 * across.Height());
    EXPECT_GT(upright.Height(), 2 * upright.Width());
    EXPECT_LT(upright.top, across.top);
    EXPECT_GT(upright.bottom, across.bottom);

    // Slower: a red bar above a blue one, of one width.
    const Box upper = BoxOf(OpaquePixelsOf("slower.png", kRed));
    const Box lower = BoxOf(OpaquePixelsOf("slower.png", kBlue));
    EXPECT_LT(upper.bottom, lower.top);
    EXPECT_EQ(upper.left, lower.left);
    EXPECT_EQ(upper.right, lower.right);
}

// Row 28 and column 15 for the arrow, and row 1 for the hand, agree with the points in kSmall,
// where the hot spots themselves are tested for being drawn. A picture that is moved needs its
// entry there moved as well.
TEST(SmallPictures, PointerHotSpotsSitAtTheTips) {
    // Nothing of the arrow lies below its tip, nothing of the hand above its fingertip.
    const QImage arrow = LoadAsset("cur_continue.png").convertToFormat(QImage::Format_ARGB32);
    const QImage hand = LoadAsset("cur_hand.png").convertToFormat(QImage::Format_ARGB32);
    for (int x = 0; x < 32; ++x) {
        for (int y = 29; y < 32; ++y)
            EXPECT_EQ(qAlpha(arrow.pixel(x, y)), 0) << x << "," << y;
        EXPECT_EQ(qAlpha(hand.pixel(x, 0)), 0) << x;
    }
    // In the tip's own row the arrow must have one drawn pixel, at column 15, so the point is
    // neither blunt nor shifted.
    for (int x = 0; x < 32; ++x) {
        EXPECT_EQ(qAlpha(arrow.pixel(x, 28)) != 0, x == 15) << x;
    }
}

// ---------------------------------------------------------------------------------------------
// Desktop icons

constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};
constexpr QRgb kLime = 0x00FF00;

// A single arg fills both places marked %1: 48 gives hicolor/48x48/apps/org.varnel.Varnel.png.
QString IconName(int size) {
    return QStringLiteral("hicolor/%1x%1/apps/org.varnel.Varnel.png").arg(size);
}

// Two fully transparent pixels are the same whatever colour lies beneath them, since nothing of it
// is seen: 0x00000000 matches 0x00FFFFFF. Otherwise alpha and colour must agree exactly.
bool SamePixel(QRgb a, QRgb b) {
    return qAlpha(a) == 0 ? qAlpha(b) == 0 : a == b;
}

// These three sizes go through the same palette check as the small pictures; the larger ones have
// blended edges and are tested separately.
TEST(DesktopIcons, PixelOnesArePalettePicturesOfTheirSizeInTheClassicColours) {
    for (int size : {16, 32, 48}) {
        SCOPED_TRACE(size);
        const QSet<QRgb> seen = ClassicColoursOf(IconName(size), size);
        for (QRgb c : {kRed, kBlue, kLime, kGrey, kWhite, kBlack})
            EXPECT_TRUE(seen.contains(c)) << "missing " << std::hex << c;
    }
}

// The window hands over the desktop icons' pixels, stored so that it can use them where they lie:
// a top-down 32-bit bitmap for each size, with an alpha channel of its own (straight, in sRGB, as
// every viewer reads it) and its pixels at a 4-byte boundary of the file.
QString WindowIconName(int size) {
    // The 32-pixel icon has the plain name, and the other sizes carry their number: 16 gives
    // icon16.bmp.
    return size == 32 ? QStringLiteral("icon.bmp") : QStringLiteral("icon%1.bmp").arg(size);
}

TEST(DesktopIcons, TheWindowIconInEverySizeIsTheDesktopIconAsABitmapWithAlpha) {
    for (int size : kIconSizes) {
        SCOPED_TRACE(size);
        QFile file(AssetPath(WindowIconName(size)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The file header of 14 bytes and the version 5 header of 124. As 138 is not a multiple of
        // 4, the alignment check below requires the pixels to start a little after the headers.
        ASSERT_GE(bytes.size(), 138);
        EXPECT_TRUE(bytes.startsWith("BM"));
        const auto field = [&](int at) {
            return qFromLittleEndian<quint32>(bytes.constData() + at);
        };
        EXPECT_EQ(field(10) % 4, 0);                        // where the pixels start
        EXPECT_EQ(field(14), 124u);                         // BITMAPV5HEADER
        EXPECT_EQ(field(18), static_cast<quint32>(size));   // width
        // field is unsigned here, so the negative height is compared in its wrapped form: -16 is
        // 0xFFFFFFF0.
        EXPECT_EQ(field(22), static_cast<quint32>(-size));  // height, negative: top-down
        // The four bytes from 28 on hold the bit count and half of the compression value; the mask
        // keeps the count.
        EXPECT_EQ(field(28) & 0xFFFF, 32u);                 // bits per pixel
        EXPECT_EQ(field(30), 3u);                           // BI_BITFIELDS
        EXPECT_EQ(field(54), 0x00FF0000u);                  // the masks: red,
        EXPECT_EQ(field(58), 0x0000FF00u);                  // green,
        EXPECT_EQ(field(62), 0x000000FFu);                  // blue
        EXPECT_EQ(field(66), 0xFF000000u);                  // and alpha
        EXPECT_EQ(field(70), 0x73524742u);                  // LCS_sRGB
        // Nothing may follow the pixels. At four bytes each the rows need no padding, so size 16
        // takes 16 * 16 * 4 = 1024 bytes after the offset.
        EXPECT_EQ(bytes.size(), field(10) + size * size * 4);
        const QImage bitmap = LoadAsset(WindowIconName(size));
        EXPECT_EQ(bitmap.format(), QImage::Format_ARGB32);
        // Comparing images also compares their formats, so the icon, which may be stored with a
        // palette, is brought to ARGB32 first.
        EXPECT_EQ(bitmap, LoadAsset(IconName(size)).convertToFormat(QImage::Format_ARGB32));
    }
}

// The large icons are painted smoothly, not the window icon enlarged: their letters' edges blend
// into the card, so that many of the blocks a pixel of the window icon would cover hold more than
// one colour.
TEST(DesktopIcons, LargeOnesAreSmoothNotEnlargedPixels) {
    for (int size : {64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage file = LoadAsset(IconName(size));
        ASSERT_EQ(file.size(), QSize(size, size));
        EXPECT_TRUE(file.hasAlphaChannel());
        EXPECT_NE(file.format(), QImage::Format_Indexed8);
        const QImage img = file.convertToFormat(QImage::Format_ARGB32);
        // The side of the block that one pixel of the 32-pixel icon would cover: 2, 4 or 8.
        const int k = size / 32;
        int blended = 0, mixedBlocks = 0;
        for (int by = 0; by < 32; ++by) {
            for (int bx = 0; bx < 32; ++bx) {
                bool mixed = false;
                for (int y = by * k; y < (by + 1) * k; ++y) {
                    for (int x = bx * k; x < (bx + 1) * k; ++x) {
                        const QRgb p = img.pixel(x, y);
                        // Counts the opaque pixels whose colour is not a classic one, which is
                        // what blending two colours at an edge leaves behind.
                        blended += qAlpha(p) == 255 && !kClassic.contains(p & 0xFFFFFF);
                        // A block is mixed as soon as one pixel differs from its top left one. A
                        // plain enlargement would have no mixed block at all.
                        mixed = mixed || p != img.pixel(bx * k, by * k);
                    }
                }
                mixedBlocks += mixed;
            }
        }
        // The limit grows with the side and not with the area, as edges do: 128, 256 and 512
        // pixels.
        EXPECT_GE(blended, 2 * size) << "the letters' edges are not blended";
        EXPECT_GE(mixedBlocks, 60) << "the icon is the window icon's pixels enlarged";
    }
}

// The same design: the 256-pixel icon brought down to 32 pixels, each pixel the average of the
// 8 x 8 it covers, is the window icon within a little, so that the two cannot drift apart.
TEST(DesktopIcons, LargeOnesShowTheWindowIconsDesign) {
    const QImage icon = LoadAsset("icon.bmp").convertToFormat(QImage::Format_ARGB32);
    const QImage large = LoadAsset(IconName(256)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(large.size(), QSize(256, 256));
    int far = 0;
    for (int by = 0; by < 32; ++by) {
        for (int bx = 0; bx < 32; ++bx) {
            int sum[4] = {0, 0, 0, 0};
            for (int y = by * 8; y < by * 8 + 8; ++y) {
                for (int x = bx * 8; x < bx * 8 + 8; ++x) {
                    const QRgb p = large.pixel(x, y);
                    // Colour is weighted by alpha before it is summed, so that the unseen colour
                    // of transparent pixels does not shift the average. The wanted colour is
                    // weighted in the same way below.
                    sum[0] += qRed(p) * qAlpha(p) / 255;
                    sum[1] += qGreen(p) * qAlpha(p) / 255;
                    sum[2] += qBlue(p) * qAlpha(p) / 255;
                    sum[3] += qAlpha(p);
                }
            }
            const QRgb want = icon.pixel(bx, by);
            const int a = qAlpha(want);
            // Dividing by 64 turns the sums into averages, and the largest difference among red,
            // green, blue and alpha counts. A block half opaque white and half opaque black
            // averages 32 * 255 / 64 = 127; against a white pixel that is a distance of 128, which
            // is just not far.
            const int distance = std::max({std::abs(sum[0] / 64 - qRed(want) * a / 255),
                                           std::abs(sum[1] / 64 - qGreen(want) * a / 255),
                                           std::abs(sum[2] / 64 - qBlue(want) * a / 255),
                                           std::abs(sum[3] / 64 - a)});
            far += distance > 128;
        }
    }
    EXPECT_LE(far, 40) << "of the 1024 pixels of the window icon";
}

// The design at every size, also the two drawn afresh: a card with a grey rim and only its four
// corners clipped, "Var" in red above "nel" in blue, both centred, and below them three square
// tiles of one size, green, red and blue from left to right.
TEST(DesktopIcons, EverySizeShowsTheCardTheNameAndThreeTiles) {
    for (int size : kIconSizes) {
        SCOPED_TRACE(size);
        const QImage img = LoadAsset(IconName(size)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(img.size(), QSize(size, size));
        const int last = size - 1;
        const int rim = size < 64 ? 1 : size / 32;  // the enlarged ones enlarge the rim too
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // A corner is the square in which a rim column meets a rim row: one pixel in the
                // small icons, 8 x 8 in the 256-pixel one.
                const bool corner = (x < rim || x > last - rim) && (y < rim || y > last - rim);
                const bool edge = x < rim || x > last - rim || y < rim || y > last - rim;
                const QRgb p = img.pixel(x, y);
                if (corner) {
                    EXPECT_EQ(qAlpha(p), 0) << x << "," << y;
                } else {
                    ASSERT_EQ(qAlpha(p), 255) << x << "," << y;
                    // The corners are dealt with above, so this covers the rest of the rim, which
                    // must be opaque grey.
                    if (edge) {
                        EXPECT_EQ(p & 0xFFFFFF, kGrey) << x << "," << y;
                    }
                }
            }
        }

        // The green tile serves as the ruler for the rest: its top separates the letters from the
        // tiles, and its width is the one expected of the other two. Pure green must therefore not
        // appear elsewhere on the card.
        const Box lime = BoxOf(OpaquePixelsOf(IconName(size), kLime));
        ASSERT_GT(lime.Width(), 0);
        std::vector<Point> redLetters, blueLetters;
        for (Point p : OpaquePixelsOf(IconName(size), kRed)) {
            // The letters share their red and blue with two of the tiles, so position tells them
            // apart: what lies above the tiles is lettering.
            if (p.y < lime.top) redLetters.push_back(p);
        }
        for (Point p : OpaquePixelsOf(IconName(size), kBlue)) {
            if (p.y < lime.top) blueLetters.push_back(p);
        }
        const Box var = BoxOf(redLetters);
        const Box nel = BoxOf(blueLetters);
        ASSERT_GT(var.Width(), 0);
        ASSERT_GT(nel.Width(), 0);
        EXPECT_LT(var.bottom, nel.top);
        EXPECT_GT(var.Width(), nel.Width()) << "nel ends in a narrow l";
        // The sums are twice the centres, so the permitted shift is half the tolerance: for size
        // 32 the sums may differ by 3, a pixel and a half.
        EXPECT_LE(std::abs(var.left + var.right - last), size / 16 + 1);
        EXPECT_LE(std::abs(nel.left + nel.right - last), size / 16 + 1);
        EXPECT_GT(lime.top, nel.bottom);
        EXPECT_EQ(lime.Width(), lime.Height()) << "the tiles are square";

        // Across the middle of the tiles: each ground colour in one run of the same width, in
        // order.
        const int row = (lime.top + lime.bottom) / 2;
        std::vector<std::pair<QRgb, int>> runs;
        // No pixel equals this value once its alpha is masked off, so the first tile pixel starts
        // a new run and back() is not called on an empty list.
        QRgb previous = 0xFFFFFFFF;
        for (int x = 0; x < size; ++x) {
            const QRgb p = img.pixel(x, row) & 0xFFFFFF;
            if (p == kLime || p == kRed || p == kBlue) {
                if (p == previous) {
                    ++runs.back().second;
                } else {
                    runs.push_back({p, 1});
                }
            }
            // Set for pixels of other colours too, so a gap ends a run: a green tile broken by one
            // white pixel would give two green runs and fail the comparison.
            previous = p;
        }
        const std::vector<std::pair<QRgb, int>> expected = {
            {kLime, lime.Width()}, {kRed, lime.Width()}, {kBlue, lime.Width()}};
        EXPECT_EQ(runs, expected);
    }
}

// ---------------------------------------------------------------------------------------------
// Background

double RelativeLuminance(QRgb c) {
    // Undoes the sRGB curve for one channel, giving 0 to 1. The channels must be made linear
    // before they are weighted; the weights add up to 1, so white has luminance 1 and black 0.
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double Contrast(QRgb a, QRgb b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The program keeps only the part of the 606 x 600 design that its client area shows, stored so
// that it can use the pixels where they lie: a top-down 32-bit bitmap with its pixels at a 4-byte
// boundary of the file.
TEST(Background, IsTheShownPartOfTheDesignAsATopDown32BitBitmap) {
    QFile file(AssetPath("background.bmp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_GE(bytes.size(), 54);
    EXPECT_TRUE(bytes.startsWith("BM"));
    const auto field = [&](int at, int size) {
        // Builds the number from its highest byte down, without a sign. The bytes 0xB0, 0x01, 0, 0
        // give 0, 0, 1 and then 256 + 176 = 432. A negative height therefore reads as 2 to the
        // power of 32 less its size, the form used below.
        qint64 value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = value * 256 + static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    EXPECT_EQ(field(10, 4) % 4, 0);                // where the pixels start
    EXPECT_EQ(field(18, 4), 432);                  // width
    EXPECT_EQ(field(22, 4), 0x100000000LL - 523);  // height, negative: top-down
    EXPECT_EQ(field(28, 2), 32);                   // bits per pixel
    EXPECT_EQ(field(30, 4), 0);                    // no compression
    EXPECT_EQ(bytes.size(), field(10, 4) + 432 * 523 * 4);
    // The full design is drawn afresh by the generator, and its top left 432 x 523 pixels are what
    // the file must hold. Both sides are turned to RGB32, so a difference in format does not
    // count.
    const QImage design = assetgen::Background();
    ASSERT_EQ(design.size(), QSize(606, 600));
    EXPECT_FALSE(design.isGrayscale());
    EXPECT_EQ(LoadAsset("background.bmp").convertToFormat(QImage::Format_RGB32),
              design.copy(0, 0, 432, 523).convertToFormat(QImage::Format_RGB32));
}

TEST(Background, EveryLabelStaysReadable) {
    struct Label {
        int top;
        QRgb colour;
    };
    const Label labels[] = {
        {207, 0x0000FF}, {246, 0xC00000}, {285, 0x00FF00}, {318, 0xC00000},
        {351, 0xFF00FF}, {387, 0xC00000}, {426, 0xC00000}, {468, 0xFFFFFF},
    };
    const QImage img = LoadAsset("background.bmp").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(img.size(), QSize(432, 523));
    for (const Label& label : labels) {
        SCOPED_TRACE("label at " + std::to_string(label.top));
        // Starts at the highest ratio there is, so that every lower one replaces it.
        double worst = 21;
        Point where{0, 0};
        // Takes in 30 rows and 116 columns for each label and judges by the worst pixel, not the
        // average, so one unsuitable spot in the background fails the label. The lowest label ends
        // in row 497, inside the picture.
        for (int y = label.top; y <= label.top + 29; ++y) {
            for (int x = 285; x <= 400; ++x) {
                const double c = Contrast(label.colour, img.pixel(x, y));
                if (c < worst) {
                    worst = c;
                    where = {x, y};
                }
            }
        }
        EXPECT_GE(worst, 3.0) << "at " << where.x << "," << where.y;
    }
}

// ---------------------------------------------------------------------------------------------
// The generator and the committed files

int DifferingPixels(const QImage& drawn, const QImage& committed) {
    // Both pictures must have the same size, which the callers assert first, because the loops
    // follow the drawn one. Transparent pixels are compared by SamePixel's rule.
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x)
            differing += !SamePixel(drawn.pixel(x, y), committed.pixel(x, y));
    }
    return differing;
}

TEST(Generator, DrawsExactlyTheCommittedFiles) {
    const std::vector<assetgen::Picture> pictures = assetgen::AllPictures();
    QStringList names;
    for (const assetgen::Picture& p : pictures)
        names << p.file;
    QStringList expected = {"background.bmp", "continue.png", "cur_continue.png", "cur_end.png",
                            "cur_exit.png",   "cur_hand.png", "cur_stop.png",     "empty.bmp",
                            "end.png",        "exit.png",     "faster.png",       "slower.png",
                            "start.png",      "stop.png"};
    for (int kind = 0; kind <= 7; ++kind)
        expected << TileName(kind);
    for (int size : kIconSizes)
        expected << WindowIconName(size);
    // Sorting makes the order of drawing irrelevant, while a missing, extra or repeated name still
    // makes the lists differ. A new picture therefore has to be added to the expected names.
    names.sort();
    expected.sort();
    EXPECT_EQ(names, expected);

    for (const assetgen::Picture& p : pictures) {
        SCOPED_TRACE(p.file.toStdString());
        // Both are brought to one format, so what counts is the colour of each pixel, not the
        // order of the palette or how the file was packed.
        const QImage drawn = p.image.convertToFormat(QImage::Format_ARGB32);
        const QImage committed = LoadAsset(p.file).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(committed.size(), drawn.size());
        EXPECT_EQ(DifferingPixels(drawn, committed), 0)
            << "run assetgen assets/ and commit the result";
    }
}

// Every icon under assets/hicolor/ is one the generator draws, and it draws them as committed.
TEST(Generator, DrawsExactlyTheCommittedDesktopIcons) {
    QStringList names;
    for (const assetgen::Picture& p : assetgen::DesktopIcons()) {
        SCOPED_TRACE(p.file.toStdString());
        names << p.file;
        const QImage drawn = p.image.convertToFormat(QImage::Format_ARGB32);
        const QImage committed = LoadAsset(p.file).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(committed.size(), drawn.size());
        EXPECT_EQ(DifferingPixels(drawn, committed), 0)
            << "run assetgen assets/ and commit the result";
    }
    QStringList expected;
    for (int size : kIconSizes)
        expected << IconName(size);
    // Neither list is sorted here, so the generator must also deliver the icons in the order of
    // kIconSizes.
    EXPECT_EQ(names, expected);

    QFile svg(AssetPath(assetgen::kScalableIconFile));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    // The scalable icon is compared byte for byte as text, not as a drawn picture, so even a
    // changed line ending fails.
    EXPECT_EQ(svg.readAll(), assetgen::ScalableIcon())
        << "run assetgen assets/ and commit the result";
    // Added after the comparison above, which deals with the pixel icons alone, and in time for
    // the one with the directory.
    names << assetgen::kScalableIconFile;

    QStringList committed;
    // The opposite direction: the files actually present are listed, so one left behind that the
    // generator no longer draws is found. The walk has no fixed order, hence the sorting.
    QDirIterator it(AssetPath("hicolor"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        committed << QDir(AssetPath("")).relativeFilePath(it.next());
    committed.sort();
    names.sort();
    EXPECT_EQ(committed, names);
}

// A picture used where it lies is stored uncompressed in the resource of bitmaps, every file of
// which is a whole number of 4-byte words, so that rcc, which pads nothing, keeps each aligned.
TEST(Generator, EveryFileIsEmbedded) {
    // A list that cannot be opened reads as empty text, and the searches for its prefix and files
    // then fail too.
    const auto listing = [](const QString& name) {
        QFile qrc(AssetPath(name));
        EXPECT_TRUE(qrc.open(QIODevice::ReadOnly)) << name.toStdString();
        return QString::fromUtf8(qrc.readAll());
    };
    const QString packed = listing("assets.qrc"), inPlace = listing("bitmaps.qrc");
    EXPECT_TRUE(packed.contains("<qresource prefix=\"/\">"));
    EXPECT_TRUE(inPlace.contains("<qresource prefix=\"/\">"));
    for (const assetgen::Picture& p : assetgen::AllPictures()) {
        SCOPED_TRACE(p.file.toStdString());
        if (p.file.endsWith(".bmp")) {
            EXPECT_TRUE(
                inPlace.contains("<file compression-algorithm=\"none\">" + p.file + "</file>"));
            // A bitmap must not be listed in the other resource as well, where its entry would
            // lack the setting that keeps it uncompressed.
            EXPECT_FALSE(packed.contains(">" + p.file + "</file>"));
            EXPECT_EQ(QFileInfo(AssetPath(p.file)).size() % 4, 0);
        } else {
            // The bracket before the name ties the match to a whole entry: without it, end.png
            // would also be found in the entry of cur_end.png.
            EXPECT_TRUE(packed.contains(">" + p.file + "</file>"));
            EXPECT_FALSE(inPlace.contains(">" + p.file + "</file>"));
        }
        // Read through the resource system under the prefix checked above, then compared with the
        // file in the source tree, so a listed file that was embedded with other contents is
        // noticed.
        const QImage embedded(":/" + p.file);
        ASSERT_FALSE(embedded.isNull());
        EXPECT_EQ(embedded, LoadAsset(p.file));
    }
}

}  // namespace
