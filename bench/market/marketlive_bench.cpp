/*
 * Times a live stock snapshot on its way from text to the notifier's state, in growing stages:
 * decode alone, decode and apply, the same with derived lists subscribed, and the route through
 * the event hub and a worker. Beside these it times simdjson on the same bytes, the decode of the
 * REST list and the encoding of cache rows. The apply stages share the OpenMarket setup, where the
 * loop publishes the decoded list through the repository; the hub stage wires its own repository
 * and notifier.
 */
#include "../simdjsonwalk.h"
#include "core/firebase/firebaseproviders.h"
#include "core/network/rest/nouseridtokensource.h"
#include "core/network/rest/tessaronapiclient.h"
#include "core/network/sse/marketssehub.h"
#include "market/notifiers/stocklistproviders.h"
#include "market/notifiers/stocknotifier.h"
#include "market/repositories/boxcacheservice.h"
#include "market/repositories/marketsummarystream.h"
#include "market/repositories/stockrepositoryv2.h"
#include "market/repositories/stocksnapshotcodec.h"
#include "marketlivebenchdata.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

// The live stock list's hot path: a "live-stocks" snapshot decoded into
// StockModels and applied to the stock notifier (goal: under 2 ms for 300
// securities), and the full REST list decoded (goal: under 5 ms). The decode
// and apply is also timed beside simdjson's own parse-and-walk of the same
// bytes (goal: within 2x).
namespace {

using namespace tessaron;
using namespace tessaron::bench;

// The machine is shared: the fastest repetition is the steadiest figure.
double fastest(const std::vector<double> &times)
{
    return *std::min_element(times.begin(), times.end());
}

// The stock notifier following an open market, fed by a repository whose live
// list the benchmark publishes.
struct OpenMarket {
    OpenMarket()
    {
        // The overrides come before the subscription below, so that the notifier is built on these
        // objects and not on the providers' usual ones.
        container.overrideWithValue<StockRepository>(stockRepositoryProvider, repository);
        container.overrideWithValue(marketSummaryStreamProvider, summaries);
        container.overrideWithValue<BoxStore>(boxStoreProvider, store);
        MarketSummary open;
        open.marketStatus = QStringLiteral("open");
        // Delivered before the notifier exists, so the market already counts as open when it
        // starts.
        summaries->deliver(open);
        notifier = container.subscribe(stockProvider);
        // Runs events queued during the setup now, so they do not fall into the first timed pass.
        QCoreApplication::processEvents();
    }

