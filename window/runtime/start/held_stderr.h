// SPDX-License-Identifier: MIT
// Holds back what the process writes to stderr while the display opens. The X library writes the
// server's refusal itself, past Qt's messages, before Qt says that it could not connect; a start
// that then ends in one line of its own drops it, and a start that goes on passes it on.
#pragma once

namespace rt {

class HeldStderr {
public:
    // From here on, what is written to stderr is held; where it cannot be, it goes out at once.
    HeldStderr();
    ~HeldStderr();
    HeldStderr(const HeldStderr&) = delete;
    HeldStderr& operator=(const HeldStderr&) = delete;

    // Where the program's own lines go: the real stderr, also once it is given back.
    int Real() const { return real_; }
    // Gives stderr back and writes what was held to it.
    void PassOn();
    // Gives stderr back and forgets what was held.
    void Drop();

private:
    void GiveBack();
    int real_;
    int held_;
};

}  // namespace rt
