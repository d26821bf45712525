#include "features/home/toplistpages.h"
#include "features/market_info/indexpages.h"
#include "market/models/topturnovervolumestate.h"
#include "market/notifiers/stocklists.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cmath>

// What a live tick of 300 stocks costs the top list pages and the sector
// heatmap: the four ranked lists of the shared sector with the texts their
// tables draw (goal: under 1 ms), and the heatmap's cards of every index in
// the chosen order (goal: under 1 ms).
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

void BM_TopListsOnATickOf300(benchmark::State &state)
{
    int tick = 0;
    const QString sector = QStringLiteral("All");
    for (auto _ : state) {
        state.PauseTiming();
        const QList<StockModel> stocks = market(++tick);
        state.ResumeTiming();
        const QList<StockModel> shown = StockLists::inSector(stocks, sector);
        const TopTurnoverVolumeState leaders = TopTurnoverVolumeState::fromStocks(stocks);
        QList<QStringList> gainers = toplists::rows(toplists::TopList::gainers, StockLists::topGainers(shown));
        QList<QStringList> losers = toplists::rows(toplists::TopList::losers, StockLists::topLosers(shown));
        QList<QStringList> turnover = toplists::rows(toplists::TopList::turnover, leaders.topTurnover);
        QList<QStringList> volume = toplists::rows(toplists::TopList::volume, leaders.topVolume);
        benchmark::DoNotOptimize(gainers);
        benchmark::DoNotOptimize(losers);
        benchmark::DoNotOptimize(turnover);
        benchmark::DoNotOptimize(volume);
    }
}
BENCHMARK(BM_TopListsOnATickOf300)->Unit(benchmark::kMicrosecond);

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
