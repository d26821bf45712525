/*
 * Feeds the stock detail QML tests with fixed market data in place of real repositories. A static
 * override object hands the provider container two canned repositories, one for technical signals
 * and one for candles. Both choose their behaviour from the symbol asked for, so a test picks a
 * full, sparse, failing or flaky page by the symbol it opens. The flaky symbols share one load
 * counter, kept under separate keys for signals and chart, which makes their result depend on how
 * many loads came before.
 */
#include "core/di/providercontainer.h"
#include "features/chart/pricechartrepository.h"
#include "market/repositories/stocksignalsexception.h"
#include "market/repositories/stocksignalsproviders.h"
#include "qmltestoverrides.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <QHash>

#include <stdexcept>

using namespace tessaron;

namespace {

// Whether this is an odd-numbered load of the key: FLAKY loads fail every
// other time, so that a retry succeeds.
bool oddLoad(const QString &key)
{
    // The counts live as long as the process and nothing here resets them. A new key starts at 0,
    // so the first load is number 1 and fails, the second succeeds and the third fails again. A
    // test that stops after an odd number of flaky loads changes what the next one sees.
    static QHash<QString, int> loads;
    return ++loads[key] % 2 == 1;
}

// Any symbol gets a document that fills every panel, except SHORT (only a
// momentum section, no near level), BARE (only sections that do not count)
// and FAIL; FLAKY fails every other load.
class CannedTechSignals : public StockSignalsRepository {
public:
    QCoro::Task<StockSignals> fetch(QString symbol) const override
    {
        // The symbol is compared before oddLoad runs, so loads of other symbols do not advance the
        // count. As this is a coroutine, the exception is held in the task and reaches the caller
        // when it awaits the result.
        if (symbol == u"FAIL" || (symbol == u"FLAKY" && oddLoad(QStringLiteral("signals"))))
            throw StockSignalsException(QStringLiteral("No technical data for this stock yet."));
        co_return StockSignals::fromJson(QJsonDocument::fromJson(document(symbol)).object());
    }

private:
    static QByteArray document(const QString &symbol)
    {
        if (symbol == u"SHORT")
            return R"({"symbol":"SHORT","ltp":100,"rsi":{"value":40}})";
        if (symbol == u"BARE")
            return R"({"symbol":"BARE","ltp":100,"trend":{"trend":"uptrend"},"channel":{},"lastCandle":{"open":1}})";
        QJsonObject doc = QJsonDocument::fromJson(R"({"ltp":1200,"changePct":1.2,"asOfDate":"2024-03-08",
            "technicalSummary":{"score":68,"bias":"bullish","biasLabel":"Bullish","contributingCount":4,
              "signals":[{"label":"RSI above 50","lean":"bullish","weight":0.8},{"label":"MACD \u2014 cross","lean":"bullish","weight":1},
                {"label":"Below upper band","lean":"bearish","weight":0.4},{"label":"Flat volume","lean":"neutral","weight":0.2}],
              "components":{"momentum":"bullish","trend":"bullish","volume":"accumulation","volatility":"high","bands":"squeeze"},
              "weekPosition":{"percentOfRange":63,"low":900,"high":1400},"atr":{"atrPct":2.4}},
            "trend":{"trend":"uptrend","lowOld":1100,"highOld":1180,"lowNew":1150,"highNew":1230,"highSeq":"HH","lowSeq":"HL",
              "highMovePct":4.2,"lowMovePct":4.5},
            "strongTrend":{"trend":"strongUp","risingHighs":4,"risingLows":3},
            "channel":{"slopePerBar":1.2,"positionPct":64},
            "rsi":{"value":61.4,"period":14,"rsiChange":2.1},
            "macd":{"macd":4.2,"histogram":1.1,"aboveZero":true,"crossover":"bullish","date":"2024-03-06"},
            "ema":{"fast":9,"slow":21,"gapPct":1.26,"direction":"bullish","priceAboveFast":true,"priceAboveSlow":true,
              "cross":"golden","crossDate":"2024-02-20"},
            "bollinger":{"percentB":0.82,"upper":1240,"lower":1120},
            "series":{"rsi":[52,57,62,66,70,72,73,72,70,67,62,58,53,49,45,41,39,38,40,44,48,53,58,61],
              "macd":{"histogram":[0,0.5,1,1.5,1.8,2,1.9,1.7,1.4,1,0.5,0.1,-0.3,-0.6,-0.9,-0.9,-0.7,-0.4,0,0.5,1.1]}},
            "volume":{"evaluation":{"ratio":2.1,"direction":"accumulation","volume":250000,"avgVolume":119000}},
            "pva":{"bucket":"bullishConfirmed","volumeRatio":2.1,"turnover":300000000},
            "sr":{"ladder":[{"kind":"resistance","price":1260,"distancePct":5,"touches":3},{"kind":"support","price":1150,
              "distancePct":-4.2}]},
            "pivot":{"levels":{"pp":1195,"r1":1225,"s1":1170}},
            "fibonacci":{"nearestLevelLabel":"0.618","levels":[{"label":"0.618","price":1180}]},
            "dow":{"level":[{"kind":"breakout","level":1190,"brokeOn":"2024-03-07"}]},
            "candlestick":[{"pattern":"bullish_engulfing","date":"2024-03-08","bias":"bullish","close":1195}],
            "lastCandle":{"date":"2024-03-08","open":1185,"high":1210,"low":1178,"close":1200,"changePct":1.2,
              "patterns":["bullish_engulfing","marubozu"]},
            "candlePredict":{"headlineDirection":"up","headlineProbPct":64,"ciHalfWidthPct":6,"baseRatePct":52,"edgePct":12,
              "targetClose":1214,"targetChangePct":1.2,"sampleSize":140,"trust":"high","setup":{"pattern":"bullish_engulfing"}},
            "seasonality":{"currentMonth":{"monthName":"Falgun","avgPct":3.1,"hitRatePct":66.7,"years":9,"bestPct":9.5,
              "worstPct":-4,"reliability":"moderate"}}})")
                              .object();
        // The shared JSON has no symbol of its own. The requested one is added here, so the
        // document matches whatever stock the page was opened for.
        doc.insert(QStringLiteral("symbol"), symbol);
        return QJsonDocument(doc).toJson(QJsonDocument::Compact);
    }
};

