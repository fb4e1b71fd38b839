// SPDX-License-Identifier: MIT
// The commands and the control states that go with them, driven through the real menu items,
// picture buttons and keys; the speed level; and Repaint's rebuilding of the picture.
#include <QTest>

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/form_fixture.h"
#include "tests/runtime_testing.h"

namespace {

using model::Name;
using model::Phase;
using model::Snapshot;

// What a state shows. `counters`: the value labels have a value; `piece`: a piece is in play.
// Together they tell apart states whose controls look alike.
struct Controls {
    bool shop, gotog, endg;
    bool image4, image7, image8;
    bool running, timer;
    bool counters, piece;
    bool operator==(const Controls&) const = default;
};

void PrintTo(const Controls& c, std::ostream* os) {
    *os << "SHOP " << c.shop << " Gotog " << c.gotog << " ENDG " << c.endg << " Image4 " << c.image4
        << " Image7 " << c.image7 << " Image8 " << c.image8 << " Running " << c.running
        << " Timer1 " << c.timer << " counters " << c.counters << " piece " << c.piece;
}

Controls Expected(Phase s) {
    switch (s) {
        case Phase::Before:
            return {false, false, false, false, false, false, false, false, false, false};
        case Phase::Playing:
            return {true, false, true, true, true, false, true, true, true, true};
        case Phase::Stopped:
            return {false, true, true, false, true, true, false, false, true, true};
        case Phase::Ended:
            return {false, false, false, false, false, false, false, false, true, false};
        case Phase::GameOver:
            return {false, false, false, false, false, false, false, false, true, true};
    }
    return {};
}

// A row 2..20 stack with a gap, so that no row is full and the piece at the spawn is blocked.
std::vector<std::string> StackToRow2() {
    return std::vector<std::string>(19, "#########.");
}

}  // namespace

class CommandsTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        Activate();
    }

    // Shortcuts reach only the active window.
    void Activate() {
        Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
    }

    void Trigger(rt::MenuItem& item) { rt::ActionOf(item)->trigger(); }
    void Click(rt::Image& button) { QTest::mouseClick(rt::WidgetOf(button), Qt::LeftButton); }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(Window(), key, mods);
    }
    void Ctrl(Qt::Key key) { Key(key, Qt::ControlModifier); }

    // The level and its controls as a level command would leave them.
    void SetLevel(int level) {
        form->Level = level;
        form->Image5.Enabled = form->Image5.Visible = level < 40;
        form->加.Enabled = form->加.Visible = level < 40;
        form->Image6.Enabled = form->Image6.Visible = level > 1;
        form->减.Enabled = form->减.Visible = level > 1;
    }

    void Reach(Phase s) {
        switch (s) {
            case Phase::Before:
                return;
            case Phase::Playing:
                form->Start();
                form->Tick();
                return;
            case Phase::Stopped:
                form->Start();
                form->Tick();
                form->Stop();
                return;
            case Phase::Ended:
                form->Start();
                form->Tick();
                form->End();
                return;
            case Phase::GameOver:
                form->Start();
                SetBoard(StackToRow2());
                form->Tick();  // rests on row 2
                form->Tick();  // fixed in row 1: the game ends
                return;
        }
    }

    Controls Shown() {
        Form1& f = *form;
        return {f.SHOP.Enabled(),   f.Gotog.Enabled(),  f.ENDG.Enabled(),
                f.Image4.Visible(), f.Image7.Visible(), f.Image8.Visible(),
                f.Running == 1,     f.Timer1.Enabled(), !f.Label4.Caption().empty(),
                f.CellX(2) > 0};
    }

    // What holds in every state.
    void ExpectInvariants() {
        Form1& f = *form;
        EXPECT_TRUE(f.OPE.Enabled());
        EXPECT_TRUE(f.Exite.Enabled());
        for (rt::Image* b : {&f.Image3, &f.Image9}) {
            EXPECT_TRUE(b->Enabled());
            EXPECT_TRUE(b->Visible());
        }
        const struct {
            const char* button;
            rt::Image& image;
            rt::MenuItem& item;
        } pairs[] = {{"Image3", f.Image3, f.OPE},   {"Image4", f.Image4, f.SHOP},
                     {"Image8", f.Image8, f.Gotog}, {"Image7", f.Image7, f.ENDG},
                     {"Image9", f.Image9, f.Exite}, {"Image5", f.Image5, f.加},
                     {"Image6", f.Image6, f.减}};
        for (const auto& p : pairs) {
            EXPECT_EQ(p.image.Enabled(), p.image.Visible()) << p.button;
            EXPECT_EQ(p.image.Enabled(), p.item.Enabled()) << p.button;
            EXPECT_EQ(rt::WidgetOf(p.image)->isHidden(), !p.image.Visible()) << p.button;
        }
        EXPECT_FALSE(f.Image4.Visible() && f.Image8.Visible());
        EXPECT_EQ(f.Running == 1, f.Timer1.Enabled());
        EXPECT_EQ(rt::TimerOf(f.Timer1).isActive(), f.Timer1.Enabled() && f.Timer1.Interval() > 0);
    }

    // Cells of the preview square that show a tile of `kind`; every other one must be empty.
    std::vector<QPoint> PreviewShows(int kind) {
        std::vector<QPoint> cells;
        for (int r = 1; r <= 5; ++r)
            for (int c = 13; c <= 16; ++c) {
                if (CellShowsKind(c, r, kind))
                    cells.emplace_back(c, r);
                else
                    EXPECT_TRUE(CellEmpty(c, r)) << "preview cell " << c << ", " << r;
            }
        return cells;
    }

    void ExpectWellAndPreviewEmpty() {
        for (int c = 1; c <= 10; ++c)
            for (int r = 1; r <= 20; ++r)
                EXPECT_TRUE(CellEmpty(c, r)) << "well cell " << c << ", " << r;
        for (int c = 13; c <= 16; ++c)
            for (int r = 1; r <= 5; ++r)
                EXPECT_TRUE(CellEmpty(c, r)) << "preview cell " << c << ", " << r;
    }

    // Plays until `pieces` pieces have come in, or gives up.
    void PlayUntilPieces(int pieces) {
        for (int guard = 0; guard < 200 && form->Pieces.value_or(0) < pieces; ++guard)
            form->Tick();
        ASSERT_EQ(form->Pieces, pieces);
    }
};

