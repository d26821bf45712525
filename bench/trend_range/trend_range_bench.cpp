/*
 * Times redraws of the strong trend run chart and its desk table on made-up stocks served from
 * memory. strongBenchRow builds one stock's JSON; the chart cases turn it straight into a
 * StrongRow, while the table case receives it through InstantStrong and the notifier inside a
 * ScanAnswer. All three cases share strongFramePasses, which splits a pass into a state change and
 * a draw. Setup stays ahead of the timed loop. Going over a goal fails nothing and shows only in
 * the counters.
 */
#include "../offscreenbenchmain.h"
#include "../offscreenframe.h"
#include "core/ui/appfonts.h"
#include "features/strong_trend/strongchart.h"
#include "features/strong_trend/strongnotifier.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

// The strong trend scanner's hot paths. Goals: every frame of the run chart
// over six months of candles within 4 ms, and switching the desk table to
// the other class of the held answer within one 16 ms frame.
namespace {

using namespace tessaron;

// A run of `pivots` highs and lows, one every ten days from 1 July 2025.
QJsonObject strongBenchRow(int i, bool up, int pivots)
{
    // Highs fall on day 20p and lows ten days later, so with 6 pivots the last low is on 19
    // October, inside the chart cases' candles (2 June to 24 November).
    QJsonArray highs, lows;
    for (int p = 0; p < pivots; ++p) {
        // Both sides move 12 points a pivot, so each swing passes the one before. For i = 1 going
        // up, the highs run 501, 513, 525 and the lows 471, 483, 495; the i % 7 and i % 5 terms
        // shift a whole run without bending it.
        const double step = up ? 12.0 * p : -12.0 * p;
        highs.append(QJsonObject {
            {"date", QDate(2025, 7, 1).addDays(20 * p).toString(Qt::ISODate)}, {"price", 500 + step + i % 7}});
        lows.append(QJsonObject {
            {"date", QDate(2025, 7, 11).addDays(20 * p).toString(Qt::ISODate)}, {"price", 470 + step + i % 5}});
    }
    // The counts are pivots - 1 because the first pivot has no earlier one to rise or fall from.
    // The letter in the symbol, as in SU0007 and SD0007, keeps the two classes from sharing a
    // stock.
    return {{"symbol", QStringLiteral("S%1%2").arg(up ? "U" : "D").arg(i, 4, 10, QLatin1Char('0'))},
        {"companyName", QStringLiteral("Company %1 Limited").arg(i)}, {"sector", "Hydro Power"},
        {"trend", up ? "strongUptrend" : "strongDowntrend"}, {"ltp", 520.5 + i}, {"changePct", (i % 40 - 20) / 10.0},
        {up ? "risingHighs" : "fallingHighs", pivots - 1}, {up ? "risingLows" : "fallingLows", pivots - 1},
        {"highRunMovePct", up ? 9.5 : -9.5}, {"lowRunMovePct", up ? 7.1 : -7.1}, {"distanceToLastHighPct", -1.5},
        {"distanceToLastLowPct", 4.2}, {"highRun", highs}, {"lowRun", lows}};
}

// Gives each class the same number of stocks, so a switch swaps one full table for another of
// equal length. Runs have 3 to 6 pivots, repeating every four rows.
ScanAnswer strongBenchAnswer(int rows)
{
    QJsonArray up, down;
    for (int i = 0; i < rows; ++i) {
        up.append(strongBenchRow(i, true, 3 + i % 4));
        down.append(strongBenchRow(i, false, 3 + i % 4));
    }
    return ScanAnswer::fromJson(
        QJsonObject {{"counts", QJsonObject {{"strongUptrend", rows}, {"strongDowntrend", rows}}},
            {"lists", QJsonObject {{"strongUptrend", up}, {"strongDowntrend", down}}}, {"date", "2025-12-04"}});
}

// Answers without awaiting anything, so no network delay enters the run. The query is ignored:
// every scan returns m_rows stocks in both classes.
class InstantStrong : public StrongTrendRepository {
public:
    explicit InstantStrong(int rows) : m_rows(rows) { }
    QCoro::Task<ScanDiscovery> fetchDiscovery() override { co_return ScanDiscovery(); }
    QCoro::Task<ScanAnswer> scan(StrongQuery) override { co_return strongBenchAnswer(m_rows); }

private:
    int m_rows;
};

// Calls step and then frame once per iteration on one running timer, so the time read after step
// is part of the whole. If step ends at 1 ms and the frame at 3 ms, the pass counts as 1 ms of
// update and 2 ms of draw. step gets the pass number, from 0, to vary its change.
template <typename Step, typename Frame>
void strongFramePasses(benchmark::State &state, Step step, Frame frame, double goalMs)
{
    double slowest = 0, total = 0, update = 0;
    int passes = 0, over = 0, overDisplay = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        step(passes);
        const double stepMs = timer.nsecsElapsed() / 1e6;
        frame();
        const double ms = timer.nsecsElapsed() / 1e6;
        slowest = std::max(slowest, ms);
        // The comparison adds 0 or 1; a frame of exactly goalMs is not over.
        over += ms > goalMs;
        overDisplay += ms > bench::DisplayFrameMs;
        total += ms;
        update += stepMs;
        ++passes;
    }
    // Avoids a division by zero when the loop ran no pass.
    const double n = std::max(passes, 1);
    state.counters["slowest_frame_ms"] = slowest;
    state.counters["mean_frame_ms"] = total / n;
    state.counters["mean_update_ms"] = update / n;
    state.counters["mean_draw_ms"] = (total - update) / n;
    state.counters["goal_ms"] = goalMs;
    state.counters["frames_over_goal"] = over;
    state.counters[bench::OverDisplayFrame] = overDisplay;
}

