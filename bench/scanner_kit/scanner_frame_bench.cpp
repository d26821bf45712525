#include "../offscreenbenchmain.h"
#include "../offscreenframe.h"
#include "core/state/gadgetlist.h"
#include "core/ui/appfonts.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

// The scanner frame's results: 500 rows in the kit's columns, fitted to a
// desktop width, with the frame's selection. Goals: the first frame of the
// table and a selection change each within one 16 ms frame (the counters
// give the slowest and the mean of the passes).
namespace {

using namespace tessaron;

struct BenchScanRow {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(double ltp MEMBER ltp)
    Q_PROPERTY(double change MEMBER change)
    Q_PROPERTY(double rsi MEMBER rsi)
    Q_PROPERTY(QString zone MEMBER zone)
    Q_PROPERTY(double volume MEMBER volume)

public:
    QString symbol;
    QString name;
    double ltp = 0;
    double change = 0;
    double rsi = 0;
    QString zone;
    double volume = 0;

    bool operator==(const BenchScanRow &) const = default;
};

QList<BenchScanRow> scanRows(int count)
{
    QList<BenchScanRow> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int a = (i * 7919) % 9973;
        const double rsi = (a % 1000) / 10.0;
        rows.append({QStringLiteral("S%1").arg(a, 5, 36), QStringLiteral("Company %1 Limited").arg(i), a / 10.0,
            ((i * 104729) % 2001 - 1000) / 100.0, rsi,
            rsi < 30       ? QStringLiteral("Oversold")
                : rsi > 70 ? QStringLiteral("Overbought")
                           : QString(),
            double(a * 137)});
    }
    return rows;
}

class ScanResults {
public:
    explicit ScanResults(int rows)
    {
        m_list.setRows(scanRows(rows));
        m_frame.show(R"(
            import QtQuick
            import Tessaron.Desk
            import Tessaron.ScannerKit
            Rectangle {
                id: page
                property var model
                property alias selection: selection
                color: DeskPalette.background
                DeskScanSelection { id: selection; model: page.model }
                DeskTable {
                    anchors.fill: parent
                    model: page.model
                    rowHeight: 44
                    horizontalPadding: 12
                    isSelected: row => row.symbol === selection.selected
                    rowTap: row => selection.rowTapped(row.symbol)
                    columns: ScanKit.fitColumns(width, [stock, ltp, change, rsi, zone, volume], 190)
                }
                DeskScanColumn { id: stock; kind: "stock"; priority: 0 }
                DeskScanColumn { id: ltp; kind: "ltp"; role: "ltp"; priority: 1 }
                DeskScanColumn { id: change; kind: "change"; role: "change"; priority: 1 }
                DeskScanColumn { id: rsi; kind: "number"; label: "RSI"; role: "rsi"; width: 70; priority: 0 }
                DeskScanColumn { id: zone; kind: "tag"; label: "Zone"; role: "zone"; width: 110; priority: 2
                                 colorOf: row => row.rsi < 30 ? "#00FF88" : "#FF5A5A" }
                DeskScanColumn { id: volume; kind: "volume"; role: "volume"; priority: 4 }
            })",
            "ScanResults.qml", QSize(1100, 700));
    }

    void show() { m_frame.root()->setProperty("model", QVariant::fromValue(static_cast<QObject *>(&m_list))); }
    void hide() { m_frame.root()->setProperty("model", QVariant()); }
    void select(const QString &symbol)
    {
        QMetaObject::invokeMethod(
            m_frame.root()->property("selection").value<QObject *>(), "rowTapped", Q_ARG(QString, symbol));
    }
    QString symbolAt(int i) const { return m_list.rows().at(i).symbol; }
    // Lays out and draws one frame, as the window would show it.
    void frame() { benchmark::DoNotOptimize(m_frame.window().grabWindow()); }

private:
    GadgetList<BenchScanRow> m_list {&BenchScanRow::symbol};
    bench::OffscreenFrame m_frame;
};

void BM_ScannerFrame_Show500Rows(benchmark::State &state)
{
    ScanResults results(int(state.range(0)));
    results.frame();
    bench::FrameTimes times;
    for (auto _ : state) {
        results.hide();
        results.frame();
        times.time([&] {
            results.show();
            results.frame();
        });
    }
    times.report(state);
}
BENCHMARK(BM_ScannerFrame_Show500Rows)->Arg(500)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_ScannerFrame_SelectionChange(benchmark::State &state)
{
    ScanResults results(int(state.range(0)));
    results.show();
    results.frame();
    bench::FrameTimes times;
    int i = 0;
    for (auto _ : state) {
        times.time([&] {
            results.select(results.symbolAt(++i % 12)); // rows in view
            results.frame();
        });
    }
    times.report(state);
}
BENCHMARK(BM_ScannerFrame_SelectionChange)->Arg(500)->Iterations(50)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv, loadAppFonts);
}

#include "scanner_frame_bench.moc"
