#include "../offscreenbenchmain.h"
#include "../offscreenframe.h"
#include "core/network/rest/jsonreplydecoder.h"
#include "core/ui/appfonts.h"
#include "features/market_scanner/marketscannernotifier.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>

// The level scanner's two hot paths. Goals: a 300-row scan reply decoded
// (the body's JSON read and the reply's records built) within 1 ms; a filter
// change's answer reaching the desktop table as row updates, drawn, within
// one 16 ms frame (the counters give the slowest and the mean of the passes).
namespace {

using namespace tessaron;

// One pivot reply of `count` rows as the server writes it; `shift` moves the
// prices and the order, as a new filter's answer would.
QByteArray pivotReply(int count, int shift, bool reorder = true)
{
    QJsonArray rows;
    for (int n = 0; n < count; ++n) {
        const int i = reorder ? (n + shift) % count : n; // a new order
        const int a = ((i + shift) * 7919) % 9973;
        const double pp = 100 + a % 900;
        const double ltp = pp * (0.9 + (a % 21) / 100.0);
        rows.append(QJsonObject {{"symbol", QStringLiteral("S%1").arg(i, 4, 10, QLatin1Char('0'))},
            {"companyName", QStringLiteral("Company %1 Limited").arg(i)}, {"sector", "Commercial Banks"}, {"ltp", ltp},
            {"prevClose", ltp * 0.99}, {"changePct", (a % 400 - 200) / 100.0},
            {"nearestLevel",
                a % 3 == 0       ? "pp"
                    : a % 3 == 1 ? "r1"
                                 : "s1"},
            {"distancePct", (a % 100) / 10000.0}, {"zone", a % 2 == 0 ? "between_pp_r1" : "between_s1_pp"},
            {"near", a % 5 == 0}, {"breakout", a % 7 == 0 ? QJsonValue("r1") : QJsonValue(false)},
            {"breakdown", a % 11 == 0},
            {"levels",
                QJsonObject {{"r3", pp * 1.3}, {"r2", pp * 1.2}, {"r1", pp * 1.1}, {"pp", pp}, {"s1", pp * 0.9},
                    {"s2", pp * 0.8}, {"s3", pp * 0.7}}}});
    }
    return QJsonDocument(
        QJsonObject {{"results", rows}, {"meta", QJsonObject {{"total", count * 2}}}, {"date", "2025-01-09"}})
        .toJson(QJsonDocument::Compact);
}

// From the body's bytes, as the REST client hands them to the scan's reading.
void BM_MarketScanner_Decode300RowReply(benchmark::State &state)
{
    const QByteArray body = pivotReply(int(state.range(0)), 0);
    state.counters["reply_kib"] = body.size() / 1024.0;
    for (auto _ : state) {
        std::optional<MarketScannerResponse> read = MarketScannerResponse::read(body);
        if (!read)
            qFatal("the reply does not read from its text");
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_MarketScanner_Decode300RowReply)->Arg(300)->Unit(benchmark::kMicrosecond);

// The general decode and the records from it: the way a reply that does not
// read from its text goes.
void BM_MarketScanner_DecodeParsed300RowReply(benchmark::State &state)
{
    const QByteArray body = pivotReply(int(state.range(0)), 0);
    for (auto _ : state) {
        const JsonReplyDecoder::Result decoded = JsonReplyDecoder::decode(body);
        benchmark::DoNotOptimize(MarketScannerResponse::fromJson(decoded.value.toObject()));
    }
}
BENCHMARK(BM_MarketScanner_DecodeParsed300RowReply)->Arg(300)->Unit(benchmark::kMicrosecond);

// The records alone, from the parsed reply (the REST client parses bodies
// over 50 KiB on a worker thread).
void BM_MarketScanner_ReadParsed300RowReply(benchmark::State &state)
{
    const QJsonObject reply = JsonReplyDecoder::decode(pivotReply(int(state.range(0)), 0)).value.toObject();
    for (auto _ : state)
        benchmark::DoNotOptimize(MarketScannerResponse::fromJson(reply));
}
BENCHMARK(BM_MarketScanner_ReadParsed300RowReply)->Arg(300)->Unit(benchmark::kMicrosecond);

// A clock whose timers fire when the bench says.
class ManualClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime(QDate(2025, 1, 9), QTime(6, 0), Qt::UTC); }
    std::unique_ptr<ClockTimer> singleShot(std::chrono::milliseconds, std::function<void()> callback) override
    {
        m_pending = std::move(callback);
        return std::make_unique<ClockTimer>();
    }
    std::unique_ptr<ClockTimer> repeating(std::chrono::milliseconds, std::function<void()>) override
    {
        return std::make_unique<ClockTimer>();
    }
    void fire()
    {
        auto callback = std::exchange(m_pending, {});
        if (callback)
            callback();
    }

private:
    std::function<void()> m_pending;
};

