#include "core/di/providercontainer.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "features/chart/candlechartnotifier.h"
#include "features/chart/indicatorchartevents.h"
#include "features/chart/pricechartproviders.h"

#include "asynctesting.h"
#include "standintest.h"
#include "waitcatching.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <algorithm>

using namespace std::chrono_literals;
using namespace tessaron;

namespace {

class ChartIntegrationTest : public test::OpenMarketStandinTest {
protected:
    ChartIntegrationTest()
    {
        container.overrideWithValue(secureStoreProvider, std::shared_ptr<SecureStore>(new InMemorySecureStore));
    }

    // Needs a server that lists at least one stock, because first() is called on the array without
    // a check.
    QString firstSymbol()
    {
        const test::StandinProcess::Reply list = standin().request("GET", QStringLiteral("/api/stocks"));
        EXPECT_EQ(list.status, 200);
        return list.json()
            .value(QStringLiteral("stocks"))
            .toArray()
            .first()
            .toObject()
            .value(QStringLiteral("symbol"))
            .toString();
    }
    // The most traded stock of the session so far: its minutes have volume
    // even at the session's start, when thinner stocks have not yet traded.
    QString mostTradedSymbol()
    {
        const QJsonArray stocks
            = standin().request("GET", QStringLiteral("/api/stocks")).json().value(QStringLiteral("stocks")).toArray();
        // A stock without a trade count reads as 0, and the first of several equal ones wins. An
        // empty list gives the end iterator, turned into an empty symbol below.
        const auto most = std::max_element(stocks.begin(), stocks.end(), [](const QJsonValue &a, const QJsonValue &b) {
            return a[u"totalTrades"].toInteger() < b[u"totalTrades"].toInteger();
        });
        return most == stocks.end() ? QString() : (*most)[u"symbol"].toString();
    }

    ProviderContainer container;
};

} // namespace

TEST_F(ChartIntegrationTest, CandleChart_LoadsEveryTimeframeFromTheStandin)
{
    const QString symbol = mostTradedSymbol();
    auto chart = container.subscribe(candleChartProvider(symbol));
    // The reference is valid only while the subscription above is held, so both live to the end of
    // the test.
    CandleChartNotifier &notifier = *chart.get();
    const CandleTimeframe timeframes[] = {CandleTimeframe::oneDay, CandleTimeframe::oneWeek, CandleTimeframe::oneMonth,
        CandleTimeframe::threeMonths, CandleTimeframe::sixMonths, CandleTimeframe::oneYear};
    for (const CandleTimeframe timeframe : timeframes) {
        SCOPED_TRACE(info(timeframe).label.toStdString());
        // The same notifier is switched through all timeframes in turn, so each pass also shows
        // that nothing of the previous series is left: the label must be the new one.
        notifier.selectTimeframe(timeframe);
        test::waitOrFail([&] { return !notifier.loading(); }, 10s);
        EXPECT_TRUE(notifier.error().isEmpty()) << notifier.error().toStdString();
        EXPECT_EQ(notifier.series().label(), info(timeframe).label);
        EXPECT_TRUE(notifier.hasData());
        // An upper bound only, since a stock may have fewer bars than were asked for.
        EXPECT_LE(notifier.series().candles().size(), info(timeframe).countback);
        EXPECT_TRUE(notifier.series().hasVolume());
    }
}

TEST_F(ChartIntegrationTest, PriceChart_DailySeriesEndsWithTheLiveSession)
{
    const QString symbol = firstSymbol();
    // The symbol is requested in lower case and must come back as the stock list spells it.
    auto series = container.subscribe(
        priceChartProvider(PriceChartRequest {symbol.toLower(), QStringLiteral("1D"), QStringLiteral("3M")}));
    const auto outcome = test::waitCatching(series->result());
    ASSERT_TRUE(outcome.value);
    EXPECT_EQ(outcome.value->symbol, symbol);
    ASSERT_GE(outcome.value->points.size(), 40);
    EXPECT_TRUE(outcome.value->points.last().live);
    // Strictly increasing, so the live bar may not repeat the date of the last settled day.
    for (qsizetype i = 1; i < outcome.value->points.size(); ++i)
        EXPECT_LT(outcome.value->points.at(i - 1).date, outcome.value->points.at(i).date);
}

