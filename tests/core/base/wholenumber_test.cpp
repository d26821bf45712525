#include "core/base/wholenumber.h"

#include <gtest/gtest.h>

#include <limits>

using tessaron::truncatedInt64;

TEST(WholeNumber, TruncatesTowardZero_NoneBeyond64Bits)
{
    constexpr qint64 Smallest = std::numeric_limits<qint64>::min();
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        std::optional<qint64> whole;
        const char *why;
    } cases[] = {
        {0.0, 0, "zero"},
        {-0.0, 0, "negative zero"},
        {12.7, 12, "a fraction is cut"},
        {-12.7, -12, "toward zero, not down"},
        {9007199254740993.0, 9007199254740992, "beyond 2^53 as the double holds it"},
        {9223372036854774784.0, 9223372036854774784, "the largest double below 2^63"},
        {9223372036854775808.0, std::nullopt, "2^63: one beyond the largest integer"},
        {-9223372036854775808.0, Smallest, "-2^63 is the smallest integer"},
        {-9223372036854777856.0, std::nullopt, "the next double below -2^63"},
        {1e300, std::nullopt, "1e300"},
        {-1e300, std::nullopt, "-1e300"},
        {infinity, std::nullopt, "infinity"},
        {-infinity, std::nullopt, "-infinity"},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt, "NaN"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(truncatedInt64(c.value), c.whole) << c.why;
}
