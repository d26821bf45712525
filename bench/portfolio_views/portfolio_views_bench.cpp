/*
 * Times three calculations over one generated ledger: holdings for every segment, the re-pricing
 * of holdings already worked out, and the performance series. The ledger and the price lists come
 * from seeded generators, so each run works on the same data. They are made before the timed
 * loops, while the stock index is rebuilt inside them, as part of the cost of new prices.
 */
#include "core/base/decimal.h"
#include "features/portfolio_v2/segments.h"
#include "features/smart_portfolio/smartfigures.h"
#include "market/models/portfoliorecords.h"
#include "market/models/stockmodel.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <random>

// The two portfolio views over a large ledger: 5,000 transactions over 60
// symbols, every kind and source. Goals: the segments (every segment's
// holdings and totals) under 5 ms, a live tick re-valuing the kept holdings
// under 1 ms, five years of the performance series under 5 ms.
namespace {

using namespace tessaron;

constexpr int Transactions = 5000;
constexpr int Symbols = 60;
constexpr int Listed = 350;

QString symbolAt(int i)
{
    return QStringLiteral("SYM%1").arg(i, 3, 10, QLatin1Char('0'));
}

const QDateTime start(QDate(2021, 1, 3), QTime(15, 0), QTimeZone(20700));

// Rows come out oldest first, 31,536 seconds apart. The date offset is multiplied as a qint64
// because in a plain int it would overflow from row 14 on.
QList<StockTransaction> ledger()
{
    std::mt19937 random(11);
    const std::optional<TransactionSource> sources[]
        = {std::nullopt, TransactionSource::SecondaryBuy, TransactionSource::Ipo, TransactionSource::Fpo,
            TransactionSource::Rights, TransactionSource::Bonus, TransactionSource::Auction};
    QList<StockTransaction> rows;
    rows.reserve(Transactions);
    for (int i = 0; i < Transactions; ++i) {
        StockTransaction t;
        t.id = QString::number(i);
        // The step of 5 spreads the 60 symbols from SYM000 to SYM295, all within the 350 listed
        // ones, so each holding finds a price.
        t.symbol = symbolAt(int(random() % Symbols) * 5);
        t.portfolioId = QStringLiteral("bench");
        // Ten equally likely values give about 60% buys, 20% sales, 10% dividends and 10% bonuses.
        const unsigned kind = random() % 10;
        t.type = kind < 6 ? TransactionType::Buy
            : kind < 8    ? TransactionType::Sell
            : kind < 9    ? TransactionType::Dividend
                          : TransactionType::Bonus;
        t.source = sources[random() % std::size(sources)];
        // Sales are kept small so that holdings last: on average a row buys about 30 units and
        // sells about 2.
        t.units = Decimal::fromInt(1 + int(random() % (t.type == TransactionType::Sell ? 20 : 100)));
        // Dividing by 4 gives prices from 25 to 399.75 in quarter steps, which are exact as
        // decimals.
        t.price = Decimal::fromInt(100 + int(random() % 1500)) / Decimal::fromInt(4);
        t.commission = Decimal::fromInt(25 + int(random() % 200));
        // Five years, about 2.6 a calendar day.
        t.date = start.addSecs(qint64(i) * 5 * 365 * 86400 / Transactions);
        rows.append(t);
    }
    return rows;
}

QList<StockModel> stocks(unsigned seed)
{
    std::mt19937 random(seed);
    QList<StockModel> list;
    for (int i = 0; i < Listed; ++i) {
        StockModel s;
        s.symbol = symbolAt(i);
        s.companyName = s.symbol + QStringLiteral(" Limited");
        s.ltp = 100 + double(random() % 150000) / 100;
        // The cast to int comes before the subtraction, since the generator's unsigned result
        // would wrap below zero. The change runs from -20.00 to 19.99.
        s.change = double(int(random() % 4000) - 2000) / 100;
        list.append(s);
    }
    return list;
}

void Segments(benchmark::State &state)
{
    const QList<StockTransaction> rows = ledger();
    const QList<StockModel> list = stocks(1);
    for (auto _ : state) {
        const LiveStocks index = indexStocks(list);
        for (PortfolioSegment segment : AllSegments) {
            const auto holdings = SegmentAggregator::holdingsForSegment(index, segment, rows);
            benchmark::DoNotOptimize(SegmentAggregator::summarize(holdings));
        }
    }
}
BENCHMARK(Segments)->Unit(benchmark::kMillisecond);

void LiveTick(benchmark::State &state)
{
    const QList<StockTransaction> rows = ledger();
    const QList<StockModel> first = stocks(1);
    // The ledger is worked through once, here; the loop only puts new prices on the kept holdings.
    const auto kept = SegmentAggregator::calculate(indexStocks(first), PortfolioSegment::Summary, rows);
    const QList<StockModel> ticks[] = {stocks(2), stocks(3)};
    int n = 0;
    for (auto _ : state) {
        // Two lists take turns, so each pass values the holdings at other prices than the pass
        // before.
        const LiveStocks index = indexStocks(ticks[n++ % 2]);
        const auto valued = SegmentAggregator::value(index, kept);
        benchmark::DoNotOptimize(SegmentAggregator::summarize(valued));
    }
}
BENCHMARK(LiveTick)->Unit(benchmark::kMillisecond);

void PerformanceSeries(benchmark::State &state)
{
    QList<StockTransaction> rows = ledger();
    std::reverse(rows.begin(), rows.end()); // as stored: newest first
    // Five years after the start lies just over a day past the newest row, so no transaction is in
    // the future.
    const QDateTime now = start.addYears(5);
    for (auto _ : state) {
        const auto kept = SmartFigures::inPeriod(rows, SmartFigures::periodStart(QStringLiteral("All"), now));
        benchmark::DoNotOptimize(SmartFigures::performanceSeries(kept, Decimal::fromInt(1'000'000)));
    }
}
BENCHMARK(PerformanceSeries)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
