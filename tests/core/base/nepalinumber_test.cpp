#include "core/base/nepalinumber.h"

#include <gtest/gtest.h>

using namespace tessaron;

TEST(FormatNepaliNumber, GroupsBelowALakhAndScalesAbove)
{
    const struct {
        qint64 value;
        const char *text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {54321, "54,321"},
        {99999, "99,999"},
        {100000, "1.00 L"},
        {150000, "1.50 L"},
        {9999999, "100.00 L"},
        {10000000, "1.00 Cr"},
        {12345678, "1.23 Cr"},
        // Halves by the quotient's exact double: 1.005 is just below, 11.25 exact.
        {100500, "1.00 L"},
        {1125000, "11.25 L"},
        {1125000000, "112.50 Cr"},
        {-54321, "-54,321"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatNepaliNumber(c.value), QString::fromLatin1(c.text)) << c.value;
}
