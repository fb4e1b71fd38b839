// SPDX-License-Identifier: MIT
// Random numbers: uniform in [0, 1), a seed repeats its sequence, fed values come first.
#include <gtest/gtest.h>

#include <vector>

#include "window/runtime/form/random.h"

namespace {

TEST(Random, DrawsAreUniformInTheHalfOpenUnitInterval) {
    rt::SeedRandom(1);
    int buckets[10] = {};
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i) {
        const double r = rt::Rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        ++buckets[static_cast<int>(r * 10)];
    }
    for (const int count : buckets) {
        EXPECT_GT(count, kDraws / 10 * 9 / 10);
        EXPECT_LT(count, kDraws / 10 * 11 / 10);
    }
}

TEST(Random, ASeedRepeatsItsSequenceAndFedValuesComeFirst) {
    const auto draw = [](int n) {
        std::vector<double> values;
        for (int i = 0; i < n; ++i)
            values.push_back(rt::Rnd());
        return values;
    };
    rt::SeedRandom(42);
    const std::vector<double> first = draw(5);
    rt::SeedRandom(42);
    EXPECT_EQ(draw(5), first);
    rt::SeedRandom(43);
    EXPECT_NE(draw(5), first);

    // Fed values do not use up the generator: it resumes where it stood.
    rt::SeedRandom(42);
    rt::FeedRandom({0.25, 0.0, 0.999});
    EXPECT_EQ(draw(6), (std::vector<double>{0.25, 0.0, 0.999, first[0], first[1], first[2]}));
}

}  // namespace
