/*
 * Times the conversion of document snapshots into model records, once for breakout stocks and once
 * for weekly summaries. The 20 documents are built as an argument before the timed loop begins, so
 * a pass covers only making the record list, the fromFirestore calls and freeing the records. Both
 * benchmarks share one template, which needs nothing of a record type but a static fromFirestore
 * that takes a snapshot.
 */
#include "core/firebase/documentsnapshot.h"
#include "core/firebase/timestamp.h"
#include "features/premium_content/levelpicks.h"
#include "features/premium_content/weeklyrecords.h"

#include <benchmark/benchmark.h>

// One list read's conversion: the 20 documents of a kind, as the database
// client hands them over, into records (goal: under 2 ms).
namespace {

using namespace tessaron;

// Days count from 1 March 2025 and roll over month ends: day 31 gives 1 April, at 09:15 UTC.
QVariant at(int day)
{
    return QVariant::fromValue(
        Timestamp::fromDateTime(QDateTime(QDate(2025, 3, 1).addDays(day), QTime(9, 15), Qt::UTC)));
}

QList<DocumentSnapshot> breakoutDocuments()
{
    QList<DocumentSnapshot> documents;
    for (int i = 0; i < 20; ++i) {
        // One document carries both number types: keySupportLevels holds a qint64 beside a double,
        // and nextResistance is a qint64 while nextSupport is a double. candleClosingConfirmation
        // is true for even i, so for ten of the twenty.
        const QVariantMap data {{"date", at(i)}, {"createdAt", at(i)}, {"publishedAt", at(i)},
            {"updatedAt", QVariant()}, {"stockSymbol", QStringLiteral("S%1").arg(i)},
            {"stockName", QStringLiteral("Stock %1 Limited").arg(i)},
            {"keySupportLevels", QVariantList {qint64(400 + i), 390.5}},
            {"keyResistanceLevels", QVariantList {qint64(450 + i)}}, {"nextSupport", 395.0 + i},
            {"nextResistance", qint64(470 + i)}, {"breakoutLevel", 440.25}, {"dayLow", 432.0}, {"dayHigh", 446.5},
            {"closingSupport", 428.0}, {"entryPrice", 441.0}, {"majorResistance", 500.0}, {"majorSupport", 380.0},
            {"breakoutType", "Fresh Breakout"}, {"volumeConfirmation", true}, {"candleClosingConfirmation", i % 2 == 0},
            {"emaConfirmation", true}, {"pullbackConfirmation", false}, {"trendConfirmation", true},
            {"remarks", "Closed above the level on volume."}, {"isPublished", true}, {"createdBy", "research"}};
        documents.append(
            DocumentSnapshot(QStringLiteral("premium_content/breakout_stock/items/b%1").arg(i), true, data));
    }
    return documents;
}

QList<DocumentSnapshot> summaryDocuments()
{
    QList<DocumentSnapshot> documents;
    for (int i = 0; i < 20; ++i) {
        QVariantList gainers, sectors;
        for (int r = 0; r < 5; ++r) {
            gainers.append(QVariantMap {{"symbol", QStringLiteral("G%1").arg(r)}, {"name", "Gainer"}, {"change", 12.5},
                {"changePercent", 4.2}, {"ltp", 480.0}});
            sectors.append(QVariantMap {
                {"sectorName", QStringLiteral("Sector %1").arg(r)}, {"change", 10.0}, {"changePercent", 1.5}});
        }
        // Weeks start seven days apart and end four days after their start: i = 2 runs from 15 to
        // 19 March. Each document nests 15 maps, five sectors and the same five stocks under both
        // topGainers and topLosers.
        const QVariantMap data {{"weekStartDate", at(i * 7)}, {"weekEndDate", at(i * 7 + 4)},
            {"nepseIndexChange", 12.5}, {"nepseIndexChangePercent", 0.47}, {"closingIndex", qint64(2650)},
            {"weeklyTurnover", 25000000000.0}, {"sectorPerformance", sectors}, {"topGainers", gainers},
            {"topLosers", gainers}, {"majorNews", "The policy rate is unchanged."}, {"fullAnalysis", QVariant()},
            {"isPublished", true}, {"createdAt", at(i * 7 + 4)}, {"updatedAt", QVariant()}, {"createdBy", "research"}};
        documents.append(
            DocumentSnapshot(QStringLiteral("premium_content/weekly_summary/items/w%1").arg(i), true, data));
    }
    return documents;
}

// R is in no parameter, so it can't be deduced and the caller must name it.
template <typename R> void decodeAll(benchmark::State &state, const QList<DocumentSnapshot> &documents)
{
    for (auto _ : state) {
        QList<R> records;
        // One allocation up front keeps the list's regrowth out of the figure.
        records.reserve(documents.size());
        for (const DocumentSnapshot &document : documents)
            records.append(R::fromFirestore(document));
        // Uses the result, so that the compiler has no ground to drop it as unread.
        benchmark::DoNotOptimize(records.size());
    }
}

void BM_DecodeTwentyBreakouts(benchmark::State &state)
{
    decodeAll<BreakoutStockModel>(state, breakoutDocuments());
}
// The five repetitions are reported only as aggregates such as mean and median, not one by one.
BENCHMARK(BM_DecodeTwentyBreakouts)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DecodeTwentyWeeklySummaries(benchmark::State &state)
{
    decodeAll<WeeklySummaryModel>(state, summaryDocuments());
}
BENCHMARK(BM_DecodeTwentyWeeklySummaries)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
