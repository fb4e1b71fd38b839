// SPDX-License-Identifier: MIT
// The form runtime on its own, on a small form of the test's making: the pixels Line and
// PaintPicture cover, the timer, menus, picture buttons, keys, exposure, labels, text and
// random numbers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QEventLoop>
#include <QExposeEvent>
#include <QFontInfo>
#include <QHelpEvent>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QRegion>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <climits>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/event_loop.h"
#include "window/runtime/form/form.h"
#include "window/runtime/form/form_window.h"
#include "window/runtime/form/image.h"
#include "window/runtime/form/key_codes.h"
#include "window/runtime/form/label.h"
#include "window/runtime/form/menu.h"
#include "window/runtime/form/native.h"
#include "window/runtime/form/random.h"
#include "window/runtime/form/text.h"
#include "window/runtime/form/timer.h"
#include "window/runtime/form/virtual_key.h"
#include "window/runtime/paint/font_face.h"
#include "window/runtime/paint/raster.h"
#include "window/runtime/paint/repainter.h"

// Rectangles in failure messages as x,y wxh; argument lookup finds it beside QRect.
void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

namespace {

class TestForm : public rt::Form {
public:
    TestForm(int widthTwips, int heightTwips) { SetClientSize(widthTwips, heightTwips); }

    void Paint() override {
        ++paints;
        if (onPaint) onPaint();
    }
    void KeyDown(int keyCode) override { keys.push_back(keyCode); }

    QImage& Canvas() { return native().canvas; }
    rt::FormWindow* Window() { return native().window; }

