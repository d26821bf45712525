#include "../offscreenbenchmain.h"
#include "../offscreenframe.h"
#include "core/di/providercontainer.h"
#include "core/ui/appfonts.h"
#include "features/watchlist/watchlistproviders.h"
#include "market/models/stockmodel.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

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
        m_market.install(m_container);
        m_container.overrideWithValue<WatchlistRepository>(watchlistRepositoryProvider, std::make_shared<SixtyItems>());
        m_frame.show(R"(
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
            "LiveWatchlist.qml", desktop ? QSize(1440, 900) : QSize(412, 915), {{QStringLiteral("desktop"), desktop}});
        // The items and the first live list arrive through the event loop.
        for (int i = 0; i < 50; ++i) {
            m_market.publish(stocksAt(i));
            QCoreApplication::processEvents();
            m_frame.draw();
        }
    }

    void tick(const QList<StockModel> &stocks)
    {
        m_market.publish(stocks);
        QCoreApplication::sendPostedEvents();
        m_frame.draw();
    }

private:
    bench::OpenMarket m_market {stocksAt(0)};
    ProviderContainer m_container;
    bench::OffscreenFrame m_frame {&m_container};
};

void BM_Watchlist_LiveTickFrame(benchmark::State &state)
{
    LiveWatchlist page(state.range(0) != 0);
    std::vector<QList<StockModel>> ticks;
    for (int t = 0; t < 16; ++t)
        ticks.push_back(stocksAt(100 + t, state.range(1) == 0));
    for (const auto &stocks : ticks)
        page.tick(stocks);
    bench::FrameTimes frames;
    for (auto _ : state) {
        for (int t = 0; t < 120; ++t)
            frames.time([&] { page.tick(ticks[std::size_t(t) % ticks.size()]); });
    }
    frames.report(state);
}
// desktop: 0 the phone table, 1 the desktop page; resort: 0 drifting prices
// (the usual tick), 1 a new order on every tick. Named, so a figure says
// which case it is.
BENCHMARK(BM_Watchlist_LiveTickFrame)
    ->ArgNames({"desktop", "resort"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv, loadAppFonts);
}
