/*
 * Checks the conversions between the desk's liquidity fields and the numbers a scan is sent.
 * Turnover is typed in lakhs (1 L is 100,000 rupees) and price in rupees, and both are capped on
 * the way out.
 */
#include "features/ai_watchlist/aiwatchlistdesk.h"

#include <gtest/gtest.h>

using namespace tessaron;

TEST(WatchlistDeskLiquidity, FieldsShowLakhsAndRupees_TypedValuesAreClampedBeforeTheyAreSent)
{
    EXPECT_EQ(watchlistdesk::turnoverField(500000), 5) << "500,000 shows as 5 (L)";
    EXPECT_EQ(watchlistdesk::turnoverField(250000), 2.5);
    const struct {
        double typed;
        // 150 L would be 15,000,000, so it is cut to the 100 L ceiling; zero passes through
        // unchanged.
        double turnover;
    } turnovers[] = {{5, 500000}, {0.5, 50000}, {100, 10000000}, {150, 10000000}, {0, 0}};
    for (const auto &t : turnovers)
        EXPECT_EQ(watchlistdesk::minTurnoverOf(t.typed), t.turnover) << t.typed;
    const std::pair<double, double> prices[] = {{20, 20}, {500, 500}, {700, 500}, {0, 0}};
    for (const auto &[typed, sent] : prices)
        EXPECT_EQ(watchlistdesk::minPriceOf(typed), sent) << typed;
    EXPECT_EQ(watchlistdesk::plain(20.0), 20);
    EXPECT_EQ(watchlistdesk::plain(12.345), 12.35);
}
