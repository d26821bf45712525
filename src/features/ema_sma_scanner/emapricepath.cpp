/*
 * Draws a stock's closing price and its two moving averages as lines over a light grid. The maps
 * set from QML are parsed once into optional numbers and kept; each paint then lays them out for
 * the item's current size. The layout is a pure function, which setPoints also runs to learn
 * whether there is anything to draw. An empty gridY is the sign for nothing to draw, and both
 * callers test just that.
 */
#include "features/ema_sma_scanner/emapricepath.h"

#include "features/chart/chartdashes.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantMap>

#include <algorithm>

namespace tessaron {

namespace {

std::optional<double> positive(const std::optional<double> &value)
{
    // Zero and negative values count as missing, so a 0 breaks the line instead of stretching the
    // shared scale down to zero.
    return value && *value > 0 ? value : std::nullopt;
}

std::optional<double> numberOf(const QVariant &value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    // A null variant can still convert to 0 with ok set, so null is tested as well as the
    // conversion.
    return value.isValid() && !value.isNull() && ok ? std::optional<double>(number) : std::nullopt;
}

QPainterPath pathOf(const QList<QPolygonF> &runs)
{
    QPainterPath path;
    for (const QPolygonF &run : runs)
        path.addPolygon(run);
    return path;
}

} // namespace

EmaPathGeometry emaPathGeometry(const QList<EmaPathPoint> &points, QSizeF size)
{
    EmaPathGeometry geometry;
    const qsizetype n = points.size();
    if (n < 2)
        return geometry;
    QList<double> values;
    for (const EmaPathPoint &point : points)
        for (const auto &value : {point.close, point.fast, point.slow})
            if (const auto kept = positive(value))
                values.append(*kept);
    if (values.size() < 2)
        return geometry;
    const auto [minIt, maxIt] = std::minmax_element(values.cbegin(), values.cend());
    // With values from 100 to 200 the pad is 8, lo is 92 and span is 116. In a box 108 high, plot
    // is 100 and base 104, so 150 falls at y 54 and 200 at about 10.9.
    const double pad = (*maxIt - *minIt) * 0.08;
    const double lo = *minIt - pad;
    double span = *maxIt - *minIt + 2 * pad;
    // When all values are equal the pad is 0 too, and yOf would divide by zero. A span of 1 draws
    // them as a flat line at the bottom of the plot.
    if (!(span > 0))
        span = 1;
    const double w = size.width();
    const double h = size.height();
    const double base = h - 4;
    const double plot = h - 8;
    // Painter y grows downwards, hence the subtraction from base.
    const auto yOf = [&](double v) { return base - std::clamp((v - lo) / span, 0.0, 1.0) * plot; };
    // The check for two points above keeps n - 1 from being zero.
    const auto xOf = [&](qsizetype i) { return double(i) / double(n - 1) * w; };
    const auto runsOf = [&](std::optional<double> EmaPathPoint::*field) {
        QList<QPolygonF> runs;
        QPolygonF run;
        for (qsizetype i = 0; i < n; ++i) {
            if (const auto v = positive(points[i].*field)) {
                run.append(QPointF(xOf(i), yOf(*v)));
                continue;
            }
            // The exchange stores the finished run and leaves an empty one to go on with; several
            // gaps in a row add no empty runs.
            if (!run.isEmpty())
                runs.append(std::exchange(run, {}));
        }
        if (!run.isEmpty())
            runs.append(run);
        return runs;
    };
    geometry.slow = runsOf(&EmaPathPoint::slow);
    geometry.fast = runsOf(&EmaPathPoint::fast);
    geometry.price = runsOf(&EmaPathPoint::close);
    // No dot when the last day has no close: an older close would sit at the wrong x.
    if (const auto last = positive(points.last().close))
        geometry.dot = QPointF(w, yOf(*last));
    // Filled only past the early returns, which is what makes an empty gridY a usable sign. In a
    // box 108 high the lines fall at 29, 54 and 79.
    for (int k = 1; k <= 3; ++k)
        geometry.gridY.append(4 + plot * k / 4);
    return geometry;
}

QList<EmaPathPoint> emaPathPoints(const QVariantList &points)
{
    QList<EmaPathPoint> parsed;
    parsed.reserve(points.size());
    for (const QVariant &point : points) {
        const QVariantMap map = point.toMap();
        // A point is added even when all three numbers are missing, since its index sets its place
        // across the width.
        parsed.append({numberOf(map.value(QStringLiteral("close"))), numberOf(map.value(QStringLiteral("fast"))),
            numberOf(map.value(QStringLiteral("slow")))});
    }
    return parsed;
}

EmaPricePath::EmaPricePath(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // The colours and desk are MEMBER properties, written without a setter, so their shared signal
    // is the place to ask for a repaint.
    connect(this, &EmaPricePath::styleChanged, this, [this] { update(); });
}

void EmaPricePath::setPoints(const QVariantList &points)
{
    if (points == m_points)
        return;
    m_points = points;
    m_parsed = emaPathPoints(points);
    // Whether anything is drawn depends on the points alone, so any size will do; this also works
    // before the item has been given its own.
    const bool draws = !emaPathGeometry(m_parsed, QSizeF(100, 100)).gridY.isEmpty();
    if (draws != m_drawsLines) {
        m_drawsLines = draws;
        emit geometryUpdated();
    }
    emit pointsChanged();
    update();
}

void EmaPricePath::paint(QPainter *painter)
{
    const EmaPathGeometry g = emaPathGeometry(m_parsed, size());
    if (g.gridY.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    const double w = width();
    QPen grid(m_gridColor, 1);
    painter->setPen(grid);
    for (const double y : g.gridY) {
        if (m_desk)
            painter->drawLine(QPointF(0, y), QPointF(w, y));
        else
            drawDashedLine(*painter, QPointF(0, y), QPointF(w, y), 4, 4);
    }
    // The lines are outlines, so no fill. Later strokes cover earlier ones: price ends up over
    // both averages, and the dot over price.
    painter->setBrush(Qt::NoBrush);
    QPen slow(m_slowColor, m_desk ? 1.6 : 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter->setPen(slow);
    drawDashedPath(*painter, pathOf(g.slow), 5, 3);
    painter->setPen(QPen(m_fastColor, m_desk ? 1.8 : 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPolygonF &run : g.fast)
        painter->drawPolyline(run);
    painter->setPen(QPen(m_priceColor, m_desk ? 2.2 : 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPolygonF &run : g.price)
        painter->drawPolyline(run);
    if (g.dot) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_priceColor);
        const double r = m_desk ? 3.2 : 3.5;
        painter->drawEllipse(*g.dot, r, r);
    }
}

} // namespace tessaron

#include "moc_emapricepath.cpp"