// Every control that runs a command, in every state. The states that a control leaves, by the
// state it is used in: a control that is off there changes nothing. The level controls are
// used at level 2, where both level steps are on.
TEST_F(CommandsTest, EveryControlInEveryStateLeadsToItsState) {
    // Bf before the first game, Pl playing, St stopped, En ended, Go game over.
    constexpr Phase Bf = Phase::Before, Pl = Phase::Playing, St = Phase::Stopped, En = Phase::Ended,
                    Go = Phase::GameOver;
    const struct {
        const char* control;
        std::array<Phase, 5> to;  // used in Bf, Pl, St, En, Go
        int level;                // Level afterwards
        std::function<void()> use;
    } cases[] = {
        {"OPE", {Pl, Pl, Pl, Pl, Pl}, 2, [this] { Trigger(form->OPE); }},
        {"Image3", {Pl, Pl, Pl, Pl, Pl}, 2, [this] { Click(form->Image3); }},
        {"Enter", {Pl, Pl, Pl, Pl, Pl}, 2, [this] { Key(Qt::Key_Return); }},
        {"Ctrl+O", {Pl, Pl, Pl, Pl, Pl}, 2, [this] { Ctrl(Qt::Key_O); }},
        {"SHOP", {Bf, St, St, En, Go}, 2, [this] { Trigger(form->SHOP); }},
        {"Image4", {Bf, St, St, En, Go}, 2, [this] { Click(form->Image4); }},
        {"Ctrl+S", {Bf, St, St, En, Go}, 2, [this] { Ctrl(Qt::Key_S); }},
        {"Gotog", {Bf, Pl, Pl, En, Go}, 2, [this] { Trigger(form->Gotog); }},
        {"Image8", {Bf, Pl, Pl, En, Go}, 2, [this] { Click(form->Image8); }},
        {"Ctrl+J", {Bf, Pl, Pl, En, Go}, 2, [this] { Ctrl(Qt::Key_J); }},
        {"ENDG", {Bf, En, En, En, Go}, 2, [this] { Trigger(form->ENDG); }},
        {"Image7", {Bf, En, En, En, Go}, 2, [this] { Click(form->Image7); }},
        {"Ctrl+E", {Bf, En, En, En, Go}, 2, [this] { Ctrl(Qt::Key_E); }},
        {"Esc", {En, En, En, En, En}, 2, [this] { Key(Qt::Key_Escape); }},
        {"加", {En, En, En, En, En}, 3, [this] { Trigger(form->加); }},
        {"Image5", {En, En, En, En, En}, 3, [this] { Click(form->Image5); }},
        {"Ctrl+T", {En, En, En, En, En}, 3, [this] { Ctrl(Qt::Key_T); }},
        {"减", {En, En, En, En, En}, 1, [this] { Trigger(form->减); }},
        {"Image6", {En, En, En, En, En}, 1, [this] { Click(form->Image6); }},
        {"Ctrl+R", {En, En, En, En, En}, 1, [this] { Ctrl(Qt::Key_R); }},
        {"OnE(2)", {En, En, En, En, En}, 10, [this] { Trigger(form->OnE[2]); }},
    };
    const Phase from[] = {Bf, Pl, St, En, Go};
    for (const auto& c : cases)
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(testing::Message() << c.control << " in " << Name(from[i]));
            Reload();
            SetLevel(2);
            Reach(from[i]);
            ASSERT_EQ(Shown(), Expected(from[i]));
            ExpectInvariants();

            c.use();
            EXPECT_EQ(Shown(), Expected(c.to[i]));
            ExpectInvariants();
            EXPECT_EQ(form->Level, c.level);
        }
}

