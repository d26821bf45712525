#include "../offscreenbenchmain.h"
#include "../offscreenframe.h"
#include "core/di/providercontainer.h"
#include "core/ui/appfonts.h"
#include "features/watchlist/deskwatchlist.h"
#include "features/watchlist/watchlistproviders.h"
#include "market/models/stockmodel.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QQuickItem>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

// The desktop watchlist over a list of all 400 stocks while the market is
// open: each live list, from its publication to the drawn page, updates the
// table's rows in place (the "resets" counter must stay 0) within one 16 ms
// frame; the counters give the slowest and the mean of 120 ticks, with and
// without the quick view of the selected stock beside the table.
namespace {

using namespace tessaron;

// Prices move a little, so a few rows swap places: a usual tick.
QList<StockModel> stocksAt(int tick)
{
    QList<StockModel> stocks;
    stocks.reserve(400);
    for (int i = 0; i < 400; ++i) {
        StockModel s;
        s.symbol = QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0'));
        s.companyName = s.symbol + QStringLiteral(" Limited");
        s.sectorName = i % 2 ? QStringLiteral("Commercial Banks") : QStringLiteral("Hydro Power");
        s.ltp = 200 + i + std::sin(i * 0.7 + tick) * 5;
        s.highPrice = s.ltp + 3;
        s.lowPrice = s.ltp - 3;
        s.previousClose = s.ltp - 1;
        s.change = std::sin(i * 1.3) * 8 + std::sin(i * 0.9 + tick) * 0.2;
        s.changePercent = s.change / s.ltp * 100;
        s.totalTradeQuantity = 1000 + i;
        s.totalTradeValue = s.ltp * s.totalTradeQuantity;
        s.fiftyTwoWeekLow = s.ltp - 50;
        s.fiftyTwoWeekHigh = s.ltp + 50;
        stocks.append(s);
    }
    return stocks;
}

class FourHundredItems final : public WatchlistRepository {
public:
    QCoro::Task<QList<Watchlist>> getWatchlists() override
    {
        Watchlist list;
        list.id = QStringLiteral("w1");
        list.name = QStringLiteral("Everything");
        list.isDefault = true;
        co_return QList<Watchlist> {list};
    }
    QCoro::Task<QList<WatchlistItem>> getWatchlistItems(QString id) override
    {
        QList<WatchlistItem> items;
        for (int i = 0; i < 400; ++i)
            items.append(WatchlistItem::of(id, QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0')), QString()));
        co_return items;
    }
};

void BM_DeskWatchlist_LiveTickFrame(benchmark::State &state)
{
    bench::OpenMarket market {stocksAt(0)};
    ProviderContainer container;
    market.install(container);
    container.overrideWithValue<WatchlistRepository>(watchlistRepositoryProvider, std::make_shared<FourHundredItems>());
    bench::OffscreenFrame frame {&container};
    frame.show(R"(
        import QtQuick
        import Tessaron.Watchlist
        Item {
            id: host
            function openStock(symbol) { }
            function saveAlert() { return Promise.resolve("") }
            DesktopWatchlistPage { anchors.fill: parent; page: host }
        })",
        "DeskWatchlist.qml", QSize(int(state.range(0)), 900));
    for (int i = 0; i < 50; ++i) {
        market.publish(stocksAt(i));
        QCoreApplication::processEvents();
        frame.draw();
    }
    QQuickItem *page = frame.find(QStringLiteral("desktopWatchlistPage"));
    auto *view = page ? page->property("view").value<DeskWatchlistView *>() : nullptr;
    if (!view || view->total() != 400) {
        state.SkipWithError("the page did not show the 400 stocks");
        return;
    }
    int resets = 0;
    QObject::connect(view->rowModel(), &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    std::vector<QList<StockModel>> ticks;
    for (int t = 0; t < 16; ++t)
        ticks.push_back(stocksAt(100 + t));
    const auto tick = [&](const QList<StockModel> &stocks) {
        market.publish(stocks);
        QCoreApplication::sendPostedEvents();
        frame.draw();
    };
    for (const auto &stocks : ticks)
        tick(stocks);
    resets = 0;
    bench::FrameTimes frames;
    for (auto _ : state) {
        for (int t = 0; t < 120; ++t)
            frames.time([&] { tick(ticks[std::size_t(t) % ticks.size()]); });
    }
    frames.report(state);
    state.counters["resets"] = resets;
}
// The window's width: 1440 with the quick view beside the table, 1100 without.
BENCHMARK(BM_DeskWatchlist_LiveTickFrame)
    ->ArgName("width")
    ->Arg(1440)
    ->Arg(1100)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv, loadAppFonts);
}
