/*
 * Times how long the technicals tab takes to appear and to finish building, over a fixed signal
 * document and fixed candles. TechnicalsTab serves both through provider overrides and puts the
 * tab in a Loader, with the watches outside it, so the tab can be destroyed and rebuilt without
 * fetching again. The constructor opens the tab once to check it and warm it up, then leaves it
 * closed. The benchmark repeats open, settle and close in that order, timing the first two.
 */
#include "../offscreenbenchmain.h"
#include "../offscreenframe.h"
#include "core/di/providercontainer.h"
#include "core/ui/appfonts.h"
#include "features/chart/pricechartrepository.h"
#include "market/repositories/stocksignalsproviders.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>

#include <benchmark/benchmark.h>

// The desktop technicals tab at 1440 x 900 over a full signal document and
// three months of candles already loaded: from the tab's creation to its
// first drawn frame (goal: 50 ms), and the frame after it, which builds the
// panels below the first screen.
namespace {

using namespace tessaron;

// A sawtooth that restarts every 17 values, so the charts get a moving line instead of a flat one.
// numbers(120, 40, 2) climbs from 40 to 72 and drops back to 40; numbers(120, -2, 0.25) runs from
// -2 to 2 and so gives histogram bars on both sides of zero.
QJsonArray numbers(int count, double base, double step)
{
    QJsonArray values;
    for (int i = 0; i < count; ++i)
        values.append(base + step * (i % 17));
    return values;
}

// Every section, with a long ladder and a long signal list.
QJsonObject fullDocument()
{
    QJsonArray ladder;
    // distancePct is the distance from the ltp of 1200 in percent: dividing by 12 is the same as
    // dividing by 1200 and multiplying by 100. The first rung, 1100, is at about -8.33 and the one
    // at 1290 is at 7.5.
    for (int i = 0; i < 24; ++i)
        ladder.append(QJsonObject {{"kind", i % 2 ? "support" : "resistance"}, {"price", 1100 + i * 9.5},
            {"distancePct", (1100 + i * 9.5 - 1200) / 12}, {"touches", i % 4}});
    QJsonArray fib;
    // The price is computed from the label, so the two cannot drift apart: 0.618 gives 1100 + 150
    // * 0.618 = 1192.7.
    for (const char *label : {"0.236", "0.382", "0.5", "0.618", "0.786"})
        fib.append(QJsonObject {{"label", label}, {"price", 1100 + 150 * QString::fromLatin1(label).toDouble()}});
    QJsonArray hits;
    // Pattern and bias switch on the same test, so a bullish pattern never carries a bearish bias.
    // The dates end on 2024-03-20, the document's asOfDate.
    for (int i = 0; i < 20; ++i)
        hits.append(QJsonObject {{"pattern", i % 2 ? "bullish_engulfing" : "shooting_star"},
            {"date", QStringLiteral("2024-03-%1").arg(1 + i, 2, 10, QLatin1Char('0'))},
            {"bias", i % 2 ? "bullish" : "bearish"}, {"close", 1150 + i * 3}});
    QJsonArray votes;
    // The 14 votes match contributingCount below, so change both together. Weights run from 0 to
    // 0.9 and start again at the eleventh vote; the 10.0 keeps the division from being cut to an
    // integer.
    for (int i = 0; i < 14; ++i)
        votes.append(QJsonObject {{"label", QStringLiteral("Signal %1").arg(i)},
            {"lean", i % 3 ? "bullish" : "bearish"}, {"weight", (i % 10) / 10.0}});
    QJsonArray dowRows;
    // Days 10 to 15 have two digits already, so the date needs no padding here. The same six rows
    // later fill the level, swing and range lists.
    for (int i = 0; i < 6; ++i)
        dowRows.append(QJsonObject {{"kind", i % 2 ? "breakout" : "nearResistance"}, {"level", 1180 + i * 4},
            {"brokeOn", QStringLiteral("2024-02-%1").arg(10 + i)}});
    // Several figures depend on one another: the volume ratio 2.1 is 250000 over 119000, edgePct
    // 12 is 64 - 52, and the last candle closes at the ltp of 1200 on the asOfDate. Edit them as a
    // group.
    return {{"symbol", "BENCH"}, {"ltp", 1200}, {"asOfDate", "2024-03-20"},
        {"technicalSummary",
            QJsonObject {{"score", 68}, {"bias", "bullish"}, {"contributingCount", 14}, {"signals", votes},
                {"components",
                    QJsonObject {{"momentum", "bullish"}, {"trend", "bullish"}, {"volume", "accumulation"},
                        {"volatility", "high"}, {"bands", "squeeze"}}},
                {"weekPosition", QJsonObject {{"percentOfRange", 63}, {"low", 900}, {"high", 1400}}},
                {"atr", QJsonObject {{"atrPct", 2.4}}}}},
        {"trend",
            QJsonObject {{"trend", "uptrend"}, {"lowOld", 1100}, {"highOld", 1180}, {"lowNew", 1150}, {"highNew", 1230},
                {"highSeq", "HH"}, {"lowSeq", "HL"}}},
        {"strongTrend", QJsonObject {{"trend", "strongUp"}, {"risingHighs", 4}, {"risingLows", 3}}},
        {"channel", QJsonObject {{"slopePerBar", 1.2}, {"positionPct", 64}}},
        {"consolidation", QJsonObject {{"consolidating", true}, {"lowerRange", 1150}, {"upperRange", 1230}}},
        {"rsi", QJsonObject {{"value", 61.4}, {"period", 14}, {"rsiChange", 2.1}}},
        {"macd", QJsonObject {{"macd", 4.2}, {"histogram", 1.1}, {"aboveZero", true}, {"crossover", "bullish"}}},
        {"ema",
            QJsonObject {{"fast", 9}, {"slow", 21}, {"direction", "bullish"}, {"priceAboveFast", true},
                {"cross", "golden"}, {"crossDate", "2024-02-20"}}},
        {"bollinger", QJsonObject {{"percentB", 0.82}, {"upper", 1240}, {"lower", 1120}}},
        {"series",
            QJsonObject {{"rsi", numbers(120, 40, 2)}, {"macd", QJsonObject {{"histogram", numbers(120, -2, 0.25)}}}}},
        {"volume",
            QJsonObject {{"evaluation",
                QJsonObject {{"ratio", 2.1}, {"direction", "accumulation"}, {"volume", 250000}, {"avgVolume", 119000},
                    {"isSpike", true}}}}},
        {"pva", QJsonObject {{"bucket", "bullishConfirmed"}, {"volumeRatio", 2.1}, {"turnover", 3e8}}},
        {"sr", QJsonObject {{"ladder", ladder}}},
        {"pivot", QJsonObject {{"levels", QJsonObject {{"pp", 1195}, {"r1", 1225}, {"s1", 1170}, {"r2", 1250}}}}},
        {"fibonacci", QJsonObject {{"nearestLevelLabel", "0.618"}, {"levels", fib}}},
        {"dow", QJsonObject {{"level", dowRows}, {"swing", dowRows}, {"range", dowRows}}}, {"candlestick", hits},
        {"lastCandle",
            QJsonObject {{"date", "2024-03-20"}, {"open", 1185}, {"high", 1210}, {"low", 1178}, {"close", 1200},
                {"changePct", 1.2}, {"patterns", QJsonArray {"bullish_engulfing", "marubozu"}}}},
        {"candlePredict",
            QJsonObject {{"headlineDirection", "up"}, {"headlineProbPct", 64}, {"ciHalfWidthPct", 6},
                {"baseRatePct", 52}, {"edgePct", 12}, {"targetClose", 1214}, {"sampleSize", 140}, {"trust", "high"}}},
        {"seasonality",
            QJsonObject {{"currentMonth",
                QJsonObject {{"monthName", "Falgun"}, {"avgPct", 3.1}, {"hitRatePct", 66.7}, {"years", 9},
                    {"reliability", "moderate"}}}}}};
}

// Builds and parses the whole document anew on each fetch, which is costly enough that a fetch
// inside a timed frame would distort it.
class CachedSignals final : public StockSignalsRepository {
public:
    QCoro::Task<StockSignals> fetch(QString) const override { co_return StockSignals::fromJson(fullDocument()); }
};

class CachedPrices final : public PriceChartRepository {
public:
    QCoro::Task<OhlcSeries> fetchSeries(QString symbol, QString, std::optional<QDateTime>, std::optional<int>) override
    {
        OhlcSeries series {symbol, {}};
        // Daily candles from 2024-01-05 to 2024-03-08. The close rises by 0.9 a day with a jump of
        // 6 that resets every fifth day: it reaches 1177.6 at i = 4 and falls back to 1154.5 at i
        // = 5, so there are both rising and falling days.
        for (int i = 0; i < 64; ++i) {
            const double close = 1150 + i * 0.9 + (i % 5) * 6;
            series.points.append(
                {QDate(2024, 1, 5).addDays(i), close - 3, close + 5, close - 6, close, 1000 + i, false});
        }
        co_return series;
    }
};

// Keeps one window and one provider container for all repetitions; only the content of the Loader
// comes and goes.
class TechnicalsTab {
public:
    TechnicalsTab()
    {
        m_container.overrideWithValue<StockSignalsRepository>(
            stockSignalsRepositoryProvider, std::make_shared<CachedSignals>());
        m_container.overrideWithValue<PriceChartRepository>(
            priceChartRepositoryProvider, std::make_shared<CachedPrices>());
        // The watches outside the loader keep the document and the candles
        // loaded while the tab comes and goes, as a cache would.
        m_root = m_frame.show(R"(
            import QtQuick
            import Tessaron.Chart
            import Tessaron.DeskFrame
            import Tessaron.TechnicalEdge
            import Tessaron.StockDetail
            DeskScope {
                active: true
                availableWidth: width
                EdgeSignalsWatch { symbol: "BENCH" }
                FeatureChartSeriesWatch { symbol: "BENCH" }
                Loader {
                    objectName: "techLoader"
                    anchors.fill: parent
                    active: false
                    sourceComponent: DeskTechnicalsTab { symbol: "BENCH" }
                }
            })",
            "TechnicalsTabBench.qml", QSize(1440, 900));
        // The Loader starts inactive, so at this point the watches exist but the tab does not.
        m_loader = m_root->findChild<QObject *>(QStringLiteral("techLoader"));
        // Gives the watches a turn of the event loop to take in their data before the tab is first
        // built.
        QCoreApplication::processEvents();
        // This first opening also compiles the tab's QML types, which would otherwise fall into
        // the first timed sample. If the dashboard or the verdict is absent, the program stops
        // rather than time an empty tab.
        open();
        if (!m_frame.find(QStringLiteral("techDashboard")) || !m_frame.find(QStringLiteral("techVerdict")))
            qFatal("the technicals dashboard does not show");
        close();
    }