TEST_F(CommandsTest, StartDrawsTheNextKindFirstAndTheActiveKindSecond) {
    const struct {
        double first, second;
        int next, kind;
        std::vector<QPoint> spawnShown;  // the active piece's cells in the well
    } cases[] = {
        {0.0, 0.99, 1, 7, {{4, 1}, {5, 1}, {6, 1}}},
        {Draw(4), Draw(2), 4, 2, {{4, 1}, {5, 1}, {6, 1}, {7, 1}}},
        {Draw(6), Draw(5), 6, 5, {{5, 1}, {6, 1}, {5, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "next " << c.next << ", kind " << c.kind);
        Reload();
        rt::FeedRandom({c.first, c.second});
        form->Start();
        EXPECT_EQ(form->NextKind, c.next);
        EXPECT_EQ(form->Kind, c.kind);
        EXPECT_EQ(form->Turn, 1);
        EXPECT_EQ(form->CellX(2), 5);
        EXPECT_EQ(form->CellY(2), 1);
        EXPECT_EQ(PreviewShows(c.next).size(), 4u);
        for (int col = 1; col <= 10; ++col)
            for (int r = 1; r <= 20; ++r) {
                bool inPiece = false;
                for (const QPoint& p : c.spawnShown)
                    if (p == QPoint(col, r)) inPiece = true;
                EXPECT_TRUE(inPiece ? CellShowsKind(col, r, c.kind) : CellEmpty(col, r))
                    << "well cell " << col << ", " << r;
            }
    }
}

// Sel1 around the preview pivot (14, 3) keeps every kind inside columns 13..16, rows 2..4.
TEST_F(CommandsTest, PreviewShowsEveryKindInsideItsSquare) {
    const std::vector<QPoint> kCells[8] = {
        {},
        {{15, 2}, {13, 3}, {14, 3}, {15, 3}},
        {{13, 3}, {14, 3}, {15, 3}, {16, 3}},
        {{14, 2}, {13, 3}, {14, 3}, {15, 3}},
        {{14, 2}, {14, 3}, {15, 3}, {15, 4}},
        {{15, 2}, {14, 3}, {15, 3}, {14, 4}},
        {{14, 2}, {15, 2}, {14, 3}, {15, 3}},
        {{13, 2}, {13, 3}, {14, 3}, {15, 3}},
    };
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE(testing::Message() << "kind " << k);
        Reload();
        rt::FeedRandom({Draw(k), Draw(1)});
        form->Start();
        ASSERT_EQ(form->NextKind, k);
        EXPECT_EQ(PreviewShows(k), kCells[k]);
        // Repaint lays the preview out again from NextKind and gives the piece back its cells.
        const Snapshot before = Take(*form);
        rt::Expose(*form);
        EXPECT_EQ(PreviewShows(k), kCells[k]);
        EXPECT_TRUE(Take(*form) == before);
    }
}

TEST_F(CommandsTest, StartDuringAGameBeginsANewOneAtTheSameLevel) {
    SetLevel(7);
    rt::FeedRandom({Draw(2), Draw(2), Draw(3)});
    form->Start();
    SetBoard({"#.#.......", "###....###"});
    rt::Expose(*form);
    PlayUntilPieces(2);  // the straight piece clears the bottom row
    ASSERT_EQ(form->Lines, 1);
    ASSERT_EQ(form->Score, 150);
    form->Tick();
    form->Tick();

    rt::FeedRandom({Draw(5), Draw(6)});
    Key(Qt::Key_Return);
    EXPECT_EQ(form->NextKind, 5);
    EXPECT_EQ(form->Kind, 6);
    EXPECT_EQ(form->Pieces, 1);
    EXPECT_EQ(form->Lines, 0);
    EXPECT_EQ(form->Score, 0);
    EXPECT_EQ(form->Level, 7);
    EXPECT_EQ(form->Turn, 1);
    EXPECT_EQ(form->Landed, 0);
    EXPECT_EQ(form->Label4.Caption(), "1");
    EXPECT_EQ(form->Label6.Caption(), "0");
    EXPECT_EQ(form->Label8.Caption(), "0");
    EXPECT_EQ(form->Label2.Caption(), "7");
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 20; ++r)
            EXPECT_EQ(form->Board(c, r), 0) << c << ", " << r;
    EXPECT_EQ(Shown(), Expected(Phase::Playing));
    // The old game's blocks are gone from the screen; only the new piece shows.
    EXPECT_TRUE(CellEmpty(1, 20));
    EXPECT_TRUE(CellShowsKind(5, 1, 6));
}

