/*
 * Times building the desktop home page and drawing its first frame, with repositories and services
 * replaced by ones that answer from memory. Dashboard installs these as provider overrides,
 * publishes a closed market and one index, and attaches the container to the QML engine. build()
 * creates the page, lets pending answers arrive and grabs the window; drop() destroys the page
 * again. The benchmark runs that pair once untimed and then times build() alone.
 */
#include "../offscreenbenchmain.h"
#include "../offscreenframe.h"
#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/network/rest/restproviders.h"
#include "core/network/rest/tessaronapiclient.h"
#include "core/services/desktopupdateservice.h"
#include "core/storage/storageproviders.h"
#include "features/home/chartdataproviders.h"
#include "features/home/homepage.h"
#include "features/news/newsrepository.h"
#include "features/watchlist/watchlistproviders.h"
#include "hometesting.h"
#include "market/notifiers/marketindexproviders.h"
#include "market/repositories/marketrepositoryproviders.h"
#include "market/repositories/marketsummarystream.h"
#include "market/repositories/stockliststream.h"
#include "market/repositories/stockrepository.h"
#include "market/repositories/stockrepositoryproviders.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <memory>

// The desktop dashboard at 1440 x 900 over data already at hand (the index
// series in the cache, the stock list, a watchlist and the news in memory,
// the market closed): from creation to its first drawn frame, goal 150 ms.
namespace {

using namespace tessaron;

class CachedSeries final : public ChartDataService {
public:
    // The boxes start empty; the series is handed out by fetchChartData, which returns without
    // waiting.
    CachedSeries() : ChartDataService(std::make_shared<test::MetadataBoxes>())
    {
        for (int i = 0; i < 60; ++i) {
            // Sixty points whose swing widens with i: 2640 at i = 0, and 2640 + 1.4 * 1.3 =
            // 2641.82 at i = 4.
            m_series.spots.append(QPointF(i, 2640 + ((i * 7) % 11 - 4.6) * 1.3 * i / 4));
            m_series.timestamps.append(1736053200000LL + 300000LL * i);
        }
    }
    QCoro::Task<ChartDataResponse> fetchChartData(QString, QString, QString) override { co_return m_series; }

private:
    ChartDataResponse m_series;
};

StockModel listed(int i)
{
    // Every figure follows from i, so two calls with the same number describe the same stock. For
    // i = 7 that is S007 at ltp 207 with a change of 1; changes run from -6 to 6.
    StockModel stock;
    stock.symbol = QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0'));
    stock.companyName = stock.symbol + QStringLiteral(" Limited");
    stock.sectorName = i % 3 == 0 ? QStringLiteral("Commercial Banks") : QStringLiteral("Hydro Power");
    stock.ltp = 200 + i;
    stock.change = (i % 13) - 6;
    // ltp is at least 200 for the indexes used here, so the division never meets zero.
    stock.changePercent = stock.change / stock.ltp * 100;
    stock.highPrice = stock.ltp + 4;
    stock.lowPrice = stock.ltp - 4;
    stock.totalTradeValue = 1e6 * (i % 17 + 1);
    stock.totalTradeQuantity = 1000 * (i % 11 + 1);
    stock.totalTrades = i % 29;
    return stock;
}

class HeldMarket final : public StockRepository {
public:
    QCoro::Task<QList<StockModel>> fetchAllStocks() override
    {
        QList<StockModel> stocks;
        // Covers S000 to S299; the watchlist below picks its symbols from this range.
        for (int i = 0; i < 300; ++i)
            stocks.append(listed(i));
        co_return stocks;
    }
    QCoro::Task<std::optional<StockModel>> getStockBySymbol(QString) override { co_return std::nullopt; }
    // The streams are members handed out as raw pointers, so they are valid only while this
    // repository lives. This class publishes nothing on them.
    StockListStream *getAllStocksStream() override { return &m_stocks; }
    MarketIndexListStream *getMarketIndicesStream() override { return &m_indices; }
    MarketIndexListStream *getSectorsStream() override { return &m_sectors; }
    QCoro::Task<PriceHistoryResult> fetchPriceHistory(std::optional<QString>, std::optional<int>) override
    {
        co_return PriceHistoryResult {};
    }

private:
    StockListStream m_stocks;
    MarketIndexListStream m_indices;
    MarketIndexListStream m_sectors;
};

class HeldWatchlists final : public WatchlistRepository {
public:
    QCoro::Task<QList<Watchlist>> getWatchlists() override
    {
        Watchlist list;
        list.id = QStringLiteral("w1");
        list.name = QStringLiteral("Banks");
        co_return QList<Watchlist> {list};
    }
    QCoro::Task<QList<WatchlistItem>> getWatchlistItems(QString id) override
    {
        QList<WatchlistItem> items;
        // Takes every seventh stock, S000 to S077, whatever the id, so each symbol exists in
        // HeldMarket's list.
        for (int i = 0; i < 12; ++i)
            items.append(WatchlistItem::of(id, listed(i * 7).symbol, QString()));
        co_return items;
    }
};

class HeldNews final : public NewsRepository {
public:
    QCoro::Task<NewsListResult> getNews(
        int, std::optional<QString> cursor, std::optional<QString>, std::optional<QString>) override
    {
        NewsListResult page;
        // A request with a cursor gets an empty page, so there are 20 items in all and no second
        // page.
        for (int i = 0; !cursor && i < 20; ++i) {
            NewsModel news;
            news.id = QString::number(i);
            news.title = QStringLiteral("Headline %1 about the market's day and what moved it").arg(i);
            // Ages step by 15 minutes back from now, so the last item is 285 minutes old whenever
            // the benchmark runs.
            news.publishedAt = QDateTime::currentDateTimeUtc().addSecs(-900 * i);
            news.source = QStringLiteral("ShareSansar");
            page.items.append(news);
        }
        co_return page;
    }
};

MarketIndexModel nepse()
{
    MarketIndexModel index;
    index.key = QStringLiteral("NEPSE");
    index.index = QStringLiteral("NEPSE Index");
    index.type = QStringLiteral("index");
    // The figures agree with each other: 2640.14 + 14.18 = 2654.32, and 14.18 is about 0.54
    // percent of the previous close.
    index.currentValue = 2654.32;
    index.change = 14.18;
    index.perChange = 0.54;
    index.previousClose = 2640.14;
    index.high = 2662;
    index.low = 2634;
    index.fiftyTwoWeekLow = 2100;
    index.fiftyTwoWeekHigh = 2911;
    index.generatedTime = QStringLiteral("2025-01-05 15:00:00");
    return index;
}

class Dashboard {
public:
    Dashboard()
    {
        m_container.overrideWithValue<BoxStore>(boxStoreProvider, std::make_shared<test::MetadataBoxes>());
        m_container.overrideWithValue<ChartDataService>(chartDataServiceProvider, std::make_shared<CachedSeries>());
        m_container.overrideWithValue<StockRepository>(stockRepositoryProvider, std::make_shared<HeldMarket>());
        m_container.overrideWithValue<WatchlistRepository>(
            watchlistRepositoryProvider, std::make_shared<HeldWatchlists>());
        m_container.overrideWithValue<NewsRepository>(newsRepositoryProvider, std::make_shared<HeldNews>());
        m_container.overrideProvider(marketIndicesProvider, [this](Ref &) { return m_indices; });
        m_container.overrideProvider(sectorsProvider, [](Ref &) { return std::make_shared<MarketIndexListStream>(); });
        m_container.overrideProvider(marketSummaryStreamProvider, [this](Ref &) { return m_summary; });
        // Anything else asked of the API fails at once on this machine.
        m_container.overrideProvider(tessaronApiClientProvider, [](Ref &ref) -> std::shared_ptr<RestClient> {
            RestClientOptions options = RestClientOptions::defaults();
            // Only the base URL differs from the defaults, and it is set before the options are
            // moved into the client.
            options.baseUrl = QStringLiteral("http://127.0.0.1:1");
            return tessaronApiClient(*ref.watch(idTokenSourceProvider), *ref.watch(clockProvider), std::move(options));
        });
        m_container.overrideProvider(desktopUpdateServiceProvider, [](Ref &ref) {
            std::shared_ptr<Clock> clock = ref.watch(clockProvider);
            // The service is given the clock as a plain object, not as a shared pointer. The
            // deleter therefore captures the shared pointer, which keeps the clock alive until the
            // service has been deleted.
            return std::shared_ptr<DesktopUpdateService>(
                new DesktopUpdateService(
                    *clock, {}, {}, [] { return QStringLiteral("C:\\Program Files\\WindowsApps\\tessaron.exe"); }),
                [clock](DesktopUpdateService *service) { delete service; });
        });
        MarketSummary closed;
        closed.marketStatus = QStringLiteral("closed");
        closed.asOf = QStringLiteral("Sun, Jan 5, 3:00 PM");
        closed.totalTurnover = 4.2e9;
        m_summary->deliver(closed);
        m_indices->publish({nepse()});
        // The overrides are in place before the engine gets the container, so a page made later by
        // build() finds the in-memory data behind its providers.
        ProviderWatchBase::setContainer(m_engine, &m_container);
        m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_window.resize(1440, 900);
        m_window.show();
    }

