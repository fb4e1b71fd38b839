// SPDX-License-Identifier: MIT
// What assistive tools see and hear of the window, through Qt's accessibility, as a tool in
// the process itself would: the buttons with their action, the status line, the announcements
// after each event, the counters with their captions, the well described, the focus after a
// menu. And that nothing is computed for them while no tool listens.
#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <string>
#include <vector>

#include "tests/form_fixture.h"
#include "tests/runtime_testing.h"
#include "window/runtime/access/accessible.h"

namespace {

// Holds copies, because Qt hands the update handler a pointer that is good only during the call.
// The tests compare `object` with the form's controls and do not follow it.
struct Event {
    QAccessible::Event type;
    QObject* object;
    std::string name;  // the object's name as the event was raised
};

// Global because Qt's update handler is a plain function with no context argument. SetUp and
// TearDown empty it, so that one test's events do not reach the next.
std::vector<Event> events;

// Reads the name at once: a later event may change it, and a test that asked afterwards would see
// only the last text. An object without an interface is recorded with an empty name.
void Record(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    events.push_back({event->type(), event->object(),
                      iface ? iface->text(QAccessible::Name).toStdString() : std::string()});
}

std::string Name(QAccessibleInterface* iface) {
    return iface->text(QAccessible::Name).toStdString();
}

// A null child is kept in its place, so that positions match the interface's own indexes; HasChild
// checks for null before it asks for the object.
std::vector<QAccessibleInterface*> Children(QAccessibleInterface* parent) {
    std::vector<QAccessibleInterface*> children;
    for (int i = 0; i < parent->childCount(); ++i)
        children.push_back(parent->child(i));
    return children;
}

bool HasChild(QAccessibleInterface* parent, QObject* object) {
    for (QAccessibleInterface* child : Children(parent))
        if (child && child->object() == object) return true;
    return false;
}

// A fresh board of kWellRows empty rows, from row 1 down, to be written row by row.
std::vector<std::string> EmptyRows() {
    // Ten dots stand for columns 1 to 10. The vector counts from 0, so row r is rows[r - 1]:
    // rows[17] is row 18.
    return std::vector<std::string>(kWellRows, "..........");
}

}  // namespace

class SpeechTest : public FormTest {
protected:
    void SetUp() override {
        QAccessible::installUpdateHandler(Record);
        FormTest::SetUp();
        // As the event loop does after Load: what the form tells from here on is news.
        rt::Listen(*form);
        Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
        events.clear();
    }
    void TearDown() override {
        form.reset();
        QAccessible::installUpdateHandler(nullptr);
        events.clear();
    }

    QWidget* Window() { return rt::WindowOf(*form); }
    QAccessibleInterface* Of(QObject* object) {
        return QAccessible::queryAccessibleInterface(object);
    }
    QAccessibleInterface* Of(rt::Image& image) { return Of(rt::WidgetOf(image)); }
    QAccessibleInterface* Of(rt::Label& label) { return Of(rt::WidgetOf(label)); }
    QAccessibleInterface* WellNode() { return Of(rt::SurfaceOf(*form)); }
    QAccessibleInterface* StatusNode() { return Of(rt::StatusOf(*form)); }
    std::string Status() { return Name(StatusNode()); }

    // The announcements made since the last call, in order.
    std::vector<std::string> Notices() {
        std::vector<std::string> said;
        for (const Event& e : events)
            if (e.type == QAccessible::ObjectShow && e.object == rt::NoticeOf(*form))
                said.push_back(e.name);
        events.clear();
        return said;
    }

    // A tool's Press, then the turn of the event loop in which shown buttons are renewed.
    void Press(rt::Image& button) {
        Of(button)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
    }
    void Key(Qt::Key key) {
        QTest::keyClick(Window(), key);
        QCoreApplication::processEvents();
    }
    void TimerTick() {
        ASSERT_TRUE(QMetaObject::invokeMethod(&rt::TimerOf(form->Timer1), "timeout"));
    }

