// SPDX-License-Identifier: MIT
// Exposure and Paint on a shown form: the background where Paint draws nothing, only the part
// uncovered drawn and shown again, and crisp pixels at a whole device pixel ratio.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QExposeEvent>
#include <QImage>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <map>
#include <string>
#include <vector>

#include "tests/event_loop.h"
#include "tests/runtime/small_form.h"
#include "tests/runtime_testing.h"
#include "window/runtime/paint/picture_data.h"

namespace {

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
    rt::Expose(form);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(ColorAt(form.Canvas(), x, y), x < 10 && y < 10 ? 0xFF0000 : 0x00FF00)
                << x << ", " << y;
    form.Picture = picture;
    rt::Expose(form);
    EXPECT_EQ(form.Canvas(), painted);

    // And the window shows the surface.
    QCoreApplication::processEvents();
    EXPECT_EQ(rt::SurfaceOf(form)->grab().toImage().convertToFormat(painted.format()), painted);
}

// Paint's drawing reaches only the part exposed, and the window then shows the canvas: what Paint
// changed is painted again, and the system's copy of the rest stays.
TEST(Paint, AnExposureDrawsAndShowsOnlyThePartUncovered) {
    TestForm form(600, 450);
    rt::Color ink = 0xFF0000;
    form.onPaint = [&] { form.Line(L | F | C, 0, 0, 600, 450, ink); };
    form.ShowActive();
    QWidget* surface = rt::SurfaceOf(form);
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
    QWidget* surface = rt::SurfaceOf(form);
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

}  // namespace
