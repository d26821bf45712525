/*
 * Draws the strategy charts with QPainter: gauge, donut, trend, bar, price ladder and proximity.
 * The drawing lives in free functions that take a painter, a size and a spec, and restore the
 * painter's state before they return. The Qt Quick items hold the properties: their changed signal
 * schedules a repaint, and paint() packs the current values into a spec and calls the matching
 * function. Shares and positions go through unitClamp(), so odd input cannot push them outside the
 * chart. A few small functions at the end of the drawing code turn deadlines and price swings into
 * tone names.
 */
#include "features/strategy_lab/strategylabcharts.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessaron {

namespace {

constexpr double pi = std::numbers::pi;

double unitClamp(double value)
{
    // Infinite and NaN input becomes 0, so a ratio with a zero divisor gives an empty chart rather
    // than broken coordinates.
    return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0;
}

QColor faded(QColor color, double alpha)
{
    // The colour's own alpha is scaled, not replaced: a half-transparent colour faded by 0.12 ends
    // at 0.06.
    color.setAlphaF(float(color.alphaF() * alpha));
    return color;
}

QPen roundPen(const QColor &color, double width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// An arc in screen angles: radians from 3 o'clock, clockwise positive.
void strokeArc(QPainter &painter, const QRectF &box, double start, double sweep, const QPen &pen)
{
    const double toDegrees = 180 / pi;
    QPainterPath path;
    // QPainterPath measures degrees anticlockwise, hence the minus signs. Moving to the start of
    // the arc first matters because arcTo() would otherwise join it to the path's origin with a
    // line.
    path.arcMoveTo(box, -start * toDegrees);
    path.arcTo(box, -start * toDegrees, -sweep * toDegrees);
    painter.strokePath(path, pen);
}

} // namespace

double gaugeFraction(double value)
{
    return unitClamp(value / 100);
}

void paintGauge(QPainter &painter, QSizeF size, const GaugeSpec &spec)
{
    const double stroke = 10 * spec.unit;
    const QPointF centre(size.width() / 2, size.height());
    // Half the stroke is taken off so that the outer edge of the arc stays inside. An area of 200
    // by 100 with unit 1 gives a radius of 95.
    const double radius = std::min(size.height(), size.width() / 2) - stroke / 2;
    // Written as a negation so that a NaN radius returns as well.
    if (!(radius > 0))
        return;
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    const double fraction = gaugeFraction(spec.value);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The half circle starts at 9 o'clock and runs clockwise over the top to 3 o'clock.
    strokeArc(painter, box, pi, pi, roundPen(spec.track, stroke));
    // Skipped at zero, since the round pen caps could leave a dot of accent colour on an empty
    // gauge.
    if (fraction > 0)
        strokeArc(painter, box, pi, fraction * pi, roundPen(spec.accent, stroke));
    // The needle uses the same angles as the arc. A value of 50 gives 1.5 pi, which points
    // straight up because y grows downwards.
    const double angle = pi + fraction * pi;
    const QPointF tip = centre + QPointF(std::cos(angle), std::sin(angle)) * (0.82 * radius);
    painter.setPen(roundPen(spec.accent, 3.5 * spec.unit));
    painter.drawLine(centre, tip);
    painter.setPen(Qt::NoPen);
    painter.setBrush(spec.accent);
    painter.drawEllipse(centre, 5 * spec.unit, 5 * spec.unit);
    painter.setBrush(spec.surface);
    painter.drawEllipse(centre, 2 * spec.unit, 2 * spec.unit);
    painter.restore();
}

void paintDonut(QPainter &painter, QSizeF size, const DonutSpec &spec)
{
    const double stroke = 14 * spec.unit;
    // The ring is sized from the width alone; the height just centres it.
    const double diameter = size.width() - stroke;
    if (!(diameter > 0))
        return;
    const QRectF box((size.width() - diameter) / 2, (size.height() - diameter) / 2, diameter, diameter);
    const double fraction = unitClamp(spec.fraction);
    const double rest = 1 - fraction;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Each joint keeps a gap of 0.08 radians, half on either side.
    if (rest > 0) {
        // Stocks start at 12 o'clock and cash follows clockwise. With a fraction of 0.25, stocks
        // begin at -pi/2 + 0.04 and cash at 0.04, just past 3 o'clock. A part that fills the whole
        // ring has no joint and so gets no gap.
        const double start = fraction * 2 * pi - pi / 2 + (fraction > 0 ? 0.04 : 0);
        // A share below about 1.3 percent is narrower than its gaps. Without the floor at 0 its
        // sweep would turn negative and run backwards.
        const double sweep = std::max(0.0, rest * 2 * pi - (fraction > 0 ? 0.08 : 0));
        strokeArc(painter, box, start, sweep, roundPen(spec.cash, stroke));
    }
    if (fraction > 0) {
        const double start = -pi / 2 + (rest > 0 ? 0.04 : 0);
        const double sweep = std::max(0.0, fraction * 2 * pi - (rest > 0 ? 0.08 : 0));
        strokeArc(painter, box, start, sweep, roundPen(spec.stocks, stroke));
    }
    painter.restore();
}

void paintTrend(QPainter &painter, QSizeF size, const TrendSpec &spec)
{
    const qsizetype n = spec.values.size();
    // Two points are the least that make a line, and n - 1 is the divisor below.
    if (n < 2)
        return;
    const double w = size.width();
    const double h = size.height();
    QPolygonF points;
    // Values are percentages and y is flipped: in a height of 80, a value of 25 lies at 60.
    for (qsizetype i = 0; i < n; ++i)
        points.append(QPointF(w * double(i) / double(n - 1), h - unitClamp(spec.values[i] / 100) * h));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(spec.guide, 1 * spec.unit));
    // The guide marks the value 50.
    painter.drawLine(QPointF(0, h / 2), QPointF(w, h / 2));
    QPainterPath area;
    // The outline starts and ends on the bottom edge, so closing it fills everything beneath the
    // line.
    area.moveTo(points.first().x(), h);
    for (const QPointF &point : points)
        area.lineTo(point);
    area.lineTo(points.last().x(), h);
    area.closeSubpath();
    painter.fillPath(area, faded(spec.line, 0.12));
    painter.setPen(roundPen(spec.line, 2.5 * spec.unit));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(points);
    painter.setPen(Qt::NoPen);
    painter.setBrush(spec.line);
    painter.drawEllipse(points.last(), 3.5 * spec.unit, 3.5 * spec.unit);
    painter.restore();
}

