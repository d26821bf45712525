/*
 * Measures a stock detail page loaded from QML over a provider container whose repositories are
 * replaced by in-memory ones, so neither network nor disk data enters the timings. The page
 * wrapper warms the record, document and list providers in its constructor, then lets each
 * benchmark build, feed, draw and drop the page. Quotes enter through the market object's list
 * stream and reach the page through the providers. The benchmarks separate creation, redraw after
 * a quote, an unchanged redraw and an update without drawing. A page has to be built before its
 * price can be read.
 */
#include "../market/marketlivebenchdata.h"
#include "../offscreenbenchmain.h"
#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/storage/storageproviders.h"
#include "core/ui/appfonts.h"
#include "features/chart/pricechartrepository.h"
#include "market/models/stockdetail.h"
#include "market/notifiers/stockproviders.h"
#include "market/repositories/marketindexliststream.h"
#include "market/repositories/marketrepositoryproviders.h"
#include "market/repositories/marketsummarystream.h"
#include "market/repositories/stockdetailservice.h"
#include "market/repositories/stockliststream.h"
#include "market/repositories/stockrepository.h"
#include "market/repositories/stockrepositoryproviders.h"
#include "market/repositories/stocksignalsproviders.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <memory>

// The stock page on a phone, opened from a scanner row for a stock whose
// record and document are already cached: from creation to its first full
// frame, the information tab's ownership drawn (goal: under 100 ms); and a
// live quote for the stock redrawing the information tab (goal: under 4 ms).
namespace {

using namespace tessaron;

// Only the last price, the change and the percentage depend on the argument, so two quotes differ
// in nothing else that the page could redraw.
StockModel quote(double ltp)
{
    StockModel s;
    s.symbol = QStringLiteral("BENCH");
    s.securityName = QStringLiteral("Bench Bank Limited");
    s.sectorName = QStringLiteral("Commercial Banks");
    s.status = QStringLiteral("Yes");
    s.ltp = ltp;
    s.change = ltp - 500;
    // Dividing by 5 gives percent because the previous close is 500: a price of 510 is a change of
    // 10, and 10 / 5 is 2 percent.
    s.changePercent = (ltp - 500) / 5;
    s.previousClose = 500;
    s.openPrice = 501;
    s.highPrice = 520;
    s.lowPrice = 495;
    s.totalTradeQuantity = 45210;
    s.totalTradeValue = 2.3e7;
    s.fiftyTwoWeekHigh = 650;
    s.fiftyTwoWeekLow = 350;
    s.businessDate = QStringLiteral("2026-12-17");
    s.eps = 31.2;
    s.peRatio = 16.4;
    s.sharesOutstanding = 2.7e8;
    return s;
}

// Each coroutine returns without awaiting anything, so a fetch adds no waiting of its own. The
// list quotes 510 and the single record 505, which keeps the two sources distinguishable by price.
class CachedMarket final : public StockRepository {
public:
    QCoro::Task<QList<StockModel>> fetchAllStocks() override { co_return QList<StockModel> {quote(510)}; }
    QCoro::Task<std::optional<StockModel>> getStockBySymbol(QString) override { co_return quote(505); }
    StockListStream *getAllStocksStream() override { return &stocks; }
    MarketIndexListStream *getMarketIndicesStream() override { return &m_indices; }
    MarketIndexListStream *getSectorsStream() override { return &m_sectors; }
    QCoro::Task<PriceHistoryResult> fetchPriceHistory(std::optional<QString>, std::optional<int>) override
    {
        co_return PriceHistoryResult {};
    }

