// SPDX-License-Identifier: MIT
// The text of a value: its decimal digits, with no leading blank; a value never set is empty.
#pragma once

#include <optional>
#include <string>

namespace rt {

inline std::string Text(std::optional<int> value) {
    return value ? std::to_string(*value) : std::string();
}

}  // namespace rt
