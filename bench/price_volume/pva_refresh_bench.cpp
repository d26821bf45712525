#include "../offscreenbenchmain.h"
#include "core/state/gadgetlist.h"
#include "features/price_volume/pvamodels.h"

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

// The price-and-volume live refresh: every 60 s a reply of 300 stocks of the
// bucket on view, most of them with a new projected volume, ratio and price,
// is read from its text as the repository reads it and applied to the shown
// rows as row updates. Goal: at most 2 ms a refresh (slowest and mean pass in
// the counters), with the list's scroll position and current row kept.
namespace {

using namespace tessaron;

QByteArray liveReplyOf(int rows, int tick)
{
    QByteArray json = R"({"live":true,"asOfDate":"2025-06-01","fetchedAt":"2025-06-01T13:15:00+05:45",)"
                      R"("sessionPace":0.42,"bucket":"bullishConfirmed","counts":{"bullishConfirmed":)"
        + QByteArray::number(rows) + R"(,"bullishWeak":80,"bearishConfirmed":12,"bearishWeak":40,"neutral":120},)"
        + R"("total":)" + QByteArray::number(rows) + R"(,"results":[)";
    for (int i = 0; i < rows; ++i) {
        const int a = (i * 7919 + tick * 31) % 9973;
        const double ltp = 100 + a / 10.0;
        if (i > 0)
            json += ',';
        json += R"({"symbol":"S)" + QByteArray::number(i) + R"(","companyName":"Company )" + QByteArray::number(i)
            + R"( Limited","sector":"Hydro Power","securityId":)" + QByteArray::number(1000 + i)
            + R"(,"bucket":"bullishConfirmed","volumeRatio":)" + QByteArray::number(1.5 + (a % 500) / 100.0)
            + R"(,"changePct":)" + QByteArray::number(1 + (a % 300) / 100.0) + R"(,"ltp":)" + QByteArray::number(ltp)
            + R"(,"close":)" + QByteArray::number(ltp) + R"(,"volume":)" + QByteArray::number(a * 137 + 10000)
            + R"(,"avgVolume":)" + QByteArray::number(10000 + i * 17) + R"(,"volumeChangePct":)"
            + QByteArray::number((a % 400) - 100.5) + R"(,"turnover":)" + QByteArray::number((a * 137 + 10000) * ltp)
            + R"(,"period":20,"stale":false,"volumeConfirmed":true,"sessionPace":0.42})";
    }
    return json + R"(],"params":{"period":20,"volMultiplier":1.5,"minChangePct":1.0,"sort":"volumeRatio"}})";
}

class BucketRows {
public:
    BucketRows()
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
                    required property double volumeRatio
                    required property double ltp
                    required property double changePct
                    required property double volume
                    width: ListView.view.width
                    height: 44
                    text: symbol + " " + volumeRatio.toFixed(1) + "x " + ltp + " " + changePct.toFixed(2) + " " + volume
                }
            })",
            QUrl::fromLocalFile(QStringLiteral("BucketRows.qml")));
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
        const std::optional<PvaResponse> reply = PvaResponse::read(body);
        const double decoding = timer.nsecsElapsed() / 1e6;
        if (!reply)
            qFatal("the reply does not read");
        m_rows.setRows(reply->listFor(QStringLiteral("bullishConfirmed")));
        return decoding;
    }
    void attach() { m_view->setProperty("rows", QVariant::fromValue(static_cast<QObject *>(&m_rows))); }
    void scrollTo(double y) { m_view->setProperty("contentY", y); }
    double contentY() const { return m_view->property("contentY").toDouble(); }
    int currentIndex() const { return m_view->property("currentIndex").toInt(); }
    int rowCount() const { return m_rows.size(); }
    void frame() { benchmark::DoNotOptimize(m_window.grabWindow()); }

private:
    GadgetList<PvaRow> m_rows {&PvaRow::symbol};
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_view;
};

void BM_PvaLiveRefresh_300Rows(benchmark::State &state)
{
    const int rows = int(state.range(0));
    QList<QByteArray> replies;
    for (int tick = 0; tick < 8; ++tick)
        replies.append(liveReplyOf(rows, tick));
    BucketRows list;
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
BENCHMARK(BM_PvaLiveRefresh_300Rows)->Arg(300)->Iterations(60)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv);
}