TEST_F(ChartIntegrationTest, IndicatorSeries_AgreeWithTheCandlesDayByDay)
{
    const QString symbol = firstSymbol();
    PriceChartRepository &charts = *container.read(priceChartRepositoryProvider);
    // Worked out once, so the reads before and after the averages ask for the same range.
    const std::optional<QDateTime> sixMonths = fromForRange(QStringLiteral("6M"), QDateTime::currentDateTime());

    // The live close moves with the stand-in's ticks: the candles and the
    // averages are of one moment when the candles read after the averages
    // are the same as before them.
    QList<OhlcPoint> points;
    std::optional<EmaSeriesResponse> ema;
    // Suppose the last close is 500 before the averages are read and 501 after: the attempt is
    // dropped and all three reads are repeated. Equal candles on both sides end the loop by
    // setting ema; after five attempts without that the test gives up.
    for (int attempt = 0; attempt < 5 && !ema; ++attempt) {
        const auto before = test::waitCatching(charts.fetchSeries(symbol, QStringLiteral("1D"), sixMonths));
        ASSERT_TRUE(before.value);
        ASSERT_GE(before.value->points.size(), 60);
        // The averages start on the first candle's date, so the two series can match index by
        // index. The time is noon, well away from either end of that date.
        const auto read
            = test::waitCatching(container.read(emaScannerRepositoryProvider)
                                     ->fetchSeries(symbol, QStringLiteral("ema"), 9, 21, QStringLiteral("1D"),
                                         QDateTime(before.value->points.first().date, QTime(12, 0))));
        const auto after = test::waitCatching(charts.fetchSeries(symbol, QStringLiteral("1D"), sixMonths));
        ASSERT_TRUE(read.value && after.value);
        if (after.value->points == before.value->points) {
            points = before.value->points;
            ema = read.value;
        }
    }
    ASSERT_TRUE(ema) << "the session moved during every attempt";
    const std::optional<QDateTime> from = QDateTime(points.first().date, QTime(12, 0));
    const QList<EmaSeriesPoint> emaAligned = alignEmaToCandles(points, &*ema);
    // Fatal because the loop below uses one index for both lists.
    ASSERT_EQ(ema->points.size(), points.size()) << "one point per candle";
    for (qsizetype i = 0; i < points.size(); ++i) {
        EXPECT_EQ(ema->points.at(i).date, points.at(i).date);
        EXPECT_DOUBLE_EQ(*ema->points.at(i).close, *points.at(i).close) << "the averages read the same closes";
        // Both averages must exist from the first candle on, so the slow one, over 21 days, cannot
        // start warming up at the beginning of the range.
        EXPECT_TRUE(emaAligned.at(i).fast && emaAligned.at(i).slow);
    }

    // Uses the start rebuilt from the settled candles. Only presence and bounds are checked here,
    // so a close that has moved since does no harm.
    const auto rsi = test::waitCatching(
        container.read(rsiFilterRepositoryProvider)->fetchSeries(symbol, 14, QStringLiteral("daily"), from));
    ASSERT_TRUE(rsi.value);
    const QList<RsiSeriesPoint> rsiAligned = alignRsiToCandles(points, &*rsi.value);
    for (const RsiSeriesPoint &point : rsiAligned) {
        // Fatal because the value is dereferenced next; each candle must have one, the first
        // included.
        ASSERT_TRUE(point.rsi);
        EXPECT_GE(*point.rsi, 0);
        EXPECT_LE(*point.rsi, 100);
    }

    const auto macd = test::waitCatching(
        container.read(macdSignalRepositoryProvider)->fetchSeries(symbol, QStringLiteral("weekly"), std::nullopt));
    ASSERT_TRUE(macd.value);
    ASSERT_FALSE(macd.value->points.isEmpty());
    for (qsizetype i = 0; i < macd.value->points.size(); ++i) {
        const MacdSeriesResponse::Point &point = macd.value->points.at(i);
        // If the three values are each rounded to four decimals, their errors add up to at most
        // 0.00015, which this tolerance covers.
        EXPECT_NEAR(*point.histogram, *point.macd - *point.signal, 2e-4);
        if (i > 0) {
            // Five days instead of seven leaves room for bars whose weekday shifts, such as a
            // Friday followed by a Wednesday, and still rules out daily bars.
            EXPECT_GE(point.date.toJulianDay() - macd.value->points.at(i - 1).date.toJulianDay(), 5) << "weekly bars";
        }
    }
}
