// SPDX-License-Identifier: MIT
// The text of a value: its digits, and nothing for an unset one.
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "window/runtime/form/text.h"

namespace {

TEST(Text, GivesTheDigitsOfAValueAndNothingForAnUnsetOne) {
    const struct {
        std::optional<int> value;
        const char* text;
    } cases[] = {
        {std::nullopt, ""}, {0, "0"}, {-5, "-5"}, {123, "123"}, {INT_MIN, "-2147483648"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::Text(c.value), c.text);
}

}  // namespace
