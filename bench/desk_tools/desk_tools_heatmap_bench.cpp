#include "../offscreenbenchmain.h"
#include "../offscreenframe.h"
#include "features/seasonality/deskseasoncharts.h"

#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

// One frame of the desktop seasonality heatmap: the sector grid (every sector
// and index, twenty rows by twelve months) at a wide body's width, a hover
// frame that lightens another cell over the grid as drawn, and a new
// heatmap's first frame. Goal: 4 ms
// a frame (the counters give the slowest and the mean frame, and the slowest
// frame's own CPU time).
namespace {

using namespace tessaron;

SeasonalityGrid deskGrid()
{
    QJsonArray rows, columns;
    for (int m = 1; m <= 12; ++m)
        columns.append(QJsonObject {{"bsMonth", m}, {"monthName", QStringLiteral("Month%1").arg(m)}});
    for (int r = 0; r < 20; ++r) {
        QJsonArray cells;
        for (int m = 1; m <= 12; ++m)
            cells.append(QJsonObject {{"bsMonth", m}, {"monthName", QStringLiteral("Month%1").arg(m)},
                {"avgPct", 4 * std::sin(r * 1.3 + m)}, {"hitRatePct", 50 + r}, {"significant", (r + m) % 7 == 0}});
        rows.append(QJsonObject {{"name", QStringLiteral("Sector number %1 Sub-Index").arg(r)},
            {"kind", r == 0 ? "index" : "sector"}, {"bsYears", 12}, {"months", cells}});
    }
    return SeasonalityGrid(QJsonObject {{"rows", rows}, {"months", columns}});
}

void paintFrames(benchmark::State &state, bool hovering)
{
    DeskSeasonHeatmap heatmap;
    heatmap.setGridValue(deskGrid());
    heatmap.setProperty("todayMonth", 9);
    heatmap.setSize(QSizeF(1200, heatmap.contentHeight()));
    QImage image(1200, int(heatmap.contentHeight()), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent); // the window's surface, there before the grid
    int i = 0;
    bench::FrameTimes times;
    for (auto _ : state) {
        times.time([&] {
            if (hovering) {
                const int cell = i++ % 240;
                heatmap.hover(164 + (cell % 12) * 80 + 10, 24 + (cell / 12) * 33 + 10);
            } else {
                heatmap.invalidate(); // a new grid, look or size: the whole grid again
            }
            image.fill(Qt::transparent);
            QPainter painter(&image);
            heatmap.paint(&painter);
        });
    }
    times.report(state, 4);
}

void BM_DeskHeatmapFrame(benchmark::State &state)
{
    paintFrames(state, false);
}
BENCHMARK(BM_DeskHeatmapFrame)->Unit(benchmark::kMillisecond);

void BM_DeskHeatmapHoverFrame(benchmark::State &state)
{
    paintFrames(state, true);
}
BENCHMARK(BM_DeskHeatmapHoverFrame)->Unit(benchmark::kMillisecond);

// Another heatmap each pass: its grid arrives (texts laid out, the drawing
// sized) and its first frame is drawn; the frame is what the counters time,
// the arrival is "mean_arrival_ms".
void BM_DeskHeatmapNewGridFrame(benchmark::State &state)
{
    const SeasonalityGrid grid = deskGrid();
    QImage image(1200, 684, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    bench::FrameTimes times;
    double arrival = 0;
    for (auto _ : state) {
        DeskSeasonHeatmap heatmap;
        heatmap.setProperty("todayMonth", 9);
        QElapsedTimer timer;
        timer.start();
        heatmap.setGridValue(grid);
        heatmap.setSize(QSizeF(1200, heatmap.contentHeight()));
        arrival += double(timer.nsecsElapsed()) / 1e6;
        times.time([&] {
            image.fill(Qt::transparent);
            QPainter painter(&image);
            heatmap.paint(&painter);
        });
    }
    times.report(state, 4);
    state.counters["mean_arrival_ms"] = arrival / double(std::max<qint64>(state.iterations(), 1));
}
BENCHMARK(BM_DeskHeatmapNewGridFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv);
}
