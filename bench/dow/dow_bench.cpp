/*
 * Measures how long a desktop table takes to redraw after a switch, with made-up answers served
 * from memory. DowTable builds one notifier per kind over InstantDow, lets their scans finish and
 * loads a small QML page that binds to one notifier at a time. The benchmarks differ in the step
 * they hand to dowFramePasses: another kind, the next signal type, or the other break of the first
 * kind. Each pass runs that step and then grabs the window; building the table and its first frame
 * happen before the timed loop.
 */
#include "../offscreenbenchmain.h"
#include "../offscreenframe.h"
#include "core/ui/appfonts.h"
#include "features/dow_theory/downotifier.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

// The Dow desktop table's hot path. Goal: switching to a kind whose notifier
// already holds its answer (or to another signal type of the kind) redraws
// the table, with the kind's columns, within one 16 ms frame; the counters
// give the slowest and the mean of the passes.
namespace {

using namespace tessaron;

// One answer of a kind: `rows` rows for each of its four signal types.
ScanAnswer dowAnswer(DowKind kind, int rows)
{
    QJsonObject counts, lists;
    const QStringList types = dowSignalTypes(kind);
    for (int t = 0; t < types.size(); ++t) {
        QJsonArray list;
        // With 50 rows, type 0 runs from S0000 to S0049 and type 1 from S0025 to S0074, so half
        // the symbols survive a switch between the two.
        for (int i = 0; i < rows; ++i) {
            // The scramble gives scattered yet repeatable figures, so runs can be compared. Row 0
            // of type 0 has a = 0 and price 100; row 1 has a = 7919, price 100 + 719 = 819,
            // changePct 1.19 and 7 touches.
            const int a = ((i + 13 * t) * 7919) % 9973;
            const double price = 100 + a % 900;
            // Rows of the third and fourth type have no break yet, except for the range kind,
            // where all four types carry one. This relies on the order in which dowSignalTypes
            // lists them.
            const bool near = t >= 2 && kind != DowKind::range;
            // Each type lists partly other stocks, as a real answer does.
            QJsonObject row {{"symbol", QStringLiteral("S%1").arg(i + 25 * t, 4, 10, QLatin1Char('0'))},
                {"companyName", QStringLiteral("Company %1 Limited").arg(i)}, {"sector", "Commercial Banks"},
                {"kind", types[t]}, {"ltp", price * 1.02}, {"changePct", (a % 400 - 200) / 100.0}, {"level", price},
                {"projected", price * 0.99}, {"brokenEdge", price}, {"touches", 3 + a % 5},
                {"distancePct", (a % 100) / 10000.0}, {"breakoutMovePct", (a % 50) / 10.0}, {"swingAgeDays", a % 40},
                {"trendlineAgeDays", a % 90}, {"slopePerBar", (a % 21 - 10) / 10.0},
                {"targets", QJsonArray {QJsonObject {{"label", "1R"}, {"price", price * 1.05}, {"upsidePct", 5.0}}}},
                {"zone",
                    QJsonObject {{"low", price * 0.97}, {"high", price}, {"widthPct", 3.1}, {"indecisionBars", 4}}}};
            if (!near) {
                row.insert("brokeOn", "2025-01-08");
                row.insert("brokeDaysAgo", a % 4);
            }
            if (kind != DowKind::range)
                row.remove("zone");
            list.append(row);
        }
        // The count is larger than the list, 150 against 50 rows, so a total taken from counts
        // does not equal the number of rows held.
        counts.insert(types[t], rows * 3);
        lists.insert(types[t], list);
    }
    return ScanAnswer::fromJson(QJsonObject {{"counts", counts}, {"lists", lists}, {"date", "2025-01-09"}});
}

// Answers at once: a discovery without defaults, then the kind's answer.
class InstantDow : public DowRepository {
public:
    explicit InstantDow(int rows) : m_rows(rows) { }
    // Neither coroutine awaits anything, so a task is already finished when the caller gets it and
    // no network or timer wait enters the figures.
    QCoro::Task<ScanDiscovery> fetchDiscovery(DowKind) override { co_return ScanDiscovery(); }
    QCoro::Task<ScanAnswer> scan(DowKind kind, DowQuery) override { co_return dowAnswer(kind, m_rows); }

private:
    int m_rows;
};

// The desktop table over the held answers of all four kinds.
class DowTable {
public:
    explicit DowTable(int rows) : m_repository(rows)
    {
        // Filled in the order of allDowKinds, because shown() uses one index for both the kind's
        // key and its notifier.
        for (const DowKind kind : allDowKinds)
            m_notifiers.push_back(std::make_unique<DowNotifier>(kind, m_repository));
        QCoreApplication::processEvents(); // each kind's discovery, then its first scan
        // The page turns the kind and active signal into column ids, then looks each id up in pool
        // to get its DeskScanColumn. An id that DowKit.deskColumns returns therefore needs an
        // entry in pool, or the lookup yields undefined. Two entries differ from the name of their
        // object: target1 points at target, and width at boxWidth. shown(0) reads m_notifiers, so
        // the notifiers must exist by now.
        m_frame.show(R"(
            import QtQuick
            import Tessaron.Desk
            import Tessaron.ScannerKit
            import Tessaron.DowTheory
            Rectangle {
                id: page
                property var notifier
                property string kind: "level"
                // A text: the columns are built again only when the set changes.
                readonly property string columnIds: DowKit.deskColumns(kind, notifier ? notifier.activeSignal : "", 100000).map(c => c.id).join(",")
                color: DeskPalette.background
                readonly property var pool: ({ stock: stock, ltp: ltp, change: change, level: level, away: away,
                    pastLevel: pastLevel, broke: broke, touches: touches, target1: target, swingAge: swingAge,
                    lineNow: lineNow, lineAge: lineAge, range: range, width: boxWidth })
                DeskTable {
                    anchors.fill: parent
                    model: page.notifier ? page.notifier.rows : null
                    rowHeight: 44
                    horizontalPadding: 12
                    rowBackground: DeskPalette.background // as the scanner frame gives its card's
                    columns: ScanKit.fitColumns(width, page.columnIds.split(",").map(id => page.pool[id]), 170)
                }
                DeskScanColumn { id: stock; kind: "stock"; priority: 0; nameOf: row => row.caption }
                DeskScanColumn { id: ltp; kind: "ltp"; width: 84; priority: 1; role: "ltp" }
                DeskScanColumn { id: change; kind: "change"; width: 80; priority: 1; role: "changePct" }
                DeskScanColumn { id: level; kind: "number"; label: "Level"; width: 90; priority: 2; role: "level"; format: v => ScanKit.price(v) }
                DeskScanColumn { id: away; kind: "number"; label: "Away"; width: 84; role: "awaySortKey"; format: v => v.toFixed(2) + "%" }
                DeskScanColumn { id: pastLevel; kind: "number"; label: "Past level"; width: 92; role: "breakoutMovePct"; format: v => ScanKit.pct1(v) }
                DeskScanColumn { id: broke; kind: "word"; label: "Broke"; width: 100; role: "brokeOn" }
                DeskScanColumn { id: touches; kind: "number"; label: "Touches"; width: 80; priority: 2; role: "touches"; format: v => String(v) }
                DeskScanColumn { id: target; kind: "number"; label: "Target 1"; width: 90; priority: 2; role: "target1Pct"
                                 format: v => v === null || v === undefined ? "-" : "+" + v.toFixed(1) + "%" }
                DeskScanColumn { id: swingAge; kind: "number"; label: "Age"; width: 70; priority: 4; role: "swingAgeDays"; format: v => v + "d" }
                DeskScanColumn { id: lineNow; kind: "number"; label: "Line now"; width: 90; priority: 2; role: "projected"; format: v => ScanKit.price(v) }
                DeskScanColumn { id: lineAge; kind: "number"; label: "Age"; width: 70; priority: 4; role: "trendlineAgeDays"; format: v => v + "d" }
                DeskScanColumn { id: range; kind: "word"; label: "Range"; width: 168; priority: 2; role: "zoneText" }
                DeskScanColumn { id: boxWidth; kind: "number"; label: "Width"; width: 80; priority: 1; role: "zoneWidthPct"
                                 format: v => v === null || v === undefined ? "-" : v.toFixed(1) + "%" }
            })",
            "DowTable.qml", QSize(1100, 760), shown(0));
        frame();
    }

