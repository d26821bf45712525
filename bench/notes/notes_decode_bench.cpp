#include "core/firebase/timestamp.h"
#include "features/trade_notes/noterepository.h"

#include <benchmark/benchmark.h>

// 500 stored note documents read into notes, as one list load does after
// its query answers: the document id over "id", the five texts, the flag
// and both timestamps (goal 5 ms).
namespace {

using namespace tessaron;

void BM_DecodeFiveHundredNotes(benchmark::State &state)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QList<std::pair<QString, QVariantMap>> documents;
    for (int i = 0; i < 500; ++i) {
        const QDateTime at = now.addSecs(-60 * i);
        documents.append({QStringLiteral("note-%1").arg(i),
            {{QStringLiteral("stockSymbol"), QStringLiteral("SYM%1").arg(i % 60)},
                {QStringLiteral("stockName"), QStringLiteral("Company %1 Limited").arg(i % 60)},
                {QStringLiteral("title"), QStringLiteral("Watch the results %1").arg(i)},
                {QStringLiteral("description"), QString(400, QLatin1Char('x'))},
                {QStringLiteral("isCompleted"), i % 3 == 0},
                {QStringLiteral("createdAt"), QVariant::fromValue(Timestamp::fromDateTime(at.addDays(-1)))},
                {QStringLiteral("updatedAt"), QVariant::fromValue(Timestamp::fromDateTime(at))}}});
    }
    for (auto _ : state) {
        QList<NoteModel> notes;
        notes.reserve(documents.size());
        for (const auto &[id, fields] : documents)
            notes.append(NoteRepository::fromDocument(id, fields, now));
        benchmark::DoNotOptimize(notes);
    }
}
BENCHMARK(BM_DecodeFiveHundredNotes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
