/*
 * Checks the RSI, Bollinger, candlestick pattern, moving-average cross and MACD scans against
 * figures worked out again in the tests. The route tests ask the server for JSON, rebuild the
 * closes from the same market with closesOf, and compare rows, summaries, symbol pages and series
 * with each other. Other tests call the scan functions directly on made-up closes where the result
 * can be followed by hand. The later tests compare kept runs and partly filled bands with a full
 * calculation, exactly rather than nearly. Market mode and the pinned clock decide whether the
 * last bar is finished or still forming, so tests set them before asking.
 */
#include "closedmarketroutes.h"

#include "standin/market/bollingerscans.h"
#include "standin/market/chartbars.h"
#include "standin/market/crossscans.h"
#include "standin/market/macdscans.h"
#include "standin/market/marketservice.h"
#include "standin/market/patternscans.h"
#include "standin/market/rsiscans.h"
#include "standin/market/scanbars.h"
#include "standin/market/signalseries.h"

#include <QJsonArray>
#include <QNetworkRequest>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

using namespace tessaron;
using namespace tessaron::standin;
using namespace tessaron::standin::harness;

namespace {

// Holds the helpers that the route tests share. Both read the market at the moment of the call, so
// a value taken before the clock moves is out of date afterwards and must be read again.
class IndicatorScanRoutes : public ClosedMarketRoutes {
protected:
    // A security's closes on a period as the charts show them now.
    std::vector<double> closesOf(int security, ChartPeriod period)
    {
        // The closes keep the order of the chart bars, oldest first, so closes.size() - 1 is the
        // current bar and closes.size() - 2 the one before it. While a session runs the last entry
        // is the forming bar, whose close is the last traded price.
        std::vector<double> closes;
        for (const ChartBar &bar : chartBars(*market, security, period))
            closes.push_back(bar.close);
        return closes;
    }
    std::map<QString, double> quotes()
    {
        std::map<QString, double> ltp;
        for (const QJsonValue stock : getJson(QStringLiteral("/api/stocks"))[u"stocks"].toArray())
            ltp[stock[u"symbol"].toString()] = stock[u"lastTradedPrice"].toDouble();
        return ltp;
    }
};

double scanNum(const QJsonValue &value)
{
    return value.toDouble();
}

QStringList scanSymbols(const QJsonArray &rows)
{
    QStringList symbols;
    for (const QJsonValue row : rows)
        symbols.append(row[u"symbol"].toString());
    return symbols;
}

// Wilder's RSI by hand: average gains and losses smoothed over the period.
double handRsi(const std::vector<double> &closes, int period, std::size_t upto)
{
    // Both averages start at 0, so the first move already enters with weight 1 / period and no
    // separate opening average is taken. Closes 100, 102, 101 with period 2: the rise of 2 makes
    // gain 1 and loss 0, the fall of 1 then makes gain 0.5 and loss 0.5, and the RSI is 100 - 100
    // / 2 = 50.
    double gain = 0, loss = 0;
    for (std::size_t i = 1; i <= upto; ++i) {
        const double move = closes[i] - closes[i - 1];
        gain = (gain * (period - 1) + (move > 0 ? move : 0)) / period;
        loss = (loss * (period - 1) + (move < 0 ? -move : 0)) / period;
    }
    // With no loss so far the ratio has no divisor, so the result is set to 100. Closes that have
    // never moved also end here, since their loss is 0 as well.
    return loss == 0 ? 100 : 100 - 100 / (1 + gain / loss);
}

// A daily series from (open, high, low, close) rows in rupees.
SignalSeries patternBars(const std::vector<std::array<double, 4>> &rows, double volume = 1000)
{
    std::vector<DailyBar> bars;
    std::vector<QDate> days;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Bars hold prices as whole tenths of a rupee. Rounding instead of cutting matters because
        // a decimal price times ten can come out just under the whole number in binary, and a cut
        // would then lose a tenth: 100.8 becomes 1008.
        const auto tenths = [](double rupees) { return std::int32_t(std::lround(rupees * 10)); };
        bars.push_back(
            {tenths(rows[i][0]), tenths(rows[i][1]), tenths(rows[i][2]), tenths(rows[i][3]), std::int32_t(volume), 10});
        days.push_back(QDate(2024, 1, 1).addDays(qint64(i)));
    }
    return SignalSeries(bars, days);
}

} // namespace