    // The page's kind switch: the frame binds to another kind's notifier.
    QVariantMap shown(size_t kind) const
    {
        // The cast stores a plain QObject pointer in the variant, which a QML var property can
        // hold; ownership stays with m_notifiers.
        return {{QStringLiteral("kind"), dowKindKey(allDowKinds[kind])},
            {QStringLiteral("notifier"), QVariant::fromValue(static_cast<QObject *>(m_notifiers[kind].get()))}};
    }
    void show(size_t kind)
    {
        // QVariantMap iterates in key order, so kind is set before notifier. The page's columnIds
        // depends on both.
        const QVariantMap properties = shown(kind);
        for (auto it = properties.begin(); it != properties.end(); ++it)
            m_frame.root()->setProperty(qPrintable(it.key()), it.value());
    }
    // m_shown only grows and the remainder picks the kind: from 0 the passes show 1, 2, 3, then 4
    // % 4 = 0 again.
    void nextKind() { show(++m_shown % m_notifiers.size()); }
    // The level kind's two breaks: the same columns, other rows.
    void nextBreak()
    {
        // Acts on the first notifier whatever m_shown says, so it changes the visible table only
        // while the first kind is on screen, as it is when nextKind() was never called. A signal
        // other than breakout leads to breakout.
        DowNotifier &notifier = *m_notifiers[0];
        notifier.setActiveSignal(
            notifier.activeSignal() == u"breakout" ? QStringLiteral("breakdown") : QStringLiteral("breakout"));
    }
    void nextType()
    {
        DowNotifier &notifier = *m_notifiers[m_shown % m_notifiers.size()];
        const QStringList types = notifier.signalTypes();
        // Steps through the kind's types and wraps after the last. If the active signal is not in
        // the list, indexOf gives -1 and the first type is chosen.
        notifier.setActiveSignal(types[(types.indexOf(notifier.activeSignal()) + 1) % types.size()]);
    }
    int rowCount() { return m_notifiers[0]->signalRows()->size(); }
    // grabWindow renders and reads the picture back before it returns, so the figure includes the
    // read-back as well as the drawing.
    void frame() { benchmark::DoNotOptimize(m_frame.window().grabWindow()); }

private:
    // Declaration order also sets lifetime: the frame is destroyed first, then the notifiers its
    // page points to, then the repository they were built on.
    InstantDow m_repository;
    std::vector<std::unique_ptr<DowNotifier>> m_notifiers;
    bench::OffscreenFrame m_frame;
    size_t m_shown = 0;
};