void paintBar(QPainter &painter, QSizeF size, const BarSpec &spec)
{
    const double radius = size.height() / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(spec.track);
    painter.drawRoundedRect(QRectF(QPointF(0, 0), size), radius, radius);
    const double filled = unitClamp(spec.fraction) * size.width();
    if (filled > 0) {
        painter.setBrush(spec.bar);
        painter.drawRoundedRect(QRectF(0, 0, filled, size.height()), radius, radius);
    }
    painter.restore();
}

double ladderPosition(const LadderSpec &spec, double value, double width)
{
    // The scale runs from the smallest to the largest of the three prices, whichever they are.
    // With stop 90, price 100, target 120 and a width of 300, the price lies at 10 / 30 * 300 =
    // 100. Other values outside that range land on the nearer end.
    const double low = std::min({spec.stop, spec.price, spec.target});
    const double high = std::max({spec.stop, spec.price, spec.target});
    const double span = high - low;
    if (!(span > 0))
        return 0;
    return unitClamp((value - low) / span) * width;
}

void paintLadder(QPainter &painter, QSizeF size, const LadderSpec &spec)
{
    const double low = std::min({spec.stop, spec.price, spec.target});
    const double high = std::max({spec.stop, spec.price, spec.target});
    // Three equal prices leave no scale, so nothing is drawn, not even the track.
    if (!(high - low > 0))
        return;
    const double w = size.width();
    const double middle = size.height() / 2;
    const double thickness = 8 * spec.unit;
    const double round = thickness / 2;
    const double stop = ladderPosition(spec, spec.stop, w);
    const double price = ladderPosition(spec, spec.price, w);
    const double target = ladderPosition(spec, spec.target, w);
    const auto segment = [&](double from, double to) { return QRectF(from, middle - round, to - from, thickness); };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(spec.track);
    painter.drawRoundedRect(segment(0, w), round, round);
    // A coloured stretch is drawn only when its ends are in rising order, as the width of its
    // rectangle would otherwise be zero or negative. The ticks and the marker are drawn in either
    // case.
    if (stop < price) {
        painter.setBrush(faded(spec.risk, 0.55));
        painter.drawRoundedRect(segment(stop, price), round, round);
    }
    if (price < target) {
        painter.setBrush(faded(spec.reward, 0.55));
        painter.drawRoundedRect(segment(price, target), round, round);
    }
    const double tick = 8 * spec.unit;
    painter.setPen(roundPen(spec.risk, 2 * spec.unit));
    painter.drawLine(QPointF(stop, middle - tick), QPointF(stop, middle + tick));
    painter.setPen(roundPen(spec.reward, 2 * spec.unit));
    painter.drawLine(QPointF(target, middle - tick), QPointF(target, middle + tick));
    painter.setPen(Qt::NoPen);
    // Drawn last so that the price stays visible over the ticks. The smaller disc on top leaves a
    // rim 1.5 units wide.
    painter.setBrush(spec.rim);
    painter.drawEllipse(QPointF(price, middle), 6 * spec.unit, 6 * spec.unit);
    painter.setBrush(spec.marker);
    painter.drawEllipse(QPointF(price, middle), 4.5 * spec.unit, 4.5 * spec.unit);
    painter.restore();
}

