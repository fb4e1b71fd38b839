// SPDX-License-Identifier: MIT
// Whether a point lies in a shape, for the predicates of FillWhere: continuous coordinates, pixel x
// covering x..x+1.
#pragma once

#include <cmath>

namespace assetgen {

// An octagon filling the 32 x 32 square, corners cut 9 px, shrunk by inset.
inline bool InOctagon(double x, double y, double inset) {
    constexpr double kSide = 32.0;
    constexpr double kCut = 9.0;
    const double diagonal = kCut + inset * std::sqrt(2.0);
    return x >= inset && x <= kSide - inset && y >= inset && y <= kSide - inset &&
           x + y >= diagonal && (kSide - x) + y >= diagonal && x + (kSide - y) >= diagonal &&
           (kSide - x) + (kSide - y) >= diagonal;
}

inline bool InDisc(double x, double y, double cx, double cy, double r) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// Distance from (x, y) to the segment (ax, ay)-(bx, by).
inline double ToSegment(double x, double y, double ax, double ay, double bx, double by) {
    const double dx = bx - ax;
    const double dy = by - ay;
    double t = ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy);
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return std::hypot(x - (ax + t * dx), y - (ay + t * dy));
}

}  // namespace assetgen
