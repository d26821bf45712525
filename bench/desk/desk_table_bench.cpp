#include "../offscreenbenchmain.h"
#include "../offscreenframe.h"
#include "core/state/gadgetlist.h"
#include "kits/desk/deskcolumn.h"
#include "kits/desk/desktablerows.h"

#include "core/ui/appfonts.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

// The desk table: a header click re-sorting a 2,000-row stock list (goal:
// under 10 ms), and a scroll through all 2,000 rows in a desktop-sized
// window, one drawn frame per step (goal: every frame within 16 ms; the
// counters give the slowest and the mean frame of a pass).
namespace {

using namespace tessaron;

// The machine is shared: the fastest repetition is the steadiest figure.
double fastest(const std::vector<double> &times)
{
    return *std::min_element(times.begin(), times.end());
}

struct BenchQuote {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QVariant ltp MEMBER ltp)
    Q_PROPERTY(double change MEMBER change)

public:
    QString symbol;
    QVariant ltp; // missing for every tenth row
    double change = 0;

    bool operator==(const BenchQuote &) const = default;
};

QList<BenchQuote> quotes(int count)
{
    QList<BenchQuote> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int a = (i * 7919) % 9973;
        rows.append({QStringLiteral("S%1").arg(a, 5, 36), i % 10 == 9 ? QVariant() : QVariant(a / 10.0),
            ((i * 104729) % 2001 - 1000) / 100.0});
    }
    return rows;
}

// A header click on a column: the direction flips and every row is re-sorted
// from the list model, as the table does on every build.
void headerClick(benchmark::State &state, bool numeric, const char *role)
{
    GadgetList<BenchQuote> list(&BenchQuote::symbol);
    list.setRows(quotes(int(state.range(0))));
    DeskColumn column;
    column.setNumeric(numeric);
    column.setSortRole(QString::fromLatin1(role));
    DeskTableRows rows;
    rows.setColumns({&column});
    rows.setSource(&list);
    rows.setInitialSortColumn(0);
    rows.componentComplete();
    for (auto _ : state)
        rows.tapHeader(0);
}

void BM_DeskTable_SortNumericColumn(benchmark::State &state)
{
    headerClick(state, true, "ltp");
}
BENCHMARK(BM_DeskTable_SortNumericColumn)->Arg(2000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

void BM_DeskTable_SortTextColumn(benchmark::State &state)
{
    headerClick(state, false, "symbol");
}
BENCHMARK(BM_DeskTable_SortTextColumn)->Arg(2000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

// A desktop page showing a scrolling 2,000-row table: text and number cells,
// a signed change in its colour.
class ScrollingTable {
public:
    explicit ScrollingTable(int rows)
    {
        m_list.setRows(quotes(rows));
        QQuickItem *root = m_frame.show(R"(
            import QtQuick
            import Tessaron.Core
            import Tessaron.Desk
            Rectangle {
                property alias model: table.model
                property alias table: table
                color: DeskPalette.background
                DeskTable {
                    id: table
                    anchors.fill: parent
                    rowHeight: 40
                    shrinkWrap: false
                    showHeader: true
                    horizontalPadding: 12
                    initialSortColumn: 1
                    initialAscending: false
                    rowTap: row => {}
                    columns: [
                        DeskColumn { label: "Symbol"; role: "symbol"; sortRole: "symbol" },
                        DeskColumn { label: "LTP"; width: 110; numeric: true; sortRole: "ltp"
                            cell: Component { AppText { required property var row
                                text: row.ltp === undefined ? "-" : Number(row.ltp).toFixed(2)
                                style: DeskText.number } } },
                        DeskColumn { label: "Change"; width: 110; numeric: true; sortRole: "change"
                            cell: Component { AppText { required property var row
                                text: (row.change > 0 ? "+" : "") + row.change.toFixed(2) + "%"
                                style: DeskText.numberSmall.color(DeskPalette.tones.change(row.change)) } } },
                        DeskColumn { label: "Note"; flex: 2; role: "symbol" }
                    ]
                }
            })",
            "ScrollingTable.qml", QSize(1100, 700),
            {{QStringLiteral("model"), QVariant::fromValue(static_cast<QObject *>(&m_list))}});
        frame();
        m_view = root->property("table").value<QQuickItem *>()->property("list").value<QQuickItem *>();
    }

    // Lays out and draws one frame, as the window would show it.
    void frame() { benchmark::DoNotOptimize(m_frame.window().grabWindow()); }
    QQuickItem *view() const { return m_view; }

private:
    GadgetList<BenchQuote> m_list {&BenchQuote::symbol};
    bench::OffscreenFrame m_frame;
    QQuickItem *m_view = nullptr;
};

// One pass from the top to the bottom in steps of a wheel notch (three rows).
void BM_DeskTable_ScrollAllRows(benchmark::State &state)
{
    ScrollingTable page(int(state.range(0)));
    QQuickItem *view = page.view();
    bench::FrameTimes times;
    for (auto _ : state)
        bench::scrollToEndTimed(
            *view, 120, [&] { page.frame(); }, times);
    times.report(state);
}
BENCHMARK(BM_DeskTable_ScrollAllRows)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv, loadAppFonts);
}

#include "desk_table_bench.moc"
