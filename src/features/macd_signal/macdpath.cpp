/*
 * Draws a MACD history as bars, two lines and a dot. Setting the points converts the QML maps to
 * plain numbers once; each paint then works out the geometry anew for the item's current size, so
 * a resize needs no stored layout. The geometry is a free function without a painter, which keeps
 * the arithmetic apart from the drawing.
 */
#include "features/macd_signal/macdpath.h"

#include "features/chart/chartdashes.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace tessaron {

MacdPathGeometry macdPathGeometry(const QList<MacdPathPoint> &points, QSizeF size)
{
    MacdPathGeometry geometry;
    const qsizetype n = points.size();
    const double w = size.width();
    const double h = size.height();
    geometry.zeroY = 0.55 * h;
    if (n < 2)
        return geometry;
    for (const MacdPathPoint &p : points)
        geometry.peak = std::max({geometry.peak, std::abs(p.macd), std::abs(p.signal), std::abs(p.histogram)});
    // The peak starts at 0.5, so this never divides by zero for a flat history. With h = 100 and
    // peak 0.5, zeroY is 55 and k is 84: the value 0.5 lands at y = 13 and -0.5 at y = 97.
    const double k = 0.42 * h / geometry.peak;
    const auto yOf = [&](double v) { return geometry.zeroY - v * k; };
    const double barWidth = 0.65 * w / double(n);
    for (qsizetype i = 0; i < n; ++i) {
        const MacdPathPoint &p = points.at(i);
        const double x = double(i) / double(n - 1) * w;
        // y grows downwards, so a positive bar ends at the zero level and a negative one starts
        // there; min and max keep the height from going negative.
        const double top = std::min(geometry.zeroY, yOf(p.histogram));
        const double bottom = std::max(geometry.zeroY, yOf(p.histogram));
        geometry.bars.append(QRectF(x - barWidth / 2, top, barWidth, bottom - top));
        geometry.barPositive.append(p.histogram >= 0);
        geometry.macd.append(QPointF(x, yOf(p.macd)));
        geometry.signal.append(QPointF(x, yOf(p.signal)));
    }
    return geometry;
}

QList<MacdPathPoint> macdPathPoints(const QVariantList &points)
{
    QList<MacdPathPoint> parsed;
    parsed.reserve(points.size());
    // A single infinite value would make the peak infinite and the scale 0, so non-finite numbers
    // become 0 too.
    const auto number = [](const QVariant &value) {
        bool ok = false;
        const double v = value.toDouble(&ok);
        return ok && std::isfinite(v) ? v : 0.0;
    };
    for (const QVariant &entry : points) {
        const QVariantMap map = entry.toMap();
        parsed.append({number(map.value(QStringLiteral("macd"))), number(map.value(QStringLiteral("signal"))),
            number(map.value(QStringLiteral("histogram")))});
    }
    return parsed;
}

MacdPath::MacdPath(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // The style properties are MEMBER ones without a setter, so their change signal is the place
    // to ask for a repaint.
    connect(this, &MacdPath::styleChanged, this, [this] { update(); });
}

void MacdPath::setPoints(const QVariantList &points)
{
    if (points == m_points)
        return;
    m_points = points;
    // Parsed before the signal, because barCount reads m_parsed.
    m_parsed = macdPathPoints(points);
    emit pointsChanged();
    update();
}

void MacdPath::paint(QPainter *painter)
{
    const MacdPathGeometry g = macdPathGeometry(m_parsed, size());
    // Also guards last() below, which needs a point.
    if (g.bars.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(m_zeroColor, 1));
    painter->drawLine(QPointF(0, g.zeroY), QPointF(width(), g.zeroY));
    painter->setPen(Qt::NoPen);
    const double radius = m_desk ? 1.5 : 2;
    for (qsizetype i = 0; i < g.bars.size(); ++i) {
        painter->setBrush(g.barPositive.at(i) ? m_positiveColor : m_negativeColor);
        painter->drawRoundedRect(g.bars.at(i), radius, radius);
    }
    painter->setBrush(Qt::NoBrush);
    QPen macdPen(m_macdColor, m_desk ? 2 : 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter->setPen(macdPen);
    painter->drawPolyline(g.macd);
    QPen signalPen(
        m_signalColor, m_desk ? 1.6 : 1.8, Qt::SolidLine, Qt::RoundCap, m_desk ? Qt::BevelJoin : Qt::RoundJoin);
    painter->setPen(signalPen);
    QPainterPath signalPath;
    signalPath.addPolygon(g.signal);
    drawDashedPath(*painter, signalPath, 5, 3);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_macdColor);
    const double dot = m_desk ? 3.2 : 3.5;
    painter->drawEllipse(QPointF(width(), g.macd.last().y()), dot, dot);
}

} // namespace tessaron

#include "moc_macdpath.cpp"
