#include "features/dow_theory/dowchart.h"

#include "core/state/statenotifier.h"
#include "features/chart/pricechartproviders.h"
#include "features/dow_theory/dowwords.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tessaron {

namespace {

// A dashed segment of `dash` on, `gap` off, the last dash cut at the end.
void dowDashedLine(QPainter &p, QPointF from, QPointF to, double dash, double gap)
{
    const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
    if (length <= 0)
        return;
    const QPointF step = (to - from) / length;
    for (double at = 0; at < length; at += dash + gap)
        p.drawLine(from + step * at, from + step * std::min(at + dash, length));
}

QColor dowFaded(QColor colour, double alpha)
{
    colour.setAlphaF(float(colour.alphaF() * alpha));
    return colour;
}

} // namespace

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
    if (scale.hi - scale.lo < 1e-9) {
        scale.lo -= 1;
        scale.hi += 1;
    }
    const double pad = (scale.hi - scale.lo) * 0.08;
    scale.lo -= pad;
    scale.hi += pad;
    return scale;
}

std::optional<int> dowNearestPoint(const QList<OhlcPoint> &points, const QString &day)
{
    const QString text = day.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const QDate wanted = QDate::fromString(text.left(10), Qt::ISODate);
    if (!wanted.isValid())
        return std::nullopt;
    std::optional<int> best;
    qint64 bestGap = 0;
    for (int i = 0; i < points.size(); ++i) {
        if (!points[i].date.isValid())
            continue;
        const qint64 gap = std::llabs(points[i].date.daysTo(wanted));
        if (!best || gap < bestGap) {
            best = i;
            bestGap = gap;
        }
    }
    return best;
}

DowSignalChart::DowSignalChart(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &DowSignalChart::changed, this, [this] { update(); });
}

QObject *DowSignalChart::source() const
{
    return m_source.data();
}

void DowSignalChart::setSource(QObject *source)
{
    auto *notifier = qobject_cast<StateNotifier *>(source);
    if (notifier == m_source)
        return;
    disconnect(m_sourceChanged);
    m_source = notifier;
    if (notifier)
        m_sourceChanged = connect(notifier, &StateNotifier::stateChanged, this, &DowSignalChart::readSource);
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
    DowSignal next;
    if (row.canConvert<DowSignal>())
        next = row.value<DowSignal>();
    else if (row.canConvert<QJsonObject>())
        next = DowSignal(row.toJsonObject());
    if (next == m_row)
        return;
    m_row = next;
    Q_EMIT changed();
}

void DowSignalChart::setGutter(double gutter)
{
    if (gutter == m_gutter)
        return;
    m_gutter = gutter;
    Q_EMIT changed();
}

void DowSignalChart::setTagLift(double lift)
{
    if (lift == m_tagLift)
        return;
    m_tagLift = lift;
    Q_EMIT changed();
}

void DowSignalChart::setColour(QColor &slot, const QColor &colour)
{
    if (slot == colour)
        return;
    slot = colour;
    Q_EMIT changed();
}

void DowSignalChart::readSource()
{
    QString body = QStringLiteral("loading");
    QList<OhlcPoint> points;
    if (auto *prices = qobject_cast<PriceChartNotifier *>(m_source.data())) {
        points = dowPricedPoints(inDayOrder(prices->series().points));
        if (!prices->error().isEmpty() && points.isEmpty())
            body = QStringLiteral("failed");
        else if (prices->loading() && points.isEmpty())
            body = QStringLiteral("loading");
        else
            body = points.size() < 4 ? QStringLiteral("short") : QStringLiteral("chart");
    }
    m_points = points;
    if (body != m_body) {
        m_body = body;
        Q_EMIT bodyChanged();
    }
    update();
}

