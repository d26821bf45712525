#include "../offscreenbenchmain.h"
#include "features/market_heatmap/heatmap.h"
#include "features/market_heatmap/heatmappainter.h"
#include "market/models/stockmodel.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

// The market heatmap over 300 traded securities: the squarified layout of
// their turnovers (goal: under 1 ms) and one repaint of the page's treemap at
// the desktop size (goal: under 8 ms).
namespace {

using namespace tessaron;

const QStringList sectors {"Commercial Banks", "Hydro Power", "Microfinance", "Development Banks", "Life Insurance",
    "Non Life Insurance", "Finance", "Manufacturing And Processing", "Hotels And Tourism", "Investment", "Others"};

QList<StockModel> market()
{
    QList<StockModel> stocks;
    for (int i = 0; i < 300; ++i) {
        StockModel stock;
        stock.symbol = QStringLiteral("SYM%1").arg(i);
        stock.companyName = stock.symbol + QStringLiteral(" Limited");
        stock.sectorName = sectors.at(i % sectors.size());
        // A long tail, as a trading day has.
        stock.totalTradeValue = 5e8 / std::pow(1 + i, 1.1) + 1e5;
        stock.changePercent = 4 * std::sin(i * 0.37);
        stock.ltp = 100 + i;
        stocks.append(stock);
    }
    return stocks;
}

QList<double> weights()
{
    QList<double> result;
    for (const StockModel &stock : market())
        result.append(stock.totalTradeValue);
    std::sort(result.begin(), result.end(), std::greater<>());
    return result;
}

void BM_Squarify300(benchmark::State &state)
{
    const QList<double> turnovers = weights();
    const QRectF area(0, 0, 1100, 640);
    for (auto _ : state) {
        QList<QRectF> rects = squarify(turnovers, area);
        benchmark::DoNotOptimize(rects);
    }
}
BENCHMARK(BM_Squarify300)->Unit(benchmark::kMicrosecond);

// Grouping and both levels of layout, as each new stock list does.
void BM_BuildAndLayout300(benchmark::State &state)
{
    const QList<StockModel> stocks = market();
    const QRectF area(0, 0, 1100, 640);
    for (auto _ : state) {
        HeatmapLayout layout = HeatmapLayout::of(MarketHeatmap::build(stocks), area);
        benchmark::DoNotOptimize(layout);
    }
}
BENCHMARK(BM_BuildAndLayout300)->Unit(benchmark::kMicrosecond);

// The painted item's repaint: headers, 300 boxes and their labels.
void BM_Repaint300(benchmark::State &state)
{
    const HeatmapLayout layout = HeatmapLayout::of(MarketHeatmap::build(market()), QRectF(0, 0, 1100, 640));
    QImage image(1100, 640, QImage::Format_ARGB32_Premultiplied);
    const HeatmapPalette palette {QColor(0xFF9CA3AF), QColor(0xFF16A34A), QColor(0xFFDC2626)};
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paintHeatmap(painter, layout, palette);
        painter.end();
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_Repaint300)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv);
}
