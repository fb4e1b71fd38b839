// SPDX-License-Identifier: MIT
// Says which package to install where the desktop lacks a font the window needs, one line on
// stderr for each: a face for the Chinese of the captions, menus and tool tips, which would show
// as empty boxes, and the counters' face. The window shows either way.
#pragma once

class Form1;

void SayMissingFonts(Form1& form);