    void build()
    {
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport Tessaron.Home\nDesktopHomePage { width: 1440; height: 900 }", QUrl());
        // Stops on a QML error with its text; create() would otherwise return null and the lines
        // below would dereference it.
        if (!component.isReady())
            qFatal("the dashboard does not load: %s", qPrintable(component.errorString()));
        // m_root owns the page, and setParentItem puts it into the window's scene so that it is
        // drawn.
        m_root.reset(qobject_cast<QQuickItem *>(component.create()));
        m_root->setParentItem(m_window.contentItem());
        // The answers held in memory arrive before the frame is drawn.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(m_window.grabWindow());
    }
    void drop()
    {
        m_root.reset();
        // Runs events left over from the teardown now, so they are not handled inside the next
        // timed build.
        QCoreApplication::processEvents();
    }

private:
    // Reverse destruction order removes the page first, then the window and the engine, and the
    // container after them.
    ProviderContainer m_container;
    std::shared_ptr<MarketIndexListStream> m_indices = std::make_shared<MarketIndexListStream>();
    std::shared_ptr<MarketSummaryStream> m_summary = std::make_shared<MarketSummaryStream>();
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_root;
};

void BM_Dashboard_FirstFrame(benchmark::State &state)
{
    Dashboard dashboard;
    dashboard.build(); // the components compiled once, as after the first visit
    dashboard.drop();
    bench::FrameTimes frames;
    for (auto _ : state) {
        frames.time([&dashboard] { dashboard.build(); });
        // Only build() belongs to the first frame, so the teardown runs with the clock stopped.
        state.PauseTiming();
        dashboard.drop();
        state.ResumeTiming();
    }
    frames.report(state, 150);
}
BENCHMARK(BM_Dashboard_FirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv);
}
