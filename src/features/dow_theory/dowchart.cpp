/*
 * Turns a price series and one signal row into a painted chart. dowChartSeries() reduces the
 * source's state to priced points and a body name, dowChartPlan() converts points, signal and size
 * into pixel geometry, and DowSignalChart::paint() draws that plan. The points must pass through
 * dowPricedPoints() first, since the plan dereferences each price. A change of the source reaches
 * readSource(), which refreshes points and body and asks for a repaint.
 */
#include "features/dow_theory/dowchart.h"

#include "core/state/statenotifier.h"
#include "core/ui/chartaxis.h"
#include "features/chart/chartcolour.h"
#include "features/chart/chartdashes.h"
#include "features/chart/pricechartproviders.h"
#include "features/dow_theory/dowkit.h"
#include "features/dow_theory/dowwords.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tessaron {

// A point without a close falls back to its high; with neither it has no price and is left out of
// the chart.
std::optional<double> dowPointPrice(const OhlcPoint &point)
{
    return point.close ? point.close : point.high;
}

QList<OhlcPoint> dowPricedPoints(const QList<OhlcPoint> &points)
{
    QList<OhlcPoint> priced;
    for (const OhlcPoint &point : points) {
        if (dowPointPrice(point))
            priced.append(point);
    }
    return priced;
}

DowChartScale dowChartScale(const QList<double> &prices, DowKind kind, const DowSignal &row)
{
    DowChartScale scale;
    if (prices.isEmpty())
        return scale;
    scale.lo = *std::min_element(prices.begin(), prices.end());
    scale.hi = *std::max_element(prices.begin(), prices.end());
    const auto widen = [&scale](double value) {
        // Zero stands for an absent price here. Letting it in would stretch the scale down to 0
        // and flatten the line.
        if (value == 0)
            return;
        scale.lo = std::min(scale.lo, value);
        scale.hi = std::max(scale.hi, value);
    };
    switch (kind) {
    case DowKind::level:
    case DowKind::swing:
        widen(row.level());
        for (const DowTarget &target : row.targets())
            widen(target.price);
        break;
    case DowKind::trendline:
        if (const auto a = row.anchorA())
            widen(a->price);
        if (const auto b = row.anchorB())
            widen(b->price);
        widen(row.projected());
        break;
    case DowKind::range:
        if (const auto zone = row.zone()) {
            widen(zone->low);
            widen(zone->high);
        }
        break;
    }
    // A flat series has no height to scale by, so it is opened by 1 each way: prices all at 50
    // give 49 to 51, and the padding below makes that 48.84 to 51.16.
    if (scale.hi - scale.lo < 1e-9) {
        scale.lo -= 1;
        scale.hi += 1;
    }
    // 8% of the span is added at both ends, so 100 to 200 becomes 92 to 208 and the extremes stay
    // off the plot's edges.
    const double pad = (scale.hi - scale.lo) * 0.08;
    scale.lo -= pad;
    scale.hi += pad;
    return scale;
}

// Finds the index whose date is the fewest days from the wanted one, before or after it. Blank or
// unparsable text gives no index, as does a list without a valid date.
std::optional<int> dowNearestPoint(const QList<OhlcPoint> &points, const QString &day)
{
    const QString text = day.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // The first ten characters hold the date of an ISO timestamp, so a time part after them is
    // ignored.
    const QDate wanted = QDate::fromString(text.left(10), Qt::ISODate);
    if (!wanted.isValid())
        return std::nullopt;
    std::optional<int> best;
    qint64 bestGap = 0;
    for (int i = 0; i < points.size(); ++i) {
        if (!points[i].date.isValid())
            continue;
        const qint64 gap = std::llabs(points[i].date.daysTo(wanted));
        // Strictly smaller, so of two points equally far away the earlier index wins.
        if (!best || gap < bestGap) {
            best = i;
            bestGap = gap;
        }
    }
    return best;
}