TEST_F(CommandsTest, EndKeepsLevelKindsAndTurnAndEmptiesEverythingElse) {
    SetLevel(12);
    rt::FeedRandom({Draw(3), Draw(1)});
    form->Start();
    form->Tick();
    form->Tick();
    Key(Qt::Key_Up);  // kind 1 turns at row 3
    ASSERT_EQ(form->Turn, 2);
    SetBoard({"1234567..."});
    form->End();
    EXPECT_EQ(form->Level, 12);
    EXPECT_EQ(form->Kind, 1);
    EXPECT_EQ(form->NextKind, 3);
    EXPECT_EQ(form->Turn, 2);
    EXPECT_EQ(form->Landed, 0);
    EXPECT_EQ(form->Fixed, 0);
    EXPECT_EQ(form->Pieces, 0);
    EXPECT_EQ(form->Lines, 0);
    EXPECT_EQ(form->Score, 0);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(form->CellX(i), 0);
        EXPECT_EQ(form->CellY(i), 0);
    }
    ExpectBoardEmpty();
    ExpectWellAndPreviewEmpty();
}

// A deliberate choice: the rows above the well, which only the fix that ends a game writes,
// are emptied with the well, so nothing of a finished game reaches into the next.
TEST_F(CommandsTest, StartAndEndEmptyTheRowsAboveTheWell) {
    for (const bool start : {true, false}) {
        SCOPED_TRACE(start ? "Start" : "End");
        Reload();
        rt::FeedRandom({Draw(2), Draw(1)});  // kind 1 has a cell in row 0 at the spawn
        form->Start();
        SetBoard(StackToRow2());
        form->Tick();
        form->Tick();
        ASSERT_EQ(Shown(), Expected(Phase::GameOver));
        ASSERT_EQ(form->Board(6, 0), 1);
        form->Board(2, -1) = 4;  // as a turned straight piece would leave it
        if (start)
            form->Start();
        else
            form->End();
        ExpectBoardEmpty();
    }
}