// The whole pass (the switch and its frame), and its two halves: the
// switch reaching the table's items, and drawing them.
template <typename Step> void dowFramePasses(benchmark::State &state, DowTable &table, Step step)
{
    double slowest = 0, total = 0, update = 0, draw = 0;
    int passes = 0, slowestPass = -1, over = 0, overDisplay = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        step();
        // Both readings come from the same timer, so ms includes the step: a 3 ms step and a 9 ms
        // grab give ms = 12, update 3 and draw 9.
        const double stepMs = timer.nsecsElapsed() / 1e6;
        table.frame();
        const double ms = timer.nsecsElapsed() / 1e6;
        if (ms > slowest) {
            slowest = ms;
            slowestPass = passes;
        }
        over += ms > 16 ? 1 : 0;
        overDisplay += ms > bench::DisplayFrameMs ? 1 : 0;
        total += ms;
        update += stepMs;
        draw += ms - stepMs;
        ++passes;
    }
    // Keeps the means defined when the loop ran no pass; slowest_pass then stays -1.
    const double n = std::max(passes, 1);
    state.counters["slowest_frame_ms"] = slowest;
    // Which pass it was (from 0): the first of a kind's columns, or any?
    state.counters["slowest_pass"] = slowestPass;
    state.counters["frames_over_16ms"] = over;
    state.counters[bench::OverDisplayFrame] = overDisplay;
    state.counters["mean_frame_ms"] = total / n;
    state.counters["mean_update_ms"] = update / n;
    state.counters["mean_draw_ms"] = draw / n;
}

void BM_Dow_KindSwitchRedrawsTheTable(benchmark::State &state)
{
    DowTable table(int(state.range(0)));
    // Stops the run when the first kind's rows are not in place, since timing an empty table would
    // give low but meaningless figures.
    if (table.rowCount() != state.range(0))
        qFatal("the first scan did not fill the table");
    dowFramePasses(state, table, [&table] { table.nextKind(); });
}
BENCHMARK(BM_Dow_KindSwitchRedrawsTheTable)->Arg(50)->Arg(300)->Iterations(40)->Unit(benchmark::kMillisecond);

void BM_Dow_SignalTypeSwitchRedrawsTheTable(benchmark::State &state)
{
    DowTable table(int(state.range(0)));
    // The kind stays the first one; its columns may still change, because the page derives them
    // from the active signal too.
    dowFramePasses(state, table, [&table] { table.nextType(); });
}
BENCHMARK(BM_Dow_SignalTypeSwitchRedrawsTheTable)->Arg(50)->Arg(300)->Iterations(40)->Unit(benchmark::kMillisecond);

void BM_Dow_SameColumnsTypeSwitchRedrawsTheTable(benchmark::State &state)
{
    DowTable table(int(state.range(0)));
    dowFramePasses(state, table, [&table] { table.nextBreak(); });
}
BENCHMARK(BM_Dow_SameColumnsTypeSwitchRedrawsTheTable)
    ->Arg(50)
    ->Arg(300)
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv, [] { loadAppFonts(); });
}
