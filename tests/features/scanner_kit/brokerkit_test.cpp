/*
 * Checks two text helpers against tables of input and exact output: the caption for a range of
 * dates, and the short form of a quantity in K, L and Cr.
 */
#include "features/scanner_kit/brokerkit.h"

#include <limits>

#include <gtest/gtest.h>

using namespace tessaron;

TEST(FormatBIDataDateRange, OneDayRangeOrText)
{
    // Two equal days shrink to one, and a recognised range loses its padding and tail. Text that
    // is no such range goes out untouched, while blank or missing input gives no caption.
    const struct {
        std::optional<QString> in;
        std::optional<QString> out;
    } cases[] = {
        {QStringLiteral("2025-01-05 to 2025-01-05"), QStringLiteral("Data as of 2025-01-05")},
        {QStringLiteral("2025-01-01 to 2025-01-05"), QStringLiteral("Data: 2025-01-01 to 2025-01-05")},
        {QStringLiteral("  2025-01-01 to 2025-01-05 (provisional)"), QStringLiteral("Data: 2025-01-01 to 2025-01-05")},
        {QStringLiteral("last week"), QStringLiteral("Data: last week")},
        {QStringLiteral(" last week "), QStringLiteral("Data:  last week ")}, // shown as sent
        {QStringLiteral("2025-1-01 to 2025-01-05"), QStringLiteral("Data: 2025-1-01 to 2025-01-05")},
        {QStringLiteral("   "), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatBIDataDateRange(c.in), c.out) << c.in.value_or(QStringLiteral("<none>")).toStdString();
}

TEST(BIFmtQty, IndianUnitsWithoutSign)
{
    // The sign is dropped. 99,999 would read 100.0 K at one decimal, so it moves up to 1.00 L. The
    // magnitude of the smallest qint64 doesn't fit a qint64, so plain negation would overflow.
    const struct {
        qint64 in;
        const char *out;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1'000, "1.0 K"},
        {99'999, "1.00 L"},
        {100'000, "1.00 L"},
        {12'345'678, "1.23 Cr"},
        {-250'000, "2.50 L"},
        {-999, "999"},
        {10'000'000, "1.00 Cr"},
        {700, "700"},
        {123'456'789'012, "12,345.68 Cr"},
        {std::numeric_limits<qint64>::min(), "9,22,33,72,03,685.48 Cr"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BIFmt::qty(c.in), QString::fromLatin1(c.out)) << c.in;
}
