// SPDX-License-Identifier: MIT
// The window repaints only what changed, and what it shows after any sequence of events is what a
// full repaint shows, pixel for pixel: the picture Repaint builds from the state alone, with the
// labels and buttons over it.
#include <QExposeEvent>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QWindow>

#include <functional>
#include <map>
#include <random>
#include <string>

#include "tests/form_fixture.h"
#include "tests/runtime_testing.h"
#include "window/runtime/form/key_codes.h"

namespace {

// A well with row 20 full but for column 1 and row 19 full but for columns 1 and 2, so that a
// straight piece dropped upright at the left removes rows.
const std::vector<std::string> kNearlyFull = {
    "..########",
    ".#########",
};

class RepaintTest : public FormTest {
protected:
    QWidget* SurfaceWidget() { return rt::SurfaceOf(*form); }

    // What the window has painted and shows: its backing store, on the offscreen platform,
    // where only the painted parts have changed. Posted events alone are delivered, so that the
    // game's own timer cannot tick between the painting and the comparison on a slow build.
    QImage Shown() {
        QCoreApplication::sendPostedEvents();
        const QPixmap all = Window()->screen()->grabWindow(Window()->winId());
        const QRect surface(SurfaceWidget()->mapTo(Window(), QPoint()), SurfaceWidget()->size());
        return all.toImage().copy(surface).convertToFormat(QImage::Format_RGB32);
    }
    // What a repaint of the whole surface and every control over it draws from the canvas.
    QImage Rendered() {
        return SurfaceWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The system uncovers a part of the window, in the window's own pixels.
    void Uncover(const QRect& part) {
        QExposeEvent expose{QRegion(part)};
        QCoreApplication::sendEvent(Window()->windowHandle(), &expose);
    }

    // One event by its letter: keys < > ^ v, Enter N, Esc Q; t a tick; S Start, E End,
    // P Stop, C Continue; + and - the level steps, 0..6 a level preset; x a part of the window
    // uncovered, X all of it, m a minimize and restore.
    void Apply(char event) {
        switch (event) {
            case '<':
                return form->KeyDown(rt::vbKeyLeft);
            case '>':
                return form->KeyDown(rt::vbKeyRight);
            case '^':
                return form->KeyDown(rt::vbKeyUp);
            case 'v':
                return form->KeyDown(rt::vbKeyDown);
            case 'N':
                return form->KeyDown(rt::vbKeyReturn);
            case 'Q':
                return form->KeyDown(rt::vbKeyEscape);
            case 't':
                // The timer's tick, which comes only while the timer runs.
                if (form->Timer1.Enabled()) form->Tick();
                return;
            case 'S':
                return form->Start();
            case 'E':
                return form->End();
            case 'P':
                if (form->SHOP.Enabled()) form->Stop();
                return;
            case 'C':
                if (form->Gotog.Enabled()) form->Continue();
                return;
            case '+':
                return form->LevelUp();
            case '-':
                return form->LevelDown();
            case 'x':
                // Across the well, the preview and two labels.
                return Uncover(QRect(120, 30, 250, 200));
            case 'X':
                return Uncover(QRect(QPoint(), Window()->size()));
            case 'm':
                Window()->showMinimized();
                QCoreApplication::processEvents();
                Window()->showNormal();
                return;
            default:
                ASSERT_TRUE(event >= '0' && event <= '6') << event;
                return form->LevelPreset(event - '0');
        }
    }

    // After each event: the window shows what a full repaint of its canvas shows, and the canvas
    // is what Repaint draws from the state over the background. The full repaint is made after
    // the comparison, so each event starts from the window as the previous one left it.
    void ExpectEachStepAsAFullRepaint(const std::string& events) {
        for (std::size_t i = 0; i < events.size(); ++i) {
            Apply(events[i]);
            const std::string done = events.substr(0, i + 1);
            const QImage shown = Shown();
            ASSERT_TRUE(shown == Rendered()) << "the window differs after " << done;
            const QImage canvas = Surface().copy();
            rt::Expose(*form);
            ASSERT_TRUE(Surface() == canvas) << "the canvas differs after " << done;
            ASSERT_TRUE(Shown() == shown) << "a full repaint changes the window after " << done;
        }
    }
};

TEST_F(RepaintTest, AfterEveryEventTheWindowShowsWhatAFullRepaintShows) {
    const struct {
        const char* name;
        std::vector<std::string> board;  // set after the events of `before`
        std::string before;
        std::vector<double> draws;
        std::string events;
    } cases[] = {
        {"keys", {}, "", {Draw(3), Draw(5)}, "S<<<<<<>>>>>>>>>>>^^^^^vvv^<>"},
        {"ticks to a fix and the next piece",
         {},
         "",
         {Draw(6), Draw(1), Draw(7)},
         "S" + std::string(22, 't') + "<^t"},
        {"rows removed",
         kNearlyFull,
         "S",
         {Draw(3), Draw(2), Draw(4)},
         "^<<<<" + std::string(22, 't')},
        {"the Down key on a resting piece",
         {},
         "",
         {Draw(4), Draw(2), Draw(5)},
         "S" + std::string(20, 'v') + "vv"},
        {"stop and continue", {}, "", {Draw(1), Draw(2)}, "StPt<C>tPCt"},
        {"Enter, Esc and the commands", {}, "", {Draw(2), Draw(3), Draw(4), Draw(5)}, "NtQtS>tEN"},
        {"level commands", {}, "", {Draw(7), Draw(1), Draw(2), Draw(3)}, "S+t++-S3tS0-"},
        {"exposures", {}, "", {Draw(5), Draw(6)}, "XStxt<XmtPxmC"},
        {"a game to its end",
         {"..........", "#########.", "#########.", "#########.", "#########."},
         "S",
         {Draw(6), Draw(6), Draw(6), Draw(6), Draw(6), Draw(6), Draw(6), Draw(6)},
         std::string(90, 't') + "xXmSv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        rt::FeedRandom(c.draws);
        ExpectEachStepAsAFullRepaint(c.before);
        if (!c.board.empty()) {
            std::vector<std::string> rows(20 - c.board.size(), "..........");
            rows.insert(rows.end(), c.board.begin(), c.board.end());
            SetBoard(rows);
            rt::Expose(*form);
        }
        ExpectEachStepAsAFullRepaint(c.events);
    }
}

// Long seeded sequences of every event, the level commands and exposures among them.
TEST_F(RepaintTest, LongRandomSequencesShowWhatAFullRepaintShows) {
    const std::string alphabet = "<<<>>>^^vvvttttttSEPCNQ+-xXm0123456";
    for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SetUp();
        rt::SeedRandom(seed);
        std::mt19937 pick(seed);
        std::string events = "S";
        for (int i = 0; i < 300; ++i)
            events += alphabet[pick() % alphabet.size()];
        ExpectEachStepAsAFullRepaint(events);
    }
}

// Records the parts of each widget that are painted.
class PaintLog : public QObject {
public:
    explicit PaintLog(QWidget* surface) {
        surface->installEventFilter(this);
        for (QWidget* child : surface->findChildren<QWidget*>())
            child->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted[watched] += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    std::map<QObject*, QRegion> painted;
};

// A drawing call repaints the rectangle it wrote and nothing else, so a key or a tick repaints
// the cells it changed and no label over the background. An exposure runs Repaint, which draws
// the part uncovered as it was, so nothing needs painting again: the system keeps what the
// window showed. Only what Repaint does not draw again, such as a box drawn outside it, is
// painted again where it was uncovered.
TEST_F(RepaintTest, OnlyWhatChangedIsRepainted) {
    rt::FeedRandom({Draw(3), Draw(1), Draw(2)});
    form->Start();
    form->Tick();
    QCoreApplication::processEvents();
    const auto pieceCells = [&] {
        QRegion cells;
        for (int i = 1; i <= 4; ++i)
            if (form->CellY(i) > 0) cells += CellRect(form->CellX(i), form->CellY(i));
        return cells;
    };
    // Parts of the surface, in its own pixels, uncovered in the window's.
    const auto uncover = [&](const QRect& part) {
        Uncover(part.translated(SurfaceWidget()->mapTo(Window(), QPoint())));
    };
    // A box over the background between the well's frame and the labels, and its left half.
    const QRect box(264, 300, 16, 40), left(264, 300, 8, 40), right(272, 300, 8, 40);

    const struct {
        const char* name;
        std::function<void()> event;
        bool movesThePiece;
        QRect repainted;  // what else is painted, in the surface's pixels
    } cases[] = {
        {"Left", [&] { form->KeyDown(rt::vbKeyLeft); }, true, {}},
        {"Up", [&] { form->KeyDown(rt::vbKeyUp); }, true, {}},
        {"a tick", [&] { form->Tick(); }, true, {}},
        {"an exposure", [&] { uncover(QRect(100, 40, 60, 70)); }, false, {}},
        {"a box drawn outside Repaint",
         [&] {
             form->Line(rt::LineFrom | rt::LineFill | rt::LineColor, box.left() * 15,
                        box.top() * 15, (box.right() + 1) * 15, (box.bottom() + 1) * 15, 0x2040C0);
         },
         false, box},
        {"a part uncovered across the box", [&] { uncover(left); }, false, left},
        // The copy an exposure of the whole window keeps is the window as shown, not what an
        // earlier exposure of a part left.
        {"the whole window uncovered", [&] { Uncover(QRect(QPoint(), Window()->size())); }, false,
         right},
        {"the whole window uncovered again",
         [&] { Uncover(QRect(QPoint(), Window()->size())); },
         false,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QRegion before = pieceCells();
        PaintLog log(SurfaceWidget());
        c.event();
        QCoreApplication::processEvents();
        const QRegion changed = c.movesThePiece ? before + pieceCells() : QRegion(c.repainted);
        const QRegion surface = log.painted[SurfaceWidget()];
        // The cells of a piece touch, so they repaint as their bounding rectangle.
        EXPECT_EQ(surface - changed.boundingRect(), QRegion()) << "painted beyond what changed";
        EXPECT_EQ(changed - surface, QRegion()) << "left unpainted what changed";
        for (rt::Label* label : {&form->Label2, &form->Label4, &form->Label6, &form->Label8})
            EXPECT_TRUE(log.painted[rt::WidgetOf(*label)].isEmpty());
    }
}

// A tick that finds the piece blocked draws it again where it lies, and the tick that fixes it
// draws every block of the well again: neither repaints a block that shows already. The fix
// repaints only the new piece at the top, the preview where the next pieces lie and the
// counters that changed.
TEST_F(RepaintTest, APieceComingToRestRepaintsNoBlockThatShowsAlready) {
    rt::FeedRandom({Draw(1), Draw(2), Draw(3), Draw(4)});
    form->Start();
    SetBoard({
        "#.#.#.#.##",
        "##.##.##.#",
        "#########.",
    });
    rt::Expose(*form);
    QCoreApplication::processEvents();
    QRegion blocks;
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 20; ++r)
            if (form->Board(c, r) != 0) blocks += CellRect(c, r);

    QRegion painted;
    for (int ticks = 0; form->Landed == kFalling; ++ticks) {
        ASSERT_LT(ticks, 20) << "the piece never came to rest";
        PaintLog log(SurfaceWidget());
        form->Tick();
        QCoreApplication::processEvents();
        painted = log.painted[SurfaceWidget()];
    }
    EXPECT_EQ(painted, QRegion()) << "the tick that found the piece blocked repainted";

    PaintLog log(SurfaceWidget());
    form->Tick();
    QCoreApplication::processEvents();
    ASSERT_EQ(form->Pieces, 2) << "the piece was not fixed";
    QRegion newPiece;
    for (int i = 1; i <= 4; ++i)
        if (form->CellY(i) > 0) newPiece += CellRect(form->CellX(i), form->CellY(i));
    // The preview, and the new piece's cells, which touch and so repaint as their box.
    QRegion allowed = QRegion(283, 27, 115, 115) + newPiece.boundingRect();
    for (rt::Label* label : {&form->Label4, &form->Label8})
        allowed += rt::WidgetOf(*label)->geometry();
    const QRegion surface = log.painted[SurfaceWidget()];
    EXPECT_EQ(surface & blocks, QRegion()) << "repainted blocks that showed already";
    EXPECT_EQ(surface - allowed, QRegion()) << "repainted beyond what the fix changed";
}

}  // namespace
