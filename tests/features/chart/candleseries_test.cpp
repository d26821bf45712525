/*
 * Checks how a live price tick changes a candle series, and the timeframe table and bucket
 * arithmetic behind it. applyLiveTick compares the tick's bucket with that of the last candle: a
 * later bucket opens a new bar, anything else grows the last one. Buckets are five minutes, Nepal
 * days or weeks from Sunday to Saturday, depending on the timeframe. A series is treated as a
 * value, so each change yields a new series and the source stays as it was.
 */
#include "charttesting.h"
#include "features/chart/candleseries.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

using test::nepal;

// The default volume of 500 is not zero, so a test can tell a grown bar, which keeps it, from a
// new one, which starts at 0.
Candle bar(QDateTime time, double open, double high, double low, double close, double volume = 500)
{
    return {std::move(time), open, high, low, close, volume, false};
}

const QDate Sunday(2025, 1, 5);

} // namespace

TEST(ApplyLiveTick, BucketEdges_GrowOrOpenTheRightBar)
{
    const struct {
        const char *name;
        CandleTimeframe timeframe;
        QDateTime last; // the last candle's start
        QDateTime tick;
        bool opensBar;
        // Read only when opensBar is true; the other cases leave it empty.
        QDateTime newStart;
    } cases[] = {
        {"5-minute, last second of the bar", CandleTimeframe::oneDay, nepal(Sunday, {11, 0}),
            nepal(Sunday, {11, 4, 59}), false, {}},
        {"5-minute, first second of the next bar", CandleTimeframe::oneDay, nepal(Sunday, {11, 0}),
            nepal(Sunday, {11, 5}), true, nepal(Sunday, {11, 5})},
        {"5-minute, several bars later", CandleTimeframe::oneDay, nepal(Sunday, {11, 0}), nepal(Sunday, {11, 17, 30}),
            true, nepal(Sunday, {11, 15})},
        {"5-minute, a tick before the last bar", CandleTimeframe::oneDay, nepal(Sunday, {11, 10}),
            nepal(Sunday, {11, 2}), false, {}},
        {"daily, later the same Nepal day", CandleTimeframe::oneWeek, nepal(Sunday, {0, 0}), nepal(Sunday, {14, 59}),
            false, {}},
        {"daily, last minute of the Nepal day", CandleTimeframe::oneMonth, nepal(Sunday, {0, 0}),
            nepal(Sunday, {23, 59, 59}), false, {}},
        {"daily, the next Nepal day", CandleTimeframe::threeMonths, nepal(Sunday, {0, 0}),
            nepal(Sunday.addDays(1), {11, 0}), true, nepal(Sunday.addDays(1), {0, 0})},
        {"daily, a bar stamped at UTC midnight, a tick the same Nepal day", CandleTimeframe::oneWeek,
            QDateTime(Sunday, QTime(0, 0), Qt::UTC), nepal(Sunday, {14, 0}), false, {}},
        {"daily, a tick just after Nepal midnight", CandleTimeframe::oneWeek, QDateTime(Sunday, QTime(0, 0), Qt::UTC),
            nepal(Sunday.addDays(1), {0, 1}), true, nepal(Sunday.addDays(1), {0, 0})},
        {"weekly, Thursday of the same week", CandleTimeframe::sixMonths, nepal(Sunday, {0, 0}),
            nepal(Sunday.addDays(4), {14, 0}), false, {}},
        {"weekly, Saturday ends the week", CandleTimeframe::oneYear, nepal(Sunday, {0, 0}),
            nepal(Sunday.addDays(6), {23, 0}), false, {}},
        {"weekly, the next Sunday", CandleTimeframe::oneYear, nepal(Sunday, {0, 0}), nepal(Sunday.addDays(7), {11, 0}),
            true, nepal(Sunday.addDays(7), {0, 0})},
        {"weekly, a bar stamped on Monday, a tick the next Sunday", CandleTimeframe::sixMonths,
            nepal(Sunday.addDays(1), {0, 0}), nepal(Sunday.addDays(7), {11, 0}), true,
            nepal(Sunday.addDays(7), {0, 0})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The bar a week earlier must come through untouched, which shows that only the end of the
        // series changes.
        const CandleSeries series(QStringLiteral("NABIL"), info(c.timeframe).label,
            {bar(c.last.addDays(-7), 90, 95, 88, 92), bar(c.last, 100, 105, 98, 101)});

        // The price of 107 lies above the last bar's high of 105, so growing must raise both high
        // and close while open 100, low 98 and volume 500 stay.
        const CandleSeries next = applyLiveTick(series, c.timeframe, {107, c.tick});

        EXPECT_EQ(series.candles().size(), 2) << "the source series is never changed";
        EXPECT_EQ(next.symbol(), series.symbol());
        EXPECT_EQ(next.label(), series.label());
        if (c.opensBar) {
            ASSERT_EQ(next.candles().size(), 3);
            EXPECT_EQ(next.candles().at(1), series.candles().at(1));
            // A tick brings a price but no volume, so the new bar has one price in all four places
            // and a volume of 0. It starts at the bucket's start, not at the tick's time.
            EXPECT_EQ(next.candles().last(), (Candle {c.newStart, 107, 107, 107, 107, 0, true}));
        } else {
            ASSERT_EQ(next.candles().size(), 2);
            // This also covers the tick that is older than the last bar: it still updates that
            // bar, and no earlier bar is inserted.
            EXPECT_EQ(next.candles().last(), (Candle {c.last, 100, 107, 98, 107, 500, true}));
        }
    }
}

TEST(ApplyLiveTick, Grow_KeepsTheHighAtEqualPrice_LowersTheLow)
{
    const QDateTime start = nepal(Sunday, {11, 0});
    const CandleSeries series(QStringLiteral("NABIL"), QStringLiteral("1D"), {bar(start, 100, 105, 98, 101)});

    const CandleSeries atHigh = applyLiveTick(series, CandleTimeframe::oneDay, {105, start.addSecs(30)});
    EXPECT_EQ(atHigh.candles().last(), (Candle {start, 100, 105, 98, 105, 500, true}));
    // The second tick is applied to the result of the first, as in a running feed, so the high of
    // 105 has to survive while low and close drop to 97.5.
    const CandleSeries below = applyLiveTick(atHigh, CandleTimeframe::oneDay, {97.5, start.addSecs(60)});
    EXPECT_EQ(below.candles().last(), (Candle {start, 100, 105, 97.5, 97.5, 500, true}));
}

// Without a last candle there is no bucket to compare with, so a tick cannot start a series. The
// result still shares the source's list.
TEST(ApplyLiveTick, EmptySeries_ComesBackUnchanged)
{
    const CandleSeries empty(QStringLiteral("NEPSE"), QStringLiteral("1D"));
    const CandleSeries next = applyLiveTick(empty, CandleTimeframe::oneDay, {2500, nepal(Sunday, {12, 0})});
    EXPECT_EQ(next, empty);
    EXPECT_TRUE(next.candles().isSharedWith(empty.candles()));
}

// The copies must own their lists, since a holder of the old series may still be reading it. The
// close of 2 in the source beside 4 in the replacement shows this.
TEST(CandleSeries, Copies_NeverShareTheSourceList)
{
    const CandleSeries series(
        QStringLiteral("NABIL"), QStringLiteral("1M"), {bar(nepal(Sunday, {0, 0}), 1, 2, 1, 2, 0)});
    const CandleSeries appended = series.withAppended(bar(nepal(Sunday.addDays(1), {0, 0}), 2, 3, 2, 3, 0));
    const CandleSeries replaced = series.withReplacedLast(bar(nepal(Sunday, {0, 0}), 1, 4, 1, 4, 0));

    EXPECT_FALSE(appended.candles().isSharedWith(series.candles()));
    EXPECT_FALSE(replaced.candles().isSharedWith(series.candles()));
    EXPECT_EQ(series.candles().size(), 1);
    EXPECT_EQ(series.candles().first().close, 2);
    EXPECT_EQ(replaced.candles().first().close, 4);
    EXPECT_FALSE(series.hasVolume());
    // Any volume above zero counts, even a fraction such as 0.5.
    EXPECT_TRUE(CandleSeries({}, {}, {bar(nepal(Sunday, {0, 0}), 1, 1, 1, 1, 0.5)}).hasVolume());
}

TEST(CandleTimeframe, Table_AndIntradayBuckets)
{
    EXPECT_EQ(info(CandleTimeframe::oneDay).resolution, QStringLiteral("5"));
    EXPECT_EQ(info(CandleTimeframe::oneYear).lookback, std::chrono::days(1825));
    EXPECT_EQ(info(CandleTimeframe::threeMonths).countback, 200);
    EXPECT_TRUE(isIntraday(CandleTimeframe::oneDay));
    EXPECT_FALSE(isIntraday(CandleTimeframe::oneWeek));
    // A numeric resolution is a number of minutes, so "30" gives 30 × 60 seconds. A letter such as
    // "W" has no fixed intraday length and gives no bucket.
    EXPECT_EQ(intradayBucket(QStringLiteral("30")), std::chrono::seconds(1800));
    EXPECT_EQ(intradayBucket(QStringLiteral("W")), std::nullopt);
    // Epoch-aligned: half-hour bars start at a quarter past or to the hour in Nepal.
    EXPECT_EQ(bucketStart(nepal(Sunday, {11, 20}), std::chrono::seconds(1800)), nepal(Sunday, {11, 15}));
    // Nepal is 5:45 ahead of UTC, so 11:50 there is 06:05 UTC. The UTC hour starts at 06:00, which
    // is 11:45 in Nepal.
    EXPECT_EQ(bucketStart(nepal(Sunday, {11, 50}), std::chrono::seconds(3600)), nepal(Sunday, {11, 45}));
}
