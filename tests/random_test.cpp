// SPDX-License-Identifier: MIT
// The whole window driven by seeded random events: keys, menu items, shortcuts, picture buttons,
// timer ticks, exposures, minimizing, level commands and stacks that reach high. After every event
// the state, the controls, the counters and the pixels are checked against what that event must
// have done. A failure prints its seed and the shortest event sequence that still fails.
//
// VARNEL_RANDOM_EVENTS sets how many events to run (default 100000), VARNEL_RANDOM_SEED the seed.
#include <QBackingStore>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QExposeEvent>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/form_fixture.h"
#include "tests/model.h"
#include "tests/runtime_testing.h"
#include "window/runtime/form/text.h"

namespace {

using model::Grid;
using model::Laid;
using model::Name;
using model::Phase;
using model::Piece;
using model::Snapshot;

// --- Events ------------------------------------------------------------------------------------

enum class Type {
    Key,          // a: index into kKeys; b: modifiers
    Menu,         // a: index into the menu items
    Click,        // a: index into kPlaces
    DoubleClick,  // a: index into kPlaces: the second half of a double click, which clicks nothing
    Tick,         // the timer's event, when the timer runs
    Expose,       // the system asks for the window again: all of it, or the part given
    Minimize,     // minimized and restored
    Alt,          // a lone Alt press
    Fill,         // a: the rows to stack, b: the gaps' seed
};

struct Key {
    Qt::Key key;
    const char* name;
    int code;  // the virtual-key code KeyDown must receive; 0 for one that reaches no handler
};

constexpr Key kKeys[] = {
    {Qt::Key_Left, "Left", 37},
    {Qt::Key_Right, "Right", 39},
    {Qt::Key_Down, "Down", 40},
    {Qt::Key_Up, "Up", 38},
    {Qt::Key_Return, "Enter", 13},
    {Qt::Key_Enter, "Keypad Enter", 13},
    {Qt::Key_Escape, "Esc", 27},
    {Qt::Key_Space, "Space", 32},
    {Qt::Key_Tab, "Tab", 9},
    {Qt::Key_A, "A", 65},
    {Qt::Key_Z, "Z", 90},
    {Qt::Key_P, "P", 80},
    {Qt::Key_5, "5", 53},
    {Qt::Key_PageUp, "PageUp", 33},
    {Qt::Key_Home, "Home", 36},
    {Qt::Key_F1, "F1", 112},
    {Qt::Key_Backspace, "Backspace", 8},
    // With Ctrl these are the menu shortcuts; alone, plain letters.
    {Qt::Key_O, "O", 79},
    {Qt::Key_J, "J", 74},
    {Qt::Key_S, "S", 83},
    {Qt::Key_E, "E", 69},
    {Qt::Key_T, "T", 84},
    {Qt::Key_R, "R", 82},
    {Qt::Key_X, "X", 88},
};
constexpr int kKeyCount = sizeof kKeys / sizeof kKeys[0];
constexpr int kFirstShortcutKey = 17;

// Modifiers of a key event: the handler ignores them, except that Ctrl makes a shortcut.
constexpr Qt::KeyboardModifiers kModifiers[] = {Qt::NoModifier, Qt::ShiftModifier,
                                                Qt::ControlModifier};
constexpr const char* kModifierNames[] = {"", "Shift+", "Ctrl+"};

enum class Command { None, Start, Stop, Continue, End, Exit, LevelUp, LevelDown, Preset };

// The menu items, in the order of their menus.
constexpr const char* kMenuNames[] = {"OPE",    "Gotog",  "SHOP",   "ENDG",   "Exite",
                                      "OnE(0)", "OnE(1)", "OnE(2)", "OnE(3)", "OnE(4)",
                                      "OnE(5)", "OnE(6)", "加",     "减"};
constexpr int kMenuCount = 14;
constexpr int kExiteItem = 4;
constexpr int kFasterItem = 12, kSlowerItem = 13;
// The highest preset, the faster and the slower command.
constexpr int kTowardsTop[] = {11, kFasterItem, kSlowerItem};

// Places in the client area, in pixels, where a click lands.
struct Place {
    int x, y;
    const char* name;
};
constexpr Place kPlaces[] = {
    {295, 181, "Start button"}, {328, 181, "Stop/Continue button"}, {361, 181, "End button"},
    {394, 181, "Exit button"},  {358, 217, "Faster button"},        {391, 217, "Slower button"},
    {120, 300, "the well"},     {300, 260, "the level label"},
};
constexpr int kExitPlace = 3;
constexpr int kPlaceCount = sizeof kPlaces / sizeof kPlaces[0];

struct Event {
    Type type = Type::Tick;
    int a = 0;
    int b = 0;
    // What the game's random numbers return during this event: the kinds it draws.
    double draws[2] = {0, 0};
    // A key held down, whose presses are auto-repeated.
    bool held = false;
    // How many times in a row the event is given (generation only).
    int presses = 1;
    // The part of the surface that an exposure uncovers, in its pixels; empty for all of it.
    QRect part;
};

int KindOf(double draw) {
    return static_cast<int>(7 * draw) + 1;
}

std::string Describe(const Event& e) {
    std::ostringstream os;
    switch (e.type) {
        case Type::Key:
            os << (e.held ? "key held: " : "key ") << kModifierNames[e.b] << kKeys[e.a].name;
            break;
        case Type::Menu:
            os << "menu item " << kMenuNames[e.a];
            break;
        case Type::Click:
            os << "click on " << kPlaces[e.a].name;
            break;
        case Type::DoubleClick:
            os << "second click of a double click on " << kPlaces[e.a].name;
            break;
        case Type::Tick:
            os << "timer tick";
            break;
        case Type::Expose:
            if (e.part.isEmpty())
                os << "exposure";
            else
                os << "exposure of " << e.part.width() << " x " << e.part.height() << " at ("
                   << e.part.x() << ", " << e.part.y() << ")";
            break;
        case Type::Minimize:
            os << "minimize and restore";
            break;
        case Type::Alt:
            os << "lone Alt";
            break;
        case Type::Fill:
            os << "stack " << e.a << " rows (gaps " << e.b << ") and repaint";
            break;
    }
    os << "  [draws kinds " << KindOf(e.draws[0]) << ", " << KindOf(e.draws[1]) << "]";
    return os.str();
}

// An index drawn with the given weights.
int Weighted(std::mt19937_64& rng, std::initializer_list<int> weights) {
    int total = 0;
    for (int w : weights)
        total += w;
    int roll = static_cast<int>(rng() % total), index = 0;
    for (int w : weights) {
        if (roll < w) break;
        roll -= w;
        ++index;
    }
    return index;
}

// One random event. Ticks and arrows are the bulk of play; the controls that start or pause a
// game come more often than those that end one, and a window without a game in play soon gets
// one, so that most events meet a game in play.
Event RandomEvent(std::mt19937_64& rng, Phase phase) {
    std::uniform_real_distribution<double> unit(0, 1);
    Event e;
    e.draws[0] = unit(rng);
    e.draws[1] = unit(rng);
    const auto pick = [&rng](int n) { return static_cast<int>(rng() % n); };
    if (phase != Phase::Playing && pick(40) == 0) {
        const bool stopped = phase == Phase::Stopped;
        switch (pick(3)) {
            case 0:
                e.type = Type::Key;
                e.a = stopped ? kFirstShortcutKey + 1 : 4;  // Ctrl+J, or Enter
                e.b = stopped ? 2 : 0;
                break;
            case 1:
                e.type = Type::Menu;
                e.a = stopped ? 1 : 0;  // Gotog, or OPE
                break;
            default:
                e.type = Type::Click;
                e.a = stopped ? 1 : 0;  // Continue, or Start
                break;
        }
        return e;
    }
    switch (Weighted(rng, {3500, 5200, 300, 1, 3, 3, 3, 1, 150, 30, 50, 80, 20, 1})) {
        case 0:
            e.type = Type::Tick;
            break;
        case 1:
            e.type = Type::Key;
            e.a = pick(4);  // an arrow, now and then with Shift or held down
            e.b = pick(10) == 0 ? 1 : 0;
            if (pick(15) == 0) {
                e.held = true;
                e.presses = 2 + pick(e.a == 2 ? 24 : 6);
            }
            break;
        case 2:
            e.type = Type::Key;
            e.a = 7 + pick(kKeyCount - 8);  // a key without a command
            e.b = pick(2);
            break;
        case 3:
            e.type = Type::Key;
            e.a = 4 + Weighted(rng, {3, 2, 1});  // Enter, keypad Enter, Esc
            e.b = pick(3);
            break;
        case 4:
            e.type = Type::Key;
            e.a = kFirstShortcutKey + Weighted(rng, {6, 4, 4, 1, 1, 1});  // Ctrl+O J S E T R
            e.b = 2;
            break;
        case 5:
            e.type = Type::Menu;
            e.a = Weighted(rng, {16, 8, 8, 2, 0, 1, 1, 1, 1, 1, 1, 1, 2, 2});
            break;
        case 6:
        case 7:
            e.type = pick(5) == 0 ? Type::DoubleClick : Type::Click;
            e.a = Weighted(rng, {6, 8, 1, 0, 1, 1, 2, 1});
            break;
        case 8:
            // Half of them uncover a part, now and then reaching past the surface's edges.
            e.type = Type::Expose;
            if (pick(2))
                e.part = QRect(pick(470) - 20, pick(560) - 20, 1 + pick(300), 1 + pick(300));
            break;
        case 9:
            e.type = Type::Minimize;
            break;
        case 10:
            e.type = Type::Alt;
            break;
        case 11:
            e.type = Type::Fill;
            e.a = 1 + pick(4);
            e.b = pick(1 << 20);
            break;
        case 12:
            // Towards the top levels, where the interval stays at its floor: the highest
            // preset, the faster command given again and again, or a step or two back down.
            e.type = Type::Menu;
            e.a = kTowardsTop[Weighted(rng, {2, 5, 2})];
            e.presses = e.a == kFasterItem ? 1 + pick(12) : e.a == kSlowerItem ? 1 + pick(2) : 1;
            break;
        default:  // leaving: by the menu, its shortcut or the Exit button
            switch (pick(3)) {
                case 0:
                    e.type = Type::Menu;
                    e.a = kExiteItem;
                    break;
                case 1:
                    e.type = Type::Key;
                    e.a = kKeyCount - 1;
                    e.b = 2;
                    break;
                default:
                    e.type = Type::Click;
                    e.a = kExitPlace;
                    break;
            }
            break;
    }
    return e;
}

// --- What the game must do ---------------------------------------------------------------------

void ClearWell(Grid& board) {
    for (int c = 1; c <= 10; ++c)
        for (int r = -1; r <= 20; ++r)
            board(c, r) = 0;
}

// A cell of a piece that cannot fall: on the floor or on a block.
bool Blocked(const Grid& b, int c, int r) {
    return r > 19 || b(c, r + 1) != 0;
}

// The piece written into the well and the full rows taken out: what stays moves down, and the
// rows that come in at the top are copies of row 0. Returns the rows removed.
int FixAndRemove(Grid& b, const Piece& p, int kind) {
    for (int i = 0; i < 4; ++i)
        b(p.x[i], p.y[i]) = kind;
    std::vector<int> kept;
    for (int r = 20; r >= 1; --r) {
        bool full = true;
        for (int c = 1; c <= 10; ++c)
            full = full && b(c, r) != 0;
        if (!full) kept.push_back(r);
    }
    const int removed = 20 - static_cast<int>(kept.size());
    Grid before = b;
    for (int r = 20, k = 0; r >= 1; --r, ++k)
        for (int c = 1; c <= 10; ++c)
            b(c, r) = k < static_cast<int>(kept.size()) ? before(c, kept[k]) : before(c, 0);
    return removed;
}

struct Failure {
    std::string invariant;
    std::string detail;
};

std::string Show(const Piece& p) {
    std::ostringstream os;
    for (int i = 0; i < 4; ++i)
        os << (i ? " " : "") << "(" << p.x[i] << "," << p.y[i] << ")";
    return os.str();
}

std::string Show(std::optional<int> v) {
    return v ? std::to_string(*v) : "unset";
}

}  // namespace

