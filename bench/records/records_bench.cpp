// Decoding the market records that arrive a page at a time. The goal: a
// floor-sheet page of 500 trades decoded in under 1 ms. The repository reads
// a floor-sheet reply's bytes in one pass (Scan); FromObject maps an already
// parsed object and FromBytes adds the general parser, for comparison.
// ScanBesideSimdjson times the reader and simdjson's own parse-and-walk of the
// same bytes in turn and reports their ratio (goal: within 2x).
#include "../simdjsonwalk.h"
#include "market/repositories/accumulationdistributionrepository.h"
#include "market/repositories/floorsheetpagescanner.h"
#include "market/repositories/floorsheetrepository.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace tessaron;

// Rows shaped like the backend's: about half with broker objects, half with
// member numbers; mixed time-stamp forms; a few texts for numbers.
QJsonObject floorSheetPage(int rows)
{
    // The row number alone decides every field, so a page of a given size is the same on each run.
    // QJsonObject keeps its keys sorted, so in the written bytes "content" comes before
    // "pagination" and "summary", whatever the order of insertion.
    QJsonArray content;
    for (int i = 0; i < rows; ++i) {
        // The contract number needs more than 32 bits, hence the LL, but stays well below 2^53 and
        // so survives being read as a double.
        QJsonObject row {{"contractId", 2025010500000LL + i}, {"symbol", QStringLiteral("SYM%1").arg(i % 240)},
            {"companyName", QStringLiteral("Listed Company Number %1 Limited").arg(i % 240)},
            {"quantity", 10 + (i * 7) % 5000}, {"rate", 100.0 + (i % 900) * 1.25},
            {"amount", (10 + (i * 7) % 5000) * (100.0 + (i % 900) * 1.25)}};
        if (i % 2 == 0) {
            // In even rows both brokers are objects with an id and a name. In odd rows
            // "sellerBroker" is a plain text, so a reader meets the same key with two types.
            row.insert("buyerBroker",
                QJsonObject {{"id", 1 + i % 90}, {"name", QStringLiteral("Broker House %1").arg(i % 90)}});
            row.insert("sellerBroker", QJsonObject {{"id", 1 + (i * 3) % 90}, {"name", "Seller Securities"}});
        } else {
            row.insert("buyerMemberId", 1 + i % 90);
            // The seller's number is written as text while the buyer's is a number, so both forms
            // occur in one row.
            row.insert("sellerMemberId", QString::number(1 + (i * 3) % 90));
            row.insert("sellerBroker", "Seller Securities");
        }
        // Trades start at 11:00:00 and come 13 seconds apart, wrapping before 15:00:00. In a page
        // of 500 the last one, row 499, is 6,487 seconds in, at 12:48:07.
        const int seconds = 11 * 3600 + (i * 13) % (4 * 3600);
        const QString clock = QStringLiteral("%1:%2:%3")
                                  .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                                  .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                                  .arg(seconds % 60, 2, 10, QLatin1Char('0'));
        // Every third row carries the +05:45 offset, and the others give a local time without one.
        row.insert("timestamp",
            i % 3 == 0 ? QStringLiteral("2025-01-05T") + clock + QStringLiteral("+05:45")
                       : QStringLiteral("2025-01-05T") + clock);
        // Inserting an existing key replaces its value: in row 10 the number 80 gives way to the
        // text "20".
        if (i % 10 == 0)
            row.insert("quantity", QString::number(10 + i));
        // Three rows in four have the key with a null value, which a reader must accept as well as
        // a text.
        row.insert("iconUrl",
            i % 4 == 0 ? QJsonValue(QStringLiteral("https://cdn.example/icons/%1.png").arg(i % 240))
                       : QJsonValue(QJsonValue::Null));
        content.append(row);
    }
    return QJsonObject {{"content", content},
        {"pagination", QJsonObject {{"currentPage", 1}, {"totalPages", 40}, {"totalItems", 20000}, {"pageSize", rows}}},
        {"summary", QJsonObject {{"totalAmount", 9.87e9}, {"totalQuantity", 12345678}, {"totalTrades", 20000}}}};
}

