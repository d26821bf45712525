/*
 * Checks the chart logic that needs no painting. Candles and indicator histories are built by
 * hand, and the aligned records, events, texts and glossary entries derived from them are compared
 * with literal values. The stages share one index: aligned records have one entry per candle, so
 * the index in a cross or divergence names a candle, and ages in the texts count records. Each
 * test builds the input of its own stage directly, so a failure points at one stage. The expected
 * sentences are exact, so a change of wording has to be made here too.
 */
#include "features/chart/indicatorchartevents.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

const QDate kDay(2025, 3, 3);

// Candle i opens at 100 + i, peaks at 102 + i, bottoms at 99 + i and closes at 101 + i, one day
// after the candle before it. The four prices of a candle differ, so a test can tell which one was
// used.
QList<OhlcPoint> candles(int n)
{
    QList<OhlcPoint> points;
    for (int i = 0; i < n; ++i)
        points.append(OhlcPoint {kDay.addDays(i), 100.0 + i, 102.0 + i, 99.0 + i, 101.0 + i, 1000, false});
    return points;
}

// A std::nullopt stays in the list as a record without a value, which is how a test puts a gap at
// a chosen index. Divergences start out empty; a test that needs one sets it afterwards.
QList<RsiSeriesPoint> rsiValues(const QList<std::optional<double>> &values)
{
    QList<RsiSeriesPoint> points;
    for (const auto &value : values)
        points.append({value, std::nullopt});
    return points;
}

// Each pair is MACD first, signal second. Histogram and divergence stay empty because crosses are
// decided by the two lines alone.
QList<MacdSeriesPoint> macdPairs(const QList<std::pair<std::optional<double>, std::optional<double>>> &pairs)
{
    QList<MacdSeriesPoint> points;
    for (const auto &[macd, signal] : pairs)
        points.append({macd, signal, std::nullopt, std::nullopt});
    return points;
}

// The periods reappear in the expected texts: 14 gives "RSI 14" here, and 9 and 21 give "EMA 9"
// and "EMA 21" for the config below.
const IndicatorChartConfig rsi14 = IndicatorChartConfig::rsi(14);
const IndicatorChartConfig ema921 = IndicatorChartConfig::ema(QStringLiteral("ema"), 9, 21, QStringLiteral("bullish"));

} // namespace

// An RSI config without a signal gets "any" as the last piece of its key. A moving average's key
// holds the kind and both periods but no direction, so a bullish and a bearish SMA 20 / 50 share
// one key.
TEST(IndicatorChartConfig, LabelsAndRequestKeyParts)
{
    EXPECT_EQ(rsi14.label(), QStringLiteral("RSI 14"));
    EXPECT_EQ(rsi14.keyPart(), QStringLiteral("rsi_14_any"));
    EXPECT_EQ(IndicatorChartConfig::rsi(7, QStringLiteral("oversold")).keyPart(), QStringLiteral("rsi_7_oversold"));
    const auto macd = IndicatorChartConfig::macd(QStringLiteral("bullish_crossover"));
    EXPECT_EQ(macd.label(), QStringLiteral("MACD"));
    EXPECT_EQ(macd.keyPart(), QStringLiteral("macd_bullish_crossover_any"));
    const auto sma = IndicatorChartConfig::ema(QStringLiteral("sma"), 20, 50, QStringLiteral("bearish"));
    EXPECT_EQ(sma.label(), QStringLiteral("SMA 20 / 50"));
    EXPECT_EQ(sma.fastLabel(), QStringLiteral("SMA 20"));
    EXPECT_EQ(sma.keyPart(), QStringLiteral("ema_sma_20_50")) << "the direction takes no part";
}

