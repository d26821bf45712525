/*
 * Pins down the text of rupee amounts and plain figures with tables of input and expected output.
 * Digits are grouped the Indian way, the last three together and the rest in pairs, and a figure
 * shown as zero loses its minus sign. formatNpr() and groupedDecimals() round a double, while
 * groupFixedText() works on a written figure, so digits beyond a double's precision survive.
 */
#include "core/time/formatnpr.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// -2.5 has to give -3; rounding ties to even, or adding a half and flooring, would give -2.
TEST(FormatNpr, RoundsHalvesAwayFromZeroWithIndianGrouping)
{
    const struct {
        double amount;
        const char *expected;
    } cases[] = {
        {0, "Rs 0"},
        {-0.4, "Rs 0"},
        {0.5, "Rs 1"},
        {-0.5, "Rs -1"},
        {999, "Rs 999"},
        {999.5, "Rs 1,000"},
        {1000, "Rs 1,000"},
        {99999.49, "Rs 99,999"},
        {100000, "Rs 1,00,000"},
        {1234567.6, "Rs 12,34,568"},
        {-1234567.6, "Rs -12,34,568"},
        {-2.5, "Rs -3"},
        {-999, "Rs -999"},
        {123456789012.0, "Rs 1,23,45,67,89,012"},
        {1e20, "Rs 10,00,00,00,00,00,00,00,00,000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(tessaron::formatNpr(c.amount), QString::fromUtf8(c.expected)) << c.amount;
}

// Rounding comes before grouping: 999.999 carries to 1,000.00 and so gains a comma. A decimal
// count of -1 acts like 0.
TEST(GroupedDecimals, GroupsTheWholePartAndSignsOnlyAFigureShown)
{
    const struct {
        double value;
        int decimals;
        const char *expected;
    } cases[] = {
        {0, 2, "0.00"},
        {-0.004, 2, "0.00"},
        {-0.005001, 2, "-0.01"},
        {999.999, 2, "1,000.00"},
        {-1234567.891, 2, "-12,34,567.89"},
        {99999.4, 0, "99,999"},
        {-0.4, 0, "0"},
        {120000000, 0, "12,00,00,000"},
        {1060.25, -1, "1,060"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(tessaron::groupedDecimals(c.value, c.decimals), QString::fromUtf8(c.expected)) << c.value;
}

TEST(GroupFixedText, GroupsAnExactFigureAsWrittenAndSignsOnlyAFigureShown)
{
    const struct {
        const char *text;
        const char *expected;
    } cases[] = {
        {"135.02", "135.02"},
        {"-1234567.50", "-12,34,567.50"},
        {"100000", "1,00,000"},
        {"-0.00", "0.00"},
        {"-0", "0"},
        {"0.75", "0.75"},
        {"12345678901234567890.12", "1,23,45,67,89,01,23,45,67,890.12"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(tessaron::groupFixedText(QString::fromLatin1(c.text)), QString::fromUtf8(c.expected)) << c.text;
}

TEST(FormatNpr, NonFiniteAmountsStayReadable)
{
    EXPECT_EQ(tessaron::formatNpr(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("Rs NaN"));
    EXPECT_EQ(tessaron::formatNpr(-std::numeric_limits<double>::infinity()), QStringLiteral("Rs -∞"));
}

} // namespace