TEST_F(CommandsTest, StopThenContinueLeavesTheGameAsItWas) {
    rt::FeedRandom({Draw(4), Draw(7)});
    form->Start();
    SetBoard({"##.#######"});
    rt::Expose(*form);
    for (int i = 0; i < 19; ++i)
        form->Tick();
    ASSERT_EQ(form->Landed, 1);  // resting on the bottom row's blocks
    const Snapshot before = Take(*form);
    const QImage picture = Surface().copy();
    Trigger(form->SHOP);
    EXPECT_EQ(Shown(), Expected(Phase::Stopped));
    Key(Qt::Key_Left);  // arrows do nothing while stopped
    Key(Qt::Key_Down);
    Click(form->Image8);
    EXPECT_EQ(Shown(), Expected(Phase::Playing));
    EXPECT_TRUE(Take(*form) == before);
    EXPECT_EQ(Surface(), picture);
}

// Repaint rebuilds the very picture that the game drew, from the state alone.
TEST_F(CommandsTest, ExposureRedrawsThePictureAsItWas) {
    rt::Expose(*form);
    const QImage atLoad = Surface().copy();

    rt::FeedRandom({Draw(2), Draw(2), Draw(4)});
    form->Start();
    SetBoard({"#.#.......", "###....###"});
    rt::Expose(*form);
    PlayUntilPieces(2);
    form->Tick();
    form->Tick();
    ASSERT_TRUE(CellShowsKind(1, 20, 1));  // what was left of the cleared row
    ASSERT_TRUE(CellShowsKind(5, 3, 2));   // the next piece on its way down

    const auto exposed = [this] {
        const QImage before = Surface().copy();
        const Snapshot state = Take(*form);
        rt::Expose(*form);
        EXPECT_TRUE(Take(*form) == state);
        return Surface() == before;
    };
    EXPECT_TRUE(exposed()) << "playing";
    form->Stop();
    EXPECT_TRUE(exposed()) << "stopped";
    form->End();
    EXPECT_TRUE(exposed()) << "ended";
    EXPECT_EQ(Surface(), atLoad);
    ExpectWellAndPreviewEmpty();

    form->Start();
    SetBoard(StackToRow2());
    rt::Expose(*form);
    form->Tick();
    form->Tick();
    ASSERT_EQ(Shown(), Expected(Phase::GameOver));
    EXPECT_TRUE(exposed()) << "game over";
}

TEST_F(CommandsTest, LevelCommandsHoldTheLevelWithinOneToForty) {
    enum class Command { Up, Down };
    const struct {
        int level;  // set by play, the level controls as they were
        Command command;
        int expected;
        bool faster, slower;  // Image5 and 加; Image6 and 减
    } cases[] = {
        {1, Command::Up, 2, true, true},      {39, Command::Up, 40, false, true},
        {40, Command::Up, 40, false, true},   {45, Command::Up, 45, false, true},
        {2, Command::Down, 1, true, false},   {1, Command::Down, 1, true, false},
        {42, Command::Down, 41, false, true}, {41, Command::Down, 40, false, true},
        {40, Command::Down, 39, true, true},  {20, Command::Down, 19, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.command == Command::Up ? "LevelUp" : "LevelDown") << " at " << c.level);
        Reload();
        form->Level = c.level;
        if (c.command == Command::Up)
            form->LevelUp();
        else
            form->LevelDown();
        EXPECT_EQ(form->Level, c.expected);
        EXPECT_EQ(form->Label2.Caption(), std::to_string(c.expected));
        EXPECT_EQ(form->Image5.Enabled() && form->Image5.Visible(), c.faster);
        EXPECT_EQ(form->加.Enabled() && form->加.Visible(), c.faster);
        EXPECT_EQ(form->Image6.Enabled() && form->Image6.Visible(), c.slower);
        EXPECT_EQ(form->减.Enabled() && form->减.Visible(), c.slower);
        ExpectInvariants();
        EXPECT_EQ(Shown(), Expected(Phase::Ended));
        EXPECT_TRUE(form->OnE[0].Checked());
    }
}

