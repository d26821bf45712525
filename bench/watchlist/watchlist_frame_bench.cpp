#include "../offscreenbenchmain.h"
#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/storage/storageproviders.h"
#include "core/ui/appfonts.h"
#include "features/watchlist/watchlistproviders.h"
#include "hometesting.h"
#include "market/repositories/marketindexliststream.h"
#include "market/repositories/marketrepositoryproviders.h"
#include "market/repositories/marketsummarystream.h"
#include "market/repositories/stockliststream.h"
#include "market/repositories/stockrepository.h"
#include "market/repositories/stockrepositoryproviders.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <vector>

Q_IMPORT_QML_PLUGIN(Tessaron_WatchlistPlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_MarketPlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_DeskPlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_SnackBarPlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_KitPlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_CorePlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_ConfigPlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_RoutingPlugin)

// "/watchlist" with 60 items while the market is open: each live list of the
// 400 stocks, from its publication to the drawn table, in the phone table and
// in the desktop page (goal: every usual tick within one 16 ms frame; the
// counters give the slowest and the mean of 120 ticks after 16 warming ones).
namespace {

using namespace tessaron;

// drift: prices move a little, so a few rows swap places (a usual tick);
// else each tick sorts the list anew (the worst case: the table is reset).
QList<StockModel> stocksAt(int tick, bool drift = false)
{
    QList<StockModel> stocks;
    stocks.reserve(400);
    for (int i = 0; i < 400; ++i) {
        StockModel s;
        s.symbol = QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0'));
        s.securityName = s.symbol + QStringLiteral(" Limited");
        s.ltp = 200 + i + std::sin(i * 0.7 + tick) * 5;
        s.highPrice = s.ltp + 3;
        s.lowPrice = s.ltp - 3;
        s.change = drift ? std::sin(i * 1.3) * 8 + std::sin(i * 0.9 + tick) * 0.2 : std::sin(i * 1.3 + tick) * 8;
        s.changePercent = s.change / s.ltp * 100;
        stocks.append(s);
    }
    return stocks;
}

// The live list only: the market is open.
class LiveMarket final : public StockRepository {
public:
    QCoro::Task<QList<StockModel>> fetchAllStocks() override { co_return stocksAt(0); }
    QCoro::Task<std::optional<StockModel>> getStockBySymbol(QString) override { co_return std::nullopt; }
    StockListStream *getAllStocksStream() override { return &stream; }
    MarketIndexListStream *getMarketIndicesStream() override { return &m_indices; }
    MarketIndexListStream *getSectorsStream() override { return &m_sectors; }
    QCoro::Task<PriceHistoryResult> fetchPriceHistory(std::optional<QString>, std::optional<int>) override
    {
        co_return PriceHistoryResult {};
    }
    StockListStream stream;

private:
    MarketIndexListStream m_indices;
    MarketIndexListStream m_sectors;
};

// One list of 60 symbols spread over the stock list.
class SixtyItems final : public WatchlistRepository {
public:
    QCoro::Task<QList<Watchlist>> getWatchlists() override
    {
        Watchlist list;
        list.id = QStringLiteral("w1");
        list.name = QStringLiteral("Sixty");
        list.isDefault = true;
        co_return QList<Watchlist> {list};
    }
    QCoro::Task<QList<WatchlistItem>> getWatchlistItems(QString id) override
    {
        QList<WatchlistItem> items;
        for (int i = 0; i < 60; ++i)
            items.append(WatchlistItem::of(id, QStringLiteral("S%1").arg(i * 6, 3, 10, QLatin1Char('0')), QString()));
        co_return items;
    }
    QCoro::Task<Watchlist> createWatchlist(QString) override { co_return Watchlist {}; }
    QCoro::Task<> updateWatchlist(QString, std::optional<QString>, std::optional<bool>) override { co_return; }
    QCoro::Task<> deleteWatchlist(QString) override { co_return; }
    QCoro::Task<WatchlistItem> addWatchlistItem(WatchlistItem item) override { co_return item; }
    QCoro::Task<> deleteWatchlistItem(QString, QString) override { co_return; }
    QCoro::Task<> updateAlertSettings(QString, QString, bool, AlertType, std::optional<Decimal>) override { co_return; }
};

class LiveWatchlist {
public:
    explicit LiveWatchlist(bool desktop)
    {
        m_container.overrideWithValue<BoxStore>(boxStoreProvider, std::make_shared<test::MetadataBoxes>());
        m_container.overrideWithValue<StockRepository>(stockRepositoryProvider, m_market);
        m_container.overrideWithValue<WatchlistRepository>(watchlistRepositoryProvider, std::make_shared<SixtyItems>());
        m_container.overrideProvider(marketSummaryStreamProvider, [this](Ref &) { return m_summary; });
        MarketSummary open;
        open.marketStatus = QStringLiteral("open");
        open.marketStatusMessage = QStringLiteral("Market Open");
        m_summary->deliver(open);
        ProviderWatchBase::setContainer(m_engine, &m_container);
        m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&m_engine);
        component.setData(R"(
            import QtQuick
            import Tessaron.Watchlist
            Item {
                id: host
                property bool desktop: false
                signal selectionClick()
                signal lightImpact()
                signal mediumImpact()
                function openStock(symbol) { }
                function pickStock() { return Promise.resolve(undefined) }
                function allowAlert(enabled, type) { return Promise.resolve(true) }
                Loader { anchors.fill: parent; sourceComponent: host.desktop ? desk : phone }
                Component { id: phone; WatchlistPhone { page: host } }
                Component { id: desk; DesktopWatchlistPage { page: host } }
            })",
            QUrl::fromLocalFile(QStringLiteral("LiveWatchlist.qml")));
        if (!component.isReady())
            qFatal("the watchlist page does not load: %s", qPrintable(component.errorString()));
        m_root.reset(
            qobject_cast<QQuickItem *>(component.createWithInitialProperties({{QStringLiteral("desktop"), desktop}})));
        if (!m_root)
            qFatal("the watchlist page is no item");
        m_window.resize(desktop ? 1440 : 412, desktop ? 900 : 915);
        m_root->setParentItem(m_window.contentItem());
        m_root->setSize(m_window.size());
        m_window.show();
        // The items and the first live list arrive through the event loop.
        for (int i = 0; i < 50; ++i) {
            m_market->stream.publish(stocksAt(i));
            QCoreApplication::processEvents();
            frame();
        }
    }

    void frame()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        benchmark::DoNotOptimize(m_window.grabWindow());
    }
    void tick(const QList<StockModel> &stocks)
    {
        m_market->stream.publish(stocks);
        QCoreApplication::sendPostedEvents();
        frame();
    }