// Sixty daily candles; CHARTFLAKY's load fails every other time.
class CannedTechPrices : public PriceChartRepository {
public:
    QCoro::Task<OhlcSeries> fetchSeries(QString symbol, QString, std::optional<QDateTime>, std::optional<int>) override
    {
        // This throws a plain runtime_error, not the StockSignalsException used above, so the
        // chart's handling of a general failure is exercised too.
        if (symbol == u"CHARTFLAKY" && oddLoad(QStringLiteral("chart")))
            throw std::runtime_error("socket closed");
        OhlcSeries series {symbol, {}};
        for (int i = 0; i < 60; ++i) {
            // A slow rise with a five-day sawtooth: day 0 closes at 1150, day 4 at 1150 + 3.6 + 24
            // = 1177.6, and day 5 drops back to 1154.5. Open, high and low are fixed offsets from
            // the close, which keeps each candle's body inside its range.
            const double close = 1150 + i * 0.9 + (i % 5) * 6;
            series.points.append(
                {QDate(2024, 1, 5).addDays(i), close - 3, close + 5, close - 6, close, 1000 + i, false});
        }
        co_return series;
    }
};

const test::QmlTestOverride cannedTechnicals("features/stock_detail", [](ProviderContainer &container) {
    // The interface is named as the template argument because the value passed is a pointer to the
    // derived canned class.
    container.overrideWithValue<PriceChartRepository>(
        priceChartRepositoryProvider, std::make_shared<CannedTechPrices>());
    container.overrideWithValue<StockSignalsRepository>(
        stockSignalsRepositoryProvider, std::make_shared<CannedTechSignals>());
});

} // namespace
