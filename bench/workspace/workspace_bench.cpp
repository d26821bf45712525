#include "../offscreenbenchmain.h"
#include "core/base/clock.h"
#include "core/storage/preferences.h"
#include "features/workspace/workspacestore.h"
#include "features/workspace/wssplitmath.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// Four panes, two charts linked green: a published symbol reaches both
// charts and what the page reads of them (goal: well inside one frame,
// under 1 ms); one divider drag step with the arrangement the grid reads
// (goal: under 4 ms, the frame budget of a drag).
namespace {

using namespace tessaron;

struct Fixture {
    QTemporaryDir dir;
    Preferences prefs {dir.filePath(QStringLiteral("prefs.ini"))};
    SystemClock clock;
    DeskWorkspaceNotifier store {prefs, clock, [] { return QStringLiteral("bench"); }};

    Fixture()
    {
        store.ensureLoaded();
        const QList<WsPane> panes = store.book().active().panes;
        store.replacePane(panes[3].id, WsPane::chart(QStringLiteral("ADBL"), WsLink::green));
    }
};

void BM_PublishToTwoLinkedCharts(benchmark::State &state)
{
    Fixture fixture;
    const QStringList symbols {QStringLiteral("NABIL"), QStringLiteral("HIDCL")};
    int i = 0;
    for (auto _ : state) {
        fixture.store.publish(WsLink::green, symbols[i++ % 2]);
        benchmark::DoNotOptimize(fixture.store.activeMap());
    }
}
BENCHMARK(BM_PublishToTwoLinkedCharts)->Unit(benchmark::kMicrosecond);

void BM_DividerDragStep(benchmark::State &state)
{
    QList<double> fractions {0.5, 0.5};
    double delta = 1;
    for (auto _ : state) {
        delta = -delta;
        if (const auto next = wsDragFractions(fractions, 0, delta, 1388))
            fractions = *next;
        benchmark::DoNotOptimize(wsArrangementTree(WsLayout::grid4, false, {{QStringLiteral("grid4/r"), fractions}}));
    }
}
BENCHMARK(BM_DividerDragStep)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv);
}
