#include "core/network/sse/sseparser.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

namespace {

using tessaron::SseEvent;
using tessaron::SseParser;

// One book side of five price levels.
QByteArray depthSide(QRandomGenerator &random, double price)
{
    QByteArray side = "[";
    for (int level = 0; level < 5; ++level) {
        if (level > 0)
            side += ',';
        side += R"({"price":)" + QByteArray::number(price + level * 0.1, 'f', 2) + R"(,"quantity":)"
            + QByteArray::number(random.bounded(10, 5000)) + R"(,"orders":)" + QByteArray::number(random.bounded(1, 40))
            + '}';
    }
    return side + ']';
}

// A "live-stocks" payload shaped like the backend's: one row per listed
// security with its quote and a five-level order book.
QByteArray liveStocksJson(int stocks)
{
    QRandomGenerator random(42);
    QByteArray json = "[";
    for (int i = 0; i < stocks; ++i) {
        const double ltp = 100 + random.bounded(2000.0);
        const double change = random.bounded(40.0) - 20;
        if (i > 0)
            json += ',';
        json += R"({"id":)" + QByteArray::number(i + 1) + R"(,"symbol":"SYM)" + QByteArray::number(i)
            + R"(","companyName":"Example Company )" + QByteArray::number(i)
            + R"( Limited","sectorName":"Commercial Banks","sectorId":)" + QByteArray::number(i % 13)
            + R"(,"instrumentType":"Equity","ltp":)" + QByteArray::number(ltp, 'f', 2) + R"(,"change":)"
            + QByteArray::number(change, 'f', 2) + R"(,"changePercent":)"
            + QByteArray::number(change / ltp * 100, 'f', 2) + R"(,"openPrice":)" + QByteArray::number(ltp - 3, 'f', 2)
            + R"(,"highPrice":)" + QByteArray::number(ltp + 9, 'f', 2) + R"(,"lowPrice":)"
            + QByteArray::number(ltp - 11, 'f', 2) + R"(,"previousClose":)" + QByteArray::number(ltp - change, 'f', 2)
            + R"(,"totalTradeQuantity":)" + QByteArray::number(random.bounded(1000, 900000)) + R"(,"totalTradeValue":)"
            + QByteArray::number(random.bounded(1e8), 'f', 2) + R"(,"lastUpdatedDateTime":"2025-01-05T10:45:12.345")"
            + R"(,"marketDepth":{"buyMarketDepthList":)" + depthSide(random, ltp - 1) + R"(,"sellMarketDepthList":)"
            + depthSide(random, ltp + 0.1) + R"(},"totalBuyQty":)" + QByteArray::number(random.bounded(100000))
            + R"(,"totalSellQty":)" + QByteArray::number(random.bounded(100000)) + '}';
    }
    return json + ']';
}

// A stream of full snapshots, with the smaller events and keep-alive
// comments that come between them.
QByteArray liveStream()
{
    const QByteArray stocks = liveStocksJson(330);
    QByteArray stream;
    for (int i = 0; i < 4; ++i) {
        stream += "event: live-stocks\ndata: " + stocks + "\n\n";
        stream += "event: market-summary\ndata: {\"turnover\":4512345678.9,\"tradedShares\":12345678}\n\n";
        stream += ": keep-alive\n\n";
    }
    return stream;
}

// Feeds the stream in network-sized chunks.
void BM_SseParser_LiveStocks(benchmark::State &state)
{
    const QByteArray stream = liveStream();
    const qsizetype chunk = state.range(0);
    qsizetype events = 0;
    for (auto _ : state) {
        SseParser parser;
        QObject::connect(&parser, &SseParser::eventParsed, [&](const SseEvent &event) {
            benchmark::DoNotOptimize(event.data.constData());
            ++events;
        });
        for (qsizetype offset = 0; offset < stream.size(); offset += chunk)
            parser.addBytes(QByteArrayView(stream).sliced(offset, std::min(chunk, stream.size() - offset)));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * stream.size());
    state.counters["events"] = benchmark::Counter(double(events), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SseParser_LiveStocks)->Arg(1460)->Arg(16 * 1024)->Arg(64 * 1024);

// Feeds the stream in 16 KiB reads, as the network delivers a busy stream.
void parseInChunks(benchmark::State &state, const QByteArray &stream, int events)
{
    for (auto _ : state) {
        SseParser parser;
        QObject::connect(&parser, &SseParser::eventParsed,
            [](const SseEvent &event) { benchmark::DoNotOptimize(event.data.constData()); });
        for (qsizetype offset = 0; offset < stream.size(); offset += 16 * 1024)
            parser.addBytes(
                QByteArrayView(stream).sliced(offset, std::min<qsizetype>(16 * 1024, stream.size() - offset)));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * stream.size());
    state.SetItemsProcessed(int64_t(state.iterations()) * events);
}

// Many small events: the cost per line and per event rather than per byte.
void BM_SseParser_SmallEvents(benchmark::State &state)
{
    QByteArray stream;
    for (int i = 0; i < 2000; ++i)
        stream += "event: market-status\r\nid: " + QByteArray::number(i) + "\r\ndata: {\"status\":\"open\"}\r\n\r\n";
    parseInChunks(state, stream, 2000);
}
BENCHMARK(BM_SseParser_SmallEvents);

// Tiny events of the four live names in turn, LF line ends and no id: the
// cost per event when names change from one event to the next.
void BM_SseParser_TinyMixedNames(benchmark::State &state)
{
    const QByteArray names[] = {"live-stocks", "live-indices", "market-summary", "market-status"};
    QByteArray stream;
    for (int i = 0; i < 2000; ++i)
        stream += "event: " + names[i % 4] + "\ndata: {\"seq\":" + QByteArray::number(100000 + i) + ",\"v\":1}\n\n";
    parseInChunks(state, stream, 2000);
}
BENCHMARK(BM_SseParser_TinyMixedNames);

} // namespace

BENCHMARK_MAIN();
