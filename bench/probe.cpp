// SPDX-License-Identifier: MIT
// The game as its main runs it, brought to the state a measurement needs once it has shown its
// first frame. `varnel_probe MODE LAUNCH_US`:
//   startup   exits once the window has settled
//   keys      a game started and its piece let fall three rows, with the timer off, so that the
//             arrow keys move the same piece for as long as they come and the game never ends
//   expose    the same, over a well half full of blocks, for the uncovering of the window
//   tick      a game at level 40, started and ticked once, which sets its timer to the level's
//             20 ms, with the timer off until F11
#include <cstdlib>
#include <cstring>
#include <memory>

#include "bench/probe.h"
#include "tests/runtime_testing.h"
#include "window/form1.h"
#include "window/program.h"
#include "window/runtime/form/random.h"

namespace {

constexpr int kLevel = 40;

void Started(Form1& form) {
    rt::SeedRandom(1);
    form.Start();
    for (int i = 0; i < 3; ++i)
        form.Tick();
    form.Timer1.Enabled = false;
}

void Instrument(Form1& form, const char* mode, long long launchUs, std::unique_ptr<Probe>& probe) {
    probe = std::make_unique<Probe>(rt::WindowOf(form), rt::SurfaceOf(form), launchUs,
                                    std::strcmp(mode, "startup") == 0);
    if (std::strcmp(mode, "keys") == 0) probe->atFrame = [&form] { Started(form); };
    if (std::strcmp(mode, "expose") == 0)
        probe->atFrame = [&form] {
            Started(form);
            for (int c = 1; c <= 10; ++c)
                for (int r = 11; r <= 20; ++r)
                    form.Board(c, r) = c == r % 10 + 1 ? 0 : (c + r) % 7 + 1;
            rt::Expose(form);
        };
    if (std::strcmp(mode, "tick") == 0) {
        probe->atFrame = [&form] {
            rt::SeedRandom(1);
            form.Level = kLevel;
            form.Start();
            form.Tick();
            form.Timer1.Enabled = false;
        };
        probe->atGo = [&form] { form.Timer1.Enabled = true; };
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const char* mode = argv[1];
    const long long launchUs = std::atoll(argv[2]);
    std::unique_ptr<Probe> probe;
    return RunProgram(argv[0], [&](Form1& form) { Instrument(form, mode, launchUs, probe); });
}
