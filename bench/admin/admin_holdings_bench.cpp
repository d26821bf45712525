#include "../offscreenbenchmain.h"
#include "../offscreenframe.h"
#include "core/ui/appfonts.h"
#include "features/admin_holdings/holdinglist.h"
#include "listedstocks.h"

#include <QQuickItem>

// The stock holdings page over every listed stock. Goals: a keystroke of the
// search filters the list within 1 ms; the list of fixed-height rows, built
// as they scroll into view, scrolls at most 16 ms a frame offscreen.
namespace {

using namespace tessaron;

// Typed a letter at a time, then erased: every step is one keystroke.
void BM_HoldingsSearch_OneKeystrokeFilters(benchmark::State &state)
{
    HoldingList list;
    list.setStocks(bench::listedStocks());
    QStringList steps;
    for (const QString &word : {QStringLiteral("hydropower"), QStringLiteral("sym12"), QStringLiteral("bank lim")}) {
        for (int n = 1; n <= word.size(); ++n)
            steps << word.left(n);
        for (int n = word.size() - 1; n >= 0; --n)
            steps << word.left(n);
    }
    bench::FrameTimes times;
    for (auto _ : state)
        for (const QString &step : steps)
            times.time([&] { list.setSearch(step); });
    times.report(state, 1);
    state.counters["stocks"] = 600;
}
BENCHMARK(BM_HoldingsSearch_OneKeystrokeFilters)->Iterations(3)->Unit(benchmark::kMillisecond);

// Scrolled 60 px a frame from the top to the end and back, as a wheel does.
void BM_HoldingsList_ScrolledOffscreen(benchmark::State &state)
{
    HoldingList list;
    list.setStocks(bench::listedStocks());
    bench::OffscreenFrame frame;
    frame.show(R"(
        import QtQuick
        import Tessaron.Theme
        import Tessaron.AdminHoldings
        Rectangle {
            property var rows
            color: AppColors.background
            ListView {
                objectName: "list"
                anchors.fill: parent
                anchors.margins: 16
                reuseItems: true
                model: parent.rows
                delegate: HoldingRow { width: ListView.view.width }
            }
        })",
        "HoldingsList.qml", QSize(412, 915),
        {{QStringLiteral("rows"), QVariant::fromValue(static_cast<QObject *>(&list))}});
    QQuickItem *view = frame.find(QStringLiteral("list"));
    const auto scrollPass
        = [&](const std::function<void()> &eachFrame) { bench::scrollDownAndBack(*view, 60, eachFrame); };
    scrollPass([&] { frame.draw(); });
    bench::FrameTimes times;
    for (auto _ : state)
        scrollPass([&] { times.time([&] { frame.draw(); }); });
    times.report(state);
}
BENCHMARK(BM_HoldingsList_ScrolledOffscreen)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv, loadAppFonts);
}