    // A started game whose piece of the given kind lies at rest at these cells (cell 2 the
    // pivot), on a board given as rows from row 1 down.
    void RestingPiece(int kind, int turn, const std::vector<std::pair<int, int>>& cells,
                      const std::vector<std::string>& rows) {
        // The first draw becomes the next piece and the second the current one, so here the piece
        // to come is of kind 3. The start must come before the board and the piece are set, or it
        // would overwrite them.
        rt::FeedRandom({Draw(3), Draw(kind)});
        Press(form->Image3);
        SetBoard(rows);
        form->Kind = kind;
        form->Turn = turn;
        for (int i = 1; i <= 4; ++i) {
            // `cells` counts from 0 and CellX and CellY from 1, so the pivot, cell 2, is cells[1].
            // The list must hold four cells.
            form->CellX(i) = cells[i - 1].first;
            form->CellY(i) = cells[i - 1].second;
        }
        // With this set, the next Down key or tick fixes the piece instead of moving it down.
        form->Landed = 1;
        Settle();
    }

    // State set by the test, not by an event, is no news.
    void Settle() {
        rt::Listen(*form);
        events.clear();
    }

    // Brings the window into the phase by the player's own commands; a game is a T piece
    // with a square next, ended by a straight piece fixed in the top row with a score of 500.
    void Reach(Form1::Phase phase) {
        rt::FeedRandom({Draw(6), Draw(3)});
        switch (phase) {
            case Form1::Phase::NotStarted:
                break;
            case Form1::Phase::Running:
                Key(Qt::Key_Return);
                break;
            case Form1::Phase::Stopped:
                Key(Qt::Key_Return);
                Press(form->Image4);
                break;
            case Form1::Phase::Ended:
                Key(Qt::Key_Return);
                Key(Qt::Key_Escape);
                break;
            case Form1::Phase::Over: {
                std::vector<std::string> rows = EmptyRows();
                rows[1] = "....#.....";
                RestingPiece(2, 1, {{4, 1}, {5, 1}, {6, 1}, {7, 1}}, rows);
                form->Score = 450;
                Settle();
                Key(Qt::Key_Down);
                break;
            }
        }
        ASSERT_EQ(form->GamePhase(), phase);
        events.clear();
    }
};

const char* PhaseName(Form1::Phase phase) {
    switch (phase) {
        case Form1::Phase::NotStarted:
            return "before the first game";
        case Form1::Phase::Running:
            return "running";
        case Form1::Phase::Stopped:
            return "stopped";
        case Form1::Phase::Ended:
            return "ended";
        case Form1::Phase::Over:
            return "over";
    }
    return "";
}

