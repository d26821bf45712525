/*
 * Draws a Bollinger band chart: a filled band with its edges, a dashed middle line, the price line
 * and a marker on the last price. setPoints parses the list, bollingerBandPoints picks the points
 * that can be drawn, and a changed selection asks for a repaint. paint then has
 * BollingerBandGeometry::of turn the points into item coordinates for the current size and only
 * draws the result.
 */
#include "features/bollinger_scanner/bollingerbandpath.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QVariantMap>

#include <algorithm>

namespace tessaron {

namespace {

std::optional<double> bandNumber(const QVariantMap &map, const char *key)
{
    const QVariant value = map.value(QLatin1String(key));
    bool ok = false;
    // ok stays false for a null or missing value, so it gives none instead of a real 0. Text that
    // does not read as a number also gives none.
    const double number = value.isNull() ? 0 : value.toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

} // namespace

QList<BollingerSeriesPoint> bollingerBandPoints(const QList<BollingerSeriesPoint> &series)
{
    QList<BollingerSeriesPoint> usable;
    for (const BollingerSeriesPoint &point : series) {
        // basis is not required, since a point without it only costs a dash of the middle line.
        if (point.upper && point.lower && point.close)
            usable.append(point);
    }
    // Keeps the newest 90 after the filter, so incomplete points do not use up places: of 120
    // usable points, 30 to 119 remain.
    if (usable.size() > 90)
        usable = usable.mid(usable.size() - 90);
    return usable;
}

// Each point must have upper, lower and close, which are read unchecked; bollingerBandPoints
// ensures this.
BollingerBandGeometry BollingerBandGeometry::of(const QList<BollingerSeriesPoint> &points, QSizeF size)
{
    BollingerBandGeometry geometry;
    const qsizetype n = points.size();
    // A single point would make the x step divide by n - 1 = 0. The empty geometry tells paint to
    // draw nothing.
    if (n < 2)
        return geometry;
    double lo = *points[0].close;
    double hi = lo;
    for (const BollingerSeriesPoint &point : points) {
        for (double value : {*point.upper, *point.lower, *point.close}) {
            lo = std::min(lo, value);
            hi = std::max(hi, value);
        }
    }
    // Equal values would give a range of 0 and a division by it in y. With all at 50 the range
    // becomes 50 to 51 before padding.
    if (hi <= lo)
        hi = lo + 1;
    // Adds 6% of the range at both ends, so lines do not touch the edge: 100 to 200 becomes 94 to
    // 206.
    const double pad = (hi - lo) * 0.06;
    lo -= pad;
    hi += pad;
    geometry.lo = lo;
    geometry.hi = hi;
    const double w = size.width();
    const double h = size.height();
    // Leaves 4 pixels at each side: width 108 with 5 points gives x = 4, 29, 54, 79, 104. y is
    // turned over because it grows downwards in the item, so 206 lands at 0, 150 at half the
    // height and 94 at the bottom.
    const auto x = [&](qsizetype i) { return 4 + double(i) * (w - 8) / double(n - 1); };
    const auto y = [&](double v) { return h - (v - lo) / (hi - lo) * h; };
    for (qsizetype i = 0; i < n; ++i) {
        geometry.upper.append({x(i), y(*points[i].upper)});
        geometry.lower.append({x(i), y(*points[i].lower)});
        geometry.price.append({x(i), y(*points[i].close)});
    }
    geometry.band = geometry.upper;
    // The lower edge is added from right to left, so the outline runs round the band and does not
    // cross itself.
    for (qsizetype i = n - 1; i >= 0; --i)
        geometry.band.append(geometry.lower[i]);
    // Joining every other pair makes the dashes: 5 points give 0 to 1 and 2 to 3, with a gap
    // between.
    for (qsizetype i = 0; i + 1 < n; i += 2) {
        if (points[i].basis && points[i + 1].basis)
            geometry.middle.append({x(i), y(*points[i].basis), x(i + 1), y(*points[i + 1].basis)});
    }
    geometry.marker = geometry.price.last();
    return geometry;
}

BollingerBandPath::BollingerBandPath(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &BollingerBandPath::coloursChanged, this, [this] { update(); });
}

void BollingerBandPath::setPoints(const QVariant &points)
{
    m_source = points;
    QList<BollingerSeriesPoint> series;
    for (const QVariant &entry : points.toList()) {
        const QVariantMap map = entry.toMap();
        // The first field is left empty, as drawing uses only the four numbers.
        series.append({{}, bandNumber(map, "close"), bandNumber(map, "basis"), bandNumber(map, "upper"),
            bandNumber(map, "lower")});
    }
    QList<BollingerSeriesPoint> usable = bollingerBandPoints(series);
    // A new list of the same points repaints nothing.
    if (usable == m_points)
        return;
    m_points = std::move(usable);
    Q_EMIT pointsChanged();
    update();
}

void BollingerBandPath::paint(QPainter *painter)
{
    const BollingerBandGeometry geometry = BollingerBandGeometry::of(m_points, size());
    if (geometry.price.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    // Later shapes cover earlier ones, so the fill comes first and the marker last. Without a pen
    // the fill gets no outline, which would also run down the band's two ends.
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_bandFill);
    painter->drawPolygon(geometry.band);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(m_bandEdge, 1.0));
    painter->drawPolyline(geometry.upper);
    painter->drawPolyline(geometry.lower);
    painter->setPen(QPen(m_middleLine, 1.0));
    for (const QLineF &dash : geometry.middle)
        painter->drawLine(dash);
    painter->setPen(QPen(m_priceLine, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPolyline(geometry.price);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_markerRing);
    // The smaller disc drawn on top leaves a ring 1.3 wide (4.5 - 3.2) visible around the marker.
    painter->drawEllipse(geometry.marker, 4.5, 4.5);
    painter->setBrush(m_marker);
    painter->drawEllipse(geometry.marker, 3.2, 3.2);
}

} // namespace tessaron

#include "moc_bollingerbandpath.cpp"