// Six months of daily candles (126 sessions) with 12 swings, at the size of
// the desk's run dialog; each pass one animation frame, then the settled chart.
void BM_StrongRunChart_Frame(benchmark::State &state)
{
    QList<StrongCandle> candles;
    for (int i = 0; i < 126; ++i) {
        const double close = 480 + i * 0.6 + 15 * std::sin(i / 5.0);
        // Whole-number i * 7 / 5 puts five candles in every seven days, at offsets 0, 1, 2, 4, 5,
        // then 7, so no two share a date.
        candles.append({QDate(2025, 6, 2).addDays(i * 7 / 5), close - 2, close + 4, close - 5, close});
    }
    QQuickWindow window;
    window.resize(744, 256);
    // Keep the chart declared after the window: it is then destroyed first, while its parent item
    // still exists.
    StrongRunChart chart(window.contentItem());
    chart.setSize(QSizeF(744, 256));
    chart.setRow(QVariant::fromValue(StrongRow(strongBenchRow(1, true, 6))));
    chart.setCandles(candles);
    window.show();
    benchmark::DoNotOptimize(window.grabWindow()); // the first frame builds the scene
    const bool settled = state.range(0) == 1;
    // Progress changes on every pass, so each frame has something new to draw. The settled case
    // swaps 0.999 and 1.0; the other climbs from 0.025 to 1.0 in 40 passes and starts again, three
    // times in 120 iterations.
    strongFramePasses(
        state, [&](int pass) { chart.setProgress(settled ? (pass % 2 ? 1.0 : 0.999) : (pass % 40 + 1) / 40.0); },
        [&] { benchmark::DoNotOptimize(window.grabWindow()); }, 4);
}
BENCHMARK(BM_StrongRunChart_Frame)->Arg(0)->Arg(1)->Iterations(120)->Unit(benchmark::kMillisecond);

// The painting alone, into an image of the same size: what the chart itself costs of a frame.
void BM_StrongRunChart_PaintOnly(benchmark::State &state)
{
    QList<StrongCandle> candles;
    for (int i = 0; i < 126; ++i) {
        const double close = 480 + i * 0.6 + 15 * std::sin(i / 5.0);
        candles.append({QDate(2025, 6, 2).addDays(i * 7 / 5), close - 2, close + 4, close - 5, close});
    }
    // With no parent or window, paint is called by hand below and no window grab enters the
    // figure.
    StrongRunChart chart;
    chart.setSize(QSizeF(744, 256));
    chart.setRow(QVariant::fromValue(StrongRow(strongBenchRow(1, true, 6))));
    chart.setCandles(candles);
    chart.setProgress(1);
    QImage image(744, 256, QImage::Format_ARGB32_Premultiplied);
    // Clearing counts as the update and painting as the draw, so mean_draw_ms is the chart's own
    // cost. The image is reused; without the clear each pass would paint over the last.
    strongFramePasses(
        state, [&](int) { image.fill(Qt::transparent); },
        [&] {
            QPainter painter(&image);
            chart.paint(&painter);
        },
        4);
}
BENCHMARK(BM_StrongRunChart_PaintOnly)->Iterations(120)->Unit(benchmark::kMillisecond);

