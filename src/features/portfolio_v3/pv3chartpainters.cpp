/*
 * Draws two line charts as Qt Quick items: a plain sparkline with an optional fill and active
 * point, and a larger chart with grid, axes, a dashed invested line and a hover mark. Both drop
 * non-finite input as it is set, scale by their own bounds() and turn a pointer position into an
 * index through nearestIndex(). Their changed signal schedules the repaint. The larger chart keeps
 * its still parts in an image, redrawn when something in its key differs, and paints the hover
 * over it.
 */
#include "features/portfolio_v3/pv3chartpainters.h"

#include "kits/desk/deskformat.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

// The given alpha scales the colour's own instead of replacing it: 0.26 on a half-transparent
// colour gives 0.13.
QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(std::clamp(alpha, 0.0, 1.0) * color.alphaF()));
    return color;
}

int nearestIndex(double x, double width, int count)
{
    // The test is written as !(width > 0) so that a NaN width is refused along with zero and
    // negative ones. -1 stands for no point.
    if (count <= 0 || !(width > 0) || !std::isfinite(x))
        return -1;
    const double t = std::clamp(x / width, 0.0, 1.0);
    // With 5 points over a width of 200, x = 70 gives 0.35 * 4 = 1.4 and so index 1. Positions
    // beyond either edge were clamped above and give the first or last point.
    return int(std::lround(t * (count - 1)));
}

} // namespace

Pv3ChartPainter::Pv3ChartPainter(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &Pv3ChartPainter::changed, this, [this] { update(); });
}

void Pv3ChartPainter::setValues(const QList<double> &values)
{
    QList<double> finite;
    finite.reserve(values.size());
    // Dropping a value moves the later ones down, so the active index counts the kept values, not
    // the list passed in.
    for (double v : values)
        if (std::isfinite(v))
            finite.append(v);
    // The comparison is made after filtering, because a NaN never equals itself and would make an
    // unchanged list look new.
    if (finite == m_values)
        return;
    m_values = finite;
    Q_EMIT changed();
}

ChartBounds Pv3ChartPainter::bounds(const QList<double> &values)
{
    if (values.isEmpty())
        return {};
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    ChartBounds b {*lo, *hi};
    // A flat series is opened up so that paint() does not divide by a zero span. Values all at 50
    // give 50 * 0.1 + 1 = 6 and the bounds 44 to 56, which puts the line at mid-height.
    if (std::abs(b.hi - b.lo) < 0.01) {
        const double open = std::abs(b.hi) * 0.1 + 1;
        b.hi += open;
        b.lo -= open;
    }
    return b;
}

int Pv3ChartPainter::indexAt(double x, double width, int count)
{
    return nearestIndex(x, width, count);
}

void Pv3ChartPainter::paint(QPainter *painter)
{
    const int n = int(m_values.size());
    const double w = width();
    const double h = height();
    // One point is not enough: the x step divides by n - 1.
    if (n < 2 || !(w > 0) || !(h > 0))
        return;
    const ChartBounds b = bounds(m_values);
    const double span = b.hi - b.lo;
    // Painter y grows downwards, so the lowest value lands at h and the highest at 0.
    auto at = [&](int i) { return QPointF(double(i) / (n - 1) * w, h - (m_values.at(i) - b.lo) / span * h); };

    QPainterPath line;
    line.moveTo(at(0));
    for (int i = 1; i < n; ++i)
        line.lineTo(at(i));
    painter->setRenderHint(QPainter::Antialiasing);
    if (m_fill) {
        // The outline is copied before being closed along the bottom, so the stroke below follows
        // the values and not the sides of the area.
        QPainterPath area = line;
        area.lineTo(w, h);
        area.lineTo(0, h);
        area.closeSubpath();
        QLinearGradient gradient(0, 0, 0, h);
        gradient.setColorAt(0, withAlpha(m_color, 0.26));
        gradient.setColorAt(1, withAlpha(m_color, 0));
        painter->fillPath(area, gradient);
    }
    QPen pen(m_color, m_strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter->strokePath(line, pen);

    // The index is checked at each paint, since setValues() does not adjust it when the list gets
    // shorter.
    if (m_activeIndex >= 0 && m_activeIndex < n) {
        const QPointF p = at(m_activeIndex);
        painter->setPen(QPen(withAlpha(m_color, 0.35), 1));
        painter->drawLine(QPointF(p.x(), 0), QPointF(p.x(), h));
        painter->setPen(Qt::NoPen);
        painter->setBrush(withAlpha(m_color, 0.25));
        painter->drawEllipse(p, 5, 5);
        painter->setBrush(m_color);
        painter->drawEllipse(p, 3, 3);
    }
}

Pv3DeskChartPainter::Pv3DeskChartPainter(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &Pv3DeskChartPainter::changed, this, [this] { update(); });
}

