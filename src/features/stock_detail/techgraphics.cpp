/*
 * Draws eight kinds of small graphics with one QML item. Setting a property to a different value
 * schedules a repaint, and paint() then reduces the values to finite numbers and passes them to
 * the method that matches the kind; an unknown kind draws nothing. Scaling and clamping sit mostly
 * in free functions without a painter, which the drawing methods call with the item's current
 * size. The drawing methods are const, so a picture depends just on the properties and the size.
 */
#include "features/stock_detail/techgraphics.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessaron {

namespace technicals {

std::optional<double> techBalanceSplit(double left, double right, double width)
{
    // Written as a negated comparison so that NaN is refused too. Amounts of 30 and 10 over a
    // width of 200 split at 150.
    if (!(left + right > 0))
        return std::nullopt;
    return left / (left + right) * width;
}

double techRatioFill(double ratio)
{
    // A ratio of 1 fills a third and 3 or more fills the bar; the lower bound leaves a sliver
    // visible at 0.
    return std::clamp(ratio / 3, 0.02, 1.0);
}

double techRangeKnob(double position, double width)
{
    // The upper bound is held at 6 or more, so the clamp stays valid for widths under 12. A
    // position of 0.02 on a width of 100 gives 2, which is raised to 6.
    return std::clamp(std::clamp(position, 0.0, 1.0) * width, 6.0, std::max(width - 6, 6.0));
}

QPointF techMiniLinePoint(double value, int index, int count, QSizeF size)
{
    // Values beyond the scale stick to its edges. The 4 pixels kept free at the right, top and
    // bottom leave room for the end dot of radius 3.6. In a size of 104 by 78, value 50 at index 1
    // of 3 gives x = 50 and y = 39.
    const double v = std::clamp(value, 15.0, 85.0);
    const double x = count > 1 ? index * (size.width() - 4) / (count - 1) : 0;
    return {x, (1 - (v - 15) / 70) * (size.height() - 8) + 4};
}

double techGaugeAngle(double value)
{
    return 150 + std::clamp(value, 0.0, 1.0) * 240;
}

std::pair<double, double> techCandleBody(double open, double high, double low, double close, double height)
{
    // Divides by high - low, so the caller must make sure that high is above low. With low 100,
    // high 110, open 102, close 108 and height 108, the body runs from 24 to 84. When open equals
    // close, the bottom is pushed to 2 pixels under the top.
    const auto y = [&](double price) { return (1 - (price - low) / (high - low)) * (height - 8) + 4; };
    const double top = y(std::max(open, close));
    return {top, std::max(y(std::min(open, close)), top + 2)};
}

} // namespace technicals

using namespace technicals;

namespace {

QColor withAlpha(QColor colour, double alpha)
{
    colour.setAlphaF(float(alpha));
    return colour;
}

// Changes the painter's pen and brush without restoring them, so code that draws afterwards has to
// set its own.
void disc(QPainter *painter, QPointF centre, double radius, const QColor &colour)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    painter->drawEllipse(centre, radius, radius);
}

} // namespace

