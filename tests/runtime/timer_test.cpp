// SPDX-License-Identifier: MIT
// The timer: ticks in real time, a new interval restarts the count, the same one keeps the
// schedule, and a disabled timer or one of no interval stays silent.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <vector>

#include "tests/event_loop.h"
#include "tests/runtime/small_form.h"
#include "window/runtime/form/timer.h"

namespace {

// Runs the event loop for a while.
void Spin(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST(Timer, TicksEveryIntervalInRealTime) {
    TestForm form(150, 90);
    rt::Timer timer(form);
    int ticks = 0;
    timer.Tick = [&] { ++ticks; };
    QElapsedTimer clock;
    clock.start();
    timer.Interval = 50;
    timer.Enabled = true;
    ASSERT_TRUE(SpinUntil([&] { return ticks >= 3; }, 5000));
    EXPECT_GE(clock.elapsed(), 140);
    EXPECT_LT(clock.elapsed(), 2000);
}

// The interval is set every 100 ms for a second while it is 300 ms. A new value starts the count
// afresh, so no tick comes sooner than 300 ms after a setting: the ticks wait until the settings
// stop. The value the timer already has keeps its schedule, so ticks come all along, as when Tick
// sets its interval on every tick.
TEST(Timer, ANewIntervalStartsTheCountAfreshTheSameOneKeepsTheSchedule) {
    const struct {
        const char* name;
        int first, second;  // the values set in turn
        bool ticksWhileSetting;
    } cases[] = {
        {"new values", 300, 310, false},
        {"the same value", 300, 300, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestForm form(150, 90);
        rt::Timer timer(form);
        QElapsedTimer sinceSet;
        std::vector<qint64> ticksAt;  // ms since the Interval was last set
        bool setting = true;
        int ticksWhileSetting = 0;
        timer.Tick = [&] {
            ticksAt.push_back(sinceSet.elapsed());
            if (setting) ++ticksWhileSetting;
        };
        timer.Interval = c.first;
        timer.Enabled = true;
        sinceSet.start();

        QTimer again;
        int set = 0;
        QObject::connect(&again, &QTimer::timeout, [&] {
            timer.Interval = ++set % 2 ? c.second : c.first;
            sinceSet.restart();
        });
        again.start(100);
        Spin(1000);
        again.stop();
        setting = false;
        ASSERT_TRUE(SpinUntil([&] { return !ticksAt.empty(); }));
        if (c.ticksWhileSetting) {
            EXPECT_GT(ticksWhileSetting, 0);
        } else {
            // A busy machine may delay a setting past 300 ms; even then no tick came early.
            for (const qint64 at : ticksAt)
                EXPECT_GE(at, 290);
        }
    }
}

TEST(Timer, AnIntervalOfZeroOrLessGivesNoTicksUntilAPositiveOneIsSet) {
    for (const int interval : {0, -1, -800}) {
        SCOPED_TRACE(interval);
        TestForm form(150, 90);
        rt::Timer timer(form);
        int ticks = 0;
        timer.Tick = [&] { ++ticks; };
        timer.Interval = 20;
        timer.Enabled = true;
        timer.Interval = interval;
        Spin(200);
        EXPECT_EQ(ticks, 0);
        EXPECT_TRUE(timer.Enabled());
        EXPECT_EQ(timer.Interval(), interval);
        timer.Interval = 20;
        EXPECT_TRUE(SpinUntil([&] { return ticks > 0; }));
    }
}

TEST(Timer, DisabledTimerStaysSilentEvenWhenItsIntervalIsSet) {
    TestForm form(150, 90);
    rt::Timer timer(form);
    int ticks = 0;
    timer.Tick = [&] { ++ticks; };
    timer.Interval = 20;
    timer.Enabled = true;
    ASSERT_TRUE(SpinUntil([&] { return ticks > 0; }));
    timer.Enabled = false;
    const int stoppedAt = ticks;
    Spin(200);
    timer.Interval = 20;
    Spin(200);
    EXPECT_EQ(ticks, stoppedAt);
    timer.Enabled = true;
    EXPECT_TRUE(SpinUntil([&] { return ticks > stoppedAt; }));
}

}  // namespace