class RandomTest : public FormTest {
protected:
    // --- The model of what the window must look like and do ---

    Phase phase = Phase::Before;
    bool fasterOn = true, slowerOn = false;
    int checkedPreset = 0;
    int interval = 800;
    // Cells whose block the window shows as empty: a piece covered them and moved on, and its
    // erase painted the empty tile over them. Any redraw of the well shows them again.
    std::set<std::pair<int, int>> unshown;
    // Cells that an exposure redrew in part: of a block left unshown, the part exposed shows it
    // again. The piece's next paint or erase over such a cell paints it whole.
    std::set<std::pair<int, int>> partial;
    QImage expected;         // the client area as a full repaint of the state draws it
    std::vector<int> drawn;  // the tile each cell of `expected` shows, -1 for the empty one
    // What the events did, so that a run shows that it reached each part of the game.
    struct Counts {
        long starts = 0, ticks = 0, fixes = 0, rows = 0, gamesOver = 0, shifts = 0, turns = 0,
             repaints = 0, screens = 0, unshown = 0, exits = 0;
        int topLevel = 0, levelRises = 0;
        long topTicks[3] = {};  // ticks at levels 39, 40, and 41 or above
    } counts;

    // A window as at start-up, with the game's random numbers seeded.
    void Fresh(std::uint64_t gameSeed) {
        form.reset();
        FormTest::SetUp();
        Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
        rt::SeedRandom(gameSeed);
        phase = Phase::Before;
        fasterOn = true;
        slowerOn = false;
        checkedPreset = 0;
        interval = 800;
        unshown.clear();
        partial.clear();
        // At start-up the surface holds a full repaint of the empty window.
        expected = Surface().copy();
        drawn.assign(kCells, -1);
    }

