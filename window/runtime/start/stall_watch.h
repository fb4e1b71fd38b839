// SPDX-License-Identifier: MIT
// A watch over the program's start, up to its first frame. When the start stands still for
// kStallSeconds, blocked in a call that never returns (a display that never answers, a thread
// that was never started) and using next to no processor time, the program says so in one line
// on stderr, headed by its name and naming what the start was doing and the last thing Qt said,
// and exits with status 1. A start that is merely slow, under a profiler or on a busy machine,
// keeps using the processor and is left alone; so is the event loop while it waits for the
// window system, which may keep a window unmapped for as long as it likes.
//
// It needs no thread: a timer signal looks once a second.
#pragma once

#include <string>

namespace rt::stall {

inline constexpr int kStallSeconds = 5;

void Start(const char* programName);
// What the start is doing, as the line would say it: "opening the display".
void Stage(const char* doing);
// The last thing Qt said, named as the likely cause.
void Heard(const std::string& message);
// Whether the main thread is waiting in the event loop.
void Waiting(bool waiting);
void Stop();

}  // namespace rt::stall
