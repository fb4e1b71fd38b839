// SPDX-License-Identifier: MIT
// A watch over the program's start, up to its first frame. A start that stands still for
// kWaitSeconds, blocked in a call that has not returned (a display that does not answer yet, a
// D-Bus call waiting out its timeout, a slow network home) and using next to no processor time,
// is said once in one line on stderr, headed by the program's name and naming what the start is
// waiting for and the last thing Qt said; then the start goes on waiting. A start that is merely
// slow, under a profiler or on a busy machine, keeps using the processor; the event loop waiting
// for the window system, which may keep a window unmapped for as long as it likes, is no stall.
// Neither is said.
//
// It needs no thread: a timer signal looks once a second, from Start until Stop, which deletes
// the timer.
#pragma once

#include <string>

namespace rt::stall {

inline constexpr int kWaitSeconds = 5;

// The line goes to the file descriptor `out`.
void Start(const char* programName, int out);
// What the start is waiting for, as the line would say it: "the display to answer".
void Stage(const char* awaited);
// The last thing Qt said, named as the likely cause.
void Heard(const std::string& message);
// Whether the main thread is waiting in the event loop.
void Waiting(bool waiting);
void Stop();

// The watch's judgement, a second at a time: true at the one second by which the start has
// stood still for kWaitSeconds, and never again.
class Stillness {
public:
    explicit Stillness(long long cpuNs) : lastCpu_(cpuNs) {}
    bool Second(long long cpuNs, bool waiting);

private:
    long long lastCpu_;
    int still_ = 0;
    bool said_ = false;
};

}  // namespace rt::stall
