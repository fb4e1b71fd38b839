// SPDX-License-Identifier: MIT
// The program's event loop. Run raises the form's Load, shows the form if Load did not, and
// runs until the form is unloaded; it returns the program's exit status.
//
// The name becomes the class of every window (what a desktop entry's StartupWMClass matches),
// whatever the program file is called. The desktop file name, without ".desktop", is how Wayland
// compositors find the program's icon and name: there the window's own icon is not shown.
//
// The program reads no command line: Qt is handed the program's path alone, so that none of
// Qt's own options (-stylesheet, -qwindowtitle, -reverse, -geometry...) acts.
//
// A start that cannot finish never aborts or crashes. Before Qt or fontconfig is asked anything,
// limits on memory too small for a start (see memory_floor.h) end it; until the window's first
// frame, a display that cannot be opened or offers no screen, a thread that cannot be started and
// a fatal message of Qt's end it. Each ends the program with one line on stderr and nothing
// else, headed by its name and naming the cause, and status 1. Run does the same, naming them,
// when a picture of the program could not be loaded. A start that stands still is waited for,
// and said once (see stall_watch.h).
#pragma once

#include <functional>
#include <memory>

namespace rt {

class Form;

class Application {
public:
    Application(int argc, char** argv, const char* name, const char* desktopFileName);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    int Run(Form& form);

    // Runs the work once the window's first frame has been painted and flushed: work a player
    // does not see, which the frame need not wait for. Never, if the window never shows.
    // Economy: the missing fonts' check costs the first frame nothing where run before it cost
    // 0.35 M instructions (8.0 M when it came, with the fonts' sort it then made; bench/run's
    // start-up instructions).
    void AfterFirstFrame(std::function<void()> work);

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

}  // namespace rt
