// SPDX-License-Identifier: MIT
#include "window/runtime/start/held_stderr.h"

#include <sys/mman.h>
#include <unistd.h>

namespace rt {

// Points descriptor 2 at an in-memory file and keeps a duplicate of the real stderr to restore
// later. If any step fails, held_ stays -1, which turns both ways of ending the hold into no-ops,
// so the destructor may follow either.
HeldStderr::HeldStderr() : real_(dup(STDERR_FILENO)), held_(memfd_create("held stderr", 0)) {
    if (real_ < 0 || held_ < 0 || dup2(held_, STDERR_FILENO) < 0) {
        if (held_ >= 0) close(held_);
        if (real_ >= 0) close(real_);
        real_ = STDERR_FILENO;
        held_ = -1;
    }
}

HeldStderr::~HeldStderr() {
    PassOn();
    // After a failed setup real_ is descriptor 2 itself, which must stay open.
    if (real_ != STDERR_FILENO) close(real_);
}

void HeldStderr::GiveBack() {
    dup2(real_, STDERR_FILENO);
}

void HeldStderr::PassOn() {
    if (held_ < 0) return;
    GiveBack();
    char buffer[4096];
    for (off_t at = 0;;) {
        // Writes through descriptor 2 moved the shared file offset to the end, so reading needs
        // its own position.
        const ssize_t got = pread(held_, buffer, sizeof buffer, at);
        if (got <= 0) break;
        at += got;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = write(STDERR_FILENO, buffer + done, got - done);
            if (put <= 0) break;
            done += put;
        }
    }
    close(held_);
    held_ = -1;
}

void HeldStderr::Drop() {
    if (held_ < 0) return;
    GiveBack();
    close(held_);
    held_ = -1;
}

}  // namespace rt
