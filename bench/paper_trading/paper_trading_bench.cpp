/*
 * Prices holdings, decodes stored documents and groups them by day, timing each path on data made
 * in memory. Every benchmark builds its input before its loop, so only the work inside the loop is
 * measured. The two document benchmarks share transactionDocuments, one reading its maps as
 * transactions and the other as pending settlements. Fixed seeds give the same data on every run,
 * so timings can be compared.
 */
#include "core/firebase/timestamp.h"
#include "features/paper_trading/paperrows.h"
#include "features/paper_trading/papertrading.h"
#include "market/models/stockmodel.h"

#include <QMap>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <random>

// Paper trading's hot paths: a live tick re-prices 60 paper holdings against
// 300 listed stocks and recomputes the summary with the rows QML reads (goal:
// under 0.5 ms); 2,000 paper transaction documents decoded and grouped by
// Nepal day, and as many pending settlements grouped by settlement day (goal:
// under 5 ms).
namespace {

using namespace tessaron;

// An amount from low up to but not including high, both in hundredths: money(random, 20'000,
// 200'000) gives 200.00 to 1,999.99. high must be above low, as an equal pair would take a
// remainder by zero.
Decimal money(std::mt19937 &random, int low, int high)
{
    return Decimal::fromInt(low + qint64(random() % (high - low))) / Decimal::fromInt(100);
}

void BM_LiveTickReprice(benchmark::State &state)
{
    std::mt19937 random(7);
    QList<StockModel> stocks;
    for (int i = 0; i < 300; ++i) {
        StockModel stock;
        stock.symbol = QStringLiteral("SYM%1").arg(i, 3, 10, QLatin1Char('0'));
        // 200.00 to 2,199.99, so the division for changePercent never meets a zero price.
        stock.ltp = double(20'000 + random() % 200'000) / 100;
        // The cast to int comes before the subtraction because random() is unsigned: a draw of 0
        // must give -10.00, not wrap to a huge number.
        stock.change = double(int(random() % 2'000) - 1'000) / 100;
        stock.changePercent = stock.change / stock.ltp * 100;
        stocks.append(stock);
    }
    QList<PortfolioItem> holdings;
    for (int i = 0; i < 60; ++i) {
        PortfolioItem item;
        // Every fifth stock, SYM000 to SYM295, so each holding finds its price among the 300.
        item.symbol = QStringLiteral("SYM%1").arg(i * 5, 3, 10, QLatin1Char('0'));
        item.portfolioId = QStringLiteral("bench");
        item.currentUnits = Decimal::fromInt(10 + random() % 500);
        item.wacc = money(random, 20'000, 200'000);
        item.investment = item.currentUnits * item.wacc;
        holdings.append(item);
    }
    QList<PendingSettlement> pending;
    for (int i = 0; i < 10; ++i) {
        PendingSettlement s;
        s.type = i % 3 ? TransactionType::Buy : TransactionType::Sell;
        s.netAmount = money(random, 100'000, 10'000'000);
        pending.append(s);
    }
    Portfolio portfolio;
    portfolio.virtualCapital = Decimal::fromInt(1'000'000);
    portfolio.virtualBalance = Decimal::fromInt(412'345);
    // The stocks are not reset between passes: each ltp climbs by 0.1 a pass, while change and
    // changePercent keep their first values.
    for (auto _ : state) {
        // A tick moves every price.
        for (StockModel &stock : stocks)
            stock.ltp += 0.1;
        const QList<PortfolioItem> priced = priceHoldings(holdings, stocks);
        QList<PaperHoldingRow> rows;
        rows.reserve(priced.size());
        for (const PortfolioItem &item : priced)
            rows.append(PaperHoldingRow::of(item, true));
        const PaperSummaryRow summary = PaperSummaryRow::of(computeSummary(portfolio, priced, pending));
        benchmark::DoNotOptimize(rows);
        benchmark::DoNotOptimize(summary);
    }
}
BENCHMARK(BM_LiveTickReprice)->Unit(benchmark::kMicrosecond);

QList<std::pair<QString, QVariantMap>> transactionDocuments(int count)
{
    std::mt19937 random(11);
    // 20700 seconds is Nepal's offset, 5 h 45 min ahead of UTC; given as a number, it doesn't
    // depend on the machine's own zone. Both document benchmarks use this same moment as their
    // now.
    const QDateTime now(QDate(2025, 6, 15), QTime(14, 0), QTimeZone(20700));
    QList<std::pair<QString, QVariantMap>> documents;
    for (int i = 0; i < count; ++i) {
        const QDateTime date = now.addSecs(-qint64(random() % (365 * 86'400)));
        // One document in four is a sale (i = 0, 4, 8), and each settles two days after its trade.
        // The dates are drawn at random, so the documents come in no date order.
        documents.append({QStringLiteral("order%1").arg(i),
            {{QStringLiteral("symbol"), QStringLiteral("SYM%1").arg(int(random() % 60))},
                {QStringLiteral("portfolioId"), QStringLiteral("bench")},
                {QStringLiteral("type"), i % 4 ? QStringLiteral("buy") : QStringLiteral("sell")},
                {QStringLiteral("units"), double(10 + random() % 90)},
                {QStringLiteral("price"), double(20'000 + random() % 100'000) / 100},
                {QStringLiteral("date"), QVariant::fromValue(Timestamp::fromDateTime(date))},
                {QStringLiteral("commission"), double(2'500 + random() % 5'000) / 1000},
                {QStringLiteral("reason"), QStringLiteral("T+2 Settlement pending")},
                {QStringLiteral("settlementId"), QStringLiteral("order%1").arg(i)},
                {QStringLiteral("status"), QStringLiteral("pending")},
                {QStringLiteral("settlementDate"), QVariant::fromValue(Timestamp::fromDateTime(date.addDays(2)))},
                {QStringLiteral("netAmount"), double(100'000 + random() % 1'000'000) / 100}}});
    }
    return documents;
}

void BM_TransactionsByNepalDay(benchmark::State &state)
{
    const auto documents = transactionDocuments(2000);
    const QDateTime now(QDate(2025, 6, 15), QTime(14, 0), QTimeZone(20700));
    for (auto _ : state) {
        QMap<QString, QList<PaperTransactionRow>> byDay;
        for (const auto &[id, fields] : documents) {
            PaperTransactionRow row = PaperTransactionRow::of(StockTransaction::fromDocument(id, fields, now));
            // append moves from the row only after dayKey has picked the list, so the key is still
            // whole at the lookup.
            byDay[row.dayKey].append(std::move(row));
        }
        benchmark::DoNotOptimize(byDay);
    }
}
BENCHMARK(BM_TransactionsByNepalDay)->Unit(benchmark::kMillisecond);

void BM_PendingSettlementsByNepalDay(benchmark::State &state)
{
    const auto documents = transactionDocuments(2000);
    // Settlement days can run from nearly a year before this moment to two days after it, so past
    // and coming days are both possible.
    const QDateTime now(QDate(2025, 6, 15), QTime(14, 0), QTimeZone(20700));
    for (auto _ : state) {
        QList<PendingSettlement> settlements;
        settlements.reserve(documents.size());
        for (const auto &[id, fields] : documents)
            settlements.append(PendingSettlement::fromDocument(id, fields, now));
        const QList<PendingSettlementRow> rows = PendingSettlementRow::listOf(settlements, now);
        const QList<SettlementDayRow> days = PendingSettlementsNotifier::groupByDay(settlements, now);
        benchmark::DoNotOptimize(rows);
        benchmark::DoNotOptimize(days);
    }
}
BENCHMARK(BM_PendingSettlementsByNepalDay)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
