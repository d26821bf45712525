/*
 * Checks the helpers that choose which candles to draw around a pattern's day, which sample
 * picture stands for a pattern key, and how prices and pattern texts are worded. The window tests
 * build a synthetic daily series and compare index ranges. The others call the lookup functions
 * directly, with known keys and with keys that must fall to a default.
 */
#include "features/candlestick_scanner/candledrawings.h"
#include "features/candlestick_scanner/candlewords.h"

#include <gtest/gtest.h>

namespace {

using namespace tessaron;

// Counts back from the last day, so the final candle falls on it whatever the count: with 120
// candles, index 0 is 119 days earlier. The prices are constant because the window depends on
// dates and positions alone.
QList<OhlcPoint> dailyCandles(int count, QDate last = QDate(2025, 12, 4))
{
    QList<OhlcPoint> candles;
    for (int i = 0; i < count; ++i)
        candles.append({last.addDays(i - count + 1), 10.0, 12.0, 9.0, 11.0, 100});
    return candles;
}

TEST(CandleWindow, PlacesThePatternDayFourteenthAndHighlightsItsSpan)
{
    struct Case {
        const char *name;
        int count;
        // Index of the candle whose day is asked for; none stands for a day outside the series.
        std::optional<int> match;
        int span;
        // Indexes into the whole series, with end one past the last shown candle: a match at 100
        // starts 13 earlier at 87 and ends at 87 + 18 = 105.
        int start, end;
        // Counted from the window's start, both inclusive: 100 - 87 = 13 is the last, and a span
        // of three begins at 11.
        std::optional<int> first, last;
    };
    const Case cases[] = {
        {"three candles matched at 100 of 120", 120, 100, 3, 87, 105, 11, 13},
        {"early in the series", 120, 5, 2, 0, 18, 4, 5},
        {"near the end: no later candles to show", 120, 118, 1, 102, 120, 16, 16},
        {"a span over three is three", 120, 100, 7, 87, 105, 11, 13},
        {"a span at the series' start is cut", 120, 0, 3, 0, 18, 0, 0},
        {"no match: the latest 18, no highlight", 120, std::nullopt, 2, 102, 120, std::nullopt, std::nullopt},
        {"a short series shows all", 10, std::nullopt, 1, 0, 10, std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        const auto candles = dailyCandles(c.count);
        // The day in 2020 lies before every generated candle, so those cases ask for a real date
        // that finds nothing.
        const std::optional<QDate> date = c.match ? std::optional(candles.at(*c.match).date) : QDate(2020, 1, 1);
        const auto window = candlestick::candleWindow(candles, date, c.span);
        EXPECT_EQ(window.start, c.start) << c.name;
        EXPECT_EQ(window.end, c.end) << c.name;
        EXPECT_EQ(window.highlightStart, c.first) << c.name;
        EXPECT_EQ(window.highlightEnd, c.last) << c.name;
    }
}

TEST(CandleWindow, MatchesTheFirstCandleOfTheDay_AndNothingWithoutADate)
{
    auto candles = dailyCandles(5);
    // Indexes 2 and 3 now share a day; the lower one must be returned.
    candles.insert(3, candles.at(2));
    EXPECT_EQ(candlestick::matchIndex(candles, candles.at(2).date), 2);
    EXPECT_EQ(candlestick::matchIndex(candles, std::nullopt), std::nullopt);
    // Two invalid QDates compare equal, so a bare comparison would return index 1 here.
    candles[1].date = QDate();
    EXPECT_EQ(candlestick::matchIndex(candles, QDate()), std::nullopt) << "a candle without a day matches nothing";
}

TEST(PreviewCandles, SharedPicturesAreOneList_AndUnknownKeysTheDefault)
{
    // Addresses are compared, not contents: both keys must return a reference to one and the same
    // list.
    EXPECT_EQ(&candlestick::previewCandlesFor(QStringLiteral("hammer")),
        &candlestick::previewCandlesFor(QStringLiteral("hanging_man")));
    EXPECT_EQ(&candlestick::previewCandlesFor(QStringLiteral("inverted_hammer")),
        &candlestick::previewCandlesFor(QStringLiteral("shooting_star")));
    EXPECT_EQ(&candlestick::previewCandlesFor(QString()), &candlestick::previewCandlesFor(QStringLiteral("Hammer")))
        << "the match is exact: another spelling is the default";
    EXPECT_EQ(candlestick::previewCandlesFor(QStringLiteral("three_white_soldiers")).size(), 3);
    EXPECT_TRUE(candlestick::previewCandlesFor(QStringLiteral("doji")).first().doji);
}

// The last close reads as every chart's price marks do: Indian grouping, no units.
TEST(ShortPrice, ReadsAsTheChartAxisDoes)
{
    // Indian grouping sets off the last three digits, then pairs. Fractions are rounded to whole
    // numbers, so 45.62 reads 46.
    EXPECT_EQ(candlestick::shortPrice(123456), QStringLiteral("1,23,456"));
    EXPECT_EQ(candlestick::shortPrice(12345.6), QStringLiteral("12,346"));
    EXPECT_EQ(candlestick::shortPrice(512.4), QStringLiteral("512"));
    EXPECT_EQ(candlestick::shortPrice(45.62), QStringLiteral("46"));
}

TEST(CandleWords, InsightsAndTheirFallbacks)
{
    EXPECT_EQ(CandleWords::candleSpan(QStringLiteral("three_white_soldiers")), 3);
    EXPECT_EQ(CandleWords::candleSpan(QStringLiteral("odd_shape")), 1);
    EXPECT_EQ(CandleWords::candleCount(1), QStringLiteral("1 candle"));
    EXPECT_EQ(CandleWords::meaning(QStringLiteral("odd_shape"), QStringLiteral("Odd Shape"), QStringLiteral("Bearish")),
        QStringLiteral("Odd Shape is a bearish candlestick signal. Confirm it with the next session before acting."));
    EXPECT_EQ(CandleWords::patternText({{QStringLiteral("key"), QStringLiteral("odd")},
                  {QStringLiteral("bias"), QStringLiteral("bullish")}}),
        QStringLiteral("Pattern signal for bullish market context."));
    // The market's day, not the machine's: 20:00 UTC is already the next day in Nepal.
    EXPECT_EQ(CandleWords::day(QDateTime(QDate(2025, 3, 4), QTime(20, 0), Qt::UTC)), QStringLiteral("Mar 5"));
}

} // namespace
