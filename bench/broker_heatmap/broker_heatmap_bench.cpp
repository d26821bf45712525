/*
 * Measures the heatmap's figures alone and then its whole page. The first benchmark sums made-up
 * rows by sector without any interface. For the others, HeatmapPage replaces the page's data
 * sources in a provider container with instant, fixed ones, loads two periods and checks that they
 * arrived. framePasses() then times a step followed by a drawn frame, the step being either a flip
 * between the two loaded periods or nothing at all.
 */
#include "../offscreenbenchmain.h"
#include "../offscreenframe.h"
#include "cannedbrokerhouses.h"
#include "core/di/providerwatch.h"
#include "core/ui/appfonts.h"
#include "features/broker_heatmap/brokerheatmapnotifier.h"
#include "features/broker_heatmap/heatmapaggregation.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

// Goals: 200 rows summed per sector with each sector's top brokers and the
// charts' figures within 1 ms; a period already loaded in the visit shown
// and drawn within one 16 ms frame (the counters give the slowest, the mean
// and the count over 16 ms of the passes).
namespace {

using namespace tessaron;

// The map and the sector list below both use the ids 50 to 61 and have to agree. The 90 stocks
// give each sector 7 or 8 of them, and 200 rows cover all the stocks, so no sector stays empty.
constexpr int Sectors = 12;

QString symbolOf(int i)
{
    // Wraps after 90 and pads to two digits: 7 and 97 both give S07.
    return QStringLiteral("S%1").arg(i % 90, 2, 10, QLatin1Char('0'));
}

// Half the rows buy, half sell, over 90 stocks and 40 brokers; `shift`
// changes the figures as another period's would.
QList<AccDistEntry> periodRows(int count, int shift)
{
    QList<AccDistEntry> rows;
    for (int i = 0; i < count; ++i) {
        // Scatters brokers and quantities without randomness, so runs can be compared. With shift
        // 0, row 1 gives 7919: broker 40, a big quantity of 8,919 and a small one of 719. The
        // symbol below depends on i alone, so a shift keeps the stocks and changes their figures.
        const int a = ((i + shift) * 7919) % 9973;
        AccDistEntry e;
        e.symbol = symbolOf(i);
        e.brokerId = QString::number(1 + a % 40);
        e.brokerName = QStringLiteral("Broker %1 Securities").arg(e.brokerId);
        // Big is at least 1,000 and small at most 899, so a buying row has a net buy and a selling
        // row a net sell, whatever the shift.
        const qint64 big = 1000 + a % 50000;
        const qint64 small = a % 900;
        const bool buying = i < count / 2;
        e.buyQty = buying ? big : small;
        e.sellQty = buying ? small : big;
        e.buyAmt = double(e.buyQty) * (300 + a % 400);
        e.sellAmt = double(e.sellQty) * (300 + a % 390);
        rows.append(e);
    }
    return rows;
}

QHash<QString, qint64> subIndexMap()
{
    QHash<QString, qint64> map;
    for (int i = 0; i < 90; ++i)
        map.insert(symbolOf(i), 50 + i % Sectors);
    return map;
}

QList<MarketIndexModel> subIndices()
{
    QList<MarketIndexModel> list;
    for (int i = 0; i < Sectors; ++i) {
        MarketIndexModel m;
        m.id = 50 + i;
        m.index = QStringLiteral("Sector %1 SubIndex").arg(i);
        list.append(m);
    }
    return list;
}

void BM_BrokerHeatmap_Aggregate200Rows(benchmark::State &state)
{
    const QList<AccDistEntry> rows = periodRows(int(state.range(0)), 0);
    const QHash<QString, qint64> map = subIndexMap();
    const QList<MarketIndexModel> sectors = subIndices();
    // The inputs are built before the loop; an iteration covers the summing and both charts'
    // figures.
    for (auto _ : state) {
        const QList<SectorBrokerAggregation> data = heatmap::aggregate(rows, map, sectors);
        benchmark::DoNotOptimize(heatmap::turnoverSlices(data));
        benchmark::DoNotOptimize(heatmap::netFlowBars(data));
        benchmark::DoNotOptimize(data);
    }
}
BENCHMARK(BM_BrokerHeatmap_Aggregate200Rows)->Arg(200)->Unit(benchmark::kMicrosecond);

// Both sides answer at once: the period's rows split at their middle.
class InstantSides final : public AccumulationDistributionRepository {
public:
    explicit InstantSides(Lazy<Firestore> store) : AccumulationDistributionRepository(nullptr, std::move(store)) { }
    QCoro::Task<AccDistResponse> fetchAccumulators(
        AccDistTimeframe timeframe, AccDistFilter, int, int, QList<AccDistEntry>) override
    {
        // Nothing is awaited here or in the method below, so the answer is ready when the call
        // returns. Filter and page arguments are ignored: a timeframe gives the same rows each
        // time.
        co_return half(timeframe, true);
    }
    QCoro::Task<AccDistResponse> fetchDistributors(
        AccDistTimeframe timeframe, AccDistFilter, int, QList<AccDistEntry>) override
    {
        co_return half(timeframe, false);
    }

private:
    static AccDistResponse half(AccDistTimeframe timeframe, bool buying)
    {
        // The timeframe shifts the figures, so that two periods differ and a flip has something to
        // redraw.
        const QList<AccDistEntry> rows = periodRows(200, int(timeframe) * 31);
        AccDistResponse response = AccDistResponse::empty(accdisttimeframe::key(timeframe));
        response.success = true;
        response.dateRange = QStringLiteral("2025-01-05 to 2025-01-05");
        // The cut at 100 has to stay half of the 200 asked for above, because periodRows() puts
        // its buying rows in the first half.
        response.entries = buying ? rows.mid(0, 100) : rows.mid(100);
        return response;
    }
};

// The heatmap page in the phone layout over the instant sides, both periods
// loaded once.
class HeatmapPage {
public:
    HeatmapPage()
    {
        // The overrides have to be in place before the page is created, or it could read the real
        // providers.
        m_container.overrideProvider<AccumulationDistributionRepository>(accumulationDistributionRepositoryProvider,
            [](Ref &ref) { return std::make_shared<InstantSides>(ref.lazy(firestoreProvider)); });
        m_container.overrideWithValue<BrokerHousesRepository>(
            brokerHousesRepositoryProvider, std::make_shared<test::CannedBrokerHouses>(QList<BrokerHouse> {}));
        m_container.overrideWithValue<ComputedValue<QHash<QString, qint64>>>(symbolToSubIndexMapProvider,
            std::make_shared<ComputedValue<QHash<QString, qint64>>>([] { return subIndexMap(); }));
        m_container.overrideWithValue<ComputedValue<QList<MarketIndexModel>>>(accDistAvailableSubIndicesProvider,
            std::make_shared<ComputedValue<QList<MarketIndexModel>>>([] { return subIndices(); }));
        ProviderWatchBase::setContainer(m_engine, &m_container);
        m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport Tessaron.BrokerHeatmap\nBrokerHeatmapPage {}",
            QUrl::fromLocalFile(QStringLiteral("HeatmapBench.qml")));
        if (!component.isReady())
            qFatal("the page does not load: %s", qPrintable(component.errorString()));
        m_root.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!m_root)
            qFatal("the page is no item");
        m_window.resize(412, 915);
        m_root->setParentItem(m_window.contentItem());
        // The page is the root item of a plain window, which does not size it, so it gets the
        // window's size here.
        m_root->setSize(m_window.size());
        m_window.show();
        settle();
        m_notifier = qobject_cast<BrokerHeatmapNotifier *>(m_root->property("notifier").value<QObject *>());
        if (!m_notifier)
            qFatal("the page has no state");
        show(AccDistTimeframe::oneWeek);
        // The day comes last so that the shown period matches m_week, which starts as false. The
        // first flip() then goes to the week and is a real change.
        show(AccDistTimeframe::oneDay);
        // Stops the run if the data did not arrive, since an empty page would give fast but
        // meaningless frames.
        if (m_notifier->sectorCount() != Sectors)
            qFatal("the period did not fill the sectors");
    }

    void show(AccDistTimeframe timeframe)
    {
        m_notifier->setTimeframe(int(timeframe));
        settle();
    }
    // Another kept period, without waiting for anything.
    void flip()
    {
        m_week = !m_week;
        m_notifier->setTimeframe(int(m_week ? AccDistTimeframe::oneWeek : AccDistTimeframe::oneDay));
        // Checked right after the switch, with no turn of the event loop between: a load started
        // by it would still be running, and the pass would then time loading instead of a kept
        // period. Both periods must have been shown once before.
        if (m_notifier->loading())
            qFatal("a kept period loaded again");
    }
    void frame() { benchmark::DoNotOptimize(m_window.grabWindow()); }

