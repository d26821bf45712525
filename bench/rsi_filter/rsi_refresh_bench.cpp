#include "../offscreenbenchmain.h"
#include "core/state/gadgetlist.h"
#include "features/chart/rsiscan.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>

// The RSI filter's live refresh: every 60 s a reply of 300 stocks, most of
// them with new prices and RSI values, is decoded and applied to the shown
// rows as row updates. Goal: at most 2 ms a refresh (slowest and mean pass
// in the counters), with the list's scroll position and current row kept.
namespace {

using namespace tessaron;

QByteArray replyOf(int rows, int tick)
{
    QByteArray json
        = R"({"live":true,"fetchedAt":"2025-06-01T09:15:00Z","total":)" + QByteArray::number(rows) + R"(,"results":[)";
    for (int i = 0; i < rows; ++i) {
        const int a = (i * 7919 + tick * 31) % 9973;
        if (i > 0)
            json += ',';
        json += R"({"symbol":"S)" + QByteArray::number(i) + R"(","companyName":"Company )" + QByteArray::number(i)
            + R"( Limited","sector":"Hydro Power","rsi":)" + QByteArray::number((a % 1000) / 10.0)
            + R"(,"previousRsi":)" + QByteArray::number((i % 1000) / 10.0) + R"(,"rsiChange":)"
            + QByteArray::number((a % 41 - 20) / 10.0) + R"(,"ltp":)" + QByteArray::number(100 + a / 10.0)
            + R"(,"changePct":)" + QByteArray::number((a % 201 - 100) / 100.0) + R"(,"volume":)"
            + QByteArray::number(a * 137) + R"(,"turnover":)" + QByteArray::number(a * 13700.0)
            + R"(,"divergence":null,"stale":false})";
    }
    return json + "]}";
}

class LiveRows {
public:
    LiveRows()
    {
        QQmlComponent component(&m_engine);
        component.setData(R"(
            import QtQuick
            ListView {
                property var rows
                model: rows
                currentIndex: 40
                delegate: Text {
                    required property string symbol
                    required property double rsi
                    required property var ltp
                    width: ListView.view.width
                    height: 44
                    text: symbol + " " + rsi.toFixed(1) + " " + ltp
                }
            })",
            QUrl::fromLocalFile(QStringLiteral("LiveRows.qml")));
        if (!component.isReady())
            qFatal("the list does not load: %s", qPrintable(component.errorString()));
        m_view.reset(qobject_cast<QQuickItem *>(component.create()));
        m_window.resize(900, 700);
        m_view->setParentItem(m_window.contentItem());
        m_view->setSize(m_window.size());
        m_window.show();
    }

    // Returns the milliseconds of the decode alone.
    double apply(const QByteArray &body)
    {
        QElapsedTimer timer;
        timer.start();
        // As the repository reads a successful reply.
        const std::optional<RsiScanResponse> reply = RsiScanResponse::read(body);
        const double decoded = timer.nsecsElapsed() / 1e6;
        if (!reply)
            qFatal("the reply does not read");
        m_rows.setRows(reply->results);
        return decoded;
    }
    void attach() { m_view->setProperty("rows", QVariant::fromValue(static_cast<QObject *>(&m_rows))); }
    void scrollTo(double y) { m_view->setProperty("contentY", y); }
    double contentY() const { return m_view->property("contentY").toDouble(); }
    int currentIndex() const { return m_view->property("currentIndex").toInt(); }
    void frame() { benchmark::DoNotOptimize(m_window.grabWindow()); }

private:
    GadgetList<RsiStockResult> m_rows {&RsiStockResult::symbol};
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_view;
};

void BM_RsiLiveRefresh_300Rows(benchmark::State &state)
{
    const int rows = int(state.range(0));
    QList<QByteArray> replies;
    for (int tick = 0; tick < 8; ++tick)
        replies.append(replyOf(rows, tick));
    LiveRows list;
    list.apply(replies.first());
    list.attach();
    list.frame();
    list.scrollTo(2000);
    list.frame();
    const double scrolled = list.contentY();
    const int current = list.currentIndex();

    double slowest = 0;
    double total = 0;
    double decoding = 0;
    int passes = 0;
    for (auto _ : state) {
        const QByteArray &body = replies.at(1 + passes % (replies.size() - 1));
        QElapsedTimer timer;
        timer.start();
        decoding += list.apply(body);
        const double ms = timer.nsecsElapsed() / 1e6;
        slowest = std::max(slowest, ms);
        total += ms;
        ++passes;
        state.PauseTiming();
        list.frame();
        if (list.contentY() != scrolled || list.currentIndex() != current)
            state.SkipWithError("a refresh moved the list or its current row");
        state.ResumeTiming();
    }
    state.counters["slowest_ms"] = slowest;
    state.counters["mean_ms"] = passes > 0 ? total / passes : 0;
    state.counters["mean_decode_ms"] = passes > 0 ? decoding / passes : 0;
}
BENCHMARK(BM_RsiLiveRefresh_300Rows)->Arg(300)->Iterations(60)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv);
}
