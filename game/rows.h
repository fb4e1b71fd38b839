// SPDX-License-Identifier: MIT
// Counting removed rows: a level lasts kRowsPerLevel rows, after which the rows counter starts
// again at 1 and the level rises.
#pragma once

inline constexpr int kRowsPerLevel = 20;

// The rows removed between two readings of the rows counter of one game, across at most one
// change of level.
int RowsRemoved(int before, int after);
