/*
 * Turns a stock's candles into one animated frame and paints it. A change in the bound notifier
 * runs readSource(), which keeps the complete candles and picks the body word. paint() hands those
 * candles, the cross day, the item size and the progress to emaChartPlan(), a pure function that
 * works out every coordinate, then draws the plan from back to front: grid, candles, average
 * lines, labels, marker. Setters only store a value, ask for a repaint and signal, so the geometry
 * is worked out afresh at each paint.
 */
#include "features/ema_board/emaboardchart.h"

#include "core/state/statenotifier.h"
#include "core/time/formatnpr.h"
#include "features/ema_board/emaboardmodels.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessaron::emaboard {

namespace {

// The first `share` of a polyline's length.
QList<QPointF> emaCutLine(const QList<QPointF> &points, double share)
{
    // Points (0,0), (10,0), (10,10) with share 0.75 have length 20, so 15 is to be drawn: the
    // first segment uses 10, and the second is cut at (10,5). A share of 0 leaves the first point
    // alone, which paint() skips as too short for a line.
    share = std::clamp(share, 0.0, 1.0);
    if (points.size() < 2 || share >= 1)
        return points;
    double total = 0;
    for (qsizetype i = 1; i < points.size(); ++i)
        total += std::hypot(points[i].x() - points[i - 1].x(), points[i].y() - points[i - 1].y());
    double left = total * share;
    QList<QPointF> cut {points.first()};
    for (qsizetype i = 1; i < points.size() && left > 0; ++i) {
        const QPointF from = points[i - 1], to = points[i];
        const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
        if (length <= left) {
            cut.append(to);
            left -= length;
        } else {
            // Reached only when length > left > 0, so the division never meets a zero-length
            // segment; repeated points take the branch above.
            cut.append(from + (to - from) * (left / length));
            left = 0;
        }
    }
    return cut;
}

} // namespace

QList<std::optional<double>> emaLine(const QList<double> &values, int period)
{
    const qsizetype n = values.size();
    QList<std::optional<double>> line(n);
    // Too few values, or a period below 1, give a line of the same size with no value in it, so
    // callers can still index it by candle.
    if (period < 1 || n < period)
        return line;
    double sum = 0;
    for (int i = 0; i < period; ++i)
        sum += values[i];
    // Values 1, 2, 3, 4, 5 with period 3 start at index 2 with the mean 2; k is then 0.5, and the
    // next two entries are 3 and 4.
    double previous = sum / period;
    line[period - 1] = previous;
    const double k = 2.0 / (period + 1);
    for (qsizetype j = period; j < n; ++j) {
        previous = values[j] * k + previous * (1 - k);
        line[j] = previous;
    }
    return line;
}

QList<EmaChartCandle> emaCompleteCandles(const QList<OhlcPoint> &points)
{
    QList<EmaChartCandle> candles;
    candles.reserve(points.size());
    for (const OhlcPoint &point : points) {
        // All four prices are checked before any is dereferenced. A dropped bar leaves no gap:
        // later candles move up one slot, so a position on the chart counts candles, not calendar
        // days.
        if (point.open && point.high && point.low && point.close)
            candles.append({point.date, *point.open, *point.high, *point.low, *point.close});
    }
    return candles;
}

QString emaGridLabel(double value)
{
    return groupedDecimals(value, value < 1000 ? 1 : 0);
}

