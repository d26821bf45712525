#include "../offscreenbenchmain.h"
#include "core/base/clock.h"
#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/testing/fakefirestore.h"
#include "core/storage/storageproviders.h"
#include "core/ui/appfonts.h"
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

Q_IMPORT_QML_PLUGIN(Tessaron_PremiumContentPlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_ScannerKitPlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_WatchlistPlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_PushPermissionPlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_MarketPlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_DeskPlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_DeskFramePlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_SnackBarPlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_KitPlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_CorePlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_ConfigPlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_RoutingPlugin)

// "/stocks-near-support" with 20 published setups while the market is open:
// each live list of the 400 stocks, from its publication to the drawn page,
// re-measures every card's levels against the new prices (goal: every tick
// within one 16 ms frame; the counters give the slowest and the mean of 120
// ticks after 16 warming ones).
namespace {

using namespace tessaron;

QList<StockModel> stocksAt(int tick)
{
    QList<StockModel> stocks;
    stocks.reserve(400);
    for (int i = 0; i < 400; ++i) {
        StockModel s;
        s.symbol = QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0'));
        s.securityName = s.symbol + QStringLiteral(" Limited");
        s.ltp = 400 + std::sin(i * 0.7 + tick) * 15;
        s.change = std::sin(i * 1.3 + tick) * 8;
        s.changePercent = s.change / s.ltp * 100;
        stocks.append(s);
    }
    return stocks;
}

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

// Twenty support setups on every twentieth stock, each with an entry price.
std::shared_ptr<FakeFirestore> twentySetups(Clock &clock)
{
    auto db = std::make_shared<FakeFirestore>(clock);
    for (int i = 0; i < 20; ++i) {
        const QVariant at = QVariant::fromValue(
            Timestamp::fromDateTime(QDateTime(QDate(2025, 3, 1).addDays(i), QTime(9, 15), Qt::UTC)));
        db->putDocument(QStringLiteral("premium_content/stocks_near_support/items/s%1").arg(i),
            {{"date", at}, {"createdAt", at},
                {"stockSymbol", QStringLiteral("S%1").arg(i * 20, 3, 10, QLatin1Char('0'))},
                {"stockName", "Stock Limited"}, {"immediateSupport", 395.0}, {"majorSupport", 380.0},
                {"nextSupport", 365.0}, {"immediateResistance", 410.0}, {"majorResistance", 425.0},
                {"nextResistance", 440.0}, {"supportType", "Swing Low Support"}, {"trendDirection", "Uptrend"},
                {"entryPrice", 400.0}, {"remarks", "Buyers defended the zone."}, {"isPublished", true},
                {"createdBy", "research"}});
    }
    return db;
}

class LiveSetups {
public:
    LiveSetups()
    {
        m_container.overrideWithValue<BoxStore>(boxStoreProvider, std::make_shared<test::MetadataBoxes>());
        m_container.overrideWithValue<StockRepository>(stockRepositoryProvider, m_market);
        m_container.overrideWithValue<Firestore>(firestoreProvider, twentySetups(m_clock));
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
            import Tessaron.PremiumContent
            StocksNearSupportPage { })",
            QUrl::fromLocalFile(QStringLiteral("LiveSetups.qml")));
        if (!component.isReady())
            qFatal("the support setups page does not load: %s", qPrintable(component.errorString()));
        m_root.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!m_root)
            qFatal("the support setups page is no item");
        m_window.resize(412, 915);
        m_root->setParentItem(m_window.contentItem());
        m_root->setSize(m_window.size());
        m_window.show();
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
    // The cards the list holds: its delegates are no QObject children of the page.
    int cards() const
    {
        const auto *list = m_root->findChild<QObject *>(QStringLiteral("researchList"));
        return list ? list->property("count").toInt() : 0;
    }

private:
    SystemClock m_clock;
    std::shared_ptr<LiveMarket> m_market = std::make_shared<LiveMarket>();
    std::shared_ptr<MarketSummaryStream> m_summary = std::make_shared<MarketSummaryStream>();
    ProviderContainer m_container;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_root;
};

void BM_SupportSetups_LiveTickFrame(benchmark::State &state)
{
    LiveSetups page;
    std::vector<QList<StockModel>> ticks;
    for (int t = 0; t < 16; ++t)
        ticks.push_back(stocksAt(100 + t));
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
    state.counters["cards_made"] = page.cards();
    state.counters["slowest_frame_ms"] = times.back();
    state.counters["mean_frame_ms"] = std::accumulate(times.begin(), times.end(), 0.0) / frames;
    state.counters["frames_over_16ms"] = double(times.end() - std::upper_bound(times.begin(), times.end(), 16.0));
}
BENCHMARK(BM_SupportSetups_LiveTickFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv, loadAppFonts);
}
