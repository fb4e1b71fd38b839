// SPDX-License-Identifier: MIT
// What one event costs the game, through Qt's delivery, painting and flushing, beside the floor:
// a bare window that repaints one changed square, or all of itself, or copies its picture when
// uncovered. Runs on the platform the environment names (offscreen unless told), at the device
// pixel ratio that QT_SCALE_FACTOR gives; bench/run measures both ratios under Xvfb.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QExposeEvent>
#include <QKeyEvent>
#include <QWindow>

#include <time.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "bench/floor.h"
#include "bench/startup.h"
#include "bench/stats.h"
#include "window/form1.h"
#include "window/runtime/form_window.h"
#include "window/runtime/native.h"
#include "window/runtime/random.h"

namespace {

// The game shown and started, over a well filled up to row 3 with one gap in row 20.
std::unique_ptr<Form1> ShownGame() {
    auto form = std::make_unique<Form1>();
    form->Load();
    QCoreApplication::processEvents();
    form->Start();
    for (int c = 1; c <= 10; ++c)
        for (int r = 3; r <= 20; ++r)
            form->Board(c, r) = (c + r) % 7 + 1;
    form->Board(1, 20) = 0;
    form->native().Expose();
    QCoreApplication::processEvents();
    return form;
}

void Label(benchmark::State& state, QWidget* window) {
    state.SetLabel("dpr=" + QString::number(window->devicePixelRatio()).toStdString());
}

// The system uncovers the whole window.
void UncoverAll(QWidget* window) {
    QExposeEvent expose{QRegion(QRect(QPoint(), window->size()))};
    QCoreApplication::sendEvent(window->windowHandle(), &expose);
}

void BM_Key(benchmark::State& state) {
    const auto form = ShownGame();
    QWidget* window = form->native().window;
    bool left = true;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, left ? Qt::Key_Left : Qt::Key_Right, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &press);
        QCoreApplication::processEvents();
        left = !left;
    }
    Label(state, window);
}
BENCHMARK(BM_Key);