EmaChartPlan emaChartPlan(const QList<EmaChartCandle> &candles, const std::optional<QDate> &crossDay,
    const QSizeF &size, double progress, int fastPeriod, int slowPeriod)
{
    EmaChartPlan plan;
    const qsizetype n = candles.size();
    const double pw = size.width() - emaChartRight;
    const double ph = size.height() - emaChartTop - emaChartBottom;
    // The margins take 44 from the width and 28 from the height. An item too small for them, or a
    // single candle, gives an empty plan, and paint() then draws nothing.
    if (n < 2 || pw <= 0 || ph <= 0)
        return plan;
    QList<double> closes;
    closes.reserve(n);
    for (const EmaChartCandle &candle : candles)
        closes.append(candle.close);
    const auto fast = emaLine(closes, fastPeriod);
    const auto slow = emaLine(closes, slowPeriod);

    double lo = std::numeric_limits<double>::infinity(), hi = -std::numeric_limits<double>::infinity();
    for (const EmaChartCandle &candle : candles) {
        lo = std::min(lo, candle.low);
        hi = std::max(hi, candle.high);
    }
    // The averages widen the range as well, because an average that still remembers older prices
    // can lie outside the lows and highs on view.
    for (const auto *line : {&fast, &slow}) {
        for (const auto &value : *line) {
            if (value) {
                lo = std::min(lo, *value);
                hi = std::max(hi, *value);
            }
        }
    }
    // A flat series would make the span zero and yOf() divide by it. With every price at 100, hi
    // becomes 101, the pad 0.08, the bottom 99.92 and the span 1.16.
    if (!std::isfinite(lo) || !std::isfinite(hi) || hi <= lo)
        hi = lo + 1;
    const double pad = (hi - lo) * 0.08;
    plan.plotWidth = pw;
    plan.bottom = lo - pad;
    plan.span = hi + pad - plan.bottom;
    // Item y grows downwards, so the lowest value shown lands at ph + 12 and the highest at 12.
    const auto yOf = [&](double v) { return ph * (1 - (v - plan.bottom) / plan.span) + emaChartTop; };
    const double step = pw / double(n);
    // Each candle owns a slot of width step and stands at its centre, which keeps the first and
    // last bodies inside the plot.
    const auto xOf = [&](qsizetype i) { return double(i) * step + step / 2; };

    for (int i = 0; i < 4; ++i) {
        // Four lines at thirds of the span, from the bottom edge to the top edge of the range.
        const double value = plan.bottom + i * plan.span / 3;
        plan.grid.append({yOf(value), emaGridLabel(value)});
    }

    const double p = std::clamp(progress, 0.0, 1.0);
    // 58 percent of the slot, but at least 1.4 wide: 90 candles on a plot 300 wide have slots of
    // 3.33 and bodies of 1.93.
    const double bodyWidth = std::max(0.58 * step, 1.4);
    for (qsizetype i = 0; i < n; ++i) {
        const double m = std::clamp(1.3 * p - double(i) / double(n), 0.0, 1.0);
        if (m <= 0)
            continue;
        const EmaChartCandle &c = candles[i];
        const double yO = yOf(c.open), yC = yOf(c.close), yH = yOf(c.high), yL = yOf(c.low);
        const double top = std::min(yO, yC), bottom = std::max(yO, yC), mid = (top + bottom) / 2;
        const double x = xOf(i);
        // Body and wicks grow outwards from the middle of the body. A body from y 40 to 60 at m
        // 0.5 has a half height of 5 and covers 45 to 55.
        const double half = (bottom - top) / 2 * m;
        plan.candles.append({x, QPointF(x, mid - (mid - yH) * m), QPointF(x, mid + (yL - mid) * m),
            QRectF(x - bodyWidth / 2, mid - half, bodyWidth, 2 * half), c.close >= c.open});
    }

    const auto pointsOf = [&](const QList<std::optional<double>> &line) {
        QList<QPointF> points;
        for (qsizetype i = 0; i < n; ++i) {
            if (line[i])
                points.append(QPointF(xOf(i), yOf(*line[i])));
        }
        return points;
    };
    const QList<QPointF> fastPoints = pointsOf(fast), slowPoints = pointsOf(slow);
    for (qsizetype i = 0; i < n && !plan.firstFastIndex; ++i) {
        if (fast[i])
            plan.firstFastIndex = int(i);
    }
    plan.fastLine = emaCutLine(fastPoints, p);
    plan.slowLine = emaCutLine(slowPoints, p);

    if (p >= 0.9) {
        // The height comes from the uncut points, so a label stands at its line's final level and
        // does not move while the last tenth is still being drawn.
        if (!fastPoints.isEmpty())
            plan.labels.append({QStringLiteral("EMA %1").arg(fastPeriod), fastPoints.last().y(), true});
        if (!slowPoints.isEmpty())
            plan.labels.append({QStringLiteral("EMA %1").arg(slowPeriod), slowPoints.last().y(), false});
    }

    // The marker stays hidden up to progress 0.55 and then grows; at 0.775 it is at half scale.
    const double scale = std::clamp((p - 0.55) / 0.45, 0.0, 1.0);
    if (scale > 0 && crossDay) {
        for (qsizetype c = 0; c < n; ++c) {
            if (candles[c].date != *crossDay)
                continue;
            // Both averages must exist on the cross day. With the default periods the slow one
            // starts at index 29, so a cross on an earlier candle gets no marker.
            if (fast[c] && slow[c]) {
                plan.marker = QPointF(xOf(c), yOf((*fast[c] + *slow[c]) / 2));
                plan.markerScale = scale;
            }
            break;
        }
    }
    return plan;
}

