#include "../offscreenbenchmain.h"
#include "core/ui/appfonts.h"
#include "features/smc/smccandlechart.h"
#include "features/smc/smcoverlay.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

// The smart-money detail sheet's chart: 90 daily candles under eight bands
// (four labelled, some faded), five level lines and their markers, revealed
// over 1150 ms. One frame of the reveal is one progress step prepared and
// rendered offscreen (goal: every frame at most 4 ms).
namespace {

using namespace tessaron;

OhlcSeries ninetyBars()
{
    OhlcSeries series {QStringLiteral("NABIL"), {}};
    double close = 480;
    QDate day(2026, 3, 6);
    QList<QDate> days;
    while (days.size() < 90) {
        if (day.dayOfWeek() != 6) // Saturday is the market's day off
            days.prepend(day);
        day = day.addDays(-1);
    }
    for (int i = 0; i < 90; ++i) {
        const double open = close;
        close = open * (1 + 0.018 * std::sin(i * 0.41)) + 0.3;
        series.points.append(
            {days[i], open, std::max(open, close) + 4, std::min(open, close) - 4, close, 1000 + i, false});
    }
    return series;
}

// More than one concept ever draws: a zone list's bands with a sweep's lines.
SmcChartOverlay busyOverlay(const OhlcSeries &series)
{
    QJsonArray blocks;
    for (int k = 0; k < 10; ++k) {
        const double mid = 440 + 12 * k;
        blocks.append(QJsonObject {{"kind", k % 2 ? "bearish" : "bullish"}, {"low", mid - 3}, {"high", mid + 3},
            {"pattern", k % 3 ? "" : "rally-base-rally"}, {"tested", k % 4 == 1}});
    }
    SmcRow zones;
    zones.kind = SmcConcept::orderBlocks;
    zones.raw = QJsonObject {{"orderBlocks", blocks}};
    QJsonArray sweeps;
    for (int k = 0; k < 7; ++k)
        sweeps.append(QJsonObject {{"kind", k % 2 ? "bearish" : "bullish"}, {"level", 450 + 9 * k},
            {"sweepDate", series.points.at(20 + 9 * k).date.toString(Qt::ISODate)}});
    SmcRow events;
    events.kind = SmcConcept::sweep;
    events.raw = QJsonObject {{"sweeps", sweeps}};
    SmcChartOverlay overlay = buildSmcOverlay(zones);
    const SmcChartOverlay lines = buildSmcOverlay(events);
    overlay.lines = lines.lines;
    overlay.markers = lines.markers;
    return overlay;
}

struct Scene {
    QQuickWindow window;
    SmcCandleChart *chart = nullptr;

    Scene()
    {
        const OhlcSeries series = ninetyBars();
        window.resize(390, 240);
        chart = new SmcCandleChart(window.contentItem());
        chart->setSize(QSizeF(390, 220));
        chart->setBullColor(QColor(0x16, 0xA3, 0x4A));
        chart->setBearColor(QColor(0xDC, 0x26, 0x26));
        chart->setGridColor(QColor(0xE5, 0xE7, 0xEB));
        chart->setAxisTextColor(QColor(0x9C, 0xA3, 0xAF));
        chart->setTagColor(Qt::white);
        chart->setSeries(QVariant::fromValue(series));
        chart->setOverlay(QVariant::fromValue(busyOverlay(series)));
        chart->setProgress(0);
        window.show();
    }
};

// One reveal frame at 60 frames a second over the sheet's 1150 ms run, to
// the end and again; "worst" is the slowest frame seen.
void BM_SmcRevealFrame(benchmark::State &state)
{
    Scene scene;
    constexpr int frames = 69;
    int frame = 0;
    double worst = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        scene.chart->setProgress(double(frame % (frames + 1)) / frames);
        QImage image = scene.window.grabWindow();
        benchmark::DoNotOptimize(image);
        worst = std::max(
            worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        ++frame;
    }
    state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_SmcRevealFrame)->Unit(benchmark::kMillisecond);

// The finished chart (the desk's why panel draws it at 1, once).
void BM_SmcFullFrame(benchmark::State &state)
{
    Scene scene;
    scene.chart->setProgress(1);
    bool flip = false;
    for (auto _ : state) {
        // A new look each frame so that nothing is cached between frames.
        scene.chart->setGridColor(flip ? QColor(0xE5, 0xE7, 0xEB) : QColor(0xE4, 0xE7, 0xEB));
        flip = !flip;
        QImage image = scene.window.grabWindow();
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_SmcFullFrame)->Unit(benchmark::kMillisecond);

// Building one row's overlay, done once per chart body.
void BM_SmcOverlayBuild(benchmark::State &state)
{
    QJsonArray blocks;
    for (int k = 0; k < 10; ++k)
        blocks.append(
            QJsonObject {{"kind", "bullish"}, {"low", 100 + k}, {"high", 101 + k}, {"mitigated", k % 2 == 0}});
    SmcRow row;
    row.kind = SmcConcept::orderBlocks;
    row.raw = QJsonObject {{"orderBlocks", blocks}};
    for (auto _ : state) {
        SmcChartOverlay overlay = buildSmcOverlay(row);
        benchmark::DoNotOptimize(overlay);
    }
}
BENCHMARK(BM_SmcOverlayBuild)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv, [] { loadAppFonts(); });
}
