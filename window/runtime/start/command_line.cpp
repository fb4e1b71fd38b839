// SPDX-License-Identifier: MIT
#include "window/runtime/start/command_line.h"

#include <cstdio>
#include <string_view>

namespace rt {

// Goes through the arguments before answering, so '--help --bogus' prints nothing to stdout and
// returns 2. The loop only sets flags; with both set, --help wins. argv[0] is skipped, so a bare
// program name gives nullopt and the start goes on.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv,
                                     const ProgramInfo& program) {
    bool help = false;
    bool version = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help") {
            help = true;
        } else if (argument == "--version") {
            version = true;
        } else {
            std::fprintf(stderr, "%s: unknown argument '%s'; see '%s --help'\n", program.name,
                         argv[i], program.name);
            return 2;
        }
    }
    if (help) {
        std::fputs(program.usage, stdout);
    } else if (version) {
        std::printf("%s %s\n%s", program.name, program.version, program.notice);
    } else {
        return std::nullopt;
    }
    // A full disk or a closed pipe must not pass for an answer given.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    // Output is buffered, so a failed write may show only at the flush above.
    std::fprintf(stderr, "%s: cannot write to standard output\n", program.name);
    return 1;
}

}  // namespace rt