TEST_F(IndicatorScanRoutes, BadInput_IsRefusedWithTheMachineCodeTheAppMaps)
{
    // Each row is one request with the status and error code it must bring. An unknown symbol in
    // the path gives 404, a bad query value 400. A sort alone is no filter, so sort=rsi without a
    // zone, range or crossing is refused as missing_filter. Well-formed values can be refused too:
    // 15 is a number but not a period the RSI scan takes.
    const struct {
        const char *path;
        int status;
        const char *code;
    } cases[] = {
        {"/api/rsi/scan?period=15&zone=oversold", 400, "invalid_period"},
        {"/api/rsi/scan?period=x&zone=oversold", 400, "invalid_period"},
        {"/api/rsi/live/scan?timeframe=1H&zone=oversold", 400, "invalid_timeframe"},
        {"/api/rsi/scan?min=70&max=30", 400, "invalid_range"},
        {"/api/rsi/scan?min=-1&max=30", 400, "invalid_range"},
        {"/api/rsi/scan?zone=hot", 400, "invalid_zone"},
        {"/api/rsi/scan?zone=oversold&divergence=maybe", 400, "invalid_divergence"},
        {"/api/rsi/scan", 400, "missing_filter"},
        {"/api/rsi/live/scan?sort=rsi", 400, "missing_filter"},
        {"/api/rsi/live/scan?crossing=sideways", 400, "invalid_crossing"},
        {"/api/rsi/live/scan?zone=oversold&sort=volume", 400, "invalid_sort"},
        {"/api/rsi/live/scan?zone=oversold&minVolume=0", 400, "invalid_min_volume"},
        {"/api/rsi/live/scan?zone=oversold&sector=nowhere", 400, "invalid_sector"},
        {"/api/rsi/live/summary?period=3", 400, "invalid_period"},
        {"/api/bollinger/scan?signal=moon", 400, "invalid_signal"},
        {"/api/bollinger/live/scan?timeframe=daily", 400, "invalid_timeframe"},
        {"/api/bollinger/scan?period=4", 400, "invalid_period"},
        {"/api/bollinger/scan?multiplier=4.5", 400, "invalid_multiplier"},
        {"/api/bollinger/scan?proximity=1.5", 400, "invalid_proximity"},
        {"/api/bollinger/live/scan?crossing=up", 400, "invalid_crossing"},
        {"/api/bollinger/scan?sort=percentB", 400, "invalid_sort"},
        {"/api/bollinger/live/scan?sort=newest", 400, "invalid_sort"},
        {"/api/bollinger/scan?sector=Nowhere", 400, "invalid_sector"},
        {"/api/bollinger/live/summary?multiplier=0", 400, "invalid_multiplier"},
        {"/api/bollinger/symbol/NOSUCH", 404, "not_found"},
        {"/api/bollinger/symbol/NOSUCH/series", 404, "not_found"},
        {"/api/patterns/scan", 400, "invalid_pattern"},
        {"/api/patterns/scan?pattern=unicorn", 400, "invalid_pattern"},
        {"/api/patterns/scan?pattern=hammer&bias=up", 400, "invalid_bias"},
        {"/api/patterns/symbol/NOSUCH", 404, "not_found"},
        {"/api/ema/scan?indicator=ema&fast=9&slow=20", 400, "missing_params"},
        {"/api/ema/scan?indicator=ema&fast=30&slow=20&direction=bullish", 400, "fast_must_be_less_than_slow"},
        {"/api/ema/scan?indicator=wma&fast=9&slow=20&direction=bullish", 400, "invalid_indicator"},
        {"/api/ema/scan?indicator=ema&fast=9&slow=20&direction=up", 400, "invalid_direction"},
        {"/api/ema/scan?preset=bullish_9_20&timeframe=1H", 400, "invalid_timeframe"},
        {"/api/ema/scan?preset=bullish_1_2", 400, "invalid_preset"},
        {"/api/ema/scan?preset=bullish_9_20&priceVsFast=over", 400, "invalid_priceVsFast"},
        {"/api/ema/symbol/NOSUCH", 404, "not_found"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        const HttpReply reply = send("GET", QLatin1String(c.path));
        EXPECT_EQ(reply.status, c.status);
        // The whole object is compared, so a refusal must carry the error code and no other key.
        EXPECT_EQ(reply.json(), (QJsonObject {{QStringLiteral("error"), QLatin1String(c.code)}}))
            << reply.body.toStdString();
    }
}

TEST_F(IndicatorScanRoutes, Discoveries_OfferWhatTheScannersRead)
{
    const QJsonObject rsi = getJson(QStringLiteral("/api/rsi/live/list"));
    EXPECT_TRUE(rsi[u"periods"].toArray().contains(14));
    EXPECT_EQ(rsi[u"timeframes"].toArray(), (QJsonArray {"daily", "weekly", "monthly"}));
    QStringList zones;
    for (const QJsonValue zone : rsi[u"zones"].toArray()) {
        zones.append(zone[u"key"].toString());
        EXPECT_LT(scanNum(zone[u"min"]), scanNum(zone[u"max"]));
    }
    // String lists compared with == must match in order as well as content, so a reordered zone,
    // signal or preset list fails even when every key is still there.
    EXPECT_EQ(zones, (QStringList {"overbought", "bullish_zone", "bearish_zone", "oversold"}));
    EXPECT_FALSE(rsi[u"sectors"].toArray().isEmpty());
    QStringList crossings;
    for (const QJsonValue crossing : rsi[u"crossings"].toArray())
        crossings.append(crossing[u"key"].toString());
    EXPECT_TRUE(crossings.contains(QStringLiteral("out_of_oversold")));
    EXPECT_TRUE(crossings.contains(QStringLiteral("into_overbought")));

    const QJsonObject bollinger = getJson(QStringLiteral("/api/bollinger/live/list"));
    QStringList signalKeys;
    for (const QJsonValue signal : bollinger[u"signals"].toArray())
        signalKeys.append(signal[u"key"].toString());
    EXPECT_EQ(signalKeys, (QStringList {"breakout", "bullish", "squeeze", "cross", "bearish", "oversold"}));
    EXPECT_EQ(bollinger[u"timeframes"].toArray(), (QJsonArray {"1D", "1W", "1M"}));
    EXPECT_EQ(bollinger[u"bandSettings"][u"standard"][u"period"].toInt(), 20);
    EXPECT_EQ(bollinger[u"proximity"][u"allowed"].toArray(), (QJsonArray {0.5, 1.0, 2.0, 3.0}));
    for (const QJsonValue sector : bollinger[u"sectors"].toArray()) {
        EXPECT_FALSE(sector[u"metadataSector"].toString().isEmpty());
    }

    const QJsonArray patterns = getJson(QStringLiteral("/api/patterns/live/list"))[u"patterns"].toArray();
    ASSERT_EQ(patterns.size(), 17);
    for (const QJsonValue pattern : patterns) {
        SCOPED_TRACE(pattern[u"key"].toString().toStdString());
        EXPECT_FALSE(pattern[u"name"].toString().isEmpty());
        EXPECT_TRUE(QStringList({"bullish", "bearish", "indecision"}).contains(pattern[u"bias"].toString()));
    }

    const QJsonObject ema = getJson(QStringLiteral("/api/ema/list"));
    QStringList presets;
    for (const QJsonValue preset : ema[u"presets"].toArray())
        presets.append(preset[u"key"].toString());
    EXPECT_EQ(presets, (QStringList {"bullish_9_20", "bullish_9_30", "bearish_9_30", "golden_cross", "death_cross"}));
    EXPECT_EQ(ema[u"indicators"].toArray(), (QJsonArray {"ema", "sma"}));
    EXPECT_EQ(ema[u"bounds"][u"slowMax"].toInt(), 500);
    // A sector the discovery names filters the scan.
    const QString sector = ema[u"sectors"].toArray().first().toString();
    const QJsonArray rows
        = getJson(QStringLiteral("/api/ema/scan?preset=bullish_9_30&sector=") + sector)[u"results"].toArray();
    for (const QJsonValue row : rows) {
        EXPECT_EQ(row[u"sector"].toString(), sector);
    }
}

TEST_F(IndicatorScanRoutes, RsiRows_AreTheRsiOfTheirPeriodAndTimeframeInTheAskedZone)
{
    // The bounds turn each zone into an inclusive range on an RSI with two decimals. Oversold is
    // strictly below 30, so its upper bound of 29.999 lets 29.99 through and stops 30.00;
    // overbought starts at 70.001 in the same way. The weekly bullish zone includes both of its
    // ends, 50 and 70. The last case names no zone and asks for its own range.
    const struct {
        const char *query;
        int period;
        ChartPeriod chart;
        double min, max;
    } cases[] = {
        {"period=14&timeframe=daily&zone=oversold", 14, ChartPeriod::Day, 0, 29.999},
        {"period=9&timeframe=daily&zone=overbought", 9, ChartPeriod::Day, 70.001, 100},
        {"period=14&timeframe=weekly&zone=bullish_zone", 14, ChartPeriod::Week, 50, 70},
        {"period=21&timeframe=monthly&min=40.00&max=60.00", 21, ChartPeriod::Month, 40, 60},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        const QJsonObject reply = getJson(QStringLiteral("/api/rsi/scan?") + QLatin1String(c.query));
        EXPECT_EQ(reply[u"date"].toString(), QStringLiteral("2025-01-05"));
        EXPECT_FALSE(reply[u"live"].toBool());
        const QJsonArray rows = reply[u"results"].toArray();
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_EQ(reply[u"total"].toInt(), rows.size());
        std::set<QString> listed;
        double before = -1;
        for (const QJsonValue row : rows) {
            const int security = securityOf(row);
            SCOPED_TRACE(row[u"symbol"].toString().toStdString());
            const std::vector<double> closes = closesOf(security, c.chart);
            // The tolerance of 0.006 covers the rounding of the sent value to two decimals, which
            // moves it by up to 0.005. Both RSIs are worked out over the full history, because
            // every earlier close still has some weight in the smoothing.
            const double rsi = handRsi(closes, c.period, closes.size() - 1);
            EXPECT_NEAR(scanNum(row[u"rsi"]), rsi, 0.006);
            EXPECT_NEAR(scanNum(row[u"previousRsi"]), handRsi(closes, c.period, closes.size() - 2), 0.006);
            // In the zone on the RSI sent.
            EXPECT_GE(scanNum(row[u"rsi"]), c.min);
            EXPECT_LE(scanNum(row[u"rsi"]), c.max);
            EXPECT_GE(scanNum(row[u"rsi"]), before) << "lowest RSI first";
            before = scanNum(row[u"rsi"]);
            listed.insert(row[u"symbol"].toString());
        }
        // And every stock in the zone is listed.
        for (int security = 0; security < int(data().universe().securities().size()); security += 7) {
            const std::vector<double> closes = closesOf(security, c.chart);
            // The zone is decided on the rounded figure, so the hand value is rounded before it is
            // compared: 29.996 becomes 30.00 and is outside oversold, although the raw value is
            // below 30.
            const double rsi = round2dp(handRsi(closes, c.period, closes.size() - 1));
            // A stock that the scan passes over must be absent even when its RSI lies in the
            // range, so scanned() is part of the expectation. The comparison of two booleans below
            // then catches both a stock listed wrongly and one left out.
            const bool inside = scanned(security) && rsi >= c.min && rsi <= c.max;
            EXPECT_EQ(listed.count(data().universe().securities()[std::size_t(security)].symbol) == 1, inside)
                << security << " " << rsi;
        }
    }
}

// These calls go straight to the zone and crossing functions and need no market, which is why the
// test stands outside the fixture. They pin down both sides of each edge, with 70.004 rounding to
// 70.00 before it is placed.
TEST(RsiZones, AreThoseOfTheRsiSent)
{
    // On the RSI sent, to two decimals, as the pages read it.
    const struct {
        double rsi;
        const char *zone;
    } cases[] = {
        {70.01, "overbought"},
        {70.0, "bullish_zone"},
        {50.0, "bullish_zone"},
        {49.99, "bearish_zone"},
        {30.0, "bearish_zone"},
        {29.99, "oversold"},
        {70.004, "bullish_zone"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rsi);
        EXPECT_EQ(rsiZoneOf(c.rsi), QLatin1String(c.zone));
    }
    // The two edges treat equality differently. 70.0 still belongs to the bullish zone, so a
    // crossing into overbought needs more than 70, while 50.0 already belongs to the bullish zone
    // and reaching it is a crossing above 50.
    EXPECT_EQ(rsiCrossingOf(69.9, 70.0), QString()) << "70 is not above 70";
    EXPECT_EQ(rsiCrossingOf(69.9, 70.01), QStringLiteral("into_overbought"));
    EXPECT_EQ(rsiCrossingOf(49.99, 50.0), QStringLiteral("above_50"));
}

TEST_F(IndicatorScanRoutes, RsiRows_AgreeWithTheStocksRsiSeriesAndFilters)
{
    const QJsonArray rows
        = getJson(QStringLiteral("/api/rsi/live/scan?period=14&timeframe=weekly&min=0&max=100"))[u"results"].toArray();
    // The range 0 to 100 covers any RSI, so the reply must hold one row for each stock that is
    // scanned.
    ASSERT_EQ(rows.size(), qsizetype(scannedCount()));
    for (qsizetype i = 0; i < rows.size(); i += 25) {
        const QString symbol = rows[i][u"symbol"].toString();
        SCOPED_TRACE(symbol.toStdString());
        const QJsonArray series
            = getJson(QStringLiteral("/api/rsi/symbol/%1/series?period=14&timeframe=weekly").arg(symbol))[u"series"]
                  .toArray();
        EXPECT_EQ(series.last()[u"rsi"], rows[i][u"rsi"]);
        // A row may carry either a divergence or a confirmation, while the series marks only
        // values that end in _divergence. A row with bearish_confirmation therefore expects the
        // last point of the series to have an empty mark.
        EXPECT_EQ(series.last()[u"divergence"].toString(),
            rows[i][u"divergence"].toString().endsWith(QLatin1String("_divergence")) ? rows[i][u"divergence"].toString()
                                                                                     : QString());
    }
    // Each filter keeps exactly the rows that carry its value.
    const struct {
        const char *query;
        const char *field;
        const char *value;
    } filters[] = {
        {"zone=bearish_zone", "zone", "bearish_zone"},
        {"min=0&max=100&divergence=bullish_divergence", "divergence", "bullish_divergence"},
        {"min=0&max=100&divergence=bearish_confirmation", "divergence", "bearish_confirmation"},
        {"crossing=out_of_oversold", "crossing", "out_of_oversold"},
        {"crossing=below_50", "crossing", "below_50"},
    };
    // The unfiltered rows are the reference for the filters. They are asked for with the same sort
    // as the filtered requests, because expected is built by walking them in order and the lists
    // are compared with their order.
    const QJsonArray all
        = getJson(QStringLiteral("/api/rsi/live/scan?min=0&max=100&sort=turnover"))[u"results"].toArray();
    for (const auto &f : filters) {
        SCOPED_TRACE(f.query);
        QStringList expected;
        for (const QJsonValue row : all) {
            if (row[QLatin1String(f.field)].toString() == QLatin1String(f.value))
                expected.append(row[u"symbol"].toString());
        }
        const QJsonArray filtered
            = getJson(QStringLiteral("/api/rsi/live/scan?sort=turnover&") + QLatin1String(f.query))[u"results"]
                  .toArray();
        EXPECT_EQ(scanSymbols(filtered), expected);
        for (const QJsonValue row : filtered) {
            if (QLatin1String(f.field) == QLatin1String("divergence")) {
                EXPECT_TRUE(row[u"divStrength"].isDouble());
                EXPECT_TRUE(row[u"pricePct"].isDouble());
            }
        }
    }
    double turnover = 1e300;
    for (const QJsonValue row : all) {
        EXPECT_LE(scanNum(row[u"turnover"]), turnover) << "most traded first";
        turnover = scanNum(row[u"turnover"]);
    }
}

TEST_F(IndicatorScanRoutes, BollingerBands_AreTheMeanPlusAndMinusDeviationsAndAboveIsStrictlyAbove)
{
    // Two closes, period 2, one deviation: the mean 101 and the deviation 1 put
    // the last close exactly on the upper band (%B 1). The signals are read on
    // the bands as sent (two decimals) and %B of those (four).
    const struct {
        // The expected bands follow from the last period closes, with the deviation divided by
        // period and not by period - 1. For 100, 100, 106 the mean is 102 and the squared
        // distances 4, 4 and 16 give a variance of 8, so the deviation is 2.83 and the bands are
        // 104.83 and 99.17. %B is then (106 - 99.17) / 5.66 = 1.2067, above 1, which is a
        // breakout.
        std::vector<double> closes;
        int period;
        // proximity is a percentage of the close. For closes 100, 101, 100, 101 with period 2 the
        // basis is 100.5 and the deviation 0.5. Two deviations put the upper band at 101.5, which
        // is 0.5 from the close and just inside 0.5 percent of 101, so bullish is set. Three
        // deviations move it to 102, a gap of 1, and only the cross remains.
        double multiplier, proximity;
        double upper, lower, percentB;
        QStringList expected;
    } cases[] = {
        {{100, 102}, 2, 1, 1, 102, 100, 1.0, {"bullish"}},
        {{102, 100}, 2, 1, 1, 102, 100, 0.0, {"bearish"}},
        {{100, 100, 100, 106}, 3, 1, 1, 104.83, 99.17, 1.2067, {"breakout"}},
        {{100, 100, 100, 94}, 3, 1, 1, 100.83, 95.17, -0.2067, {"cross", "oversold"}},
        {{100, 101, 100, 101}, 2, 2, 0.5, 101.5, 99.5, 0.75, {"bullish", "cross"}},
        {{100, 101, 100, 101}, 2, 3, 0.5, 102, 99, 0.6667, {"cross"}},
        // An upper band of 101.996 is sent as 102.00, the close's own price: on
        // the band, so near it and no breakout; the same for the lower band.
        {{100, 102}, 2, 0.996, 1, 102, 100, 1.0, {"bullish"}},
        {{102, 100}, 2, 0.996, 1, 102, 100, 0.0, {"bearish"}},
        // A close 0.20 past a band of a wide span: %B reads -0.00 (1.00) drawn
        // with two decimals, and the close is through the band all the same.
        {{200, 100}, 2, 0.996, 1, 199.8, 100.2, -0.002, {"oversold"}},
        {{100, 200}, 2, 0.996, 1, 199.8, 100.2, 1.002, {"breakout"}},
        // The close of 100.01 under a basis of 100.0133 sent as 100.01: on the
        // basis, so still on the side of the close before, no cross.
        {{100, 100, 100.03, 100.01}, 3, 2, 0.5, 100.04, 99.99, 0.4, {"bullish", "bearish"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.closes.back() << " x" << c.multiplier);
        const BollingerBands bands = bollingerBands(c.closes, c.period, c.multiplier);
        const BollingerRead read = bollingerRead(bands, c.closes, c.closes.size() - 1, c.proximity);
        EXPECT_DOUBLE_EQ(read.upper, c.upper);
        EXPECT_DOUBLE_EQ(read.lower, c.lower);
        EXPECT_DOUBLE_EQ(read.percentB, c.percentB);
        EXPECT_EQ(read.active, c.expected);
    }

    // These requests leave some settings out, so the period, multiplier and proximity used below
    // are read back from the params of the reply.
    for (const char *query : {"signal=breakout", "signal=oversold&timeframe=1W&period=10&multiplier=1.5",
             "signal=bullish&proximity=2.0", "signal=squeeze", "signal=cross&timeframe=1M"}) {
        SCOPED_TRACE(query);
        const QJsonObject reply = getJson(QStringLiteral("/api/bollinger/scan?") + QLatin1String(query));
        const QString signal = reply[u"params"][u"signal"].toString();
        const int period = reply[u"params"][u"period"].toInt();
        const double k = scanNum(reply[u"params"][u"multiplier"]);
        const ChartPeriod chart = reply[u"timeframe"].toString() == QLatin1String("1W") ? ChartPeriod::Week
            : reply[u"timeframe"].toString() == QLatin1String("1M")                     ? ChartPeriod::Month
                                                                                        : ChartPeriod::Day;
        const QJsonArray rows = reply[u"results"].toArray();
        ASSERT_FALSE(rows.isEmpty());
        double previousKey = 0;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QJsonValue row = rows[i];
            SCOPED_TRACE(row[u"symbol"].toString().toStdString());
            const std::vector<double> closes = closesOf(securityOf(row), chart);
            double mean = 0, variance = 0;
            for (std::size_t j = closes.size() - std::size_t(period); j < closes.size(); ++j)
                mean += closes[j] / period;
            for (std::size_t j = closes.size() - std::size_t(period); j < closes.size(); ++j)
                variance += (closes[j] - mean) * (closes[j] - mean) / period;
            const double upper = mean + k * std::sqrt(variance), lower = mean - k * std::sqrt(variance);
            EXPECT_NEAR(scanNum(row[u"basis"]), mean, 0.006);
            EXPECT_NEAR(scanNum(row[u"upper"]), upper, 0.006);
            EXPECT_NEAR(scanNum(row[u"lower"]), lower, 0.006);
            EXPECT_DOUBLE_EQ(scanNum(row[u"close"]), closes.back());
            // %B and the width of the bands as sent.
            const double shownUpper = scanNum(row[u"upper"]), shownLower = scanNum(row[u"lower"]);
            const double percentB = scanNum(row[u"percentB"]);
            // A figure sent with four decimals is off by at most 0.00005, and the tolerance adds a
            // sliver for binary error. So tight a check is possible because the bands and the
            // divisor come from the row itself, rounding included.
            EXPECT_NEAR(percentB, (closes.back() - shownLower) / (shownUpper - shownLower), 0.000051);
            EXPECT_NEAR(scanNum(row[u"width"]), (shownUpper - shownLower) / scanNum(row[u"basis"]), 0.000051);
            EXPECT_TRUE(row[u"activeSignals"].toArray().contains(signal));
            // Through a band is the close beyond the band as sent.
            if (signal == QLatin1String("breakout")) {
                // %B may be exactly 1 after rounding while the close is past the band: 0.1 above
                // bands that lie 5000 apart gives 1.00002, sent as 1. The strict comparison is
                // therefore made on the prices.
                EXPECT_GE(percentB, 1);
                EXPECT_GT(closes.back(), shownUpper);
            }
            if (signal == QLatin1String("oversold")) {
                EXPECT_LE(percentB, 0);
                EXPECT_LT(closes.back(), shownLower);
            }
            if (signal == QLatin1String("bullish")) {
                // A close on the band still counts as bullish, since a breakout needs a close
                // beyond it. The factor 0.02 is the proximity of 2.0 percent that this query asks
                // for, and 1e-9 absorbs binary error in the subtraction.
                EXPECT_LE(closes.back(), shownUpper);
                EXPECT_LE(shownUpper - closes.back(), closes.back() * 0.02 + 1e-9);
            }
            // Held bars: the signal ran that long and not one bar longer.
            const int held = row[u"heldBars"].toInt();
            // A held count of 0 would put startBar one past the last close, so the test stops here
            // first.
            ASSERT_GE(held, 1);
            const BollingerBands bands = bollingerBands(closes, period, k);
            const double proximity = scanNum(reply[u"params"][u"proximity"]);
            // The current bar counts as one held bar. With 100 closes and 3 held bars the run
            // starts at index 97 and covers 97, 98 and 99, so 97 must show the signal and 96 must
            // not.
            const std::size_t startBar = closes.size() - std::size_t(held);
            EXPECT_TRUE(bollingerRead(bands, closes, startBar, proximity).active.contains(signal));
            // Nothing comes before the first bar that has bands, so a run that reaches back to it
            // has no earlier bar to check.
            if (startBar > bands.first()) {
                EXPECT_FALSE(bollingerRead(bands, closes, startBar - 1, proximity).active.contains(signal));
            }
            // The scanner's order: %B from the top for a breakout, the narrowest first for a squeeze.
            const double key = signal == QLatin1String("breakout") || signal == QLatin1String("bullish")
                ? -scanNum(row[u"percentB"])
                : signal == QLatin1String("oversold") ? scanNum(row[u"percentB"])
                : signal == QLatin1String("squeeze")  ? scanNum(row[u"width"])
                                                      : 0;
            // The keys are arranged so that each order becomes a rising one: %B values 1.3 and 1.1
            // turn into -1.3 and -1.1. A cross scan has the key 0 throughout, which puts no demand
            // on its order.
            if (i > 0) {
                EXPECT_GE(key, previousKey);
            }
            previousKey = key;
        }
    }
}

TEST_F(IndicatorScanRoutes, BollingerScan_HoldsSummaryAndBandHistoryAgree)
{
    // The scans below name no timeframe, period or multiplier, so their counts agree with this
    // summary only while the scan defaults are 1D, 20 and 2.0.
    const QJsonObject summary
        = getJson(QStringLiteral("/api/bollinger/live/summary?timeframe=1D&period=20&multiplier=2.0"));
    for (const char *signal : {"breakout", "oversold", "squeeze", "bearish"}) {
        SCOPED_TRACE(signal);
        const QJsonArray rows
            = getJson(QStringLiteral("/api/bollinger/live/scan?signal=%1").arg(QLatin1String(signal)))[u"results"]
                  .toArray();
        EXPECT_EQ(summary[u"signalCounts"][QLatin1String(signal)].toInt(), rows.size());
    }
    const QJsonArray breakouts = getJson(QStringLiteral("/api/bollinger/scan?signal=breakout"))[u"results"].toArray();
    const QJsonArray held
        = getJson(QStringLiteral("/api/bollinger/scan?signal=breakout&minHoldDays=2"))[u"results"].toArray();
    // The expected result of minHoldDays=2 is taken from the unfiltered rows by their heldBars.
    // The sets are compared without order, and the filtered list has to be shorter, so at least
    // one breakout must have started on the last bar.
    QStringList longer;
    for (const QJsonValue row : breakouts) {
        if (row[u"heldBars"].toInt() >= 2)
            longer.append(row[u"symbol"].toString());
    }
    ASSERT_FALSE(breakouts.isEmpty());
    EXPECT_LT(held.size(), breakouts.size());
    const QStringList heldSymbols = scanSymbols(held);
    EXPECT_EQ(QSet<QString>(heldSymbols.begin(), heldSymbols.end()), QSet<QString>(longer.begin(), longer.end()));

    // A stock's reading and its band history end on the row's bands.
    const QJsonValue row = breakouts.first();
    const QString symbol = row[u"symbol"].toString();
    // The symbol is sent in lower case here and in its own case for the series, so the route has
    // to find the stock either way. The figures must then be the same JSON values as the row's,
    // with no tolerance.
    const QJsonObject snapshot = getJson(QStringLiteral("/api/bollinger/symbol/%1?timeframe=1D").arg(symbol.toLower()));
    for (const char *key : {"close", "basis", "upper", "lower", "percentB", "width"}) {
        EXPECT_EQ(snapshot[QLatin1String(key)], row[QLatin1String(key)]) << key;
    }
    EXPECT_TRUE(snapshot[u"signals"][u"breakout"].toBool());
    const QJsonObject history
        = getJson(QStringLiteral("/api/bollinger/symbol/%1/series?timeframe=1D&from=2024-10-01").arg(symbol));
    const QJsonArray points = history[u"series"].toArray();
    ASSERT_FALSE(points.isEmpty());
    EXPECT_GE(points.first()[u"date"].toString(), QStringLiteral("2024-10-01"));
    EXPECT_EQ(points.last()[u"upper"], row[u"upper"]);
    EXPECT_EQ(points.last()[u"date"].toString(), QStringLiteral("2025-01-05"));
    EXPECT_EQ(history[u"params"][u"period"].toInt(), 20);
}

TEST_F(IndicatorScanRoutes, Patterns_AreFoundOnTheCandlesThatMakeThem)
{
    // The first three cases share their last candle, 100, 101, 96, 100.8: a body of 0.8, an upper
    // wick of 0.2 and a lower wick of 4. Only the closes before it differ. After a fall it is a
    // hammer, after a rise a hanging man, and after that same rise a hammer must not be reported.
    const struct {
        const char *key;
        std::vector<std::array<double, 4>> bars; // open, high, low, close
        bool found;
    } cases[] = {
        // Five falling closes, then the pattern.
        {"hammer",
            {{110, 111, 109, 110}, {109, 110, 108, 108}, {108, 108, 106, 106}, {106, 106, 104, 104},
                {104, 104, 102, 102}, {102, 102, 100, 100}, {100, 101, 96, 100.8}},
            true},
        {"hanging_man",
            {{90, 91, 89, 90}, {92, 93, 91, 92}, {94, 95, 93, 94}, {96, 97, 95, 96}, {98, 99, 97, 98},
                {100, 101, 99, 100}, {100, 101, 96, 100.8}},
            true},
        {"hammer",
            {{90, 91, 89, 90}, {92, 93, 91, 92}, {94, 95, 93, 94}, {96, 97, 95, 96}, {98, 99, 97, 98},
                {100, 101, 99, 100}, {100, 101, 96, 100.8}},
            false},
        {"bullish_engulfing", {{100, 101, 97, 98}, {97.5, 102, 97, 101.5}}, true},
        {"bearish_engulfing", {{98, 101, 97, 100}, {100.5, 101, 96, 97.5}}, true},
        {"bullish_engulfing", {{100, 101, 97, 98}, {98.5, 100, 98, 99.5}}, false},
        {"doji", {{100, 102, 98, 100.1}}, true},
        {"dragonfly_doji", {{100, 100.1, 95, 100}}, true},
        {"gravestone_doji", {{100, 105, 99.9, 100}}, true},
        {"rising_window", {{100, 101, 99, 100.5}, {102, 103, 101.5, 102.5}}, true},
        {"three_white_soldiers", {{100, 102.2, 99.8, 102}, {101, 104.2, 100.8, 104}, {103, 106.2, 102.8, 106}}, true},
        {"bullish_marubozu", {{100, 105, 100, 105}}, true},
        {"piercing", {{105, 105.5, 99.5, 100}, {99, 104, 98.5, 103.5}}, true},
        {"dark_cloud", {{100, 105.5, 99.5, 105}, {106, 106.5, 101, 101.5}}, true},
        // A body of exactly a tenth of the range (0.2 of 2.0) is a doji's, on
        // the prices shown; in binary 100.2 - 100.0 came out a hair over.
        {"doji", {{100, 101.1, 99.1, 100.2}}, true},
        {"doji", {{100, 101.1, 99.1, 100.3}}, false},
        // No range at all: a plain doji, no wick is long.
        {"doji", {{100, 100, 100, 100}}, true},
        {"dragonfly_doji", {{100, 100, 100, 100}}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        const SignalSeries series = patternBars(c.bars);
        QStringList found;
        // One bar can match several patterns at once, so the test asks whether the key is among
        // the hits and not whether it is the only one.
        for (const PatternHit &hit : patternsAt(series, series.size() - 1))
            found.append(hit.key);
        EXPECT_EQ(found.contains(QLatin1String(c.key)), c.found) << found.join(u',').toStdString();
    }
}

TEST_F(IndicatorScanRoutes, PatternHits_CarryTheirDaysCandleAndTheScansAndHistoriesAgree)
{
    const QJsonObject today = getJson(QStringLiteral("/api/patterns/today"));
    EXPECT_EQ(today[u"date"].toString(), QStringLiteral("2025-01-05"));
    EXPECT_FALSE(today[u"live"].toBool());
    const QJsonArray hits = today[u"data"].toArray();
    ASSERT_GE(hits.size(), 10);
    const int last = data().lastDayIndex();
    for (const QJsonValue hit : hits) {
        const QString key = hit[u"patternKey"].toString();
        SCOPED_TRACE((hit[u"symbol"].toString() + u' ' + key).toStdString());
        EXPECT_EQ(hit[u"date"].toString(), QStringLiteral("2025-01-05"));
        EXPECT_EQ(hit[u"bias"].toString(), patternBias(key));
        const DailyBar &bar = data().bars(securityOf(hit))[std::size_t(last)];
        EXPECT_DOUBLE_EQ(scanNum(hit[u"open"]), rupees(bar.open));
        EXPECT_DOUBLE_EQ(scanNum(hit[u"high"]), rupees(bar.high));
        EXPECT_DOUBLE_EQ(scanNum(hit[u"low"]), rupees(bar.low));
        EXPECT_DOUBLE_EQ(scanNum(hit[u"close"]), rupees(bar.close));
        EXPECT_GE(scanNum(hit[u"strength"]), 0);
        EXPECT_LE(scanNum(hit[u"strength"]), 100);
        EXPECT_FALSE(hit[u"companyName"].toString().isEmpty());
    }
    // A scan for the day's first pattern lists its stocks among the last days' hits,
    // and a stock's history holds the hits the scan found for it.
    const QString key = hits.first()[u"patternKey"].toString();
    const QJsonArray scan = getJson(QStringLiteral("/api/patterns/scan?pattern=") + key)[u"data"].toArray();
    ASSERT_FALSE(scan.isEmpty());
    std::map<QString, QStringList> scanDays;
    for (const QJsonValue hit : scan) {
        EXPECT_EQ(hit[u"patternKey"].toString(), key);
        EXPECT_GE(hit[u"date"].toString(), QStringLiteral("2024-12-26"));
        scanDays[hit[u"symbol"].toString()].append(hit[u"date"].toString());
    }
    for (const QJsonValue hit : hits) {
        if (hit[u"patternKey"].toString() == key) {
            EXPECT_TRUE(scanDays[hit[u"symbol"].toString()].contains(QStringLiteral("2025-01-05")));
        }
    }
    const QString symbol = scanDays.begin()->first;
    QStringList historyDays;
    QString before = QStringLiteral("9999");
    for (const QJsonValue hit : getJson(QStringLiteral("/api/patterns/symbol/") + symbol)[u"data"].toArray()) {
        EXPECT_LE(hit[u"date"].toString(), before) << "newest first";
        before = hit[u"date"].toString();
        if (hit[u"patternKey"].toString() == key)
            historyDays.append(hit[u"date"].toString());
    }
    for (const QString &day : scanDays.begin()->second) {
        EXPECT_TRUE(historyDays.contains(day)) << day.toStdString();
    }
    // A bias other than the pattern's finds nothing.
    const QString other
        = patternBias(key) == QLatin1String("bullish") ? QStringLiteral("bearish") : QStringLiteral("bullish");
    EXPECT_TRUE(
        getJson(QStringLiteral("/api/patterns/scan?pattern=%1&bias=%2").arg(key, other))[u"data"].toArray().isEmpty());
}

TEST_F(IndicatorScanRoutes, CrossRows_AreRecentCrossingsOfTheLinesTheSeriesDraws)
{
    // Each case gives a scan query and, next to it, a series query with the same lines written out
    // in full. The preset bullish_9_20 has to mean ema lines of 9 and 20 on daily bars for the two
    // replies to agree. The remaining fields feed the averages worked out below.
    const struct {
        const char *query;
        const char *series;
        bool bullish;
        bool sma;
        int fast, slow;
        ChartPeriod chart;
    } cases[] = {
        {"preset=bullish_9_20", "indicator=ema&fast=9&slow=20&timeframe=1D", true, false, 9, 20, ChartPeriod::Day},
        {"preset=bearish_9_30&timeframe=1W", "indicator=ema&fast=9&slow=30&timeframe=1W", false, false, 9, 30,
            ChartPeriod::Week},
        {"indicator=sma&fast=5&slow=15&direction=bullish&timeframe=1D&priceVsFast=above",
            "indicator=sma&fast=5&slow=15&timeframe=1D", true, true, 5, 15, ChartPeriod::Day},
    };
    // The lines by hand: an average seeded with the first close, or the mean of the last closes.
    const auto line = [](const std::vector<double> &closes, bool sma, int period) {
        std::vector<double> out(closes.size());
        for (std::size_t i = 0; i < closes.size(); ++i) {
            if (sma) {
                // Until period closes are there, the window starts at the first close: with period
                // 5, bar 1 is the mean of two closes and bar 4 the first full mean of five. The
                // divisor i + 1 - from follows the window.
                const std::size_t from = i + 1 >= std::size_t(period) ? i + 1 - std::size_t(period) : 0;
                double sum = 0;
                for (std::size_t j = from; j <= i; ++j)
                    sum += closes[j];
                out[i] = sum / double(i + 1 - from);
            } else {
                // The new close has the weight 2 / (period + 1) and the line before it the rest.
                // With period 9 that is 0.2 and 0.8, so a line at 100 and a close of 110 give 102.
                out[i] = i == 0 ? closes[0] : closes[i] * 2 / (period + 1) + out[i - 1] * (1 - 2.0 / (period + 1));
            }
        }
        return out;
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        const QJsonObject reply = getJson(QStringLiteral("/api/ema/scan?") + QLatin1String(c.query));
        const QJsonArray rows = reply[u"results"].toArray();
        ASSERT_FALSE(rows.isEmpty());
        for (qsizetype i = 0; i < rows.size(); i += 5) {
            const QJsonValue row = rows[i];
            const QString symbol = row[u"symbol"].toString();
            SCOPED_TRACE(symbol.toStdString());
            const QJsonArray points
                = getJson(QStringLiteral("/api/ema/symbol/%1/series?").arg(symbol) + QLatin1String(c.series))[u"series"]
                      .toArray();
            const QJsonValue lastPoint = points.last();
            EXPECT_EQ(row[u"fast"], lastPoint[u"fast"]);
            EXPECT_EQ(row[u"slow"], lastPoint[u"slow"]);
            EXPECT_EQ(scanNum(row[u"fast"]) > scanNum(row[u"slow"]), c.bullish);
            EXPECT_EQ(row[u"direction"].toString(), c.bullish ? QStringLiteral("bullish") : QStringLiteral("bearish"));
            if (QLatin1String(c.query).contains(QLatin1String("priceVsFast=above"))) {
                EXPECT_GT(scanNum(row[u"close"]), scanNum(row[u"fast"]));
            }
            // The cross day is the last day the lines as sent went strictly to
            // the other side; a day they read the same keeps the side before.
            const std::vector<double> closes = closesOf(securityOf(row), c.chart);
            const std::vector<double> fast = line(closes, c.sma, c.fast), slow = line(closes, c.sma, c.slow);
            EXPECT_NEAR(scanNum(row[u"fast"]), fast.back(), 0.006);
            EXPECT_NEAR(scanNum(row[u"slow"]), slow.back(), 0.006);
            std::size_t at = 0;
            // A side of 0 means that the lines have not yet been apart. The first side found is
            // therefore a starting point and not a cross. If the lines then read below, equal and
            // above, now is -1, 0 and 1: the tie changes nothing and the third bar becomes the
            // cross.
            int side = 0;
            for (std::size_t bar = 0; bar < closes.size(); ++bar) {
                const double f = round2dp(fast[bar]), s = round2dp(slow[bar]);
                const int now = f > s ? 1 : f < s ? -1 : 0;
                if (now != 0 && side != 0 && now != side)
                    at = bar;
                if (now != 0)
                    side = now;
            }
            EXPECT_EQ(side > 0, c.bullish);
            // The cross has to lie among the last 30 bars, the current one included. The unsigned
            // subtraction cannot wrap because at is less than closes.size().
            EXPECT_LT(closes.size() - 1 - at, 30u);
            ASSERT_EQ(qsizetype(closes.size()), points.size());
            EXPECT_EQ(row[u"recentCrossDate"].toString(), points[qsizetype(at)][u"date"].toString());
            EXPECT_EQ(row[u"barsSinceCross"].toInt(), int(closes.size() - 1 - at));
            EXPECT_DOUBLE_EQ(scanNum(row[u"signalPrice"]), closes[at]);
            // The stock's snapshot reads the same lines.
            const QJsonObject snapshot
                = getJson(QStringLiteral("/api/ema/symbol/%1?").arg(symbol) + QLatin1String(c.series));
            EXPECT_EQ(snapshot[u"fastValue"], row[u"fast"]);
            EXPECT_EQ(snapshot[u"recentCrossDate"], row[u"recentCrossDate"]);
        }
    }
}

TEST_F(IndicatorScanRoutes, SignalDocument_ReadsWhatTheScansRead)
{
    // The document is compared in both modes because with the market open its figures come from
    // the forming bar, and every route asked here must then use the same price.
    for (const MarketMode mode : {MarketMode::Closed, MarketMode::Open}) {
        market->setMode(mode);
        const QJsonArray rsiRows = getJson(QStringLiteral("/api/rsi/live/scan?min=0&max=100"))[u"results"].toArray();
        std::map<QString, QJsonObject> rsiBySymbol;
        for (const QJsonValue row : rsiRows)
            rsiBySymbol[row[u"symbol"].toString()] = row.toObject();
        for (const std::size_t security : {0, 41, 150, 222, 270}) {
            const QString symbol = data().universe().securities()[security].symbol;
            SCOPED_TRACE(symbol.toStdString() + (mode == MarketMode::Open ? " open" : " closed"));
            const QJsonObject document = getJson(QStringLiteral("/api/signals/") + symbol);
            const QJsonObject rsiRow = rsiBySymbol[symbol];
            EXPECT_EQ(document[u"rsi"][u"value"], rsiRow[u"rsi"]);
            EXPECT_EQ(document[u"rsi"][u"zone"], rsiRow[u"zone"]);
            EXPECT_EQ(document[u"live"][u"rsi"][u"value"], rsiRow[u"rsi"]);

            const QJsonObject bands = getJson(QStringLiteral("/api/bollinger/symbol/") + symbol);
            const QJsonObject bollinger = document[u"bollinger"].toObject();
            EXPECT_EQ(bollinger[u"upper"], bands[u"upper"]);
            EXPECT_EQ(bollinger[u"lower"], bands[u"lower"]);
            EXPECT_EQ(bollinger[u"middle"], bands[u"basis"]);
            EXPECT_NEAR(scanNum(bollinger[u"percentB"]), scanNum(bands[u"percentB"]), 0.005);
            EXPECT_EQ(bollinger[u"breakoutUp"], bands[u"signals"][u"breakout"]);
            EXPECT_EQ(bollinger[u"squeeze"], bands[u"signals"][u"squeeze"]);
            EXPECT_EQ(document[u"series"][u"bollinger"][u"upper"].toArray().last(), bands[u"upper"]);

            const QJsonObject lines = getJson(QStringLiteral("/api/ema/symbol/%1?fast=20&slow=50").arg(symbol));
            EXPECT_EQ(document[u"ema"][u"direction"], lines[u"direction"]);
            EXPECT_EQ(document[u"ema"][u"crossDate"], lines[u"recentCrossDate"]);

            // The candle section lists the history's hits of the last five days.
            QStringList history, section;
            for (const QJsonValue hit : getJson(QStringLiteral("/api/patterns/symbol/") + symbol)[u"data"].toArray()) {
                // The fifth day from the end is the oldest one kept: with 1500 days it is index
                // 1495, and 1495 to 1499 are five days.
                if (hit[u"date"].toString() >= data().days()[data().days().size() - 5].toString(Qt::ISODate))
                    history.append(hit[u"date"].toString() + u' ' + hit[u"patternKey"].toString());
            }
            for (const QJsonValue hit : document[u"candlestick"].toArray())
                section.append(hit[u"date"].toString() + u' ' + hit[u"pattern"].toString());
            // The two routes may list their hits in different orders, so both lists are sorted
            // before they are compared.
            std::sort(history.begin(), history.end());
            std::sort(section.begin(), section.end());
            EXPECT_EQ(section, history);
        }
    }
}

TEST_F(IndicatorScanRoutes, LiveScans_FollowTheSessionWhileSettledOnesStayOnTheLastClose)
{
    market->setMode(MarketMode::Open);
    // While 5 January is still trading, the settled scan has to answer from the last finished day,
    // Thursday 2 January. The reply is kept outside the loop so that each later step can be
    // compared with it.
    const QJsonObject settled = getJson(QStringLiteral("/api/rsi/scan?min=0&max=100"));
    EXPECT_EQ(settled[u"date"].toString(), QStringLiteral("2025-01-02"));
    std::map<QString, double> before;
    int moved = 0;
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        const std::map<QString, double> ltp = quotes();
        const QJsonObject rsi = getJson(QStringLiteral("/api/rsi/live/scan?min=0&max=100&includeStale=1"));
        EXPECT_TRUE(rsi[u"live"].toBool());
        EXPECT_TRUE(rsi[u"provisional"].toBool());
        EXPECT_EQ(rsi[u"date"].toString(), QStringLiteral("2025-01-05"));
        const QJsonArray rows = rsi[u"results"].toArray();
        ASSERT_EQ(rows.size(), qsizetype(scannedCount()));
        for (const QJsonValue row : rows) {
            const QString symbol = row[u"symbol"].toString();
            EXPECT_DOUBLE_EQ(scanNum(row[u"ltp"]), ltp.at(symbol)) << symbol.toStdString();
            const std::vector<double> closes = closesOf(securityOf(row), ChartPeriod::Day);
            // This ties the helper to the live price: the daily closes end on the forming bar. The
            // RSI worked out from them is then the live one and can be compared with the row.
            EXPECT_DOUBLE_EQ(closes.back(), ltp.at(symbol));
            EXPECT_NEAR(scanNum(row[u"rsi"]), handRsi(closes, 14, closes.size() - 1), 0.006);
            // The first step finds no earlier entry and counts nothing. In the two steps after it
            // each stock can count once, so moved counts changes and not stocks.
            if (before.count(symbol) && before[symbol] != scanNum(row[u"rsi"]))
                ++moved;
            before[symbol] = scanNum(row[u"rsi"]);
        }
        // The live summary counts the live rows.
        const QJsonObject summary = getJson(QStringLiteral("/api/rsi/live/summary?period=14&timeframe=daily"));
        std::map<QString, int> zones;
        for (const QJsonValue row : rows)
            ++zones[row[u"zone"].toString()];
        for (const auto &[zone, count] : zones) {
            EXPECT_EQ(summary[u"zones"][zone].toInt(), count) << zone.toStdString();
        }
        // Bollinger and patterns read the forming bar too.
        const QJsonObject bands = getJson(QStringLiteral("/api/bollinger/live/scan?signal=cross"));
        EXPECT_TRUE(bands[u"live"].toBool());
        for (const QJsonValue row : bands[u"results"].toArray()) {
            EXPECT_DOUBLE_EQ(scanNum(row[u"close"]), ltp.at(row[u"symbol"].toString()));
        }
        const QJsonObject patterns = getJson(QStringLiteral("/api/patterns/live/today"));
        EXPECT_TRUE(patterns[u"forming"].toBool());
        EXPECT_GT(scanNum(patterns[u"sessionProgress"]), 0);
        EXPECT_LT(scanNum(patterns[u"sessionProgress"]), 1);
        for (const QJsonValue hit : patterns[u"data"].toArray()) {
            EXPECT_EQ(hit[u"date"].toString(), QStringLiteral("2025-01-05"));
            EXPECT_DOUBLE_EQ(scanNum(hit[u"close"]), ltp.at(hit[u"symbol"].toString()));
        }
        // The settled answer does not move with the session.
        EXPECT_EQ(getJson(QStringLiteral("/api/rsi/scan?min=0&max=100"))[u"results"], settled[u"results"]);
        EXPECT_EQ(getJson(QStringLiteral("/api/patterns/today"))[u"date"].toString(), QStringLiteral("2025-01-02"));
        clock.advance(std::chrono::minutes(7));
    }
    EXPECT_GT(moved, 100) << "the live scan follows the session as it moves";
}

TEST_F(IndicatorScanRoutes, SettledScans_StayOnTheFinishedDaysBeforeAndDuringTheSession)
{
    // The same market on the clock: 10:00 Nepal time, before the session
    // opens, then through it. A settled answer reads the finished days only.
    market.reset();
    clock.setNow(QDateTime(QDate(2025, 1, 5), QTime(4, 15), Qt::UTC));
    // The old service is destroyed before the new one is made on the same server. With default
    // options the service follows the clock, and the later isOpen checks rely on that; no call to
    // setMode is made in this test.
    market = std::make_unique<MarketService>(backend->server(), backend->market(), clock, MarketOptions {});
    ASSERT_FALSE(market->isOpen());
    const QStringList paths {QStringLiteral("/api/ema/scan?preset=bullish_9_20"),
        QStringLiteral("/api/ema/scan?preset=bearish_9_30"),
        QStringLiteral("/api/ema/scan?indicator=sma&fast=5&slow=15&direction=bullish&timeframe=1W"),
        QStringLiteral("/api/patterns/scan?pattern=doji"),
        QStringLiteral("/api/patterns/scan?pattern=bullish_marubozu"), QStringLiteral("/api/patterns/today"),
        QStringLiteral("/api/rsi/scan?min=0&max=100"), QStringLiteral("/api/bollinger/scan?signal=bullish")};
    std::map<QString, QJsonObject> before;
    for (const QString &path : paths) {
        before[path] = getJson(path);
        EXPECT_EQ(before[path][u"date"].toString(), QStringLiteral("2025-01-02")) << path.toStdString();
    }
    // 10:00 and 75 minutes make 11:15, with the market open. The loop then asks at 11:15, 11:55
    // and 12:35.
    clock.advance(std::chrono::minutes(75));
    ASSERT_TRUE(market->isOpen());
    for (int step = 0; step < 3; ++step) {
        for (const QString &path : paths) {
            SCOPED_TRACE(testing::Message() << path.toStdString() << " at " << step);
            const QJsonObject during = getJson(path);
            EXPECT_EQ(during[u"date"], before[path][u"date"]);
            // The pattern routes put their rows under data, the other scans under results. The
            // rows from before the session must not be empty, or two empty lists would pass as
            // equal.
            const char *rows = path.contains(QLatin1String("/patterns/")) ? "data" : "results";
            EXPECT_FALSE(before[path][QLatin1String(rows)].toArray().isEmpty());
            EXPECT_EQ(during[QLatin1String(rows)], before[path][QLatin1String(rows)]);
        }
        clock.advance(std::chrono::minutes(40));
    }
}

TEST_F(IndicatorScanRoutes, RsiSummary_CountsTheMovesTheRowsShow_AnUnmovedCloseIsUnchanged)
{
    for (const MarketMode mode : {MarketMode::Closed, MarketMode::Open}) {
        SCOPED_TRACE(int(mode));
        market->setMode(mode);
        const QJsonArray rows
            = getJson(QStringLiteral("/api/rsi/live/scan?min=0&max=100&includeStale=1"))[u"results"].toArray();
        const QJsonObject momentum
            = getJson(QStringLiteral("/api/rsi/live/summary?period=14&timeframe=daily"))[u"momentum"].toObject();
        int rising = 0, falling = 0, unchanged = 0, unmoved = 0;
        for (const QJsonValue row : rows) {
            SCOPED_TRACE(row[u"symbol"].toString().toStdString());
            const double change = scanNum(row[u"rsiChange"]);
            // The change is the difference of the two RSIs the row shows.
            EXPECT_DOUBLE_EQ(change, round2dp(scanNum(row[u"rsi"]) - scanNum(row[u"previousRsi"])));
            (change > 0 ? rising : change < 0 ? falling : unchanged) += 1;
            // A close that did not move leaves Wilder's RSI where it was.
            if (scanNum(row[u"ltp"]) == scanNum(row[u"previousClose"])) {
                // The RSI depends only on the ratio of the average gain to the average loss. A
                // move of 0 multiplies both by (period - 1) / period, 13 / 14 for a period of 14,
                // so the ratio and the RSI stay as they were.
                ++unmoved;
                EXPECT_EQ(change, 0);
            }
        }
        EXPECT_EQ(momentum[u"rising"].toInt(), rising);
        EXPECT_EQ(momentum[u"falling"].toInt(), falling);
        EXPECT_EQ(momentum[u"unchanged"].toInt(), unchanged);
        EXPECT_EQ(rising + falling + unchanged, rows.size());
        if (mode == MarketMode::Closed) {
            EXPECT_GT(unmoved, 0) << "the seeded day has closes that did not move";
        }
    }
}

TEST_F(IndicatorScanRoutes, PatternContext_IsDecidedOnTheFiguresTheHitShows)
{
    // Twenty days of 10,000 shares, then one of 14,996: a ratio of 1.4996,
    // sent as 1.50, so the volume confirms the pattern.
    std::vector<std::array<double, 4>> rows(20, {100, 101, 99, 100});
    rows.push_back({100, 105, 100, 105});
    // The bars are built here and not with patternBars because that helper gives each bar the same
    // volume, and this test needs the last day to differ.
    std::vector<DailyBar> bars;
    std::vector<QDate> days;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto tenths = [](double rupees) { return std::int32_t(std::lround(rupees * 10)); };
        bars.push_back({tenths(rows[i][0]), tenths(rows[i][1]), tenths(rows[i][2]), tenths(rows[i][3]),
            i + 1 < rows.size() ? 10000 : 14996, 10});
        days.push_back(QDate(2024, 1, 1).addDays(qint64(i)));
    }
    const SignalSeries series(bars, days);
    const std::vector<PatternHit> hits = patternsAt(series, series.size() - 1);
    ASSERT_FALSE(hits.empty());
    const QJsonObject hit = patternHitJson(series, hits.front(), {});
    // Decided on the raw ratio of 1.4996 the hit would fall short of 1.5 and the strength would be
    // 30 + 37.49 + 20 = 87.49. The flag, the text and the strength all have to start from the
    // rounded 1.5.
    EXPECT_EQ(hit[u"volumeRatio"].toDouble(), 1.5);
    EXPECT_TRUE(hit[u"volumeConfirmed"].toBool());
    EXPECT_TRUE(hit[u"factors"].toArray().contains(QStringLiteral("Volume 1.5x its 20-day average")));
    // The strength is of the ratio shown: 30 + 25 x 1.5, and 20 at the range's high.
    EXPECT_EQ(hit[u"strength"].toDouble(), 87.5);
}

