/*
 * Times the treemap in three ways on the same generated market: the layout alone, a paint with the
 * groups already set, and new groups with their paint as one frame. groups80 supplies the groups
 * before each loop, so building them is not timed. Painting goes through QPainter to an image in
 * memory, without a window.
 */
#include "../offscreenbenchmain.h"
#include "../offscreenframe.h"
#include "features/desk_market/desktreemapview.h"
#include "features/desk_market/hometreemap.h"
#include "features/market_heatmap/heatmap.h"
#include "market/models/stockmodel.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>

// The dashboard's heatmap panel over its 80 stocks: the two-level layout at
// the panel's size and one paint of the compact treemap (goal: 4 ms each);
// and one frame of the heatmap page's treemap over 80 stocks, a new layout
// and its paint together (goal: 4 ms for the slowest frame).
namespace {

using namespace tessaron;

QList<HeatmapGroup> groups80()
{
    const QStringList sectors {"Commercial Banks", "Hydro Power", "Microfinance", "Development Banks", "Life Insurance",
        "Non Life Insurance", "Finance", "Manufacturing And Processing", "Hotels And Tourism"};
    QList<StockModel> stocks;
    for (int i = 0; i < 300; ++i) {
        StockModel stock;
        stock.symbol = QStringLiteral("SYM%1").arg(i);
        stock.sectorName = sectors.at(i % sectors.size());
        // Falls steeply with i, from about 500 million for the first stock to about 1 million for
        // the last, so the first stocks far outweigh the rest.
        stock.totalTradeValue = 5e8 / std::pow(1 + i, 1.1) + 1e5;
        stock.changePercent = 4 * std::sin(i * 0.37);
        stock.ltp = 100 + i;
        stocks.append(stock);
    }
    return MarketHeatmap::build(stocks, 80);
}

void BM_HomeTreemapLayout80(benchmark::State &state)
{
    const QList<HeatmapGroup> groups = groups80();
    for (auto _ : state)
        benchmark::DoNotOptimize(DeskTreemapLayout::of(groups, QSizeF(780, 300), DeskTreemapLayout::Variant::home));
}
BENCHMARK(BM_HomeTreemapLayout80)->Unit(benchmark::kMicrosecond);

void BM_HomeTreemapPaint80(benchmark::State &state)
{
    HomeTreemap treemap;
    treemap.setSize(QSizeF(780, 300));
    treemap.setGroups(groups80());
    QImage image(780, 300, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // The image is reused, so it is cleared first; otherwise translucent pixels would blend
        // with those of the pass before. The clearing counts in the time.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        treemap.paint(&painter);
        painter.end();
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_HomeTreemapPaint80)->Unit(benchmark::kMillisecond);

void BM_DeskTreemapFrame80(benchmark::State &state)
{
    const QList<HeatmapGroup> groups = groups80();
    DeskTreemap treemap;
    treemap.setSize(QSizeF(1100, 700));
    treemap.setSelected(groups.first().tiles.first().symbol);
    QImage image(1100, 700, QImage::Format_ARGB32_Premultiplied);
    bench::FrameTimes frames;
    for (auto _ : state) {
        frames.time([&] {
            // Setting the groups inside the timed call makes the new layout part of each frame;
            // BM_HomeTreemapPaint80 sets them once, outside its loop.
            treemap.setGroups(groups);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            treemap.paint(&painter);
            painter.end();
        });
        benchmark::DoNotOptimize(image);
    }
    frames.report(state, 4);
}
BENCHMARK(BM_DeskTreemapFrame80)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv);
}
