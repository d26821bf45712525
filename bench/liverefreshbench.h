#pragma once

#include "core/state/gadgetlist.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

// The live refresh of a scanner's rows: a list view over a GadgetList, a reply
// read from its text and applied as row updates, with the list's scroll
// position and current row checked after each pass.
namespace tessaron::bench {

template <typename Row> class LiveRefreshRows {
public:
    // Reads a reply's rows; none when it does not read.
    using Read = std::function<std::optional<QList<Row>>(const QByteArray &)>;

    // `listQml`: a ListView with `property var rows` as its model.
    template <typename Key>
    LiveRefreshRows(const char *listQml, Key key, Read read) : m_rows(key), m_read(std::move(read))
    {
        QQmlComponent component(&m_engine);
        component.setData(listQml, QUrl::fromLocalFile(QStringLiteral("RefreshRows.qml")));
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
        std::optional<QList<Row>> rows = m_read(body);
        const double decoding = timer.nsecsElapsed() / 1e6;
        if (!rows)
            qFatal("the reply does not read");
        m_rows.setRows(std::move(*rows));
        return decoding;
    }
    void attach() { m_view->setProperty("rows", QVariant::fromValue(static_cast<QObject *>(&m_rows))); }
    void scrollTo(double y) { m_view->setProperty("contentY", y); }
    double contentY() const { return m_view->property("contentY").toDouble(); }
    int currentIndex() const { return m_view->property("currentIndex").toInt(); }
    int rowCount() const { return m_rows.size(); }
    void frame() { benchmark::DoNotOptimize(m_window.grabWindow()); }

private:
    GadgetList<Row> m_rows;
    Read m_read;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_view;
};

// Fills the list from the first reply, scrolls it, then times each later
// reply's refresh (slowest and mean pass, mean decode in the counters).
template <typename Row>
void measureLiveRefresh(benchmark::State &state, LiveRefreshRows<Row> &list, const QList<QByteArray> &replies, int rows)
{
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

} // namespace tessaron::bench
