#include "../offscreenbenchmain.h"
#include "../offscreenframe.h"
#include "core/state/gadgetlist.h"
#include "core/ui/appfonts.h"
#include "features/broker_heatmap/heatmapaggregation.h"
#include "features/broker_heatmap/heatmapfigures.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

// The broker heatmap's figures of one period: both sides' first pages (500
// rows each) summed over every sector, with each sector's stocks, brokers of
// both sides and the sector map's layout (goal: 2 ms), and the overview's
// sector map and net-flow bars drawn as a new period replaces the shown one
// (goal: 4 ms a frame; the counters give the slowest and the mean frame, and
// the slowest frame's own CPU time).
namespace {

using namespace tessaron;

constexpr int Sectors = 14;
constexpr int Stocks = 220;

QString symbolOf(int i)
{
    return QStringLiteral("S%1").arg(i % Stocks, 3, 10, QLatin1Char('0'));
}

// One side's first page: 500 rows over 220 stocks and 60 brokers; `shift`
// changes the figures as another period's would.
QList<AccDistEntry> pageOf(bool buying, int shift)
{
    QList<AccDistEntry> rows;
    for (int i = 0; i < 500; ++i) {
        const int a = ((i + shift) * 7919 + (buying ? 0 : 4001)) % 9973;
        AccDistEntry e;
        e.symbol = symbolOf(a);
        e.brokerId = QString::number(1 + a % 60);
        e.brokerName = QStringLiteral("Broker %1 Securities Ltd.").arg(e.brokerId);
        const qint64 big = 1000 + a % 50000;
        const qint64 small = a % 900;
        e.buyQty = buying ? big : small;
        e.sellQty = buying ? small : big;
        e.buyAmt = double(e.buyQty) * (250 + a % 400);
        e.sellAmt = double(e.sellQty) * (250 + a % 410);
        rows.append(e);
    }
    return rows;
}

QList<AccDistEntry> periodOf(int shift)
{
    return pageOf(true, shift) + pageOf(false, shift);
}

QHash<QString, qint64> subIndices()
{
    QHash<QString, qint64> map;
    for (int i = 0; i < Stocks; ++i)
        map.insert(symbolOf(i), 1 + i % Sectors);
    return map;
}

QList<MarketIndexModel> sectorList()
{
    QList<MarketIndexModel> list;
    for (int i = 1; i <= Sectors; ++i) {
        MarketIndexModel m;
        m.id = i;
        m.index = QStringLiteral("Sector %1 SubIndex").arg(i);
        list.append(m);
    }
    return list;
}

void BM_BrokerHeatmap_PeriodFigures(benchmark::State &state)
{
    const QList<AccDistEntry> rows = periodOf(0);
    const auto map = subIndices();
    const auto sectors = sectorList();
    for (auto _ : state) {
        const QList<SectorBrokerAggregation> aggregates = heatmap::aggregate(rows, map, sectors);
        for (const SectorBrokerAggregation &s : aggregates) {
            benchmark::DoNotOptimize(heatmap::stocksOf(s));
            benchmark::DoNotOptimize(heatmap::sideBrokers(s, true));
            benchmark::DoNotOptimize(heatmap::sideBrokers(s, false));
        }
        benchmark::DoNotOptimize(heatmap::sectorMap(aggregates, QSizeF(620, 300)));
    }
}
BENCHMARK(BM_BrokerHeatmap_PeriodFigures)->Unit(benchmark::kMicrosecond);

// state.range(0): 1 puts a new period in each frame, 0 draws the shown one
// again (the cost of the frame itself).
void BM_BrokerHeatmap_DrawMapAndBars(benchmark::State &state)
{
    const bool changing = state.range(0) != 0;
    const auto map = subIndices();
    const auto sectors = sectorList();
    const QList<SectorBrokerAggregation> periods[2]
        = {heatmap::aggregate(periodOf(0), map, sectors), heatmap::aggregate(periodOf(37), map, sectors)};
    GadgetList<SectorBrokerAggregation> list {&SectorBrokerAggregation::sectorId};
    list.setRows(periods[0]);
    bench::OffscreenFrame frame;
    frame.show(R"(
        import QtQuick
        import Tessaron.Desk
        import Tessaron.BrokerHeatmap
        Rectangle {
            id: root
            property var model: null
            HeatmapOverviewRows { id: rows; sectors: root.model; mapSize: Qt.size(620, 300); dark: DeskPalette.isDark }
            color: DeskPalette.background
            Row {
                spacing: 16
                HeatmapSectorMap { width: 620; height: 300; tiles: rows.tiles }
                HeatmapNetFlowBars { width: 520; height: 300; sectors: rows.byNet; scale: rows.barScale }
            }
        })",
        "HeatmapMapAndBars.qml", QSize(1180, 320),
        {{QStringLiteral("model"), QVariant::fromValue(static_cast<QObject *>(&list))}});
    // The window's first expose draws it once more: taken here, so that the
    // timed frames are a shown window's.
    benchmark::DoNotOptimize(frame.window().grabWindow());
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(frame.window().grabWindow());
    bench::FrameTimes times;
    for (auto _ : state) {
        times.time([&] {
            if (changing) {
                list.setRows(periods[(times.count() + 1) % 2]);
                QCoreApplication::processEvents(); // the event loop's turn before the frame
            }
            benchmark::DoNotOptimize(frame.window().grabWindow());
        });
    }
    times.report(state, 4);
}
BENCHMARK(BM_BrokerHeatmap_DrawMapAndBars)->Arg(1)->Arg(0)->Iterations(60)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv, loadAppFonts);
}
