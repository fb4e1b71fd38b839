// What one repaint, one key press and one tick cost, on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>

#include "window/form1.h"
#include "window/runtime/keys.h"
#include "window/runtime/native.h"
#include "window/runtime/random.h"

namespace {

// A well filled with blocks up to row 2, a game running at the top.
void FillWell(Form1& form) {
    form.Start();
    for (int c = 1; c <= 10; ++c)
        for (int r = 3; r <= 20; ++r)
            form.Board(c, r) = (c + r) % 7 + 1;
    form.Board(1, 20) = 0;
}

void BM_Repaint(benchmark::State& state) {
    Form1 form;
    form.Load();
    FillWell(form);
    for (auto _ : state)
        form.native().Expose();
}
BENCHMARK(BM_Repaint);

void BM_KeyLeftRight(benchmark::State& state) {
    Form1 form;
    form.Load();
    FillWell(form);
    bool left = true;
    for (auto _ : state) {
        form.KeyDown(left ? rt::vbKeyLeft : rt::vbKeyRight);
        left = !left;
    }
}
BENCHMARK(BM_KeyLeftRight);

// A tick that fixes a piece: the fix, the row scan, the redraw of every block and the new piece.
void BM_FixingTick(benchmark::State& state) {
    Form1 form;
    form.Load();
    for (auto _ : state) {
        state.PauseTiming();
        FillWell(form);
        form.Landed = 1;
        state.ResumeTiming();
        form.Tick();
    }
}
BENCHMARK(BM_FixingTick);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