TEST_F(CommandsTest, PresetsGiveTheirCaptionsLevelAndMoveTheCheckMark) {
    for (int index = 0; index < 7; ++index) {
        rt::MenuItem& item = form->OnE[index];
        SCOPED_TRACE(testing::Message() << "preset " << item.Caption());
        Trigger(item);
        EXPECT_EQ(std::to_string(form->Level), std::string(item.Caption()));
        EXPECT_EQ(form->Label2.Caption(), std::string(item.Caption()));
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(form->OnE[i].Checked(), i == index) << i;
            EXPECT_EQ(rt::ActionOf(form->OnE[i])->isChecked(), i == index) << i;
        }
        EXPECT_TRUE(form->加.Enabled() && form->加.Visible());
        EXPECT_EQ(form->减.Enabled() && form->减.Visible(), index != 0);
        ExpectInvariants();
        EXPECT_EQ(Shown(), Expected(Phase::Ended));
    }

    Trigger(form->OnE[2]);
    Trigger(form->加);
    Click(form->Image5);
    EXPECT_EQ(form->Level, 12);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(form->OnE[i].Checked(), i == 2) << i;
}

TEST_F(CommandsTest, LevelCommandDuringAGameEndsIt) {
    rt::Expose(*form);
    const QImage atLoad = Surface().copy();
    form->Start();
    SetBoard({"1234567..."});
    rt::Expose(*form);
    form->Tick();
    Trigger(form->OnE[4]);
    EXPECT_EQ(form->Level, 20);
    EXPECT_EQ(Shown(), Expected(Phase::Ended));
    for (rt::Label* l : {&form->Label4, &form->Label6, &form->Label8})
        EXPECT_EQ(l->Caption(), "0");
    EXPECT_EQ(form->Board(3, 20), 0);
    EXPECT_EQ(Surface(), atLoad);
    // The next game keeps the interval of the last tick until its own first tick.
    form->Start();
    EXPECT_EQ(form->Timer1.Interval(), 780);
}

TEST_F(CommandsTest, LevelShortcutsActOnlyWhileTheirItemIsOn) {
    form->Start();
    Ctrl(Qt::Key_R);  // 减 is off at level 1
    EXPECT_EQ(form->Level, 1);
    EXPECT_EQ(Shown(), Expected(Phase::Playing));

    Ctrl(Qt::Key_T);
    EXPECT_EQ(form->Level, 2);
    EXPECT_EQ(Shown(), Expected(Phase::Ended));
    Ctrl(Qt::Key_R);  // now on
    EXPECT_EQ(form->Level, 1);

    form->LevelPreset(6);
    for (int i = 0; i < 10; ++i)
        Ctrl(Qt::Key_T);
    EXPECT_EQ(form->Level, 40);
    Ctrl(Qt::Key_T);  // 加 is off at 40
    EXPECT_EQ(form->Level, 40);
}

TEST_F(CommandsTest, HiddenPictureButtonsCannotBeClicked) {
    // Before the first game only Image3, Image5 and Image9 show.
    for (rt::Image* b : {&form->Image4, &form->Image8, &form->Image7, &form->Image6})
        Click(*b);
    EXPECT_EQ(Shown(), Expected(Phase::Before));
    EXPECT_EQ(form->Label4.Caption(), "");
    EXPECT_EQ(form->Level, 1);

    Click(form->Image3);
    ASSERT_EQ(Shown(), Expected(Phase::Playing));
    Click(form->Image8);  // hidden while playing: Continue must not run
    Click(form->Image4);  // shown: Stop runs
    EXPECT_EQ(Shown(), Expected(Phase::Stopped));
    Click(form->Image4);  // now hidden
    EXPECT_EQ(Shown(), Expected(Phase::Stopped));
}

TEST_F(CommandsTest, ExitClosesTheWindowFromEveryControl) {
    for (const char* via : {"Exite", "Image9", "Ctrl+X"}) {
        SCOPED_TRACE(via);
        Reload();
        form->Start();
        const std::string v = via;
        if (v == "Exite")
            Trigger(form->Exite);
        else if (v == "Image9")
            Click(form->Image9);
        else
            Ctrl(Qt::Key_X);
        EXPECT_TRUE(rt::Unloaded(*form));
        EXPECT_FALSE(Window()->isVisible());
    }
}