// Alignment matches by date and keeps the candle's index, so record i belongs to candle i. A
// candle without a point gets an empty record; leaving it out would shift the records after it.
TEST(IndicatorAlignment, OneRecordPerCandle_ByDay_LaterPointWins)
{
    const QList<OhlcPoint> points = candles(3);
    EXPECT_EQ(alignRsiToCandles(points, nullptr), QList<RsiSeriesPoint>(3)) << "no history: empty records";

    RsiSeriesResponse history;
    // Four points meet three candles: the first falls away, candle 0 gets 40, candle 1 gets
    // nothing, and candle 2 ends with 60 instead of 55.
    history.points = {{kDay.addDays(-1), 10, std::nullopt}, // no candle that day
        {kDay, 40, QStringLiteral("bullish_divergence")}, {kDay.addDays(2), 55, std::nullopt},
        {kDay.addDays(2), 60, std::nullopt}};
    const QList<RsiSeriesPoint> aligned = alignRsiToCandles(points, &history);
    ASSERT_EQ(aligned.size(), 3);
    EXPECT_EQ(aligned.at(0), (RsiSeriesPoint {40, QStringLiteral("bullish_divergence")}));
    EXPECT_EQ(aligned.at(1), RsiSeriesPoint()) << "a candle without a point";
    EXPECT_EQ(aligned.at(2).rsi, 60) << "the later point of a day wins";

    // An invalid date matches no point, so candle 0 loses the 40 it had above.
    QList<OhlcPoint> undated = points;
    undated[0].date = QDate();
    EXPECT_EQ(alignRsiToCandles(undated, &history).at(0), RsiSeriesPoint());

    EmaSeriesResponse ema;
    // The 500 between the date and the averages does not reach the aligned record, which holds the
    // two averages.
    ema.points = {{kDay.addDays(1), 500, 101.5, 99.5}};
    EXPECT_EQ(alignEmaToCandles(points, &ema).at(1), (EmaSeriesPoint {101.5, 99.5}));
    MacdSeriesResponse macd;
    macd.points = {{kDay, 1, 2, -1, QStringLiteral("bearish_divergence")}};
    EXPECT_EQ(
        alignMacdToCandles(points, &macd).at(0), (MacdSeriesPoint {1, 2, -1, QStringLiteral("bearish_divergence")}));
}

// A marker is {index, bullish}. An empty record ends a run, so bull, bull, empty, bull marks 0 and
// 3, while a change of direction starts a new run at once.
TEST(IndicatorEvents, DivergenceMarkersAtTheStartOfEachRun)
{
    const auto texts = [](const QList<std::optional<QString>> &divergences) {
        QList<RsiSeriesPoint> points;
        for (const auto &d : divergences)
            points.append({50, d});
        return points;
    };
    const QString bull = QStringLiteral("bullish_divergence");
    const QString bear = QStringLiteral("bearish_divergence");
    EXPECT_EQ(detectRsiDivergences(texts({bull, bull, std::nullopt, bull})),
        (QList<RsiDivergenceMarker> {{0, true}, {3, true}}));
    EXPECT_EQ(detectRsiDivergences(texts({bull, bear, bull})),
        (QList<RsiDivergenceMarker> {{0, true}, {1, false}, {2, true}}));
    // The text "none" opens no run, so the first marker is at 1, and the repeated bear at 2 adds
    // nothing.
    EXPECT_EQ(
        detectRsiDivergences(texts({QStringLiteral("none"), bear, bear})), (QList<RsiDivergenceMarker> {{1, false}}));
}

// The detectors remember the side of the last complete record and report a change of side as
// {index, upward}. A record with a missing value leaves that side alone, so below at 0, a gap at 1
// and above at 2 give one cross at 2.
TEST(IndicatorEvents, CrossesSkipIncompleteRecords_AndEqualCountsAsAbove)
{
    EXPECT_EQ(detectMacdCrosses(macdPairs({{1, 2}, {std::nullopt, 1}, {3, 2}})), (QList<MacdCrossEvent> {{2, true}}));
    EXPECT_EQ(detectMacdCrosses(macdPairs({{1, 2}, {2, 2}})), (QList<MacdCrossEvent> {{1, true}}));
    // The first record is above, so the cross at 1 is downward; 2 stays below and gives no event,
    // and 3 crosses back up.
    EXPECT_EQ(detectMacdCrosses(macdPairs({{3, 2}, {1, 2}, {1, 2}, {5, 2}})),
        (QList<MacdCrossEvent> {{1, false}, {3, true}}));
    EXPECT_EQ(detectEmaCrosses({{1, 2}, {std::nullopt, std::nullopt}, {2, 2}}), (QList<EmaCrossEvent> {{2, true}}));
    EXPECT_TRUE(detectEmaCrosses({{1, 2}}).isEmpty()) << "the first usable record only sets the state";
}

