/*
 * Supplies fixed pattern data and price candles to the scanner's QML tests in place of the real
 * repositories. Two repository subclasses override the fetch methods and build their answers from
 * JSON through the same readers that real replies use, or from a formula. A registered override
 * puts both into the provider container. The dates are tied together: the live day, the newest
 * history rows and the last price candle all fall on 4 December 2025.
 */
#include "features/candlestick_scanner/candlestickrepository.h"
#include "features/chart/pricechartrepository.h"
#include "qmltestoverrides.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <qcorotimer.h>

#include <chrono>
#include <cmath>

namespace {

using namespace tessaron;

// Objects only: a list or a text that does not parse would give an empty object, and so an answer
// without entries.
QJsonValue candlePatternJson(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// Answers at once: three patterns; a live day of two hits (a candle on
// NABIL, none on HBL) still forming at 64 %; the last session's day list
// fails; a hammer scan finds NABIL, any other scan nothing; NABIL's history
// holds 14 hits, the newest day twice, and answers after the sheet is up.
class CannedCandlePatterns : public CandlestickPatternRepository {
public:
    // Only the first definition states its number of candles, and the last has a key outside the
    // usual pattern names, so the fallback wording gets used too.
    QCoro::Task<QList<CandlestickPatternDefinition>> fetchPatternList() override
    {
        co_return candlestick::readDefinitions(candlePatternJson(R"({"patterns": [
            {"key": "hammer", "name": "Hammer", "bias": "bullish", "candles": 1},
            {"key": "bearish_engulfing", "name": "Bearish Engulfing", "bias": "bearish"},
            {"key": "odd_shape", "name": "Odd Shape", "bias": "bullish"}]})"));
    }
    QCoro::Task<CandlestickTodayResponse> fetchToday(bool live) override
    {
        // Thrown inside a coroutine, the exception reaches the caller when it awaits the task, as
        // a failed request would.
        if (!live)
            throw CandlestickPatternException(QStringLiteral("The pattern service is resting."));
        co_return CandlestickTodayResponse::fromJson(candlePatternJson(R"({"date": "2025-12-04", "live": true,
            "fetchedAt": "2025-12-04T06:15:00Z", "sessionProgress": 0.64, "forming": true, "stocks": [
            {"symbol": "NABIL", "companyName": "Nabil Bank", "patternKey": "hammer", "patternName": "Hammer",
             "bias": "bullish", "date": "2025-12-04", "open": 500, "high": 512, "low": 480, "close": 508,
             "changePercent": 1.2, "strength": 79.6, "rangePosition": 0.12, "atExtreme": true,
             "description": "A long lower wick near the low.", "factors": ["Volume 1.8x its average"]},
            {"symbol": "HBL", "sector": "Commercial Banks", "patternKey": "bearish_engulfing",
             "patternName": "Bearish Engulfing", "bias": "bearish", "date": "2025-12-04"}]})"));
    }
    // The bias is ignored: a hammer scan returns the same bullish hit whichever bias was asked
    // for.
    QCoro::Task<QList<CandlestickPatternHit>> scanPattern(std::optional<CandlestickBias>, QString key) override
    {
        if (key != u"hammer")
            co_return {};
        co_return candlestick::extractHits(candlePatternJson(R"({"stocks": [{"symbol": "NABIL", "patternKey": "hammer",
            "patternName": "Hammer", "bias": "bullish", "date": "2025-12-04", "strength": 80}]})"));
    }
    // The symbol is taken by value, so the coroutine keeps its own copy across the suspension
    // below; a reference could outlive the caller's string.
    QCoro::Task<QList<CandlestickPatternHit>> fetchSymbolHistory(QString symbol) override
    {
        // On a later turn of the event loop, as a reply would: the sheet is up first.
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        QJsonArray hits;
        for (int i = 0; i < 14; ++i) {
            // Indexes 0 and 1 share the newest day. From index 2 the days step back by three, from
            // 24 November to 22 October, all within the 120 days of prices.
            const QDate day = i < 2 ? QDate(2025, 12, 4) : QDate(2025, 11, 30).addDays(-3 * i);
            hits.append(QJsonObject {{QStringLiteral("symbol"), symbol},
                {QStringLiteral("patternKey"), i == 1 ? QStringLiteral("hammer") : QStringLiteral("doji")},
                {QStringLiteral("patternName"), i == 1 ? QStringLiteral("Hammer") : QStringLiteral("Doji")},
                {QStringLiteral("bias"), i == 1 ? QStringLiteral("bullish") : QStringLiteral("indecision")},
                {QStringLiteral("date"), day.toString(Qt::ISODate)}});
        }
        // A reply that is a map drops hits with equal symbol, key and instant. All 14 stay,
        // because the two rows of the newest day differ in key.
        co_return candlestick::extractHits(QJsonObject {{QStringLiteral("stocks"), hits}});
    }
};

// 120 daily candles up to 4 December 2025, a slow wave.
class CandlePatternPrices : public PriceChartRepository {
public:
    // Interval and range arguments are ignored; whatever is asked, the same 120 days come back
    // under the given symbol.
    QCoro::Task<OhlcSeries> fetchSeries(QString symbol, QString, std::optional<QDateTime>, std::optional<int>) override
    {
        OhlcSeries series;
        series.symbol = symbol;
        for (int i = 0; i < 120; ++i) {
            const double close = 500 + 30 * std::sin(i / 7.0);
            // Even indexes open 4 below the close and odd ones 4 above, so rising and falling
            // candles alternate. Index 0 closes at 500, opens at 496 and spans 490 to 506.
            const double open = close + (i % 2 ? 4 : -4);
            series.points.append({QDate(2025, 12, 4).addDays(i - 119), open, std::max(open, close) + 6,
                std::min(open, close) - 6, close, 1000});
        }
        co_return series;
    }
};

// Registration happens when this object is constructed, so nothing here calls it by name. The
// repositories are made inside the lambda, which gives each container it is applied to its own
// pair.
const test::QmlTestOverride cannedCandlePatterns("features/candlestick_scanner", [](ProviderContainer &container) {
    container.overrideWithValue<CandlestickPatternRepository>(
        candlestickPatternRepositoryProvider, std::make_shared<CannedCandlePatterns>());
    container.overrideWithValue<PriceChartRepository>(
        priceChartRepositoryProvider, std::make_shared<CandlePatternPrices>());
});

} // namespace