    // Setting active builds the tab at once, since a Loader is synchronous by default. Only events
    // already posted are then delivered, so panels that wait for a later turn of the loop are left
    // to settle().
    void open()
    {
        m_loader->setProperty("active", true);
        QCoreApplication::sendPostedEvents();
        m_frame.draw();
    }
    // The next turn of the event loop and its frame.
    void settle()
    {
        QCoreApplication::processEvents();
        m_frame.draw();
    }
    // Every panel of the dashboard built.
    bool complete() const
    {
        QQuickItem *grid = m_frame.find(QStringLiteral("techDashboard"));
        // A QML function without declared types returns a QVariant, so the return argument has to
        // be one. With no grid, or if the call fails, the variant stays invalid and reads as
        // false, which counts as incomplete.
        QVariant result;
        if (grid)
            QMetaObject::invokeMethod(grid, "isComplete", Q_RETURN_ARG(QVariant, result));
        return result.toBool();
    }
    void close()
    {
        m_loader->setProperty("active", false);
        m_frame.draw();
    }
    // Gives 0 when the dashboard is not there, so a tab that failed to build shows up in the
    // counter.
    int cells() const
    {
        const QQuickItem *grid = m_frame.find(QStringLiteral("techDashboard"));
        return grid ? int(grid->property("cells").toList().size()) : 0;
    }

private:
    ProviderContainer m_container;
    // Takes the container's address, so it has to be declared after it and is destroyed before it.
    bench::OffscreenFrame m_frame {&m_container};
    QQuickItem *m_root = nullptr;
    QObject *m_loader = nullptr;
};

// Reports how long the first frame and the one after it take, and how many of the 20 openings
// still lacked panels after that second frame.
void BM_DeskTechnicals_FirstFrame(benchmark::State &state)
{
    TechnicalsTab tab;
    bench::FrameTimes frames;
    bench::FrameTimes rest;
    int cells = 0;
    int incomplete = 0;
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) {
            frames.time([&] { tab.open(); });
            // Read between the two timed calls, so that neither the lookup nor the list copy
            // counts.
            cells = tab.cells();
            rest.time([&] { tab.settle(); });
            // Must be asked before close(), as the grid is gone afterwards and each round would
            // then count as incomplete.
            incomplete += tab.complete() ? 0 : 1;
            tab.close();
        }
    }
    frames.report(state, 50);
    state.counters["cells"] = cells;
    // The follow-up frame is reported as a mean and has no limit of its own; the 50 ms goal is
    // passed for the first frame only.
    state.counters["rest_frame_ms"] = rest.mean();
    state.counters["incomplete_after_rest"] = incomplete;
}
// A single iteration, because the inner loop already collects the samples and the counters
// describe just those 20 openings.
BENCHMARK(BM_DeskTechnicals_FirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv, loadAppFonts);
}