    static constexpr int kCells = 10 * 20 + 4 * 5;
    static constexpr int kPartTile = -2;  // what `drawn` holds for a cell redrawn in part

    // The cells that the pixel check follows: the well, then the preview's columns 13..16.
    static std::pair<int, int> CellAt(int i) {
        return i < 200 ? std::pair{1 + i / 20, 1 + i % 20}
                       : std::pair{13 + (i - 200) / 5, 1 + (i - 200) % 5};
    }

    // --- Driving the window ---

    void Send(const Event& e) {
        rt::FeedRandom({e.draws[0], e.draws[1]});
        switch (e.type) {
            case Type::Key:
                if (e.held)
                    QTest::simulateEvent(Window(), true, kKeys[e.a].key, kModifiers[e.b], QString(),
                                         true);
                else
                    QTest::keyClick(Window(), kKeys[e.a].key, kModifiers[e.b]);
                break;
            case Type::Menu:
                rt::ActionOf(Item(e.a))->trigger();
                break;
            case Type::Click:
            case Type::DoubleClick: {
                const QPoint at =
                    rt::SurfaceOf(*form)->mapTo(Window(), QPoint(kPlaces[e.a].x, kPlaces[e.a].y));
                QWidget* target = Window()->childAt(at);
                if (!target) target = Window();
                const QPoint local = target->mapFrom(Window(), at);
                if (e.type == Type::Click)
                    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, local);
                else {
                    QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, local);
                    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, local);
                }
                break;
            }
            case Type::Tick:
                // The timer's own signal, as its expiry raises it; only a running timer fires.
                if (rt::TimerOf(form->Timer1).isActive())
                    QMetaObject::invokeMethod(&rt::TimerOf(form->Timer1), "timeout");
                break;
            case Type::Expose: {
                QWindow* handle = Window()->windowHandle();
                const QPoint surface = rt::SurfaceOf(*form)->mapTo(Window(), QPoint(0, 0));
                QExposeEvent expose(QRegion(e.part.isEmpty() ? QRect(QPoint(0, 0), handle->size())
                                                             : e.part.translated(surface)));
                QCoreApplication::sendEvent(handle, &expose);
                break;
            }
            case Type::Minimize:
                Window()->setWindowState(Qt::WindowMinimized);
                Window()->setWindowState(Qt::WindowNoState);
                break;
            case Type::Alt:
                QTest::keyClick(Window(), Qt::Key_Alt, Qt::AltModifier);
                break;
            case Type::Fill:
                Fill(e);
                break;
        }
        rt::FeedRandom({});
    }

    rt::MenuItem& Item(int i) {
        Form1& f = *form;
        rt::MenuItem* items[kMenuCount] = {&f.OPE,    &f.Gotog,  &f.SHOP,   &f.ENDG,   &f.Exite,
                                           &f.OnE[0], &f.OnE[1], &f.OnE[2], &f.OnE[3], &f.OnE[4],
                                           &f.OnE[5], &f.OnE[6], &f.加,     &f.减};
        return *items[i];
    }

    // A new stack below the active piece: a few rows of blocks at the bottom, as a long game
    // leaves them, nothing above them, and as many rows removed as such a game counts. Mostly their
    // gaps lie under the piece's lowest cells, so that it falls in and fills the top row. The
    // window is then repainted, as the tests that set a board do.
    void Fill(const Event& e) {
        if (phase != Phase::Playing && phase != Phase::Stopped) return;
        int lowest = 0;
        for (int i = 1; i <= 4; ++i)
            lowest = std::max(lowest, form->CellY(i));
        std::set<int> under;
        for (int i = 1; i <= 4; ++i)
            if (form->CellY(i) == lowest) under.insert(form->CellX(i));
        std::mt19937 gaps(static_cast<std::uint32_t>(e.b));
        const bool fitting = gaps() % 4 != 0;
        for (int r = lowest + 1; r <= 20; ++r) {
            const int gap = 1 + static_cast<int>(gaps() % 10);
            for (int c = 1; c <= 10; ++c) {
                const bool open = r <= 20 - e.a || (fitting ? under.contains(c) : c == gap);
                form->Board(c, r) = open ? 0 : 1 + static_cast<int>(gaps() % 7);
            }
        }
        // Often one row short of a level, so that the top levels are passed too.
        form->Lines = gaps() % 2 ? 20 : static_cast<int>(gaps() % 21);
        form->PrI();
        rt::Expose(*form);
    }

    // --- The command each event runs, from the state the window is in ---

    bool ItemOn(int i) const {
        switch (i) {
            case 1:
                return phase == Phase::Stopped;
            case 2:
                return phase == Phase::Playing;
            case 3:
                return phase == Phase::Playing || phase == Phase::Stopped;
            case 12:
                return fasterOn;
            case 13:
                return slowerOn;
            default:
                return true;
        }
    }

    static Command ItemCommand(int i) {
        constexpr Command kCommands[] = {Command::Start, Command::Continue, Command::Stop,
                                         Command::End, Command::Exit};
        if (i < 5) return kCommands[i];
        return i < 12 ? Command::Preset : i == 12 ? Command::LevelUp : Command::LevelDown;
    }

    // The command a click at a place runs: that of the button shown there.
    Command PlaceCommand(int place) const {
        switch (place) {
            case 0:
                return Command::Start;
            case 1:
                return phase == Phase::Playing   ? Command::Stop
                       : phase == Phase::Stopped ? Command::Continue
                                                 : Command::None;
            case 2:
                return ItemOn(3) ? Command::End : Command::None;
            case 3:
                return Command::Exit;
            case 4:
                return fasterOn ? Command::LevelUp : Command::None;
            case 5:
                return slowerOn ? Command::LevelDown : Command::None;
            default:
                return Command::None;
        }
    }

    // What a key does: a shortcut's command, or the key code that KeyDown receives.
    std::pair<Command, int> KeyEffect(const Event& e) const {
        const Key& key = kKeys[e.a];
        if (e.b == 2 && e.a >= kFirstShortcutKey) {
            constexpr int kItems[] = {0, 1, 2, 3, 12, 13, 4};  // O J S E T R X
            const int item = kItems[e.a - kFirstShortcutKey];
            if (ItemOn(item)) return {ItemCommand(item), 0};
        }
        return {Command::None, key.code};
    }

    // --- Checking one event ---

    // Runs the event and checks everything it must have done.
    std::optional<Failure> Step(const Event& e) {
        const Snapshot before = Take(*form);
        const Phase was = phase;
        const int intervalBefore = interval;
        const int remainingBefore = rt::TimerOf(form->Timer1).remainingTime();
        Send(e);

        Command command = Command::None;
        int code = 0;
        bool tick = false;
        int preset = 0;
        switch (e.type) {
            case Type::Key:
                std::tie(command, code) = KeyEffect(e);
                break;
            case Type::Menu:
                if (ItemOn(e.a)) command = ItemCommand(e.a);
                preset = e.a - 5;
                break;
            case Type::Click:
                command = PlaceCommand(e.a);
                break;
            case Type::Tick:
                tick = phase == Phase::Playing;
                break;
            default:
                break;
        }
        if (command == Command::Exit) {
            ++counts.exits;
            if (!rt::Unloaded(*form) || Window()->isVisible())
                return Failure{"controls", "Exit left the window open"};
            return std::nullopt;
        }
        if (rt::Unloaded(*form)) return Failure{"controls", "the window closed by itself"};

        // What the state must be now.
        Snapshot want = before;
        bool redrawn = (e.type == Type::Expose && e.part.isEmpty()) || e.type == Type::Minimize ||
                       (e.type == Type::Fill && (was == Phase::Playing || was == Phase::Stopped));
        if (e.type == Type::Fill) {
            want.board = Take(*form).board;
            want.lines = form->Lines;
        }
        const auto start = [&] {
            want.next = KindOf(e.draws[0]);
            want.kind = KindOf(e.draws[1]);
            want.turn = 1;
            want.piece = Laid(want.kind, 1, 5, 1);
            want.landed = want.fixed = 0;
            want.score = want.lines = 0;
            want.pieces = 1;
            want.running = 1;
            ClearWell(want.board);
            phase = Phase::Playing;
            redrawn = true;
            ++counts.starts;
        };
        const auto end = [&] {
            ClearWell(want.board);
            want.piece = Piece{};
            want.landed = want.fixed = want.running = 0;
            want.score = want.lines = want.pieces = 0;
            phase = Phase::Ended;
            redrawn = true;
        };
        const auto levelControls = [&] {
            slowerOn = want.level > 1;
            fasterOn = want.level < 40;
        };
        switch (command) {
            case Command::Start:
                start();
                break;
            case Command::Stop:
                want.running = 0;
                phase = Phase::Stopped;
                break;
            case Command::Continue:
                want.running = 1;
                phase = Phase::Playing;
                break;
            case Command::End:
                end();
                break;
            case Command::LevelUp:
                want.level = std::min(want.level + 1, std::max(want.level, 40));
                levelControls();
                end();
                break;
            case Command::LevelDown:
                want.level = std::max(want.level - 1, 1);
                levelControls();
                end();
                break;
            case Command::Preset:
                want.level = preset == 0 ? 1 : 5 * preset;
                checkedPreset = preset;
                levelControls();
                end();
                break;
            case Command::None:
            case Command::Exit:
                break;
        }
        // Enter starts a game and Esc ends it, in every state.
        if (code == 13) start();
        if (code == 27) end();

        bool moved = false;  // shifted or fallen: such a piece lies on no block
        if (phase == Phase::Playing && was == Phase::Playing && command == Command::None) {
            const Piece p = before.piece;
            if (code == 37 || code == 39) {
                Piece q = p;
                bool free = true;
                for (int i = 0; i < 4; ++i) {
                    q.x[i] += code == 37 ? -1 : 1;
                    free = free && q.x[i] >= 1 && q.x[i] <= 10 && before.board(q.x[i], q.y[i]) == 0;
                }
                if (free) {
                    want.piece = q;
                    moved = true;
                    ++counts.shifts;
                }
            } else if (code == 40 && before.landed == 1) {
                tick = true;
            } else if (code == 40) {
                bool blocked = false;
                for (int i = 0; i < 4; ++i)
                    blocked = blocked || Blocked(before.board, p.x[i], p.y[i]);
                if (blocked) {
                    want.landed = 1;
                } else {
                    for (int i = 0; i < 4; ++i)
                        ++want.piece.y[i];
                    moved = true;
                }
            } else if (code == 38) {
                Turn(before, want);
                counts.turns += want.turn != before.turn;
            }
        }

        if (tick) {
            ++counts.ticks;
            if (before.level >= 39) ++counts.topTicks[std::min(before.level, 41) - 39];
            // From level 39 up a piece falls every 20 ms; the timer never stops in a game.
            interval = std::max(800 - 20 * before.level, 20);
            bool lock = false;
            if (before.landed > 0) {
                want.landed = 0;
                for (int i = 0; i < 4; ++i)
                    lock = lock || Blocked(before.board, before.piece.x[i], before.piece.y[i]);
            }
            if (lock) {
                const int rows = FixAndRemove(want.board, before.piece, before.kind);
                ++counts.fixes;
                counts.rows += rows;
                for (int n = 0; n < rows; ++n) {
                    want.lines = *want.lines + 1;
                    if (*want.lines > 20) {
                        want.lines = 1;
                        ++want.level;
                        ++counts.levelRises;
                    }
                }
                want.score = *want.score + 50 + (rows > 0 ? 200 * rows - 100 : 0);
                want.pieces = *want.pieces + 1;
                want.kind = before.next;
                want.next = KindOf(e.draws[0]);
                want.turn = 1;
                want.landed = 0;
                want.piece = Laid(want.kind, 1, 5, 1);
                bool atTop = false;
                for (int i = 0; i < 4; ++i)
                    atTop = atTop || before.piece.y[i] <= 1;
                if (atTop) {
                    want.running = 0;
                    phase = Phase::GameOver;
                    ++counts.gamesOver;
                }
                redrawn = true;
            } else {
                bool blocked = false;
                for (int i = 0; i < 4; ++i)
                    if (before.piece.y[i] + 1 > 0)
                        blocked =
                            blocked || Blocked(before.board, before.piece.x[i], before.piece.y[i]);
                if (blocked) {
                    want.landed = 1;
                } else {
                    for (int i = 0; i < 4; ++i)
                        ++want.piece.y[i];
                    moved = true;
                }
            }
        }

        // A tick that keeps the interval keeps the timer's schedule: it must not count afresh.
        const int remaining = rt::TimerOf(form->Timer1).remainingTime();
        if (tick && interval == intervalBefore && remaining > remainingBefore)
            return Failure{"controls", "the tick restarted Timer1: " + std::to_string(remaining) +
                                           " ms to the next tick, " +
                                           std::to_string(remainingBefore) + " before it"};

        const Snapshot now = Take(*form);
        if (auto f = CheckBoard(now, want)) return f;
        if (auto f = CheckPiece(now, want, moved)) return f;
        if (auto f = CheckCounters(now, want)) return f;
        if (auto f = CheckControls(now)) return f;
        return CheckPixels(before.piece, now, redrawn, e);
    }

    // The Up key: the pivot stays; a turn needs the pivot off the walls, above the floor and
    // the three cells below it free, and is refused where it would put a cell on a block; the
    // straight piece needs its whole 4 × 4 box free as well.
    static void Turn(const Snapshot& before, Snapshot& want) {
        const int px = before.piece.x[1], py = before.piece.y[1];
        const Grid& b = before.board;
        bool blocked = !(px > 1 && px < 10 && py < 20);
        if (!blocked)
            for (int i = -1; i <= 1; ++i)
                blocked = blocked || b(px + i, py + 1) > 0;
        if (blocked) return;
        want.turn = before.turn % 4 + 1;
        const int k = before.kind;
        if (k == 1 || k == 3 || k == 4 || k == 5 || k == 7) {
            const Piece turned = Laid(k, want.turn, px, py);
            for (int i = 0; i < 4; ++i)
                if (b(turned.x[i], turned.y[i]) != 0) {
                    want.turn = before.turn;
                    return;
                }
            want.piece = turned;
        }
        bool boxBlocked = !(px > 1 && px < 9);
        if (!boxBlocked)
            for (int i = -1; i <= 2; ++i)
                for (int j = -2; j <= 1; ++j)
                    boxBlocked = boxBlocked || b(px + i, py + j) > 0;
        if (k == 2 && !boxBlocked) want.piece = Laid(2, want.turn, px, py);
    }

    // --- The invariants ---

    // Cells hold 0..7; the border is as built: nothing below the floor or beside the walls, and
    // nothing above the well except after a game that ended there; and the blocks are those
    // that the fixed pieces and the removed rows leave.
    std::optional<Failure> CheckBoard(const Snapshot& now, const Snapshot& want) {
        for (int c = Grid::MinCol; c <= Grid::MaxCol; ++c)
            for (int r = Grid::MinRow; r <= Grid::MaxRow; ++r) {
                const int v = now.board(c, r);
                const bool well = c >= 1 && c <= 10 && r >= 1 && r <= 20;
                const bool above = c >= 1 && c <= 10 && r <= 0;
                const auto where = [&] {
                    return "cell (" + std::to_string(c) + ", " + std::to_string(r) + ") holds " +
                           std::to_string(v);
                };
                if (v < 0 || v > 7) return Failure{"board", where()};
                if (v != 0 && !well && !(above && phase == Phase::GameOver))
                    return Failure{"board", where() + " outside the well, " + Name(phase)};
            }
        if (now.board != want.board) {
            for (int c = 1; c <= 10; ++c)
                for (int r = -1; r <= 20; ++r)
                    if (now.board(c, r) != want.board(c, r)) {
                        std::ostringstream os;
                        os << "cell (" << c << ", " << r << ") holds " << now.board(c, r)
                           << ", expected " << want.board(c, r);
                        return Failure{"board", os.str()};
                    }
        }
        return std::nullopt;
    }

    // The piece lies in columns 1..10 and rows -1..20 with its pivot in the well, keeps the
    // layout of its kind and turn, moves as the event moves it, and lies on no block except
    // where it came in over the stack and has not moved since.
    std::optional<Failure> CheckPiece(const Snapshot& now, const Snapshot& want, bool moved) {
        const bool inPlay =
            phase == Phase::Playing || phase == Phase::Stopped || phase == Phase::GameOver;
        const Piece& p = now.piece;
        if (!inPlay) {
            if (p != Piece{}) return Failure{"piece", "cells " + Show(p) + " with no game"};
        } else {
            for (int i = 0; i < 4; ++i)
                if (p.x[i] < 1 || p.x[i] > 10 || p.y[i] < -1 || p.y[i] > 20)
                    return Failure{"piece", "cell outside the well: " + Show(p)};
            if (p.y[1] < 1) return Failure{"piece", "pivot above the well: " + Show(p)};
            if (now.kind < 1 || now.kind > 7 || now.next < 1 || now.next > 7 || now.turn < 1 ||
                now.turn > 4)
                return Failure{"piece", "kind " + std::to_string(now.kind) + ", next " +
                                            std::to_string(now.next) + ", turn " +
                                            std::to_string(now.turn)};
            bool laid = false;
            for (int t = 1; t <= 4; ++t)
                laid = laid || p == Laid(now.kind, t, p.x[1], p.y[1]);
            if (!laid)
                return Failure{"piece", "cells " + Show(p) + " are no layout of kind " +
                                            std::to_string(now.kind)};
            const bool entering = now.turn == 1 && p == Laid(now.kind, 1, 5, 1);
            for (int i = 0; i < 4; ++i)
                if (now.board(p.x[i], p.y[i]) != 0 && (moved || !entering))
                    return Failure{"piece", "on a block: " + Show(p)};
        }
        if (p != want.piece)
            return Failure{"piece", "cells " + Show(p) + ", expected " + Show(want.piece)};
        if (now.kind != want.kind || now.next != want.next || now.turn != want.turn)
            return Failure{
                "piece", "kind " + std::to_string(now.kind) + " next " + std::to_string(now.next) +
                             " turn " + std::to_string(now.turn) + ", expected " +
                             std::to_string(want.kind) + " " + std::to_string(want.next) + " " +
                             std::to_string(want.turn)};
        if (now.landed != want.landed || now.fixed != 0)
            return Failure{"piece", "Landed " + std::to_string(now.landed) + " Fixed " +
                                        std::to_string(now.fixed) + ", expected Landed " +
                                        std::to_string(want.landed) + " Fixed 0"};
        return std::nullopt;
    }

    // Score, Lines, Pieces and Level as the event leaves them: 50 for each fixed piece, the
    // points of its rows, the level up at the 21st row; and the labels show them.
    std::optional<Failure> CheckCounters(const Snapshot& now, const Snapshot& want) {
        if (now.score != want.score || now.lines != want.lines || now.pieces != want.pieces ||
            now.level != want.level)
            return Failure{"counters", "Score " + Show(now.score) + " Lines " + Show(now.lines) +
                                           " Pieces " + Show(now.pieces) + " Level " +
                                           std::to_string(now.level) + ", expected " +
                                           Show(want.score) + " " + Show(want.lines) + " " +
                                           Show(want.pieces) + " " + std::to_string(want.level)};
        const Form1& f = *form;
        if (f.Label2.Caption() != rt::Text(now.level) ||
            f.Label4.Caption() != rt::Text(now.pieces) ||
            f.Label6.Caption() != rt::Text(now.lines) || f.Label8.Caption() != rt::Text(now.score))
            return Failure{"counters", "labels show " + f.Label2.Caption() + " " +
                                           f.Label4.Caption() + " " + f.Label6.Caption() + " " +
                                           f.Label8.Caption()};
        return std::nullopt;
    }

    // Every menu item and picture button as the control-state table gives it for the phase, the
    // level controls as the last level command left them, and the timer running exactly while
    // a game is played.
    std::optional<Failure> CheckControls(const Snapshot& now) {
        Form1& f = *form;
        const bool playing = phase == Phase::Playing, stopped = phase == Phase::Stopped;
        const struct {
            const char* name;
            bool on, want;
        } controls[] = {
            {"OPE", f.OPE.Enabled(), true},
            {"SHOP", f.SHOP.Enabled(), playing},
            {"Gotog", f.Gotog.Enabled(), stopped},
            {"ENDG", f.ENDG.Enabled(), playing || stopped},
            {"Exite", f.Exite.Enabled(), true},
            {"加 enabled", f.加.Enabled(), fasterOn},
            {"加 visible", f.加.Visible(), fasterOn},
            {"减 enabled", f.减.Enabled(), slowerOn},
            {"减 visible", f.减.Visible(), slowerOn},
            {"Running", now.running == 1, playing},
            {"Timer1", f.Timer1.Enabled(), playing},
            {"Timer1 running", rt::TimerOf(f.Timer1).isActive(), playing},
        };
        for (const auto& c : controls)
            if (c.on != c.want)
                return Failure{"controls", std::string(c.name) + (c.on ? " on" : " off") +
                                               " while " + Name(phase)};
        const struct {
            const char* name;
            rt::Image& image;
            bool want;
        } buttons[] = {
            {"Image3", f.Image3, true},     {"Image4", f.Image4, playing},
            {"Image8", f.Image8, stopped},  {"Image7", f.Image7, playing || stopped},
            {"Image9", f.Image9, true},     {"Image5", f.Image5, fasterOn},
            {"Image6", f.Image6, slowerOn},
        };
        for (const auto& b : buttons) {
            const bool shown =
                b.image.Enabled() && b.image.Visible() && !rt::WidgetOf(b.image)->isHidden();
            const bool hidden =
                !b.image.Enabled() && !b.image.Visible() && rt::WidgetOf(b.image)->isHidden();
            if (!(b.want ? shown : hidden))
                return Failure{"controls", std::string(b.name) +
                                               (b.want ? " not shown" : " not hidden") + " while " +
                                               Name(phase)};
        }
        for (int i = 0; i < 7; ++i)
            if (f.OnE[i].Checked() != (i == checkedPreset) ||
                rt::ActionOf(f.OnE[i])->isChecked() != (i == checkedPreset))
                return Failure{"controls", "preset " + std::to_string(i) + " check mark wrong"};
        const QTimer& timer = rt::TimerOf(f.Timer1);
        if (f.Timer1.Interval() != interval || (timer.isActive() && timer.interval() != interval))
            return Failure{"controls", "Timer1.Interval " + std::to_string(f.Timer1.Interval()) +
                                           " and its timer's " + std::to_string(timer.interval()) +
                                           ", expected " + std::to_string(interval)};
        return std::nullopt;
    }

    // The client area equals a full repaint of the state: frames, blocks, the piece over them and
    // the next piece in the preview; except for blocks that a piece moved off since the well was
    // last drawn, which show empty. Now and then the window's backing store is brought up to
    // date and must show the same.
    std::optional<Failure> CheckPixels(const Piece& was, const Snapshot& now, bool redrawn,
                                       const Event& e) {
        if (redrawn) {
            unshown.clear();
            partial.clear();
        }
        if (e.type == Type::Expose && !e.part.isEmpty()) Uncover(e.part, now);
        counts.repaints += redrawn;
        counts.topLevel = std::max(counts.topLevel, now.level);
        const auto covers = [](const Piece& p, int c, int r) {
            for (int i = 0; i < 4; ++i)
                if (p.x[i] == c && p.y[i] == r) return true;
            return false;
        };
        if (!redrawn)
            for (int i = 0; i < 4; ++i) {
                const int c = was.x[i], r = was.y[i];
                if (r > 0 && !covers(now.piece, c, r) && now.board(c, r) != 0)
                    counts.unshown += unshown.insert({c, r}).second;
            }
        const bool inPlay = now.piece.x[1] > 0;
        const Piece preview = inPlay ? Laid(now.next, 1, 14, 3) : Piece{};
        for (int i = 0; i < kCells; ++i) {
            const auto [c, r] = CellAt(i);
            int tile = -1;
            if (c > 10)
                tile = covers(preview, c, r) ? now.next : -1;
            else if (covers(now.piece, c, r))
                tile = now.kind;
            else if (!unshown.contains({c, r}) && now.board(c, r) != 0)
                tile = now.board(c, r);
            if (!partial.empty() && partial.contains({c, r})) {
                if (!covers(was, c, r) && !covers(now.piece, c, r)) continue;
                partial.erase({c, r});
            }
            if (tile == drawn[i]) continue;
            drawn[i] = tile;
            PaintTile(tile, CellRect(c, r));
        }
        // Every pixel of both is opaque, so their bytes compare.
        if (std::memcmp(Surface().constBits(), expected.constBits(), expected.sizeInBytes()) != 0)
            return Failure{"pixels", PixelDiff(Surface(), "the surface")};
        if ((e.type == Type::Expose || static_cast<int>(e.draws[1] * 1024) % 8 == 0)) {
            // What the event loop does between events: the pending updates reach the screen.
            QCoreApplication::sendPostedEvents(Window(), QEvent::UpdateRequest);
            ++counts.screens;
            if (auto f = CheckScreen()) return f;
        }
        return std::nullopt;
    }

    // The tile's pixels that lie in `within` of the cell, into the expected picture.
    void PaintTile(int tile, const QRect& cell, const QRect& within) {
        const QImage& source = tile < 0 ? form->Image2.Picture().data()->image
                                        : form->Image1[tile].Picture().data()->image;
        const QRect part = cell & within;
        for (int y = part.top(); y <= part.bottom(); ++y) {
            const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(y - cell.y()));
            QRgb* out = reinterpret_cast<QRgb*>(expected.scanLine(y));
            for (int x = part.left(); x <= part.right(); ++x)
                out[x] = in[x - cell.x()] | 0xFF000000u;
        }
    }
    void PaintTile(int tile, const QRect& cell) { PaintTile(tile, cell, cell); }

    // A part of the window uncovered: Paint redraws it from the state, so of the blocks left
    // unshown, what lies in it shows again. Everything else there shows as it did.
    void Uncover(const QRect& part, const Snapshot& now) {
        std::vector<std::pair<int, int>> uncovered;
        for (const auto& cell : unshown) {
            bool underPiece = false;
            for (int i = 0; i < 4; ++i)
                underPiece =
                    underPiece || (now.piece.x[i] == cell.first && now.piece.y[i] == cell.second);
            if (!underPiece && CellRect(cell.first, cell.second).intersects(part))
                uncovered.push_back(cell);
        }
        for (const auto& [c, r] : uncovered) {
            const QRect cell = CellRect(c, r);
            const int tile = now.board(c, r);
            PaintTile(tile, cell, part);
            unshown.erase({c, r});
            const bool whole = part.contains(cell);
            drawn[(c - 1) * 20 + r - 1] = whole ? tile : kPartTile;
            if (!whole) partial.insert({c, r});
        }
    }

    // The well and the preview with their frames, where no control lies over the surface, as
    // the window's backing store holds them.
    std::optional<Failure> CheckScreen() {
        QPaintDevice* device = Window()->backingStore()->paintDevice();
        if (device->devType() != QInternal::Image)
            return Failure{"pixels", "no backing store image"};
        const QImage& screen = *static_cast<QImage*>(device);
        if (screen.depth() != 32) return Failure{"pixels", "the backing store is not 32 bits deep"};
        const QPoint origin = rt::SurfaceOf(*form)->mapTo(Window(), QPoint(0, 0));
        if (screen.devicePixelRatio() != 1) return CheckScaledScreen(screen, origin);
        for (const QRect area : {QRect(21, 21, 242, 472), QRect(278, 21, 126, 126)})
            for (int y = area.top(); y <= area.bottom(); ++y) {
                const QRgb* shown =
                    reinterpret_cast<const QRgb*>(screen.constScanLine(origin.y() + y)) +
                    origin.x();
                const QRgb* want = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
                if (std::memcmp(shown + area.left(), want + area.left(), area.width() * 4) == 0)
                    continue;
                for (int x = area.left(); x <= area.right(); ++x)
                    if (shown[x] != want[x])
                        return Failure{"pixels", Differs("the screen", x, y, shown[x], want[x])};
            }
        return std::nullopt;
    }

    // At a device pixel ratio above 1 each device pixel shows the logical pixel its centre lies
    // in, unblended; where the centre falls on the line between two, either of them.
    std::optional<Failure> CheckScaledScreen(const QImage& screen, QPoint origin) {
        const double ratio = screen.devicePixelRatio();
        // The logical pixels of the surface that a device pixel may show, along one axis.
        const auto candidates = [ratio](int device, int offset) {
            const double at = (device + 0.5) / ratio - offset;
            return std::pair{static_cast<int>(std::floor(at - 1e-9)),
                             static_cast<int>(std::floor(at + 1e-9))};
        };
        for (const QRect area : {QRect(21, 21, 242, 472), QRect(278, 21, 126, 126)}) {
            const int firstX = static_cast<int>(std::ceil((origin.x() + area.left()) * ratio));
            const int lastX = static_cast<int>(std::floor((origin.x() + area.right() + 1) * ratio));
            const int firstY = static_cast<int>(std::ceil((origin.y() + area.top()) * ratio));
            const int lastY =
                static_cast<int>(std::floor((origin.y() + area.bottom() + 1) * ratio));
            std::vector<std::pair<int, int>> columns;
            for (int x = firstX; x < lastX; ++x)
                columns.push_back(candidates(x, origin.x()));
            // Most device rows are the row of one logical row, scaled: compared whole, and pixel
            // by pixel only where they differ.
            std::vector<QRgb> scaled(columns.size());
            int scaledRow = -1;
            for (int y = firstY; y < lastY; ++y) {
                const auto [top, bottom] = candidates(y, origin.y());
                const QRgb* shown = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
                const QRgb* above = reinterpret_cast<const QRgb*>(expected.constScanLine(top));
                const QRgb* below = reinterpret_cast<const QRgb*>(expected.constScanLine(bottom));
                if (scaledRow != top) {
                    for (std::size_t i = 0; i < columns.size(); ++i)
                        scaled[i] = above[columns[i].first];
                    scaledRow = top;
                }
                if (std::memcmp(shown + firstX, scaled.data(), scaled.size() * sizeof(QRgb)) == 0)
                    continue;
                for (int x = firstX; x < lastX; ++x) {
                    const auto [left, right] = columns[x - firstX];
                    const QRgb got = shown[x];
                    if (got == above[left] || got == above[right] || got == below[left] ||
                        got == below[right])
                        continue;
                    std::ostringstream os;
                    os << "at ratio " << ratio << " the screen's device pixel (" << x << ", " << y
                       << ") is " << std::hex << got << ", not the surface's pixel (" << std::dec
                       << left << ", " << top << ") of a full repaint: " << std::hex << above[left];
                    return Failure{"pixels", os.str()};
                }
            }
        }
        return std::nullopt;
    }

    std::string PixelDiff(const QImage& got, const char* what) {
        for (int y = 0; y < got.height(); ++y)
            for (int x = 0; x < got.width(); ++x)
                if (got.pixel(x, y) != expected.pixel(x, y))
                    return Differs(what, x, y, got.pixel(x, y), expected.pixel(x, y));
        return std::string(what) + " differs from a full repaint";
    }

    static std::string Differs(const char* what, int x, int y, QRgb got, QRgb want) {
        std::ostringstream os;
        os << what << " differs from a full repaint first at pixel (" << x << ", " << y
           << "): " << std::hex << (got & 0xFFFFFF) << " for " << (want & 0xFFFFFF);
        return os.str();
    }

    // --- Runs, replays and shrinking ---

    struct Outcome {
        std::optional<Failure> failure;
        std::size_t at = 0;  // the failing event
    };

    // A fresh window, then the events in order until one fails. With a generator the events are
    // drawn as the run goes, each knowing whether a game is in play, and recorded.
    Outcome Play(std::vector<Event>& events, std::uint64_t gameSeed,
                 std::mt19937_64* draw = nullptr, std::size_t length = 0) {
        Fresh(gameSeed);
        for (std::size_t i = 0; draw ? i < length : i < events.size(); ++i) {
            if (draw && (i == 0 || events[i - 1].presses-- <= 1))
                events.push_back(RandomEvent(*draw, phase));
            else if (draw)
                events.push_back(events[i - 1]);
            if (auto f = Step(events[i])) return {f, i};
            if (rt::Unloaded(*form)) Fresh(gameSeed + i + 1);
        }
        return {};
    }

    // Takes out stretches of events, ever shorter, while the same invariant still fails.
    std::vector<Event> Shrink(std::vector<Event> events, const std::string& invariant,
                              std::uint64_t gameSeed) {
        QElapsedTimer clock;
        clock.start();
        const auto fails = [&](std::vector<Event>& candidate) {
            const Outcome o = Play(candidate, gameSeed);
            if (!o.failure || o.failure->invariant != invariant) return false;
            candidate.resize(o.at + 1);
            return true;
        };
        std::size_t parts = 2;
        while (events.size() > 1 && clock.elapsed() < 120'000) {
            const std::size_t chunk = (events.size() + parts - 1) / parts;
            bool shorter = false;
            for (std::size_t from = 0; from < events.size() && !shorter; from += chunk) {
                std::vector<Event> candidate(events.begin(), events.begin() + from);
                candidate.insert(candidate.end(),
                                 events.begin() + std::min(events.size(), from + chunk),
                                 events.end());
                if (fails(candidate)) {
                    events = std::move(candidate);
                    parts = std::max<std::size_t>(parts - 1, 2);
                    shorter = true;
                }
            }
            if (!shorter) {
                if (chunk == 1) break;
                parts = std::min(parts * 2, events.size());
            }
        }
        return events;
    }
};

