// SPDX-License-Identifier: MIT
// How a measured program talks to bench/run, the game's probe and the floor alike. It prints a
// line on standard output once its first frame has been flushed, and another once the window
// has settled:
//     frame <cpu_ns> <maxrss_kB> <minor_faults> <launch_us>
//     settled <cpu_ns> <maxrss_kB> <minor_faults> <launch_us>
// The window has settled when its icon has been handed over after the first frame, with all its
// sizes, and every event queued by then has been handled. Under callgrind the counts up to the
// first frame are dumped there, so that the counts at exit are those of settling. Told to stop
// at the settled window, the program exits there. Afterwards F11 and F12 reach the program
// itself, never the window: F11 zeroes callgrind's counts, runs what the program measures from
// then on and prints "go"; F12 dumps callgrind's counts and prints "done <paints>", the paints of
// the painted widget in between. Under no valgrind the counts cost nothing. bench/run reads the
// process's CPU time from outside between "go" and "done".
//
// The probe watches the window and the painted widget alone, not every object of the program,
// so that it adds nothing to the events it measures beyond those two receive.
#pragma once

#include <sys/resource.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <climits>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>

class Probe : public QObject {
public:
    // `window` receives the keys and the icon; `painted` shows the first frame. `launchUs` is
    // the wall clock, in microseconds, at which bench/run launched the program.
    Probe(QWidget* window, QWidget* painted, long long launchUs, bool exitSettled)
        : window_(window), painted_(painted), launchUs_(launchUs), exitSettled_(exitSettled) {
        window->installEventFilter(this);
        painted->installEventFilter(this);
    }
    // Run after the first frame, before "frame" is printed: brings the window to its state.
    std::function<void()> atFrame;
    // Run on F11: starts what is measured.
    std::function<void()> atGo;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched == painted_) ++paints_;
        if (event->type() == QEvent::Paint && watched == painted_ && !paintedOnce_) {
            paintedOnce_ = true;
            // The event that painted the frame is over, and the frame flushed, when a zero timer
            // fires.
            QTimer::singleShot(0, this, [this] { Frame(); });
        }
        if (event->type() == QEvent::WindowIconChange && watched == window_ && paintedOnce_ &&
            !settling_) {
            settling_ = true;
            // Behind every event queued until now, and then behind every timer due.
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), INT_MIN);
        }
        if (watched != window_) return false;
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F11 && key->key() != Qt::Key_F12) return false;
        if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) {
            if (key->key() == Qt::Key_F11) {
                CALLGRIND_ZERO_STATS;
                paints_ = 0;
                if (atGo) atGo();
                Say("go");
            } else {
                CALLGRIND_DUMP_STATS;
                Say("done " + std::to_string(paints_));
            }
        }
        return true;
    }

protected:
    void customEvent(QEvent*) override {
        QTimer::singleShot(0, this, [this] { Settled(); });
    }

private:
    void Frame() {
        const std::string figures = Figures();
        CALLGRIND_DUMP_STATS;
        if (atFrame) atFrame();
        Say("frame " + figures);
    }
    void Settled() {
        Say("settled " + Figures());
        if (exitSettled_) _exit(0);
    }
    std::string Figures() const {
        timespec cpu{}, wall{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        clock_gettime(CLOCK_REALTIME, &wall);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const long long cpuNs = cpu.tv_sec * 1000000000LL + cpu.tv_nsec;
        const long long wallUs = wall.tv_sec * 1000000LL + wall.tv_nsec / 1000 - launchUs_;
        return std::to_string(cpuNs) + " " + std::to_string(usage.ru_maxrss) + " " +
               std::to_string(usage.ru_minflt) + " " + std::to_string(wallUs);
    }
    static void Say(const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }

    QObject* window_;
    QObject* painted_;
    long long launchUs_;
    bool exitSettled_;
    bool paintedOnce_ = false;
    bool settling_ = false;
    long paints_ = 0;
};
