// SPDX-License-Identifier: MIT
// A timer whose Tick event fires every Interval milliseconds while it is enabled, each tick due
// one Interval after the one before, not after the last wake-up. Enabling it, or setting a new
// Interval while it is enabled, starts the count afresh; setting the Interval it already has
// keeps its schedule. An Interval of 0 or less gives no events and is no error; the timer stays
// enabled and ticks again once a positive Interval is set.
#pragma once

#include <functional>
#include <memory>

#include "window/runtime/form/property.h"

namespace rt {

class Form;

class Timer {
public:
    explicit Timer(Form& form);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    Property<int> Interval;
    Property<bool> Enabled;
    std::function<void()> Tick;

    struct Native;
    Native& native() { return *native_; }

private:
    std::unique_ptr<Native> native_;
};

}  // namespace rt