// The desk table over a held answer; a pass switches the class on view.
void BM_Strong_ClassSwitchRedrawsTheTable(benchmark::State &state)
{
    InstantStrong repository(int(state.range(0)));
    StrongTrendNotifier notifier(repository);
    QCoreApplication::processEvents(); // the discovery, then the first scan
    // Stops the run here, since a table that is empty or short would give a figure for the wrong
    // amount of work.
    if (notifier.strongRows()->size() != state.range(0))
        qFatal("the first scan did not fill the table");
    bench::OffscreenFrame frame;
    // The table's model and the column labels (HH and HL, or LH and LL) are bound to the notifier,
    // so a pass needs no call into QML.
    frame.show(R"(
        import QtQuick
        import Tessaron.Desk
        import Tessaron.ScannerKit
        import Tessaron.StrongTrend
        Rectangle {
            id: page
            property var notifier
            readonly property bool isUp: notifier ? notifier.activeSignal === "strongUptrend" : true
            color: DeskPalette.background
            DeskTable {
                anchors.fill: parent
                model: page.notifier ? page.notifier.rows : null
                rowHeight: 44
                horizontalPadding: 12
                rowBackground: DeskPalette.background // as the scanner frame gives its card's
                columns: ScanKit.fitColumns(width, [stock, ltp, change, run, highs, lows, highMove, lowMove, lastHigh, lastLow, gap, sector])
            }
            DeskScanColumn { id: stock; kind: "stock"; priority: 0; nameOf: row => row.caption }
            DeskScanColumn { id: ltp; kind: "ltp"; priority: 0; role: "ltp" }
            DeskScanColumn { id: change; kind: "change"; priority: 1; role: "changePct" }
            DeskScanColumn {
                id: run; label: "Run"; width: 108; priority: 1; numeric: true
                cell: Component {
                    Item {
                        required property var row
                        implicitHeight: 44
                        StrongRunPreview {
                            anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                            width: 88; height: 24; row: parent.row; progress: 1
                            // From its row, as the page's Run column: a row waiting in the
                            // list's pool keeps its colour, so it does not paint again.
                            color: parent.row && parent.row.trend === "strongDowntrend" ? DeskPalette.loss
                                : parent.row && parent.row.isUp ? DeskPalette.gain : DeskPalette.textMuted
                        }
                    }
                }
            }
            DeskScanColumn { id: highs; kind: "number"; label: page.isUp ? "HH" : "LH"; width: 56; priority: 2; role: "highCount"; format: v => String(v) }
            DeskScanColumn { id: lows; kind: "number"; label: page.isUp ? "HL" : "LL"; width: 56; priority: 2; role: "lowCount"; format: v => String(v) }
            DeskScanColumn { id: highMove; kind: "number"; label: "High move"; width: 94; priority: 2; role: "highRunMovePct"; format: v => ScanKit.pct1(v) }
            DeskScanColumn { id: lowMove; kind: "number"; label: "Low move"; width: 94; priority: 3; role: "lowRunMovePct"; format: v => ScanKit.pct1(v) }
            DeskScanColumn { id: lastHigh; kind: "number"; label: page.isUp ? "Last HH" : "Last LH"; width: 92; priority: 3; small: true; value: row => row.lastHighPrice ?? null; format: v => ScanKit.price(v) }
            DeskScanColumn { id: lastLow; kind: "number"; label: page.isUp ? "Last HL" : "Last LL"; width: 92; priority: 3; small: true; value: row => row.lastLowPrice ?? null; format: v => ScanKit.price(v) }
            DeskScanColumn { id: gap; kind: "gap"; priority: 4 }
            DeskScanColumn { id: sector; kind: "text"; label: "Sector"; width: 130; flex: 0; priority: 4; role: "sector" }
        })",
        "StrongTable.qml", QSize(1180, 760),
        {{QStringLiteral("notifier"), QVariant::fromValue(static_cast<QObject *>(&notifier))}});
    benchmark::DoNotOptimize(frame.window().grabWindow());
    strongFramePasses(
        state,
        [&](int) {
            // Flips to the class not on view, so every pass is a real change; a fixed class would
            // change nothing from the second pass on.
            notifier.setActiveSignal(notifier.activeSignal() == strongUpClass ? strongDownClass : strongUpClass);
        },
        [&] { benchmark::DoNotOptimize(frame.window().grabWindow()); }, 16);
}
BENCHMARK(BM_Strong_ClassSwitchRedrawsTheTable)->Arg(50)->Arg(300)->Iterations(40)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Qt fonts need an application object and none exists yet, so the loading is handed over as a
    // callback.
    return tessaron::bench::runOffscreenBenchmarks(argc, argv, [] { loadAppFonts(); });
}
