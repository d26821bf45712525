/*
 * Drives the chart notifier against a repository whose answers are held until the test releases
 * them, and a clock that moves only when told. That makes every overlap of loads, failures and
 * live ticks repeatable: a test starts loads, answers or fails them by index in the order it
 * wants, then reads the notifier's state.
 */
#include "fakeclock.h"
#include "features/chart/candlechartnotifier.h"
#include "features/chart/chartexceptions.h"
#include "heldcalls.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace tessaron;

namespace {

class HeldCandles : public UdfChartRepository {
public:
    QCoro::Task<CandleSeries> fetchCandles(
        QString symbol, CandleTimeframe timeframe, std::optional<int> countback) override
    {
        EXPECT_EQ(symbol, QStringLiteral("NEPSE"));
        EXPECT_EQ(countback, std::nullopt);
        // Recorded in call order, so an entry's position matches the index a test passes to answer
        // or fail.
        timeframes.append(timeframe);
        return calls.call();
    }

    test::HeldCalls<CandleSeries> calls;
    QList<CandleTimeframe> timeframes;
};

// One flat bar whose close marks the load it came from, so comparing series shows which answer was
// kept.
CandleSeries seriesOf(CandleTimeframe timeframe, double close, const QDateTime &start)
{
    return {QStringLiteral("NEPSE"), info(timeframe).label, {{start, close, close, close, close, 100, false}}};
}

class CandleChart : public ::testing::Test {
protected:
    HeldCandles repository;
    test::FakeClock clock; // Sunday 5 Jan 2025, 09:45 Nepal time
    // Taken once and not moved by later clock advances; it must stay declared after the clock it
    // reads.
    QDateTime morning = clock.now();
};

} // namespace

// Constructing the notifier is enough to start the first load. Until the answer comes, the series
// already carries the symbol and the timeframe's label, with no candles.
TEST_F(CandleChart, Start_LoadsOneDay_ShowingAnEmptyLoadingSeries)
{
    CandleChartNotifier notifier(QStringLiteral("NEPSE"), repository, clock);
    EXPECT_TRUE(notifier.loading());
    EXPECT_EQ(notifier.series(), CandleSeries(QStringLiteral("NEPSE"), QStringLiteral("1D")));
    EXPECT_EQ(repository.timeframes, QList<CandleTimeframe> {CandleTimeframe::oneDay});

    repository.calls.answer(0, seriesOf(CandleTimeframe::oneDay, 2500, morning));
    EXPECT_FALSE(notifier.loading());
    EXPECT_TRUE(notifier.hasData());

    notifier.selectTimeframe(CandleTimeframe::oneDay);
    EXPECT_EQ(repository.calls.count(), 1) << "the loaded timeframe is not asked again";
}

// Four loads are open: 0 for the day, 1 for the week, 2 for the month and 3 for the refresh. The
// newest is answered first, so each later answer is stale and must change neither the series nor
// the error, not even the failure of load 1.
TEST_F(CandleChart, NewerLoadWins_WhateverOrderTheAnswersCome)
{
    CandleChartNotifier notifier(QStringLiteral("NEPSE"), repository, clock);
    notifier.selectTimeframe(CandleTimeframe::oneWeek);
    notifier.selectTimeframe(CandleTimeframe::oneMonth);
    notifier.refresh(); // a refresh during the load
    ASSERT_EQ(repository.calls.count(), 4);

    repository.calls.answer(3, seriesOf(CandleTimeframe::oneMonth, 3, morning));
    repository.calls.answer(2, seriesOf(CandleTimeframe::oneMonth, 2, morning));
    repository.calls.fail(1, CandleChartException(QStringLiteral("late")));
    repository.calls.answer(0, seriesOf(CandleTimeframe::oneDay, 0, morning));

    EXPECT_EQ(notifier.timeframe(), CandleTimeframe::oneMonth);
    EXPECT_EQ(notifier.series(), seriesOf(CandleTimeframe::oneMonth, 3, morning));
    EXPECT_TRUE(notifier.error().isEmpty());
    EXPECT_FALSE(notifier.loading());
}

// A failed load must leave the earlier candles in place, with the exception's own text as the
// error.
TEST_F(CandleChart, FailedReload_KeepsTheSeries_AndShowsTheError)
{
    CandleChartNotifier notifier(QStringLiteral("NEPSE"), repository, clock);
    repository.calls.answer(0, seriesOf(CandleTimeframe::oneDay, 2500, morning));
    notifier.refresh();
    repository.calls.fail(1, CandleChartException(QStringLiteral("Chart could not load right now (502).")));

    EXPECT_EQ(notifier.error(), QStringLiteral("Chart could not load right now (502)."));
    EXPECT_EQ(notifier.series(), seriesOf(CandleTimeframe::oneDay, 2500, morning));
}

TEST_F(CandleChart, LiveTicks_AtMostOneEvery900Ms_NoneWhileLoading)
{
    CandleChartNotifier notifier(QStringLiteral("NEPSE"), repository, clock);
    // The loaded bar starts on the five-minute bucket of the ticks, so they update that bar.
    const QDateTime barStart = bucketStart(morning, 300s);
    notifier.onLiveTick({2600, morning});
    EXPECT_TRUE(notifier.series().isEmpty()) << "loading: nothing, and no throttle time set";

    repository.calls.answer(0, seriesOf(CandleTimeframe::oneDay, 2500, barStart));
    // The clock has not moved since the tick dropped during loading; had that one started the
    // throttle, this one would be dropped too.
    notifier.onLiveTick({2510, morning});
    EXPECT_EQ(notifier.series().candles().last().close, 2510) << "the first tick is applied at once";

    clock.advance(500ms);
    notifier.onLiveTick({2520, clock.now()});
    EXPECT_EQ(notifier.series().candles().last().close, 2510) << "within 900 ms: dropped";

    // This is 950 ms after the last applied tick but only 450 ms after the dropped one, so it
    // passes only if dropped ticks do not restart the wait.
    clock.advance(450ms);
    notifier.onLiveTick({2530, clock.now()});
    EXPECT_EQ(notifier.series().candles().last().close, 2530);
    EXPECT_TRUE(notifier.series().candles().last().isLive);
}
