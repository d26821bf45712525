#include "../offscreenbenchmain.h"
#include "../offscreenframe.h"
#include "core/state/gadgetlist.h"
#include "features/broker_accumulation/accdisttable.h"

#include "core/ui/appfonts.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

// Scrolling the accumulation table with 2,000 loaded rows in a desktop-sized
// window, the frozen symbol column and the data rows moving together, one
// drawn frame per wheel notch (goal: every frame within 16 ms; the counters
// give the slowest and the mean frame of a pass, and the frames over 16 ms;
// BENCH_SLOW_FRAMES=1 prints where each of those was).
namespace {

using namespace tessaron;

QList<AccDistTableRow> loadedRows(int count)
{
    QList<AccDistTableRow> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        AccDistEntry entry;
        entry.symbol = QStringLiteral("SYM%1").arg(i % 250);
        entry.brokerId = QString::number(1 + i % 90);
        entry.brokerName = QStringLiteral("Broker House %1 Limited").arg(i % 90);
        entry.buyQty = 1000 + qint64(std::abs(std::sin(i * 0.7)) * 900000);
        entry.sellQty = qint64(entry.buyQty * std::abs(std::cos(i * 0.3)) * 0.9);
        entry.buyAmt = double(entry.buyQty) * (300 + i % 40);
        entry.sellAmt = double(entry.sellQty) * (305 + i % 35);
        rows.append(accdisttable::rowOf(entry, AccDistTableKind::slow));
    }
    return rows;
}

class ScrollingAccDistTable {
public:
    explicit ScrollingAccDistTable(int rows)
    {
        m_list.setRows(loadedRows(rows));
        // The slow-accumulation page's columns and looks.
        m_frame.show(R"(
            import QtQuick
            import Tessaron.Theme
            import Tessaron.BrokerAccumulation
            Rectangle {
                property alias model: table.model
                property alias table: table
                color: AppColors.background
                AccDistTable {
                    id: table
                    anchors.fill: parent
                    headers: ["BROKER", "ACC. QNT", "ACC. AMT", "ACC. %", "AVG. RATE", "BUY QNT", "BUY AMT",
                        "SELL QNT", "SELL AMT"]
                    widths: [70, 75, 80, 70, 80, 75, 80, 75, 80]
                    looks: ["primary bold", "gain medium", "gain medium", "primary bold", "primary medium",
                        "secondary bold", "secondary bold", "secondary bold", "secondary bold"]
                    alignments: ["left", "right", "right", "right", "right", "right", "right", "right", "right"]
                    sortColumn: 2
                    showsMoreRow: true
                }
            })",
            "ScrollingAccDistTable.qml", QSize(1100, 700),
            {{QStringLiteral("model"), QVariant::fromValue(static_cast<QObject *>(&m_list))}});
        frame();
        m_view = m_frame.root()->findChild<QQuickItem *>(QStringLiteral("frozenColumn"));
        if (!m_view)
            qFatal("the table has no frozen column");
    }

    // Lays out and draws one frame, as the window would show it.
    void frame() { benchmark::DoNotOptimize(m_frame.window().grabWindow()); }
    QQuickItem *view() const { return m_view; }

private:
    GadgetList<AccDistTableRow> m_list {&AccDistTableRow::key};
    bench::OffscreenFrame m_frame;
    QQuickItem *m_view = nullptr;
};

// One pass from the top to the bottom in steps of a wheel notch (three rows).
void BM_AccDistTable_ScrollAllRows(benchmark::State &state)
{
    ScrollingAccDistTable page(int(state.range(0)));
    QQuickItem *view = page.view();
    const qreal notch = 3 * view->property("contentHeight").toReal() / qreal(state.range(0));
    bench::FrameTimes times;
    for (auto _ : state)
        bench::scrollToEndTimed(
            *view, notch, [&] { page.frame(); }, times);
    times.report(state);
}
BENCHMARK(BM_AccDistTable_ScrollAllRows)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv, loadAppFonts);
}
