/*
 * Times two computations over the same 5,000 generated transactions: deriving and pricing the
 * holdings, and building the value history. Transactions, closes and quotes are matched by the
 * names symbolAt makes, so all three must use it. Inputs are made outside the loops, but the
 * holdings are derived anew from the transactions in each pass.
 */
#include "core/base/decimal.h"
#include "market/models/portfoliorecords.h"
#include "market/portfolio/dailycloses.h"
#include "market/portfolio/holding.h"
#include "market/portfolio/holdingengine.h"
#include "market/portfolio/valuehistory.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <random>

// The portfolio engine's hot paths. A live price tick re-values every holding
// of the active portfolio: 60 symbols from 5,000 transactions are derived,
// priced, summed and split by sector (goal: under 2 ms). The value history of
// a five-year-old portfolio of 60 symbols replays about 1,830 days over their
// daily closes (goal: under 5 ms).
namespace {

using namespace tessaron;

constexpr int Symbols = 60;
constexpr int Transactions = 5000;
constexpr int Days = 5 * 365;

// A fixed moment rather than the clock: transaction dates and closes count back from it, and a
// moving one would change the days replayed from run to run.
QDateTime benchNow()
{
    return QDateTime(QDate(2025, 6, 15), QTime(14, 0), QTimeZone(20700));
}

QString symbolAt(int i)
{
    return QStringLiteral("SYM%1").arg(i, 2, 10, QLatin1Char('0'));
}

Decimal cents(int value)
{
    return Decimal::fromInt(value) / Decimal::fromInt(100);
}

// Buys over five years, a sale in ten rows smaller than the buys, and a
// dividend now and then: every symbol stays held.
QList<StockTransaction> portfolioRows()
{
    std::mt19937 random(7);
    QList<StockTransaction> rows;
    rows.reserve(Transactions);
    const QDateTime now = benchNow();
    for (int i = 0; i < Transactions; ++i) {
        StockTransaction row;
        row.symbol = symbolAt(int(random() % Symbols));
        row.portfolioId = QStringLiteral("bench");
        // Of 20 values, 17 give a buy, 2 a sale and 1 a dividend. A sale takes 1 to 5 units and a
        // buy adds 10 to 99, which keeps the holdings open.
        const int kind = int(random() % 20);
        row.type = kind < 17 ? TransactionType::Buy : kind < 19 ? TransactionType::Sell : TransactionType::Dividend;
        row.units = Decimal::fromInt(row.type == TransactionType::Sell ? 1 + random() % 5 : 10 + random() % 90);
        row.price = cents(20'000 + int(random() % 100'000));
        row.commission = cents(2'500 + int(random() % 5'000));
        // The product is 157,680,000 seconds, computed as an int; Days above 24,855 would overflow
        // it. The rows come in no date order.
        row.date = now.addSecs(-qint64(random() % (Days * 86'400)));
        rows.append(row);
    }
    return rows;
}

ClosesBySymbol dailyCloses()
{
    std::mt19937 random(11);
    ClosesBySymbol closes;
    const QDate today = benchNow().date();
    for (int s = 0; s < Symbols; ++s) {
        CloseSeries series;
        int close = 50'000 + int(random() % 50'000);
        // Starts five days before the oldest possible transaction date, so a close exists ahead of
        // the first trade even when a weekend lies between.
        for (QDate day = today.addDays(-Days - 5); day <= today; day = day.addDays(1)) {
            if (day.dayOfWeek() == Qt::Friday || day.dayOfWeek() == Qt::Saturday)
                continue; // the exchange trades Sunday to Thursday
            // A walk of at most 10.00 a day either way, with a floor of 10.00: from 10.50, a step
            // of -8.00 stops at 10.00.
            close = std::max(1'000, close + int(random() % 2'001) - 1'000);
            series.append({day, cents(close)});
        }
        closes.insert(symbolAt(s), series);
    }
    return closes;
}

struct LiveQuote {
    Decimal ltp;
    Decimal change;
    Decimal changePercent;
    QString sector;
};

// The sectors repeat every five symbols, giving 12 symbols each; SYM00 is priced at 600.00 and
// SYM59 at 680.83.
QHash<QString, LiveQuote> liveQuotes()
{
    static const QString sectors[] = {QStringLiteral("Commercial Banks"), QStringLiteral("Hydro Power"),
        QStringLiteral("Life Insurance"), QStringLiteral("Microfinance"), QStringLiteral("Others")};
    QHash<QString, LiveQuote> quotes;
    for (int s = 0; s < Symbols; ++s)
        quotes.insert(symbolAt(s), {cents(60'000 + s * 137), cents(150 + s), cents(25), sectors[s % 5]});
    return quotes;
}

void BM_LiveTickRevaluesHoldings(benchmark::State &state)
{
    const QList<StockTransaction> rows = portfolioRows();
    const QHash<QString, LiveQuote> quotes = liveQuotes();
    const CalculationSettings settings;
    const QDateTime now = benchNow();
    for (auto _ : state) {
        QList<Holding> holdings = HoldingEngine::deriveAll(rows);
        // Each holding is replaced in place by its priced form; one without a quote stays as
        // derived. This must come before the totals and the sector split, which need the live
        // prices.
        for (Holding &holding : holdings) {
            const auto quote = quotes.constFind(holding.symbol);
            if (quote != quotes.constEnd())
                holding = holding.withLivePrice(quote->ltp, quote->change, quote->changePercent).withSettings(settings);
        }
        const PortfolioTotals totals = HoldingEngine::totalsFor(holdings, now);
        QHash<QString, Decimal> bySector;
        // Closed holdings are skipped so that they add no sector entry.
        for (const Holding &holding : holdings) {
            if (holding.isOpen())
                bySector[quotes.value(holding.symbol).sector] += holding.currentValue();
        }
        benchmark::DoNotOptimize(totals);
        benchmark::DoNotOptimize(bySector);
    }
}
BENCHMARK(BM_LiveTickRevaluesHoldings)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_ValueHistoryFiveYears(benchmark::State &state)
{
    const QList<StockTransaction> rows = portfolioRows();
    const ClosesBySymbol closes = dailyCloses();
    QHash<QString, Decimal> live;
    const QHash<QString, LiveQuote> quotes = liveQuotes();
    // The history takes one price per symbol, so the quotes are cut down to their ltp before
    // timing starts.
    for (auto it = quotes.constBegin(); it != quotes.constEnd(); ++it)
        live.insert(it.key(), it->ltp);
    const QDateTime now = benchNow();
    for (auto _ : state) {
        const QList<PortfolioPoint> points = PortfolioHistoryBuilder::build(closes, live, HistoryRange::All, rows, now);
        benchmark::DoNotOptimize(points);
    }
}
BENCHMARK(BM_ValueHistoryFiveYears)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace

BENCHMARK_MAIN();
