/*
 * Checks the small rules behind the trending desk: how a period is titled, which offered choice is
 * highlighted for a value that is not offered, and when the options shown differ from those
 * applied.
 */
#include "features/trending_stocks/trendingdesk.h"
#include "features/trending_stocks/trendingmodels.h"

#include <QVariantMap>

#include <gtest/gtest.h>

#include <limits>

using namespace tessaron;

TEST(TrendingDesk, PeriodTitlesAndTheNearestChoices)
{
    // The last pair has no name of its own and is titled by its number of sessions.
    const std::pair<int, const char *> titles[] = {{1, "Latest session"}, {5, "Last week"}, {10, "Last 2 weeks"},
        {20, "Last month"}, {60, "Last 3 months"}, {15, "Last 15 sessions"}};
    for (const auto &[days, title] : titles)
        EXPECT_EQ(trendingPeriodTitle(days), QString::fromLatin1(title)) << days;

    // For example, 75 is 25 away from both 50 and 100 and takes 50, while 76 is nearer to 100.
    // Values beyond the ends take the end.
    const std::pair<int, int> limits[] = {{20, 10}, {40, 30}, {30, 30}, {75, 50}, {76, 100}, {1, 10}, {500, 100}};
    for (const auto &[limit, shown] : limits)
        EXPECT_EQ(trendingNearestLimit(limit), shown) << limit << ": the smaller on a tie";

    // Here 40 lies 20 from both 20 and 60, so it takes 20.
    const std::pair<int, int> windows[] = {{3, 1}, {4, 5}, {15, 10}, {40, 20}, {41, 60}, {90, 60}};
    for (const auto &[days, shown] : windows)
        EXPECT_EQ(trendingNearestPeriodDays(days), shown) << days << ": the shorter on a tie";
}

TEST(TrendingDesk, SameOptionsIgnoresTheWindow_AnyOtherDifferenceMakesThePaneDirty)
{
    TrendingQuery applied;
    applied.filters = {{QStringLiteral("peMax"), 25}};
    TrendingQuery shown = applied;
    shown.windowDays = 60;
    EXPECT_TRUE(trendingSameOptions(shown, applied)) << "the period applies at once, never pending";

    shown = applied;
    shown.minTxns = 200;
    EXPECT_FALSE(trendingSameOptions(shown, applied));
    shown.minTxns = applied.minTxns;
    EXPECT_TRUE(trendingSameOptions(shown, applied)) << "back to the applied value: nothing to apply";
    shown.filters.insert(QStringLiteral("epsMin"), 0.01);
    EXPECT_FALSE(trendingSameOptions(shown, applied));
    shown = applied;
    // NaN is unequal even to itself, so comparing a query with itself fails here.
    shown.minTurnover = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(trendingSameOptions(shown, shown)) << "a turnover that is no number never matches";
}
