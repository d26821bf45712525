#include "../offscreenbenchmain.h"
#include "core/state/gadgetlist.h"
#include "features/volume_scanner/volumemodels.h"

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

// The volume scanner's "Spiking now" refresh: every 60 s a reply of 300
// stocks, most of them with a new volume, ratio and price, is read from its
// text as the repository reads it and applied to the shown rows as row updates. Goal:
// at most 2 ms a refresh (slowest and mean pass in the counters), with the
// list's scroll position and current row kept.
namespace {

using namespace tessaron;

QByteArray todayReplyOf(int rows, int tick)
{
    QByteArray json = R"({"date":"2025-06-01","updatedAt":"2025-06-01T09:15:00Z","results":[)";
    for (int i = 0; i < rows; ++i) {
        const int a = (i * 7919 + tick * 31) % 9973;
        const double close = 100 + a / 10.0;
        const double prevClose = 100 + (i % 997) / 10.0;
        if (i > 0)
            json += ',';
        json += R"({"symbol":"S)" + QByteArray::number(i) + R"(","companyName":"Company )" + QByteArray::number(i)
            + R"( Limited","sector":"Hydro Power","volume":)" + QByteArray::number(a * 137 + 10000) + R"(,"avgVolume":)"
            + QByteArray::number(10000 + i * 17) + R"(,"ratio":)" + QByteArray::number(1 + (a % 500) / 100.0)
            + R"(,"close":)" + QByteArray::number(close) + R"(,"prevClose":)" + QByteArray::number(prevClose)
            + R"(,"direction":")"
            + (close > prevClose        ? "up"
                    : close < prevClose ? "down"
                                        : "flat")
            + R"("})";
    }
    return json + "]}";
}

class SpikingRows {
public:
    SpikingRows()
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
                    required property double ratio
                    required property double close
                    required property double changePercent
                    width: ListView.view.width
                    height: 44
                    text: symbol + " " + ratio.toFixed(2) + "x " + close + " " + changePercent.toFixed(2)
                }
            })",
            QUrl::fromLocalFile(QStringLiteral("SpikingRows.qml")));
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
        const std::optional<VolumeTodayResponse> reply = VolumeTodayResponse::read(body);
        const double decoding = timer.nsecsElapsed() / 1e6;
        if (!reply)
            qFatal("the reply does not read");
        m_rows.setRows(reply->results);
        return decoding;
    }
    void attach() { m_view->setProperty("rows", QVariant::fromValue(static_cast<QObject *>(&m_rows))); }
    void scrollTo(double y) { m_view->setProperty("contentY", y); }
    double contentY() const { return m_view->property("contentY").toDouble(); }
    int currentIndex() const { return m_view->property("currentIndex").toInt(); }
    int rowCount() const { return m_rows.size(); }
    void frame() { benchmark::DoNotOptimize(m_window.grabWindow()); }

private:
    GadgetList<VolumeStockResult> m_rows {&VolumeStockResult::symbol};
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_view;
};

void BM_VolumeSpikingRefresh_300Rows(benchmark::State &state)
{
    const int rows = int(state.range(0));
    QList<QByteArray> replies;
    for (int tick = 0; tick < 8; ++tick)
        replies.append(todayReplyOf(rows, tick));
    SpikingRows list;
    list.apply(replies.first());
    if (list.rowCount() != rows)
        qFatal("the first reply did not fill the list");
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
    state.counters["reply_kib"] = replies.first().size() / 1024.0;
    state.counters["slowest_ms"] = slowest;
    state.counters["mean_ms"] = passes > 0 ? total / passes : 0;
    state.counters["mean_decode_ms"] = passes > 0 ? decoding / passes : 0;
}
BENCHMARK(BM_VolumeSpikingRefresh_300Rows)->Arg(300)->Iterations(60)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv);
}