EmaBoardChart::EmaBoardChart(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // Properties bound with MEMBER have no setter of their own here that could ask for a repaint.
    // Their shared signal does it instead, for the label font too.
    connect(this, &EmaBoardChart::coloursChanged, this, [this] { update(); });
}

QObject *EmaBoardChart::source() const
{
    return m_source.notifier();
}

void EmaBoardChart::setSource(QObject *source)
{
    if (!m_source.rebind(source, this, [this] { readSource(); }))
        return;
    // Read once straight away, so that what the source already holds is shown without waiting for
    // its next change.
    readSource();
    Q_EMIT sourceChanged();
}

QVariant EmaBoardChart::crossDay() const
{
    return m_crossDay ? QVariant(m_crossDay->toString(Qt::ISODate)) : QVariant();
}

void EmaBoardChart::setCrossDay(const QVariant &day)
{
    std::optional<QDate> next;
    if (day.isValid() && !day.isNull()) {
        // Only the first ten characters count, so a date followed by a time is accepted. Null or
        // unreadable input leaves next empty and clears the cross day.
        const QDate parsed = QDate::fromString(day.toString().left(10), Qt::ISODate);
        if (parsed.isValid())
            next = parsed;
    }
    if (next == m_crossDay)
        return;
    m_crossDay = next;
    update();
    Q_EMIT crossDayChanged();
}

void EmaBoardChart::setProgress(double progress)
{
    if (progress == m_progress)
        return;
    // Stored as given; emaChartPlan() clamps it to 0 to 1 when drawing.
    m_progress = progress;
    update();
    Q_EMIT progressChanged();
}

void EmaBoardChart::setCandles(QList<EmaChartCandle> candles)
{
    m_candles = std::move(candles);
    setBody(m_candles.size() < 3 ? QStringLiteral("short") : QStringLiteral("chart"));
    update();
}

void EmaBoardChart::setBody(const QString &body)
{
    if (body == m_body)
        return;
    m_body = body;
    Q_EMIT bodyChanged();
}

void EmaBoardChart::readSource()
{
    auto *candles = qobject_cast<SmcCandlesNotifier *>(m_source.notifier());
    if (!candles)
        return;
    QList<EmaChartCandle> complete = emaCompleteCandles(candles->series().points);
    QString body;
    // An error or a running load matters only while there is no value: a failed or repeated fetch
    // leaves candles already held on view.
    if (!candles->error().isEmpty() && !candles->value())
        body = QStringLiteral("failed");
    else if (candles->loading() && !candles->value())
        body = QStringLiteral("loading");
    else
        body = complete.size() < 3 ? QStringLiteral("short") : QStringLiteral("chart");
    // The body word above reads the size of complete, so it has to be settled before the list is
    // moved away here. Equal candles ask for no repaint.
    if (complete != m_candles) {
        m_candles = std::move(complete);
        update();
    }
    setBody(body);
}

