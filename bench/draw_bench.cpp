// SPDX-License-Identifier: MIT
// What one event costs the game inside its own process, through Qt's delivery, painting and
// flushing, on the platform the environment names (offscreen unless told) and at the device pixel
// ratio that QT_SCALE_FACTOR gives; and how long a gravity step lasts on the real timer. What a
// player pays beside the floors, through the X server, bench/run measures with separate programs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QExposeEvent>
#include <QKeyEvent>
#include <QWindow>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "tests/runtime_testing.h"
#include "window/form1.h"
#include "window/runtime/form/random.h"

namespace {

// The game shown and started, over a well filled up to row 3 with one gap in row 20. Its timer is
// off: no tick ends the game while keys are measured.
std::unique_ptr<Form1> ShownGame() {
    auto form = std::make_unique<Form1>();
    form->Load();
    QCoreApplication::processEvents();
    form->Start();
    form->Timer1.Enabled = false;
    for (int c = 1; c <= 10; ++c)
        for (int r = 3; r <= 20; ++r)
            form->Board(c, r) = (c + r) % 7 + 1;
    form->Board(1, 20) = 0;
    rt::Expose(*form);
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
    QWidget* window = rt::WindowOf(*form);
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
    Label(state, rt::WindowOf(*form));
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
    Label(state, rt::WindowOf(*form));
}
BENCHMARK(BM_RowRemoval);

void BM_Expose(benchmark::State& state) {
    const auto form = ShownGame();
    QWidget* window = rt::WindowOf(*form);
    for (auto _ : state) {
        UncoverAll(window);
        QCoreApplication::processEvents();
    }
    Label(state, window);
}
BENCHMARK(BM_Expose);

// How long a gravity step lasts on the real timer against its due interval, 800 - 20 x Level ms:
// over ten steps at each level, and how far it is off in percent.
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
    // The step is the slope of the ticks' times against their count, from the second tick, the
    // first on the level's interval, on: a wake-up's lateness moves its own tick and not the
    // steps after it, and moved the mean of the first and the last step by a tenth of the last's.
    double sumX = 0, sumY = 0, sumXY = 0, sumXX = 0;
    for (int i = 1; i <= kSteps; ++i) {
        const double y = std::chrono::duration<double, std::milli>(ticks[i] - ticks[1]).count();
        sumX += i;
        sumY += y;
        sumXY += i * y;
        sumXX += i * i;
    }
    const double step = (kSteps * sumXY - sumX * sumY) / (kSteps * sumXX - sumX * sumX);
    const double due = 800 - 20 * level;
    state.counters["step_ms"] = step;
    state.counters["due_ms"] = due;
    state.counters["off_pct"] = 100 * (step - due) / due;
}
BENCHMARK(BM_GravityStep)
    ->ArgName("level")
    ->Arg(1)
    ->Arg(10)
    ->Arg(30)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    rt::SeedRandom(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