DowChartPlan dowChartPlan(
    DowKind kind, const DowSignal &row, const QList<OhlcPoint> &pricedPoints, const QSizeF &size, double gutter)
{
    DowChartPlan plan;
    plan.plotWidth = size.width() - gutter;
    const double plotH = size.height() - 12;
    plan.bottom = plan.top + plotH;
    // The early return leaves the plan without a line. It also guarantees at least two points, on
    // which the division by n - 1 in xAt relies.
    if (plan.plotWidth <= 0 || plotH <= 0 || pricedPoints.size() < 2)
        return plan;
    QList<double> prices;
    for (const OhlcPoint &point : pricedPoints)
        prices.append(*dowPointPrice(point));
    const DowChartScale scale = dowChartScale(prices, kind, row);
    const int n = int(prices.size());
    const double plotW = plan.plotWidth;
    // Points are spaced by index and not by date: with 5 points on a width of 200, index 2 lands
    // at 100 whatever days are missing between them.
    const auto xAt = [&](int i) { return double(i) / (n - 1) * plotW; };
    const auto yOf = [&](double v) { return scale.y(v, plan.top, plotH); };
    const auto xOfDay = [&](const QString &day, double fallback) {
        const auto index = dowNearestPoint(pricedPoints, day);
        return index ? xAt(*index) : fallback;
    };
    const auto level = [&](double price, const QString &tag, bool target) {
        if (price != 0)
            plan.levels.append({yOf(price), price, tag, target, chartShortPrice(price)});
    };

    if (kind == DowKind::range) {
        if (const auto zone = row.zone()) {
            plan.box = QRectF(QPointF(xOfDay(zone->fromDate, 0), yOf(zone->high)),
                QPointF(xOfDay(zone->toDate, plotW), yOf(zone->low)));
        }
    }
    for (int i = 0; i < n; ++i)
        plan.line.append(QPointF(xAt(i), yOf(prices[i])));
    if (kind == DowKind::level || kind == DowKind::swing) {
        level(row.level(), kind == DowKind::level ? QStringLiteral("level") : QStringLiteral("swing"), false);
        if (kind == DowKind::swing) {
            for (const DowTarget &target : row.targets())
                level(target.price, target.label, true);
        }
    }
    if (kind == DowKind::trendline) {
        const auto a = row.anchorA(), b = row.anchorB();
        // Without both anchors priced there is no trend line, and no projection either, since that
        // one continues from the second anchor to the right edge.
        if (a && b && a->price != 0 && b->price != 0) {
            const QPointF pa(xOfDay(a->date, 0), yOf(a->price));
            const QPointF pb(xOfDay(b->date, plotW / 2), yOf(b->price));
            plan.trend = QLineF(pa, pb);
            if (row.projected() != 0) {
                plan.projection = QLineF(pb, QPointF(plotW, yOf(row.projected())));
                plan.projected = row.projected();
                plan.projectedLabel = chartShortPrice(row.projected());
            }
        }
    }
    return plan;
}

// An error counts only when there is nothing to show, so a failed refresh keeps the old chart.
// While a first load is running, body stays at its initial value. Otherwise 3 points or fewer give
// "short" and 4 or more "chart".
DowChartSeries dowChartSeries(StateNotifier *source)
{
    DowChartSeries series;
    if (auto *prices = qobject_cast<PriceChartNotifier *>(source)) {
        series.points = dowPricedPoints(prices->series().points); // in day order already
        if (!prices->error().isEmpty() && series.points.isEmpty())
            series.body = QStringLiteral("failed");
        else if (!prices->loading() || !series.points.isEmpty())
            series.body = series.points.size() < 4 ? QStringLiteral("short") : QStringLiteral("chart");
    }
    return series;
}

DowSignalChart::DowSignalChart(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &DowSignalChart::changed, this, [this] { update(); });
}

QObject *DowSignalChart::source() const
{
    return m_source.notifier();
}

void DowSignalChart::setSource(QObject *source)
{
    if (!m_source.rebind(source, this, [this] { readSource(); }))
        return;
    readSource();
    Q_EMIT sourceChanged();
}

void DowSignalChart::setKind(const QString &kind)
{
    const DowKind next = dowKindFromName(kind).value_or(DowKind::level);
    if (next == m_kind)
        return;
    m_kind = next;
    Q_EMIT changed();
}

void DowSignalChart::setRow(const QVariant &row)
{
    setLook(m_row, dowRowOf(row));
}