void EmaBoardChart::paint(QPainter *painter)
{
    if (m_body != u"chart")
        return;
    const EmaChartPlan plan = emaChartPlan(m_candles, m_crossDay, size(), m_progress);
    if (plan.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setFont(m_font);
    const QFontMetricsF metrics(m_font);

    QColor grid = m_grid;
    // The grid multiplies its colour's own alpha, so a translucent theme colour stays translucent;
    // the candles below replace theirs with 0.45.
    grid.setAlphaF(float(grid.alphaF() * 0.45));
    for (const auto &line : plan.grid) {
        painter->setPen(QPen(grid, 1));
        painter->drawLine(QPointF(0, line.y), QPointF(plan.plotWidth, line.y));
        painter->setPen(m_label);
        const QRectF box(plan.plotWidth + 4, line.y - metrics.height() / 2, emaChartRight, metrics.height());
        painter->drawText(
            box, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(line.label, Qt::ElideRight, emaChartRight));
    }

    for (const auto &candle : plan.candles) {
        QColor colour = candle.rising ? m_rising : m_falling;
        colour.setAlphaF(0.45f);
        painter->setPen(QPen(colour, 1));
        painter->drawLine(candle.wickTop, candle.wickBottom);
        painter->setPen(Qt::NoPen);
        painter->setBrush(colour);
        painter->drawRoundedRect(candle.body, 1, 1);
    }
    // Without this the last candle's brush would fill the area enclosed by each average's path.
    painter->setBrush(Qt::NoBrush);

    for (const auto &[points, colour] : {std::pair {&plan.fastLine, m_fast}, std::pair {&plan.slowLine, m_slow}}) {
        if (points->size() < 2)
            continue;
        QPainterPath path(points->first());
        for (qsizetype i = 1; i < points->size(); ++i)
            path.lineTo(points->at(i));
        painter->setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawPath(path);
    }

    QFont bold = m_font;
    bold.setBold(true);
    const QFontMetricsF boldMetrics(bold);
    painter->setFont(bold);
    QColor backing = m_labelBackground;
    backing.setAlphaF(0.8f);
    for (const auto &label : plan.labels) {
        const double w = boldMetrics.horizontalAdvance(label.text), h = boldMetrics.height();
        painter->setPen(Qt::NoPen);
        painter->setBrush(backing);
        painter->drawRoundedRect(QRectF(6, label.y - h / 2 - 2, w + 8, h + 4), 3, 3);
        painter->setPen(label.fast ? m_fast : m_slow);
        painter->drawText(QRectF(10, label.y - h / 2, w + 2, h), Qt::AlignLeft | Qt::AlignVCenter, label.text);
    }

    if (plan.marker) {
        // Radius and opacity grow together: at 0.5 the halo has radius 3 and alpha 0.09, and the
        // dot radius 1.6.
        const double s = plan.markerScale;
        QColor halo = m_marker;
        halo.setAlphaF(float(0.18 * s));
        painter->setPen(Qt::NoPen);
        painter->setBrush(halo);
        painter->drawEllipse(*plan.marker, 6 * s, 6 * s);
        QColor dot = m_marker;
        dot.setAlphaF(float(s));
        painter->setBrush(dot);
        painter->drawEllipse(*plan.marker, 3.2 * s, 3.2 * s);
        QColor ring(Qt::white);
        ring.setAlphaF(float(s));
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(ring, 1.2));
        painter->drawEllipse(*plan.marker, 3.2 * s, 3.2 * s);
    }
}

} // namespace tessaron::emaboard

#include "moc_emaboardchart.cpp"
