// SPDX-License-Identifier: MIT
// Twips and colours. Positions are twips of the client area, 15 to a logical pixel, origin at
// the client area's top-left corner. One rounding rule holds everywhere: a twip coordinate t
// lies on pixel round(t / 15), halves rounded away from zero, for every int t.
#pragma once

#include <cstdint>

namespace rt {

inline constexpr int TwipsPerPixel = 15;

constexpr int ToPixels(int twips) {
    // Wide, so that doubling the largest twips cannot overflow; the result always fits.
    const std::int64_t size = twips < 0 ? -std::int64_t{twips} : std::int64_t{twips};
    const std::int64_t away = (2 * size + TwipsPerPixel) / (2 * TwipsPerPixel);
    return static_cast<int>(twips < 0 ? -away : away);
}

// #RRGGBB
using Color = std::uint32_t;

inline constexpr Color vbBlack = 0x000000;
inline constexpr Color vbWhite = 0xFFFFFF;
inline constexpr Color vbGrey = 0x808080;

}  // namespace rt
