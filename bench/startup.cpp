// SPDX-License-Identifier: MIT
#include "bench/startup.h"

#include <benchmark/benchmark.h>
#include <linux/perf_event.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "bench/floor.h"
#include "bench/stats.h"
#include "window/form1.h"
#include "window/runtime/application.h"
#include "window/runtime/form_window.h"
#include "window/runtime/native.h"

namespace {

// Crosses the pipe as raw bytes, which works because writer and reader are the same executable and
// so agree on its layout.
struct Report {
    long long instructions = -1;  // user space, from the launch; -1 when not counted
    long long cpuNs = 0;
};

// Reports once the first paint of the watched widget has been flushed: the event that painted
// it is over when a zero timer fires.
class FirstFrame : public QObject {
public:
    FirstFrame(QWidget* widget, int reportFd, int counterFd)
        : reportFd_(reportFd), counterFd_(counterFd) {
        // The filter sits on the widget itself, not on the application, so eventFilter need not
        // check which object was painted.
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [this] { Send(); });
        }
        // False lets the paint go on to the widget; true would swallow it and no frame would be
        // drawn.
        return false;
    }

private:
    void Send() const {
        Report report;
        // The counter is read before anything else, so the reporting adds little to it. A failed
        // or short read falls back to -1, the same mark as no counter.
        if (counterFd_ >= 0 && read(counterFd_, &report.instructions, sizeof report.instructions) !=
                                   sizeof report.instructions)
            report.instructions = -1;
        timespec cpu{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        report.cpuNs = cpu.tv_sec * 1000000000LL + cpu.tv_nsec;
        if (write(reportFd_, &report, sizeof report) != sizeof report) _exit(2);
        // Leaves without unwinding or running destructors, so the event loop never returns and
        // closing down costs nothing.
        _exit(0);
    }

    int reportFd_, counterFd_;
    bool seen_ = false;
};

struct Launch {
    double wallMs = 0;
    double cpuMs = 0;
    double instructions = -1;
    double maxRssMb = 0;
};

// Counts the user-space instructions of the process from its next exec; -1 if the system
// gives no counter. Called in the child between fork and exec.
int InstructionCounter() {
    perf_event_attr attr{};
    attr.size = sizeof attr;
    attr.type = PERF_TYPE_HARDWARE;
    attr.config = PERF_COUNT_HW_INSTRUCTIONS;
    // The counter starts off and the exec turns it on, so the child's work between fork and exec
    // is not counted.
    attr.disabled = 1;
    attr.enable_on_exec = 1;
    attr.exclude_kernel = 1;
    attr.exclude_hv = 1;
    // Process 0 and CPU -1 mean the caller on whichever CPU it runs. Flags of 0 leave the
    // descriptor open across the exec, where the probe reads it by number.
    return static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
}

Launch LaunchProbe(const char* which) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) std::abort();
    const std::string probe = std::string("--probe=") + which;
    const std::string reportFd = std::to_string(pipeFds[1]);
    // Taken before the fork, so the launch time includes fork, exec and dynamic loading.
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        const std::string counterFd = std::to_string(InstructionCounter());
        execl("/proc/self/exe", "varnel", probe.c_str(), reportFd.c_str(), counterFd.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent must drop its own write end: if the child dies without reporting, the read below
    // then sees the end of the pipe instead of waiting forever.
    close(pipeFds[1]);
    Report report;
    const bool reported = read(pipeFds[0], &report, sizeof report) == sizeof report;
    const auto end = std::chrono::steady_clock::now();
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    // Reaps this child and takes its usage alone. It comes after the end time, so the child's exit
    // is not timed; ru_maxrss is in kB, hence the division by 1024.
    wait4(child, &status, 0, &usage);
    if (!reported) std::abort();
    Launch launch;
    launch.wallMs = std::chrono::duration<double, std::milli>(end - start).count();
    launch.cpuMs = report.cpuNs / 1e6;
    launch.instructions = static_cast<double>(report.instructions);
    launch.maxRssMb = usage.ru_maxrss / 1024.0;
    return launch;
}

void BM_Startup(benchmark::State& state) {
    // The labels' fonts are most of what the game adds to a bare window; the second floor has
    // them too, so that the rest shows.
    const char* const probes[] = {"game", "floor", "floor-labels"};
    std::vector<Launch> launches[3];
    int first = 0;
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) {
            // With first = 1 the order is 1, 2, 0. Over 12 iterations each program goes first,
            // second and third four times, so no place in the order favours one.
            const int probe = (first + i) % 3;
            launches[probe].push_back(LaunchProbe(probes[probe]));
        }
        first = (first + 1) % 3;
    }
    const auto report = [&](const std::string& name, double Launch::*figure, double scale) {
        std::vector<double> values[3], ratios[3];
        for (std::size_t run = 0; run < launches[0].size(); ++run)
            for (int probe = 0; probe < 3; ++probe) {
                values[probe].push_back(launches[probe][run].*figure * scale);
                // Pairs launches of the same run, so a slow spell of the machine hits both sides:
                // 120 ms against 80 ms gives 1.5. The scale would cancel out and is left off.
                ratios[probe].push_back(launches[0][run].*figure / launches[probe][run].*figure);
            }
        state.counters[name + "_game"] = Median(values[0]);
        state.counters[name + "_floor"] = Median(values[1]);
        state.counters[name + "_ratio"] = Median(ratios[1]);
        state.counters[name + "_floor_labels"] = Median(values[2]);
        state.counters[name + "_ratio_labels"] = Median(ratios[2]);
    };
    report("launch_ms", &Launch::wallMs, 1);
    report("cpu_ms", &Launch::cpuMs, 1);
    // Without a counter the figure is -1, and the instruction counters are left out of the
    // results.
    if (launches[0].front().instructions > 0) report("Minstr", &Launch::instructions, 1e-6);
    report("maxrss_MB", &Launch::maxRssMb, 1);
}
BENCHMARK(BM_Startup)->Iterations(12)->Unit(benchmark::kMillisecond);

}  // namespace

int RunProbe(int argc, char** argv) {
    if (argc < 4) return 2;
    const int reportFd = std::atoi(argv[2]);
    const int counterFd = std::atoi(argv[3]);
    // As the game's main does: Qt is handed only the program's name.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    if (std::strcmp(argv[1], "--probe=game") == 0) {
        rt::Application app(qtArgc, qtArgv, "varnel", "org.varnel.Varnel");
        Form1 form;
        // Must exist before Run shows the window, or the first paint would pass unseen.
        FirstFrame first(form.native().surface, reportFd, counterFd);
        return app.Run(form);
    }
    QApplication app(qtArgc, qtArgv);
    FloorWindow floor(std::strcmp(argv[1], "--probe=floor-labels") == 0);
    FirstFrame first(floor.picture(), reportFd, counterFd);
    floor.show();
    return app.exec();
}