void DowSignalChart::paint(QPainter *painter)
{
    if (m_body != u"chart" || m_points.size() < 4)
        return;
    QPainter &p = *painter;
    const double w = width(), h = height();
    const double plotW = w - m_gutter, top = 6, plotH = h - 12;
    if (plotW <= 0 || plotH <= 0)
        return;
    QList<double> prices;
    for (const OhlcPoint &point : std::as_const(m_points))
        prices.append(*dowPointPrice(point));
    const DowChartScale scale = dowChartScale(prices, m_kind, m_row);
    const int n = int(prices.size());
    const auto xAt = [&](int i) { return double(i) / (n - 1) * plotW; };
    const auto yOf = [&](double v) { return scale.y(v, top, plotH); };
    const double bottom = top + plotH;

    QFont labelFont = p.font();
    labelFont.setPixelSize(9);
    labelFont.setWeight(QFont::Medium);
    QFont tagFont = labelFont;
    tagFont.setWeight(QFont::Bold);
    tagFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.3);
    const auto priceLabel = [&](double v, const QColor &colour) {
        p.setFont(labelFont);
        p.setPen(colour);
        const QFontMetricsF metrics(labelFont);
        p.drawText(QPointF(w - m_gutter + 3, yOf(v) + (metrics.ascent() - metrics.descent()) / 2), dowShortPrice(v));
    };
    const auto horizontal = [&](double v, const QColor &colour, const QString &tag) {
        // A missing value (0) is no line: drawn at its height it would fall off the plot.
        if (v == 0)
            return;
        const double y = yOf(v);
        p.setPen(QPen(colour, 1.3));
        dowDashedLine(p, QPointF(0, y), QPointF(plotW, y), 5, 3);
        priceLabel(v, colour);
        if (tag.isEmpty())
            return;
        p.setFont(tagFont);
        const QFontMetricsF metrics(tagFont);
        const QRectF text(2, y - m_tagLift, metrics.horizontalAdvance(tag), metrics.height());
        p.setPen(Qt::NoPen);
        p.setBrush(dowFaded(m_tag, 0.85));
        p.drawRoundedRect(text.adjusted(-2, -1, 2, 1), 3, 3);
        p.setPen(colour);
        p.drawText(QPointF(text.left(), text.top() + metrics.ascent()), tag);
    };
    const auto xOfDay = [&](const QString &day, double fallback) {
        const auto index = dowNearestPoint(m_points, day);
        return index ? xAt(*index) : fallback;
    };

    if (m_kind == DowKind::range) {
        if (const auto zone = m_row.zone()) {
            const QRectF box(QPointF(xOfDay(zone->fromDate, 0), yOf(zone->high)),
                QPointF(xOfDay(zone->toDate, plotW), yOf(zone->low)));
            p.setPen(Qt::NoPen);
            p.setBrush(dowFaded(m_brand, 0.12));
            p.drawRect(box);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(dowFaded(m_brand, 0.5), 1));
            p.drawRect(box);
        }
    }

    QPainterPath line;
    for (int i = 0; i < n; ++i) {
        const QPointF at(xAt(i), yOf(prices[i]));
        i == 0 ? line.moveTo(at) : line.lineTo(at);
    }
    QPainterPath area = line;
    area.lineTo(xAt(n - 1), bottom);
    area.lineTo(xAt(0), bottom);
    area.closeSubpath();
    QLinearGradient fill(0, top, 0, bottom);
    fill.setColorAt(0, dowFaded(m_line, 0.18));
    fill.setColorAt(1, dowFaded(m_line, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(area);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(m_line, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(line);

    if (m_kind == DowKind::level || m_kind == DowKind::swing) {
        horizontal(m_row.level(), m_line, m_kind == DowKind::level ? QStringLiteral("level") : QStringLiteral("swing"));
        if (m_kind == DowKind::swing) {
            for (const DowTarget &target : m_row.targets())
                horizontal(target.price, m_target, target.label);
        }
    }

    if (m_kind == DowKind::trendline) {
        const auto a = m_row.anchorA(), b = m_row.anchorB();
        // An anchor without a price is no point of the line.
        if (a && b && a->price != 0 && b->price != 0) {
            const QPointF pa(xOfDay(a->date, 0), yOf(a->price));
            const QPointF pb(xOfDay(b->date, plotW / 2), yOf(b->price));
            p.setPen(QPen(m_line, 1.6));
            p.drawLine(pa, pb);
            const double projected = m_row.projected();
            if (projected != 0) {
                p.setPen(QPen(dowFaded(m_line, 0.8), 1.4));
                dowDashedLine(p, pb, QPointF(plotW, yOf(projected)), 5, 3);
            }
            p.setPen(Qt::NoPen);
            p.setBrush(m_line);
            p.drawEllipse(pa, 3, 3);
            p.drawEllipse(pb, 3, 3);
            if (projected != 0)
                priceLabel(projected, m_line);
        }
    }

    const QPointF last(xAt(n - 1), yOf(prices.last()));
    p.setPen(Qt::NoPen);
    p.setBrush(m_line);
    p.drawEllipse(last, 3.5, 3.5);
    p.setBrush(dowFaded(m_line, 0.25));
    p.drawEllipse(last, 6, 6);
}

} // namespace tessaron

#include "moc_dowchart.cpp"
