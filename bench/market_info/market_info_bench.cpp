#include "features/home/toplistpages.h"
#include "features/market_info/indexpages.h"
#include "market/models/topturnovervolumestate.h"
#include "market/notifiers/stocklists.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cmath>

// What a live tick of 300 stocks costs a top list page and the sector
// heatmap: the ranked list of the shared sector with the texts its table
// draws (goal: under 1 ms), and the heatmap's cards of every index in the
// chosen order (goal: under 1 ms).
namespace {

using namespace tessaron;

const QStringList sectors {"Commercial Banks", "Hydro Power", "Microfinance", "Development Banks", "Life Insurance",
    "Non Life Insurance", "Finance", "Manufacturing And Processing", "Hotels And Tourism", "Investment", "Others"};

QList<StockModel> market(int tick)
{
    QList<StockModel> stocks;
    for (int i = 0; i < 300; ++i) {
        StockModel stock;
        stock.symbol = QStringLiteral("SYM%1").arg(i);
        stock.sectorName = sectors.at(i % sectors.size());
        stock.previousClose = 100 + i;
        stock.changePercent = 4 * std::sin(i * 0.37 + tick * 0.01);
        stock.change = stock.previousClose * stock.changePercent / 100;
        stock.ltp = stock.previousClose + stock.change;
        stock.totalTradeValue = 5e8 / std::pow(1 + i, 1.1) + 1e5 + tick;
        stock.totalTradeQuantity = qint64(2e6 / (1 + (i * 7) % 300)) + tick;
        stocks.append(stock);
    }
    return stocks;
}

QList<MarketIndexModel> indices(int tick)
{
    QList<MarketIndexModel> list;
    for (int i = 0; i < 18; ++i) {
        MarketIndexModel index;
        index.id = 50 + i;
        index.index = i == 0 ? QStringLiteral("NEPSE Index") : QStringLiteral("Sub Index %1").arg(i);
        index.type = i == 0 ? QStringLiteral("index") : QStringLiteral("sector");
        index.currentValue = 1000 + 37 * i;
        index.change = 20 * std::sin(i + tick * 0.01);
        index.perChange = i % 5 == 0 ? 0 : index.change / (index.currentValue - index.change) * 100;
        index.turnover = 1e8 * (1 + i % 4);
        index.volume = 1e5 * (1 + i % 3);
        index.transactions = 1000.0 + i;
        list.append(index);
    }
    return list;
}

// One top list page open, as on a phone: the list derived from the new stock
// list (turnover and volume through the leader lists, which sort all three)
// and the texts of its table. Argument: 0 gainers, 1 losers, 2 turnover, 3 volume.
void BM_TopListOnATickOf300(benchmark::State &state)
{
    const auto list = toplists::TopList(state.range(0));
    const QString sector = QStringLiteral("All");
    int tick = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QList<StockModel> stocks = market(++tick);
        state.ResumeTiming();
        QList<StockModel> ranked;
        switch (list) {
        case toplists::TopList::gainers: ranked = StockLists::topGainers(StockLists::inSector(stocks, sector)); break;
        case toplists::TopList::losers: ranked = StockLists::topLosers(StockLists::inSector(stocks, sector)); break;
        case toplists::TopList::turnover:
            ranked = StockLists::inSector(TopTurnoverVolumeState::fromStocks(stocks).topTurnover, sector);
            break;
        case toplists::TopList::volume:
            ranked = StockLists::inSector(TopTurnoverVolumeState::fromStocks(stocks).topVolume, sector);
            break;
        }
        QList<QStringList> rows = toplists::rows(list, ranked);
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_TopListOnATickOf300)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The texts alone of a list of 300, the part of the page's own.
void BM_TopListRowsOf300(benchmark::State &state)
{
    const QList<StockModel> stocks = TopTurnoverVolumeState::fromStocks(market(1)).topTurnover;
    for (auto _ : state) {
        QList<QStringList> rows = toplists::rows(toplists::TopList::turnover, stocks);
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_TopListRowsOf300)->Unit(benchmark::kMicrosecond);

void BM_SectorHeatmapOnATick(benchmark::State &state)
{
    int tick = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QList<MarketIndexModel> list = indices(++tick);
        state.ResumeTiming();
        QVariantList cards;
        for (const MarketIndexModel &index : deskindices::heatmapSorted(list, SectorSortOption::changeHighest))
            cards.append(indexpages::cardOf(index).toVariant());
        benchmark::DoNotOptimize(cards);
    }
}
BENCHMARK(BM_SectorHeatmapOnATick)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
