// SPDX-License-Identifier: MIT
// Control arrays: `Image1[k]` and `OnE[i]` are members of a std::array, built in index order.
#pragma once

#include <array>
#include <cstddef>
#include <utility>

namespace rt {

// Builds an array of controls that can be neither copied nor moved: make(i) returns the i-th.
template <typename T, std::size_t N, typename Make>
std::array<T, N> MakeArray(Make make) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<T, N>{make(static_cast<int>(I))...};
    }
    (std::make_index_sequence<N>{});
}

}  // namespace rt
