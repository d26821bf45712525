#include "market/utils/marketindexutils.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tessaron;

// The one compact style, "N/A" for none: no "Arab", "0.x K" or ungrouped crore.
TEST(MarketIndexUtils, AmountFormats)
{
    using F = QString (*)(double);
    const struct {
        F format;
        const char *name;
        double value;
        const char *text;
    } cases[] = {
        {&MarketIndexUtils::formatTurnover, "turnover", 0, "N/A"},
        {&MarketIndexUtils::formatTurnover, "turnover", 99999, "1.00 L"},
        {&MarketIndexUtils::formatTurnover, "turnover", 100000, "1.00 L"},
        {&MarketIndexUtils::formatTurnover, "turnover", 9999999, "1.00 Cr"},
        {&MarketIndexUtils::formatTurnover, "turnover", 10000000, "1.00 Cr"},
        {&MarketIndexUtils::formatTurnover, "turnover", 1234567890, "123.46 Cr"},
        {&MarketIndexUtils::formatTurnover, "turnover", 150000000000, "15,000.00 Cr"},
        {&MarketIndexUtils::formatTurnover, "turnover", -5000000, "-50.00 L"},
        {&MarketIndexUtils::formatVolume, "volume", 700, "700"},
        {&MarketIndexUtils::formatVolume, "volume", 999, "999"},
        {&MarketIndexUtils::formatVolume, "volume", 1000, "1.0 K"},
        {&MarketIndexUtils::formatVolume, "volume", 99999, "1.00 L"},
        {&MarketIndexUtils::formatVolume, "volume", 100000, "1.00 L"},
        {&MarketIndexUtils::formatVolume, "volume", 2500000000, "250.00 Cr"},
        {&MarketIndexUtils::formatVolume, "volume", 0, "N/A"},
        {&MarketIndexUtils::formatTransactions, "transactions", 2500000000, "250.00 Cr"},
        {&MarketIndexUtils::formatTransactions, "transactions", 85000, "85.0 K"},
        {&MarketIndexUtils::formatTransactions, "transactions", 250000, "2.50 L"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.format(c.value), QString::fromLatin1(c.text)) << c.name << " " << c.value;
}

TEST(MarketIndexUtils, ChangeAndDisplayValue)
{
    // An unchanged index reads as a gain; a fall too small to show has no sign.
    EXPECT_EQ(MarketIndexUtils::formatChange(0), QStringLiteral("+0.00"));
    EXPECT_EQ(MarketIndexUtils::formatChange(-0.0), QStringLiteral("+0.00"));
    EXPECT_EQ(MarketIndexUtils::formatChange(-0.004), QStringLiteral("0.00"));
    EXPECT_EQ(MarketIndexUtils::formatChange(-1.234), QStringLiteral("-1.23"));
    EXPECT_EQ(MarketIndexUtils::formatChange(12.5), QStringLiteral("+12.50"));
    EXPECT_EQ(MarketIndexUtils::getDisplayValue(12.5), QStringLiteral("12.50"));
    EXPECT_EQ(MarketIndexUtils::getDisplayValue(2650.456), QStringLiteral("2,650.46"));
    for (double value : {0.0, std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
             std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(MarketIndexUtils::getDisplayValue(value), QStringLiteral("N/A")) << value;
}

// Runs under TZ=America/New_York: the market hours are Nepal's all the same,
// and Friday and Saturday are never trading days.
TEST(MarketIndexUtils, MarketStatus_UsesNepalTimeOnTradingDays)
{
    const struct {
        int hour;
        int minute;
        bool open;
    } cases[] = {{10, 59, false}, {11, 0, true}, {14, 59, true}, {15, 0, false}};
    for (int day = 4; day <= 10; ++day) { // a Saturday to a Friday
        const bool tradingDay = day >= 5 && day <= 9; // Sunday to Thursday
        for (const auto &c : cases) {
            const QDateTime nepal(QDate(2025, 1, day), QTime(c.hour, c.minute), Qt::OffsetFromUTC, 20700);
            EXPECT_EQ(MarketIndexUtils::getMarketStatus(nepal.toUTC()),
                tradingDay && c.open ? QStringLiteral("Market Open") : QStringLiteral("Market Closed"))
                << day << " " << c.hour << ":" << c.minute;
        }
    }
    // 05:15 UTC on Sunday is 11:00 in Kathmandu (and 00:15 in New York).
    EXPECT_EQ(MarketIndexUtils::getMarketStatus(QDateTime(QDate(2025, 1, 5), QTime(5, 15), Qt::UTC)),
        QStringLiteral("Market Open"));
    // 19:00 UTC on a Friday is 00:45 on Saturday in Kathmandu, never open;
    // 05:15 UTC on a Saturday is 11:00 there, still closed.
    EXPECT_EQ(MarketIndexUtils::getMarketStatus(QDateTime(QDate(2025, 1, 11), QTime(5, 15), Qt::UTC)),
        QStringLiteral("Market Closed"));
}
