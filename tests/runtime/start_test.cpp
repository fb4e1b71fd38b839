// SPDX-License-Identifier: MIT
// The start's guards on their own: when the watch says that the start waits, and that its timer
// is gone once it stops; which limits on memory refuse a start; which characters count as ones
// the fonts cannot draw.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "window/runtime/start/font_coverage.h"
#include "window/runtime/start/memory_floor.h"
#include "window/runtime/start/stall_watch.h"

namespace {

// A second of the start: '.' stood still, '#' used the processor, 'w' waited in the event loop.
// Returns a '!' under each second at which the watch speaks, a '.' under the others.
std::string Judged(const std::string& seconds) {
    constexpr long long kBusy = 50'000'000, kIdle = 1'000'000;
    long long cpu = 0;
    rt::stall::Stillness stillness(cpu);
    std::string said;
    for (const char second : seconds) {
        cpu += second == '#' ? kBusy : kIdle;
        said += stillness.Second(cpu, second == 'w') ? '!' : '.';
    }
    return said;
}

TEST(StallWatch, SpeaksOnceAtTheFifthStillSecondAndNeverForBusyOrWaitingOnes) {
    struct Case {
        const char* name;
        std::string seconds, said;
    };
    const std::vector<Case> cases = {
        {"still for four seconds", "....", "...."},
        {"still for five", ".....", "....!"},
        {"still for long", "..............", "....!........."},
        {"still again after speaking", ".....#.....", "....!......"},
        {"busy on the fifth", "....#....", "........."},
        {"a busy second starts the count again", "....#.....", ".........!"},
        {"waiting in the event loop", "wwwwwwwwww", ".........."},
        {"a wait starts the count again", "....w.....", ".........!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Judged(c.seconds), c.said) << c.name << ": " << c.seconds;
}

// The timers of this process that signal it, as the kernel lists them.
int ProcessTimers() {
    std::ifstream timers("/proc/self/timers");
    int count = 0;
    for (std::string line; std::getline(timers, line);)
        count += line.rfind("signal: ", 0) == 0;
    return count;
}

TEST(StallWatch, ItsTimerIsGoneOnceItStops) {
    const int before = ProcessTimers();
    rt::stall::Start("test", STDERR_FILENO);
    EXPECT_EQ(ProcessTimers(), before + 1);
    rt::stall::Stop();
    EXPECT_EQ(ProcessTimers(), before);
    rt::stall::Stop();
    EXPECT_EQ(ProcessTimers(), before);
}

TEST(MemoryFloor, RefusesLimitsBelowTheNeedNamingTheLimitAndItsCommand) {
    constexpr rlim_t kKiB = 1024, kNone = RLIM_INFINITY;
    const rlim_t space = rt::kNeededAddressSpaceKiB * kKiB, data = rt::kNeededDataKiB * kKiB;
    const std::string spaceNeed = "and a start needs " + std::to_string(rt::kNeededAddressSpaceKiB);
    struct Case {
        rlim_t space, data;
        std::string line;  // a part of the line; empty: no line
    };
    const std::vector<Case> cases = {
        {kNone, kNone, ""},
        {space, data, ""},
        {space + kKiB, kNone, ""},
        {space - kKiB, kNone,
         "too little memory is allowed: " + std::to_string(rt::kNeededAddressSpaceKiB - 1) +
             " kB of address space (ulimit -v), " + spaceNeed + " kB"},
        {104'000 * kKiB, kNone, "104000 kB of address space (ulimit -v)"},
        {space - 1, kNone, "(ulimit -v)"},
        {kNone, data - kKiB, " kB of data (ulimit -d), and a start needs "},
        {100 * kKiB, 100 * kKiB, "100 kB of address space (ulimit -v)"},
    };
    for (const Case& c : cases) {
        const std::string line = rt::TooLittleMemory(c.space, c.data);
        if (c.line.empty())
            EXPECT_EQ(line, "") << c.space << ", " << c.data;
        else
            EXPECT_NE(line.find(c.line), std::string::npos) << line << "\nlacks: " << c.line;
    }
}

// Run on a desktop whose fonts lack the Chinese glyphs (VARNEL_FONTS=dejavu-only) or that has
// no font at all (VARNEL_FONTS=no-fonts).
TEST(FontCoverage, NamesEachCharacterOfAScriptOnceAndNoneCommonToAllScripts) {
    const char* const fonts = std::getenv("VARNEL_FONTS");
    ASSERT_NE(fonts, nullptr) << "set VARNEL_FONTS to the desktop's fonts";
    const bool none = std::string(fonts) == "no-fonts";
    struct Case {
        std::string text, withoutChinese, withoutAny;
    };
    const std::vector<Case> cases = {
        {"开始（O）", "开始", "开始O"},
        {"所得分数 450，级别 1。", "所得分数级别", "所得分数级别"},
        {"速度级别加快CTRL+T", "速度级别加快", "速度级别加快CTRL"},
        {"级别级别 级", "级别", "级别"},
        {"1, 5, 10 - +(J)", "", "J"},
        {"Exit: 退出, 退出", "退出", "Exit退出"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rt::Undrawable(c.text), none ? c.withoutAny : c.withoutChinese) << c.text;
}

}  // namespace