void Pv3DeskChartPainter::setPoints(const QVariantList &points)
{
    m_pointList = points;
    QList<Point> list;
    list.reserve(points.size());
    for (const QVariant &item : points) {
        const QVariantMap map = item.toMap();
        const QVariant date = map.value(QStringLiteral("date"));
        // A date may come as a date value or as a number of milliseconds since the epoch, whose
        // day is taken in UTC. An entry without a date reads as 0 and lands on 1 January 1970.
        const QDate day = date.typeId() == QMetaType::QDateTime || date.typeId() == QMetaType::QDate
            ? date.toDate()
            : QDateTime::fromMSecsSinceEpoch(qint64(date.toDouble()), Qt::UTC).date();
        list.append(
            {day, map.value(QStringLiteral("value")).toDouble(), map.value(QStringLiteral("invested")).toDouble()});
    }
    setPointValues(list);
}

void Pv3DeskChartPainter::setPointValues(QList<Point> points)
{
    // A point goes if either figure is not finite, so the value and invested lines keep the same
    // indices. The signal is sent even for equal points; the layer key in paint() then spares the
    // redraw.
    points.removeIf([](const Point &p) { return !std::isfinite(p.value) || !std::isfinite(p.invested); });
    m_points = std::move(points);
    Q_EMIT changed();
}

ChartBounds Pv3DeskChartPainter::bounds(const QList<Point> &points)
{
    if (points.isEmpty())
        return {};
    double lo = points.first().value;
    double hi = lo;
    bool allNonNegative = true;
    for (const Point &p : points) {
        // Both series widen the range, so the two lines share one scale.
        lo = std::min({lo, p.value, p.invested});
        hi = std::max({hi, p.value, p.invested});
        allNonNegative = allNonNegative && p.value >= 0;
    }
    // Points from 100 to 200 get a margin of 8, so the bounds are 92 to 208. A flat series at 1000
    // gets 5 per cent, 950 to 1050, and one at 0 gets 1. The margin is never zero, which keeps the
    // later division by the span valid.
    const double margin = std::abs(hi - lo) >= 1 ? (hi - lo) * 0.08 : std::max(std::abs(hi) * 0.05, 1.0);
    ChartBounds b {lo - margin, hi + margin};
    // The margin alone must not push the axis below zero when no value is negative: a range of 2
    // to 102 would start at -6 and starts at 0 instead.
    if (b.lo < 0 && allNonNegative)
        b.lo = 0;
    return b;
}

QList<std::pair<double, QString>> Pv3DeskChartPainter::gridLines(const ChartBounds &bounds)
{
    QList<std::pair<double, QString>> lines;
    // Five lines split the range into four equal steps: bounds of 92 to 208 give 92, 121, 150, 179
    // and 208.
    for (int k = 0; k <= 4; ++k) {
        const double v = bounds.lo + k * (bounds.hi - bounds.lo) / 4;
        lines.append({v, DeskFormat::compact(v, 1)});
    }
    return lines;
}

