/*
 * Checks how indicator reads become display rows and how raw series become chart lists. JSON
 * literals are parsed into the market models, which go to the row builders for RSI, MACD,
 * Bollinger and EMA; RSI and Bollinger also take an optional live read that can replace the
 * settled figures. The row tests compare title, value, tone and status as separate fields, because
 * the tone follows the exact reading while the value is rounded. The last test covers the chart
 * side: when a series is long enough to draw, and how lists of unequal length are cut to line up.
 * The tests share only the two parsing helpers and no state.
 */
#include "features/technical_edge/edgeindicators.h"
#include "market/models/bollingerread.h"
#include "market/models/emaread.h"
#include "market/models/indicatorseries.h"
#include "market/models/liveread.h"
#include "market/models/macdread.h"
#include "market/models/rsiread.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Text that does not parse gives an empty object, which the builders treat like a read with no
// fields.
QJsonObject indicatorJson(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// A null pointer means no live read at all. Without the check it would turn into a LiveRead made
// from an empty object, and the case of an absent read would go untested.
std::optional<LiveRead> liveReadOf(const char *json)
{
    return json ? std::optional<LiveRead>(LiveRead(indicatorJson(json))) : std::nullopt;
}

TEST(EdgeIndicators, RsiThresholdsLabelsAndLiveChoice)
{
    struct Case {
        const char *settled;
        const char *live;
        const char *title;
        const char *value;
        const char *tone;
        const char *status;
        bool isLive;
        std::optional<double> change;
    };
    // The tone turns to loss at 70 and to gain at 30, both included, and 50 is where the zone name
    // changes from bearish to bullish. A zoneLabel replaces the status but not the tone, so 75
    // with "Cooling" is still loss. The period is 14 unless sent. When the live read is used, the
    // title still has the settled period, here 21, while the value comes from the live text
    // "61.25" and rounds up to 61.3.
    const Case cases[] = {
        {R"({"value":70})", nullptr, "RSI 14", "70.0", "loss", "Overbought", false, {}},
        {R"({"value":30,"period":9})", nullptr, "RSI 9", "30.0", "gain", "Oversold", false, {}},
        {R"({"value":50})", nullptr, "RSI 14", "50.0", "neutral", "Bullish Zone", false, {}},
        {R"({"value":49.9})", nullptr, "RSI 14", "49.9", "neutral", "Bearish Zone", false, {}},
        // Toned and named on the reading itself, whatever its one decimal shows.
        {R"({"value":69.96})", nullptr, "RSI 14", "70.0", "neutral", "Bullish Zone", false, {}},
        {R"({"value":30.04})", nullptr, "RSI 14", "30.0", "neutral", "Bearish Zone", false, {}},
        {R"({"value":49.96})", nullptr, "RSI 14", "50.0", "neutral", "Bearish Zone", false, {}},
        {R"({"value":75,"zoneLabel":"Cooling"})", nullptr, "RSI 14", "75.0", "loss", "Cooling", false, {}},
        {R"({})", nullptr, "RSI 14", "--", "muted", "", false, {}},
        // The live read without a value leaves the row on the settled read.
        {R"({"value":40})", R"({"isLive":true,"rsi":{"rsiChange":2}})", "RSI 14", "40.0", "neutral", "Bearish Zone",
            false, {}},
        {R"({"value":40,"period":21})", R"({"isLive":true,"rsi":{"value":"61.25","rsiChange":-0.3}})", "RSI 21", "61.3",
            "neutral", "Bullish Zone", true, -0.3},
        // A closed market ignores the live read.
        {R"({"value":40})", R"({"isLive":false,"rsi":{"value":80}})", "RSI 14", "40.0", "neutral", "Bearish Zone",
            false, {}},
    };
    for (const Case &c : cases) {
        const EdgeIndicatorRow row = edgeRsiRow(RsiRead(indicatorJson(c.settled)), liveReadOf(c.live));
        EXPECT_EQ(row.title, QLatin1String(c.title)) << c.settled;
        EXPECT_EQ(row.value, QLatin1String(c.value)) << c.settled;
        EXPECT_EQ(row.tone, QLatin1String(c.tone)) << c.settled;
        EXPECT_EQ(row.status, QLatin1String(c.status)) << c.settled;
        // The row counts as live only if the live figure was really used; an open market with no
        // RSI value in the live read is not enough.
        EXPECT_EQ(row.live, c.isLive) << c.settled;
        // The change is passed on unrounded, so -0.3 from the JSON equals the literal exactly and
        // no tolerance is needed. Rows on the settled read have none, even if the live read sent
        // one.
        EXPECT_EQ(row.change, c.change) << c.settled;
    }
}

TEST(EdgeIndicators, RsiNotesFallBackToTheSettledRead)
{
    const RsiRead settled(indicatorJson(
        R"({"value":40,"interpretation":"Settled words","divergence":"bearish","divergenceLabel":"Bearish divergence"})"));
    // The live read brings a value and nothing else. The figure must come from it, while the
    // interpretation and the divergence warning must still come from the settled read instead of
    // going blank.
    const EdgeIndicatorRow row = edgeRsiRow(settled, liveReadOf(R"({"isLive":true,"rsi":{"value":45}})"));
    EXPECT_TRUE(row.live);
    EXPECT_EQ(row.interpretation, QStringLiteral("Settled words"));
    EXPECT_EQ(row.warning, settled.divergenceLabel());
}

// The builders take different models, so the table holds finished rows and the failure message
// names title and value instead of the JSON. For EMA, the days since a cross take the place of the
// direction word: "3d since cross" rather than "Bearish". Missing fast and slow periods leave the
// title as "EMA /", and a missing direction is toned loss even without a gap figure.
TEST(EdgeIndicators, MacdBollingerAndEmaRows)
{
    struct Case {
        EdgeIndicatorRow row;
        const char *title;
        const char *value;
        const char *tone;
        const char *status;
    };
    // The MACD tone is gain only above 0, so a histogram of exactly 0 is loss. Its status comes
    // from the aboveZero field, not the histogram, which is why 0.004 reads gain and "Below zero"
    // together; a crossover text goes before both. Bollinger shows percentB times 100 and tones it
    // gain below 0 and loss from 1: 0.996 shows as 100% but stays neutral, and -0.004 shows as 0%
    // but is gain. A squeeze is named ahead of a breakout. A live percentB of 0.9 replaces the
    // settled 0.5, while the period 30 stays.
    const Case cases[] = {
        {edgeMacdRow(MacdRead(indicatorJson(R"({"histogram":0})"))), "MACD", "0.00", "loss", "Below zero"},
        {edgeMacdRow(MacdRead(indicatorJson(R"({"histogram":1.234,"crossover":"bullish cross"})"))), "MACD", "1.23",
            "gain", "Bullish cross"},
        {edgeMacdRow(MacdRead(indicatorJson(R"({"aboveZero":true})"))), "MACD", "--", "muted", "Above zero"},
        // The colour reads the figure itself; one too small to show is written without a minus.
        {edgeMacdRow(MacdRead(indicatorJson(R"({"histogram":0})"))), "MACD", "0.00", "loss", "Below zero"},
        {edgeMacdRow(MacdRead(indicatorJson(R"({"histogram":0.004})"))), "MACD", "0.00", "gain", "Below zero"},
        {edgeMacdRow(MacdRead(indicatorJson(R"({"histogram":-0.004})"))), "MACD", "0.00", "loss", "Below zero"},
        {edgeBollRow(BollingerRead(indicatorJson(R"({"percentB":0.996})")), std::nullopt), "Bollinger 20", "100%",
            "neutral", "Inside bands"},
        {edgeBollRow(BollingerRead(indicatorJson(R"({"percentB":0.004})")), std::nullopt), "Bollinger 20", "0%",
            "neutral", "Inside bands"},
        {edgeBollRow(BollingerRead(indicatorJson(R"({"percentB":-0.004})")), std::nullopt), "Bollinger 20", "0%",
            "gain", "Inside bands"},
        {edgeBollRow(BollingerRead(indicatorJson(R"({"percentB":-0.12})")), std::nullopt), "Bollinger 20", "-12%",
            "gain", "Inside bands"},
        {edgeBollRow(BollingerRead(indicatorJson(R"({"percentB":1.0})")), std::nullopt), "Bollinger 20", "100%", "loss",
            "Inside bands"},
        {edgeBollRow(
             BollingerRead(indicatorJson(R"({"percentB":-0.12,"period":10,"breakoutDown":true})")), std::nullopt),
            "Bollinger 10", "-12%", "gain", "Broke down"},
        {edgeBollRow(
             BollingerRead(indicatorJson(R"({"percentB":0.5,"squeeze":true,"breakoutUp":true})")), std::nullopt),
            "Bollinger 20", "50%", "neutral", "Squeeze"},
        {edgeBollRow(BollingerRead(indicatorJson(R"({"percentB":0.5,"period":30})")),
             liveReadOf(R"({"isLive":true,"bollinger":{"percentB":0.9,"breakoutUp":true}})")),
            "Bollinger 30", "90%", "neutral", "Broke up"},
        {edgeEmaRow(EmaRead(indicatorJson(R"({"fast":9,"slow":21,"gapPct":1.26,"direction":"uptrend"})"))), "EMA 9/21",
            "1.3%", "gain", "Uptrend"},
        {edgeEmaRow(EmaRead(indicatorJson(R"({"gapPct":-0.4,"direction":"bearish","daysSinceCross":3})"))), "EMA /",
            "-0.4%", "loss", "3d since cross"},
        {edgeEmaRow(EmaRead(indicatorJson(R"({})"))), "EMA /", "--", "loss", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.row.title, QLatin1String(c.title)) << c.title << " " << c.value;
        EXPECT_EQ(c.row.value, QLatin1String(c.value)) << c.title << " " << c.value;
        EXPECT_EQ(c.row.tone, QLatin1String(c.tone)) << c.title << " " << c.value;
        EXPECT_EQ(c.row.status, QLatin1String(c.status)) << c.title << " " << c.value;
    }
}

TEST(EdgeIndicators, LiveChangeText)
{
    // The text has one decimal and an explicit plus. A change that would round to 0.0 gives no
    // text, so 0.04 is silent and 0.05 becomes "+0.1". No change at all is silent too.
    const std::pair<std::optional<double>, const char *> cases[]
        = {{0.04, ""}, {-0.04, ""}, {0.05, "+0.1"}, {-0.3, "-0.3"}, {1.25, "+1.3"}, {std::nullopt, ""}};
    // The -99 only marks the row without a change in a failure message; it never reaches the
    // function.
    for (const auto &[change, text] : cases)
        EXPECT_EQ(edgeChangeText(change), QLatin1String(text)) << change.value_or(-99);
}

TEST(EdgeIndicators, ChartsNeedTenValuesAndMeetAtTheNewestEnd)
{
    const auto chartsOf = [](const char *json) {
        return edgeIndicatorCharts(
            json ? std::optional<IndicatorSeries>(IndicatorSeries(indicatorJson(json))) : std::nullopt);
    };
    // The values rise by one from the start, so a list's first number tells how many were dropped
    // from its front.
    const auto numbers = [](int count, double from) {
        QList<double> list;
        for (int i = 0; i < count; ++i)
            list << from + i;
        return list;
    };
    struct Case {
        const char *series;
        // The band column is the number of closes kept. Using -1 for no band keeps that apart from
        // a band whose lists are empty.
        int rsi, macd, band; // -1: no band
    };
    // Entries that are not numbers are dropped before counting: the histogram with "x" has eleven
    // entries and ten numbers, so it draws. In the last row the middle list has six values, and
    // the other lists are cut to six as well.
    const Case cases[] = {
        {nullptr, 0, 0, -1},
        {R"({"rsi":[1,2,3,4,5,6,7,8,9],"macd":{"histogram":[1,2,3,4,5,6,7,8,9]}})", 0, 0, -1},
        {R"({"rsi":[1,2,3,4,5,6,7,8,9,10],"macd":{"histogram":[1,2,3,4,5,6,7,8,9,"x",10]}})", 10, 10, -1},
        // Nine closes, or nine upper values, draw no band.
        {R"({"bollinger":{"close":[1,2,3,4,5,6,7,8,9],"upper":[1,2,3,4,5,6,7,8,9,10],
             "middle":[1,2,3,4,5,6,7,8,9,10],"lower":[1,2,3,4,5,6,7,8,9,10]}})",
            0, 0, -1},
        {R"({"bollinger":{"close":[1,2,3,4,5,6,7,8,9,10],"upper":[1,2,3,4,5,6,7,8,9],
             "middle":[1,2,3,4,5,6,7,8,9,10],"lower":[1,2,3,4,5,6,7,8,9,10]}})",
            0, 0, -1},
        // A short middle band still draws when it holds five.
        {R"({"bollinger":{"close":[1,2,3,4,5,6,7,8,9,10],"upper":[1,2,3,4,5,6,7,8,9,10],
             "middle":[1,2,3,4,5,6],"lower":[1,2,3,4,5,6,7,8,9,10]}})",
            0, 0, 6},
    };
    for (const Case &c : cases) {
        const EdgeIndicatorCharts charts = chartsOf(c.series);
        EXPECT_EQ(charts.rsi.size(), c.rsi) << (c.series ? c.series : "none");
        EXPECT_EQ(charts.macd.size(), c.macd) << (c.series ? c.series : "none");
        EXPECT_EQ(charts.band ? int(charts.band->close.size()) : -1, c.band) << (c.series ? c.series : "none");
    }

    // Lengths 30, 30, 28 and 30: each list keeps its newest 28.
    QJsonObject bands;
    const auto array = [](const QList<double> &list) {
        QJsonArray a;
        for (double v : list)
            a << v;
        return a;
    };
    bands.insert(QStringLiteral("upper"), array(numbers(30, 100)));
    bands.insert(QStringLiteral("middle"), array(numbers(30, 50)));
    bands.insert(QStringLiteral("lower"), array(numbers(28, 0)));
    bands.insert(QStringLiteral("close"), array(numbers(30, 60)));
    const auto band = edgeIndicatorCharts(IndicatorSeries(QJsonObject {{QStringLiteral("bollinger"), bands}})).band;
    // Ends the test if no band came back, because the lines below dereference it.
    ASSERT_TRUE(band);
    // Thirty values from 100 lose the oldest two, 100 and 101, and so start at 102. The cut has to
    // be at the front: the newest values are last in each list, and trimming the end would pair
    // prices of different days.
    EXPECT_EQ(band->upper, numbers(28, 102));
    EXPECT_EQ(band->middle, numbers(28, 52));
    EXPECT_EQ(band->lower, numbers(28, 0));
    EXPECT_EQ(band->close, numbers(28, 62));
}

} // namespace
