/*
 * Times what a user does to a broker table: a BrokerToolTable binds a GadgetList of made-up rows
 * as the model of a QML table in an offscreen window. Three of the benchmarks drive that page:
 * tapHeader() calls into the table's rows object, view() hands out the list to scroll, and frame()
 * forces a draw by grabbing the window. The page is built, filled and drawn once before the timed
 * loop, so its setup stays out of the results. The search benchmark needs no window: it filters a
 * broker list and puts the matches in a GadgetList.
 */
#include "../offscreenbenchmain.h"
#include "../offscreenframe.h"
#include "core/state/gadgetlist.h"
#include "features/broker_focus/brokerfocus.h"
#include "market/models/accdistentry.h"

#include "core/ui/appfonts.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

// The desktop broker tools' table with 2,000 accumulation rows in a
// desktop-sized window, with the tool's columns and cells: a header click
// re-sorting every row by a computed key and drawing the frame (goal: 10 ms),
// one pass through all rows a wheel notch a frame (goal: every frame within
// 16 ms), and a keystroke in the broker search over 2,000 brokers (goal:
// within one frame).
namespace {

using namespace tessaron;

// Symbols repeat after 250 rows and broker ids after 90, so a pair of both comes back only after
// 2,250 rows, their least common multiple. Up to that count the keys of m_list are unique: row 0
// is SYM0|1 and row 250 is SYM0|71. A larger count would bring duplicate keys.
QList<AccDistEntry> entries(int count)
{
    QList<AccDistEntry> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        AccDistEntry entry;
        entry.symbol = QStringLiteral("SYM%1").arg(i % 250);
        entry.brokerId = QString::number(1 + i % 90);
        entry.brokerName = QStringLiteral("Broker House %1 Pvt. Ltd.").arg(i);
        // Sine and cosine of the index leave the rows unsorted, yet the same on each run. Buys lie
        // between 1,000 and 901,000, and the factor 0.9 keeps sells below them. Row 0 buys 1,000
        // and sells 900, for amounts of 300,000 and 274,500, so its key in the "Acc. amount"
        // column is 25,500.
        entry.buyQty = 1000 + qint64(std::abs(std::sin(i * 0.7)) * 900000);
        entry.sellQty = qint64(double(entry.buyQty) * std::abs(std::cos(i * 0.3)) * 0.9);
        entry.buyAmt = double(entry.buyQty) * (300 + i % 40);
        entry.sellAmt = double(entry.sellQty) * (305 + i % 35);
        rows.append(entry);
    }
    return rows;
}

class BrokerToolTable {
public:
    explicit BrokerToolTable(int rows)
    {
        // The list is filled before the scene exists, so the table starts with its full model and
        // no later insertion reaches the timed loops.
        m_list.setRows(entries(rows));
        QQuickItem *root = m_frame.show(R"(
            import QtQuick
            import Tessaron.Core
            import Tessaron.Desk
            import Tessaron.BrokerFlow
            Rectangle {
                property alias model: table.model
                property alias table: table
                color: DeskPalette.background
                DeskTableSurface {
                    anchors.fill: parent
                    DeskTable {
                        id: table
                        rowHeight: 40
                        rowTap: row => {}
                        columns: [
                            DeskColumn { label: "Stock"; width: 84; sortRole: "symbol"
                                cell: Component { DeskCellText { required property var row; text: row.symbol; style: DeskText.title } } },
                            DeskColumn { label: "Broker"; flex: 3; sortKey: row => parseInt(row.brokerId, 10) || 0
                                cell: Component { Item { required property var row
                                    DeskBrokerNumberChip { id: chip; anchors.verticalCenter: parent.verticalCenter; number: parent.row.brokerId }
                                    AppText { anchors.left: chip.right; anchors.leftMargin: 8; anchors.right: parent.right
                                        anchors.verticalCenter: parent.verticalCenter; elide: Text.ElideRight
                                        text: BrokerFlowKit.shortName(parent.row.brokerName); style: DeskText.label } } } },
                            DeskColumn { label: "Acc. qty"; width: 92; numeric: true; sortKey: row => Math.abs(row.buyQty - row.sellQty)
                                cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight
                                    text: DeskFormat.whole(Math.abs(row.buyQty - row.sellQty)); style: DeskText.number.color(DeskPalette.gain) } } },
                            DeskColumn { label: "Acc. amount"; width: 104; numeric: true; sortKey: row => Math.abs(row.buyAmt - row.sellAmt)
                                cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight
                                    text: DeskFormat.rupees(Math.abs(row.buyAmt - row.sellAmt)); style: DeskText.number.color(DeskPalette.gain) } } },
                            DeskColumn { label: "Acc. %"; width: 72; numeric: true; sortKey: row => row.accPercent
                                cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight
                                    text: DeskFormat.percent(row.accPercent, 2, false); style: DeskText.number } } },
                            DeskColumn { label: "Buy qty"; width: 84; numeric: true; sortRole: "buyQty"
                                cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight
                                    text: DeskFormat.whole(row.buyQty); style: DeskText.numberSmall } } },
                            DeskColumn { label: "Buy amt"; width: 96; numeric: true; sortRole: "buyAmt"
                                cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight
                                    text: DeskFormat.rupees(row.buyAmt); style: DeskText.numberSmall } } },
                            DeskColumn { label: "Sell qty"; width: 84; numeric: true; sortRole: "sellQty"
                                cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight
                                    text: DeskFormat.whole(row.sellQty); style: DeskText.numberSmall } } },
                            DeskColumn { label: "Sell amt"; width: 96; numeric: true; sortRole: "sellAmt"
                                cell: Component { DeskCellText { required property var row; horizontalAlignment: Text.AlignRight
                                    text: DeskFormat.rupees(row.sellAmt); style: DeskText.numberSmall } } }
                        ]
                    }
                }
            })",
            "BrokerToolTable.qml", QSize(1180, 760),
            {{QStringLiteral("model"), QVariant::fromValue(static_cast<QObject *>(&m_list))}});
        // Lays the table out and takes the cost of the first draw here, before a benchmark starts
        // its timer.
        frame();
        // The scene's root exposes the table through an alias; the scrolling list and the object
        // that handles header taps are then read from the table's own properties. These names are
        // looked up at run time, so renaming one in QML is not caught by the compiler.
        m_table = root->property("table").value<QQuickItem *>();
        m_view = m_table->property("list").value<QQuickItem *>();
        m_rows = m_table->property("rows").value<QObject *>();
    }

    // Lays out and draws one frame, as the window would show it.
    void frame() { benchmark::DoNotOptimize(m_frame.window().grabWindow()); }
    QQuickItem *view() const { return m_view; }
    // Found by name at run time, so the argument type has to match the QML side. For an object of
    // the calling thread the call is direct: it has returned before a following frame() starts.
    void tapHeader(int column) { QMetaObject::invokeMethod(m_rows, "tapHeader", Q_ARG(int, column)); }

