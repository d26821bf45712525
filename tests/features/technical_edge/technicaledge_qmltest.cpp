#include "core/di/providercontainer.h"
#include "features/chart/pricechartrepository.h"
#include "market/repositories/stocksignalsexception.h"
#include "market/repositories/stocksignalsproviders.h"
#include "qmltestoverrides.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

using namespace tessaron;

namespace {

// A live stock, a settled one, a sparse one, two live ones (stale; nothing
// live to read), one with nothing to word, one
// without a document and one whose load breaks.
class CannedEdgeSignals : public StockSignalsRepository {
public:
    QCoro::Task<StockSignals> fetch(QString symbol) const override
    {
        if (symbol == QLatin1String("NONE"))
            throw StockSignalsException(QStringLiteral("No technical data for this stock yet."));
        if (symbol == QLatin1String("BROKEN"))
            throw std::runtime_error("socket closed");
        co_return StockSignals::fromJson(QJsonDocument::fromJson(document(symbol)).object());
    }

private:
    static QByteArray document(const QString &symbol)
    {
        if (symbol == QLatin1String("LIVE"))
            return R"({"symbol":"LIVE","companyName":"Live Hydro Ltd","ltp":1234.5,"changePct":10,
                "asOfDate":"2026-03-05",
                "live":{"isLive":true,"ltp":1234.5,"changePct":0,"fetchedAt":"2026-03-05T08:20:00Z",
                  "rsi":{"value":50,"zoneLabel":"Neutral","divergence":"bearish","divergenceLabel":"Bearish divergence"},
                  "bollinger":{"percentB":0.5},"pva":{"bucket":"strong_up","volumeRatio":2.34,"sessionPace":1.1}},
                "capitalization":{"marketCap":24600000000,"tier":"High","listedShares":1000000,"floatedShares":240000},
                "lastCandle":{"direction":"bullish","bodyPct":62,"upperWickPct":6,"lowerWickPct":32},
                "candlestick":[{"pattern":"bullish_engulfing","date":"2026-03-05","bias":"bullish","strength":0.82,
                    "interpretation":"Buyers took over — the day closed above the last one"},
                  {"pattern":"shooting_star","date":"2026-03-03","bias":"Bearish","confidence":7.5},
                  {"pattern":"doji"},{"pattern":"hammer"},{"pattern":"harami"},{"pattern":"marubozu"},
                  {"pattern":"spinning_top"},{"pattern":"morning_star"}],
                "candlePredict":{"headlineProbPct":62,"ciHalfWidthPct":8,"headlineDirection":"up","baseRatePct":52,
                  "edgePct":10,"trust":"high","sampleSize":140,"source":"Hydro Power"},
                "technicalSummary":{"score":72,"bias":"bullish","biasLabel":"Bullish","contributingCount":5,
                  "signals":[{"label":"RSI above 50","lean":"bullish","weight":0.8},{"label":"MACD cross","lean":"bullish","weight":1},
                    {"label":"Below upper band","lean":"bearish","weight":0.4}],"components":{"trend":"bullish","volatility":"high"},
                  "weekPosition":{"percentOfRange":63,"low":900,"high":1400},"atr":{"atrPct":2.4,"volatility":"moderate"}},"trend":{"trend":"uptrend","highMovePct":12.3},
                "seasonality":{"substituted":true,"sector":"Hydro Power","why":"Too few years of its own.",
                  "currentMonth":{"bsMonth":11,"monthName":"Falgun","years":9,"hitRatePct":66.7,"avgPct":3.1,"medianPct":1.2,
                    "medianDivergence":true,"reliability":"weak"},
                  "bestMonth":{"bsMonth":4,"monthName":"Shrawan","hitRatePct":78,"years":9},"today":{"bsYear":2082,"monthName":"Falgun"}},
                "rsi":{"value":55,"period":14,"interpretation":"Momentum \u2014 rising","divergence":"bearish",
                  "divergenceLabel":"Bearish divergence"},
                "macd":{"histogram":0},"bollinger":{"percentB":-0.12,"period":20,"breakoutDown":true},
                "ema":{"fast":9,"slow":21,"gapPct":1.26,"direction":"uptrend","daysSinceCross":3},
                "pva":{"bucket":"bullishConfirmed","volumeRatio":2.4},
                "sr":{"ladder":[{"kind":"resistance","price":1300,"distancePct":5.3},{"kind":"support","price":1180,"distancePct":-4.4}]},
                "pivot":{"levels":{"pp":1236,"r1":1262.5,"s1":"1210"}},"fibonacci":{"levels":[{"label":"61.8%","price":1183}]},
                "dow":{"level":[{"kind":"breakout","level":1200,"touches":4,"brokeOn":"2026-03-05","changePct":10,"breakoutMovePct":2.9}],
                  "swing":[{"kind":"brokeSwingHigh","level":1190,"breakoutMovePct":3.7,"swingAgeDays":14,"changePct":10,
                    "targets":[{"label":"T1","price":1320,"upsidePct":6.9},{"label":"T2","price":1400,"upsidePct":13.4}]}],
                  "range":[{"kind":"nearResistance","zone":{"low":1150,"high":1240,"widthPct":7.8},"breakoutMovePct":-0.5,"changePct":10}]}})";
        if (symbol == QLatin1String("INDIC")) {
            QJsonObject live = QJsonDocument::fromJson(document(QStringLiteral("LIVE"))).object();
            live.insert(QStringLiteral("symbol"), QStringLiteral("INDIC"));
            live.insert(QStringLiteral("live"),
                QJsonDocument::fromJson(
                    R"({"isLive":true,"rsi":{"value":72.4,"rsiChange":1.25},"bollinger":{"squeeze":true}})")
                    .object());
            return QJsonDocument(live).toJson(QJsonDocument::Compact);
        }
        if (symbol == QLatin1String("SETTLED"))
            return R"({"symbol":"SETTLED","companyName":"Settled Bank","ltp":512,"changePct":-1.25,"asOfDate":"2026-03-04",
                "live":{"isLive":false},"candlePredict":{"insufficient":true},
                "seasonality":{"currentMonth":{"bsMonth":11,"monthName":"Falgun","years":14,"hitRatePct":50,"avgPct":-0.8,
                  "reliability":"moderate"},"bestMonth":{"bsMonth":11,"monthName":"Falgun","hitRatePct":50,"years":14}},"technicalSummary":{"score":130,"bias":"neutral","contributingCount":0},"trend":{"trend":"downtrend"},"channel":{"band":"lowerChannel","positionPct":12},
                "volume":{"evaluation":{"ratio":0.5,"isSpike":true}},"capitalization":{"marketCap":250000,"tier":"mid","listedShares":1000000,"floatedShares":250000},
                "lastCandle":{"direction":"bearish","bodyPct":10,"upperWickPct":60,"lowerWickPct":30},
                "dow":{"trendline":[{"kind":"breaksSupport","projected":520,"breakoutMovePct":1.5,"trendlineAgeDays":40,"changePct":-1.25}]}})";
        if (symbol == QLatin1String("SPARSE"))
            return R"({"symbol":"SPARSE","ltp":88,"changePct":0,"lastCandle":{"direction":"bullish","bodyPct":20},
                "candlestick":[{"pattern":"doji","bias":"neutral"}],"dow":{"swing":[{"kind":"nearSwingLow","level":80},
                {"kind":"brokeSwingLow","level":85},{"kind":"oddCode"}]}})";
        if (symbol == QLatin1String("STALE"))
            return R"({"symbol":"STALE","ltp":90,"dow":{"level":[{"kind":"breakout","level":85}]},
                "live":{"isLive":true,"stale":true,"changePct":-1.5,"rsi":{"value":70,"zoneLabel":"Overbought"},
                  "bollinger":{"percentB":2,"squeeze":true},"pva":{"volumeRatio":"high"}}})";
        if (symbol == QLatin1String("FLAT"))
            return R"({"symbol":"FLAT","ltp":90,"dow":{"level":[{"kind":"breakout","level":85}]},
                "sr":{"ladder":[{"kind":"support","price":90}]}})";
        if (symbol == QLatin1String("QUIET"))
            return R"({"symbol":"QUIET","ltp":90,"dow":{"level":[{"kind":"breakout","level":85}]},"seasonality":{"bestMonth":{"bsMonth":4}},
                "live":{"isLive":true,"rsi":{"zoneLabel":"Neutral"},"pva":{}}})";
        return R"({"symbol":"EMPTY","ltp":40,"live":{"isLive":true},"capitalization":{"marketCap":1}})";
    }
};

// Sixty rising closes from 1150, and only three for the sparse stock.
class CannedEdgePrices : public PriceChartRepository {
public:
    QCoro::Task<OhlcSeries> fetchSeries(QString symbol, QString, std::optional<QDateTime>, std::optional<int>) override
    {
        OhlcSeries series {symbol, {}};
        const int count = symbol == QLatin1String("SPARSE") ? 3 : 60;
        for (int i = 0; i < count; ++i) {
            const double close = 1150 + i * 1.4 + (i % 5) * 6;
            series.points.append({QDate(2026, 1, 5).addDays(i), close, close + 4, close - 4, close, 1000, false});
        }
        co_return series;
    }
};

const test::QmlTestOverride cannedEdge("features/technical_edge", [](ProviderContainer &container) {
    container.overrideWithValue<PriceChartRepository>(
        priceChartRepositoryProvider, std::make_shared<CannedEdgePrices>());
    container.overrideWithValue<StockSignalsRepository>(
        stockSignalsRepositoryProvider, std::make_shared<CannedEdgeSignals>());
});

} // namespace
