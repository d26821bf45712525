/*
 * Times one whole revaluation of a portfolio: stored holdings are merged with prices, and the
 * rows, the summary and the sector split are all made from the merged items. The holdings and two
 * price lists are built before the loop, and the passes alternate between the lists.
 */
#include "core/base/decimal.h"
#include "market/models/portfoliorecords.h"
#include "market/models/stockmodel.h"
#include "market/portfolio_state/classicrows.h"
#include "market/portfolio_state/classicvaluation.h"

#include <QList>
#include <QString>

#include <benchmark/benchmark.h>

#include <random>

// The classic portfolio's live tick: every stored holding of the selected
// portfolio (60) is priced against the whole stock list (350), its row texts
// made, the totals summed and the value split by sector (goal: under 2 ms).
namespace {

using namespace tessaron;

// Holdings * 5 must not exceed Listed if every holding is to find a stock: the last one held is
// symbol 295, and the list ends at 349.
constexpr int Holdings = 60;
constexpr int Listed = 350;

QString symbolAt(int i)
{
    return QStringLiteral("SYM%1").arg(i, 3, 10, QLatin1Char('0'));
}

QList<PortfolioItem> storedHoldings()
{
    std::mt19937 random(5);
    QList<PortfolioItem> items;
    for (int i = 0; i < Holdings; ++i) {
        PortfolioItem item;
        item.symbol = symbolAt(i * 5);
        item.name = item.symbol + QStringLiteral(" Limited");
        item.portfolioId = QStringLiteral("bench");
        item.currentUnits = Decimal::fromInt(10 + int(random() % 500));
        item.wacc = Decimal::fromInt(200 + int(random() % 1500));
        item.investment = item.currentUnits * item.wacc + Decimal::fromInt(int(random() % 300));
        item.soldUnits = Decimal::fromInt(int(random() % 50));
        // Sold at wacc or up to 99 above it; with no units sold the value is zero too.
        item.soldValue = item.soldUnits * (item.wacc + Decimal::fromInt(int(random() % 100)));
        items.append(item);
    }
    return items;
}

// The seed changes only the figures; symbols and sectors are the same in every list, so two ticks
// differ as two moments of one market do.
QList<StockModel> tick(unsigned seed)
{
    std::mt19937 random(seed);
    QList<StockModel> stocks;
    for (int i = 0; i < Listed; ++i) {
        StockModel stock;
        stock.symbol = symbolAt(i);
        stock.ltp = double(20000 + int(random() % 200000)) / 100.0;
        stock.change = double(int(random() % 2001) - 1000) / 100.0;
        stock.changePercent = double(int(random() % 1001) - 500) / 100.0;
        stock.sectorName = QStringLiteral("Sector %1").arg(i % 12);
        stocks.append(stock);
    }
    return stocks;
}

void BM_ClassicLiveTick(benchmark::State &state)
{
    const QList<PortfolioItem> stored = storedHoldings();
    const QList<StockModel> ticks[] = {tick(1), tick(2)};
    int which = 0;
    for (auto _ : state) {
        // The toggle runs before the lookup, so the first pass takes tick(2) and the next tick(1);
        // it works only for an array of two.
        const QList<StockModel> &stocks = ticks[which ^= 1];
        const QList<PortfolioItem> valued = ClassicValuation::mergeWithStockData(stored, stocks);
        QList<ClassicHoldingRow> rows;
        rows.reserve(valued.size());
        for (const PortfolioItem &item : valued)
            rows.append(ClassicHoldingRow::of(item));
        const PortfolioSummary summary = ClassicValuation::summaryFromItems(valued);
        // The stocks go in as well, as the sector names are set on them and not on the stored
        // holdings.
        const QList<SectorAllocation> sectors = ClassicValuation::sectorAllocation(valued, stocks);
        benchmark::DoNotOptimize(rows);
        benchmark::DoNotOptimize(summary);
        benchmark::DoNotOptimize(sectors);
    }
}
BENCHMARK(BM_ClassicLiveTick)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
