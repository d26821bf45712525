/*
 * Implements the shared tools of the drawing benches: a QML item in a window that is drawn on
 * demand, frame statistics, an open market fed by the bench, and scrolling helpers. A bench
 * usually installs the market into a container, builds the frame on that container, shows its QML,
 * then publishes snapshots or scrolls while timing each draw. The container passed to the frame is
 * held by the caller, while the market's streams are shared with the containers they are installed
 * in.
 */
#include "offscreenframe.h"
#include "offscreenbenchmain.h"

#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/network/rest/restclient.h"
#include "core/network/rest/restproviders.h"
#include "core/storage/storageproviders.h"
#include "hometesting.h"
#include "market/models/stockmodel.h"
#include "market/repositories/marketindexliststream.h"
#include "market/repositories/marketrepositoryproviders.h"
#include "market/repositories/marketsummarystream.h"
#include "market/repositories/stockliststream.h"
#include "market/repositories/stockrepository.h"
#include "market/repositories/stockrepositoryproviders.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <numeric>

namespace tessaron::bench {

OffscreenFrame::OffscreenFrame(ProviderContainer *container)
    : m_engine(std::make_unique<QQmlEngine>()), m_window(std::make_unique<QQuickWindow>())
{
    // Done before any QML is loaded, so watchers created by show() find the container on their
    // engine.
    if (container)
        ProviderWatchBase::setContainer(*m_engine, container);
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
}

// The item goes before the window it sits in, and both before the engine.
OffscreenFrame::~OffscreenFrame()
{
    m_root.reset();
    m_window.reset();
    m_engine.reset();
}

QQuickItem *OffscreenFrame::show(const char *qml, const char *fileName, QSize size, const QVariantMap &initial)
{
    QQmlComponent component(m_engine.get());
    component.setData(qml, QUrl::fromLocalFile(QString::fromUtf8(fileName)));
    if (!component.isReady())
        qFatal("%s does not load: %s", fileName, qPrintable(component.errorString()));
    // A root object that is not a QQuickItem makes the cast null and ends the run below. Calling
    // show() again deletes the item shown before, so pointers returned earlier must not be kept
    // past it.
    m_root.reset(qobject_cast<QQuickItem *>(
        initial.isEmpty() ? component.create() : component.createWithInitialProperties(initial)));
    if (!m_root)
        qFatal("%s is no item: %s", fileName, qPrintable(component.errorString()));
    m_window->resize(size);
    // Sets the visual parent only, which is what gets the item drawn; m_root still owns it.
    m_root->setParentItem(m_window->contentItem());
    m_root->setSize(size);
    m_window->show();
    return m_root.get();
}

// Searches level by level, which is why the shallowest match wins; among equals the first in child
// order is returned. The starting item itself can match.
QQuickItem *OffscreenFrame::find(const QString &objectName, QQuickItem *under) const
{
    QList<QQuickItem *> level {under ? under : m_root.get()};
    while (!level.isEmpty()) {
        QList<QQuickItem *> next;
        for (QQuickItem *item : std::as_const(level)) {
            if (item->objectName() == objectName)
                return item;
            next += item->childItems();
        }
        level = std::move(next);
    }
    return nullptr;
}

void OffscreenFrame::mouse(int type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The event goes to the window, so the same point serves as local and scene position, and the
    // window passes it on to the item beneath.
    QMouseEvent event(QEvent::Type(type), at, at, m_window->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window.get(), &event);
}

void OffscreenFrame::draw()
{
    // A direct draw runs no event loop, so objects given to deleteLater() would otherwise pile up
    // from frame to frame.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    benchmark::DoNotOptimize(m_window->grabWindow());
}

double FrameTimes::slowest() const
{
    return m_times.empty() ? 0 : *std::max_element(m_times.begin(), m_times.end());
}

double FrameTimes::mean() const
{
    return m_times.empty() ? 0 : std::accumulate(m_times.begin(), m_times.end(), 0.0) / double(m_times.size());
}

int FrameTimes::over(double budgetMs) const
{
    // Strictly greater: a frame of exactly the budget is within it.
    return int(std::count_if(m_times.begin(), m_times.end(), [budgetMs](double ms) { return ms > budgetMs; }));
}

double FrameTimes::threadCpuMs()
{
    // Counts only the calling thread's CPU time, so work done on other threads shows in the clock
    // time but not here. The value matters only as a difference between two calls.
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

void FrameTimes::report(benchmark::State &state, double budgetMs) const
{
    // Empty when frames were entered through add() alone, which records no CPU time; the counter
    // is then left out.
    if (!m_cpuTimes.empty())
        state.counters["slowest_frame_cpu_ms"] = *std::max_element(m_cpuTimes.begin(), m_cpuTimes.end());
    state.counters["slowest_frame_ms"] = slowest();
    state.counters["mean_frame_ms"] = mean();
    // The name drops the budget's fraction while the count keeps it: a budget of 8.3 is reported
    // as "frames_over_8ms" but counts frames above 8.3.
    state.counters["frames_over_" + std::to_string(int(budgetMs)) + "ms"] = over(budgetMs);
    state.counters[OverDisplayFrame] = over(DisplayFrameMs);
}

namespace {

// Answers the REST list with a copy of the one given at construction, while live updates travel
// through the public stream. The streams are members, so the pointers handed out live as long as
// this object.
class LiveStocks final : public StockRepository {
public:
    explicit LiveStocks(QList<StockModel> restList) : m_restList(std::move(restList)) { }
    QCoro::Task<QList<StockModel>> fetchAllStocks() override { co_return m_restList; }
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
    QList<StockModel> m_restList;
    MarketIndexListStream m_indices;
    MarketIndexListStream m_sectors;
};

} // namespace

// Defined here so that the header needs none of the repository types. Both members are shared
// pointers because installed containers hold them too.
struct OpenMarket::Parts {
    std::shared_ptr<LiveStocks> stocks;
    std::shared_ptr<MarketSummaryStream> summary = std::make_shared<MarketSummaryStream>();
};

OpenMarket::OpenMarket(QList<StockModel> restList) : m_parts(std::make_unique<Parts>())
{
    m_parts->stocks = std::make_shared<LiveStocks>(std::move(restList));
    MarketSummary open;
    open.marketStatus = QStringLiteral("open");
    open.marketStatusMessage = QStringLiteral("Market Open");
    m_parts->summary->deliver(open);
}

// Must stand where Parts is complete, since the unique_ptr deletes it here.
OpenMarket::~OpenMarket() = default;

void OpenMarket::install(ProviderContainer &container)
{
    container.overrideWithValue<BoxStore>(boxStoreProvider, std::make_shared<test::MetadataBoxes>());
    container.overrideWithValue<StockRepository>(stockRepositoryProvider, m_parts->stocks);
    // The lambda keeps its own share of the stream, so each build of the provider returns this
    // same one, already given the open status.
    container.overrideProvider(marketSummaryStreamProvider, [summary = m_parts->summary](Ref &) { return summary; });
}

void OpenMarket::publish(const QList<StockModel> &stocks)
{
    m_parts->stocks->stream.publish(stocks);
}

void OpenMarket::refuseApiCalls(ProviderContainer &container)
{
    container.overrideProvider(tessaronApiClientProvider, [](Ref &ref) {
        return std::make_shared<RestClient>(
            RestClientOptions {QUrl(QStringLiteral("http://127.0.0.1:9"))}, *ref.watch(clockProvider));
    });
}

QList<StockModel> marketSnapshot(int count, int tick, int tradedEvery)
{
    static const QStringList sectors {QStringLiteral("Commercial Banks"), QStringLiteral("Hydro Power"),
        QStringLiteral("Microfinance"), QStringLiteral("Development Banks"), QStringLiteral("Life Insurance"),
        QStringLiteral("Non Life Insurance"), QStringLiteral("Finance"), QStringLiteral("Manufacturing And Processing"),
        QStringLiteral("Hotels And Tourism")};
    QList<StockModel> stocks;
    stocks.reserve(count);
    for (int i = 0; i < count; ++i) {
        StockModel s;
        s.symbol = QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0'));
        s.companyName = s.symbol + QStringLiteral(" Limited");
        s.securityName = s.companyName;
        s.sectorName = sectors.at(i % sectors.size());
        s.previousClose = 200 + i;
        s.openPrice = s.previousClose + std::sin(i * 0.3) * 2;
        // Adding i staggers the trades. With tradedEvery 8, stock 3 steps to its first trade at
        // tick 5 and its second at tick 13, while stock 4 does so at 4 and 12. The max() keeps a
        // zero from dividing.
        const int trades = (tick + i) / std::max(tradedEvery, 1); // this stock's trades so far
        // The first sine fixes the stock's level and the second moves it by at most 0.6 either way
        // with each count of trades. Between trades the whole row stays equal, so unchanged stocks
        // really are unchanged.
        s.change = std::sin(i * 1.3) * 8 + std::sin(i * 0.9 + trades) * 0.6;
        s.ltp = s.previousClose + s.change;
        s.changePercent = s.change / s.previousClose * 100;
        s.highPrice = std::max(s.ltp, s.openPrice) + 3;
        s.lowPrice = std::min(s.ltp, s.openPrice) - 3;
        s.totalTradeQuantity = 1000 + (i * 7919) % 50000 + trades * 10;
        s.totalTradeValue = double(s.totalTradeQuantity) * s.ltp;
        s.totalTrades = 10 + (i * 104729) % 900 + trades;
        s.fiftyTwoWeekHigh = s.previousClose * 1.4;
        s.fiftyTwoWeekLow = s.previousClose * 0.7;
        stocks.append(s);
    }
    return stocks;
}

void scrollDownAndBack(QQuickItem &view, double step, const std::function<void()> &eachStep)
{
    const double end = view.property("contentHeight").toDouble() - view.height();
    // With an end of 100 and a step of 30 this visits 0, 30, 60, 90, and the way back visits 100,
    // 70, 40, 10. Content shorter than the view makes the end negative, and then neither loop
    // runs. The step must be above zero.
    for (double y = 0; y <= end; y += step) {
        view.setProperty("contentY", y);
        eachStep();
    }
    for (double y = end; y >= 0; y -= step) {
        view.setProperty("contentY", y);
        eachStep();
    }
}

void scrollToEndTimed(QQuickItem &view, double step, const std::function<void()> &frame, FrameTimes &times)
{
    const double end = view.property("contentHeight").toDouble() - view.height();
    view.setProperty("contentY", 0);
    // Draws the top once untimed, so the cost of jumping there does not fall on the first measured
    // step.
    frame();
    // Running to end + step with the position clamped makes the last frame land exactly on the
    // end: for 100 and 30 the positions are 30, 60, 90, 100. If nothing can scroll, no frame is
    // timed.
    for (double y = step; y < end + step; y += step) {
        const double ms = times.time([&] {
            view.setProperty("contentY", std::min(y, end));
            frame();
        });
        if (ms > 16 && qEnvironmentVariableIsSet("BENCH_SLOW_FRAMES"))
            qInfo("frame at %.0f of %.0f: %.1f ms", y, end, ms);
    }
}

} // namespace tessaron::bench