TEST_F(SpeechTest, PictureButtonsArePushButtonsNamedForTheirCommands) {
    struct Case {
        rt::Image Form1::*button;
        const char* name;
        const char* description;
        bool shown;
    };
    const Case cases[] = {
        {&Form1::Image3, "开始", "回车键，或控制键加 O", true},
        {&Form1::Image4, "停止", "控制键加 S", false},
        {&Form1::Image8, "续继", "控制键加 J", false},
        {&Form1::Image7, "结束", "Esc 键，或控制键加 E", false},
        {&Form1::Image9, "退出", "控制键加 X", true},
        {&Form1::Image5, "速度级别加快", "控制键加 T", true},
        {&Form1::Image6, "速度级别减慢", "控制键加 R", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt::Image& button = (*form).*c.button;
        QAccessibleInterface* iface = Of(button);
        EXPECT_EQ(iface->role(), QAccessible::Button);
        EXPECT_EQ(Name(iface), c.name);
        EXPECT_EQ(iface->text(QAccessible::Description).toStdString(), c.description);
        EXPECT_EQ(HasChild(WellNode(), rt::WidgetOf(button)), c.shown);
        const QStringList press{QAccessibleActionInterface::pressAction()};
        EXPECT_EQ(iface->actionInterface()->actionNames(), c.shown ? press : QStringList{});
    }
}

TEST_F(SpeechTest, TilesAreOutOfTheTree) {
    std::vector<QObject*> tiles{rt::WidgetOf(form->Image2)};
    for (rt::Image& tile : form->Image1)
        tiles.push_back(rt::WidgetOf(tile));
    for (QObject* tile : tiles)
        EXPECT_FALSE(HasChild(WellNode(), tile));
    // What the well holds: the three buttons that show and the eight labels.
    EXPECT_EQ(WellNode()->childCount(), 3 + 8);
    EXPECT_EQ(Name(WellNode()), "井");
    EXPECT_EQ(Name(Of(rt::WindowOf(*form)->menuBar())), "菜单栏");
}

TEST_F(SpeechTest, PressClicksOnlyWhileEnabledAndVisible) {
    struct Case {
        bool enabled, visible;
        int clicks;
    };
    const Case cases[] = {{true, true, 1}, {false, true, 0}, {true, false, 0}, {false, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "enabled " << c.enabled << ", visible " << c.visible);
        int clicks = 0;
        // Takes the place of the button's own handler, so that a press is counted and does not
        // leave the program. The reference to `clicks` holds for this round only; the next round
        // sets a new handler before it presses.
        form->Image9.Click = [&clicks] { ++clicks; };
        form->Image9.Enabled = c.enabled;
        form->Image9.Visible = c.visible;
        QCoreApplication::processEvents();
        Press(form->Image9);
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(SpeechTest, AButtonShownIsANewObjectAndAHiddenOneLeavesTheTree) {
    const QAccessible::Id before = QAccessible::uniqueId(Of(form->Image4));
    Press(form->Image3);
    ASSERT_EQ(form->Running, 1);
    EXPECT_TRUE(HasChild(WellNode(), rt::WidgetOf(form->Image4)));
    EXPECT_NE(QAccessible::uniqueId(Of(form->Image4)), before);
    bool created = false;
    for (const Event& e : events)
        created |= e.type == QAccessible::ObjectCreated && e.object == rt::WidgetOf(form->Image4);
    EXPECT_TRUE(created);

    // A button that hides itself in its own Press.
    Press(form->Image4);
    EXPECT_EQ(form->Running, 0);
    EXPECT_FALSE(HasChild(WellNode(), rt::WidgetOf(form->Image4)));
    EXPECT_TRUE(HasChild(WellNode(), rt::WidgetOf(form->Image8)));
}

TEST_F(SpeechTest, StatusLineNamesTheCountersAndTheStateOfTheGame) {
    QAccessibleInterface* window = Of(Window());
    ASSERT_TRUE(HasChild(window, rt::StatusOf(*form)));
    EXPECT_EQ(StatusNode()->role(), QAccessible::StatusBar);
    EXPECT_EQ(StatusNode()->parent()->object(), Window());
    EXPECT_EQ(Status(), "级别 1，未开始");

    struct Step {
        const char* what;
        std::function<void()> act;
        const char* status;
    };
    const Step steps[] = {
        {"Start", [&] { Press(form->Image3); },
         "级别 1，出现块数 1，删除行数 0，所得分数 0，进行中"},
        {"Stop", [&] { Press(form->Image4); },
         "级别 1，出现块数 1，删除行数 0，所得分数 0，已停止"},
        {"Continue", [&] { Press(form->Image8); },
         "级别 1，出现块数 1，删除行数 0，所得分数 0，进行中"},
        {"End", [&] { Key(Qt::Key_Escape); }, "级别 1，出现块数 0，删除行数 0，所得分数 0，已结束"},
        {"Faster", [&] { Press(form->Image5); },
         "级别 2，出现块数 0，删除行数 0，所得分数 0，已结束"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        events.clear();
        step.act();
        EXPECT_EQ(Status(), step.status);
        bool told = false;
        for (const Event& e : events)
            told |= e.type == QAccessible::NameChanged && e.object == rt::StatusOf(*form) &&
                    e.name == step.status;
        EXPECT_TRUE(told);
    }
}

TEST_F(SpeechTest, CommandsAreAnnouncedOnceTheirHandlerHasFinished) {
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> said;
    };
    const Step steps[] = {
        {"Start", [&] { Key(Qt::Key_Return); }, {"游戏开始，级别 1"}},
        {"Start again at once", [&] { Press(form->Image3); }, {"游戏开始，级别 1"}},
        {"Stop", [&] { Press(form->Image4); }, {"已停止"}},
        {"Continue", [&] { rt::ActionOf(form->Gotog)->trigger(); }, {"继续"}},
        {"Faster in a game", [&] { Press(form->Image5); }, {"已结束，级别 2"}},
        {"End once ended", [&] { Key(Qt::Key_Escape); }, {}},
        {"Start at level 2", [&] { Press(form->Image3); }, {"游戏开始，级别 2"}},
        {"End", [&] { Press(form->Image7); }, {"已结束"}},
        {"Slower", [&] { rt::ActionOf(form->减)->trigger(); }, {"级别 1"}},
        {"A preset", [&] { rt::ActionOf(form->OnE[3])->trigger(); }, {"级别 15"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(Notices(), step.said);
    }
}

TEST_F(SpeechTest, TheNoticeShowsOnlyToSpeak) {
    QAccessibleInterface* notice = Of(rt::NoticeOf(*form));
    EXPECT_EQ(notice->role(), QAccessible::Notification);
    EXPECT_TRUE(HasChild(Of(Window()), rt::NoticeOf(*form)));
    EXPECT_TRUE(notice->state().invisible);
    Press(form->Image3);
    EXPECT_FALSE(notice->state().invisible);
    EXPECT_EQ(Name(notice), "游戏开始，级别 1");
    // A second notice hides the first, so that it shows anew.
    events.clear();
    Press(form->Image4);
    ASSERT_GE(events.size(), 2u);
    std::vector<QAccessible::Event> told;
    for (const Event& e : events)
        if (e.object == rt::NoticeOf(*form)) told.push_back(e.type);
    EXPECT_EQ(told,
              (std::vector<QAccessible::Event>{QAccessible::ObjectHide, QAccessible::NameChanged,
                                               QAccessible::ObjectShow}));
}

// The straight piece lies on row 20, in columns 4 to 7, or stands in column 10 over rows 17
// to 20. The Down key on the resting piece fixes it, and the rows it fills go.
TEST_F(SpeechTest, RowsRemovedAreAnnouncedWithTheScoreTheTickLeft) {
    const std::vector<std::pair<int, int>> lying{{4, 20}, {5, 20}, {6, 20}, {7, 20}};
    struct Case {
        const char* what;
        int turn;
        std::vector<std::pair<int, int>> cells;
        std::vector<std::string> bottom;  // the last rows of the well
        int lines, score;
        std::string said;
        std::string status;
    };
    // The scores follow from 50 for the fixed piece plus the rows: 350 + 50 + 100 = 500 for one
    // row, 50 + 700 = 750 for four. In the last case 20 + 1 = 21 rows bring level 2. The piece
    // count is 2 because the next piece has entered.
    const Case cases[] = {
        {"one row",
         1,
         lying,
         {"###....###"},
         3,
         350,
         "删除 1 行，所得分数 500",
         "级别 1，出现块数 2，删除行数 4，所得分数 500，进行中"},
        {"four rows",
         2,
         {{10, 20}, {10, 19}, {10, 18}, {10, 17}},
         {"#########.", "#########.", "#########.", "#########."},
         0,
         0,
         "删除 4 行，所得分数 750",
         "级别 1，出现块数 2，删除行数 4，所得分数 750，进行中"},
        {"the 21st row",
         1,
         lying,
         {"###....###"},
         20,
         0,
         "删除 1 行，所得分数 150，级别 2",
         "级别 2，出现块数 2，删除行数 1，所得分数 150，进行中"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> rows = EmptyRows();
        // Lays the given rows at the bottom of the well: one row goes to rows[19], which is row
        // 20, and four go to rows[16] to rows[19], rows 17 to 20.
        std::copy(c.bottom.begin(), c.bottom.end(), rows.end() - c.bottom.size());
        // Kind 2 is the straight piece; turn 1 has it lying, turn 2 standing.
        RestingPiece(2, c.turn, c.cells, rows);
        form->Lines = c.lines;
        form->Score = c.score;
        // RestingPiece settled before Lines and Score were set. Without a second call these
        // changes could count as news of the key press.
        Settle();
        Key(Qt::Key_Down);
        EXPECT_EQ(Notices(), std::vector<std::string>{c.said});
        EXPECT_EQ(Status(), c.status);
    }
}

TEST_F(SpeechTest, GameOverIsAnnouncedWithTheScore) {
    std::vector<std::string> rows = EmptyRows();
    // This is row 2, with a block in column 5 right under the piece, which therefore rests on row
    // 1. Fixing it there ends the game, and its 50 points turn 450 into 500.
    rows[1] = "....#.....";
    RestingPiece(2, 1, {{4, 1}, {5, 1}, {6, 1}, {7, 1}}, rows);
    form->Score = 450;
    Settle();
    Key(Qt::Key_Down);
    EXPECT_EQ(Notices(), std::vector<std::string>{"游戏结束，所得分数 500"});
    EXPECT_EQ(Status(), "级别 1，出现块数 2，删除行数 0，所得分数 500，游戏结束");
    // A game that is over has not yet been ended, so End still has something to tell; a further
    // End would be silent.
    Key(Qt::Key_Escape);
    EXPECT_EQ(Notices(), std::vector<std::string>{"已结束"});
}

TEST_F(SpeechTest, ATickRaisesNoEventUnlessACounterChanged) {
    Press(form->Image3);
    events.clear();
    TimerTick();
    Key(Qt::Key_Left);
    Key(Qt::Key_Up);
    EXPECT_TRUE(events.empty()) << events.size() << " events, the first of type "
                                << events.front().type;

    // A piece fixed changes the score and the pieces: the status line tells of it.
    std::vector<std::string> rows = EmptyRows();
    RestingPiece(2, 1, {{4, 20}, {5, 20}, {6, 20}, {7, 20}}, rows);
    TimerTick();
    bool told = false;
    for (const Event& e : events)
        told |= e.type == QAccessible::NameChanged && e.object == rt::StatusOf(*form);
    EXPECT_TRUE(told);
    EXPECT_EQ(Notices(), std::vector<std::string>{});
}

// Each caption is read once: the counters are named by their values alone, and an empty one
// by nothing.
TEST_F(SpeechTest, CountersAreNamedByTheirValuesAndLabelledByTheirCaptions) {
    struct Case {
        rt::Label Form1::*caption;
        rt::Label Form1::*value;
        const char* before;
        const char* playing;
    };
    const Case cases[] = {
        {&Form1::Label1, &Form1::Label2, "1", "1"},
        {&Form1::Label3, &Form1::Label4, "", "1"},
        {&Form1::Label5, &Form1::Label6, "", "0"},
        {&Form1::Label7, &Form1::Label8, "", "0"},
    };
    for (const bool playing : {false, true}) {
        if (playing) Press(form->Image3);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.playing);
            QAccessibleInterface* value = Of((*form).*c.value);
            QAccessibleInterface* caption = Of((*form).*c.caption);
            EXPECT_EQ(Name(value), playing ? c.playing : c.before);
            const auto labelledBy = value->relations(QAccessible::Label);
            ASSERT_EQ(labelledBy.size(), 1);
            EXPECT_EQ(labelledBy.front().first->object(), caption->object());
            const auto labels = caption->relations(QAccessible::Labelled);
            ASSERT_EQ(labels.size(), 1);
            EXPECT_EQ(labels.front().first->object(), value->object());
        }
    }
}

TEST_F(SpeechTest, TheWellIsDescribedFromTheState) {
    auto description = [&] { return WellNode()->text(QAccessible::Description).toStdString(); };
    EXPECT_EQ(description(), "未开始");

    rt::FeedRandom({Draw(6), Draw(3)});
    Press(form->Image3);
    std::vector<std::string> rows = EmptyRows();
    rows[17] = "......1...";
    rows[18] = "..3..11...";
    rows[19] = "#.33.11..7";
    SetBoard(rows);
    EXPECT_EQ(description(), "T 形，第 4 到 6 列，可落 17 行，下一块 方块，堆高 3");
    Key(Qt::Key_Up);
    Key(Qt::Key_Right);
    TimerTick();
    EXPECT_EQ(description(), "T 形，第 5 到 6 列，可落 15 行，下一块 方块，堆高 3");

    // Rows short of two cells or fewer are named, from the bottom up; a gap under the piece
    // lets it fall no deeper than the block above the gap.
    rows = EmptyRows();
    rows[16] = "...##.....";
    rows[17] = "##.###.###";
    rows[18] = "###.##.###";
    rows[19] = "####.#####";
    SetBoard(rows);
    EXPECT_EQ(description(),
              "T 形，第 5 到 6 列，可落 14 行，下一块 方块，堆高 4，第 20 行差 1 格，"
              "第 19 行差 2 格，第 18 行差 2 格");
}

TEST_F(SpeechTest, TheFocusGoesBackToTheWindowWhenAMenuCloses) {
    QMenu* menu = rt::MenuOf(form->Ffile);
    menu->popup(Window()->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
    events.clear();
    menu->hide();
    bool focused = false;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (const Event& e : events)
            focused |= e.type == QAccessible::Focus && e.object == Window();
        return focused;
    }));
}

// Without a tool, the form is never asked what to say: not even once an event has finished.
TEST_F(FormTest, NothingIsComputedForToolsWhileNoneListens) {
    ASSERT_FALSE(rt::Listening());
    QTest::mouseClick(rt::WidgetOf(form->Image3), Qt::LeftButton);
    QTest::keyClick(rt::WindowOf(*form), Qt::Key_Left);
    ASSERT_EQ(form->Running, 1);
    EXPECT_EQ(form->heard.starts, 0);
    EXPECT_EQ(rt::StatusLineOf(*form), "");
}

// Within the open settings menu the letter alone opens the speed submenu: its key binding is F,
// not Alt+F, which opens the file menu.
TEST_F(SpeechTest, TheSpeedSubmenuIsBoundToItsLetterWithinItsMenu) {
    QAccessibleInterface* settings = Of(rt::MenuOf(form->ExiTg));
    QAction* speed = rt::MenuOf(form->Fi)->menuAction();
    QAccessibleInterface* item = nullptr;
    for (QAccessibleInterface* child : Children(settings))
        if (child->object() == speed) item = child;
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->role(), QAccessible::MenuItem);
    EXPECT_EQ(Name(item), "速度级别（F)");
    EXPECT_EQ(item->text(QAccessible::Accelerator).toStdString(), "F");
    QAccessibleActionInterface* actions = item->actionInterface();
    ASSERT_NE(actions, nullptr);
    const QStringList names = actions->actionNames();
    ASSERT_EQ(names, QStringList{QAccessibleActionInterface::showMenuAction()});
    EXPECT_EQ(actions->keyBindingsForAction(names.front()), QStringList{"F"});
    EXPECT_EQ(item->child(0)->object(), rt::MenuOf(form->Fi));
    EXPECT_EQ(settings->indexOfChild(item), settings->childCount() - 1);
}

// R says the game's last notice again, W where the piece and the stack are, S the status line;
// each through the notice, in every phase, with no pixel and no state changed. An answer is no
// notice of the game: R after W still says the game's.
TEST_F(SpeechTest, TheListenersKeysAnswerInEveryPhase) {
    struct Case {
        Form1::Phase phase;
        const char* r;
        const char* w;
        const char* s;
    };
    const Case cases[] = {
        {Form1::Phase::NotStarted, "还没有通知", "未开始", "级别 1，未开始"},
        {Form1::Phase::Running, "游戏开始，级别 1",
         "T 形，第 4 到 6 列，可落 19 行，下一块 方块，堆高 0",
         "级别 1，出现块数 1，删除行数 0，所得分数 0，进行中"},
        {Form1::Phase::Stopped, "已停止",
         "已停止，T 形，第 4 到 6 列，可落 19 行，下一块 方块，堆高 0",
         "级别 1，出现块数 1，删除行数 0，所得分数 0，已停止"},
        {Form1::Phase::Ended, "已结束", "已结束",
         "级别 1，出现块数 0，删除行数 0，所得分数 0，已结束"},
        {Form1::Phase::Over, "游戏结束，所得分数 500", "游戏结束",
         "级别 1，出现块数 2，删除行数 0，所得分数 500，游戏结束"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PhaseName(c.phase));
        Reload();
        Settle();
        Reach(c.phase);
        if (HasFailure()) return;
        const model::Snapshot state = Take(*form);
        const QImage pixels = Surface().copy();
        const std::string status = Status();
        for (const auto& [key, said] :
             {std::pair{Qt::Key_R, c.r}, {Qt::Key_W, c.w}, {Qt::Key_S, c.s}, {Qt::Key_R, c.r}}) {
            Key(key);
            EXPECT_EQ(Notices(), std::vector<std::string>{said});
        }
        EXPECT_TRUE(Take(*form) == state);
        EXPECT_EQ(Surface(), pixels);
        EXPECT_EQ(Status(), status);
    }
}

// With a modifier the letters are the menus' and the shortcuts', and other letters stay the
// game's: none is answered.
TEST_F(SpeechTest, OnlyThePlainLettersAreAnswered) {
    Reach(Form1::Phase::Running);
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_R, Qt::ShiftModifier},
                                         {Qt::Key_W, Qt::ControlModifier},
                                         {Qt::Key_S, Qt::AltModifier},
                                         {Qt::Key_Q, Qt::NoModifier}}) {
        QTest::keyClick(Window(), key, modifiers);
        QCoreApplication::processEvents();
        EXPECT_EQ(Notices(), std::vector<std::string>{}) << key << " " << modifiers;
    }
    EXPECT_EQ(form->GamePhase(), Form1::Phase::Running);
    // Ctrl+S is still Stop.
    QTest::keyClick(Window(), Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(Notices(), std::vector<std::string>{"已停止"});
}

