// SPDX-License-Identifier: MIT
// Start-up measured against the floor: each run launches this program afresh three times, as the
// game, as the bare window and as the bare window with the game's labels, in turning order, and
// times each from the launch to its first full frame. The counters are medians over the runs;
// the ratios are medians of each run's ratio of the game to that floor.
#pragma once

// The child's side: `--probe=game`, `--probe=floor` or `--probe=floor-labels`, then the
// descriptor of the report pipe and of the instruction counter (-1 when the system gives none).
int RunProbe(int argc, char** argv);