    // Members are destroyed in reverse order: the subscription goes first, then the container, and
    // only then the store, summaries and repository handed to it.
    std::shared_ptr<PublishingRepository> repository = std::make_shared<PublishingRepository>();
    std::shared_ptr<MarketSummaryStream> summaries = std::make_shared<MarketSummaryStream>();
    std::shared_ptr<MemoryBoxStore> store = std::make_shared<MemoryBoxStore>();
    ProviderContainer container;
    ProviderSubscription<StockNotifier> notifier;
};

void BM_LiveSnapshot_Decode(benchmark::State &state)
{
    const QString text = QString::fromUtf8(snapshotText(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(StockSnapshotCodec::decodeLiveNow(text));
    // Measured as UTF-8, because a QString holds UTF-16 and its own size would not give the byte
    // count. The unit is 1024 bytes.
    state.counters["payload_kB"] = double(text.toUtf8().size()) / 1024;
}
BENCHMARK(BM_LiveSnapshot_Decode)->Arg(300)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

void BM_LiveSnapshot_DecodeAndApply(benchmark::State &state)
{
    OpenMarket market;
    // Built once, so each pass publishes the same values again. The benchmark with derived lists
    // makes a new text for each pass instead.
    const QString text = QString::fromUtf8(snapshotText(int(state.range(0))));
    for (auto _ : state) {
        std::optional<QList<StockModel>> stocks = StockSnapshotCodec::decodeLiveNow(text);
        market.repository->stocks.publish(std::move(*stocks));
        benchmark::DoNotOptimize(market.notifier->state());
    }
}
BENCHMARK(BM_LiveSnapshot_DecodeAndApply)->Arg(300)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

// The yardstick: simdjson parses and walks the same bytes, nothing mapped.
void BM_LiveSnapshot_SimdjsonWalk(benchmark::State &state)
{
    const QByteArray bytes = snapshotText(int(state.range(0)));
    // The padded copy gives simdjson the spare bytes it may read past the end of the input. It is
    // made outside the loop, as is the parser, whose buffers are reused from pass to pass.
    const simdjson::padded_string json(bytes.constData(), size_t(bytes.size()));
    simdjson::ondemand::parser parser;
    for (auto _ : state)
        benchmark::DoNotOptimize(walk(parser, json));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_LiveSnapshot_SimdjsonWalk)->Arg(300)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

// Runs both readers in each pass, so that a busy spell on the machine tends to touch both sums.
// The library's own time covers the two together; the separate figures are in the counters.
void BM_LiveSnapshot_DecodeAndApplyBesideSimdjson(benchmark::State &state)
{
    using Clock = std::chrono::steady_clock;
    OpenMarket market;
    const QByteArray bytes = snapshotText(int(state.range(0)));
    const QString text = QString::fromUtf8(bytes);
    const simdjson::padded_string json(bytes.constData(), size_t(bytes.size()));
    simdjson::ondemand::parser parser;
    Clock::duration reader {};
    Clock::duration yardstick {};
    for (auto _ : state) {
        const auto start = Clock::now();
        std::optional<QList<StockModel>> stocks = StockSnapshotCodec::decodeLiveNow(text);
        market.repository->stocks.publish(std::move(*stocks));
        benchmark::DoNotOptimize(market.notifier->state());
        // One reading of the clock ends the first part and starts the second, so no time is lost
        // or counted twice between them.
        const auto middle = Clock::now();
        benchmark::DoNotOptimize(walk(parser, json));
        yardstick += Clock::now() - middle;
        reader += middle - start;
    }
    // Turns a sum over the whole run into microseconds per pass. With 100 passes, 60 ms for the
    // reader and 40 ms for simdjson give 600, 400 and a ratio of 1.5; the goal is met up to 2.
    const auto micros = [&](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() / double(state.iterations());
    };
    state.counters["reader_us"] = micros(reader);
    state.counters["simdjson_us"] = micros(yardstick);
    state.counters["ratio"] = micros(reader) / micros(yardstick);
}
BENCHMARK(BM_LiveSnapshot_DecodeAndApplyBesideSimdjson)->Arg(300)->Unit(benchmark::kMicrosecond);

// The same with the live table and gainers/losers lists on screen.
void BM_LiveSnapshot_DecodeApplyAndDerive(benchmark::State &state)
{
    OpenMarket market;
    // The three handles are kept to the end of the function so that the lists stay subscribed
    // during the loop. Declared after market, they are released before its container.
    auto table = market.container.subscribe(liveNepseStocksProvider);
    auto gainers = market.container.subscribe(topGainersProvider);
    auto losers = market.container.subscribe(topLosersProvider);
    const QString text = QString::fromUtf8(snapshotText(int(state.range(0))));
    int tick = 0;
    for (auto _ : state) {
        // Building the next text is setup, so the clock stands still for it.
        state.PauseTiming();
        // A new price each time, so that every derived list really changes.
        const QString next = QString::fromUtf8(snapshotText(int(state.range(0)), ++tick));
        state.ResumeTiming();
        std::optional<QList<StockModel>> stocks = StockSnapshotCodec::decodeLiveNow(next);
        market.repository->stocks.publish(std::move(*stocks));
        benchmark::DoNotOptimize(table->value());
    }
    Q_UNUSED(text);
}
BENCHMARK(BM_LiveSnapshot_DecodeApplyAndDerive)
    ->Arg(300)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastest);

// From the event's arrival at the live hub to the notifier's new state: decode
// on a worker, result back on this thread, publish, apply.
void BM_LiveSnapshot_ThroughHubAndWorker(benchmark::State &state)
{
    auto clock = std::make_shared<StillClock>();
    NoUserIdTokenSource tokens;
    RestClientOptions options = RestClientOptions::defaults();
    // The loop emits the hub's events itself, so the timed path does not wait for a server.
    options.baseUrl = QUrl(QStringLiteral("http://127.0.0.1:1"));
    std::shared_ptr<RestClient> rest(tessaronApiClient(tokens, *clock, options).release());
    auto live = std::make_shared<MarketSseHub>(options.baseUrl, *clock);
    auto store = std::make_shared<MemoryBoxStore>();
    ProviderContainer noFirestore;
    auto repository = std::make_shared<StockRepositoryV2>(
        Lazy<Firestore>(noFirestore, firestoreProvider), rest, live, store, *clock);
    BoxCacheService cache(store);
    auto summaries = std::make_shared<MarketSummaryStream>();
    MarketSummary open;
    open.marketStatus = QStringLiteral("open");
    summaries->deliver(open);
    // The notifier is given the objects themselves and not the shared pointers, so all three are
    // declared before it and outlive it.
    StockNotifier notifier(*repository, cache, *summaries);
    QCoreApplication::processEvents();

    const QString text = QString::fromUtf8(snapshotText(int(state.range(0))));
    // Counts published lists. Its slot is connected after the notifier was built and the first
    // events ran, and Qt calls slots in the order of their connection.
    int applied = 0;
    // The notifier applies each list inside this same signal.
    QObject::connect(repository->getAllStocksStream(), &StockListStream::published, [&] { ++applied; });
    for (auto _ : state) {
        // Read before the event is sent, so a list published during the emit itself would also end
        // the wait. The loop sleeps until the worker's result arrives on this thread; each event
        // must lead to a published list, or the wait goes on.
        const int before = applied;
        Q_EMIT live->eventReceived(SseEvent {QStringLiteral("live-stocks"), text, std::nullopt});
        while (applied == before)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    live->dispose();
}
// Real time is needed because the decode runs on a worker while this thread sleeps; this thread's
// CPU time would leave that part out.
BENCHMARK(BM_LiveSnapshot_ThroughHubAndWorker)
    ->Arg(300)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->ComputeStatistics("min", fastest);

// Parses the body inside the loop, so its difference from the next benchmark at the same size is
// roughly the cost of QJsonDocument.
void BM_FullList_ParseAndDecode(benchmark::State &state)
{
    const QByteArray body = snapshotText(int(state.range(0)));
    for (auto _ : state) {
        const QJsonObject object = QJsonDocument::fromJson(body).object();
        benchmark::DoNotOptimize(StockSnapshotCodec::decodeRestNow(object));
    }
    state.counters["payload_kB"] = double(body.size()) / 1024;
}
BENCHMARK(BM_FullList_ParseAndDecode)
    ->Arg(300)
    ->Arg(600)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastest);

// What the worker does with a body the REST client already parsed.
void BM_FullList_DecodeParsedBody(benchmark::State &state)
{
    const QJsonObject object = QJsonDocument::fromJson(snapshotText(int(state.range(0)))).object();
    for (auto _ : state)
        benchmark::DoNotOptimize(StockSnapshotCodec::decodeRestNow(object));
}
BENCHMARK(BM_FullList_DecodeParsedBody)
    ->Arg(300)
    ->Arg(600)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastest);

void BM_CacheRows_Encode(benchmark::State &state)
{
    // Decoded once up front, so only the encoding of finished models is timed.
    const QList<StockModel> stocks = *StockSnapshotCodec::decodeLiveNow(snapshotText(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(StockSnapshotCodec::encodeCacheNow(stocks));
}
BENCHMARK(BM_CacheRows_Encode)->Arg(300)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

// Swallows messages of every type: a qFatal would still abort the run, but without printing its
// text.
void quiet(QtMsgType, const QMessageLogContext &, const QString &) { }

} // namespace

int main(int argc, char **argv)
{
    // Must exist before the benchmarks run, since several of them process events on this thread.
    QCoreApplication app(argc, argv);
    // Log lines are formatted as usual but not printed.
    qInstallMessageHandler(quiet);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
