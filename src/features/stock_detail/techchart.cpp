/*
 * Carries daily price data from a state notifier to a candle chart, and paints price levels on top
 * of that chart. The feed listens to its source, converts each loaded series to candles, keeps the
 * result and hands it to the chart; source, chart and symbol may be set in any order, since each
 * setter pushes or reads again. The overlay keeps the levels twice, as QML gave them and as a
 * filtered list, and just the filtered one is drawn. Labels are spread out by a free function that
 * knows nothing of painting.
 */
#include "features/stock_detail/techchart.h"

#include "core/state/statenotifier.h"
#include "core/time/markettime.h"
#include "features/chart/candlechartitem.h"
#include "features/chart/candlechartlayout.h"
#include "features/chart/pricechartproviders.h"
#include "kits/desk/deskformat.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tessaron {

namespace technicals {

QList<Candle> techCandles(const OhlcSeries &series)
{
    QList<Candle> candles;
    candles.reserve(series.points.size());
    for (const OhlcPoint &point : series.points) {
        if (!point.date.isValid() || !point.open || !point.high || !point.low || !point.close)
            continue;
        Candle candle;
        // A trading day is stamped as midnight in Nepal and then turned into UTC, so the candle of
        // 2 January carries 18:15 UTC on 1 January. Code that reads the day back must apply the
        // same offset.
        candle.time = QDateTime(point.date, QTime(0, 0), Qt::OffsetFromUTC, MarketTime::NepalOffsetSeconds).toUTC();
        candle.open = *point.open;
        candle.high = *point.high;
        candle.low = *point.low;
        candle.close = *point.close;
        candle.volume = double(point.volume.value_or(0));
        candle.isLive = point.live;
        candles.append(candle);
    }
    return candles;
}

QList<double> techLabelCentres(const QList<double> &heights, double top, double bottom)
{
    // Expects heights sorted from top to bottom. A label is 17 pixels tall, so 8.5 is half of it,
    // and the 9.5 below adds one pixel of gap. With top 0, bottom 200 and heights 50 and 55, the
    // first centre is 50, the floor becomes 59.5, and the second centre moves down to 68.
    QList<double> centres;
    double floor = top;
    for (const double y : heights) {
        floor += 8.5;
        // The inner max keeps the upper bound from falling below the lower one in a pane under 17
        // pixels tall; std::clamp is undefined for reversed bounds.
        const double centre = std::clamp(std::max(y, floor), top + 8.5, std::max(top + 8.5, bottom - 8.5));
        centres.append(centre);
        floor = centre + 9.5;
    }
    return centres;
}

} // namespace technicals

TechChartFeed::TechChartFeed(QObject *parent) : QObject(parent) { }

TechChartFeed::~TechChartFeed() = default;

StateNotifier *TechChartFeed::source() const
{
    return m_source;
}

void TechChartFeed::setSource(StateNotifier *source)
{
    if (source == m_source)
        return;
    // The old source must be cut off before it is replaced, or its changes would still trigger
    // reads.
    disconnect(m_connection);
    m_source = source;
    if (source)
        m_connection = connect(source, &StateNotifier::stateChanged, this, &TechChartFeed::read);
    Q_EMIT sourceChanged();
    // The connection reports later changes only, so a value the notifier already holds has to be
    // fetched here.
    read();
}

CandleChartItem *TechChartFeed::chart() const
{
    return m_chart;
}

void TechChartFeed::setChart(CandleChartItem *chart)
{
    if (chart == m_chart)
        return;
    m_chart = chart;
    Q_EMIT chartChanged();
    push();
}

void TechChartFeed::setSymbol(const QString &symbol)
{
    if (symbol == m_symbol)
        return;
    m_symbol = symbol;
    // The symbol is part of the series, so the candles held are wrapped again under the new one
    // without reading the source.
    m_series = CandleSeries(m_symbol, QStringLiteral("3M"), m_series.candles());
    Q_EMIT seriesChanged();
    push();
}

