#include "features/workspace/wschartpane.h"

#include "core/di/clockprovider.h"
#include "features/workspace/workspacemodel.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tessaron {

const ProviderFamily<CandleChartNotifier, QString> wsCandlesProvider {"wsCandlesProvider",
    [](Ref &ref, const QString &key) {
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

WsLineChart::WsLineChart(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &WsLineChart::coloursChanged, this, [this] {
        Q_EMIT lineColorChanged();
        update();
    });
}

void WsLineChart::setNotifier(CandleChartNotifier *notifier)
{
    if (m_notifier == notifier)
        return;
    if (m_notifier)
        disconnect(m_notifier, nullptr, this, nullptr);
    m_notifier = notifier;
    if (m_notifier) {
        connect(m_notifier, &StateNotifier::stateChanged, this, [this] {
            Q_EMIT lineColorChanged();
            update();
        });
    }
    Q_EMIT notifierChanged();
    Q_EMIT lineColorChanged();
    update();
}

void WsLineChart::setPreviousClose(double close)
{
    if (m_previousClose == close)
        return;
    m_previousClose = close;
    Q_EMIT notifierChanged();
    Q_EMIT lineColorChanged();
    update();
}

double WsLineChart::baseline() const
{
    const QList<Candle> &candles = m_notifier->series().candles();
    if (m_notifier->timeframe() == CandleTimeframe::oneDay && m_previousClose > 0 && std::isfinite(m_previousClose))
        return m_previousClose;
    return candles.first().close;
}

QColor WsLineChart::lineColor() const
{
    if (!m_notifier || m_notifier->series().isEmpty())
        return m_flat;
    const double last = m_notifier->series().candles().last().close;
    const double base = baseline();
    return last > base ? m_gain : last < base ? m_loss : m_flat;
}

void WsLineChart::paint(QPainter *painter)
{
    if (!m_notifier || m_notifier->series().isEmpty() || width() <= 0 || height() <= 0)
        return;
    const QList<Candle> &candles = m_notifier->series().candles();
    double low = INFINITY, high = -INFINITY;
    for (const Candle &candle : candles) {
        if (!std::isfinite(candle.close))
            continue;
        low = std::min(low, candle.close);
        high = std::max(high, candle.close);
    }
    if (!std::isfinite(low) || !std::isfinite(high))
        return; // nothing finite to draw
    const double span = high > low ? high - low : 1;
    const double step = candles.size() > 1 ? width() / double(candles.size() - 1) : 0;
    QPainterPath path;
    bool started = false;
    for (qsizetype i = 0; i < candles.size(); ++i) {
        const double close = candles.at(i).close;
        if (!std::isfinite(close))
            continue;
        const QPointF point(i * step, height() - (close - low) / span * height());
        if (started) {
            path.lineTo(point);
        } else {
            path.moveTo(point);
            started = true;
        }
    }
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(lineColor(), 1.6));
    painter->drawPath(path);
}

} // namespace tessaron

#include "moc_wschartpane.cpp"