// Answers every scan at once with the next of its replies.
class InstantScanner : public MarketScannerRepository {
public:
    explicit InstantScanner(QList<MarketScannerResponse> replies) : m_replies(std::move(replies)) { }
    QCoro::Task<MarketScannerDiscovery> fetchDiscovery(MarketScannerKind) override
    {
        co_return MarketScannerDiscovery();
    }
    QCoro::Task<MarketScannerResponse> scan(MarketScannerKind, MarketScannerQuery) override
    {
        co_return m_replies.at(m_next++ % m_replies.size());
    }
    QCoro::Task<MarketSymbolDetail> fetchSymbol(MarketScannerKind, QString, MarketScannerQuery) override
    {
        co_return MarketSymbolDetail();
    }

private:
    QList<MarketScannerResponse> m_replies;
    int m_next = 0;
};

// The pivot kind's desktop table over the notifier's rows.
class PivotTable {
public:
    PivotTable(int rows, bool reorder)
        // The replies as the repository reads them, from their text.
        : m_repository({MarketScannerResponse::read(pivotReply(rows, 0)).value(),
            MarketScannerResponse::read(pivotReply(rows, 37, reorder)).value()}),
          m_notifier(MarketScannerKind::pivot, m_repository, m_clock)
    {
        QCoreApplication::processEvents(); // the document, then the first scan
        m_frame.show(R"(
            import QtQuick
            import Tessaron.Desk
            import Tessaron.ScannerKit
            Rectangle {
                id: page
                property var model
                color: DeskPalette.background
                DeskTable {
                    anchors.fill: parent
                    model: page.model
                    rowHeight: 44
                    horizontalPadding: 12
                    rowBackground: DeskPalette.background // as the scanner frame gives its card's
                    columns: ScanKit.fitColumns(width, [stock, sector, zone, ltp, change, signal, nearest, price], 176)
                }
                DeskScanColumn { id: stock; kind: "stock"; priority: 0 }
                DeskScanColumn { id: sector; kind: "text"; label: "Sector"; width: 160; priority: 5; role: "sector" }
                DeskScanColumn { id: zone; kind: "text"; label: "Price sits"; width: 150; priority: 4; role: "pivotZone" }
                DeskScanColumn { id: ltp; kind: "ltp"; width: 88; priority: 1; role: "ltp" }
                DeskScanColumn { id: change; kind: "change"; width: 92; priority: 1; role: "changePct" }
                DeskScanColumn { id: signal; kind: "tag"; label: "Signal"; width: 100; priority: 0; role: "signalText"
                                 colorOf: row => row.signalKind === "breakout" ? "#00FF88" : "#009E72" }
                DeskScanColumn { id: nearest; kind: "number"; label: "Nearest"; width: 124; priority: 0; role: "pivotAway" }
                DeskScanColumn { id: price; kind: "number"; label: "Level price"; width: 96; priority: 3; role: "levelPrice" }
            })",
            "PivotTable.qml", QSize(1100, 760),
            {{QStringLiteral("model"), QVariant::fromValue(static_cast<QObject *>(m_notifier.rows()))}});
        frame();
    }

    // A filter change, its pause run out, its answer applied to the rows.
    void changeFilter()
    {
        m_notifier.setSignal(++m_changes % 2 ? QStringLiteral("near") : QString());
        m_clock.fire();
    }
    int rowCount() { return m_notifier.rows()->size(); }
    void frame() { benchmark::DoNotOptimize(m_frame.window().grabWindow()); }

private:
    ManualClock m_clock;
    InstantScanner m_repository;
    MarketScannerNotifier m_notifier;
    bench::OffscreenFrame m_frame;
    int m_changes = 0;
};

// The whole pass (the change and its frame), and its two halves: the change
// reaching the table's items, and drawing them.
template <typename Step> void pivotFramePasses(benchmark::State &state, PivotTable &table, Step step)
{
    double slowest = 0, total = 0, update = 0;
    int passes = 0, overDisplay = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        step();
        const double stepMs = timer.nsecsElapsed() / 1e6;
        table.frame();
        const double ms = timer.nsecsElapsed() / 1e6;
        slowest = std::max(slowest, ms);
        overDisplay += ms > bench::DisplayFrameMs;
        total += ms;
        update += stepMs;
        ++passes;
    }
    const double n = std::max(passes, 1);
    state.counters["slowest_frame_ms"] = slowest;
    state.counters[bench::OverDisplayFrame] = overDisplay;
    state.counters["mean_frame_ms"] = total / n;
    state.counters["mean_update_ms"] = update / n;
    state.counters["mean_draw_ms"] = (total - update) / n;
}

// range(1): the answer puts the rows in a new order (1) or keeps it (0).
void BM_MarketScanner_FilterChangeReachesTheTable(benchmark::State &state)
{
    PivotTable table(int(state.range(0)), state.range(1) != 0);
    if (table.rowCount() != state.range(0))
        qFatal("the first scan did not fill the table");
    pivotFramePasses(state, table, [&table] { table.changeFilter(); });
}
BENCHMARK(BM_MarketScanner_FilterChangeReachesTheTable)
    ->Args({300, 1})
    ->Args({300, 0})
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);

// The same table drawn again with nothing changed: what a frame costs the
// renderer alone, the floor under the passes above.
void BM_MarketScanner_UnchangedTableFrame(benchmark::State &state)
{
    PivotTable table(int(state.range(0)), false);
    pivotFramePasses(state, table, [] {});
}
BENCHMARK(BM_MarketScanner_UnchangedTableFrame)->Arg(300)->Iterations(40)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv, loadAppFonts);
}
