// SPDX-License-Identifier: MIT
#include "window/runtime/start/stall_watch.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <optional>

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
int out = -1;
const char* stage = "";
std::string heard;

// The handler's own.
std::optional<Stillness> stillness;
timer_t timer;

long long CpuNs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1'000'000'000LL + t.tv_nsec;
}

// Called with making locked.
void MakeLine() {
    const int next = 1 - published.load();
    std::snprintf(lines[next], sizeof lines[next],
                  "%s: the window is not up yet: the start has waited %d seconds for %s%s%s%s, "
                  "and goes on waiting\n",
                  program, kWaitSeconds, stage, heard.empty() ? "" : " (Qt said: ", heard.c_str(),
                  heard.empty() ? "" : ")");
    published.store(next);
}

void Look(int) {
    if (!watching.load() || !stillness->Second(CpuNs(), waiting.load())) return;
    const char* line = lines[published.load()];
    std::size_t length = 0;
    while (line[length] != '\0')
        ++length;
    // Nothing is left to do where stderr is gone.
    [[maybe_unused]] const ssize_t written = write(out, line, length);
}

}  // namespace

bool Stillness::Second(long long cpuNs, bool waiting) {
    still_ = waiting || cpuNs - lastCpu_ >= kBusyNs ? 0 : still_ + 1;
    lastCpu_ = cpuNs;
    if (said_ || still_ < kWaitSeconds) return false;
    said_ = true;
    return true;
}

void Start(const char* programName, int to) {
    out = to;
    {
        const std::lock_guard<std::mutex> lock(making);
        program = programName;
        MakeLine();
    }
    stillness.emplace(CpuNs());
    struct sigaction action {};
    action.sa_handler = Look;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, nullptr);
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGALRM;
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0) return;
    watching.store(true);
    const itimerspec every{{1, 0}, {1, 0}};
    timer_settime(timer, 0, &every, nullptr);
}

void Stage(const char* awaited) {
    const std::lock_guard<std::mutex> lock(making);
    stage = awaited;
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

// The handler stays: a signal already on its way when the timer goes must find it.
void Stop() {
    if (!watching.exchange(false)) return;
    timer_delete(timer);
}

}  // namespace rt::stall