TechGraphic::TechGraphic(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

QList<double> TechGraphic::numbers() const
{
    // Entries that don't convert, or are infinite or NaN, are left out and later ones move up: 1,
    // "x", 3 becomes 1, 3. The candle and structure drawings ask for exactly four numbers, so one
    // dropped entry out of four leaves them blank.
    QList<double> result;
    for (const QVariant &value : m_values) {
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (ok && std::isfinite(number))
            result.append(number);
    }
    return result;
}

void TechGraphic::paint(QPainter *painter)
{
    const QList<double> v = numbers();
    painter->setRenderHint(QPainter::Antialiasing);
    if (m_kind == u"balance")
        paintBalance(painter, v);
    else if (m_kind == u"ratio")
        paintRatio(painter, v);
    else if (m_kind == u"range")
        paintRange(painter, v);
    else if (m_kind == u"line")
        paintLine(painter, v);
    else if (m_kind == u"histogram")
        paintHistogram(painter, v);
    else if (m_kind == u"structure")
        paintStructure(painter, v);
    else if (m_kind == u"gauge")
        paintGauge(painter, v);
    else if (m_kind == u"candle")
        paintCandle(painter, v);
}

void TechGraphic::paintBalance(QPainter *painter, const QList<double> &v) const
{
    const double w = width(), h = height(), r = h / 2;
    // value() gives 0 for a missing entry, so an empty list ends up as the plain track.
    const double a = v.value(0), b = v.value(1);
    painter->setPen(Qt::NoPen);
    const std::optional<double> split = techBalanceSplit(a, b, w);
    if (!split) {
        painter->setBrush(m_track);
        painter->drawRoundedRect(QRectF(0, 0, w, h), r, r);
        return;
    }
    if (a > 0) {
        painter->setBrush(m_gain);
        // Each part stops 1.5 pixels short of the split, leaving a gap of 3. If the other side is
        // zero there is no gap and the part takes the full width.
        painter->drawRoundedRect(QRectF(0, 0, b > 0 ? *split - 1.5 : w, h), r, r);
    }
    if (b > 0) {
        const double from = a > 0 ? *split + 1.5 : 0;
        painter->setBrush(m_loss);
        painter->drawRoundedRect(QRectF(from, 0, w - from, h), r, r);
    }
}

void TechGraphic::paintRatio(QPainter *painter, const QList<double> &v) const
{
    const double w = width(), h = height();
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_track);
    painter->drawRoundedRect(QRectF(0, h / 2 - 3, w, 6), 3, 3);
    painter->setBrush(m_color);
    painter->drawRoundedRect(QRectF(0, h / 2 - 3, techRatioFill(v.value(0)) * w, 6), 3, 3);
    painter->setBrush(m_mark);
    // The mark stands at a third of the width, where techRatioFill ends for a ratio of 1; change
    // the two together. It is drawn last to stay visible over the fill.
    painter->drawRoundedRect(QRectF(w / 3 - 1, 0, 2, h), 1, 1);
}

void TechGraphic::paintRange(QPainter *painter, const QList<double> &v) const
{
    const double w = width(), h = height();
    QLinearGradient fill(0, 0, w, 0);
    fill.setColorAt(0, withAlpha(m_loss, 0.55));
    fill.setColorAt(1, withAlpha(m_gain, 0.55));
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawRoundedRect(QRectF(0, h / 2 - 2, w, 4), 2, 2);
    const QPointF knob(techRangeKnob(v.value(0), w), h / 2);
    // The larger disc in the surface colour shows as a ring of 1.5 pixels that lifts the knob off
    // the strip.
    disc(painter, knob, 6.5, m_surface);
    disc(painter, knob, 5, m_color);
}

