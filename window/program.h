// SPDX-License-Identifier: MIT
// The game's run, from the application to the end of its event loop: what main does once the
// command line has been answered, and what the benchmark probe runs as the game. `prepare`, if
// given, sees the form once it is made, before it loads and shows.
#pragma once

#include <functional>

class Form1;

int RunProgram(char* path, const std::function<void(Form1&)>& prepare = {});
