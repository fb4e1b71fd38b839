// SPDX-License-Identifier: MIT
// The Repainter: what it asks Qt to paint, and what an exposure rebuilds of the drawing calls
// it kept from the last Paint.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "tests/runtime/small_form.h"
#include "window/runtime/paint/picture.h"
#include "window/runtime/paint/raster.h"
#include "window/runtime/paint/repainter.h"

namespace {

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
    // Qt paints what it was asked for.
    void Paint() {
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
// fills the given rectangles with ink. After the steps a hold ends, as every handler's does, and
// Qt paints once more: the window must show the canvas.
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
        {"every change outside a handler is asked for at once",
         true,
         {Draw({0, 0, 4, 4}), Draw({5, 0, 4, 4})},
         {{0, 0, 4, 4}, {5, 0, 4, 4}}},
        {"changes apart are asked for apart",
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
         {{0, 0, 2, 2}, {10, 0, 2, 2}, {0, 0, 12, 2}}},
        {"changes held when the system uncovers a part go with the exposure",
         true,
         {Hold(), Draw({0, 0, 4, 4}), Draw({10, 0, 4, 4}), Expose({30, 20, 5, 5})},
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
        rig.repaint.Release();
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

}  // namespace
