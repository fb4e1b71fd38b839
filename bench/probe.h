// SPDX-License-Identifier: MIT
// How a measured program talks to bench/run, the game's probe and the floor alike. It prints one
// line on standard output once its first frame has been flushed:
//     frame <cpu_ns> <maxrss_kB> <minor_faults> <launch_to_frame_us>
// and, if told to stop there, exits at once. Afterwards F11 and F12 reach the program itself,
// never the window: F11 zeroes callgrind's counts, runs what the program measures from then on
// and prints "go"; F12 dumps callgrind's counts and prints "done". Under no valgrind the counts
// cost nothing. bench/run reads the process's CPU time from outside between "go" and "done".
#pragma once

#include <sys/resource.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <functional>
#include <string>

class Probe : public QObject {
public:
    // `launchUs` is the wall clock, in microseconds, at which bench/run launched the program.
    Probe(QWidget* painted, long long launchUs, bool exitAtFrame)
        : painted_(painted), launchUs_(launchUs), exitAtFrame_(exitAtFrame) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    // Run after the first frame, before "frame" is printed: brings the window to its state.
    std::function<void()> atFrame;
    // Run on F11: starts what is measured.
    std::function<void()> atGo;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched == painted_ && !seen_) {
            seen_ = true;
            // The event that painted the frame is over, and the frame flushed, when a zero timer
            // fires.
            QTimer::singleShot(0, [this] { Frame(); });
        }
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F11 && key->key() != Qt::Key_F12) return false;
        if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) {
            if (key->key() == Qt::Key_F11) {
                CALLGRIND_ZERO_STATS;
                if (atGo) atGo();
                Say("go");
            } else {
                CALLGRIND_DUMP_STATS;
                Say("done");
            }
        }
        return true;
    }

private:
    void Frame() {
        timespec cpu{}, wall{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        clock_gettime(CLOCK_REALTIME, &wall);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const long long cpuNs = cpu.tv_sec * 1000000000LL + cpu.tv_nsec;
        const long long wallUs = wall.tv_sec * 1000000LL + wall.tv_nsec / 1000 - launchUs_;
        if (atFrame) atFrame();
        Say("frame " + std::to_string(cpuNs) + " " + std::to_string(usage.ru_maxrss) + " " +
            std::to_string(usage.ru_minflt) + " " + std::to_string(wallUs));
        if (exitAtFrame_) _exit(0);
    }
    static void Say(const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }

    QObject* painted_;
    long long launchUs_;
    bool exitAtFrame_;
    bool seen_ = false;
};
