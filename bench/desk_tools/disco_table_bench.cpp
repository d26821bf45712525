/*
 * Measures how long a table takes to refit its columns and redraw when its width changes. The QML
 * text below is shown in an offscreen frame with generated rows, and a resize helper changes the
 * width and draws at once. The helper first walks through the widths untimed, then the loop runs
 * it again inside FrameTimes, which reports the frames.
 */
#include "../offscreenbenchmain.h"
#include "../offscreenframe.h"

#include "core/ui/appfonts.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantList>
#include <QVariantMap>

#include <benchmark/benchmark.h>

// A discovery table of 300 rows and ten candidate columns: each step resizes
// the window across the widths where columns drop or come back, and the
// table fits its columns again and draws (goal: every frame within 16 ms;
// the first pass, which makes each column's cells once, is not timed).
namespace {

using namespace tessaron;

// The rows depend only on i, so each run shows the same table. For i = 1, a is 7919, which gives
// ltp 791.9, change -3.23 and score 19.
QVariantList discoRows(int count)
{
    QVariantList rows;
    for (int i = 0; i < count; ++i) {
        // 7919 and 9973 share no factor, so a differs for each i below 9973 and the symbols do not
        // repeat. The products are plain int: i * 104729 below would overflow from i = 20,506 on,
        // far above the 300 rows used.
        const int a = (i * 7919) % 9973;
        rows.append(QVariantMap {{QStringLiteral("symbol"), QStringLiteral("S%1").arg(a, 5, 36)},
            {QStringLiteral("name"), QStringLiteral("Company %1 Limited").arg(a)},
            {QStringLiteral("sector"), i % 3 == 0 ? QStringLiteral("Commercial Banks") : QStringLiteral("Hydro Power")},
            {QStringLiteral("ltp"), a / 10.0}, {QStringLiteral("change"), ((i * 104729) % 2001 - 1000) / 100.0},
            {QStringLiteral("score"), a % 100}, {QStringLiteral("turnover"), a * 123456.0},
            {QStringLiteral("trades"), a * 3}, {QStringLiteral("volume"), a * 977.0}});
    }
    return rows;
}

// The columns binding reads panel.innerWidth, so a change of width runs DiscoKit.fit again over
// the same ten candidates, which are created once and not per fit. Five of them, Sector, Driver,
// Turnover, Trades and Vol, set a priority. rows is an alias on the root item so that the
// benchmark can hand in the data when it shows the text.
const char *const tableQml = R"(
    import QtQuick
    import Tessaron.Core
    import Tessaron.Desk
    import Tessaron.Discovery
    Rectangle {
        property alias rows: model.rows
        color: DeskPalette.background
        DiscoListModel { id: model }
        readonly property list<QtObject> candidates: [
            DiscoCol { column: DeskColumn { label: "#"; width: 34
                cell: Component { DiscoRank { required property var row; rank: 1 } } } },
            DiscoCol { minWidth: 140; column: DeskColumn { label: "Stock"; flex: 3; cellFills: true
                cell: Component { DiscoStockCell { required property var row; symbol: row.symbol; name: row.name } } } },
            DiscoCol { priority: 6; column: DeskColumn { label: "Sector"; width: 116
                cell: Component { DeskCellText { required property var row; text: DeskFormat.deskSectorName(row.sector, true) } } } },
            DiscoCol { column: DeskColumn { label: "LTP"; width: 88; numeric: true
                cell: Component { DeskCellText { required property var row; text: DeskFormat.price(row.ltp); style: DeskText.number } } } },
            DiscoCol { column: DeskColumn { label: "Change"; width: 88; numeric: true
                cell: Component { DeskChangePill { required property var row; value: row.change; compact: true } } } },
            DiscoCol { column: DeskColumn { label: "Score"; width: 124; numeric: true; cellFills: true
                cell: Component { DiscoScoreCell { required property var row; width: parent ? parent.width : 0; score: row.score } } } },
            DiscoCol { priority: 5; column: DeskColumn { label: "Driver"; width: 104
                cell: Component { DeskCellText { required property var row; text: "Volume" } } } },
            DiscoCol { priority: 2; column: DeskColumn { label: "Turnover"; width: 108; numeric: true
                cell: Component { DeskCellText { required property var row; text: DeskFormat.rupees(row.turnover); style: DeskText.number } } } },
            DiscoCol { priority: 3; column: DeskColumn { label: "Trades"; width: 80; numeric: true
                cell: Component { DeskCellText { required property var row; text: DeskFormat.whole(row.trades); style: DeskText.number } } } },
            DiscoCol { priority: 4; column: DeskColumn { label: "Vol"; width: 84; numeric: true
                cell: Component { DeskCellText { required property var row; text: DeskFormat.compact(row.volume); style: DeskText.number } } } }
        ]
        DiscoTablePanel {
            id: panel
            anchors.fill: parent
            anchors.margins: 16
            DeskTable {
                anchors.fill: parent
                model: model
                columns: DiscoKit.fit(candidates, panel.innerWidth)
                rowHeight: 44
                rowBackground: DeskPalette.surface
                rowTap: row => {}
                isSelected: row => false
            }
        }
    })";

// Widths across every drop: all ten columns, then one to five fewer.
const int widths[] = {1100, 940, 820, 720, 640, 560, 640, 720, 820, 940};

void BM_DiscoTable_RefitOnResize(benchmark::State &state)
{
    bench::OffscreenFrame frame;
    frame.show(
        tableQml, "DiscoTable.qml", QSize(widths[0], 800), {{QStringLiteral("rows"), discoRows(int(state.range(0)))}});
    frame.draw();
    // One pass through every width first: a column's cells are made the
    // first time it shows and kept for its next showing, and the table was
    // first drawn at its widest.
    const auto resize = [&](int width) {
        // The panel is anchored to the root item, so its width follows the root and not the
        // window. Both are set before the draw, so that the timed draw includes the refit.
        frame.window().resize(width, 800);
        frame.root()->setWidth(width);
        frame.draw();
    };
    for (const int width : widths)
        resize(width);
    bench::FrameTimes times;
    int step = 0;
    for (auto _ : state) {
        // Walks the list in a circle: with 60 iterations each of its ten entries comes up six
        // times. The list goes down and up again, so the wrap from 940 to 1100 is no jump across
        // several stages.
        const int width = widths[++step % std::size(widths)];
        times.time([&] { resize(width); });
    }
    times.report(state, 16);
}
// The fixed count keeps to whole rounds of the ten entries; a count chosen by the library could
// weight some widths more than others.
BENCHMARK(BM_DiscoTable_RefitOnResize)->Arg(300)->Iterations(60)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv, loadAppFonts);
}