void TechGraphic::paintLine(QPainter *painter, const QList<double> &v) const
{
    if (v.size() < 2)
        return;
    const QSizeF size(width(), height());
    QPen guide(m_mark, 1);
    guide.setDashPattern({3, 3});
    painter->setPen(guide);
    for (const double level : {30.0, 70.0}) {
        // Only y is used here; index 0 of 2 merely serves to call the same scale as the line, so
        // guides and values agree.
        const double y = techMiniLinePoint(level, 0, 2, size).y();
        painter->drawLine(QPointF(0, y), QPointF(size.width(), y));
    }
    QPainterPath line;
    for (int i = 0; i < v.size(); ++i) {
        const QPointF point = techMiniLinePoint(v.at(i), i, int(v.size()), size);
        i == 0 ? line.moveTo(point) : line.lineTo(point);
    }
    // The fill is a copy of the line, taken down to the bottom edge below its last point and back
    // to x = 0, where the first point lies.
    QPainterPath area = line;
    area.lineTo(techMiniLinePoint(v.last(), int(v.size()) - 1, int(v.size()), size).x(), size.height());
    area.lineTo(0, size.height());
    area.closeSubpath();
    QLinearGradient fill(0, 0, 0, size.height());
    fill.setColorAt(0, withAlpha(m_color, 0.16));
    fill.setColorAt(1, withAlpha(m_color, 0));
    painter->fillPath(area, fill);
    painter->setPen(QPen(m_color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // drawPath() fills with the current brush as well, so it has to be empty for the line to stay
    // a line.
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(line);
    const QPointF last = techMiniLinePoint(v.last(), int(v.size()) - 1, int(v.size()), size);
    disc(painter, last, 3.6, m_surface);
    disc(painter, last, 2.6, m_color);
}

void TechGraphic::paintHistogram(QPainter *painter, const QList<double> &v) const
{
    if (v.isEmpty())
        return;
    const double w = width(), h = height(), mid = h / 2;
    painter->fillRect(QRectF(0, mid - 0.5, w, 1), m_track);
    double largest = 0;
    for (const double value : v)
        largest = std::max(largest, std::abs(value));
    // With nothing but zeros the baseline is the whole picture, and the division by largest below
    // is avoided.
    if (largest <= 0)
        return;
    const double slot = w / double(v.size());
    const double bar = std::max(0.66 * slot, 1.0);
    painter->setPen(Qt::NoPen);
    for (int i = 0; i < v.size(); ++i) {
        const double value = v.at(i);
        // Bars are scaled to the largest magnitude on either side. With a height of 40 and a
        // largest value of 4, a value of -2 hangs 9.5 pixels down from the middle. A zero still
        // gets 1 pixel, in the gain colour.
        const double length = std::abs(value) / largest * (mid - 1);
        const QRectF box(i * slot + (slot - bar) / 2, value >= 0 ? mid - length : mid, bar, std::max(length, 1.0));
        // The last bar is opaque and the earlier ones faded, which makes the final value stand
        // out.
        painter->setBrush(withAlpha(value >= 0 ? m_gain : m_loss, i == v.size() - 1 ? 1 : 0.55));
        painter->drawRoundedRect(box, 1, 1);
    }
}

void TechGraphic::paintStructure(QPainter *painter, const QList<double> &v) const
{
    if (v.size() != 4)
        return;
    const double w = width(), h = height();
    double lo = *std::min_element(v.begin(), v.end());
    double hi = *std::max_element(v.begin(), v.end());
    // Four nearly equal values would divide by almost zero; widening the range by 1 each way puts
    // them at about half height.
    if (hi - lo < 1e-9) {
        lo -= 1;
        hi += 1;
    }
    QList<QPointF> points;
    for (int i = 0; i < 4; ++i)
        points.append({6 + i * (w - 12) / 3, 6 + (1 - (v.at(i) - lo) / (hi - lo)) * (h - 12)});
    painter->setPen(QPen(m_track, 1));
    // Joins the first point to the third and the second to the fourth. Each connection is cut into
    // ten steps and every other one is drawn, giving five dashes whatever its length.
    for (const auto &[from, to] : {std::pair {0, 2}, std::pair {1, 3}}) {
        const QPointF a = points.at(from), step = (points.at(to) - a) / 10;
        for (int d = 0; d < 10; d += 2)
            painter->drawLine(a + step * d, a + step * (d + 1));
    }
    QPainterPath zigzag(points.first());
    for (int i = 1; i < 4; ++i)
        zigzag.lineTo(points.at(i));
    painter->setPen(QPen(m_color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(zigzag);
    for (const QPointF &point : points) {
        disc(painter, point, 3.6, m_surface);
        disc(painter, point, 2.6, m_color);
    }
}

void TechGraphic::paintGauge(QPainter *painter, const QList<double> &v) const
{
    const double side = std::min(width(), height());
    const QPointF centre(width() / 2, height() / 2);
    // Half the stroke lies outside the radius, so it is taken off together with 2 pixels of
    // margin: a side of 100 and a stroke of 6 give 45.
    const double radius = (side - m_stroke) / 2 - 2;
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // QPainter's arcs run counter-clockwise from 3 o'clock in 1/16 degrees.
    const auto arc = [&](double from, double sweep, const QBrush &brush, Qt::PenCapStyle cap) {
        // Callers pass clockwise degrees, and the signs are flipped here for Qt.
        painter->setPen(QPen(brush, m_stroke, Qt::SolidLine, cap));
        painter->drawArc(box, int(-from * 16), int(-sweep * 16));
    };
    painter->setBrush(Qt::NoBrush);
    if (m_gradient.isEmpty()) {
        arc(150, 240, m_track, Qt::RoundCap);
        for (const QVariant &item : m_bands) {
            const QVariantMap band = item.toMap();
            const double from = band.value(QStringLiteral("from")).toDouble();
            const double to = band.value(QStringLiteral("to")).toDouble();
            // Band limits are fractions of the sweep: 0.25 to 0.5 starts at 210 degrees and covers
            // 60. Flat caps keep a band from spilling into its neighbour.
            arc(150 + from * 240, (to - from) * 240, band.value(QStringLiteral("color")).value<QColor>(), Qt::FlatCap);
        }
    } else {
        // The sweep runs counter-clockwise in Qt: its stops go from the arc's
        // end (390 degrees clockwise, 330 counter-clockwise) back to its start.
        QConicalGradient sweep(centre, 330);
        const qsizetype n = m_gradient.size();
        for (qsizetype i = 0; i < n; ++i) {
            const double along = n > 1 ? double(i) / double(n - 1) : 0;
            // The first colour goes to 2/3 of the circle and the last to 0; three colours sit at
            // 2/3, 1/3 and 0. A single colour skips the division by n - 1.
            sweep.setColorAt((1 - along) * 240.0 / 360.0, m_gradient.at(i).value<QColor>());
        }
        // Holds the first colour from 2/3 to 1, the part outside the arc, so that the round cap at
        // the arc's start matches it.
        sweep.setColorAt(1, m_gradient.first().value<QColor>());
        arc(150, 240, sweep, Qt::RoundCap);
    }
    const double angle = techGaugeAngle(v.value(0)) * std::numbers::pi / 180;
    // Clockwise angles with y pointing down need no sign change: value 0.5 gives 270 degrees, a
    // sine of -1 and thus the top.
    const QPointF knob = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
    disc(painter, knob, 2.5 + m_stroke / 2, QColor(0, 0, 0, 46));
    disc(painter, knob, 2 + m_stroke / 2, m_surface);
    disc(painter, knob, m_stroke / 2 - 0.5, m_color);
}

void TechGraphic::paintCandle(QPainter *painter, const QList<double> &v) const
{
    // The order is open, high, low, close. A high that isn't above the low draws nothing, which
    // also protects the divisions below.
    if (v.size() != 4 || !(v.at(1) - v.at(2) > 0))
        return;
    const double open = v.at(0), high = v.at(1), low = v.at(2), close = v.at(3);
    const double w = width(), h = height();
    const QColor colour = open <= close ? m_gain : m_loss;
    // The same mapping as in techCandleBody; if one changes alone, the wick and the body no longer
    // line up.
    const auto y = [&](double price) { return (1 - (price - low) / (high - low)) * (h - 8) + 4; };
    painter->setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap));
    painter->drawLine(QPointF(w / 2, y(high)), QPointF(w / 2, y(low)));
    const auto [top, bottom] = techCandleBody(open, high, low, close, h);
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    painter->drawRoundedRect(QRectF(w / 2 - 9, top, 18, bottom - top), 3, 3);
}

} // namespace tessaron

#include "moc_techgraphics.cpp"