private:
    std::shared_ptr<LiveMarket> m_market = std::make_shared<LiveMarket>();
    std::shared_ptr<MarketSummaryStream> m_summary = std::make_shared<MarketSummaryStream>();
    ProviderContainer m_container;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_root;
};

void BM_Watchlist_LiveTickFrame(benchmark::State &state)
{
    LiveWatchlist page(state.range(0) != 0);
    std::vector<QList<StockModel>> ticks;
    for (int t = 0; t < 16; ++t)
        ticks.push_back(stocksAt(100 + t, state.range(1) == 0));
    for (const auto &stocks : ticks)
        page.tick(stocks);
    std::vector<double> times;
    for (auto _ : state) {
        for (int t = 0; t < 120; ++t) {
            QElapsedTimer timer;
            timer.start();
            page.tick(ticks[std::size_t(t) % ticks.size()]);
            times.push_back(timer.nsecsElapsed() / 1e6);
        }
    }
    std::sort(times.begin(), times.end());
    const auto frames = double(times.size());
    state.counters["slowest_frame_ms"] = times.back();
    state.counters["mean_frame_ms"] = std::accumulate(times.begin(), times.end(), 0.0) / frames;
    state.counters["frames_over_16ms"] = double(times.end() - std::upper_bound(times.begin(), times.end(), 16.0));
}
// First: 0 the phone table, 1 the desktop page; second: 0 drifting prices,
// 1 a new order on every tick.
BENCHMARK(BM_Watchlist_LiveTickFrame)->ArgsProduct({{0, 1}, {0, 1}})->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv, loadAppFonts);
}