namespace {

std::uint64_t FromEnvironment(const char* name, std::uint64_t otherwise) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : otherwise;
}

}  // namespace

TEST_F(RandomTest, EveryEventKeepsTheInvariants) {
    const std::uint64_t seed = FromEnvironment("VARNEL_RANDOM_SEED", 1);
    const std::uint64_t total = FromEnvironment("VARNEL_RANDOM_EVENTS", 100'000);
    constexpr std::uint64_t kRunLength = 4000;  // events between fresh windows

    std::uint64_t done = 0;
    QElapsedTimer clock;
    clock.start();
    for (std::uint64_t run = 0; done < total; ++run) {
        std::mt19937_64 rng(seed * 1'000'003 + run);
        std::vector<Event> events;
        const std::uint64_t gameSeed = rng();
        const Outcome o = Play(events, gameSeed, &rng, std::min(kRunLength, total - done));
        done += events.size();
        if (!o.failure) continue;

        events.resize(o.at + 1);
        std::vector<Event> shortest = Shrink(events, o.failure->invariant, gameSeed);
        const Outcome last = Play(shortest, gameSeed);
        std::ostringstream os;
        os << "seed " << seed << ", run " << run << ": invariant \"" << o.failure->invariant
           << "\" failed at event " << o.at + 1 << ": " << o.failure->detail << "\n"
           << "shortest sequence that still fails (" << shortest.size() << " events, "
           << (last.failure ? "then \"" + last.failure->detail + "\""
                            : std::string("though its last replay passed"))
           << "):\n";
        for (std::size_t i = 0; i < shortest.size(); ++i)
            os << "  " << i + 1 << ". " << Describe(shortest[i]) << "\n";
        FAIL() << os.str();
    }
    const Counts& n = counts;
    std::printf(
        "%llu random events in %.1f s: %ld games begun, %ld ticks, %ld pieces fixed, %ld "
        "rows removed, %ld games over, top level %d, %ld shifts, %ld turns, %ld redraws, "
        "%ld blocks a piece left unshown, %ld screen checks, %ld exits, %d level rises, ticks "
        "at levels 39, 40 and above: %ld, %ld, %ld; device pixel ratio %g\n",
        static_cast<unsigned long long>(done), clock.elapsed() / 1000.0, n.starts, n.ticks, n.fixes,
        n.rows, n.gamesOver, n.topLevel, n.shifts, n.turns, n.repaints, n.unshown, n.screens,
        n.exits, n.levelRises, n.topTicks[0], n.topTicks[1], n.topTicks[2],
        Window()->devicePixelRatio());
}
