// SPDX-License-Identifier: MIT
#include "window/runtime/form/timer.h"

#include "window/runtime/form/form_window.h"

namespace rt {

void Timer::Native::Restart() {
    timer.stop();
    if (enabled && interval > 0) timer.start(interval);
}

Timer::Timer(Form& form)
    : Interval([this] { return native_->interval; },
               [this](const int& ms) {
                   // Tick sets the interval it already has on every tick; a restart there
                   // would add each wake-up's lateness to the next step.
                   if (ms == native_->interval) return;
                   native_->interval = ms;
                   native_->Restart();
               }),
      Enabled([this] { return native_->enabled; },
              [this](const bool& on) {
                  native_->enabled = on;
                  native_->Restart();
              }),
      native_(std::make_unique<Native>()) {
    native_->timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&native_->timer, &QTimer::timeout, form.native().window,
                     [this, &owner = form.native()] {
                         if (Tick) owner.Handle(Tick);
                     });
}

Timer::~Timer() = default;

}  // namespace rt
