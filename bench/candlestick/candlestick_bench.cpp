/*
 * Times how about 1 MB of candlestick hits becomes a list of CandlestickPatternHit, for three
 * reply shapes picked by the benchmark argument 0, 1 or 2. The replies come from numbered hits
 * with computed values and are built before the timed loops begin. For each shape one benchmark
 * starts from the parsed value, one decodes the text first and one reads the hits straight from
 * the text, so their figures can be set side by side.
 */
#include "features/candlestick_scanner/candlehittext.h"
#include "features/candlestick_scanner/candlestickmodels.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

// Reading a 1 MB candlestick reply into hits (goal: at most 10 ms), in each
// shape the server may send: from the reply's bytes as the app receives them,
// and, for comparison, from the parsed reply.
namespace {

using namespace tessaron;

const char *const keys[] = {"doji", "hammer", "bullish_engulfing", "dark_cloud", "shooting_star", "piercing"};

QJsonObject hitAt(int i, bool withKey)
{
    QJsonObject hit {{"symbol", QStringLiteral("SYM%1").arg(i)},
        {"companyName", QStringLiteral("Company %1 Limited").arg(i)}, {"sector", "Commercial Banks"},
        {"close", 500.25 + i % 97}, {"changePercent", (i % 21 - 10) * 0.37}, {"strength", i % 100},
        {"volumeRatio", 1.2 + (i % 9) * 0.1}, {"volumeConfirmed", i % 2 == 0}, {"rangePosition", (i % 11) / 10.0},
        {"open", 500.0}, {"high", 512.5}, {"low", 495.75},
        {"factors", QJsonArray {"Long lower wick", "After a 5-day fall"}}, {"date", "2025-01-05"}};
    // Left out for the grouped shape, where the group's name alone carries the pattern. Hit 8, for
    // example, has keys[2], bullish_engulfing.
    if (withKey)
        hit.insert("patternKey", QLatin1String(keys[i % 6]));
    return hit;
}

// About 1 MB of JSON text in the given shape.
QJsonValue replyOfShape(int shape)
{
    QJsonArray flat;
    QJsonObject groups;
    QJsonArray perStock;
    // One sample hit is written out and measured, plus a byte for the comma after it; 1,048,576
    // divided by that gives the count. The size is approximate, since later hits have longer
    // numbers and the other shapes add wrapping.
    const qsizetype perHit = QJsonDocument(hitAt(0, true)).toJson(QJsonDocument::Compact).size() + 1;
    const int count = int((1 << 20) / perHit);
    for (int i = 0; i < count; ++i)
        flat.append(hitAt(i, true));
    switch (shape) {
    case 0: return flat;
    case 1: {
        QHash<QString, QJsonArray> byKey;
        for (int i = 0; i < flat.size(); ++i)
            byKey[QLatin1String(keys[i % 6])].append(hitAt(i, false));
        // The hash yields its groups in no fixed order, but QJsonObject keeps its keys sorted, so
        // the reply comes out the same in every run.
        for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
            groups.insert(it.key(), it.value());
        return QJsonObject {{"date", "2025-01-05"}, {"byPattern", groups}};
    }
    default:
        // Each pair goes under the even hit's symbol: stock SYM4 holds hits 4 and 5, shooting_star
        // and piercing. The hits are made anew, not read from flat, so an odd count gives one
        // extra hit instead of an index past the end.
        for (int i = 0; i < flat.size(); i += 2) {
            QJsonObject stock {{"symbol", QStringLiteral("SYM%1").arg(i)}, {"date", "2025-01-05"}};
            stock.insert("patterns", QJsonArray {hitAt(i, true), hitAt(i + 1, true)});
            perStock.append(stock);
        }
        return QJsonObject {{"stocks", perStock}};
    }
}

void BM_ExtractHits(benchmark::State &state)
{
    const QJsonValue reply = replyOfShape(int(state.range(0)));
    // Used only for the byte counter. QJsonDocument takes an array or an object, and shape 0 is a
    // bare array, hence the branch.
    const QByteArray text = reply.isArray() ? QJsonDocument(reply.toArray()).toJson(QJsonDocument::Compact)
                                            : QJsonDocument(reply.toObject()).toJson(QJsonDocument::Compact);
    qsizetype hits = 0;
    for (auto _ : state) {
        const QList<CandlestickPatternHit> found = candlestick::extractHits(reply);
        hits = found.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["bytes"] = double(text.size());
    state.counters["hits"] = double(hits);
}
BENCHMARK(BM_ExtractHits)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The same with the decoding of the body.
void BM_DecodeAndExtractHits(benchmark::State &state)
{
    const QJsonValue reply = replyOfShape(int(state.range(0)));
    const QByteArray text = reply.isArray() ? QJsonDocument(reply.toArray()).toJson(QJsonDocument::Compact)
                                            : QJsonDocument(reply.toObject()).toJson(QJsonDocument::Compact);
    for (auto _ : state) {
        const QJsonDocument document = QJsonDocument::fromJson(text);
        // Calling object() on an array document gives an empty object, so without this branch
        // shape 0 would be timed with no hits to read.
        const QJsonValue decoded = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
        benchmark::DoNotOptimize(candlestick::extractHits(decoded));
    }
}
BENCHMARK(BM_DecodeAndExtractHits)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

QByteArray textOf(const QJsonValue &reply)
{
    return reply.isArray() ? QJsonDocument(reply.toArray()).toJson(QJsonDocument::Compact)
                           : QJsonDocument(reply.toObject()).toJson(QJsonDocument::Compact);
}

void BM_HitsFromText(benchmark::State &state)
{
    const QByteArray text = textOf(replyOfShape(int(state.range(0))));
    qsizetype hits = 0;
    for (auto _ : state) {
        const std::optional<QList<CandlestickPatternHit>> found = candlestick::extractHitsFromText(text);
        // Stops the whole run, so a refused text is never timed as a fast read and the dereference
        // below always has a list.
        if (!found)
            qFatal("the reply does not read from its text");
        hits = found->size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["bytes"] = double(text.size());
    state.counters["hits"] = double(hits);
}
BENCHMARK(BM_HitsFromText)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
