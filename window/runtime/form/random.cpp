// SPDX-License-Identifier: MIT
#include "window/runtime/form/random.h"

#include <chrono>
#include <cmath>
#include <deque>
#include <random>

namespace rt {

namespace {

// Draws come from one generator shared by the whole program: queued values go out first, and the
// engine advances only while the queue is empty.
struct Generator {
    std::mt19937_64 engine{0};
    std::deque<double> fed;
};

Generator& TheGenerator() {
    static Generator generator;
    return generator;
}

}  // namespace

void Randomize() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    SeedRandom(static_cast<std::uint64_t>(now));
}

double Rnd() {
    Generator& g = TheGenerator();
    if (!g.fed.empty()) {
        const double value = g.fed.front();
        g.fed.pop_front();
        return value;
    }
    // 53 random bits scaled by 2^-53 can never reach 1.
    return std::ldexp(static_cast<double>(g.engine() >> 11), -53);
}

// Seeding also drops what is still queued, so values have to be fed after it, and after Randomize
// too.
void SeedRandom(std::uint64_t seed) {
    TheGenerator().engine.seed(seed);
    TheGenerator().fed.clear();
}

void FeedRandom(std::vector<double> values) {
    // Replaces what is left of an earlier queue instead of adding to it.
    TheGenerator().fed.assign(values.begin(), values.end());
}

}  // namespace rt
