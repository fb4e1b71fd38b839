// SPDX-License-Identifier: MIT
// What a player waits on after a key: the time from an arrow key's press, as the X server gets
// it, to the first change of the window's picture on the server, heard through DAMAGE, as any
// other client would see it. `varnel_latency WINDOW KEYS` presses Left and Right in turn, KEYS
// times, each once the window has been still for a while, and prints the median in µs. A key
// the picture does not answer within a second fails, with status 1.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Waits up to `ms` for a change of the picture; true if one came. Every event read is taken.
bool Damaged(Display* display, int damageEvent, int ms) {
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == damageEvent + XDamageNotify) return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        if (left.count() <= 0) return false;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left.count()));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const int keys = std::atoi(argv[2]);
    if (keys < 1) return 2;
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0, damageError = 0, major = 0, minor = 0, xtestEvent = 0, xtestError = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError) ||
        !XTestQueryExtension(display, &xtestEvent, &xtestError, &major, &minor))
        return 1;
    const Damage damage = XDamageCreate(display, window, XDamageReportNonEmpty);
    const KeyCode arrows[] = {XKeysymToKeycode(display, XK_Left),
                              XKeysymToKeycode(display, XK_Right)};
    std::vector<double> us;
    for (int k = 0; k < keys; ++k) {
        // Still for 50 ms: what an earlier key or anything else drew is over.
        do
            XDamageSubtract(display, damage, None, None);
        while (Damaged(display, damageEvent, 50));
        const KeyCode key = arrows[k % 2];
        XTestFakeKeyEvent(display, key, True, CurrentTime);
        const Clock::time_point pressed = Clock::now();
        XFlush(display);
        const bool answered = Damaged(display, damageEvent, 1000);
        const Clock::time_point seen = Clock::now();
        XTestFakeKeyEvent(display, key, False, CurrentTime);
        XFlush(display);
        if (!answered) {
            std::fprintf(stderr, "varnel_latency: the picture did not change after key %d\n", k);
            return 1;
        }
        us.push_back(std::chrono::duration<double, std::micro>(seen - pressed).count());
    }
    std::nth_element(us.begin(), us.begin() + us.size() / 2, us.end());
    std::printf("%.1f\n", us[us.size() / 2]);
    XDamageDestroy(display, damage);
    XCloseDisplay(display);
    return 0;
}