QList<int> Pv3DeskChartPainter::dateIndices(int count)
{
    QList<int> indices;
    // Ten points give the indices 0, 2, 5, 7 and 9, as 4.5 rounds up. The result has five entries
    // even for fewer than five points, in which case some repeat.
    for (int k = 0; k <= 4; ++k)
        indices.append(int(std::lround(double(k) * (count - 1) / 4)));
    return indices;
}

QString Pv3DeskChartPainter::dateLabel(QDate date, bool showYear)
{
    static const char *const months[]
        = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // An invalid date has month 0, which would index before the start of the table.
    if (!date.isValid())
        return {};
    const QString month = QLatin1String(months[date.month() - 1]);
    // 5 March 2024 reads "Mar '24" with the year and "Mar 5" without; the padding makes 2007 read
    // '07.
    if (showYear)
        return month + QStringLiteral(" '") + QStringLiteral("%1").arg(date.year() % 100, 2, 10, QLatin1Char('0'));
    return month + QLatin1Char(' ') + QString::number(date.day());
}

int Pv3DeskChartPainter::indexAt(double x, double width, int count)
{
    // The points span the width left of the value axis, so a pointer over the axis strip gives the
    // last point.
    return nearestIndex(x, width - AxisWidth, count);
}

// Douglas and Peucker's reduction, with a stack in place of recursion.
QPolygonF Pv3DeskChartPainter::simplified(const QPolygonF &line, double tolerance)
{
    const qsizetype n = line.size();
    if (n < 3)
        return line;
    QList<bool> keep(n, false);
    keep[0] = keep[n - 1] = true;
    // Each entry is a stretch whose two ends are already marked as kept; just the points between
    // them are still to be judged.
    QList<std::pair<qsizetype, qsizetype>> spans {{0, n - 1}};
    while (!spans.isEmpty()) {
        const auto [first, last] = spans.takeLast();
        const QPointF a = line[first];
        const QPointF d = line[last] - a;
        const double length = std::hypot(d.x(), d.y());
        double farthest = -1;
        qsizetype at = -1;
        for (qsizetype i = first + 1; i < last; ++i) {
            const QPointF p = line[i] - a;
            // The cross product divided by the length is the distance from the line through the
            // two ends. From (0, 0) to (10, 0), a point at (5, 0.2) is 0.2 off and goes under a
            // tolerance of 0.25. When both ends coincide there is no such line, and the distance
            // to that point is used.
            const double off = length > 0 ? std::abs(d.x() * p.y() - d.y() * p.x()) / length : std::hypot(p.x(), p.y());
            if (off > farthest) {
                farthest = off;
                at = i;
            }
        }
        // `at` stays -1 when the stretch has no inner points. Otherwise the farthest point being
        // within the tolerance means the rest are too, and all of them are left out.
        if (at < 0 || farthest <= tolerance)
            continue;
        keep[at] = true;
        spans.append({first, at});
        spans.append({at, last});
    }
    QPolygonF kept;
    // The stack handles stretches out of order, so the result is gathered in a separate pass that
    // follows the line.
    for (qsizetype i = 0; i < n; ++i) {
        if (keep[i])
            kept.append(line[i]);
    }
    return kept;
}

void Pv3DeskChartPainter::paint(QPainter *painter)
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
    // The key holds what paintLayer() draws from. A new input to the layer must be added here, or
    // the old image stays on screen when it changes. The hover index is left out on purpose:
    // moving it reuses the image.
    LayerKey key {
        m_points, size(), ratio, m_lineColor, m_investedColor, m_gridColor, m_labelColor, m_labelFont, m_showYear};
    if (m_layer.isNull() || !(key == m_layerKey)) {
        // The image is sized in device pixels, so a 200 by 100 item at ratio 2 gets 400 by 200.
        // Setting the same ratio on the image lets paintLayer() go on working in item units.
        const QSize pixels = (size() * ratio).toSize();
        if (pixels.isEmpty())
            return;
        m_layer = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_layer.setDevicePixelRatio(ratio);
        m_layer.fill(Qt::transparent);
        QPainter layer(&m_layer);
        paintLayer(&layer);
        // Painting on the image is finished before the image itself is drawn below.
        layer.end();
        m_layerKey = std::move(key);
    }
    painter->drawImage(QPointF(0, 0), m_layer);
    paintHover(painter);
}