void DowSignalChart::readSource()
{
    DowChartSeries series = dowChartSeries(m_source.notifier());
    m_points = std::move(series.points);
    setChartLook(this, &DowSignalChart::bodyChanged, m_body, series.body);
    // Needed even when the body keeps its name, because the points may have changed.
    update();
}

void DowSignalChart::paint(QPainter *painter)
{
    if (m_body != u"chart")
        return;
    // Built anew at each paint from the present size, so a resize leaves no stale geometry.
    const DowChartPlan plan = dowChartPlan(m_kind, m_row, m_points, size(), m_gutter);
    if (plan.isEmpty())
        return;
    QPainter &p = *painter;
    QFont labelFont = p.font();
    labelFont.setPixelSize(9);
    labelFont.setWeight(QFont::Medium);
    QFont tagFont = labelFont;
    tagFont.setWeight(QFont::Bold);
    tagFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.3);
    const double labelX = width() - m_gutter + 3;
    const auto priceLabel = [&](double y, const QString &label, const QColor &colour) {
        p.setFont(labelFont);
        p.setPen(colour);
        const QFontMetricsF metrics(labelFont);
        // drawText() takes the baseline, so it is moved down by half of ascent minus descent to
        // centre the text on y: 8 and 2 give 3 pixels.
        p.drawText(QPointF(labelX, y + (metrics.ascent() - metrics.descent()) / 2), label);
    };

    if (plan.box) {
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(m_brand, 0.12));
        p.drawRect(*plan.box);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(withOpacity(m_brand, 0.5), 1));
        p.drawRect(*plan.box);
    }

    QPainterPath line;
    line.addPolygon(QPolygonF(plan.line));
    QPainterPath area = line;
    // A copy of the price line is extended down to the plot's bottom at both ends and closed,
    // which gives the fill its shape; the open line is stroked afterwards, so the outline has no
    // sides.
    area.lineTo(plan.line.last().x(), plan.bottom);
    area.lineTo(plan.line.first().x(), plan.bottom);
    area.closeSubpath();
    QLinearGradient fill(0, plan.top, 0, plan.bottom);
    fill.setColorAt(0, withOpacity(m_line, 0.18));
    fill.setColorAt(1, withOpacity(m_line, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(area);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(m_line, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(line);

    for (const DowChartPlan::Level &level : plan.levels) {
        const QColor colour = level.target ? m_target : m_line;
        p.setPen(QPen(colour, 1.3));
        drawDashedLine(p, QPointF(0, level.y), QPointF(plan.plotWidth, level.y), 5, 3);
        priceLabel(level.y, level.label, colour);
        if (level.tag.isEmpty())
            continue;
        p.setFont(tagFont);
        const QFontMetricsF metrics(tagFont);
        const QRectF text(2, level.y - m_tagLift, metrics.horizontalAdvance(level.tag), metrics.height());
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(m_tag, 0.85));
        p.drawRoundedRect(text.adjusted(-2, -1, 2, 1), 3, 3);
        p.setPen(colour);
        p.drawText(QPointF(text.left(), text.top() + metrics.ascent()), level.tag);
    }

    if (plan.trend) {
        p.setPen(QPen(m_line, 1.6));
        p.drawLine(*plan.trend);
        if (plan.projection) {
            p.setPen(QPen(withOpacity(m_line, 0.8), 1.4));
            drawDashedLine(p, plan.projection->p1(), plan.projection->p2(), 5, 3);
        }
        // The anchor dots come after the lines so that they cover the joints.
        p.setPen(Qt::NoPen);
        p.setBrush(m_line);
        p.drawEllipse(plan.trend->p1(), 3, 3);
        p.drawEllipse(plan.trend->p2(), 3, 3);
        if (plan.projection && plan.projected)
            priceLabel(plan.projection->p2().y(), plan.projectedLabel, m_line);
    }

    const QPointF last = plan.line.last();
    p.setPen(Qt::NoPen);
    p.setBrush(m_line);
    p.drawEllipse(last, 3.5, 3.5);
    // The translucent circle is larger than the dot and makes a halo around the last point.
    p.setBrush(withOpacity(m_line, 0.25));
    p.drawEllipse(last, 6, 6);
}

} // namespace tessaron

#include "moc_dowchart.cpp"
