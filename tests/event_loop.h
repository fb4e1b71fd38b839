// SPDX-License-Identifier: MIT
// Waiting on the event loop for what a test expects, with a deadline, never for a fixed time.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <functional>

// Runs the event loop until `done` holds or the deadline passes.
inline bool SpinUntil(const std::function<bool()>& done, int deadlineMs = 3000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > deadlineMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}
