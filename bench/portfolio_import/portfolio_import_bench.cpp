/*
 * Times the import service as it turns the bytes of a holdings file into a preview. One generator
 * makes the rows, which are then written either as CSV text or as a workbook, so both benchmarks
 * read the same content. Both go through parse(), which is given finished bytes, and so the making
 * of the file stays out of the timed loop.
 */
#include "core/base/clock.h"
#include "market/portfolio_import/portfolioimportservice.h"

#include "xlsxwriting.h"

#include <benchmark/benchmark.h>

#include <random>

// A holdings file of 5,000 rows (a broker export with grouped quantities and
// rupee prices, some stocks on several rows) read into a preview against 300
// stored holdings: as CSV text (goal: under 30 ms) and as an .xlsx workbook
// (goal: under 150 ms).
namespace {

using namespace tessaron;

constexpr int Rows = 5000;

class NoPicker final : public ImportFilePicker {
public:
    QCoro::Task<std::optional<QList<PickedImportFile>>> pickFiles(QStringList) override { co_return std::nullopt; }
};

// The fixed seed makes the file identical on every run. A title line stands before the column
// names and a total line after the holdings, so the reader has to tell both from real rows.
QList<QStringList> holdingRows()
{
    std::mt19937 random(11);
    QList<QStringList> rows;
    rows.append({QStringLiteral("Holdings of 0123456789 as of 2025-06-15")});
    rows.append({QStringLiteral("S.N."), QStringLiteral("Scrip"), QStringLiteral("Current Balance"),
        QStringLiteral("Last Closing Price"), QStringLiteral("Last Transaction Price (LTP)"), QStringLiteral("Value")});
    for (int i = 0; i < Rows; ++i) {
        // Units reach 5,009 and paisa 309,999, so their product stays below 1.56 billion and fits
        // an int.
        const int units = 10 + int(random() % 5000);
        const int paisa = 10'000 + int(random() % 300'000);
        // 5,000 rows draw from only 4,000 symbols, so at least 1,000 rows repeat one.
        rows.append({QString::number(i + 1), QStringLiteral("SYM%1").arg(random() % 4000, 4, 10, QLatin1Char('0')),
            QLocale(QLocale::English).toString(units), QStringLiteral("rs.%1").arg(paisa / 100.0, 0, 'f', 2),
            QString::number(paisa / 100.0, 'f', 2), QString::number(units * paisa / 100.0, 'f', 2)});
    }
    rows.append({QString(), QStringLiteral("Total"), QString(), QString(), QString(), QStringLiteral("0")});
    return rows;
}

QByteArray csvOf(const QList<QStringList> &rows)
{
    QByteArray text;
    for (const QStringList &row : rows) {
        QStringList fields;
        // Grouped quantities such as 1,234 contain the separator and must be quoted, or they would
        // split into two columns. No field here holds a quote mark, so none needs doubling.
        for (const QString &field : row)
            fields.append(field.contains(u',') ? u'"' + field + u'"' : field);
        text += fields.join(u',').toUtf8() + "\r\n";
    }
    return text;
}

QList<PortfolioItem> storedHoldings()
{
    QList<PortfolioItem> items;
    for (int i = 0; i < 300; ++i) {
        PortfolioItem item;
        // The symbols run from SYM0000 to SYM3887 in steps of 13, within the range the file draws
        // from, so stored and imported holdings can meet.
        item.symbol = QStringLiteral("SYM%1").arg(i * 13, 4, 10, QLatin1Char('0'));
        item.currentUnits = Decimal::fromInt(10);
        items.append(item);
    }
    return items;
}

void parse(benchmark::State &state, const QByteArray &bytes, const QString &extension)
{
    SystemClock clock;
    NoPicker picker;
    // The clock and the picker are declared before the service and so outlive it.
    const PortfolioImportService service(clock, picker);
    const QList<PortfolioItem> existing = storedHoldings();
    qsizetype entries = 0;
    for (auto _ : state) {
        const PortfolioImportPreview preview
            = service.parseFileBytes(bytes, existing, extension, QStringLiteral("bench"));
        entries = preview.entries.size();
        benchmark::DoNotOptimize(preview.conflicts.size());
    }
    state.counters["entries"] = double(entries);
    state.counters["bytes"] = double(bytes.size());
}

void CsvPreview(benchmark::State &state)
{
    parse(state, csvOf(holdingRows()), QStringLiteral("csv"));
}

void XlsxPreview(benchmark::State &state)
{
    parse(state, test::workbookOfRows(holdingRows()), QStringLiteral("xlsx"));
}

} // namespace

BENCHMARK(CsvPreview)->Unit(benchmark::kMillisecond);
BENCHMARK(XlsxPreview)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
