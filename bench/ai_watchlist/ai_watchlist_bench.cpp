#include "../benchstandin.h"
#include "../offscreenbenchmain.h"
#include "../offscreenframe.h"
#include "core/ui/appfonts.h"
#include "features/ai_watchlist/aiwatchlistnotifier.h"
#include "standin/market/watchlistscoring.h"

#include <QJsonDocument>
#include <QQuickItem>

#include <cmath>
#include <cstring>

// The factor watchlist's costs. Goals: the detail sheet's pictures (score
// meter, radar, factor bars and the 140-candle chart) at most 4 ms a frame
// offscreen while they grow in; the stand-in's scoring of the universe at
// most 50 ms. The frame counters include "slowest_frame_cpu_ms", the
// slowest frame's own work: on a shared machine the slowest by the clock is
// often a wait for a core (the raster engine hands long span runs to the
// global thread pool and waits for them).
namespace {

using namespace tessaron;

void BM_StandinWatchlistScoring(benchmark::State &state)
{
    BenchStandIn standIn(standin::MarketMode::Closed);
    if (!standIn.market) {
        state.SkipWithError(standIn.error.toStdString().c_str());
        return;
    }
    standin::MarketService &market = *standIn.market;
    // The history, the day before's trades and the broker flows drawn once, as a running stand-in has them.
    benchmark::DoNotOptimize(standin::scoreWatchlistUniverse(market, -1));
    for (auto _ : state) {
        std::vector<standin::WatchlistScored> scored = standin::scoreWatchlistUniverse(market, -1);
        benchmark::DoNotOptimize(scored);
    }
}
BENCHMARK(BM_StandinWatchlistScoring)->Unit(benchmark::kMillisecond);

QVariantMap sampleRow()
{
    AiWatchlistRow row = AiWatchlistRow::fromJson(QJsonDocument::fromJson(R"({"symbol": "NABIL",
        "companyName": "Nabil Bank Limited", "ltp": 1250, "changePct": 1.2, "score": 81, "baseScore": 76,
        "preset": "swing", "breakdown": {"value": {"score": 88, "raw": 14.2}, "quality": {"score": 75, "raw": 23500000},
        "momentum": {"score": 92, "raw": 12.3}, "rsi": {"score": 60, "raw": 48.2}, "trend": {"score": 70, "raw": 3.3},
        "volume": {"score": 55, "raw": 1.5}, "squeeze": {"score": 40, "raw": 20}},
        "bonuses": {"structure": 5, "accumulation": 0}, "tags": ["Bullish BOS"]})")
                                                      .object());
    return AiWatchlistNotifier::rowMap(row);
}

QVariantList candles()
{
    QVariantList list;
    for (int i = 0; i < 140; ++i) {
        const double close = 700 + 40 * std::sin(i / 11.0) + i * 0.3;
        list.append(QVariantMap {{QStringLiteral("open"), close - 4}, {QStringLiteral("high"), close + 6},
            {QStringLiteral("low"), close - 7}, {QStringLiteral("close"), close}, {QStringLiteral("live"), i == 139}});
    }
    return list;
}

QVariantList average(const QVariantList &candles)
{
    QVariantList list;
    double sum = 0;
    for (int i = 0; i < candles.size(); ++i) {
        sum += candles[i].toMap().value(QStringLiteral("close")).toDouble();
        if (i >= 50)
            sum -= candles[i - 50].toMap().value(QStringLiteral("close")).toDouble();
        list.append(i >= 49 ? QVariant(sum / 50) : QVariant());
    }
    return list;
}

// Each frame the pictures stand at a new progress, as the sheet's animations move them.
void BM_DetailSheetPictures_GrowIn(benchmark::State &state)
{
    bench::OffscreenFrame frame;
    const QVariantList series = candles();
    frame.show(R"(
        import QtQuick
        import Tessaron.Theme
        import Tessaron.AiWatchlist
        Rectangle {
            property var row
            property var candles
            property var average
            property real progress: 0
            color: AppColors.background
            Column {
                width: parent.width - 32
                x: 16
                spacing: 12
                WlScoreMeter { objectName: "meter"; width: parent.width; score: row.score; progress: parent.parent.progress }
                WatchlistRadar { objectName: "radar"; anchors.horizontalCenter: parent.horizontalCenter; row: parent.parent.row; size: 190; progress: parent.parent.progress }
                WatchlistFactorBars { objectName: "bars"; width: parent.width; row: parent.parent.row; weights: ({ rsi: 0.25, squeeze: 0.2 }); progress: parent.parent.progress }
                WatchlistPriceChartPainter {
                    objectName: "chart"
                    width: parent.width; height: 200
                    candles: parent.parent.candles; average: parent.parent.average
                    progress: parent.parent.progress
                    riseColor: AppColors.gain; fallColor: AppColors.loss; gridColor: AppColors.border
                    guideColor: AppColors.textSecondary; dotColor: AppColors.textPrimary
                }
            }
        })",
        "DetailPictures.qml", QSize(412, 915),
        {{QStringLiteral("row"), sampleRow()}, {QStringLiteral("candles"), series},
            {QStringLiteral("average"), average(series)}});
    QQuickItem *root = frame.root();
    for (int warm = 0; warm < 5; ++warm) {
        root->setProperty("progress", warm / 5.0);
        frame.draw();
    }
    bench::FrameTimes times;
    // BENCH_SLOW_FRAMES=1 prints the pass and step of each frame over 4 ms.
    const bool namesSlow = qEnvironmentVariableIsSet("BENCH_SLOW_FRAMES");
    int pass = 0;
    for (auto _ : state) {
        for (int step = 0; step <= 30; ++step) {
            root->setProperty("progress", step / 30.0);
            if (const double ms = times.time([&] { frame.draw(); }); namesSlow && ms > 4)
                qInfo("pass %d, step %d: %.2f ms", pass, step, ms);
        }
        ++pass;
    }
    times.report(state, 4);
    bench::FrameTimes still;
    for (int i = 0; i < 30; ++i)
        still.time([&] { frame.draw(); });
    state.counters["still_mean_ms"] = still.mean();
    for (const char *part : {"meter", "radar", "bars", "chart"}) {
        bench::FrameTimes only;
        for (int step = 0; step <= 30; ++step) {
            for (const char *other : {"meter", "radar", "bars", "chart"})
                if (QQuickItem *item = frame.find(QLatin1String(other)))
                    item->setProperty("progress", std::strcmp(other, part) == 0 ? step / 30.0 : 1.0);
            only.time([&] { frame.draw(); });
        }
        state.counters[std::string(part) + "_mean_ms"] = only.mean();
    }
}
BENCHMARK(BM_DetailSheetPictures_GrowIn)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv, loadAppFonts);
}