void FloorSheetPage_FromObject(benchmark::State &state)
{
    // The object is built once, outside the loop, so the passes time the mapping alone and neither
    // the building nor any JSON parsing.
    const QJsonObject body = floorSheetPage(int(state.range(0)));
    for (auto _ : state) {
        FloorSheetResult result = FloorSheetRepository::parseFloorSheetResponse(body);
        benchmark::DoNotOptimize(result);
    }
    // Counting rows as items makes the library report trades per second, which lets pages of 100
    // and 500 be compared.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FloorSheetPage_FromObject)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

void FloorSheetPage_FromBytes(benchmark::State &state)
{
    const QByteArray bytes = QJsonDocument(floorSheetPage(int(state.range(0)))).toJson(QJsonDocument::Compact);
    for (auto _ : state) {
        // Parsing stands inside the loop here, so the difference from FromObject at 500 rows is
        // about the cost of the general parser.
        const QJsonObject body = QJsonDocument::fromJson(bytes).object();
        FloorSheetResult result = FloorSheetRepository::parseFloorSheetResponse(body);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["reply_bytes"] = double(bytes.size());
}
BENCHMARK(FloorSheetPage_FromBytes)->Arg(500)->Unit(benchmark::kMicrosecond);

// What the repository does with a reply: the one-pass reader on its bytes.
void FloorSheetPage_Scan(benchmark::State &state)
{
    const QByteArray bytes = QJsonDocument(floorSheetPage(int(state.range(0)))).toJson(QJsonDocument::Compact);
    for (auto _ : state) {
        std::optional<FloorSheetResult> result = FloorSheetPageScanner::scan(bytes);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["reply_bytes"] = double(bytes.size());
}
BENCHMARK(FloorSheetPage_Scan)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

// The yardstick: simdjson parses and walks the same bytes, nothing mapped.
void FloorSheetPage_SimdjsonWalk(benchmark::State &state)
{
    const QByteArray bytes = QJsonDocument(floorSheetPage(int(state.range(0)))).toJson(QJsonDocument::Compact);
    // simdjson may read a little past the end of its input, so it needs this padded copy. The copy
    // is made before the loop and is not timed.
    const simdjson::padded_string json(bytes.constData(), size_t(bytes.size()));
    // The parser is kept from pass to pass so that it can reuse its buffers, as simdjson intends.
    simdjson::ondemand::parser parser;
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::walk(parser, json));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(FloorSheetPage_SimdjsonWalk)->Arg(500)->Unit(benchmark::kMicrosecond);

// Running both readers in every pass lets a change in processor speed or load fall on both, which
// keeps the ratio steadier than two separate benchmarks would. The library's own time for this
// benchmark is the sum of the two; the separate figures are in the counters.
void FloorSheetPage_ScanBesideSimdjson(benchmark::State &state)
{
    using Clock = std::chrono::steady_clock;
    const QByteArray bytes = QJsonDocument(floorSheetPage(int(state.range(0)))).toJson(QJsonDocument::Compact);
    const simdjson::padded_string json(bytes.constData(), size_t(bytes.size()));
    simdjson::ondemand::parser parser;
    Clock::duration reader {};
    Clock::duration walk {};
    for (auto _ : state) {
        const auto start = Clock::now();
        std::optional<FloorSheetResult> result = FloorSheetPageScanner::scan(bytes);
        benchmark::DoNotOptimize(result);
        // One clock reading ends the reader's share and starts the walk's. The result is freed
        // only at the end of the pass, after both shares are taken, so reader_us leaves out that
        // cost while the Scan benchmark includes it.
        const auto middle = Clock::now();
        benchmark::DoNotOptimize(bench::walk(parser, json));
        walk += Clock::now() - middle;
        reader += middle - start;
    }
    // Averages a summed duration over the passes, in microseconds with fractions. It is called
    // after the loop, when the number of passes is complete.
    const auto micros = [&](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() / double(state.iterations());
    };
    state.counters["reader_us"] = micros(reader);
    state.counters["simdjson_us"] = micros(walk);
    state.counters["ratio"] = micros(reader) / micros(walk);
}
BENCHMARK(FloorSheetPage_ScanBesideSimdjson)->Arg(500)->Unit(benchmark::kMicrosecond);

void AccumulationPage_FromObject(benchmark::State &state)
{
    // 100 rows, each with its own symbol. Broker numbers run from 1 to 90 and then start again, so
    // the last ten rows repeat brokers 1 to 10.
    QJsonArray content;
    for (int i = 0; i < 100; ++i)
        content.append(QJsonObject {{"brokerId", 1 + i % 90}, {"symbol", QStringLiteral("SYM%1").arg(i)},
            {"buyQuantity", 1000 + i}, {"buyAmount", 512000.5 + i}, {"sellQuantity", 200 + i},
            {"sellAmount", 102400.0 + i}});
    // The totals describe a longer listing, 900 rows on 9 pages, of which this body is the first
    // page.
    const QJsonObject body {{"content", content}, {"pagination", QJsonObject {{"currentPage", 1}, {"totalPages", 9}}},
        {"summary", QJsonObject {{"totalRows", 900}}}};
    for (auto _ : state) {
        AccDistResponse response
            = AccumulationDistributionRepository::parseBrokerAnalysisResponse(body, {}, AccDistTimeframe::oneWeek);
        benchmark::DoNotOptimize(response);
    }
}
BENCHMARK(AccumulationPage_FromObject)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
