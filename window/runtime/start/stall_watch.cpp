// SPDX-License-Identifier: MIT
#include "window/runtime/start/stall_watch.h"

#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace rt::stall {

namespace {

// Less than this much processor time in a second is standing still: 1 % of one processor.
constexpr long long kBusyNs = 10'000'000;

// The signal handler may only write what is ready: the line is made afresh in the buffer not
// published whenever its parts change, then published.
char lines[2][1024];
std::atomic<int> published{0};
std::atomic<bool> waiting{false};
std::atomic<bool> watching{false};
std::mutex making;
const char* program = "";
const char* stage = "";
std::string heard;

// The handler's own: what it saw a second ago.
long long lastCpu = 0;
int stillSeconds = 0;

long long CpuNs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1'000'000'000LL + t.tv_nsec;
}

// Called with making locked.
void MakeLine() {
    const int next = 1 - published.load();
    std::snprintf(lines[next], sizeof lines[next],
                  "%s: the window did not come up: the start stood still for %d seconds while "
                  "%s%s%s%s\n",
                  program, kStallSeconds, stage, heard.empty() ? "" : " (", heard.c_str(),
                  heard.empty() ? "" : ")");
    published.store(next);
}

void Look(int) {
    if (!watching.load()) return;
    const long long cpu = CpuNs();
    stillSeconds = waiting.load() || cpu - lastCpu >= kBusyNs ? 0 : stillSeconds + 1;
    lastCpu = cpu;
    if (stillSeconds < kStallSeconds) return;
    const char* line = lines[published.load()];
    std::size_t length = 0;
    while (line[length] != '\0')
        ++length;
    if (write(STDERR_FILENO, line, length) < 0) _exit(1);
    _exit(1);
}

void SetTimer(long seconds) {
    const itimerval every{{seconds, 0}, {seconds, 0}};
    setitimer(ITIMER_REAL, &every, nullptr);
}

}  // namespace

void Start(const char* programName) {
    {
        const std::lock_guard<std::mutex> lock(making);
        program = programName;
        MakeLine();
    }
    lastCpu = CpuNs();
    stillSeconds = 0;
    struct sigaction action {};
    action.sa_handler = Look;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, nullptr);
    watching.store(true);
    SetTimer(1);
}

void Stage(const char* doing) {
    const std::lock_guard<std::mutex> lock(making);
    stage = doing;
    MakeLine();
}

void Heard(const std::string& message) {
    const std::lock_guard<std::mutex> lock(making);
    heard = message;
    MakeLine();
}

void Waiting(bool now) {
    waiting.store(now);
}

// The handler stays: a signal already on its way when the timer stops must find it.
void Stop() {
    watching.store(false);
    SetTimer(0);
}

}  // namespace rt::stall
