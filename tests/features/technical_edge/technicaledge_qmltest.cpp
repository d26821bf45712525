/*
 * Supplies fixed data to the QML tests of the technical edge page by replacing two repositories in
 * the ProviderContainer. The symbol a test asks for selects the situation: CannedEdgeSignals
 * returns a document, or throws, for that symbol, and CannedEdgePrices returns closes for the
 * chart. The documents pass through the real StockSignals::fromJson, so the models are exercised
 * along with the page. Neither class keeps state, so repeated loads of a symbol give the same
 * result.
 */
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

// A live stock, a settled one, a sparse one (series too short to chart), two live ones (stale; nothing
// live to read), one whose capitalization has no size, one with nothing to word, one
// without a document and one whose load breaks.
class CannedEdgeSignals : public StockSignalsRepository {
public:
    // The co_return below makes the whole body a coroutine, so the two throws don't escape from
    // the call itself: the task holds the exception and raises it where it is awaited. The two
    // types matter, because the first carries a message for the reader and the second stands for
    // an unexpected failure. The symbol is taken by value so that the coroutine owns its copy.
    QCoro::Task<StockSignals> fetch(QString symbol) const override
    {
        if (symbol == QLatin1String("NONE"))
            throw StockSignalsException(QStringLiteral("No technical data for this stock yet."));
        if (symbol == QLatin1String("BROKEN"))
            throw std::runtime_error("socket closed");
        // Only the parsed object is passed here, without the raw bytes, so the order of keys in
        // the literals is not available to the model.
        co_return StockSignals::fromJson(QJsonDocument::fromJson(document(symbol)).object());
    }

private:
    // A malformed literal would parse to an empty object and show up as a nearly blank page, not
    // as an error, so check the JSON after an edit.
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
                "series":{"rsi":[52,57.2,62.2,66.5,70,72.5,73.7,73.8,72.6,70.3,67,62.9,58.4,53.7,49.2,45.1,41.7,39.2,37.8,37.7,
                    38.8,41.1,44.5,48.7,53.6,58.8,64.1,69.1,73.5,77.2],
                  "macd":{"histogram":[0,0.56,1.07,1.51,1.84,2.03,2.08,1.99,1.76,1.42,1.01,0.55,0.09,-0.33,-0.66,-0.89,-0.98,-0.93,
                    -0.74,-0.41,0.03,0.55,1.1,1.66,2.18,2.61]},
                  "bollinger":{"upper":[1208,1211,1214,1216.9,1219.7,1222.4,1224.9,1227.3,1229.6,1231.7,1233.6,1235.4,1237.1,1238.7,
                    1240.1,1241.6,1243,1244.4,1245.8,1247.4,1249,1250.7,1252.6,1254.6,1256.8,1259.2,1261.7,1264.3,1267.1,1269.9],
                  "middle":[1180,1182.2,1184.4,1186.6,1188.8,1191,1193.2,1195.4,1197.6,1199.8,1202,1204.2,1206.4,1208.6,1210.8,1213,
                    1215.2,1217.4,1219.6,1221.8,1224,1226.2,1228.4,1230.6,1232.8,1235,1237.2,1239.4,1241.6,1243.8],
                  "lower":[1154.8,1156.3,1157.9,1159.6,1161.5,1163.5,1165.6,1167.9,1170.4,1173,1175.7,1178.5,1181.5,1184.4,1187.4,
                    1190.4,1193.4,1196.2,1199,1201.7,1204.2,1206.6,1208.8,1210.8,1212.7,1214.5,1216.1,1217.7],
                  "close":[1180,1186.9,1193,1197.8,1200.8,1201.9,1201.3,1199.4,1196.9,1194.5,1192.9,1192.8,1194.4,1198,1203.2,
                    1209.6,1216.6,1223.3,1229.1,1233.4,1235.9,1236.5,1235.4,1233.3,1230.7,1228.5,1227.3,1227.6,1229.8,1290]}},
                "macd":{"histogram":0},"bollinger":{"percentB":-0.12,"period":20,"breakoutDown":true},
                "ema":{"fast":9,"slow":21,"gapPct":1.26,"direction":"uptrend","daysSinceCross":3},
                "pva":{"bucket":"bullishConfirmed","volumeRatio":2.4},
                "sr":{"ladder":[{"kind":"resistance","price":1300,"distancePct":5.3},{"kind":"support","price":1180,"distancePct":-4.4}]},
                "pivot":{"levels":{"pp":1236,"r1":1262.5,"s1":"1210"}},"fibonacci":{"levels":[{"label":"61.8%","price":1183}]},
                "dow":{"level":[{"kind":"breakout","level":1200,"touches":4,"brokeOn":"2026-03-05","changePct":10,"breakoutMovePct":2.9}],
                  "swing":[{"kind":"brokeSwingHigh","level":1190,"breakoutMovePct":3.7,"swingAgeDays":14,"changePct":10,
                    "targets":[{"label":"T1","price":1320,"upsidePct":6.9},{"label":"T2","price":1400,"upsidePct":13.4}]}],
                  "range":[{"kind":"nearResistance","zone":{"low":1150,"high":1240,"widthPct":7.8},"breakoutMovePct":-0.5,"changePct":10}]}})";
        // Reuses the LIVE document through one recursive call, so changes there also reach this
        // symbol. The insert replaces the whole live object instead of merging into it: the live
        // price, change, fetch time and pva are gone, leaving an RSI with its change and a squeeze
        // without percentB.
        if (symbol == QLatin1String("INDIC")) {
            QJsonObject live = QJsonDocument::fromJson(document(QStringLiteral("LIVE"))).object();
            live.insert(QStringLiteral("symbol"), QStringLiteral("INDIC"));
            live.insert(QStringLiteral("live"),
                QJsonDocument::fromJson(
                    R"({"isLive":true,"rsi":{"value":72.4,"rsiChange":1.25},"bollinger":{"squeeze":true}})")
                    .object());
            return QJsonDocument(live).toJson(QJsonDocument::Compact);
        }
        // The market is closed here, so the live section stays away. Several values test limits:
        // the score of 130 is held at the dial's full 270, a contributing count of 0 takes the
        // sentence for no clear reading, and the volume ratio of 0.5 is marked as a spike although
        // it is low. The prediction says it is insufficient, and the best month is also the
        // current one, month 11. Its series have 20 points each and all reach the present values,
        // such as the RSI of 28.
        if (symbol == QLatin1String("SETTLED"))
            return R"({"symbol":"SETTLED","companyName":"Settled Bank","ltp":512,"changePct":-1.25,"asOfDate":"2026-03-04",
                "live":{"isLive":false},"candlePredict":{"insufficient":true},
                "rsi":{"value":28,"period":14},"macd":{"histogram":-1.17,"crossover":"bearish"},
                "bollinger":{"percentB":0.1,"period":20},
                "series":{"rsi":[58,58.9,57.5,53.6,49.3,47.1,47.6,48.8,48.2,44.8,40.4,37.4,37.2,38.5,38.6,36,31.5,27.9,26.9,28],
                  "macd":{"histogram":[-0.2,-0.11,-0.05,-0.05,-0.13,-0.27,-0.46,-0.66,-0.83,-0.94,-0.99,-0.96,-0.88,-0.79,-0.7,
                    -0.67,-0.7,-0.81,-0.98,-1.17]},
                  "bollinger":{"upper":[578,575.6,573.2,570.8,568.4,566,563.6,561.2,558.8,556.4,554,551.6,549.2,546.8,544.4,542,
                    539.6,537.2,534.8,532.4],
                  "middle":[560,557.6,555.2,552.8,550.4,548,545.6,543.2,540.8,538.4,536,533.6,531.2,528.8,526.4,524,521.6,519.2,
                    516.8,514.4],
                  "lower":[542,539.6,537.2,534.8,532.4,530,527.6,525.2,522.8,520.4,518,515.6,513.2,510.8,508.4,506,503.6,501.2,
                    498.8,496.4],
                  "close":[554,555.4,555.9,554.8,551.7,546.8,540.7,534.4,528.7,524.6,522.3,522,523,524.5,525.7,525.5,523.5,519.6,
                    514.1,507.8]}},
                "seasonality":{"currentMonth":{"bsMonth":11,"monthName":"Falgun","years":14,"hitRatePct":50,"avgPct":-0.8,
                  "reliability":"moderate"},"bestMonth":{"bsMonth":11,"monthName":"Falgun","hitRatePct":50,"years":14}},"technicalSummary":{"score":130,"bias":"neutral","contributingCount":0},"trend":{"trend":"downtrend"},"channel":{"band":"lowerChannel","positionPct":12},
                "volume":{"evaluation":{"ratio":0.5,"isSpike":true}},"capitalization":{"marketCap":250000,"tier":"mid","listedShares":1000000,"floatedShares":250000},
                "lastCandle":{"direction":"bearish","bodyPct":10,"upperWickPct":60,"lowerWickPct":30},
                "dow":{"trendline":[{"kind":"breaksSupport","projected":520,"breakoutMovePct":1.5,"trendlineAgeDays":40,"changePct":-1.25}]}})";
        // The series mix numbers with text and nulls, so the upper band has six entries but only
        // four numbers, and the histogram three out of five. The bands also have six entries
        // against twelve closes. The swing rows cover a near row, a broken one and an unknown
        // code, and the change of 0 gives a flat day.
        if (symbol == QLatin1String("SPARSE"))
            return R"({"symbol":"SPARSE","ltp":88,"changePct":0,"lastCandle":{"direction":"bullish","bodyPct":20},
                "candlestick":[{"pattern":"doji","bias":"neutral"}],
                "rsi":{"value":41},"macd":{"histogram":0.2},"bollinger":{"percentB":0.4},
                "series":{"rsi":[40,41,42,43,44,45,44,43,41],"macd":{"histogram":[0.1,"n/a",null,0.2,0.3]},
                  "bollinger":{"upper":[95,"x",96,null,97,98],"middle":[88,88,88,88,88,88],"lower":[80,80,80,80,80,80],
                    "close":[86,87,88,87,86,88,87,88,89,88,87,88]}},"dow":{"swing":[{"kind":"nearSwingLow","level":80},
                {"kind":"brokeSwingLow","level":85},{"kind":"oddCode"}]}})";
        // The live block is marked stale yet still live. Its volume ratio is text, not a number,
        // and the percentB of 2 lies far above the band, where 1 is the upper edge. The change
        // exists only inside the live block.
        if (symbol == QLatin1String("STALE"))
            return R"({"symbol":"STALE","ltp":90,"dow":{"level":[{"kind":"breakout","level":85}]},
                "live":{"isLive":true,"stale":true,"changePct":-1.5,"rsi":{"value":70,"zoneLabel":"Overbought"},
                  "bollinger":{"percentB":2,"squeeze":true},"pva":{"volumeRatio":"high"}}})";
        // The capitalization is present but holds a tier alone, without a marketCap.
        if (symbol == QLatin1String("NOCAP"))
            return R"({"symbol":"NOCAP","ltp":90,"capitalization":{"tier":"mid"},
                "dow":{"level":[{"kind":"breakout","level":85}]}})";
        // The support lies exactly at the last price of 90 and carries no distancePct.
        if (symbol == QLatin1String("FLAT"))
            return R"({"symbol":"FLAT","ltp":90,"dow":{"level":[{"kind":"breakout","level":85}]},
                "sr":{"ladder":[{"kind":"support","price":90}]}})";
        // Live is true, but the RSI has a label without a value and the pva is empty. The
        // seasonality names a best month by number only, with no current month.
        if (symbol == QLatin1String("QUIET"))
            return R"({"symbol":"QUIET","ltp":90,"dow":{"level":[{"kind":"breakout","level":85}]},"seasonality":{"bestMonth":{"bsMonth":4}},
                "live":{"isLive":true,"rsi":{"zoneLabel":"Neutral"},"pva":{}}})";
        // Any symbol not matched above ends here, so a misspelt one in a test loads this document
        // instead of failing. It claims to be live without a single live figure.
        return R"({"symbol":"EMPTY","ltp":40,"live":{"isLive":true},"capitalization":{"marketCap":1}})";
    }
};