// A tick that lets the piece fall one row; the piece goes back to the top when it nears the
// blocks, outside the timing.
void BM_Tick(benchmark::State& state) {
    const auto form = ShownGame();
    for (auto _ : state) {
        if (form->CellY(2) >= 1) {
            state.PauseTiming();
            form->End();
            form->Start();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
        form->Tick();
        QCoreApplication::processEvents();
    }
    Label(state, form->native().window);
}
BENCHMARK(BM_Tick);

// A tick that fixes a piece and removes a full row: the fix, the row scan, the well cleared and
// every block drawn again, the next piece and the counters.
void BM_RowRemoval(benchmark::State& state) {
    const auto form = ShownGame();
    for (auto _ : state) {
        state.PauseTiming();
        for (int c = 1; c <= 10; ++c)
            form->Board(c, 20) = c % 7 + 1;
        form->Board(1, 20) = 0;
        form->Running = 1;
        form->CellX = PieceCells{};
        form->CellY = PieceCells{};
        for (int i = 1; i <= 4; ++i) {
            form->CellX(i) = 1;
            form->CellY(i) = 17 + i - 1;
        }
        form->Board(1, 21) = 1;
        form->Landed = 1;
        state.ResumeTiming();
        form->Tick();
        QCoreApplication::processEvents();
    }
    Label(state, form->native().window);
}
BENCHMARK(BM_RowRemoval);

void BM_Expose(benchmark::State& state) {
    const auto form = ShownGame();
    QWidget* window = form->native().window;
    for (auto _ : state) {
        UncoverAll(window);
        QCoreApplication::processEvents();
    }
    Label(state, window);
}
BENCHMARK(BM_Expose);

// How long a gravity step lasts on the real timer against its due interval, 800 - 20 x Level ms:
// the mean of ten steps at each level, and how far it is off in percent.
void BM_GravityStep(benchmark::State& state) {
    constexpr int kSteps = 10;
    const int level = static_cast<int>(state.range(0));
    const auto form = std::make_unique<Form1>();
    form->Load();
    form->Level = level;
    form->Start();
    std::vector<std::chrono::steady_clock::time_point> ticks;
    form->Timer1.Tick = [&] {
        ticks.push_back(std::chrono::steady_clock::now());
        form->Tick();
    };
    for (auto _ : state) {
        // The first tick sets the level's interval, which starts the count afresh from there.
        ticks.clear();
        while (ticks.size() <= kSteps)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    const double mean =
        std::chrono::duration<double, std::milli>(ticks.back() - ticks.front()).count() / kSteps;
    const double due = 800 - 20 * level;
    state.counters["step_ms"] = mean;
    state.counters["due_ms"] = due;
    state.counters["off_pct"] = 100 * (mean - due) / due;
}
BENCHMARK(BM_GravityStep)
    ->ArgName("level")
    ->Arg(1)
    ->Arg(10)
    ->Arg(30)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

std::unique_ptr<FloorWindow> ShownFloor() {
    auto floor = std::make_unique<FloorWindow>();
    floor->show();
    while (!floor->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    return floor;
}

// What the floor does for an arrow key: repaint the one square that changed; or, for another
// key, all of itself.
void BM_FloorKey(benchmark::State& state) {
    const auto floor = ShownFloor();
    const bool whole = state.range(0) == 1;
    bool left = true;
    for (auto _ : state) {
        const int key = whole ? Qt::Key_Space : left ? Qt::Key_Left : Qt::Key_Right;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(floor.get(), &press);
        QCoreApplication::processEvents();
        left = !left;
    }
    Label(state, floor.get());
}
BENCHMARK(BM_FloorKey)->ArgName("whole")->Arg(0)->Arg(1);

void BM_FloorExpose(benchmark::State& state) {
    const auto floor = ShownFloor();
    for (auto _ : state) {
        UncoverAll(floor.get());
        QCoreApplication::processEvents();
    }
    Label(state, floor.get());
}
BENCHMARK(BM_FloorExpose);

double ThreadCpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e6 + now.tv_nsec / 1e3;
}

// The game's event and the floor's in turn, in one run, each timed in the main thread's CPU
// time; the counters are the medians and the median of each pair's ratio, so that a machine whose
// load drifts still compares like with like.
void SideBySide(benchmark::State& state, const std::function<void()>& game,
                const std::function<void()>& floor) {
    std::vector<double> games, floors, ratios;
    for (auto _ : state) {
        const double start = ThreadCpuMicroseconds();
        game();
        QCoreApplication::processEvents();
        const double between = ThreadCpuMicroseconds();
        floor();
        QCoreApplication::processEvents();
        const double end = ThreadCpuMicroseconds();
        games.push_back(between - start);
        floors.push_back(end - between);
        ratios.push_back((between - start) / (end - between));
    }
    state.counters["game_us"] = Median(games);
    state.counters["floor_us"] = Median(floors);
    state.counters["ratio"] = Median(ratios);
}

// An arrow key beside the floor's, which repaints one square, or the box of 4 x 2 squares that
// a piece of three columns sweeps when it moves one: the changed cells of a move are apart, and
// repainting them as several rectangles costs about as much as their box.
void BM_KeyBesideFloor(benchmark::State& state) {
    const auto form = ShownGame();
    const auto floor = ShownFloor();
    if (state.range(0) == 8) floor->SetArrowArea(QRect(26, 26, 4 * 23, 2 * 23));
    bool left = true;
    const auto press = [&left](QWidget* window) {
        QKeyEvent key(QEvent::KeyPress, left ? Qt::Key_Left : Qt::Key_Right, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &key);
    };
    SideBySide(
        state, [&] { press(form->native().window); },
        [&] {
            press(floor.get());
            left = !left;
        });
    Label(state, floor.get());
}
BENCHMARK(BM_KeyBesideFloor)->ArgName("floor_cells")->Arg(1)->Arg(8);

// The whole window uncovered beside the floor's, which copies its picture.
void BM_ExposeBesideFloor(benchmark::State& state) {
    const auto form = ShownGame();
    const auto floor = ShownFloor();
    SideBySide(
        state, [&] { UncoverAll(form->native().window); }, [&] { UncoverAll(floor.get()); });
    Label(state, floor.get());
}
BENCHMARK(BM_ExposeBesideFloor);

}  // namespace

int main(int argc, char** argv) {
    // A start-up probe is a fresh process of this program that runs one window to its first
    // frame and reports.
    if (argc >= 2 && std::strncmp(argv[1], "--probe=", 8) == 0) return RunProbe(argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    rt::SeedRandom(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
