/*
 * Checks that conversions and sums stop at the limits of their type, with one table of doubles
 * read as both a signed int and an unsigned 64-bit amount.
 */
#include "support/saturate.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>

namespace Zel {

TEST(Saturate, AnyNumberGivesTheNearestWholeOne)
{
    const struct {
        double value;
        int asInt;
        std::uint64_t asAmount;
    } cases[] = {{7.9, 7, 7},
                 {-7.9, -7, 0},
                 {NAN, 0, 0},
                 {3e9, INT_MAX, 3'000'000'000},
                 {0x1p64, INT_MAX, UINT64_MAX},
                 {-HUGE_VAL, INT_MIN, 0}};
    for (const auto& [value, asInt, asAmount] : cases) {
        EXPECT_EQ(Saturate<int>(value), asInt) << value;
        EXPECT_EQ(Saturate<std::uint64_t>(value), asAmount) << value;
    }
    EXPECT_EQ(Saturate<unsigned>(-1), 0u);
    EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
    // The true result is one below INT_MIN, the nearest overflow on that side.
    EXPECT_EQ(SaturatingSubtract(-2, INT_MAX), INT_MIN);
}

} // namespace Zel
