// SPDX-License-Identifier: MIT
// The program's own command line, answered before anything of Qt exists, so that it needs no
// display. --help prints the usage to stdout and --version the name and version, then the notice
// under them; both give status 0. Any other argument is refused in one line on stderr, naming it,
// with status 2: the program takes no other, and none of Qt's own options (-display, -geometry,
// -stylesheet...) may act.
#pragma once

#include <optional>

namespace rt {

struct ProgramInfo {
    const char* name;
    const char* version;
    const char* usage;   // the text of --help, with its own line breaks
    const char* notice;  // the lines under --version's first, with their line breaks
};

// The exit status when the command line was answered here, nothing when the program goes on.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, const ProgramInfo& program);

}  // namespace rt