    // Public because the page wrapper publishes quotes straight into it; getAllStocksStream hands
    // out this same object, so subscribers see them.
    StockListStream stocks;

private:
    MarketIndexListStream m_indices;
    MarketIndexListStream m_sectors;
};

// Answers for whatever symbol is asked and echoes it back. The ownership figures agree with each
// other: 189,350,000 public and 81,150,000 promoter shares add up to 270,500,000, split 70 to 30.
class CachedDocuments final : public StockDetailService {
public:
    QCoro::Task<std::optional<StockDetail>> getDetail(QString symbol) override
    {
        StockDetail d;
        d.symbol = symbol;
        d.today.totalTrades = 1234;
        d.ownership.totalListedShares = 270'500'000;
        d.ownership.publicShares = 189'350'000;
        d.ownership.promoterShares = 81'150'000;
        d.ownership.publicPercentage = 70;
        d.ownership.promoterPercentage = 30;
        d.general.paidUpCapital = 2.7e10;
        d.general.marketCapitalization = 1.38e11;
        d.general.faceValue = 100;
        d.general.listingDate = QStringLiteral("2010-05-01");
        co_return d;
    }
};

// No technical document: the neighbouring tab stays in its empty state.
class NoSignals final : public StockSignalsRepository {
public:
    QCoro::Task<StockSignals> fetch(QString) const override { co_return StockSignals::fromJson(QJsonObject()); }
};

// The series carries the requested symbol but no entries, so there is no price history to draw in
// the measured frames.
class NoPrices final : public PriceChartRepository {
public:
    QCoro::Task<OhlcSeries> fetchSeries(QString symbol, QString, std::optional<QDateTime>, std::optional<int>) override
    {
        co_return OhlcSeries {symbol, {}};
    }
};

// Searches depth first, testing an item before its children, and returns the first match or null.
// It follows visual children rather than QObject children, since that is the tree in which the
// drawn items hang.
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

// Owns the whole environment of one page: providers, engine, window and the page item itself.
// Constructing it is slow and belongs outside the timed loop.
class StockPage {
public:
    StockPage() : m_market(std::make_shared<CachedMarket>()), m_summaries(std::make_shared<MarketSummaryStream>())
    {
        // The overrides are installed before the first subscription and before any QML is created,
        // so the page and the warmed providers get these objects from the start.
        m_container.overrideWithValue<StockRepository>(stockRepositoryProvider, m_market);
        m_container.overrideWithValue<StockDetailService>(
            stockDetailServiceProvider, std::make_shared<CachedDocuments>());
        m_container.overrideWithValue<StockSignalsRepository>(
            stockSignalsRepositoryProvider, std::make_shared<NoSignals>());
        m_container.overrideWithValue<PriceChartRepository>(priceChartRepositoryProvider, std::make_shared<NoPrices>());
        m_container.overrideWithValue(marketSummaryStreamProvider, m_summaries);
        m_container.overrideWithValue<BoxStore>(boxStoreProvider, std::make_shared<bench::MemoryBoxStore>());
        MarketSummary open;
        open.marketStatus = QStringLiteral("open");
        open.asOf = QStringLiteral("2026-12-17");
        m_summaries->deliver(open);
        // The engine is given a plain pointer to the container, so the container has to outlive
        // it; the member order below sees to that.
        ProviderWatchBase::setContainer(m_engine, &m_container);
        m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_window.resize(412, 900);
        m_window.show();
        m_component.setData("import QtQuick\nimport Tessaron.StockDetail\n"
                            "StockDetailPage { width: 412; height: 900; symbol: \"BENCH\" }",
            QUrl::fromLocalFile(QStringLiteral("StockPageBench.qml")));
        if (!m_component.isReady())
            qFatal("the stock page does not load: %s", qPrintable(m_component.errorString()));
        // The record, the document and the live list are cached, as when the
        // scanner row's stock was opened before; the first build compiles.
        m_list = m_container.subscribe(stockProvider);
        m_market->stocks.publish({quote(510)});
        m_record = m_container.subscribe(stockDetailProvider(QStringLiteral("BENCH")));
        m_document = m_container.subscribe(stockDetailDocumentProvider(QStringLiteral("BENCH")));
        // Waits for both the record and the document, since a page built earlier would include
        // their loading in its first frame.
        settle([this] { return m_record->hasStock() && m_document->hasDetail(); }, "the cached record");
        // This untimed build and drop leaves the component compiled and no page alive, which is
        // the state each timed build starts from.
        build();
        drop();
    }

