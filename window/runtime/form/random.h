// SPDX-License-Identifier: MIT
// The program's random numbers: uniform in [0, 1), seeded once from the clock. Tests may seed
// the generator or queue exact values that the next draws return.
#pragma once

#include <cstdint>
#include <vector>

namespace rt {

void Randomize();
double Rnd();

void SeedRandom(std::uint64_t seed);
// The next draws return these values, in order, before the generator is drawn again.
void FeedRandom(std::vector<double> values);

}  // namespace rt