void TechChartFeed::read()
{
    // The cast also gives null when there is no source or the notifier is of another type.
    const auto *notifier = qobject_cast<PriceChartNotifier *>(m_source.data());
    if (!notifier || !notifier->value())
        return; // nothing loaded yet, or a failure: keep what is shown
    const CandleSeries next(m_symbol, QStringLiteral("3M"), technicals::techCandles(*notifier->value()));
    if (next == m_series)
        return;
    m_series = next;
    Q_EMIT seriesChanged();
    push();
}

void TechChartFeed::push()
{
    // Fewer than two candles are not sent, so the chart keeps its previous series while count()
    // already tells the new number.
    if (m_chart && m_series.candles().size() >= 2)
        m_chart->setSeries(m_series, false);
}

void TechLevelsOverlay::setLevels(const QVariantList &levels)
{
    if (levels == m_levels)
        return;
    m_levels = levels;
    m_drawn.clear();
    for (const QVariant &item : levels) {
        const QVariantMap level = item.toMap();
        const double price = level.value(QStringLiteral("price")).toDouble();
        if (std::isfinite(price) && price > 0)
            m_drawn.append({price, level.value(QStringLiteral("label")).toString(),
                level.value(QStringLiteral("colour")).value<QColor>()});
    }
    Q_EMIT changed();
}

void TechLevelsOverlay::setFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    Q_EMIT changed();
}

QList<double> TechLevelsOverlay::pinnedPrices(int, int) const
{
    QList<double> prices;
    for (const technicals::TechOverlayLevel &level : m_drawn)
        prices.append(level.price);
    return prices;
}

void TechLevelsOverlay::paintAbove(QPainter *painter, const CandleChartGeometry &geometry) const
{
    if (m_drawn.isEmpty())
        return;
    const double top = geometry.priceTop;
    const double bottom = geometry.priceBottom;
    const double span = geometry.maxPrice - geometry.minPrice;
    const double width = geometry.plotWidth;
    const auto heightOf = [&](double price) {
        // The highest price lies at the top. For a pane from 0 to 200 showing 100 to 300, a price
        // of 250 lands at 50. A zero span would divide by zero, hence the middle.
        return span == 0 ? (bottom + top) / 2 : top + (bottom - top) * (1 - (price - geometry.minPrice) / span);
    };
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    for (const technicals::TechOverlayLevel &level : m_drawn) {
        QColor line = level.colour;
        line.setAlphaF(0.85f);
        painter->setPen(QPen(line, 1.1));
        const double y = heightOf(level.price);
        for (double x = 0; x < width; x += 7)
            painter->drawLine(QPointF(x, y), QPointF(std::min(x + 4, width), y));
    }
    // Sorts indices rather than the levels, because techLabelCentres needs ascending heights.
    // Entry i of heights and centres therefore belongs to m_drawn.at(order.at(i)). The stable sort
    // keeps levels of equal price in the order given.
    QList<int> order(m_drawn.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
        [&](int a, int b) { return heightOf(m_drawn.at(a).price) < heightOf(m_drawn.at(b).price); });
    QList<double> heights;
    for (const int index : order)
        heights.append(heightOf(m_drawn.at(index).price));
    const QList<double> centres = technicals::techLabelCentres(heights, top, bottom);
    painter->setFont(m_font);
    const QFontMetricsF metrics(m_font);
    for (qsizetype i = 0; i < order.size(); ++i) {
        const technicals::TechOverlayLevel &level = m_drawn.at(order.at(i));
        const QString text = level.label + QStringLiteral("  ") + DeskFormat::price(level.price);
        const double boxWidth = metrics.horizontalAdvance(text) + 12;
        // The height of 17 and the offset of 8.5 must match the spacing used in techLabelCentres.
        const QRectF box(width - 4 - boxWidth, centres.at(i) - 8.5, boxWidth, 17);
        QPainterPath path;
        path.addRoundedRect(box, 5, 5);
        painter->fillPath(path, level.colour);
        painter->setPen(Qt::white);
        painter->drawText(box.adjusted(6, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    painter->restore();
}

} // namespace tessaron

#include "moc_techchart.cpp"
