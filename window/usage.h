// SPDX-License-Identifier: MIT
// What `varnel --help` prints, and what `varnel --version` prints under its first line: the
// copyright, the licence and the absence of a warranty, as GNU's programs give them.
#pragma once

inline constexpr char kUsage[] =
    "Usage: varnel [--help | --version]\n"
    "\n"
    "A falling-blocks game in one window, with a Chinese interface. It takes no\n"
    "other argument: the game is played in its window.\n"
    "\n"
    "Keys:\n"
    "  Enter          start a new game\n"
    "  Esc            end the game\n"
    "  Left, Right    shift the piece one column\n"
    "  Up             turn the piece\n"
    "  Down           push the piece one row down; on a resting piece, lock it\n"
    "\n"
    "With a screen reader (such as Orca), letters alone:\n"
    "  R              say the last notice again\n"
    "  W              say where the piece and the stack are\n"
    "  S              say the level, the counters and the state of the game\n"
    "\n"
    "Options:\n"
    "  --help         show this help and exit\n"
    "  --version      show the version and exit\n"
    "\n"
    "Report bugs to: <developers@varnel.org>\n"
    "The manual: man varnel\n";

inline constexpr char kNotice[] =
    "Copyright (C) " VARNEL_COPYRIGHT_YEAR
    " The Varnel developers\n"
    "License MIT: <https://spdx.org/licenses/MIT.html>\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";