private:
    // Declared before m_frame and so destroyed after it: the model outlives the scene that is
    // bound to it.
    GadgetList<AccDistEntry> m_list {[](const AccDistEntry &entry) { return entry.symbol + u'|' + entry.brokerId; }};
    bench::OffscreenFrame m_frame;
    // This and the two pointers below point into the scene and are not deleted here.
    QQuickItem *m_table = nullptr;
    QQuickItem *m_view = nullptr;
    QObject *m_rows = nullptr;
};

// A click on "Acc. amount" (a computed key): every row re-sorted, the frame drawn.
void BM_BrokerToolTable_SortComputedColumn(benchmark::State &state)
{
    BrokerToolTable page(int(state.range(0)));
    double slowest = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // Columns count from 0: Stock, Broker, Acc. qty, then Acc. amount at 3. Its sortKey is a
        // JavaScript function of the row, whereas a column with a sortRole names a field.
        page.tapHeader(3);
        page.frame();
        // Nanoseconds to milliseconds, covering both the tap and the draw: 8,000,000 ns count as
        // 8. The maximum is taken over all iterations, since the mean that the library reports
        // would hide a single slow click.
        slowest = std::max(slowest, timer.nsecsElapsed() / 1e6);
    }
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_BrokerToolTable_SortComputedColumn)->Arg(2000)->Iterations(20)->Unit(benchmark::kMillisecond);

// The same click without the frame: the re-sort alone.
void BM_BrokerToolTable_SortOnly(benchmark::State &state)
{
    BrokerToolTable page(int(state.range(0)));
    // No frame is drawn in this loop, so subtracting its time from that of the benchmark above
    // gives roughly what the drawing adds.
    for (auto _ : state)
        page.tapHeader(3);
}
BENCHMARK(BM_BrokerToolTable_SortOnly)->Arg(2000)->Iterations(20)->Unit(benchmark::kMillisecond);

// One pass from the top to the bottom in steps of a wheel notch (three rows).
void BM_BrokerToolTable_ScrollAllRows(benchmark::State &state)
{
    BrokerToolTable page(int(state.range(0)));
    QQuickItem *view = page.view();
    bench::FrameTimes times;
    // The step of 120 is three rows at the rowHeight of 40 set in the scene, and has to change
    // with it. The 2,000 rows are 80,000 high, so a pass takes somewhere around 660 frames.
    for (auto _ : state)
        bench::scrollToEndTimed(
            *view, 120, [&] { page.frame(); }, times);
    times.report(state);
}
// One iteration is already a whole pass of several hundred frames; the figures per frame come from
// the counters that times.report() sets.
BENCHMARK(BM_BrokerToolTable_ScrollAllRows)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);

// A keystroke in the broker search: the kept brokers of 2,000 by name or number.
void BM_BrokerSearch_Keystroke(benchmark::State &state)
{
    QList<BrokerModel> brokers;
    for (int i = 0; i < state.range(0); ++i) {
        BrokerModel broker;
        // Codes run from 1 while the names count from 0, so broker 1 is "Broker House 0". The
        // codes are unique, as the key of the list below needs.
        broker.memberCode = i + 1;
        broker.name = QStringLiteral("Broker House %1 Securities Pvt. Ltd.").arg(i);
        brokers.append(broker);
    }
    GadgetList<BrokerModel> shown {&BrokerModel::memberCode};
    const QStringList typed {QStringLiteral("1"), QStringLiteral("15"), QStringLiteral("house 1"), QString()};
    int step = 0;
    // The texts take turns, the fifth iteration starting again with the first, so the reported
    // time is a mean over all four. It covers the filtering and the replacing of the rows that the
    // previous text left.
    for (auto _ : state)
        shown.setRows(brokerfocus::matching(brokers, typed[step++ % typed.size()]));
}
BENCHMARK(BM_BrokerSearch_Keystroke)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv, loadAppFonts);
}