void paintProximity(QPainter &painter, QSizeF size, const ProximitySpec &spec)
{
    const double w = size.width();
    const double h = size.height();
    // A NaN or negative maximum becomes 0, which keeps the bounds of std::clamp() in order and
    // leads to a fraction of 0.
    const double maximum = spec.maximum > 0 ? spec.maximum : 0;
    // The sign is dropped, so -3 and 3 put the dot at the same height above the line.
    const double distance = std::isfinite(spec.distance) ? std::clamp(std::abs(spec.distance), 0.0, maximum) : 0.0;
    const double fraction = maximum > 0 ? unitClamp(distance / maximum) : 0.0;
    // The anchor is the point of the sloping line at 70 percent of the width: at a height of 100
    // that is 78 - 0.7 * 26 = 59.8.
    const QPointF anchor(0.7 * w, 0.78 * h + 0.7 * (0.52 - 0.78) * h);
    // The extra 4 units lift the dot off the line even at distance 0.
    const QPointF dot(anchor.x(), anchor.y() - fraction * 0.55 * h - 4 * spec.unit);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(roundPen(spec.line, 2.5 * spec.unit));
    painter.drawLine(QPointF(0, 0.78 * h), QPointF(w, 0.52 * h));
    painter.setPen(QPen(faded(spec.marker, 0.4), 1.5 * spec.unit));
    painter.drawLine(anchor, dot);
    painter.setPen(Qt::NoPen);
    painter.setBrush(spec.marker);
    painter.drawEllipse(dot, 5 * spec.unit, 5 * spec.unit);
    painter.restore();
}

QString deadlineTone(qint64 daysLeft)
{
    // Up to 2 days, past deadlines included, is "loss"; 3 and 4 are "amber"; from 5 on it is
    // "gain".
    if (daysLeft <= 2)
        return QStringLiteral("loss");
    if (daysLeft > 4)
        return QStringLiteral("gain");
    return QStringLiteral("amber");
}

double calmnessOf(double swingPct, double calmPct, double wildPct)
{
    // Limits that are equal or reversed would make the division below meaningless, so the result
    // becomes a plain step at calmPct.
    if (!(wildPct > calmPct))
        return swingPct <= calmPct ? 1 : 0;
    // Falls in a straight line from 1 at calmPct to 0 at wildPct. With limits 20 and 60, a swing
    // of 30 gives 1 - 10 / 40 = 0.75, which calmnessTone() turns into "gain".
    return unitClamp(1 - (swingPct - calmPct) / (wildPct - calmPct));
}

QString calmnessTone(double calmness)
{
    if (calmness >= 0.66)
        return QStringLiteral("gain");
    if (calmness >= 0.33)
        return QStringLiteral("amber");
    return QStringLiteral("loss");
}

// Every painter repaints when, and only when, one of its inputs changes: a
// property written with its own value emits nothing.
StrategyGaugePainter::StrategyGaugePainter(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    // update() just schedules a paint, so several changes before the next frame share one repaint.
    connect(this, &StrategyGaugePainter::changed, this, [this] { update(); });
}

void StrategyGaugePainter::paint(QPainter *painter)
{
    paintGauge(*painter, size(), {m_value, m_accent, m_track, m_surface, m_unit});
}

StrategyDonutPainter::StrategyDonutPainter(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    connect(this, &StrategyDonutPainter::changed, this, [this] { update(); });
}

void StrategyDonutPainter::paint(QPainter *painter)
{
    paintDonut(*painter, size(), {m_fraction, m_stocks, m_cash, m_unit});
}

StrategyTrendPainter::StrategyTrendPainter(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    connect(this, &StrategyTrendPainter::changed, this, [this] { update(); });
}

void StrategyTrendPainter::paint(QPainter *painter)
{
    paintTrend(*painter, size(), {m_values, m_line, m_guide, m_unit});
}

StrategyBarPainter::StrategyBarPainter(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    connect(this, &StrategyBarPainter::changed, this, [this] { update(); });
}

void StrategyBarPainter::paint(QPainter *painter)
{
    paintBar(*painter, size(), {m_fraction, m_bar, m_track});
}

StrategyLadderPainter::StrategyLadderPainter(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    connect(this, &StrategyLadderPainter::changed, this, [this] { update(); });
}

void StrategyLadderPainter::paint(QPainter *painter)
{
    // The spec is filled by position. Prices and colours each share a type, so a swapped pair
    // would still compile; the order must follow the fields of LadderSpec.
    paintLadder(*painter, size(), {m_stop, m_price, m_target, m_track, m_risk, m_reward, m_rim, m_marker, m_unit});
}

StrategyProximityPainter::StrategyProximityPainter(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    connect(this, &StrategyProximityPainter::changed, this, [this] { update(); });
}

void StrategyProximityPainter::paint(QPainter *painter)
{
    // Room for the dot at full distance. At a chart height of 100 and unit 1 its centre lies at
    // 59.8 - 55 - 4 = 0.8 with a radius of 5, so it reaches above the chart's top edge. The shift
    // and the reduced height together keep the bottom edge in place.
    painter->translate(0, m_overflow);
    paintProximity(*painter, QSizeF(width(), height() - m_overflow), {m_distance, m_maximum, m_line, m_marker, m_unit});
}

} // namespace tessaron

#include "moc_strategylabcharts.cpp"