    // Shows the form and makes it the active window, as a person's click would.
    void ShowActive() {
        Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
        QApplication::setActiveWindow(Window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
    }

    int paints = 0;
    std::vector<int> keys;
    std::function<void()> onPaint;
};

// Runs the event loop for a while.
void Spin(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

rt::Color ColorAt(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFF;
}

// A picture whose pixels are given by rows of letters, written where LoadPicture can read it.
rt::StdPicture MakePicture(const std::vector<std::string>& rows,
                           const std::map<char, rt::Color>& palette) {
    static QTemporaryDir dir;
    static int made = 0;
    QImage image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()),
                 QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, palette.at(rows[y][x]));
    const QString path = dir.filePath(QString("picture%1.png").arg(made++));
    EXPECT_TRUE(image.save(path));
    return rt::LoadPicture(path.toStdString());
}

rt::StdPicture SolidPicture(int width, int height, rt::Color color) {
    return MakePicture(std::vector<std::string>(height, std::string(width, 'x')), {{'x', color}});
}

// What the canvas shows, one letter a pixel: '.' where the paper is still there, the letter of
// a known colour, '?' for any other colour.
constexpr rt::Color kPaper = 0x3C5A78;

std::vector<std::string> ArtOf(const QImage& image, const std::map<rt::Color, char>& letters) {
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            const rt::Color c = ColorAt(image, x, y);
            const auto known = letters.find(c);
            row += c == kPaper ? '.' : known != letters.end() ? known->second : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

// ---------------------------------------------------------------------------------------------
// Twips to pixels

TEST(ToPixels, RoundsToTheNearestPixel) {
    // With 15 twips to the pixel no whole twip lies halfway; 7 and 8 straddle the half. The
    // last four are twips whose double does not fit an int.
    const struct {
        int twips;
        int pixels;
    } cases[] = {
        // clang-format off
        {0, 0},    {7, 0},    {8, 1},    {14, 1},     {15, 1},     {22, 1},
        {23, 2},   {37, 2},   {38, 3},   {300, 20},   {-7, 0},     {-8, -1},
        {-15, -1}, {-22, -1}, {-23, -2}, {-300, -20}, {4807, 320}, {4808, 321},
        {2000000000, 133333333}, {-2000000000, -133333333},
        {INT_MAX, 143165576},    {INT_MIN, -143165577},
        // clang-format on
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::ToPixels(c.twips), c.pixels) << c.twips;
}

// ---------------------------------------------------------------------------------------------
// Line

constexpr rt::Color kInk = 0xFF8000;  // the colour argument; the fore colour is black
using Art = std::vector<std::string>;

// The canvas is 10 × 6 pixels. Each art shows every pixel after the Line.
// clang-format off
const Art kNothing = {
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
};
// From pixel (1,1) to (8,4), the last pixel left out.
const Art kSlant = {
    "..........",
    ".##.......",
    "...##.....",
    ".....##...",
    ".......#..",
    "..........",
};
// From pixel (8,4) back to (1,1): the other end is left out.
const Art kSlantBack = {
    "..........",
    "..#.......",
    "...##.....",
    ".....##...",
    ".......##.",
    "..........",
};
// Corners (1,1) and (6,4), both covered.
const Art kBox = {
    "..........",
    ".######...",
    ".#....#...",
    ".#....#...",
    ".######...",
    "..........",
};
// Corners (1,1) and (6,4): columns 1..5, rows 1..3.
const Art kFill = {
    "..........",
    ".#####....",
    ".#####....",
    ".#####....",
    "..........",
    "..........",
};
// clang-format on

struct LineCase {
    const char* name;
    int flags;
    int currentX, currentY;  // where the previous Line ended
    int x1, y1, x2, y2;
    rt::Color color;  // what the covered pixels must show
    Art expected;
};

constexpr int C = rt::LineColor, F = rt::LineFrom, S = rt::LineStep, B = rt::LineBox,
              L = rt::LineFill;
constexpr rt::Color kBlack = rt::vbBlack;

// Where the first point is not given it is the current position (15, 15), and the x1, y1
// passed are decoys; where it is given, the current position is the decoy.
// clang-format off
const LineCase kLineCases[] = {
    {"line", 0, 15, 15, 135, 75, 120, 60, kBlack, kSlant},
    {"line colour", C, 15, 15, 135, 75, 120, 60, kInk, kSlant},
    {"line from", F, 135, 75, 15, 15, 120, 60, kBlack, kSlant},
    {"line from colour", F | C, 135, 75, 15, 15, 120, 60, kInk, kSlant},
    {"line step", S, 15, 15, 135, 75, 105, 45, kBlack, kSlant},
    {"line step colour", S | C, 15, 15, 135, 75, 105, 45, kInk, kSlant},
    {"line from step", F | S, 135, 75, 15, 15, 105, 45, kBlack, kSlant},
    {"line from step colour", F | S | C, 135, 75, 15, 15, 105, 45, kInk, kSlant},

    {"box", B, 15, 15, 135, 75, 90, 60, kBlack, kBox},
    {"box colour", B | C, 15, 15, 135, 75, 90, 60, kInk, kBox},
    {"box from", B | F, 135, 75, 15, 15, 90, 60, kBlack, kBox},
    {"box from colour", B | F | C, 135, 75, 15, 15, 90, 60, kInk, kBox},
    {"box step", B | S, 15, 15, 135, 75, 75, 45, kBlack, kBox},
    {"box step colour", B | S | C, 15, 15, 135, 75, 75, 45, kInk, kBox},
    {"box from step", B | F | S, 135, 75, 15, 15, 75, 45, kBlack, kBox},
    {"box from step colour", B | F | S | C, 135, 75, 15, 15, 75, 45, kInk, kBox},

    {"fill", L, 15, 15, 135, 75, 90, 60, kBlack, kFill},
    {"fill colour", L | C, 15, 15, 135, 75, 90, 60, kInk, kFill},
    {"fill from", L | F, 135, 75, 15, 15, 90, 60, kBlack, kFill},
    {"fill from colour", L | F | C, 135, 75, 15, 15, 90, 60, kInk, kFill},
    {"fill step", L | S, 15, 15, 135, 75, 75, 45, kBlack, kFill},
    {"fill step colour", L | S | C, 15, 15, 135, 75, 75, 45, kInk, kFill},
    {"fill from step", L | F | S, 135, 75, 15, 15, 75, 45, kBlack, kFill},
    {"fill from step colour", L | F | S | C, 135, 75, 15, 15, 75, 45, kInk, kFill},
    {"box and fill together fill", B | L | F | C, 0, 0, 15, 15, 90, 60, kInk, kFill},

    {"line drawn backwards", F | C, 0, 0, 120, 60, 15, 15, kInk, kSlantBack},
    {"line upwards", F | C, 0, 0, 30, 75, 30, 15, kInk,
     {
         "..........",
         "..........",
         "..#.......",
         "..#.......",
         "..#.......",
         "..#.......",
     }},
    {"line of no length", F | C, 0, 0, 45, 45, 45, 45, kInk, kNothing},
    {"box corners reversed", B | F | C, 0, 0, 90, 60, 15, 15, kInk, kBox},
    {"box corners crossed", B | F | C, 0, 0, 15, 60, 90, 15, kInk, kBox},
    {"box by a negative step", B | F | S | C, 0, 0, 90, 60, -75, -45, kInk, kBox},
    {"fill corners reversed", L | F | C, 0, 0, 90, 60, 15, 15, kInk, kFill},
    {"fill corners crossed", L | F | C, 0, 0, 90, 15, 15, 60, kInk, kFill},
    {"box of no width is a line with both ends", B | F | C, 0, 0, 15, 15, 15, 60, kInk,
     {
         "..........",
         ".#........",
         ".#........",
         ".#........",
         ".#........",
         "..........",
     }},
    {"fill of no width", L | F | C, 0, 0, 15, 15, 15, 60, kInk, kNothing},

    // On the rounding edge: 7 → 0, 8 → 1, 22 → 1, 23 → 2, 68 → 5, 82 → 5, 83 → 6, 97 → 6.
    {"box 7 8 22 23", B | F | C, 0, 0, 7, 8, 22, 23, kInk,
     {
         "..........",
         "##........",
         "##........",
         "..........",
         "..........",
         "..........",
     }},
    {"box 8 7 97 68", B | F | C, 0, 0, 8, 7, 97, 68, kInk,
     {
         ".######...",
         ".#....#...",
         ".#....#...",
         ".#....#...",
         ".#....#...",
         ".######...",
     }},
    {"fill 22 23 83 82", L | F | C, 0, 0, 22, 23, 83, 82, kInk,
     {
         "..........",
         "..........",
         ".#####....",
         ".#####....",
         ".#####....",
         "..........",
     }},
    {"line 7 22 98 22", F | C, 0, 0, 7, 22, 98, 22, kInk,
     {
         "..........",
         "#######...",
         "..........",
         "..........",
         "..........",
         "..........",
     }},
    {"line 23 8 23 83", F | C, 0, 0, 23, 8, 23, 83, kInk,
     {
         "..........",
         "..#.......",
         "..#.......",
         "..#.......",
         "..#.......",
         "..#.......",
     }},

    // Partly off the client area: -8 → -1, -7 → 0; what falls outside is dropped.
    {"box over the top-left edge", B | F | C, 0, 0, -8, -7, 45, 30, kInk,
     {
         "####......",
         "...#......",
         "####......",
         "..........",
         "..........",
         "..........",
     }},
    {"box beyond the right edge", B | F | C, 0, 0, 165, 15, 210, 60, kInk, kNothing},
    {"box left of the area", B | F | C, 0, 0, -60, 15, -15, 60, kInk, kNothing},
    {"fill beyond the right edge", L | F | C, 0, 0, 165, 15, 210, 60, kInk, kNothing},
    {"fill above the area", L | F | C, 0, 0, 15, -60, 90, -15, kInk, kNothing},
    {"fill over the bottom-right edge", L | F | C, 0, 0, 120, 60, 300, 300, kInk,
     {
         "..........",
         "..........",
         "..........",
         "..........",
         "........##",
         "........##",
     }},
};
// clang-format on

TEST(Line, CoversExactlyTheStatedPixels) {
    TestForm form(150, 90);
    ASSERT_EQ(form.Canvas().size(), QSize(10, 6));
    for (const LineCase& c : kLineCases) {
        SCOPED_TRACE(c.name);
        form.Canvas().fill(rt::ToQColor(kPaper));
        form.native().currentX = c.currentX;
        form.native().currentY = c.currentY;
        form.Line(c.flags, c.x1, c.y1, c.x2, c.y2, kInk);
        EXPECT_EQ(ArtOf(form.Canvas(), {{c.color, '#'}}), c.expected);
    }
}

TEST(Line, TheNextLineStartsWhereTheLastEnded) {
    TestForm form(150, 90);
    form.Canvas().fill(rt::ToQColor(kPaper));
    form.Line(F, 15, 15, 75, 15);  // (1,1) → (5,1)
    form.Line(S, 0, 0, 0, 60);     // (5,1) → (5,5)
    form.Line(0, 0, 0, 15, 75);    // (5,5) → (1,5)
    const Art expected = {
        "..........", ".#####....", ".....#....", ".....#....", ".....#....", "..####....",
    };
    EXPECT_EQ(ArtOf(form.Canvas(), {{kBlack, '#'}}), expected);
}

// ---------------------------------------------------------------------------------------------
// PaintPicture

const std::map<char, rt::Color> kPictureColors = {
    {'k', 0x000000}, {'w', 0xFFFFFF}, {'r', 0xFF0000},
    {'g', 0x00FF00}, {'b', 0x0000FF}, {'e', 0x808080},
};

std::map<rt::Color, char> Letters(const std::map<char, rt::Color>& colors) {
    std::map<rt::Color, char> letters;
    for (const auto& [letter, color] : colors)
        letters[color] = letter;
    return letters;
}

TEST(PaintPicture, CopiesThePictureAtItsOwnSizeWithItsCornerOnTheRoundedPoint) {
    const rt::StdPicture picture = MakePicture({"kwr", "gbe"}, kPictureColors);
    EXPECT_EQ(picture.Width(), 45);
    EXPECT_EQ(picture.Height(), 30);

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
        form.Canvas().fill(rt::ToQColor(kPaper));
        form.PaintPicture(picture, c.x, c.y);
        EXPECT_EQ(ArtOf(form.Canvas(), Letters(kPictureColors)), c.expected);
    }
}

TEST(PaintPicture, ReplacesWhatWasDrawnAndAnEmptyPictureDrawsNothing) {
    TestForm form(150, 90);
    form.Canvas().fill(rt::ToQColor(kPaper));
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
    const rt::StdPicture copy = picture;
    EXPECT_EQ(picture.Width(), 5 * 15);
    EXPECT_EQ(picture.Height(), 3 * 15);
    const QImage& image = copy.data()->image;
    EXPECT_EQ(image.size(), QSize(5, 3));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(ColorAt(image, 4, 2), 0x00FF00u);
    EXPECT_EQ(picture.data()->image.constBits(), image.constBits());
}

// ---------------------------------------------------------------------------------------------
// Timer

TEST(Timer, TicksEveryIntervalInRealTime) {
    TestForm form(150, 90);
    rt::Timer timer(form);
    int ticks = 0;
    timer.Tick = [&] { ++ticks; };
    QElapsedTimer clock;
    clock.start();
    timer.Interval = 50;
    timer.Enabled = true;
    ASSERT_TRUE(SpinUntil([&] { return ticks >= 3; }, 5000));
    EXPECT_GE(clock.elapsed(), 140);
    EXPECT_LT(clock.elapsed(), 2000);
}

// The interval is set every 100 ms for a second while it is 300 ms. A new value starts the count
// afresh, so no tick comes sooner than 300 ms after a setting: the ticks wait until the settings
// stop. The value the timer already has keeps its schedule, so ticks come all along, as when Tick
// sets its interval on every tick.
TEST(Timer, ANewIntervalStartsTheCountAfreshTheSameOneKeepsTheSchedule) {
    const struct {
        const char* name;
        int first, second;  // the values set in turn
        bool ticksWhileSetting;
    } cases[] = {
        {"new values", 300, 310, false},
        {"the same value", 300, 300, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestForm form(150, 90);
        rt::Timer timer(form);
        QElapsedTimer sinceSet;
        std::vector<qint64> ticksAt;  // ms since the Interval was last set
        bool setting = true;
        int ticksWhileSetting = 0;
        timer.Tick = [&] {
            ticksAt.push_back(sinceSet.elapsed());
            if (setting) ++ticksWhileSetting;
        };
        timer.Interval = c.first;
        timer.Enabled = true;
        sinceSet.start();

        QTimer again;
        int set = 0;
        QObject::connect(&again, &QTimer::timeout, [&] {
            timer.Interval = ++set % 2 ? c.second : c.first;
            sinceSet.restart();
        });
        again.start(100);
        Spin(1000);
        again.stop();
        setting = false;
        ASSERT_TRUE(SpinUntil([&] { return !ticksAt.empty(); }));
        if (c.ticksWhileSetting) {
            EXPECT_GT(ticksWhileSetting, 0);
        } else {
            // A busy machine may delay a setting past 300 ms; even then no tick came early.
            for (const qint64 at : ticksAt)
                EXPECT_GE(at, 290);
        }
    }
}

TEST(Timer, AnIntervalOfZeroOrLessGivesNoTicksUntilAPositiveOneIsSet) {
    for (const int interval : {0, -1, -800}) {
        SCOPED_TRACE(interval);
        TestForm form(150, 90);
        rt::Timer timer(form);
        int ticks = 0;
        timer.Tick = [&] { ++ticks; };
        timer.Interval = 20;
        timer.Enabled = true;
        timer.Interval = interval;
        Spin(200);
        EXPECT_EQ(ticks, 0);
        EXPECT_TRUE(timer.Enabled());
        EXPECT_EQ(timer.Interval(), interval);
        timer.Interval = 20;
        EXPECT_TRUE(SpinUntil([&] { return ticks > 0; }));
    }
}

TEST(Timer, DisabledTimerStaysSilentEvenWhenItsIntervalIsSet) {
    TestForm form(150, 90);
    rt::Timer timer(form);
    int ticks = 0;
    timer.Tick = [&] { ++ticks; };
    timer.Interval = 20;
    timer.Enabled = true;
    ASSERT_TRUE(SpinUntil([&] { return ticks > 0; }));
    timer.Enabled = false;
    const int stoppedAt = ticks;
    Spin(200);
    timer.Interval = 20;
    Spin(200);
    EXPECT_EQ(ticks, stoppedAt);
    timer.Enabled = true;
    EXPECT_TRUE(SpinUntil([&] { return ticks > stoppedAt; }));
}

// ---------------------------------------------------------------------------------------------
// Menus

TEST(Menu, AShortcutClicksOnlyWhileItsItemIsEnabledAndVisible) {
    TestForm form(600, 450);
    rt::Menu game(form, "&Game");
    rt::MenuItem start(game, "&Start", "Ctrl+N");
    int clicks = 0;
    start.Click = [&] { ++clicks; };
    form.ShowActive();

    const struct {
        bool enabled, visible;
        int clicks;
    } cases[] = {
        {true, true, 1},   {false, true, 0}, {true, false, 0},
        {false, false, 0}, {true, true, 1},  // and back again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "enabled " << c.enabled << " visible " << c.visible);
        start.Enabled = c.enabled;
        start.Visible = c.visible;
        clicks = 0;
        QTest::keyClick(form.Window()->windowHandle(), Qt::Key_N, Qt::ControlModifier);
        QCoreApplication::processEvents();
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST(Menu, TheCheckMarkBelongsToTheProgram) {
    TestForm form(600, 450);
    rt::Menu level(form, "&Level");
    rt::MenuItem fast(level, "&Fast");
    QAction* action = fast.native().action;
    int clicks = 0;
    fast.Click = [&] { ++clicks; };

    EXPECT_FALSE(fast.Checked());
    EXPECT_FALSE(action->isChecked());
    fast.Checked = true;
    EXPECT_TRUE(action->isChecked());
    action->trigger();  // a checkable item would toggle itself
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(fast.Checked());
    EXPECT_TRUE(action->isChecked());
    fast.Checked = false;
    EXPECT_FALSE(action->isChecked());
    action->trigger();
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(fast.Checked());
    EXPECT_FALSE(action->isChecked());

    // What the Click handler sets is what shows.
    fast.Click = [&] { fast.Checked = !fast.Checked; };
    action->trigger();
    EXPECT_TRUE(fast.Checked());
    EXPECT_TRUE(action->isChecked());
    action->trigger();
    EXPECT_FALSE(fast.Checked());
    EXPECT_FALSE(action->isChecked());
}

TEST(Menu, CaptionsSeparatorsAndSubmenusBuildTheMenuBarInOrder) {
    TestForm form(600, 450);
    rt::Menu game(form, "&Game");
    rt::MenuItem start(game, "&Start");
    rt::MenuItem line(game, "-");
    rt::Menu speed(game, "S&peed");
    rt::MenuItem faster(speed, "&Faster");

    const QList<QAction*> bar = form.Window()->menuBar()->actions();
    ASSERT_EQ(bar.size(), 1);
    EXPECT_EQ(bar[0]->text(), "&Game");
    const QList<QAction*> items = game.native().menu->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0], start.native().action);
    EXPECT_EQ(start.Caption(), "&Start");
    EXPECT_FALSE(items[0]->isSeparator());
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[2]->menu(), speed.native().menu);
    EXPECT_EQ(speed.native().menu->actions(), QList<QAction*>{faster.native().action});

    // The client area lies below the menu bar and has the size in twips it was given.
    form.ShowActive();
    EXPECT_EQ(form.native().surface->size(), QSize(40, 30));
    EXPECT_EQ(form.native().surface->y(), form.Window()->menuBar()->geometry().bottom() + 1);
    EXPECT_EQ(form.ScaleWidth(), 600);
    EXPECT_EQ(form.ScaleHeight(), 450);
}

// A standard icon of the application's style is made only when it is drawn or measured, and is
// then the style's own: the same sizes and the same pixels at every size and device pixel ratio.
TEST(Menu, TheStylesIconsAreItsOwnWhenFirstUsed) {
    TestForm form(600, 450);  // the form gives the application its style
    const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    const QStyle* own = style->baseStyle();
    const QStyle::StandardPixmap icons[] = {
        QStyle::SP_ToolBarHorizontalExtensionButton,
        QStyle::SP_ToolBarVerticalExtensionButton,
        QStyle::SP_TitleBarCloseButton,
        QStyle::SP_ArrowRight,
    };
    for (const QStyle::StandardPixmap which : icons) {
        SCOPED_TRACE(which);
        const QIcon lazy = style->standardIcon(which);
        const QIcon made = own->standardIcon(which);
        EXPECT_FALSE(lazy.isNull());
        EXPECT_EQ(lazy.availableSizes(), made.availableSizes());
        for (const int size : {8, 16, 24, 32, 48}) {
            EXPECT_EQ(lazy.actualSize(QSize(size, size)), made.actualSize(QSize(size, size)));
            for (const qreal ratio : {1.0, 2.0, 1.5}) {
                SCOPED_TRACE(testing::Message() << size << " px at " << ratio);
                const QPixmap a = lazy.pixmap(QSize(size, size), ratio);
                const QPixmap b = made.pixmap(QSize(size, size), ratio);
                EXPECT_EQ(a.devicePixelRatio(), b.devicePixelRatio());
                EXPECT_EQ(a.toImage(), b.toImage());
            }
        }
    }
}

// Named by the face the desktop gives for its family, a font draws every caption of the window's
// kind as the family does: Latin letters, Chinese ones and both in one text, in the sizes, the
// weights and the generic families a desktop's menus and tool tips use.
TEST(Menu, AFontNamedByItsFaceDrawsAsItsFamilyDoes) {
    const char* const captions[] = {
        "文件(&f)", "设置（&E)", "开始CTRL+O 或 ENTER", "Ctrl+X", "+(&J)", "30", "速度级别（&F)",
    };
    const struct {
        const char* family;
        int points;
        bool bold;
    } fonts[] = {
        {"Sans Serif", 9, false}, {"Sans Serif", 9, true},   {"Serif", 12, false},
        {"Monospace", 10, false}, {"sans-serif", 11, false},
    };
    const auto drawn = [](const QFont& font, const QString& text) {
        QImage image(240, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                         text);
        return image;
    };
    for (const auto& f : fonts) {
        QFont asked(f.family, f.points);
        asked.setBold(f.bold);
        const QFont named = rt::NamedByItsFace(asked);
        SCOPED_TRACE(asked.toString().toStdString() + " named " + named.toString().toStdString());
        EXPECT_EQ(named.families(), QStringList{QFontInfo(asked).family()});
        for (const char* caption : captions) {
            SCOPED_TRACE(caption);
            EXPECT_EQ(drawn(named, QString::fromUtf8(caption)),
                      drawn(asked, QString::fromUtf8(caption)));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Picture buttons

// A double-click clicks once: on a button whose command swaps it for another (Stop for Continue),
// a second click would run the other command at once.
TEST(Image, ClicksOnceOnALeftClickInsideWhileEnabledAndVisible) {
    TestForm form(600, 450);
    rt::Image button(form);
    button.Picture = SolidPicture(20, 10, 0xFF0000);
    button.Left = 150;
    button.Top = 150;
    int clicks = 0;
    button.Click = [&] { ++clicks; };
    form.ShowActive();
    QLabel* label = button.native().label;
    ASSERT_EQ(label->geometry(), QRect(10, 10, 20, 10));

    const QPoint inside(5, 5), outside(25, 5);
    enum How { Once, DoubleClick, TwoClicks };
    const struct {
        const char* name;
        bool enabled, visible;
        Qt::MouseButton mouse;
        QPoint release;
        How how;
        int clicks;
    } cases[] = {
        {"enabled and visible", true, true, Qt::LeftButton, inside, Once, 1},
        {"disabled", false, true, Qt::LeftButton, inside, Once, 0},
        {"hidden", true, false, Qt::LeftButton, inside, Once, 0},
        {"right button", true, true, Qt::RightButton, inside, Once, 0},
        {"released outside", true, true, Qt::LeftButton, outside, Once, 0},
        {"double-click", true, true, Qt::LeftButton, inside, DoubleClick, 1},
        {"double-click while disabled", false, true, Qt::LeftButton, inside, DoubleClick, 0},
        {"two separate clicks", true, true, Qt::LeftButton, inside, TwoClicks, 2},
        {"enabled and visible again", true, true, Qt::LeftButton, inside, Once, 1},
    };
    QWindow* window = form.Window()->windowHandle();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        button.Enabled = c.enabled;
        button.Visible = c.visible;
        clicks = 0;
        // Through the window, so that the press lands on whatever is under it.
        const QPoint press = label->mapTo(form.Window(), inside);
        if (c.how == DoubleClick) {
            QTest::mouseDClick(window, c.mouse, {}, press);
        } else {
            for (int i = 0; i < (c.how == TwoClicks ? 2 : 1); ++i) {
                QTest::mousePress(window, c.mouse, {}, press);
                QTest::mouseRelease(window, c.mouse, {}, label->mapTo(form.Window(), c.release));
            }
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST(Image, SizeInTwipsFollowsThePicture) {
    TestForm form(600, 450);
    rt::Image button(form);
    EXPECT_EQ(button.Width(), 0);
    EXPECT_EQ(button.Height(), 0);
    button.Picture = SolidPicture(20, 10, 0xFF0000);
    EXPECT_EQ(button.Width(), 300);
    EXPECT_EQ(button.Height(), 150);
    EXPECT_EQ(button.native().label->size(), QSize(20, 10));
    button.Picture = SolidPicture(3, 7, 0x00FF00);
    EXPECT_EQ(button.Width(), 45);
    EXPECT_EQ(button.Height(), 105);
    EXPECT_EQ(button.native().label->size(), QSize(3, 7));
}

TEST(Image, ShowsItsToolTip) {
    TestForm form(600, 450);
    rt::Image button(form);
    button.Picture = SolidPicture(20, 10, 0xFF0000);
    button.ToolTipText = "Start a game";
    form.ShowActive();
    QLabel* label = button.native().label;
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), label->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(label, &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Start a game");
    QToolTip::hideText();
}

TEST(Image, CarriesItsOwnPointer) {
    TestForm form(600, 450);
    rt::Image button(form);
    QLabel* label = button.native().label;
    const auto pointAt = [label] {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(label, &enter);
    };

    button.MousePointer = rt::Pointer::ArrowHourglass();
    pointAt();
    EXPECT_EQ(label->cursor().shape(), Qt::BusyCursor);

    // A pointer given while the mouse is elsewhere shows when it comes over the control.
    button.MousePointer = rt::Pointer::Custom(SolidPicture(16, 12, 0x00FF00), 3, 5);
    pointAt();
    EXPECT_EQ(label->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(label->cursor().hotSpot(), QPoint(3, 5));
    EXPECT_EQ(label->cursor().pixmap().size(), QSize(16, 12));
    EXPECT_EQ(label->cursor().pixmap().toImage().pixel(0, 0) & 0xFFFFFF, 0x00FF00u);

    button.MousePointer = rt::Pointer::Default();
    pointAt();
    EXPECT_EQ(label->cursor().shape(), Qt::ArrowCursor);
}

// A picture becomes a pixmap when it first shows, and a pointer a cursor when the mouse first
// comes over the control: a tile that never shows costs neither. What shows is always the
// picture given last.
TEST(Image, MakesItsPixmapWhenItShowsAndItsCursorWhenPointedAt) {
    TestForm form(600, 450);
    rt::Image button(form);
    QLabel* label = button.native().label;
    button.Picture = SolidPicture(20, 10, 0xFF0000);
    button.MousePointer = rt::Pointer::Custom(SolidPicture(16, 12, 0x00FF00), 3, 5);
    button.Visible = false;
    form.ShowActive();
    EXPECT_TRUE(label->pixmap().isNull());
    EXPECT_FALSE(label->testAttribute(Qt::WA_SetCursor));
    const auto shows = [label](QRgb rgb) {
        return !label->pixmap().isNull() &&
               label->pixmap().toImage().pixel(0, 0) == (rgb | 0xFF000000u);
    };

    // Given anew while hidden, it shows the new picture.
    button.Picture = SolidPicture(20, 10, 0x0000FF);
    button.Visible = true;
    EXPECT_TRUE(shows(0x0000FF));
    // Given anew while shown, at once.
    button.Picture = SolidPicture(20, 10, 0x00FFFF);
    EXPECT_TRUE(shows(0x00FFFF));
    button.Visible = false;
    button.Picture = SolidPicture(20, 10, 0xFFFF00);
    button.Visible = true;
    EXPECT_TRUE(shows(0xFFFF00));

    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(label, &enter);
    EXPECT_EQ(label->cursor().hotSpot(), QPoint(3, 5));
}

// ---------------------------------------------------------------------------------------------
// Keys

TEST(Keys, QtKeysMapToVirtualKeyCodes) {
    const struct {
        int qtKey;
        int code;
    } cases[] = {
        {Qt::Key_Return, 13},  {Qt::Key_Enter, 13},   {Qt::Key_Escape, 27}, {Qt::Key_Left, 37},
        {Qt::Key_Up, 38},      {Qt::Key_Right, 39},   {Qt::Key_Down, 40},   {Qt::Key_Space, 32},
        {Qt::Key_A, 'A'},      {Qt::Key_Z, 'Z'},      {Qt::Key_0, '0'},     {Qt::Key_9, '9'},
        {Qt::Key_F1, 112},     {Qt::Key_F12, 123},    {Qt::Key_Tab, 9},     {Qt::Key_Shift, 16},
        {Qt::Key_Control, 17}, {Qt::Key_VolumeUp, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::VirtualKey(c.qtKey), c.code) << c.qtKey;
}

TEST(Keys, RealKeyPressesReachKeyDownWithTheirCodeAndNothingTakesTheFocus) {
    TestForm form(600, 450);
    rt::Image button(form);
    button.Picture = SolidPicture(20, 10, 0xFF0000);
    rt::Label label(form);
    label.Caption = "Level";
    form.ShowActive();
    QWidget* focus = QApplication::focusWidget();

    // The modifier keys arrive as keys of their own; they never change the other key's code.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::vector<int> codes;
    } cases[] = {
        {Qt::Key_Left, Qt::NoModifier, {37}},          {Qt::Key_Left, Qt::ShiftModifier, {16, 37}},
        {Qt::Key_Up, Qt::ControlModifier, {17, 38}},   {Qt::Key_Right, Qt::NoModifier, {39}},
        {Qt::Key_Down, Qt::NoModifier, {40}},          {Qt::Key_Return, Qt::NoModifier, {13}},
        {Qt::Key_Enter, Qt::KeypadModifier, {13}},     {Qt::Key_Escape, Qt::NoModifier, {27}},
        {Qt::Key_Space, Qt::NoModifier, {32}},         {Qt::Key_A, Qt::NoModifier, {65}},
        {Qt::Key_A, Qt::ShiftModifier, {16, 65}},      {Qt::Key_7, Qt::NoModifier, {55}},
        {Qt::Key_F1, Qt::NoModifier, {112}},           {Qt::Key_Tab, Qt::NoModifier, {9}},
        {Qt::Key_Backtab, Qt::ShiftModifier, {16, 9}}, {Qt::Key_VolumeUp, Qt::NoModifier, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        form.keys.clear();
        QTest::keyClick(form.Window()->windowHandle(), c.key, c.modifiers);
        EXPECT_EQ(form.keys, c.codes);
        EXPECT_EQ(QApplication::focusWidget(), focus);
    }

    // A held key repeats.
    form.keys.clear();
    QWindow* window = form.Window()->windowHandle();
    qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    for (int i = 0; i < 3; ++i)
        qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, {}, true);
    qt_handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    EXPECT_EQ(form.keys, (std::vector<int>{40, 40, 40, 40}));
}

// A lone Alt press must not put the menu bar in charge of the keys: Esc, the arrows and Enter after
// it still reach KeyDown. The access keys open their menus, and a closed menu gives the keys back.
TEST(Keys, KeysAfterALoneAltOrAClosedMenuStillReachKeyDown) {
    TestForm form(600, 450);
    rt::Menu game(form, "&Game");
    rt::MenuItem start(game, "&Start", "Ctrl+O");
    int starts = 0;
    start.Click = [&] { ++starts; };
    form.ShowActive();
    QWindow* window = form.Window()->windowHandle();
    const auto loneAlt = [&] {
        QTest::keyClick(window, Qt::Key_Alt, Qt::AltModifier);
        form.keys.clear();
    };

    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Left, Qt::Key_Return, Qt::Key_Down}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        loneAlt();
        QTest::keyClick(window, key);
        EXPECT_EQ(form.keys, std::vector<int>{rt::VirtualKey(key)});
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }

    loneAlt();
    QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(starts, 1);

    QTest::keyClick(window, Qt::Key_G, Qt::AltModifier);
    ASSERT_TRUE(SpinUntil([&] { return QApplication::activePopupWidget() != nullptr; }));
    QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), Qt::Key_Escape);
    ASSERT_TRUE(SpinUntil([&] { return QApplication::activePopupWidget() == nullptr; }));
    form.keys.clear();
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(form.keys, std::vector<int>{27});
}

// ---------------------------------------------------------------------------------------------
// The raster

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

// ---------------------------------------------------------------------------------------------
// Repainter

// A repainter over a canvas, the background an exposure resets it to, and what the window
// shows: the canvas copied over what was asked for whenever Qt paints.
struct RepaintRig {
    RepaintRig(const QImage& paper, bool shown)
        : canvas(paper.copy()),
          background(paper.copy()),
          screen(shown ? paper.copy() : QImage(paper.size(), QImage::Format_RGB32)),
          repaint(canvas, [this](const QRect& area) {
              asked.push_back(area);
              unpainted.push_back(area);
          }) {
        repaint.Resized();
        if (!shown) screen.fill(0xFF000000);
        if (shown) repaint.Painted();
    }
    // Qt hands the changes over just before it paints.
    void Paint() {
        repaint.HandOver();
        for (const QRect& area : unpainted)
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    screen.setPixel(x, y, canvas.pixel(x, y));
        unpainted.clear();
        repaint.Painted();
    }
    // The system uncovers the part, and Paint draws the drawing.
    void Expose(const QRect& part, const std::vector<rt::Drawing>& drawing) {
        repaint.Expose(
            part,
            [this](const QRect& area) {
                rebuilt.push_back(area);
                rt::CopyPicture(canvas, area, background, 0, 0);
            },
            [&] {
                for (const rt::Drawing& d : drawing)
                    repaint.Draw(d);
            });
    }

    QImage canvas, background, screen;
    std::vector<QRect> asked, unpainted, rebuilt;
    rt::Repainter repaint;
};

// One step of a repainter's life on a 40 x 30 canvas of paper: a drawing call filling a
// rectangle with ink; Qt painting what was asked for; or an exposure of a part whose Paint
// fills the given rectangles with ink. After the steps Qt paints once more, and the window must
// show the canvas.
struct RepaintStep {
    enum Kind { kDraw, kPainted, kExpose, kHold, kRelease } kind;
    QRect rect;
    std::vector<QRect> paint;
};

RepaintStep Draw(const QRect& rect) {
    return {RepaintStep::kDraw, rect, {}};
}
RepaintStep Painted() {
    return {RepaintStep::kPainted, {}, {}};
}
RepaintStep Expose(const QRect& part, std::vector<QRect> paint = {}) {
    return {RepaintStep::kExpose, part, std::move(paint)};
}
RepaintStep Hold() {
    return {RepaintStep::kHold, {}, {}};
}
RepaintStep Release() {
    return {RepaintStep::kRelease, {}, {}};
}

TEST(Repainter, AsksQtForWhatChangedJoiningWhatTouches) {
    const QRect kWhole(0, 0, 40, 30);
    const struct {
        const char* name;
        bool shown;  // the surface has been painted once
        std::vector<RepaintStep> steps;
        std::vector<QRect> asked;  // of Qt, in order
    } cases[] = {
        {"before the surface is first painted, an exposure asks for all its part",
         false,
         {Expose(kWhole)},
         {kWhole}},
        {"a change is asked for at once", true, {Draw({2, 3, 4, 5})}, {{2, 3, 4, 5}}},
        {"a drawing that changed nothing asks nothing", true, {Draw({})}, {}},
        {"the changes after the first wait until Qt is about to paint",
         true,
         {Draw({0, 0, 4, 4}), Draw({5, 0, 4, 4})},
         {{0, 0, 4, 4}}},
        {"changes apart are handed over apart",
         true,
         {Draw({0, 0, 4, 4}), Draw({5, 0, 4, 4}), Painted()},
         {{0, 0, 4, 4}, {5, 0, 4, 4}}},
        {"a change beside another joins it",
         true,
         {Draw({0, 0, 4, 4}), Draw({4, 0, 4, 4}), Painted()},
         {{0, 0, 4, 4}, {0, 0, 8, 4}}},
        {"a change at another's corner joins it",
         true,
         {Draw({0, 0, 2, 2}), Draw({2, 2, 2, 2}), Painted()},
         {{0, 0, 2, 2}, {0, 0, 4, 4}}},
        {"a change within one asked for is not asked again",
         true,
         {Draw({0, 0, 10, 10}), Draw({3, 3, 2, 2})},
         {{0, 0, 10, 10}}},
        {"a change between two joins all three",
         true,
         {Draw({0, 0, 2, 2}), Draw({10, 0, 2, 2}), Draw({2, 0, 8, 1}), Painted()},
         {{0, 0, 2, 2}, {0, 0, 12, 2}}},
        {"changes waiting when the system uncovers a part go with the exposure",
         true,
         {Draw({0, 0, 4, 4}), Draw({10, 0, 4, 4}), Expose({30, 20, 5, 5})},
         {{0, 0, 4, 4}, {10, 0, 4, 4}}},
        {"once Qt has painted, a change starts afresh",
         true,
         {Draw({0, 0, 4, 4}), Painted(), Draw({4, 0, 4, 4})},
         {{0, 0, 4, 4}, {4, 0, 4, 4}}},
        {"an exposure asks for what its Paint left different",
         true,
         {Draw({10, 10, 6, 6}), Painted(), Expose({12, 0, 20, 30})},
         {{10, 10, 6, 6}, {12, 10, 4, 6}}},
        {"an exposure whose Paint draws the part as it was asks nothing",
         true,
         {Draw({10, 10, 6, 6}), Painted(), Expose({12, 0, 20, 30}, {{10, 10, 6, 6}})},
         {{10, 10, 6, 6}}},
        {"Paint's drawing reaches only the part and asks nothing of its own",
         true,
         {Expose({10, 10, 10, 10}, {{0, 0, 15, 15}})},
         {{10, 10, 5, 5}}},
        {"an exposure of the whole asks for what differs from what was shown",
         true,
         {Draw({10, 10, 6, 6}), Painted(), Expose(kWhole)},
         {{10, 10, 6, 6}, {10, 10, 6, 6}}},
        // The copy an exposure keeps must be the canvas as shown, also after an exposure of a
        // part has left a copy of its own.
        {"an exposure of the whole after one of a part",
         true,
         {Expose({0, 0, 20, 20}), Draw({5, 5, 4, 4}), Painted(), Expose(kWhole), Painted(),
          Expose(kWhole)},
         {{5, 5, 4, 4}, {5, 5, 4, 4}}},
        {"a part beyond the canvas is cut to it",
         true,
         {Expose({30, 20, 50, 50}, {kWhole})},
         {{30, 20, 10, 10}}},
        {"a part wholly beyond the canvas does nothing",
         true,
         {Expose({40, 0, 5, 5}, {kWhole})},
         {}},
        {"after an exposure, drawing reaches the whole canvas again",
         true,
         {Expose({0, 0, 5, 5}), Draw({30, 20, 10, 10})},
         {{30, 20, 10, 10}}},
        {"while held, even the first change waits", true, {Hold(), Draw({2, 3, 4, 5})}, {}},
        {"the release asks for the changes held, joined where they touch",
         true,
         {Hold(), Draw({0, 0, 4, 4}), Draw({4, 0, 4, 4}), Draw({20, 20, 2, 2}), Release()},
         {{0, 0, 8, 4}, {20, 20, 2, 2}}},
        {"what the release asked for is not asked again when Qt paints",
         true,
         {Hold(), Draw({0, 0, 4, 4}), Release(), Painted()},
         {{0, 0, 4, 4}}},
        {"after the release a change is asked for at once again",
         true,
         {Hold(), Release(), Draw({2, 3, 4, 5})},
         {{2, 3, 4, 5}}},
        {"a change asked for before the hold is not asked again at the release",
         true,
         {Draw({0, 0, 4, 4}), Hold(), Draw({10, 0, 4, 4}), Release()},
         {{0, 0, 4, 4}, {10, 0, 4, 4}}},
    };
    constexpr QRgb kInkRgb = 0xFF102030, kPaperRgb = 0xFF3C5A78;
    QImage paper(kWhole.size(), QImage::Format_RGB32);
    paper.fill(kPaperRgb);
    const auto ink = [&](const QRect& r) {
        return rt::Drawing::Fill(r.left(), r.top(), r.right(), r.bottom(), kInkRgb);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RepaintRig rig(paper, c.shown);
        for (const RepaintStep& step : c.steps) {
            switch (step.kind) {
                case RepaintStep::kDraw:
                    rig.repaint.Draw(ink(step.rect));
                    break;
                case RepaintStep::kPainted:
                    rig.Paint();
                    break;
                case RepaintStep::kExpose: {
                    std::vector<rt::Drawing> drawing;
                    for (const QRect& r : step.paint)
                        drawing.push_back(ink(r));
                    rig.Expose(step.rect, drawing);
                    break;
                }
                case RepaintStep::kHold:
                    rig.repaint.Hold();
                    break;
                case RepaintStep::kRelease:
                    rig.repaint.Release();
                    break;
            }
        }
        EXPECT_EQ(rig.asked, c.asked);
        rig.Paint();
        EXPECT_TRUE(rig.screen == rig.canvas) << "the window does not show the canvas";
    }
}

// A 40 x 30 canvas of paper and three drawings apart on it.
struct Sketch {
    QRect whole{0, 0, 40, 30};
    QImage paper = [this] {
        QImage image(whole.size(), QImage::Format_RGB32);
        image.fill(0xFF3C5A78);
        return image;
    }();
    rt::Drawing a = rt::Drawing::Fill(2, 2, 9, 9, 0xFF102030);
    rt::Drawing b = rt::Drawing::Line(20, 3, 30, 12, 0xFFFFFFFF);
    rt::Drawing c = rt::Drawing::Fill(30, 20, 35, 25, 0xFF102030);
};

// An exposure rebuilds the canvas only where the drawing of its Paint differs from the last
// exposure's, where drawing since has changed it, or everywhere after a new background.
TEST(Repainter, RebuildsOnlyWhatTheLastPaintDidNotLeave) {
    const Sketch sketch;
    const auto& [kWhole, paper, a, b, c] = sketch;
    const rt::Drawing b2 = rt::Drawing::Line(20, 3, 30, 12, 0xFF808080);
    const rt::Drawing edge = rt::Drawing::Fill(35, -5, 45, 5, 0xFFFFFFFF);
    using Drawings = std::vector<rt::Drawing>;
    const struct {
        const char* name;
        Drawings first;  // drawn by the first exposure of the whole, then painted
        std::function<void(RepaintRig&)> then;
        QRect part;     // exposed next
        Drawings next;  // drawn by that exposure
        std::vector<QRect> rebuilt;
    } cases[] = {
        {"the same drawing, nothing drawn since", {a, b, c}, {}, kWhole, {a, b, c}, {}},
        {"the same drawing, partly beyond the canvas", {a, edge}, {}, kWhole, {a, edge}, {}},
        {"a drawing added", {a, c}, {}, kWhole, {a, b, c}, {b.box}},
        {"a drawing gone", {a, b, c}, {}, kWhole, {a, c}, {b.box}},
        {"a drawing changed", {a, b, c}, {}, kWhole, {a, b2, c}, {b.box}},
        // Each of two drawings apart writes its pixels alone, whichever comes first.
        {"two drawings trading places", {a, b}, {}, kWhole, {b, a}, {b.box}},
        {"drawn since",
         {a, b, c},
         [](RepaintRig& rig) { rig.repaint.Draw(rt::Drawing::Fill(12, 20, 15, 22, 0xFFFF0000)); },
         kWhole,
         {a, b, c},
         {{12, 20, 4, 3}}},
        {"a new background",
         {a},
         [](RepaintRig& rig) { rig.repaint.BackgroundChanged(); },
         kWhole,
         {a},
         {kWhole}},
        {"only within the part", {a, c}, {}, QRect(0, 0, 25, 30), {a, b, c}, {{20, 3, 5, 10}}},
        {"what a part left behind, at the next exposure",
         {a, c},
         [&](RepaintRig& rig) {
             rig.Expose(QRect(0, 0, 25, 30), {a, b, c});
             rig.rebuilt.clear();
         },
         kWhole,
         {a, b, c},
         {b.box}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        RepaintRig rig(paper, true);
        rig.Expose(kWhole, t.first);
        rig.Paint();
        if (t.then) t.then(rig);
        rig.Paint();
        rig.rebuilt.clear();
        rig.Expose(t.part, t.next);
        EXPECT_EQ(rig.rebuilt, t.rebuilt);
    }
}

// Before the first exposure the canvas holds the background and what was drawn since: the first
// exposure draws again only what its Paint draws otherwise.
TEST(Repainter, TheFirstExposureDrawsAgainOnlyWhatPaintDrawsOtherwise) {
    const Sketch sketch;
    const auto& [kWhole, paper, a, b, c] = sketch;
    using Drawings = std::vector<rt::Drawing>;
    const struct {
        const char* name;
        Drawings before;  // drawn before the first exposure
        bool newBackground;
        Drawings paint;  // drawn by the first exposure's Paint
        std::vector<QRect> rebuilt;
    } cases[] = {
        {"the same drawing", {a, b}, false, {a, b}, {}},
        {"a drawing more", {a}, false, {a, c}, {c.box}},
        {"a drawing fewer", {a, b}, false, {a}, {b.box}},
        {"a new background", {a}, true, {a}, {kWhole}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        RepaintRig rig(paper, false);
        for (const rt::Drawing& d : t.before)
            rig.repaint.Draw(d);
        if (t.newBackground) {
            rig.background.fill(0xFF00FF00);
            rig.repaint.BackgroundChanged();
        }
        rig.Expose(kWhole, t.paint);
        EXPECT_EQ(rig.rebuilt, t.rebuilt);
        // All of it is asked for, as it has never been shown.
        ASSERT_FALSE(rig.asked.empty());
        EXPECT_EQ(rig.asked.back(), kWhole);
        QImage model = rig.background.copy();
        for (const rt::Drawing& d : t.paint)
            d.Carry(model, kWhole);
        EXPECT_TRUE(rig.canvas == model);
    }
}

// Any mix of drawing, painting, exposures whole and in part, with Paint's drawing changing
// between them, and new backgrounds: the canvas holds what a full rebuild would, and the window
// shows it once Qt has painted.
TEST(Repainter, AnyHistoryLeavesTheCanvasAsAFullRebuildWould) {
    const QRect kWhole(0, 0, 40, 30);
    const auto pattern = [&](int seed) {
        QImage image(kWhole.size(), QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, 0xFF000000u | ((x * 2654435761u + y * 40503u) ^ seed));
        return image;
    };
    const rt::StdPicture tiles[] = {SolidPicture(3, 4, 0xFF0000),
                                    MakePicture({"kwr", "gbe"}, kPictureColors)};
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        const auto below = [&](int n) { return static_cast<int>(random() % n); };
        const auto drawing = [&] {
            const int x = below(50) - 5, y = below(40) - 5, kind = below(3);
            const QRgb rgb = 0xFF000000u | (below(4) * 0x3F3F3F);
            if (kind == 0)
                return rt::Drawing::Fill(x, y, x + below(15) - 2, y + below(15) - 2, rgb);
            if (kind == 1) return rt::Drawing::Line(x, y, below(50) - 5, below(40) - 5, rgb);
            return rt::Drawing::Picture(tiles[below(2)], x, y);
        };
        // A picture drawn outside an exposure goes the way PaintPicture's does.
        const auto draw = [](RepaintRig& rig, const rt::Drawing& d) {
            if (d.kind == rt::Drawing::kPicture)
                rig.repaint.DrawPicture(*d.picture, d.x1, d.y1);
            else
                rig.repaint.Draw(d);
        };
        const auto part = [&] {
            if (below(2) == 0) return kWhole;
            return QRect(below(50) - 5, below(40) - 5, below(30), below(30));
        };
        const bool shown = below(2) == 0;
        RepaintRig rig(pattern(0), shown);
        QImage model = rig.canvas.copy();  // what the canvas must hold
        std::vector<rt::Drawing> scene;    // what Paint draws
        for (int i = 0; i < 4; ++i)
            scene.push_back(drawing());
        // A window is first shown by an exposure of all of it, maybe after drawing.
        if (!shown) {
            for (int i = below(4); i > 0; --i) {
                const rt::Drawing d = drawing();
                draw(rig, d);
                d.Carry(model, model.rect());
            }
            rig.Expose(kWhole, scene);
            model = rig.background.copy();
            for (const rt::Drawing& d : scene)
                d.Carry(model, kWhole);
        }
        for (int step = 0; step < 40; ++step) {
            switch (below(6)) {
                case 0:
                case 1: {
                    const rt::Drawing d = drawing();
                    draw(rig, d);
                    d.Carry(model, model.rect());
                    break;
                }
                case 2:
                    rig.Paint();
                    ASSERT_TRUE(rig.screen == rig.canvas) << "step " << step;
                    break;
                case 3: {
                    // The scene changes a little or not at all.
                    const int at = below(static_cast<int>(scene.size()) + 1);
                    switch (below(4)) {
                        case 0:
                            scene.insert(scene.begin() + at, drawing());
                            break;
                        case 1:
                            if (at < static_cast<int>(scene.size()))
                                scene.erase(scene.begin() + at);
                            break;
                        case 2:
                            if (at < static_cast<int>(scene.size())) scene[at] = drawing();
                            break;
                    }
                    [[fallthrough]];
                }
                case 4: {
                    const QRect exposed = part(), p = exposed & kWhole;
                    rig.Expose(exposed, scene);
                    if (p.isEmpty()) break;
                    rt::CopyPicture(model, p, rig.background, 0, 0);
                    for (const rt::Drawing& d : scene)
                        d.Carry(model, p);
                    break;
                }
                case 5:
                    rig.background = pattern(below(1000));
                    rig.repaint.BackgroundChanged();
                    break;
            }
            ASSERT_TRUE(rig.canvas == model) << "step " << step;
        }
        rig.Paint();
        ASSERT_TRUE(rig.screen == rig.canvas) << "at the end";
    }
}

// ---------------------------------------------------------------------------------------------
// Exposure and Paint

TEST(Paint, AnExposureShowsTheBackgroundWherePaintDrawsNothing) {
    TestForm form(600, 450);
    // A background over the top-left 30 × 20 of the 40 × 30 client area, no two neighbours
    // alike.
    std::vector<std::string> rows;
    std::map<char, rt::Color> palette;
    for (int y = 0; y < 20; ++y) {
        std::string row;
        for (int x = 0; x < 30; ++x)
            row += static_cast<char>('A' + (x + 2 * y) % 26);
        rows.push_back(row);
    }
    for (int i = 0; i < 26; ++i)
        palette[static_cast<char>('A' + i)] = 0x102030 + 0x050709 * i;
    const rt::StdPicture picture = MakePicture(rows, palette);
    form.Picture = picture;

    // Paint draws a red square over pixels 0..9.
    form.onPaint = [&] { form.Line(L | F | C, 0, 0, 150, 150, 0xFF0000); };

    // Drawn before the first exposure, and so not retained.
    form.Line(L | F | C, 300, 225, 525, 375, 0x0000FF);
    form.ShowActive();
    ASSERT_GE(form.paints, 1);
    QImage painted = form.Canvas().copy();
    QImage behind = picture.data()->image.convertToFormat(painted.format());
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            ASSERT_EQ(ColorAt(painted, x, y), 0xFF0000) << x << ", " << y;
            behind.setPixel(x, y, painted.pixel(x, y));
        }
    EXPECT_EQ(painted.copy(0, 0, 30, 20), behind);
    // Beyond the picture, one plain colour, not the colour of the picture's last pixels.
    const QRgb back = painted.pixel(39, 29);
    EXPECT_NE(back, picture.data()->image.pixel(29, 19));
    for (int y = 0; y < 30; ++y)
        for (int x = y < 20 ? 30 : 0; x < 40; ++x)
            ASSERT_EQ(painted.pixel(x, y), back) << x << ", " << y;

    // Drawn outside Paint, over the picture and beyond it, so not retained.
    form.Line(L | F | C, 300, 225, 525, 375, 0x0000FF);
    ASSERT_NE(form.Canvas(), painted);

    const int before = form.paints;
    form.Window()->showMinimized();
    QCoreApplication::processEvents();
    form.Window()->showNormal();
    ASSERT_TRUE(SpinUntil([&] { return form.paints > before; }));
    EXPECT_EQ(form.Canvas(), painted);

    // A new background shows at the next exposure, also where nothing was drawn since.
    rt::StdPicture other = SolidPicture(40, 30, 0x00FF00);
    form.Picture = other;
    form.native().Expose();
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(ColorAt(form.Canvas(), x, y), x < 10 && y < 10 ? 0xFF0000 : 0x00FF00)
                << x << ", " << y;
    form.Picture = picture;
    form.native().Expose();
    EXPECT_EQ(form.Canvas(), painted);

    // And the window shows the surface.
    QCoreApplication::processEvents();
    EXPECT_EQ(form.native().surface->grab().toImage().convertToFormat(painted.format()), painted);
}

// Paint's drawing reaches only the part exposed, and the window then shows the canvas: what Paint
// changed is painted again, and the system's copy of the rest stays.
TEST(Paint, AnExposureDrawsAndShowsOnlyThePartUncovered) {
    TestForm form(600, 450);
    rt::Color ink = 0xFF0000;
    form.onPaint = [&] { form.Line(L | F | C, 0, 0, 600, 450, ink); };
    form.ShowActive();
    QWidget* surface = form.native().surface;
    const auto shown = [&] {
        QCoreApplication::processEvents();
        const QRect place(surface->mapTo(form.Window(), QPoint()), surface->size());
        return form.Window()
            ->screen()
            ->grabWindow(form.Window()->winId())
            .toImage()
            .copy(place)
            .convertToFormat(QImage::Format_RGB32);
    };
    ASSERT_EQ(shown(), form.Canvas());

    ink = 0x0000FF;
    const QRect part(10, 5, 12, 8);  // in the surface's pixels
    QExposeEvent expose{QRegion(part.translated(surface->mapTo(form.Window(), QPoint())))};
    QCoreApplication::sendEvent(form.Window()->windowHandle(), &expose);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(ColorAt(form.Canvas(), x, y), part.contains(x, y) ? 0x0000FF : 0xFF0000)
                << x << ", " << y;
    EXPECT_EQ(shown(), form.Canvas());
}

// At a whole device pixel ratio every logical pixel is an n × n block of its own colour in any
// part repainted: no smoothing blurs a tile's edge into its neighbour, and no block strays, also
// across the strips the surface paints in.
TEST(Paint, EachPixelIsACrispBlockAtAWholeDevicePixelRatio) {
    TestForm form(1500, 1500);  // 100 x 100 pixels
    form.onPaint = [&] {
        // Every pixel unlike its neighbours: the worst case for any smoothing or a stray row.
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                form.Canvas().setPixel(x, y, 0xFF000000u | ((x * 2654435761u) ^ (y * 40503u)));
    };
    form.ShowActive();
    QWidget* surface = form.native().surface;
    const struct {
        int ratio;
        QRect part;
    } cases[] = {
        {2, surface->rect()},      {2, QRect(13, 29, 37, 41)}, {2, QRect(99, 99, 1, 1)},
        {2, QRect(0, 63, 100, 1)}, {3, surface->rect()},       {3, QRect(13, 29, 37, 41)},
    };
    constexpr QRgb kUntouched = 0xFF123456;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "ratio " << c.ratio << ", part " << c.part.x() << "," << c.part.y() << " "
                     << c.part.width() << "x" << c.part.height());
        QImage hidpi(surface->size() * c.ratio, QImage::Format_RGB32);
        hidpi.setDevicePixelRatio(c.ratio);
        hidpi.fill(kUntouched);
        surface->render(&hidpi, c.part.topLeft(), QRegion(c.part));
        for (int y = 0; y < hidpi.height(); ++y)
            for (int x = 0; x < hidpi.width(); ++x) {
                const QPoint logical(x / c.ratio, y / c.ratio);
                const QRgb expected =
                    c.part.contains(logical) ? form.Canvas().pixel(logical) : kUntouched;
                ASSERT_EQ(hidpi.pixel(x, y), expected) << x << ", " << y;
            }
    }
}

// ---------------------------------------------------------------------------------------------
// Labels

TEST(Label, FontPointsBecomePixelsAtTwentyTwipsAPoint) {
    const struct {
        int points;
        int pixels;
    } cases[] = {{18, 24}, {12, 16}, {9, 12}};
    TestForm form(600, 450);
    rt::Label label(form);
    for (const auto& c : cases) {
        label.Font = rt::Font{"Times New Roman", c.points, false};
        EXPECT_EQ(label.native().label->font().pixelSize(), c.pixels) << c.points;
    }
}

TEST(Label, SizesItselfToItsCaption) {
    TestForm form(600, 450);
    rt::Label label(form);
    label.Font = rt::Font{"Times New Roman", 18, false};
    label.Caption = "8";
    const int narrow = label.Width();
    EXPECT_GT(narrow, 0);
    EXPECT_GE(label.Height(), 24 * 15);
    label.Caption = "88888";
    EXPECT_GT(label.Width(), narrow * 3);
    EXPECT_EQ(label.Width(), label.native().label->width() * 15);
    EXPECT_EQ(label.Caption(), "88888");
    label.Caption = "";
    EXPECT_LT(label.Width(), narrow);
}

// A caption given again leaves the label as it was, but a label's first caption sizes it even when
// it is the empty text a fresh label already holds, with or without a font of its own.
TEST(Label, SizesItselfToItsFirstCaptionAndKeepsItWhenGivenItAgain) {
    const struct {
        const char* name;
        std::optional<rt::Font> font;
        std::vector<std::string> captions;
    } cases[] = {
        {"an empty first caption, Qt's font", std::nullopt, {""}},
        {"an empty first caption, its own font", rt::Font{"Times New Roman", 18, true}, {""}},
        {"a caption given twice", rt::Font{"Times New Roman", 18, true}, {"12", "12"}},
        {"a caption given again after another", std::nullopt, {"12", "88888", "12"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestForm form(600, 450);
        rt::Label label(form);
        if (c.font) label.Font = *c.font;
        for (const std::string& caption : c.captions)
            label.Caption = caption;
        const QLabel* shown = label.native().label;
        EXPECT_EQ(shown->size(), shown->sizeHint());
        EXPECT_EQ(label.Caption(), c.captions.back());
    }
}

// A label names one family when the list of the desktop's Latin face and the CJK serif would draw
// its whole caption in one of them, which spares Qt its sorting of fallbacks, and draws exactly
// what the list draws. The CJK serif holds digits too, but the list draws them in the Latin face.
TEST(Label, NamesOneFaceWhereOneHoldsTheCaptionAndDrawsAsTheListDoes) {
    QFont asked("Times New Roman");
    asked.setPixelSize(24);
    asked.setBold(true);
    const QString latin = QFontInfo(asked).family();
    const QString cjk = "Noto Serif CJK SC";
    const struct {
        const char* caption;
        QStringList families;
    } cases[] = {
        {"级别", {cjk}},     {"1234", {latin}},   {"", {latin}},
        {"出现块数", {cjk}}, {"Label2", {latin}}, {"级别 12", {latin, cjk}},
    };
    TestForm form(600, 450);
    rt::Label label(form);
    label.Font = rt::Font{"Times New Roman", 18, true};
    label.ForeColor = 0xC00000;
    QFont list;
    list.setFamilies({latin, cjk});
    list.setPixelSize(24);
    list.setBold(true);
    QLabel reference;
    reference.setAttribute(Qt::WA_TranslucentBackground);
    reference.setTextFormat(Qt::PlainText);
    reference.setFont(list);
    reference.setPalette(label.native().label->palette());
    const auto drawn = [](QLabel* l) {
        QImage image(l->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        l->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    for (const auto& c : cases) {
        label.Caption = c.caption;
        QLabel* shown = label.native().label;
        EXPECT_EQ(shown->font().families(), c.families) << c.caption;
        reference.setText(QString::fromUtf8(c.caption));
        reference.adjustSize();
        ASSERT_EQ(shown->size(), reference.size()) << c.caption;
        if (!shown->size().isEmpty()) {
            EXPECT_EQ(drawn(shown), drawn(&reference)) << c.caption;
        }
    }
}

// A label lays its caption out once and draws it from that layout: its size and its pixels are
// those Qt's own label gives the same text in the same font, at every device pixel ratio, over a
// background that the text's edges blend into, and after the text has changed.
TEST(Label, DrawsAndSizesItsCaptionAsQtsLabelDoes) {
    const std::optional<rt::Font> fonts[] = {
        rt::Font{"Times New Roman", 18, true},
        rt::Font{"Times New Roman", 18, false},
        rt::Font{"Times New Roman", 9, false},
        std::nullopt,
    };
    const char* const captions[] = {
        "0",        "7",        "50",      "450",    "1234567890", "-2147483648", "11", "级别",
        "出现块数", "所得分数", "级别 12", "Label2", "",           "1",
    };
    TestForm form(600, 450);
    for (const auto& font : fonts) {
        rt::Label label(form);
        if (font) label.Font = *font;
        label.ForeColor = 0xC00000;
        for (const char* caption : captions) {
            label.Caption = caption;
            QLabel* shown = label.native().label;
            SCOPED_TRACE(std::string(caption) + " in " + shown->font().toString().toStdString());
            QLabel reference;
            reference.setAttribute(Qt::WA_TranslucentBackground);
            reference.setTextFormat(Qt::PlainText);
            reference.setFont(shown->font());
            reference.setPalette(shown->palette());
            // Qt sizes a label that has never been given a text otherwise than one given "".
            reference.setText("-");
            reference.setText(QString::fromUtf8(caption));
            reference.adjustSize();
            ASSERT_EQ(shown->size(), reference.size());
            if (shown->size().isEmpty()) continue;
            for (const qreal ratio : {1.0, 2.0, 1.5}) {
                SCOPED_TRACE(ratio);
                const auto drawn = [ratio](QLabel* l) {
                    QImage image(QSize(l->width() * 2, l->height() * 2), QImage::Format_RGB32);
                    image.setDevicePixelRatio(ratio);
                    image.fill(0x3060A0);
                    l->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
                    return image;
                };
                EXPECT_TRUE(drawn(shown) == drawn(&reference));
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Text and random numbers

TEST(Text, GivesTheDigitsOfAValueAndNothingForAnUnsetOne) {
    const struct {
        std::optional<int> value;
        const char* text;
    } cases[] = {
        {std::nullopt, ""}, {0, "0"}, {-5, "-5"}, {123, "123"}, {INT_MIN, "-2147483648"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::Text(c.value), c.text);
}

TEST(Random, DrawsAreUniformInTheHalfOpenUnitInterval) {
    rt::SeedRandom(1);
    int buckets[10] = {};
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i) {
        const double r = rt::Rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        ++buckets[static_cast<int>(r * 10)];
    }
    for (const int count : buckets) {
        EXPECT_GT(count, kDraws / 10 * 9 / 10);
        EXPECT_LT(count, kDraws / 10 * 11 / 10);
    }
}

TEST(Random, ASeedRepeatsItsSequenceAndFedValuesComeFirst) {
    const auto draw = [](int n) {
        std::vector<double> values;
        for (int i = 0; i < n; ++i)
            values.push_back(rt::Rnd());
        return values;
    };
    rt::SeedRandom(42);
    const std::vector<double> first = draw(5);
    rt::SeedRandom(42);
    EXPECT_EQ(draw(5), first);
    rt::SeedRandom(43);
    EXPECT_NE(draw(5), first);

    // Fed values do not use up the generator: it resumes where it stood.
    rt::SeedRandom(42);
    rt::FeedRandom({0.25, 0.0, 0.999});
    EXPECT_EQ(draw(6), (std::vector<double>{0.25, 0.0, 0.999, first[0], first[1], first[2]}));
}

}  // namespace
