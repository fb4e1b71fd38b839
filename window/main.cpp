// SPDX-License-Identifier: MIT
#include "window/program.h"
#include "window/runtime/start/command_line.h"
#include "window/usage.h"

int main(int argc, char** argv) {
    // A status means the command line was answered in full, so the program ends before any window
    // is made.
    if (const auto status =
            rt::AnswerCommandLine(argc, argv, {"varnel", VARNEL_VERSION, kUsage, kNotice}))
        return *status;
    return RunProgram(argc > 0 ? argv[0] : nullptr);
}
