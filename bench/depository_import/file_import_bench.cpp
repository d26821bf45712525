/*
 * Measures the import preview over generated files and the pricing of history rows over prepared
 * closes. historyRows makes one table of cells, which csvOf or the workbook writer turns into
 * bytes; readBytes then runs preview on those bytes in the timed loop, from reading to conflict
 * detection. BM_PriceHistory skips the reading and feeds rows straight to a pricer whose closes
 * sit in memory. The input is built before the loops, with fixed seeds where it is random, so each
 * run times the same data.
 */
#include "market/depository_import/fileimportservice.h"
#include "market/depository_import/transactionpricer.h"

#include "xlsxwriting.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <random>

// A depository history export of 5,000 rows read into the staged rows of a
// preview, checked against 2,000 stored entries of the portfolio: as CSV text
// (goal: under 40 ms) and as an .xlsx workbook (goal: under 200 ms). And the
// pricing of 5,000 history rows of 200 symbols over 2,000 closes each (goal:
// under 30 ms; the closes are at hand, so this is the lookup alone).
namespace {

using namespace tessaron;

constexpr int Rows = 5000;
constexpr int Symbols = 200;

// Returns 5,002 rows: a title row, the header row and the history. With the title first,
// findHeader has to go past a row that is not the header.
QList<QStringList> historyRows()
{
    std::mt19937 random(7);
    static const char *descriptions[]
        = {"ON-CR TD:%1", "ON-DR TD:%1", "CA-BONUS", "INITIAL PUBLIC OFFERING", "DEMAT TRANSFER"};
    QList<QStringList> rows;
    rows.append({QStringLiteral("Transaction history of 0123456789")});
    rows.append({QStringLiteral("S.N"), QStringLiteral("Scrip"), QStringLiteral("Transaction Date"),
        QStringLiteral("Credit Quantity"), QStringLiteral("Debit Quantity"),
        QStringLiteral("Balance After Transaction"), QStringLiteral("History Description")});
    const QDate start(2015, 1, 1);
    for (int i = 0; i < Rows; ++i) {
        const int kind = int(random() % 5);
        const QString units = QString::number(1 + random() % 2000);
        // Only kind 1, the ON-DR text, is a debit: it puts "-" in the credit column and its units
        // in the debit column, while a credit leaves the debit cell empty. So a row has units in
        // just one of the two.
        const bool credit = kind != 1;
        // The widest date offset, 3,499 days, gives 2024-07-31, which is before the fixed now of
        // readBytes. Only the first two descriptions hold a %1, so arg() is called for kinds 0 and
        // 1 alone.
        rows.append({QString::number(i + 1), QStringLiteral("SYM%1").arg(random() % Symbols, 3, 10, QLatin1Char('0')),
            start.addDays(qint64(random() % 3500)).toString(Qt::ISODate), credit ? units : QStringLiteral("-"),
            credit ? QString() : units, QString(),
            kind < 2 ? QString::fromLatin1(descriptions[kind]).arg(i) : QString::fromLatin1(descriptions[kind])});
    }
    return rows;
}

// Joins the cells without quoting, which holds only while no cell contains a comma, a quote or a
// line break.
QByteArray csvOf(const QList<QStringList> &rows)
{
    QByteArray text;
    for (const QStringList &row : rows)
        text += row.join(u',').toUtf8() + "\r\n";
    return text;
}

QList<StockTransaction> storedEntries()
{
    QList<StockTransaction> stored;
    // Ten entries for each of the 200 symbols; 667 of the 2,000 are manual ones without a file
    // reference.
    for (int i = 0; i < 2000; ++i) {
        StockTransaction t;
        t.symbol = QStringLiteral("SYM%1").arg(i % Symbols, 3, 10, QLatin1Char('0'));
        t.units = Decimal::fromInt(10);
        t.reason = i % 3 == 0 ? QStringLiteral("Added manually")
                              : QStringLiteral("MeroShare file #ms:file:000000000000:txn:%1").arg(i);
        stored.append(t);
    }
    return stored;
}

// What the preview does with one file's bytes.
int preview(const FileImportSource &source, const QList<StockTransaction> &stored, const QDateTime &now)
{
    const QList<QStringList> rows = FileImportReader::readRows(source);
    const auto header = FileImportReader::findHeader(rows);
    const QSet<QString> keys = ImportKeys::storedKeys(stored);
    FileImportReader::ParseResult parsed = FileImportReader::parseHistory(rows, *header, source, now);
    for (StagedTransaction &row : parsed.rows)
        row.alreadyImported = keys.contains(row.key);
    // Both results go into the returned number, so the caller's DoNotOptimize keeps the work
    // behind them.
    return int(FileImportService::detectConflicts(stored, parsed.rows).size() + parsed.rows.size());
}

void readBytes(benchmark::State &state, const QByteArray &bytes, const char *extension)
{
    const QList<StockTransaction> stored = storedEntries();
    const QDateTime now(QDate(2025, 6, 15), QTime(6, 0), Qt::UTC);
    for (auto _ : state) {
        // A new source each time: its content hash is part of the work.
        const FileImportSource source(QStringLiteral("history"), QString::fromLatin1(extension), bytes);
        benchmark::DoNotOptimize(preview(source, stored, now));
    }
}

void BM_HistoryCsv(benchmark::State &state)
{
    readBytes(state, csvOf(historyRows()), "csv");
}
BENCHMARK(BM_HistoryCsv)->Unit(benchmark::kMillisecond);

void BM_HistoryXlsx(benchmark::State &state)
{
    readBytes(state, test::workbookOfRows(historyRows()), "xlsx");
}
BENCHMARK(BM_HistoryXlsx)->Unit(benchmark::kMillisecond);

class CannedPricer final : public TransactionPricer {
public:
    QHash<QString, Closes> closes;

protected:
    // Returns without suspending; a symbol that is not in the hash gets an empty Closes.
    QCoro::Task<Closes> fetchCloses(QString symbol) override { co_return closes.value(symbol); }
};

void BM_PriceHistory(benchmark::State &state)
{
    std::mt19937 random(3);
    CannedPricer pricer;
    QList<MeroShareTransactionRow> rows;
    const QDate start(2017, 1, 1);
    for (int s = 0; s < Symbols; ++s) {
        const QString symbol = QStringLiteral("SYM%1").arg(s, 3, 10, QLatin1Char('0'));
        TransactionPricer::Closes closes;
        // Keeps Sunday to Thursday, five days in seven: 2,800 days are 400 weeks, which give just
        // the 2,000 closes.
        for (int d = 0; d < 2800 && closes.size() < 2000; ++d)
            if (start.addDays(d).dayOfWeek() < 5 || start.addDays(d).dayOfWeek() == 7)
                closes.insert(importDayKey(start.addDays(d)), Decimal::fromInt(100 + int(random() % 900)));
        pricer.closes.insert(symbol, closes);
    }
    for (int i = 0; i < Rows; ++i) {
        MeroShareTransactionRow row;
        row.script = QStringLiteral("SYM%1").arg(random() % Symbols, 3, 10, QLatin1Char('0'));
        // Offsets stay under 2,700 days, inside the span of the closes, but a date can still be a
        // Friday or Saturday, which has no close of its own.
        row.transactionDate = nepalMidnight(start.addDays(qint64(random() % 2700)));
        row.quantity = Decimal::fromInt(1 + int(random() % 500));
        row.isCredit = i % 4 != 0;
        row.historyDesc = row.isCredit ? QStringLiteral("ON-CR") : QStringLiteral("ON-DR");
        rows.append(row);
    }
    for (auto _ : state) {
        auto task = pricer.priceAll(rows, {});
        benchmark::DoNotOptimize(QCoro::waitFor(std::move(task)).size());
    }
}
BENCHMARK(BM_PriceHistory)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // QCoro::waitFor may run an event loop, which needs the application object to exist.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