private:
    void settle()
    {
        // Lets queued work, such as the answers and the bindings that follow them, run for a fixed
        // number of turns. There is no wait for a condition, so the constructor checks the result
        // afterwards.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        frame();
    }

    // Declared first and so destroyed last, after the page, the window and the engine that use it.
    ProviderContainer m_container;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_root;
    BrokerHeatmapNotifier *m_notifier = nullptr;
    bool m_week = false;
};

template <typename Step> void framePasses(benchmark::State &state, HeatmapPage &page, Step step)
{
    bench::FrameTimes frames;
    double update = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        step();
        // The timer keeps running, so the frame's figure includes the step: a step of 2 ms and a
        // draw of 7 ms count as an update of 2 and a frame of 9.
        update += timer.nsecsElapsed() / 1e6;
        page.frame();
        frames.add(timer.nsecsElapsed() / 1e6);
    }
    frames.report(state);
    // The lower bound of 1 avoids a division by zero when no pass was recorded.
    state.counters["mean_update_ms"] = update / std::max(frames.count(), 1);
}

void BM_BrokerHeatmap_KeptPeriodInOneFrame(benchmark::State &state)
{
    HeatmapPage page;
    // The 40 passes alternate, 20 to the week and 20 to the day, so each one changes the shown
    // figures.
    framePasses(state, page, [&page] { page.flip(); });
}
BENCHMARK(BM_BrokerHeatmap_KeptPeriodInOneFrame)->Iterations(40)->Unit(benchmark::kMillisecond);

// The page drawn again with nothing changed: the renderer's floor under the passes above.
void BM_BrokerHeatmap_UnchangedFrame(benchmark::State &state)
{
    HeatmapPage page;
    framePasses(state, page, [] {});
}
BENCHMARK(BM_BrokerHeatmap_UnchangedFrame)->Iterations(40)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv, loadAppFonts);
}