// Where-am-I reads the window's description: the phase, the level and the score, made when
// asked.
TEST_F(SpeechTest, TheWindowIsDescribedByThePhaseTheLevelAndTheScore) {
    const auto description = [&] {
        return Of(Window())->text(QAccessible::Description).toStdString();
    };
    EXPECT_EQ(description(), "未开始，级别 1");
    Reach(Form1::Phase::Over);
    EXPECT_EQ(description(), "游戏结束，级别 1，所得分数 500");
    Press(form->Image5);
    EXPECT_EQ(description(), "已结束，级别 2，所得分数 0");
}

// The status line is the client area's bottom row, read last by a review of the screen.
TEST_F(SpeechTest, TheStatusLineLiesAlongTheBottomOfTheClientArea) {
    const QWidget* surface = rt::SurfaceOf(*form);
    const QPoint bottomLeft = surface->mapToGlobal(QPoint(0, surface->height() - 1));
    EXPECT_EQ(StatusNode()->rect(), QRect(bottomLeft, QSize(surface->width(), 1)));
}

// What each command says in each phase. A level command says "ended" only where a game was
// running or stopped; every case starts at level 2, so that both steps of the level act.
TEST_F(SpeechTest, EveryNoticeInEveryPhase) {
    enum Command { Start, Stop, Continue, End, Faster, Slower, Preset };
    struct Case {
        Form1::Phase phase;
        std::vector<std::vector<std::string>> said;  // by command
    };
    const std::vector<std::string> none;
    const Case cases[] = {
        {Form1::Phase::NotStarted,
         {{"游戏开始，级别 2"}, none, none, {"已结束"}, {"级别 3"}, {"级别 1"}, {"级别 10"}}},
        {Form1::Phase::Running,
         {{"游戏开始，级别 2"},
          {"已停止"},
          none,
          {"已结束"},
          {"已结束，级别 3"},
          {"已结束，级别 1"},
          {"已结束，级别 10"}}},
        {Form1::Phase::Stopped,
         {{"游戏开始，级别 2"},
          none,
          {"继续"},
          {"已结束"},
          {"已结束，级别 3"},
          {"已结束，级别 1"},
          {"已结束，级别 10"}}},
        {Form1::Phase::Ended,
         {{"游戏开始，级别 2"}, none, none, none, {"级别 3"}, {"级别 1"}, {"级别 10"}}},
        {Form1::Phase::Over,
         {{"游戏开始，级别 2"}, none, none, {"已结束"}, {"级别 3"}, {"级别 1"}, {"级别 10"}}},
    };
    const char* names[] = {"Start", "Stop", "Continue", "End", "Faster", "Slower", "Preset"};
    for (const Case& c : cases)
        for (int command = Start; command <= Preset; ++command) {
            SCOPED_TRACE(std::string(PhaseName(c.phase)) + ", " + names[command]);
            Reload();
            form->Level = 2;
            form->PrI();
            form->减.Enabled = form->减.Visible = true;
            Settle();
            Reach(c.phase);
            if (HasFailure()) return;
            switch (command) {
                case Start:
                    Key(Qt::Key_Return);
                    break;
                case Stop:
                    rt::ActionOf(form->SHOP)->trigger();
                    break;
                case Continue:
                    rt::ActionOf(form->Gotog)->trigger();
                    break;
                case End:
                    Key(Qt::Key_Escape);
                    break;
                case Faster:
                    rt::ActionOf(form->加)->trigger();
                    break;
                case Slower:
                    rt::ActionOf(form->减)->trigger();
                    break;
                case Preset:
                    rt::ActionOf(form->OnE[2])->trigger();
                    break;
            }
            QCoreApplication::processEvents();
            EXPECT_EQ(Notices(), c.said[command]);
        }
}

// Without a tool the letters are the game's keys as before, and nothing is made for an answer.
TEST_F(FormTest, TheListenersKeysComputeNothingWhileNoToolListens) {
    ASSERT_FALSE(rt::Listening());
    QTest::keyClick(rt::WindowOf(*form), Qt::Key_Return);
    for (const Qt::Key key : {Qt::Key_R, Qt::Key_W, Qt::Key_S})
        QTest::keyClick(rt::WindowOf(*form), key);
    QCoreApplication::processEvents();
    EXPECT_EQ(rt::NoticeTextOf(*form), "");
    EXPECT_FALSE(rt::NoticeShown(*form));
    EXPECT_EQ(rt::LastNewsOf(*form), "");
}
