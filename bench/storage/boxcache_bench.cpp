/*
 * Times a box cache service over an SQLite store in a temporary directory: reading the stock list,
 * writing it, and opening a store that already holds it. Two more benchmarks run only the JSON
 * conversions, to show how much of the work they could account for. All of them use the same
 * generated list, and the service's coroutines are run to completion one after another, init
 * first.
 */
#include "core/storage/sqliteboxstore.h"
#include "market/repositories/boxcacheservice.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// The start-up path: the full stock list read back from the opened box and
// turned into records on the UI thread, and the write that stores it.
namespace {

using namespace tessaron;

// About the size of the listed market, each with a five-level book.
QList<StockModel> market(int count)
{
    QList<StockModel> stocks;
    for (int i = 0; i < count; ++i) {
        StockModel stock;
        stock.symbol = QStringLiteral("SYM%1").arg(i);
        stock.companyName = QStringLiteral("Company number %1 Limited").arg(i);
        stock.sectorName = QStringLiteral("Commercial Banks");
        stock.ltp = 400 + i * 0.5;
        stock.change = 1.25;
        stock.totalTradeQuantity = 10000 + i;
        stock.closePrice = stock.ltp;
        stock.eps = 20.5;
        // Prices step away from the last price by one per level. For stock 10, at 405, level 2
        // bids 403 and asks 407, with a quantity of 210 on both sides.
        for (int level = 0; level < 5; ++level) {
            DepthOrder order;
            order.buy = true;
            order.orderBookOrderPrice = stock.ltp - level;
            order.quantity = 100 * level + 10;
            stock.marketDepth.buyMarketDepthList.append(order);
            // The same object is reused for the sell side, as append has stored a copy; the buy
            // flag must be cleared or the ask would carry both flags.
            order.buy = false;
            order.sell = true;
            order.orderBookOrderPrice = stock.ltp + level;
            stock.marketDepth.sellMarketDepthList.append(order);
        }
        stocks.append(stock);
    }
    return stocks;
}

void BM_GetCachedStocks(benchmark::State &state)
{
    // Declared before the service so that the directory is removed only after the service has been
    // destroyed.
    QTemporaryDir dir;
    BoxCacheService service(std::make_shared<SqliteBoxStore>(dir.path()));
    QCoro::waitFor(service.init());
    QCoro::waitFor(service.cacheStocks(market(int(state.range(0))), QStringLiteral("2025-01-05")));
    for (auto _ : state)
        benchmark::DoNotOptimize(service.getCachedStocks());
}
BENCHMARK(BM_GetCachedStocks)->Arg(350)->Unit(benchmark::kMillisecond);

void BM_CacheStocks(benchmark::State &state)
{
    QTemporaryDir dir;
    BoxCacheService service(std::make_shared<SqliteBoxStore>(dir.path()));
    QCoro::waitFor(service.init());
    // Generated outside the loop, so only the write is timed. Each pass stores the same list under
    // the same date in the same store.
    const QList<StockModel> stocks = market(int(state.range(0)));
    for (auto _ : state)
        QCoro::waitFor(service.cacheStocks(stocks, QStringLiteral("2025-01-05")));
}
BENCHMARK(BM_CacheStocks)->Arg(350)->Unit(benchmark::kMillisecond);

void BM_OpenStoreWithCachedList(benchmark::State &state)
{
    QTemporaryDir dir;
    {
        // The inner scope ends this service before the timed ones open the same directory.
        BoxCacheService service(std::make_shared<SqliteBoxStore>(dir.path()));
        QCoro::waitFor(service.init());
        QCoro::waitFor(service.cacheStocks(market(int(state.range(0))), QStringLiteral("2025-01-05")));
    }
    for (auto _ : state) {
        // A new service and store are made on each pass, so construction, init and destruction are
        // all part of the measured time.
        BoxCacheService service(std::make_shared<SqliteBoxStore>(dir.path()));
        QCoro::waitFor(service.init());
        benchmark::DoNotOptimize(service.isAvailable());
    }
}
BENCHMARK(BM_OpenStoreWithCachedList)->Arg(350)->Unit(benchmark::kMillisecond);

// The conversions alone, per list.
void BM_StockListToJson(benchmark::State &state)
{
    const QList<StockModel> stocks = market(int(state.range(0)));
    // One iteration converts the whole list, so the reported time is for 350 stocks, not for one.
    for (auto _ : state) {
        for (const StockModel &stock : stocks)
            benchmark::DoNotOptimize(stock.toJson());
    }
}
BENCHMARK(BM_StockListToJson)->Arg(350)->Unit(benchmark::kMillisecond);

void BM_StockListFromJson(benchmark::State &state)
{
    QList<QJsonObject> objects;
    // The objects are prepared up front, which leaves only the parsing direction inside the timed
    // loop.
    for (const StockModel &stock : market(int(state.range(0))))
        objects.append(stock.toJson());
    for (auto _ : state) {
        for (const QJsonObject &object : objects)
            benchmark::DoNotOptimize(StockModel::fromJson(object));
    }
}
BENCHMARK(BM_StockListFromJson)->Arg(350)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // QCoro::waitFor spins a nested event loop, which needs an application object, so this comes
    // before any benchmark runs.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
