// SPDX-License-Identifier: MIT
// Twips to pixels: one rounding rule for every coordinate.
#include <gtest/gtest.h>

#include <climits>

#include "window/runtime/paint/geometry.h"

namespace {

TEST(ToPixels, RoundsToTheNearestPixel) {
    // With 15 twips to the pixel no whole twip lies halfway; 7 and 8 straddle the half. The
    // last four are twips whose double does not fit an int.
    const struct {
        int twips;
        int pixels;
    } cases[] = {
        // clang-format off
        {0, 0},    {7, 0},    {8, 1},    {14, 1},     {15, 1},     {22, 1},
        {23, 2},   {37, 2},   {38, 3},   {300, 20},   {-7, 0},     {-8, -1},
        {-15, -1}, {-22, -1}, {-23, -2}, {-300, -20}, {4807, 320}, {4808, 321},
        {2000000000, 133333333}, {-2000000000, -133333333},
        {INT_MAX, 143165576},    {INT_MIN, -143165577},
        // clang-format on
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::ToPixels(c.twips), c.pixels) << c.twips;
}

}  // namespace