// Both outer thresholds are inclusive: exactly 70 is overbought and exactly 30 is oversold. The
// midline value 50 belongs to the upper neutral half.
TEST(IndicatorCopy, Rsi_ZonesAtTheirThresholds_AndNotEnoughHistory)
{
    const BeginnerCopy none = rsiCopyFor(rsi14, QList<RsiSeriesPoint>(4));
    EXPECT_EQ(none.tone, QStringLiteral("neutral"));
    EXPECT_EQ(none.summary, QStringLiteral("Not enough history yet for RSI 14 on this stock."));
    EXPECT_EQ(none.whyTitle, QStringLiteral("Why this matched"));

    // The 49.96 row shows that the zone is chosen from the unrounded value: the text prints 50.0
    // yet says lower neutral.
    const struct {
        double value;
        const char *tone;
        const char *summary;
        const char *title;
    } cases[] = {
        {70, "bearish",
            "RSI is at 70.0 — overbought territory. Pullback risk is elevated; many traders trim positions here.",
            "Overbought — caution above 70"},
        {30, "bullish",
            "RSI is at 30.0 — oversold territory. Bounce potential is elevated; many traders look for entries here.",
            "Oversold — bounce potential below 30"},
        {50, "bullish", "RSI is at 50.0 — upper neutral territory.", "Bullish drift — RSI above midline"},
        {49.96, "bearish", "RSI is at 50.0 — lower neutral territory.", "Bearish drift — RSI below midline"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        const BeginnerCopy copy = rsiCopyFor(rsi14, rsiValues({std::nullopt, c.value, std::nullopt}));
        EXPECT_EQ(copy.tone, QString::fromUtf8(c.tone));
        // The texts hold a dash outside ASCII, so they are decoded as UTF-8; read byte by byte it
        // would become several characters.
        EXPECT_EQ(copy.summary, QString::fromUtf8(c.summary)) << "the last record with a value is read";
        EXPECT_EQ(copy.whyTitle, QString::fromUtf8(c.title));
    }

    QList<RsiSeriesPoint> divergent = rsiValues({45});
    divergent[0].divergence = QStringLiteral("bullish_divergence");
    EXPECT_TRUE(rsiCopyFor(rsi14, divergent)
                    .whyBody.endsWith(QStringLiteral("\n\nBullish divergence: price made a new low but RSI did not. "
                                                     "Often an early warning of a reversal up.")));
}

// The three latest records are compared with the three before them, which is why six are needed.
// The change must be more than 2 points: 60 to 61.9 adds no sentence, 60 to 62.1 reads as rising.
TEST(IndicatorCopy, Rsi_MomentumNeedsSixRecords_AndMoreThanTwoPoints)
{
    EXPECT_EQ(rsiCopyFor(rsi14, rsiValues({60, 60, 60, 62.1, 62.1})).summary,
        QStringLiteral("RSI is at 62.1 — upper neutral territory."))
        << "five records";
    EXPECT_EQ(rsiCopyFor(rsi14, rsiValues({60, 60, 60, 61.9, 61.9, 61.9})).summary,
        QStringLiteral("RSI is at 61.9 — upper neutral territory."));
    EXPECT_EQ(rsiCopyFor(rsi14, rsiValues({60, 60, 60, 62.1, 62.1, 62.1})).summary,
        QStringLiteral("RSI is at 62.1 — upper neutral territory. RSI is rising — momentum is picking up."));
    // The gap leaves two values in the earlier window, which is enough. 60 to 55 reads as falling
    // even though 55 is still in the upper half.
    EXPECT_EQ(rsiCopyFor(rsi14, rsiValues({60, 60, std::nullopt, 55, 55, 55})).summary,
        QStringLiteral("RSI is at 55.0 — upper neutral territory. RSI is falling — momentum is cooling off."));
    EXPECT_EQ(rsiCopyFor(rsi14, rsiValues({60, std::nullopt, std::nullopt, 55, 55, 55})).summary,
        QStringLiteral("RSI is at 55.0 — upper neutral territory."))
        << "each window needs two values";
}

// The cross events are passed in ready made and need not agree with the records, so the age
// sentence can be tested on lines that never cross.
TEST(IndicatorCopy, Macd_CrossAgeAndHistogram)
{
    // MACD 2 over signal 1 with a constant histogram: the side and the zero line are settled, and
    // the unchanging histogram adds no sentence of its own.
    const auto line = [](int n, double histogram = 1) {
        QList<MacdSeriesPoint> points;
        for (int i = 0; i < n; ++i)
            points.append({2, 1, histogram, std::nullopt});
        return points;
    };
    EXPECT_EQ(macdCopyFor({}, QList<MacdSeriesPoint>(3)).summary,
        QStringLiteral("Not enough history yet for MACD on this stock."));

    // The age is the last index less the index of the cross: in 31 records a cross at 9 is 30 - 9
    // = 21 days old and is still mentioned, while one at 8 is 22 and is dropped.
    const BeginnerCopy days21 = macdCopyFor({{9, true}}, line(31));
    EXPECT_EQ(days21.tone, QStringLiteral("bullish"));
    EXPECT_EQ(days21.summary,
        QStringLiteral("MACD sits above its signal line — buyers in control. Both lines are above the zero line, "
                       "confirming an uptrend. Last bullish crossover was 21 days ago."));
    EXPECT_EQ(macdCopyFor({{8, true}}, line(31)).summary,
        QStringLiteral("MACD sits above its signal line — buyers in control. Both lines are above the zero line, "
                       "confirming an uptrend."))
        << "22 candles back: no crossover sentence";
    EXPECT_TRUE(
        macdCopyFor({{4, false}}, line(5)).summary.endsWith(QStringLiteral("Last bearish crossover was today.")));

    // Records 0 to 2 lose their histogram and 3 to 5 keep 1 each, so a recent sum of 3 is set
    // against an earlier sum of nothing.
    QList<MacdSeriesPoint> growing = line(6);
    for (int i = 0; i < 3; ++i)
        growing[i].histogram.reset();
    EXPECT_TRUE(
        macdCopyFor({}, growing).summary.endsWith(QStringLiteral("Histogram is expanding — momentum is building.")))
        << "no earlier histogram: any recent sum expands";
    QList<MacdSeriesPoint> gap = line(6);
    gap[4].histogram.reset();
    gap[4].macd = -1;
    gap[4].signal = 0;
    EXPECT_FALSE(macdCopyFor({}, gap).summary.contains(QStringLiteral("Histogram")))
        << "the last three records need a histogram each";

    // The last record decides. MACD at -1 under a signal of exactly 0 already gets the downtrend
    // wording, so the signal line need not be below zero.
    QList<MacdSeriesPoint> below = line(3);
    below[2] = {-1, 0, -1, QStringLiteral("bearish_divergence")};
    const BeginnerCopy bearish = macdCopyFor({}, below);
    EXPECT_EQ(bearish.whyTitle, QStringLiteral("Bearish momentum — MACD trailing signal"));
    EXPECT_TRUE(bearish.summary.contains(QStringLiteral("confirming a downtrend")));
    EXPECT_TRUE(bearish.whyBody.endsWith(QStringLiteral("This often precedes a pullback.")));
}

// The bullish or bearish state needs both averages in the last record. The price sentence needs
// just the fast average and a price, so it can stand alone: 100 against 10 reads as above EMA 9.
TEST(IndicatorCopy, MovingAverages_StateCrossesAndPrice)
{
    const BeginnerCopy neutral = emaCopyFor(ema921, {}, 100, {{10, std::nullopt}});
    EXPECT_EQ(neutral.tone, QStringLiteral("neutral"));
    EXPECT_EQ(neutral.whyTitle, QStringLiteral("Trend forming"));
    EXPECT_EQ(neutral.summary, QStringLiteral("Price is currently above EMA 9."));
    EXPECT_EQ(emaCopyFor(ema921, {}, std::nullopt, {{std::nullopt, 5}}).summary,
        QStringLiteral("No clear EMA 9 / EMA 21 signal yet for this stock."));

    QList<EmaSeriesPoint> points(41, EmaSeriesPoint {101, 100});
    const BeginnerCopy bullish = emaCopyFor(ema921, {{0, true}}, 101, points);
    EXPECT_EQ(bullish.tone, QStringLiteral("bullish"));
    EXPECT_EQ(bullish.summary,
        QStringLiteral("EMA 9 sits above EMA 21 — bullish territory. Last bullish cross was 40 days ago."))
        << "no upper limit on the age; a price equal to the fast line says nothing";
    // Changing the last record alone turns the state bearish. The age 40 - 39 = 1 takes the
    // singular "day", and 98 under the fast average of 99 brings in the price sentence.
    points.last() = {99, 100};
    EXPECT_EQ(emaCopyFor(ema921, {{39, false}}, 98, points).summary,
        QStringLiteral("EMA 9 sits below EMA 21 — bearish territory. Last bearish cross was 1 day ago. Price is "
                       "currently below EMA 9."));

    QList<OhlcPoint> last = candles(2);
    // Candle 1 loses its close of 102, so the result is its high of 103 and not the close of
    // candle 0.
    last[1].close.reset();
    EXPECT_EQ(lastPrice(last), last[1].high) << "a last candle without a close gives its high";
}

// The candle entry leads, and the config's kind and periods are written into the titles and bodies
// after it. The sizes are asserted before at() is used because at() needs an index that exists.
TEST(IndicatorGlossary, CandlesFirstThenTheIndicatorsEntries)
{
    const QList<GlossaryEntry> rsi = glossaryEntriesFor(rsi14);
    ASSERT_EQ(rsi.size(), 6);
    EXPECT_EQ(rsi.at(0).title, QStringLiteral("Candles"));
    EXPECT_EQ(rsi.at(1).title, QStringLiteral("RSI 14 line"));
    EXPECT_TRUE(rsi.at(1).body.contains(QStringLiteral("over the last 14 trading days")));
    EXPECT_EQ(glossaryEntriesFor(IndicatorChartConfig::macd(QStringLiteral("above_zero"))).size(), 7);
    const QList<GlossaryEntry> sma
        = glossaryEntriesFor(IndicatorChartConfig::ema(QStringLiteral("sma"), 20, 50, QStringLiteral("bullish")));
    ASSERT_EQ(sma.size(), 5);
    EXPECT_EQ(sma.at(1).title, QStringLiteral("SMA 20 — Fast line"));
    EXPECT_EQ(sma.at(2).body,
        QStringLiteral(
            "A smoothed average of the last 50 closing prices. Lags behind, showing the longer-term trend."));
}
