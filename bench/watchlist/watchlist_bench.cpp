#include "core/state/gadgetlist.h"
#include "features/watchlist/watchlisttable.h"

#include <benchmark/benchmark.h>

#include <cmath>

// One live tick of the watchlist table: 60 listed items joined with the 400
// stocks of the live list, sorted by the change in percent and handed to the
// table's rows (goal: under 1 ms).
namespace {

using namespace tessaron;

QList<StockModel> stocksAt(int tick)
{
    QList<StockModel> stocks;
    stocks.reserve(400);
    for (int i = 0; i < 400; ++i) {
        StockModel s;
        s.symbol = QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0'));
        s.securityName = s.symbol + QStringLiteral(" Limited");
        s.ltp = 200 + i + std::sin(i * 0.7 + tick) * 5;
        s.highPrice = s.ltp + 3;
        s.lowPrice = s.ltp - 3;
        s.change = std::sin(i * 1.3 + tick) * 8;
        s.changePercent = s.change / s.ltp * 100;
        stocks.append(s);
    }
    return stocks;
}

void BM_WatchlistTick(benchmark::State &state)
{
    QList<WatchlistItem> items;
    for (int i = 0; i < 60; ++i)
        items.append(WatchlistItem::of(
            QStringLiteral("w1"), QStringLiteral("S%1").arg(i * 6, 3, 10, QLatin1Char('0')), QString()));
    // Ticks prepared ahead: the figure is the join, the sort and the row diff.
    std::vector<QList<StockModel>> ticks;
    for (int t = 0; t < 16; ++t)
        ticks.push_back(stocksAt(t));
    GadgetList<WatchlistRow> rows {&WatchlistRow::place}; // as the table keys them
    std::size_t tick = 0;
    for (auto _ : state) {
        rows.setRows(joinWatchlistRows(
            items, ticks[tick++ % ticks.size()], WatchlistSortColumn::chPercent, WatchlistSortOrder::descending));
        benchmark::DoNotOptimize(rows.rows().size());
    }
}
BENCHMARK(BM_WatchlistTick)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
