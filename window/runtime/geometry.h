// SPDX-License-Identifier: MIT
// Twips and colours. Positions are twips of the client area, 15 to a logical pixel, origin at
// the client area's top-left corner. One rounding rule holds everywhere: a twip coordinate t
// lies on pixel round(t / 15), halves rounded away from zero.
#pragma once

#include <cstdint>

namespace rt {

inline constexpr int TwipsPerPixel = 15;

constexpr int ToPixels(int twips) {
    const int away = (2 * (twips < 0 ? -twips : twips) + TwipsPerPixel) / (2 * TwipsPerPixel);
    return twips < 0 ? -away : away;
}

// #RRGGBB
using Color = std::uint32_t;

inline constexpr Color vbBlack = 0x000000;
inline constexpr Color vbWhite = 0xFFFFFF;
inline constexpr Color vbGrey = 0x808080;

}  // namespace rt
