/*
 * Supplies chart panes with candles and turns them into a line for drawing. The provider makes a
 * notifier per symbol and range, and WsLineSeries derives points, times, reference and colour from
 * its notifier on demand, sending seriesChanged when any of them may differ.
 */
#include "features/workspace/wschartpane.h"

#include "core/di/clockprovider.h"
#include "features/workspace/workspacemodel.h"

#include <QPointF>

#include <cmath>

namespace tessaron {

const ProviderFamily<CandleChartNotifier, QString> wsCandlesProvider {"wsCandlesProvider",
    [](Ref &ref, const QString &key) {
        // The key is the symbol, a bar and the range name: "ABC|oneYear" gives "ABC" and
        // "oneYear". The symbol must not contain a bar itself, since the first one ends it.
        const QString symbol = key.section(QLatin1Char('|'), 0, 0);
        const QString range = key.section(QLatin1Char('|'), 1);
        auto notifier = std::make_shared<CandleChartNotifier>(
            symbol, *ref.watch(udfChartRepositoryProvider), *ref.watch(clockProvider));
        // The two enumerations name the same six ranges in the same order.
        notifier->selectTimeframe(static_cast<CandleTimeframe>(wsTimeframeFromName(range)));
        return notifier;
    },
    ProviderLifetime::AutoDispose};

WsCandlesWatch::WsCandlesWatch(QObject *parent) : SymbolWatchOf(wsCandlesProvider, parent) { }

WsLineSeries::WsLineSeries(QObject *parent) : QObject(parent) { }

void WsLineSeries::setNotifier(CandleChartNotifier *notifier)
{
    if (m_notifier == notifier)
        return;
    // The old notifier may live on for other users; without this, its changes would still redraw
    // this line.
    if (m_notifier)
        disconnect(m_notifier, nullptr, this, nullptr);
    m_notifier = notifier;
    if (m_notifier)
        connect(m_notifier, &StateNotifier::stateChanged, this, &WsLineSeries::seriesChanged);
    Q_EMIT notifierChanged();
    Q_EMIT seriesChanged();
}

void WsLineSeries::setPreviousClose(double close)
{
    if (m_previousClose == close)
        return;
    m_previousClose = close;
    Q_EMIT seriesChanged();
}

QVariantList WsLineSeries::points() const
{
    QVariantList list;
    if (!m_notifier)
        return list;
    const QList<Candle> &candles = m_notifier->series().candles();
    list.reserve(candles.size());
    // x is the candle's index, taken from the list size before the append, so candles are evenly
    // spaced and closed days leave no gap. The same index finds the time in timestamps().
    for (const Candle &candle : candles)
        list.append(QPointF(list.size(), candle.close));
    return list;
}

QVariantList WsLineSeries::timestamps() const
{
    QVariantList list;
    if (!m_notifier)
        return list;
    const QList<Candle> &candles = m_notifier->series().candles();
    list.reserve(candles.size());
    for (const Candle &candle : candles)
        list.append(candle.time.toMSecsSinceEpoch());
    return list;
}

// Returns 0 for no reference line. The previous close counts only on the one-day range, and NaN,
// infinity, zero and negative values are treated as unknown.
double WsLineSeries::reference() const
{
    const bool known = m_previousClose > 0 && std::isfinite(m_previousClose);
    return m_notifier && m_notifier->timeframe() == CandleTimeframe::oneDay && known ? m_previousClose : 0;
}

QColor WsLineSeries::lineColor() const
{
    // Also guards first() and last() below, which need a non-empty list.
    if (!m_notifier || m_notifier->series().isEmpty())
        return m_flat;
    const QList<Candle> &candles = m_notifier->series().candles();
    // With a previous close of 100, a first candle at 102 and a last at 101, the one-day line is a
    // gain against 100. On longer ranges the same candles are a loss against 102.
    const double base = reference() > 0 ? reference() : candles.first().close;
    const double last = candles.last().close;
    return last > base ? m_gain : last < base ? m_loss : m_flat;
}

} // namespace tessaron

#include "moc_wschartpane.cpp"
