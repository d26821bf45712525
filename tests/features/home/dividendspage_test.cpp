/*
 * Checks the choice of fiscal years, the state of the dividends page and its number texts. The
 * year tests pass dates directly, while the page state takes them from a fake clock that the test
 * moves forward by hand.
 */
#include "features/home/dividendspage.h"

#include "fakeclock.h"

#include <gtest/gtest.h>

using namespace tessaron;

TEST(FiscalYearOptions, FourYearsNewestFirst_TurningOnTheFirstOfJuly)
{
    // From July the newest year offered ends in the current year; before July it ends a year
    // earlier, so March 2026 starts at 2024/2025.
    EXPECT_EQ(FiscalYearOptions::recentYears(QDate(2026, 12, 18)),
        (QStringList {"2025/2026", "2024/2025", "2023/2024", "2022/2023"}));
    EXPECT_EQ(FiscalYearOptions::recentYears(QDate(2026, 3, 1)),
        (QStringList {"2024/2025", "2023/2024", "2022/2023", "2021/2022"}));
    EXPECT_EQ(FiscalYearOptions::recentYears(QDate(2026, 6, 30)).first(), QStringLiteral("2024/2025"));
    EXPECT_EQ(FiscalYearOptions::recentYears(QDate(2026, 7, 1)).first(), QStringLiteral("2025/2026"));
}

TEST(DividendLeaderboardPageState, OneCardOpenAtATime_KeyedBySymbol)
{
    // 2026-06-30 18:15 UTC is 00:00 on 1 July in Nepal, whatever the device's zone; a minute before is June.
    auto clock = std::make_shared<test::FakeClock>(QDateTime(QDate(2026, 6, 30), QTime(18, 14), Qt::UTC));
    DividendLeaderboardPageState state(clock);
    EXPECT_EQ(state.fiscalYears().first(), QStringLiteral("2024/2025"));
    clock->advance(std::chrono::minutes(1));
    // The state consults the clock again here: 18:14 UTC plus 5:45 was 23:59 on 30 June, and one
    // minute more crosses into July.
    EXPECT_EQ(state.fiscalYears().first(), QStringLiteral("2025/2026")) << "Nepal's new fiscal year";

    state.toggle(QStringLiteral("NABIL"));
    EXPECT_EQ(state.expandedSymbol(), QStringLiteral("NABIL"));
    state.toggle(QStringLiteral("NICA"));
    EXPECT_EQ(state.expandedSymbol(), QStringLiteral("NICA")) << "another card closes the first";
    state.toggle(QStringLiteral("NICA"));
    EXPECT_EQ(state.expandedSymbol(), QString()) << "the open card closes";
}

TEST(DividendText, Figures)
{
    EXPECT_EQ(DividendText::percentText(15), QStringLiteral("15.00%"));
    EXPECT_EQ(DividendText::percentText(0), QStringLiteral("0.00%"));
    // Thousands are grouped and the third decimal is rounded, so .456 becomes .46.
    EXPECT_EQ(DividendText::priceText(1250.456), QStringLiteral("1,250.46"));
}
