/*
 * Times decoding alone: document snapshots into transactions, and a JSON reply into closes. Both
 * inputs are made in memory before the loop, so no database or network time is counted, and each
 * pass decodes the same unchanged input from the start.
 */
#include "core/firebase/querysnapshot.h"
#include "core/firebase/timestamp.h"
#include "market/portfolio/portfoliov3repository.h"
#include "market/portfolio/portfoliov3state.h"

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <random>

// The new portfolio's reads: a portfolio's transaction documents, as the
// store's listener hands them over, decoded into sorted transactions (5,000
// documents, goal: under 10 ms); and one symbol's 2,000-row price-history
// reply decoded into its closes by day (goal: under 1 ms).
namespace {

using namespace tessaron;

QDateTime storeBenchNow()
{
    return QDateTime(QDate(2025, 6, 15), QTime(14, 0), QTimeZone(20700));
}

// Documents as the database gives them back: integers as qint64, numbers
// as doubles, times as Timestamp, in the store's order (by id), not by date.
QuerySnapshot transactionDocuments(int count)
{
    std::mt19937 random(5);
    // Listing buy three times makes about half the documents buys and about a sixth each of the
    // other types.
    static const char *const types[] = {"buy", "buy", "buy", "sell", "dividend", "bonus"};
    QList<DocumentSnapshot> documents;
    documents.reserve(count);
    const QDateTime now = storeBenchNow();
    for (int i = 0; i < count; ++i) {
        // random() gives unsigned values, so the cast to qint64 must come before the minus for the
        // date to go back in time.
        const QDateTime date = now.addSecs(-qint64(random() % (5 * 365 * 86'400)));
        // customWacc is present but holds no value, which is a different case for a decoder than a
        // missing key.
        QVariantMap data {
            {QStringLiteral("symbol"), QStringLiteral("SYM%1").arg(int(random() % 60), 2, 10, QLatin1Char('0'))},
            {QStringLiteral("portfolioId"), QStringLiteral("bench")},
            {QStringLiteral("type"), QString::fromLatin1(types[random() % 6])},
            {QStringLiteral("units"), qint64(10 + random() % 90)},
            {QStringLiteral("price"), double(20'000 + random() % 100'000) / 100},
            {QStringLiteral("date"), QVariant::fromValue(Timestamp::fromDateTime(date))},
            {QStringLiteral("commission"), double(2'500 + random() % 5'000) / 100},
            {QStringLiteral("reason"), QStringLiteral("Imported #ms:SYM|2025-01-02|10")},
            {QStringLiteral("source"), QStringLiteral("secondaryBuy")},
            {QStringLiteral("cgtRate"), 0.075},
            {QStringLiteral("customWacc"), QVariant()},
        };
        // Six padded digits keep the id order equal to the loop order: t000010 sorts after
        // t000009, where t10 would sort before t9. The map is moved in because it isn't used
        // again.
        documents.append(DocumentSnapshot(
            QStringLiteral("users/u1/transactions/t%1").arg(i, 6, 10, QLatin1Char('0')), true, std::move(data)));
    }
    return QuerySnapshot(std::move(documents));
}

// Rows run from the newest day to the oldest, one for each calendar day, weekends included. The
// page numbers at the end are fixed and don't follow the row count.
QByteArray closeReply(int rows)
{
    std::mt19937 random(9);
    QByteArray body = R"({"content":[)";
    QDate day(2025, 6, 15);
    int close = 50'000;
    for (int i = 0; i < rows; ++i) {
        // A comma goes before every row but the first, so a reply of zero rows or one is still
        // valid JSON.
        if (i > 0)
            body += ',';
        // The floor of 10.00 keeps the low, written as the close minus 5, above zero.
        close = std::max(1'000, close + int(random() % 2'001) - 1'000);
        body += R"({"id":)" + QByteArray::number(100'000 + i) + R"(,"symbol":"NABIL","date":")"
            + day.toString(Qt::ISODate).toLatin1() + R"(T00:00:00","open":)" + QByteArray::number(close / 100.0)
            + R"(,"high":)" + QByteArray::number(close / 100.0 + 5) + R"(,"low":)"
            + QByteArray::number(close / 100.0 - 5) + R"(,"close":)" + QByteArray::number(close / 100.0)
            + R"(,"volume":)" + QByteArray::number(1000 + int(random() % 100'000)) + "}";
        day = day.addDays(-1);
    }
    return body + R"(],"pagination":{"currentPage":1,"totalPages":3}})";
}

void BM_TransactionDocumentsDecoded(benchmark::State &state)
{
    const QuerySnapshot snapshot = transactionDocuments(5000);
    const QDateTime now = storeBenchNow();
    for (auto _ : state) {
        const QList<StockTransaction> transactions = PortfolioV3Repository::transactionsOf(snapshot, now);
        benchmark::DoNotOptimize(transactions);
    }
}
BENCHMARK(BM_TransactionDocumentsDecoded)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CloseReplyDecoded(benchmark::State &state)
{
    const QByteArray body = closeReply(2000);
    for (auto _ : state) {
        const auto closes = PortfolioClosesNotifier::decodeCloses(body);
        benchmark::DoNotOptimize(closes);
    }
}
BENCHMARK(BM_CloseReplyDecoded)->Unit(benchmark::kMicrosecond)->Repetitions(5);

} // namespace

BENCHMARK_MAIN();