    void build()
    {
        // The unique_ptr owns the item; setParentItem only places it in the window's scene.
        // Without that visual parent the page would not be drawn at all.
        m_root.reset(qobject_cast<QQuickItem *>(m_component.create()));
        m_root->setParentItem(m_window.contentItem());
        // Events are processed until the ownership rows have a height, so the grab that ends the
        // build captures the filled tab and not a loading state.
        settle([this] { return full(); }, "the first full frame");
        frame();
    }
    void drop()
    {
        m_root.reset();
        // Flushes objects that were scheduled with deleteLater during teardown, so that their
        // destruction is not charged to the next build.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // grabWindow renders the scene and reads the image back before it returns, so the caller times
    // a completed frame.
    void frame() { benchmark::DoNotOptimize(m_window.grabWindow()); }
    // Publishes a complete list holding just this one stock, not a partial change.
    void tick(double ltp) { m_market->stocks.publish({quote(ltp)}); }
    // Lays the changed items out, as the next frame would before drawing.
    void polish() { QCoreApplication::sendPostedEvents(); }
    // Reads the price from the page's own state object rather than from the stream, so it tells
    // what actually arrived. Needs a built page.
    QString shownPrice() const
    {
        QObject *state = m_root->property("pageState").value<QObject *>();
        return QString::number(state->property("stock").value<StockModel>().ltp);
    }

private:
    // A missing, hidden or still zero-height item counts as not ready, so this can be polled from
    // the moment the page is created.
    bool full() const
    {
        const QQuickItem *rows = findItem(m_root.get(), QStringLiteral("ownershipRows"));
        return rows && rows->isVisible() && rows->height() > 0;
    }
    // The condition is tested first, so one that already holds costs no event processing. The loop
    // polls without sleeping, which keeps idle waits out of the build time, and aborts the process
    // after 5 seconds.
    template <typename Done> void settle(Done done, const char *what)
    {
        QElapsedTimer waited;
        waited.start();
        while (!done()) {
            if (waited.elapsed() > 5000)
                qFatal("the stock page does not settle: %s", what);
            QCoreApplication::processEvents();
        }
    }

    // Members are destroyed in reverse order: the page item goes first, then the subscriptions,
    // window, component and engine, and the container after all of them. Reordering these
    // declarations changes that.
    std::shared_ptr<CachedMarket> m_market;
    std::shared_ptr<MarketSummaryStream> m_summaries;
    ProviderContainer m_container;
    QQmlEngine m_engine;
    QQmlComponent m_component {&m_engine};
    QQuickWindow m_window;
    ProviderSubscription<StockNotifier> m_list;
    ProviderSubscription<StockDetailNotifier> m_record;
    ProviderSubscription<StockDetailDocument> m_document;
    std::unique_ptr<QQuickItem> m_root;
};

void BM_StockPage_FirstFrame(benchmark::State &state)
{
    StockPage page;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        page.build();
        // Manual time is given in seconds: 85,000,000 ns becomes 0.085 and is reported as 85 ms.
        // The drop that follows stays outside the measured span.
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        page.drop();
    }
}
BENCHMARK(BM_StockPage_FirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_StockPage_LiveQuoteRedraw(benchmark::State &state)
{
    StockPage page;
    page.build();
    double ltp = 510;
    for (auto _ : state) {
        // The price moves on each pass so that no tick repeats the last one; 300 passes take it
        // from 510 to about 540.
        ltp += 0.1;
        page.tick(ltp);
        page.frame();
    }
    // Guards against timing frames that ignored the quotes. Both sides are formatted to six
    // significant digits, so tiny floating-point residue does not matter.
    if (page.shownPrice() != QString::number(ltp))
        state.SkipWithError("the page did not follow the quote");
}
BENCHMARK(BM_StockPage_LiveQuoteRedraw)->Unit(benchmark::kMillisecond)->Iterations(300);

// The same frame with nothing changed: what drawing costs by itself.
void BM_StockPage_IdleFrame(benchmark::State &state)
{
    StockPage page;
    page.build();
    for (auto _ : state)
        page.frame();
}
// Runs as many iterations as the live redraw, whose extra time over this one is the cost of
// following a quote.
BENCHMARK(BM_StockPage_IdleFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

// The quote's way to the tab without drawing: merge, sections and bindings.
void BM_StockPage_LiveQuoteUpdate(benchmark::State &state)
{
    StockPage page;
    page.build();
    double ltp = 510;
    for (auto _ : state) {
        ltp += 0.1;
        page.tick(ltp);
        // Delivers the events the tick posted, inside the timed span; without it, work deferred to
        // the event queue would go unmeasured.
        page.polish();
    }
}
BENCHMARK(BM_StockPage_LiveQuoteUpdate)->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace

int main(int argc, char **argv)
{
    // Fonts can be registered only once a GUI application exists, and none does here yet, so the
    // loading is passed as a callback instead of being called directly.
    return tessaron::bench::runOffscreenBenchmarks(argc, argv, [] { loadAppFonts(); });
}