void Pv3DeskChartPainter::paintLayer(QPainter *painter)
{
    const int n = int(m_points.size());
    const double R = width() - AxisWidth;
    const double B = height() - DateHeight;
    // With too few points or no room the layer stays transparent, and paintHover() stops on the
    // same conditions.
    if (n < 2 || !(R > 0) || !(B - Top > 0))
        return;
    const ChartBounds b = bounds(m_points);
    const double plot = B - Top;
    auto y = [&](double v) { return B - (v - b.lo) / (b.hi - b.lo) * plot; };
    auto x = [&](int i) { return double(i) * R / (n - 1); };
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setFont(m_labelFont);
    const QFontMetricsF metrics(m_labelFont);
    // The point's y is the middle of the text, while its x is the left edge, centre or right edge
    // depending on the alignment.
    auto text = [&](const QString &label, QPointF at, Qt::Alignment align) {
        const double w = metrics.horizontalAdvance(label);
        double left = at.x();
        if (align == Qt::AlignHCenter)
            left -= w / 2;
        else if (align == Qt::AlignRight)
            left -= w;
        painter->drawText(QRectF(left, at.y() - metrics.height() / 2, w + 1, metrics.height()),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, label);
    };

    // Grid and value axis.
    for (const auto &[value, label] : gridLines(b)) {
        painter->setPen(QPen(m_gridColor, 1));
        painter->drawLine(QPointF(0, y(value)), QPointF(R, y(value)));
        painter->setPen(m_labelColor);
        text(label, QPointF(R + 8, y(value)), Qt::AlignLeft);
    }
    // Date axis.
    const QList<int> indices = dateIndices(n);
    for (int k = 0; k < indices.size(); ++k) {
        const int i = indices.at(k);
        // The first and last labels are aligned inwards so that they do not stick out past the
        // ends of the plot; those between are centred on their points.
        const Qt::Alignment align = k == 0 ? Qt::AlignLeft : (k == 4 ? Qt::AlignRight : Qt::AlignHCenter);
        text(dateLabel(m_points.at(i).date, m_showYear), QPointF(x(i), B + 13), align);
    }

    // Invested: a dash pattern of 5 on, 4 off that runs on across segments.
    QPainterPath dashes;
    // The dash state lives outside the loop, since starting it anew at each point would turn
    // closely spaced points into a solid line.
    bool drawing = true;
    double walked = 0;
    for (int i = 1; i < n; ++i) {
        const QPointF from(x(i - 1), y(m_points.at(i - 1).invested));
        const QPointF to(x(i), y(m_points.at(i).invested));
        const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
        if (!(length > 0))
            continue;
        double done = 0;
        while (done < length) {
            const double phase = drawing ? 5.0 : 4.0;
            // A step ends where the dash phase or the segment ends, whichever comes first. With
            // segments of 3 units, the first draws 3, the second draws the remaining 2 and skips
            // 1, and the third skips the other 3.
            const double step = std::min(phase - walked, length - done);
            if (drawing) {
                const QPointF a = from + (to - from) * (done / length);
                const QPointF c = from + (to - from) * ((done + step) / length);
                dashes.moveTo(a);
                dashes.lineTo(c);
            }
            done += step;
            walked += step;
            // The small allowance ends a phase that rounding left just short, instead of adding a
            // sliver of a step.
            if (walked >= phase - 0.001) {
                drawing = !drawing;
                walked = 0;
            }
        }
    }
    painter->strokePath(dashes, QPen(m_investedColor, 1.3));

    // Value line over its area: a polyline and a polygon, cheaper to draw
    // than stroked paths.
    // Points less than a unit from the last one kept add nothing visible but
    // a join each: the line keeps the first, the last and every point a unit
    // or more on.
    QPolygonF line;
    line.reserve(n + 2);
    for (int i = 0; i < n; ++i) {
        const QPointF p(x(i), y(m_points.at(i).value));
        if (i > 0 && i < n - 1) {
            // The distance is taken from the last point kept, not the one before, so small moves
            // add up: with points 0.4 apart, those at 0.4 and 0.8 are skipped and the one at 1.2
            // is kept.
            const QPointF d = p - line.last();
            if (d.x() * d.x() + d.y() * d.y() < 1)
                continue;
        }
        line.append(p);
    }
    // A stroked join costs as much to fill as a short segment: the points a
    // quarter unit or less off the line through their neighbours change
    // nothing visible (a smooth stretch keeps few).
    line = simplified(line, 0.25);
    // The area is built from the simplified line, so its upper edge runs exactly under the stroke
    // drawn afterwards.
    QPolygonF area = line;
    area.append(QPointF(x(n - 1), B));
    area.append(QPointF(x(0), B));
    QLinearGradient gradient(0, Top, 0, B);
    gradient.setColorAt(0, withAlpha(m_lineColor, 0.2));
    gradient.setColorAt(1, withAlpha(m_lineColor, 0));
    // The line's 2 units cover the area's edge: the fill needs no smoothing.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawPolygon(area);
    painter->setBrush(Qt::NoBrush);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(m_lineColor, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPolyline(line);
}

void Pv3DeskChartPainter::paintHover(QPainter *painter)
{
    const int n = int(m_points.size());
    const double R = width() - AxisWidth;
    const double B = height() - DateHeight;
    if (n < 2 || !(R > 0) || !(B - Top > 0) || m_hoverIndex < 0 || m_hoverIndex >= n)
        return;
    const ChartBounds b = bounds(m_points);
    const double plot = B - Top;
    // These mappings must match those in paintLayer(), or the dots would leave the lines in the
    // cached image.
    auto y = [&](double v) { return B - (v - b.lo) / (b.hi - b.lo) * plot; };
    auto x = [&](int i) { return double(i) * R / (n - 1); };
    painter->setRenderHint(QPainter::Antialiasing);
    const Point &p = m_points.at(m_hoverIndex);
    const double hx = x(m_hoverIndex);
    painter->setPen(QPen(withAlpha(m_investedColor, 0.6), 1));
    painter->drawLine(QPointF(hx, Top), QPointF(hx, B));
    // The value's dot is drawn second and so lies on top where both figures meet.
    for (const auto &[v, ring] : {std::pair {p.invested, m_investedColor}, std::pair {p.value, m_lineColor}}) {
        painter->setPen(QPen(ring, 2));
        painter->setBrush(m_dotFill);
        painter->drawEllipse(QPointF(hx, y(v)), 4.5, 4.5);
    }
    QFont bold = m_labelFont;
    bold.setWeight(QFont::DemiBold);
    const QFontMetricsF boldMetrics(bold);
    // The offset is 20700 seconds, 5 hours 45 minutes ahead of UTC. Noon there is 06:15 UTC on the
    // same day, so the label keeps the point's date in either zone.
    const QString label
        = DeskFormat::date(QDateTime(p.date, QTime(12, 0), QTimeZone(20700)), QDateTime::currentDateTimeUtc());
    // The 14 extra units are 7 on each side, matching the 7 by which the text is moved in below.
    const double pillWidth = boldMetrics.horizontalAdvance(label) + 14;
    // A plot narrower than the pill keeps the pill at its left edge.
    const double left = std::max(0.0, std::min(hx - pillWidth / 2, R - pillWidth));
    // The pill covers the strip from B + 2 to B + 22 and so hides the axis dates beneath it, which
    // are centred at B + 13.
    const QRectF pill(left, B + 2, pillWidth, 20);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_tooltipFill);
    painter->drawRoundedRect(pill, 5, 5);
    painter->setFont(bold);
    painter->setPen(m_tooltipTextColor);
    painter->drawText(pill.adjusted(7, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, label);
}

} // namespace tessaron

#include "moc_pv3chartpainters.cpp"