// Sixty rising closes from 1150, and only three for the sparse stock.
class CannedEdgePrices : public PriceChartRepository {
public:
    // Only the symbol is used; the unnamed arguments are ignored, so asking for another range or
    // limit returns the same points.
    QCoro::Task<OhlcSeries> fetchSeries(QString symbol, QString, std::optional<QDateTime>, std::optional<int>) override
    {
        OhlcSeries series {symbol, {}};
        const int count = symbol == QLatin1String("SPARSE") ? 3 : 60;
        for (int i = 0; i < count; ++i) {
            // The closes climb by 1.4 a day with a step of 6 on top that starts again every five
            // days: day 4 closes at 1179.6 and day 5 at 1157. The last of the sixty is 1256.6.
            const double close = 1150 + i * 1.4 + (i % 5) * 6;
            // Days follow the calendar without skipping weekends, so the sixtieth point falls on
            // 2026-03-05, the asOfDate of the LIVE document. Changing the count or the start moves
            // them apart. The values are filled in by position and depend on the order of the
            // point's fields.
            series.points.append({QDate(2026, 1, 5).addDays(i), close, close + 4, close - 4, close, 1000, false});
        }
        co_return series;
    }
};

// A constant at namespace scope, so it is constructed during static initialisation without any
// call from a test. The path names the feature the overrides are for, and the lambda applies them
// to the container it is handed.
const test::QmlTestOverride cannedEdge("features/technical_edge", [](ProviderContainer &container) {
    // The base class is named explicitly, so the override is made for the interface the provider
    // serves and not for the canned class.
    container.overrideWithValue<PriceChartRepository>(
        priceChartRepositoryProvider, std::make_shared<CannedEdgePrices>());
    container.overrideWithValue<StockSignalsRepository>(
        stockSignalsRepositoryProvider, std::make_shared<CannedEdgeSignals>());
});

} // namespace
