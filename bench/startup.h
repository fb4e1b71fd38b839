// SPDX-License-Identifier: MIT
// Start-up measured against the floor: each run launches this program afresh twice, once as the
// game and once as the bare window, in alternating order, and times each from the launch to its
// first full frame. The counters are medians over the runs; the ratios are medians of each
// pair's ratio.
#pragma once

// The child's side: `--probe=game` or `--probe=floor`, then the descriptor of the report pipe
// and of the instruction counter (-1 when the system gives none).
int RunProbe(int argc, char** argv);
