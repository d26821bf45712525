/*
 * Times the decoding of one large Firestore query answer held in memory. answer() encodes made-up
 * transactions with a FirestoreValueCodec and serialises them to compact JSON, and the benchmark
 * decodes those bytes with a second codec for the same database. Encoding happens once before the
 * loop, so only decodeQueryAnswer is measured.
 */
#include "core/firebase/firestore/firestoreclient.h"
#include "core/firebase/firestore/firestorevaluecodec.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <benchmark/benchmark.h>

// A large query answer (a user's whole transaction history, a full
// reference collection) turned from the server's bytes into typed values.
namespace {

using namespace tessaron;

const QString Database = QStringLiteral("projects/tessaron-app/databases/(default)");

QByteArray answer(int count)
{
    const FirestoreValueCodec codec(Database);
    QJsonArray entries;
    for (int i = 0; i < count; ++i) {
        // The fields mix strings, integers, doubles, a timestamp, a list and a nested map, so the
        // decoder meets several value types in each document. Row 0 is a sell of 10 units at
        // 412.5, row 1 a buy of 11 at 412.75.
        const QVariantMap fields {
            {QStringLiteral("symbol"), QStringLiteral("SYM%1").arg(i % 300)},
            {QStringLiteral("portfolioId"), QStringLiteral("p%1").arg(i % 3)},
            {QStringLiteral("type"), i % 2 ? QStringLiteral("buy") : QStringLiteral("sell")},
            {QStringLiteral("units"), 10 + i},
            {QStringLiteral("price"), 412.5 + i * 0.25},
            {QStringLiteral("commission"), 37.8},
            {QStringLiteral("date"), QDateTime::fromSecsSinceEpoch(1700000000 + i * 3600, Qt::UTC)},
            {QStringLiteral("reason"), QStringLiteral("T+2 Settlement pending")},
            {QStringLiteral("status"), QStringLiteral("pending")},
            {QStringLiteral("tags"), QStringList {QStringLiteral("swing"), QStringLiteral("bank")}},
            {QStringLiteral("fees"),
                QVariantMap {
                    {QStringLiteral("brokerage"), 30.1}, {QStringLiteral("sebon"), 0.6}, {QStringLiteral("dp"), 25}}},
        };
        // The padding gives names of equal length, such as t000007 for i = 7.
        const QJsonObject document {
            {QStringLiteral("name"),
                codec.documentName(QStringLiteral("users/u1/transactions/t%1").arg(i, 6, 10, QLatin1Char('0')))},
            {QStringLiteral("fields"), codec.encodeFields(fields)},
            {QStringLiteral("createTime"), QStringLiteral("2025-03-01T06:30:00.123456Z")},
            {QStringLiteral("updateTime"), QStringLiteral("2025-03-01T06:30:00.123456Z")},
        };
        entries.append(QJsonObject {{QStringLiteral("document"), document},
            {QStringLiteral("readTime"), QStringLiteral("2025-03-01T06:31:00Z")}});
    }
    return QJsonDocument(entries).toJson(QJsonDocument::Compact);
}

void BM_DecodeQueryAnswer(benchmark::State &state)
{
    const QByteArray body = answer(int(state.range(0)));
    const FirestoreValueCodec codec(Database);
    for (auto _ : state) {
        const auto documents = FirestoreClient::decodeQueryAnswer(codec, body);
        benchmark::DoNotOptimize(documents.size());
    }
    // The size of the body, not a rate; it tells how much JSON one decoding pass covers.
    state.counters["bytes"] = double(body.size());
}
BENCHMARK(BM_DecodeQueryAnswer)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