TEST_F(IndicatorScanRoutes, CrossSides_AreTheLinesAsSent_ATieKeepsTheSideBefore)
{
    const struct {
        const char *name;
        // The lines are given directly, so a case can place them a few thousandths apart.
        // crossRead has to round them to two decimals first: in the third case the middle bar,
        // 2.001 against 2.004, reads 2.00 on both lines and is a tie.
        std::vector<double> fast, slow;
        bool bullish, apart;
        std::optional<std::size_t> crossAt;
    } cases[] = {
        {"a plain cross", {1, 1, 3, 3}, {2, 2, 2, 2}, true, true, 2},
        // 2.004 against 2.001 reads 2.00 and 2.00: no cross yet, still below.
        {"a gap that rounds away", {1, 2.004}, {2, 2.001}, false, false, std::nullopt},
        // Touching on the way up, then through: the cross is the bar through.
        {"a touch, then through", {1, 2.001, 2.5}, {2, 2.004, 2}, true, true, 2},
        // Touching and back: no cross at all.
        {"a touch and back", {1, 2.001, 1}, {2, 2.004, 2}, false, true, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The last argument is the first bar to be read, 0 here since these lines count from their
        // start. apart tells whether the last bar has the lines on different prices; on a tie
        // bullish keeps the side from before.
        const CrossRead read = crossRead(c.fast, c.slow, 0);
        EXPECT_EQ(read.bullish, c.bullish);
        EXPECT_EQ(read.apart, c.apart);
        EXPECT_EQ(read.crossAt, c.crossAt);
    }
    // The gap of the lines as sent.
    EXPECT_DOUBLE_EQ(crossGapPct(100.004, 100.001), 0);
    // 101.004 and 100.001 are read as 101.00 and 100.00, so the gap is 1 percent of the second
    // value.
    EXPECT_DOUBLE_EQ(crossGapPct(101.004, 100.001), 1);
}

namespace {

// MACD 12/26/9 read on its lines drawn whole over the closes, bar after bar
// from the first settled one: the reading the kept run must reproduce.
MacdRead wholeMacdRead(const std::vector<double> &closes)
{
    // With too few closes the reading goes back as it was made, with no field set, and macdRead
    // has to give the same. One settled bar is not enough either: the loop and the expanding check
    // both need the bar before the last.
    MacdRead read;
    const std::size_t n = closes.size();
    if (n <= kMacdFirstBar + 1)
        return read;
    const std::vector<double> fast = emaSeries(closes, 12), slow = emaSeries(closes, 26);
    std::vector<double> macd(n);
    for (std::size_t i = 0; i < n; ++i)
        macd[i] = fast[i] - slow[i];
    const std::vector<double> signal = emaSeries(macd, 9);
    // The sign is judged on the histogram rounded to four decimals. A difference of 0.00004 reads
    // as 0 and so counts as a tie in the loop below.
    const auto histogram = [&](std::size_t i) { return round4dp(macd[i] - signal[i]); };
    const std::size_t last = n - 1;
    read.enough = true;
    read.macd = round4dp(macd[last]);
    read.signal = round4dp(signal[last]);
    read.histogram = histogram(last);
    // The side starts on the first settled bar, so a change of sign in the bars before it, while
    // the averages are still settling, is not a crossover. A histogram of 0 on that bar counts as
    // not above.
    bool above = histogram(kMacdFirstBar) > 0;
    for (std::size_t i = kMacdFirstBar + 1; i <= last; ++i) {
        // A tie or a bar on the same side changes nothing. For values 0.5, 0, -0.2 the zero is
        // passed over and the crossover falls on the third bar.
        if (histogram(i) == 0 || (histogram(i) > 0) == above)
            continue;
        above = histogram(i) > 0;
        // The side is followed over all bars, but a crossover is recorded only in the last
        // kMacdCrossBars bars. A later one replaces an earlier one, so crossAt and bullishCross
        // describe the latest.
        if (i + kMacdCrossBars > last) {
            read.crossAt = i;
            read.bullishCross = above;
        }
    }
    // Both flags compare sizes without the sign, so a histogram going from -0.2 to -0.3 is
    // expanding. Equal sizes leave both false.
    read.expanding = std::abs(read.histogram) > std::abs(histogram(last - 1));
    read.contracting = std::abs(read.histogram) < std::abs(histogram(last - 1));
    read.divergence = macdDivergenceAt(closes, macd, last);
    return read;
}

// The fields are packed in a tuple so that one comparison covers all of them. The values are
// compared exactly, because a kept run is meant to repeat the full calculation digit for digit.
auto crossFields(const CrossRead &r)
{
    return std::tuple(r.bullish, r.apart, r.crossAt);
}

auto macdFields(const MacdRead &r)
{
    return std::tuple(r.enough, r.macd, r.signal, r.histogram, r.crossAt, r.bullishCross, r.divergence.toStdString(),
        r.expanding, r.contracting);
}

// Closes from a start by steps repeated.
std::vector<double> stepped(double start, const std::vector<std::pair<int, double>> &runs)
{
    // The result has one close more than the steps added together, the start included: a start of
    // 100 with runs {2, 1} and {1, -3} gives 100, 101, 102, 99. A step of 0 makes a flat stretch.
    std::vector<double> closes {start};
    for (const auto &[count, step] : runs) {
        for (int i = 0; i < count; ++i)
            closes.push_back(closes.back() + step);
    }
    return closes;
}

} // namespace

TEST_F(IndicatorScanRoutes, Scans_AnswerAsAColdServiceDoes_WithTheFinishedDaysKept_AcrossSessionsAndDays)
{
    // The finished days are kept for the market day. One service answers
    // twice at each moment of a pinned clock (the first answer of a new day
    // builds them, the second reads them kept); a service started afresh at
    // that moment, which has kept nothing, must answer the same.
    market.reset();
    market = std::make_unique<MarketService>(backend->server(), backend->market(), clock, MarketOptions {});
    const QStringList paths {QStringLiteral("/api/rsi/scan?timeframe=daily&period=14&zone=oversold"),
        QStringLiteral("/api/rsi/scan?timeframe=daily&period=14&zone=bullish_zone"),
        QStringLiteral("/api/rsi/scan?timeframe=weekly&period=14&zone=bearish_zone"),
        QStringLiteral("/api/rsi/live/scan?min=0&max=100&includeStale=1"),
        QStringLiteral("/api/macd/scan?timeframe=daily&signal=bullish"),
        QStringLiteral("/api/macd/scan?timeframe=daily&signal=histogram_expanding"),
        QStringLiteral("/api/macd/scan?timeframe=weekly&signal=bearish"),
        QStringLiteral("/api/macd/scan?timeframe=daily&signal=bullish_crossover"),
        QStringLiteral("/api/macd/scan?timeframe=daily&signal=bearish_crossover"),
        QStringLiteral("/api/macd/scan?timeframe=weekly&signal=histogram_contracting"),
        QStringLiteral("/api/macd/scan?timeframe=monthly&signal=above_zero&divergence=none"),
        QStringLiteral("/api/macd/scan?timeframe=daily&signal=below_zero&divergence=bearish_confirmation"),
        QStringLiteral("/api/macd/symbol/%1?timeframe=weekly").arg(data().universe().securities()[5].symbol),
        QStringLiteral("/api/bollinger/scan?timeframe=1D&signal=squeeze&period=20&multiplier=2"),
        QStringLiteral("/api/bollinger/scan?timeframe=1D&signal=bullish&period=20&multiplier=2"),
        QStringLiteral("/api/bollinger/live/scan?timeframe=1W&signal=oversold"),
        QStringLiteral("/api/bollinger/scan?timeframe=1D&signal=breakout&minHoldDays=2"),
        QStringLiteral("/api/bollinger/scan?timeframe=1W&signal=oversold&period=10&multiplier=1.5&sort=oldest"),
        QStringLiteral("/api/bollinger/live/scan?timeframe=1D&signal=bearish&period=50&multiplier=1"),
        QStringLiteral("/api/bollinger/live/summary?timeframe=1M&period=5&multiplier=2"),
        QStringLiteral("/api/ema/scan?timeframe=1D&preset=bullish_9_20"),
        QStringLiteral("/api/ema/scan?timeframe=1D&preset=golden_cross"),
        QStringLiteral("/api/ema/scan?indicator=sma&fast=5&slow=15&direction=bullish&timeframe=1W"),
        QStringLiteral("/api/ema/scan?indicator=ema&fast=12&slow=40&direction=bearish&timeframe=1D&priceVsSlow=below"),
        QStringLiteral("/api/ema/scan?timeframe=1M&preset=death_cross"),
        QStringLiteral("/api/ema/symbol/%1?indicator=sma&fast=10&slow=30&timeframe=1W")
            .arg(data().universe().securities()[9].symbol),
        QStringLiteral("/api/pivot/scan?timeframe=1M&signal=near&limit=400"),
        QStringLiteral("/api/pivot/scan?timeframe=1W&signal=breakout&limit=400"),
        QStringLiteral("/api/pivot/live/scan?signal=breakdown&limit=400"),
        QStringLiteral("/api/fundamental/scan?peMax=15&limit=400")};
    // Nepal time is UTC+5:45.
    const struct {
        // The UTC times are Nepal time less 5:45, so 12:00 is 06:15. The moments run through a
        // session, its close, the next morning before the open and the next session. The last one
        // goes back to an earlier day, where figures kept for the later day would be wrong.
        const char *moment;
        QDateTime utc;
    } moments[] = {
        {"Sunday 12:00, in session", QDateTime(QDate(2025, 1, 5), QTime(6, 15), Qt::UTC)},
        {"Sunday 14:30, later in the session", QDateTime(QDate(2025, 1, 5), QTime(8, 45), Qt::UTC)},
        {"Sunday 16:00, after the close", QDateTime(QDate(2025, 1, 5), QTime(10, 15), Qt::UTC)},
        {"Monday 10:00, before the open", QDateTime(QDate(2025, 1, 6), QTime(4, 15), Qt::UTC)},
        {"Monday 12:00, the next trading day", QDateTime(QDate(2025, 1, 6), QTime(6, 15), Qt::UTC)},
        {"Thursday before, 13:00: the clock set back", QDateTime(QDate(2025, 1, 2), QTime(7, 15), Qt::UTC)},
    };
    for (const auto &step : moments) {
        // Both services read this clock, so it is set before the fresh one is made and stands
        // still until the next round.
        clock.setNow(step.utc);
        // The fresh backend gets a directory of its own for each moment, so it finds no stored
        // data. The order of these declarations matters: objects are destroyed in reverse, so the
        // service goes first, then its backend, then the directory they used.
        QTemporaryDir coldDir;
        BackendOptions coldOptions = options();
        coldOptions.dataDir = coldDir.path();
        Backend coldBackend(coldOptions, clock);
        QString error;
        // listen runs only if open succeeded. Port 0 lets the system choose a free port, so the
        // second server does not collide with the fixture's; baseUrl then gives the address to
        // ask.
        ASSERT_TRUE(coldBackend.open(&error) && coldBackend.listen(0, &error)) << error.toStdString();
        MarketService cold(coldBackend.server(), coldBackend.market(), clock, MarketOptions {});
        for (const QString &path : paths) {
            SCOPED_TRACE(testing::Message() << step.moment << ": " << path.toStdString());
            const QJsonObject first = getJson(path);
            const QJsonObject kept = getJson(path);
            const QUrl coldUrl = coldBackend.server().baseUrl().resolved(QUrl(path));
            const HttpReply coldReply = finish(network->get(QNetworkRequest(coldUrl)));
            ASSERT_EQ(coldReply.status, 200) << coldReply.body.left(300).toStdString();
            const QJsonObject fresh = coldReply.json();
            EXPECT_EQ(first, fresh);
            EXPECT_EQ(kept, fresh);
            // The paths with max=100 are the RSI scans without a zone, which list every scanned
            // stock. They may not be empty, so the comparison is known to have had rows in it.
            if (path.contains(QLatin1String("max=100"))) {
                EXPECT_FALSE(fresh[u"results"].toArray().isEmpty());
            }
        }
    }
}

TEST_F(IndicatorScanRoutes, ScanBars_EqualTheWholeHistoryAsOfNow_ByEveryTimeframe_ColdAndKept)
{
    // The reference is the history drawn whole as of now, as every other
    // route reads it; a settled answer leaves out a running session.
    market.reset();
    market = std::make_unique<MarketService>(backend->server(), backend->market(), clock, MarketOptions {});
    const auto dailyRow = [](const DailyBar &b) {
        return std::tuple(b.open, b.high, b.low, b.close, b.volume, b.trades, b.tradedTenths);
    };
    const auto chartRow = [](const ChartBar &b) { return std::tuple(b.day, b.open, b.high, b.low, b.close, b.volume); };
    // In Nepal time these are 12:00 and 16:00 on 5 January and 12:00 on 30 January. The step to
    // the later date takes the kept bars through many trading days and changes of week at once,
    // while the service stays the same.
    const QDateTime moments[] = {QDateTime(QDate(2025, 1, 5), QTime(6, 15), Qt::UTC),
        QDateTime(QDate(2025, 1, 5), QTime(10, 15), Qt::UTC), QDateTime(QDate(2025, 1, 30), QTime(6, 15), Qt::UTC)};
    for (const QDateTime &moment : moments) {
        clock.setNow(moment);
        for (int security = 0; security < int(data().universe().securities().size()); security += 7) {
            for (const ChartPeriod period : {ChartPeriod::Day, ChartPeriod::Week, ChartPeriod::Month}) {
                for (const bool live : {true, false}) {
                    SCOPED_TRACE(testing::Message() << moment.toString(Qt::ISODate).toStdString() << " security "
                                                    << security << " period " << int(period) << " live " << live);
                    BarsAsOf whole = market->barsAsOf(security);
                    // A settled read has no forming bar, so it is removed from the reference. live
                    // is cleared and the session share goes back to 1, the value that a finished
                    // day has. When whole.live is already false nothing may be removed, because
                    // the last bar is then a finished one.
                    if (!live && whole.live) {
                        whole.bars.pop_back();
                        whole.live = false;
                        whole.sessionShare = 1;
                    }
                    const std::vector<ChartBar> bars = chartBars(SignalSeries(whole.bars, data().days()), period);
                    // The first pass may have to build the finished bars, the second finds them
                    // kept; both must match the reference.
                    for (int read = 0; read < 2; ++read) {
                        const ScanBars got = scanBars(*market, security, period, live);
                        ASSERT_EQ(got.daily.bars.size(), whole.bars.size());
                        for (std::size_t i = 0; i < whole.bars.size(); ++i)
                            ASSERT_EQ(dailyRow(got.daily.bars[i]), dailyRow(whole.bars[i])) << "day " << i;
                        EXPECT_EQ(got.daily.live, whole.live);
                        EXPECT_EQ(got.daily.sessionShare, whole.sessionShare);
                        ASSERT_EQ(got.bars.size(), bars.size());
                        for (std::size_t i = 0; i < bars.size(); ++i) {
                            ASSERT_EQ(chartRow(got.bars[i]), chartRow(bars[i])) << "bar " << i;
                            ASSERT_EQ(got.closes[i], bars[i].close) << "bar " << i;
                        }
                        EXPECT_EQ(got.closes.size(), bars.size());
                        // MACD taken on from the run kept over the finished days reads as the whole closes.
                        std::vector<double> closes;
                        for (const ChartBar &bar : bars)
                            closes.push_back(bar.close);
                        // The kept run covers finished bars only, and macdRead takes it on over
                        // the closes that follow. For a live read that includes the forming bar,
                        // so the run must not have seen it already.
                        const FinishedScanBars &finished = market->finishedScanBars(security, period);
                        EXPECT_EQ(macdFields(macdRead(got.closes, finished.macdRun())), macdFields(macdRead(closes)));
                        // So do the crossover lines.
                        CrossRun run = finished.crossRun(QStringLiteral("ema"), 9, 30);
                        const std::vector<double> fast = movingAverage(closes, QStringLiteral("ema"), 9),
                                                  slow = movingAverage(closes, QStringLiteral("ema"), 30);
                        // The 29 is the index at which a 30-bar line has 30 closes, one less than
                        // the slow period. crossRead moves the run on as it reads, so the two
                        // checks below compare the run's values after this call with the end of
                        // the full lines.
                        EXPECT_EQ(crossFields(crossRead(got.closes, run)), crossFields(crossRead(fast, slow, 29)));
                        EXPECT_EQ(run.fast.value, fast.back());
                        EXPECT_EQ(run.slow.value, slow.back());
                    }
                }
            }
        }
    }
}

TEST_F(IndicatorScanRoutes, MacdRead_TakingOnAKeptRun_IsTheReadOfTheLinesDrawnWhole)
{
    // A run kept over any first part of the closes, taken on by the rest,
    // reads what the lines drawn whole read, figure for figure: across the
    // bar the averages settle on, the first bar a divergence is read on,
    // flat stretches (the lines tie, the side before holds) and crossings
    // just inside and just outside the recent bars.
    std::vector<std::pair<std::string, std::vector<double>>> cases {
        {"too few to settle", stepped(100, {{34, 0.5}})},
        {"just settled", stepped(100, {{35, 0.5}})},
        {"first divergence bar", stepped(100, {{40, 1}, {14, -2}})},
        {"flat, then up", stepped(100, {{60, 0}, {8, 1}})},
        {"up, flat", stepped(100, {{40, 1}, {30, 0}})},
        {"turn nine bars back", stepped(100, {{60, 1}, {15, -3}, {9, 0.2}})},
        {"zig-zag", stepped(200, {{20, 2}, {20, -2}, {20, 2}, {5, -4}, {12, 3}})},
    };
    for (const int security : {0, 11, 57}) {
        for (const ChartPeriod period : {ChartPeriod::Day, ChartPeriod::Week, ChartPeriod::Month})
            cases.emplace_back(data().universe().securities()[std::size_t(security)].symbol.toStdString() + " period "
                    + std::to_string(int(period)),
                closesOf(security, period));
    }
    for (const auto &[name, closes] : cases) {
        SCOPED_TRACE(name);
        const MacdRead whole = wholeMacdRead(closes);
        EXPECT_EQ(macdFields(macdRead(closes)), macdFields(whole));
        // Every first part for the made-up closes; for a history, those of its last 70 bars.
        const std::size_t from = closes.size() > 120 ? closes.size() - 70 : 0;
        // kept runs from the start value up to and including the size, so for short series both
        // ends are covered: nothing kept and all bars kept. A series of 55 closes is split in 56
        // ways.
        for (std::size_t kept = from; kept <= closes.size(); ++kept)
            ASSERT_EQ(macdFields(macdRead(closes, macdRun(closes, kept))), macdFields(whole)) << "kept " << kept;
        // The lines the series and the signal document draw are those averages.
        const MacdLines lines = macdLines(closes);
        const std::vector<double> fast = emaSeries(closes, 12), slow = emaSeries(closes, 26);
        std::vector<double> macd(closes.size());
        for (std::size_t i = 0; i < closes.size(); ++i)
            macd[i] = fast[i] - slow[i];
        EXPECT_EQ(lines.macd, macd);
        EXPECT_EQ(lines.signal, emaSeries(macd, 9));
    }
}

TEST_F(IndicatorScanRoutes, BollingerBands_WorkedOutFromTheBarsAReadLooksAt_ReadAsTheWholeSeries)
{
    // Bands worked out only for the last reads' bars read the same signals,
    // figures and held runs as the bands drawn whole; a held run longer than
    // the squeeze's 120 bars works out the bands it walks back over.
    std::vector<std::pair<std::string, std::vector<double>>> cases {
        {"a long steady rise", stepped(1000, {{400, 1}})},
        {"a fall, then flat", stepped(500, {{150, -1.5}, {200, 0}})},
        {"short", stepped(100, {{25, 1}, {5, -3}})},
    };
    for (const int security : {3, 42, 101}) {
        for (const ChartPeriod period : {ChartPeriod::Day, ChartPeriod::Week})
            cases.emplace_back(data().universe().securities()[std::size_t(security)].symbol.toStdString() + " period "
                    + std::to_string(int(period)),
                closesOf(security, period));
    }
    const auto readFields = [](const BollingerRead &r) {
        return std::tuple(r.close, r.basis, r.upper, r.lower, r.percentB, r.width, r.active);
    };
    for (const auto &[name, closes] : cases) {
        for (const auto &[period, multiplier, proximity] :
            {std::tuple(20, 2.0, 1.0), std::tuple(20, 0.5, 1.0), std::tuple(5, 1.5, 3.0), std::tuple(60, 3.0, 0.5)}) {
            SCOPED_TRACE(testing::Message() << name << " period " << period << " x" << multiplier);
            // A series with no more closes than the period is skipped, since a read and the one
            // before it both need bands. The short series has 31 closes, so it is left out for the
            // period of 60.
            if (closes.size() <= std::size_t(period))
                continue;
            const BollingerBands whole = bollingerBands(closes, period, multiplier);
            for (const std::size_t last : {closes.size() - 1, closes.size() - 2}) {
                BollingerBands tail
                    = bollingerBandsFrom(closes, period, multiplier, bollingerReadFrom(period, last - 1));
                // filled is the first bar that has been worked out. The comparison starts there
                // because the bars before it have not been calculated.
                for (std::size_t i = tail.filled; i <= last; ++i) {
                    ASSERT_EQ(tail.basis[i], whole.basis[i]) << "bar " << i;
                    ASSERT_EQ(tail.upper[i], whole.upper[i]) << "bar " << i;
                    ASSERT_EQ(tail.lower[i], whole.lower[i]) << "bar " << i;
                }
                for (const std::size_t i : {last, last - 1}) {
                    EXPECT_EQ(readFields(bollingerRead(tail, closes, i, proximity)),
                        readFields(bollingerRead(whole, closes, i, proximity)));
                }
                for (const QString &signal : bollingerSignalKeys()) {
                    // bollingerHeldBars may fill in earlier bands in the object it is given, so
                    // the constant reference is copied for each call. The tail is passed on as it
                    // is, and a later signal starts from the bands that an earlier one has already
                    // added.
                    BollingerBands wholeCopy = whole;
                    EXPECT_EQ(bollingerHeldBars(tail, closes, last, proximity, signal),
                        bollingerHeldBars(wholeCopy, closes, last, proximity, signal))
                        << signal.toStdString();
                }
            }
        }
    }
    // The steady rise is near its upper band from early on: a run of hundreds of bars.
    const std::vector<double> rise = stepped(1000, {{400, 1}});
    const std::size_t readFrom = bollingerReadFrom(20, rise.size() - 2);
    // Rising by 1 each bar, a 20-bar window has a mean 9.5 below the close and a deviation of
    // about 5.77, so the upper band stays about 2.03 above the close. That is within 1 percent of
    // a close above 1000, and each bar from index 19 on is bullish: 382 of the 401.
    BollingerBands tail = bollingerBandsFrom(rise, 20, 2, readFrom);
    EXPECT_GT(bollingerHeldBars(tail, rise, rise.size() - 1, 1, QStringLiteral("bullish")), 300);
    // The walk back over the held run has to leave filled more than 200 bars before its starting
    // point, which shows that the missing bands were worked out on the way.
    EXPECT_LT(tail.filled + 200, readFrom);
}

TEST_F(IndicatorScanRoutes, CrossRead_TakingOnAKeptRun_IsTheReadOfTheLinesDrawnWhole)
{
    // A run kept over any first part of the closes, taken on by the rest,
    // reads the sides and the last crossing of the lines drawn whole: before
    // the slow line fills, on flat closes (the lines tie, the side before
    // holds) and on real histories, for both kinds of average.
    std::vector<std::pair<std::string, std::vector<double>>> cases {
        {"too few for the slow line", stepped(100, {{20, 1}})},
        {"flat throughout", stepped(100, {{60, 0}})},
        {"flat, up, flat, down", stepped(100, {{30, 0}, {20, 1}, {25, 0}, {20, -1.5}})},
        {"zig-zag", stepped(200, {{15, 2}, {15, -2}, {15, 2}, {6, -4}, {10, 3}})},
    };
    for (const int security : {2, 77}) {
        for (const ChartPeriod period : {ChartPeriod::Day, ChartPeriod::Week})
            cases.emplace_back(data().universe().securities()[std::size_t(security)].symbol.toStdString() + " period "
                    + std::to_string(int(period)),
                closesOf(security, period));
    }
    for (const auto &[name, closes] : cases) {
        // The pairs cover both kinds of average and slow lines that fill early, late or not at
        // all: the series of 21 closes never reaches the 200 closes of the last pair, and the two
        // reads still have to agree.
        for (const auto &[indicator, fast, slow] :
            {std::tuple("ema", 9, 20), std::tuple("sma", 5, 15), std::tuple("ema", 50, 200)}) {
            SCOPED_TRACE(testing::Message() << name << " " << indicator << " " << fast << "/" << slow);
            const QString kind = QLatin1String(indicator);
            // The slow line is full from this index on: with a slow period of 20 it is bar 19, the
            // first to have 20 closes. Both reads are given the same first bar, or they could
            // start from different sides.
            const std::size_t first = std::size_t(slow - 1);
            const std::vector<double> fastLine = movingAverage(closes, kind, fast),
                                      slowLine = movingAverage(closes, kind, slow);
            const CrossRead whole = crossRead(fastLine, slowLine, first);
            const std::size_t from = closes.size() > 120 ? closes.size() - 40 : 0;
            for (std::size_t kept = from; kept <= closes.size(); ++kept) {
                CrossRun run = crossRun(kind, fast, slow, first);
                // take moves the run on through the closes until count reaches kept. With kept at
                // 0 the loop does not run and crossRead has to do all the work itself.
                while (run.count() < kept)
                    run.take(closes);
                ASSERT_EQ(crossFields(crossRead(closes, run)), crossFields(whole)) << "kept " << kept;
                // After the read the run has taken in all closes, so its values are the last
                // points of the two lines. This must come after the crossRead above, which is what
                // brings the run up to date.
                ASSERT_EQ(run.fast.value, fastLine.back());
                ASSERT_EQ(run.slow.value, slowLine.back());
            }
        }
    }
    // The simple average over the closes so far until its period fills.
    EXPECT_EQ(movingAverage({2, 4, 6, 8, 10}, QStringLiteral("sma"), 3), (std::vector<double> {2, 3, 4, 6, 8}));
}
