/*
 * Measures the work of a depository sync preview on one made-up account, with closes served from
 * memory. The account's history is priced into staged transactions, and that one staged list then
 * goes to both the reconciliation with the holdings and the search for conflicts. Account and
 * pricer are built before the timed loop, so only these three steps count.
 */
#include "core/base/decimal.h"
#include "market/depository/merosharesyncservice.h"
#include "market/depository_import/importstaging.h"
#include "market/depository_import/transactionpricer.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>

#include <benchmark/benchmark.h>
#include <qcorotask.h>

#include <random>

// The preview of a depository sync once its replies are in (no network, no
// pauses): 3,000 history rows over 30 symbols staged and priced from closes
// already read, checked against 1,000 stored entries, reconciled with the
// holdings and searched for conflicts (goal: under 50 ms).
namespace {

using namespace tessaron;

constexpr int Rows = 3000;
constexpr int Symbols = 30;
constexpr int Stored = 1000;

QString symbolAt(int i)
{
    return QStringLiteral("SYM%1").arg(i, 2, 10, QLatin1Char('0'));
}

// Closes of every day of the span, handed out at once.
class ReadyCloses final : public TransactionPricer {
public:
    ReadyCloses()
    {
        // Covers each calendar day from 2019 to 2024, so every history date finds a close. Prices
        // run from 201 on 1 January to 566 on day 366 of a leap year.
        for (QDate day(2019, 1, 1); day < QDate(2025, 1, 1); day = day.addDays(1))
            m_closes.insert(importDayKey(day), Decimal::fromInt(200 + day.dayOfYear()));
    }

protected:
    QCoro::Task<Closes> fetchCloses(QString) override
    {
        // The symbol is ignored: all symbols share the same closes, and m_closes stays filled for
        // the next call.
        Closes copy = m_closes;
        co_return copy;
    }

private:
    Closes m_closes;
};

struct Account {
    QList<MeroShareTransactionRow> history;
    QList<MeroSharePortfolioRow> holdings;
    QList<StockTransaction> stored;
    QSet<QString> keys;
};

Account account()
{
    // The fixed seed gives the same rows in every run, which keeps timings comparable.
    std::mt19937 random(11);
    Account a;
    QHash<QString, Decimal> held;
    const char *descs[] = {"ON-CR TD:%1", "ON-CR TD:%1", "ON-CR TD:%1", "ON-DR TD:%1", "CA-Bonus %1",
        "INITIAL PUBLIC OFFERING %1", "DEMAT TRANSFER %1"};
    for (int i = 0; i < Rows; ++i) {
        MeroShareTransactionRow row;
        row.script = symbolAt(int(random() % Symbols));
        row.scriptDesc = row.script + QStringLiteral(" BANK LIMITED - ORDINARY SHARES");
        // Integer division spreads the rows in date order over 2,000 days: rows 0 and 1 fall on 1
        // February 2019, row 2 a day later, and row 2999 lands 1,999 days on, still inside the
        // span of closes.
        row.transactionDate = nepalMidnight(QDate(2019, 2, 1).addDays(i * 2000 / Rows));
        const char *desc = descs[random() % std::size(descs)];
        row.historyDesc = QString::fromLatin1(desc).arg(i);
        row.isCredit = !row.historyDesc.startsWith(u"ON-DR");
        row.quantity = Decimal::fromInt(10 + int(random() % 90));
        // Holdings are the net of the history, so a credit of 50 and a debit of 20 leave 30.
        // Nothing stops a symbol going below zero.
        held[row.script] += row.isCredit ? row.quantity : -row.quantity;
        a.history.append(row);
    }
    for (auto it = held.begin(); it != held.end(); ++it)
        a.holdings.append({it.key(), it.value()});
    // The oldest 1,000 rows count as already imported, their reason built from the row's own
    // fingerprint. Stored must not exceed Rows, as it indexes the history.
    for (int i = 0; i < Stored; ++i) {
        const MeroShareTransactionRow &row = a.history[i];
        StockTransaction t;
        t.symbol = row.script;
        t.units = row.quantity;
        t.type = row.isCredit ? TransactionType::Buy : TransactionType::Sell;
        t.reason = ImportKeys::reason(ImportKeys::MeroShareOrigin, row.fingerprint());
        a.stored.append(t);
    }
    a.keys = ImportKeys::storedKeys(a.stored);
    return a;
}

void BM_SyncPreviewOfThreeThousandRows(benchmark::State &state)
{
    const Account a = account();
    ReadyCloses pricer;
    for (auto _ : state) {
        const QList<StagedTransaction> staged = QCoro::waitFor(pricer.priceAll(a.history, a.keys));
        const QList<ReconciliationEntry> reconciliation = ImportReconciler::reconcile(a.holdings, staged);
        const QList<ImportConflict> conflicts = MeroShareSyncService::detectConflicts(a.stored, a.holdings, staged);
        benchmark::DoNotOptimize(reconciliation.size() + conflicts.size());
    }
}
BENCHMARK(BM_SyncPreviewOfThreeThousandRows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Must exist before the benchmarks run, because waitFor may need an event loop to finish a
    // task.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
