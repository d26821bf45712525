/*
 * Draws a price line with its axes, previous-close line and last-price tag, and on top of it a
 * crosshair with a read-out box. The free functions turn prices, labels and the item's size into
 * positions and texts; painting and pointer handling share them, so a pointer position and a drawn
 * point agree. New prices or a new timeframe emit pointsChanged, which repaints both layers and
 * renews the accessible name. paint() takes the finished line from a small shared picture store
 * and strokes it only when no stored picture matches. A hover changes just the index and repaints
 * the layer above.
 */
#include "features/stock_detail/deskstocklinechart.h"

#include "core/base/clock.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/time/formatnpr.h"
#include "core/time/markettime.h"
#include "kits/desk/deskaccessible.h"
#include "kits/desk/deskformat.h"
#include "kits/desk/deskpalette.h"
#include "kits/desk/desktext.h"

#include <QAccessible>
#include <QCursor>
#include <QFontMetricsF>
#include <QHoverEvent>
#include <QImage>
#include <QLinearGradient>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace desklinechart {

namespace {

// Reads just the first ten characters, so a time after the date does no harm. A label that is no
// ISO date gives an invalid QDate, which the callers test for.
QDate labelDate(const QString &label)
{
    return QDate::fromString(label.left(10), Qt::ISODate);
}

// Takes off one zero at most: "09:45" becomes "9:45" and "00:15" becomes "0:15".
QString withoutLeadingZero(const QString &text)
{
    return text.startsWith(u'0') ? text.mid(1) : text;
}

} // namespace

// The area left for the line: 14 px free above, 26 below for time labels, 64 at the right for
// prices and tags. The lower bounds keep it at least 1 px wide and high (15 - 14), so indexAt can
// divide by its width even for an item of no size.
QRectF plotRect(double width, double height)
{
    return QRectF(QPointF(0, 14), QPointF(std::max(width - 64, 1.0), std::max(height - 26, 15.0)));
}

// Picks a round step giving about five intervals and widens the range to multiples of it. For 1003
// to 1047 the raw step is 8.8, the first factor that reaches it is 10, and the axis runs from 1000
// to 1050.
NiceAxis niceAxis(double min, double max)
{
    // A flat line has no range, and the logarithm below needs one above zero. Prices all at 1000
    // are padded by 10 to 990..1010, which ends as an axis of 985..1015 in steps of 5.
    if (max - min < 1e-9) {
        const double pad = std::max(std::abs(min) * 0.01, 0.5);
        min -= pad;
        max += pad;
    }
    const double raw = (max - min) / 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double step = 10 * magnitude;
    for (const double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (factor * magnitude >= raw) {
            step = factor * magnitude;
            break;
        }
    }
    NiceAxis axis {std::ceil(max / step) * step, std::floor(min / step) * step, step};
    // A price closer than 8% of a step to an edge gets one more step of room, so the line does not
    // touch the border. For 100 to 110 the step is 2 and both edges are hit exactly, so the axis
    // becomes 98..112.
    if (axis.max - max < 0.08 * step)
        axis.max += step;
    if (min - axis.min < 0.08 * step)
        axis.min -= step;
    // The extra step must not bring negative prices onto the axis of a line that has none. Zero is
    // a multiple of the step too, so the grid stays on round values.
    if (min >= 0 && axis.min < 0)
        axis.min = 0;
    return axis;
}

// The reference is taken into the range so that its dashed line falls inside the plot even when
// the day's prices all lie on one side of it.
NiceAxis priceAxis(const QList<double> &prices, std::optional<double> reference)
{
    if (prices.isEmpty())
        return {};
    double lo = *std::min_element(prices.begin(), prices.end());
    double hi = *std::max_element(prices.begin(), prices.end());
    if (reference && *reference > 0) {
        lo = std::min(lo, *reference);
        hi = std::max(hi, *reference);
    }
    return niceAxis(lo, hi);
}

// Points are spaced evenly by index, not by time. A single point sits in the middle, which also
// avoids dividing by count - 1 = 0.
double xOf(int index, int count, const QRectF &plot)
{
    if (count <= 1)
        return plot.center().x();
    return plot.left() + double(index) / (count - 1) * plot.width();
}

// Painter coordinates grow downwards, so axis.min lies on the bottom edge and axis.max on the top.
// The axis must have max above min.
double yOf(double value, const NiceAxis &axis, const QRectF &plot)
{
    return plot.bottom() - (value - axis.min) / (axis.max - axis.min) * plot.height();
}

// The inverse of xOf, giving the nearest point. With a width of 664 the plot is 600 wide; among 5
// points x = 290 gives 0.483 * 4 = 1.93, so index 2. An x in the right margin is clamped to the
// last point.
std::optional<int> indexAt(double width, double height, double x, int count)
{
    if (count <= 0)
        return std::nullopt;
    if (count == 1)
        return 0;
    const QRectF plot = plotRect(width, height);
    const double t = std::clamp((x - plot.left()) / plot.width(), 0.0, 1.0);
    return int(std::lround(t * (count - 1)));
}

QString axisLabel(double value, double step)
{
    // Grouped as every other figure of the page is ("1,060.5" beside "1,059.10").
    if (step >= 1 && std::abs(step - std::round(step)) < 1e-9)
        return DeskFormat::whole(value);
    // The decimals follow the step rather than the value, so the labels of one axis are written
    // alike; a step of 2.5 gives one decimal.
    return groupedDecimals(value, step >= 0.1 ? 1 : 2);
}

// A day's label is cut at its first space, leaving the clock time. For dates the year's chart
// shows "Jul '24" and the other timeframes "Jul 15"; a label that cannot be read as a date is
// shown unchanged.
QString axisDate(const QString &label, StockChartTimeframe timeframe)
{
    if (timeframe == StockChartTimeframe::d1)
        return withoutLeadingZero(label.section(u' ', 0, 0));
    const QDate date = labelDate(label);
    if (!date.isValid())
        return label;
    // The C locale keeps the month names English whatever the system language is.
    const QString month = QLocale::c().monthName(date.month(), QLocale::ShortFormat);
    if (timeframe == StockChartTimeframe::y1)
        return month + QStringLiteral(" '") + QStringLiteral("%1").arg(date.year() % 100, 2, 10, QLatin1Char('0'));
    return month + u' ' + QString::number(date.day());
}

// Unlike axisDate this keeps the whole label of a day's point, including what follows the clock
// time.
QString readoutDate(const QString &label, StockChartTimeframe timeframe, const QDateTime &now)
{
    if (timeframe == StockChartTimeframe::d1)
        return withoutLeadingZero(label);
    const QDate date = labelDate(label);
    if (!date.isValid())
        return label;
    // Midday of that day in Nepal, so the day reads the same in any zone.
    return DeskFormat::day(QDateTime(date, QTime(12, 0), QTimeZone(MarketTime::NepalOffsetSeconds)), now);
}

// Spreads the labels evenly from the first point to the last, one for about 120 px. A plot 600 px
// wide gets 5, which for 10 points are the indices 0, 2, 5, 7 and 9. The minimum of two keeps
// labels - 1 above zero.
QList<int> timeLabelIndices(double plotWidth, int count)
{
    QList<int> indices;
    if (count <= 0)
        return indices;
    const int labels = std::clamp(int(std::floor(plotWidth / 120)), 2, 9);
    for (int i = 0; i < labels; ++i) {
        const int index = count == 1 ? 0 : int(std::lround(double(count - 1) * i / (labels - 1)));
        // With fewer points than labels several positions round to the same index; it is kept
        // once.
        if (!indices.contains(index))
            indices.append(index);
    }
    return indices;
}

// The round-time ticks carry a fractional index among the labels, which fits the points only when
// there is one label for each. Otherwise, or when no round time is found, evenly spread points are
// labelled, and those with a missing or empty label are left out.
QList<TimeLabel> timeLabels(const QRectF &plot, const QStringList &labels, StockChartTimeframe timeframe, int count)
{
    const int wanted = std::clamp(int(std::floor(plot.width() / 120)), 2, 9);
    QList<TimeLabel> shown;
    // A day's line reads at round clock times, between the points around them.
    const QList<stockchart::RoundTimeTick> ticks = timeframe == StockChartTimeframe::d1 && count == labels.size()
        ? stockchart::roundTimeTicks(labels, wanted)
        : QList<stockchart::RoundTimeTick> {};
    if (!ticks.isEmpty()) {
        for (const stockchart::RoundTimeTick &tick : ticks) {
            const double x = count <= 1 ? plot.center().x() : plot.left() + tick.position / (count - 1) * plot.width();
            shown.append({x, axisDate(stockchart::minuteLabel(tick.minute), timeframe)});
        }
        return shown;
    }
    for (const int index : timeLabelIndices(plot.width(), count)) {
        if (index < labels.size() && !labels.at(index).isEmpty())
            shown.append({xOf(index, count, plot), axisDate(labels.at(index), timeframe)});
    }
    return shown;
}

// Percent change from the reference, or from the first price when there is none: 1025 against 1000
// gives 2.5. QList::value gives 0 outside the list, so an empty list ends in the base test and
// returns 0.
double readoutChange(const QList<double> &prices, int index, std::optional<double> reference)
{
    const double base = reference && *reference > 0 ? *reference : prices.value(0);
    return base > 0 ? (prices.value(index) - base) / base * 100 : 0;
}

int readoutTone(double change)
{
    return change > 0 ? 1 : change < 0 ? -1 : 0;
}

// The label stands at the plot's left end, so it is the first quarter of the points, at least one,
// that it should keep clear of. It goes above when the reference is higher than their average,
// otherwise below.
bool referenceLabelAbove(
    const QList<double> &prices, double reference, double referenceY, double textHeight, const QRectF &plot)
{
    const int k = std::max(1, int(prices.size()) / 4);
    double sum = 0;
    for (int i = 0; i < k && i < prices.size(); ++i)
        sum += prices.at(i);
    bool above = reference > sum / k;
    // The 8 px match the offsets paintLine uses for the box. The side is switched when the box
    // would cross the plot's edge; if neither side has room, the second test decides and the label
    // goes above.
    if (above && referenceY - plot.top() < textHeight + 8)
        above = false;
    if (!above && referenceY + textHeight + 8 > plot.bottom())
        above = true;
    return above;
}

// The box stands 14 px right of the point and moves to its left when it would pass the plot's
// edge. In a plot from 0 to 600 a box of 120 at x = 500 would end at 634, so it starts at 366.
double readoutLeft(double x, double width, const QRectF &plot)
{
    double left = x + 14;
    if (left + width > plot.right())
        left = x - 14 - width;
    // For a box wider than the plot the upper bound would fall below the lower one, which
    // std::clamp does not allow; the inner max pins such a box to the left edge.
    return std::clamp(left, plot.left(), std::max(plot.left(), plot.right() - width));
}

} // namespace desklinechart

using namespace desklinechart;

namespace {

// Dashes of `dash` every `period` along a to b, the last one cut at b.
void lineDashes(QPainter &painter, QPointF a, QPointF b, double dash, double period)
{
    // The caller sets the pen. The period must be above zero, or the loop would not advance; two
    // equal points draw nothing and avoid a division by zero.
    const QPointF delta = b - a;
    const double length = std::hypot(delta.x(), delta.y());
    if (length <= 0)
        return;
    const QPointF unit = delta / length;
    for (double at = 0; at < length; at += period)
        painter.drawLine(a + unit * at, a + unit * std::min(at + dash, length));
}

QColor lineFaded(QColor colour, double alpha)
{
    // The alpha replaces the colour's own rather than multiplying it; the argument is a copy, so
    // the palette is not touched.
    colour.setAlphaF(float(alpha));
    return colour;
}

// Text drawn with its top-left corner at `topLeft`.
void lineTextAt(QPainter &painter, const QFontMetricsF &metrics, QPointF topLeft, const QString &text)
{
    // drawText takes the baseline, hence the ascent. The metrics must belong to the font set on
    // the painter.
    painter.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), text);
}

// Draws a filled price tag in the right margin, centred on y. Its text starts 10 px from the plot,
// in line with the grid's labels, so the tag covers a label at the same height. It leaves its own
// font, pen and brush on the painter.
void lineAxisTag(QPainter &painter, const QRectF &plot, const QFont &font, double y, const QString &text,
    const QColor &background, const QColor &foreground)
{
    const QFontMetricsF metrics(font);
    const double height = metrics.height();
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawRoundedRect(
        QRectF(plot.right() + 4, y - height / 2 - 3, metrics.horizontalAdvance(text) + 12, height + 6), 4, 4);
    painter.setFont(font);
    painter.setPen(foreground);
    lineTextAt(painter, metrics, QPointF(plot.right() + 10, y - height / 2), text);
}

// What a painted line depends on, so that a page opened again over the same
// line, size and theme draws its picture instead of stroking it again.
struct LinePicture {
    // Compared value by value with the other fields. Whatever else paintLine comes to depend on
    // has to be added to this struct, or an outdated picture would be shown.
    QList<double> prices;
    QStringList labels;
    StockChartTimeframe timeframe = StockChartTimeframe::d1;
    // 0 stands for no reference line; reference() returns only values above zero, so the two
    // cannot be confused.
    double reference = 0;
    QRgb line = 0;
    // Size in device pixels; the scale is kept beside it because the same pixel count can come
    // from different item sizes.
    QSize pixels;
    qreal scale = 1;
    QString font;
    bool dark = true;
    QRgb border = 0;
    QRgb muted = 0;
    QRgb surface = 0;
    bool operator==(const LinePicture &) const = default;
};

// The last few pictures of any chart; paint() may run on a render thread.
class LinePictures {
public:
    // Gives a null image when nothing matches, which paint() takes as the order to draw. QImage
    // shares its pixels, so the returned copy is cheap.
    QImage find(const LinePicture &key)
    {
        const QMutexLocker lock(&m_mutex);
        for (const auto &[k, image] : m_entries)
            if (k == key)
                return image;
        return {};
    }
    // Holds three pictures at most and drops the one stored first, however recently it was used.
    void keep(LinePicture key, QImage image)
    {
        const QMutexLocker lock(&m_mutex);
        if (m_entries.size() >= 3)
            m_entries.removeFirst();
        m_entries.append({std::move(key), std::move(image)});
    }

private:
    QMutex m_mutex;
    QList<std::pair<LinePicture, QImage>> m_entries;
};

// One store for all charts, so a newly created chart can find the picture an earlier one left. C++
// makes the first initialisation of a local static thread-safe.
LinePictures &linePictures()
{
    static LinePictures pictures;
    return pictures;
}

// The hover layer: repainted alone while the mouse moves, so the line under
// it is not drawn again.
class LineHoverLayer : public QQuickPaintedItem {
public:
    // The chart is the parent: it owns the layer, and as a child item the layer is painted above
    // the line.
    explicit LineHoverLayer(DeskStockLineChart *chart) : QQuickPaintedItem(chart), m_chart(chart)
    {
        setAntialiasing(true);
    }
    void paint(QPainter *painter) override { m_chart->paintHover(painter); }

private:
    DeskStockLineChart *m_chart;
};

} // namespace

DeskStockLineChart::DeskStockLineChart(QQuickItem *parent)
    : QQuickPaintedItem(parent), m_hoverLayer(new LineHoverLayer(this))
{
    setAntialiasing(true);
    setAcceptHoverEvents(true);
    setCursor(QCursor(Qt::CrossCursor));
    // The hover layer is repainted too, since its crosshair and read-out are worked out from the
    // same prices, axis and colours.
    const auto repaint = [this] {
        update();
        m_hoverLayer->update();
    };
    connect(this, &DeskStockLineChart::lookChanged, this, repaint);
    connect(this, &DeskStockLineChart::pointsChanged, this, repaint);
    connect(this, &DeskStockLineChart::pointsChanged, this, &DeskStockLineChart::updateAccessibleName);
}

// Runs once the QML properties have their first values, so the name is built from the complete
// set.
void DeskStockLineChart::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    updateAccessibleName();
}

void DeskStockLineChart::setSubject(const QString &subject)
{
    if (subject == m_subject)
        return;
    m_subject = subject;
    Q_EMIT subjectChanged();
    updateAccessibleName();
}

// The name carries the subject and the last price, or no price while there are no points.
void DeskStockLineChart::updateAccessibleName()
{
    const std::optional<double> last = m_prices.isEmpty() ? std::nullopt : std::optional(m_prices.constLast());
    setDeskAccessible(*this, QAccessible::Chart, DeskFormat::chartName(m_subject, last));
}

// Hands the prices back as points whose x is the index, a form setPoints accepts again.
QVariantList DeskStockLineChart::points() const
{
    QVariantList list;
    for (const double price : m_prices)
        list.append(QPointF(list.size(), price));
    return list;
}

void DeskStockLineChart::setPoints(const QVariantList &points)
{
    QList<double> prices;
    prices.reserve(points.size());
    // Takes points or plain numbers. Of a point only y is used; the place in the list decides
    // where it is drawn.
    for (const QVariant &point : points)
        prices.append(point.canConvert<QPointF>() ? point.toPointF().y() : point.toDouble());
    setPrices(std::move(prices));
}

void DeskStockLineChart::setPrices(QList<double> prices)
{
    // A price that is not a number would poison the axis and the path.
    prices.erase(
        std::remove_if(prices.begin(), prices.end(), [](double p) { return !std::isfinite(p); }), prices.end());
    if (prices == m_prices)
        return;
    m_prices = std::move(prices);
    // Cleared before the signal, so that no listener of pointsChanged sees a hovered index past
    // the end of the new list.
    if (m_hovered && *m_hovered >= m_prices.size())
        setHovered(std::nullopt);
    Q_EMIT pointsChanged();
}

// A text that matches no timeframe, or the current one, changes nothing. The timeframe decides
// labels and reference line, so a change is announced through pointsChanged and repaints like new
// prices.
void DeskStockLineChart::setTimeframeText(const QString &text)
{
    for (const StockChartTimeframe timeframe : stockChartTimeframes()) {
        if (stockChartTimeframeText(timeframe) == text && timeframe != m_timeframe) {
            m_timeframe = timeframe;
            Q_EMIT pointsChanged();
        }
    }
}

// The previous close counts only on the one-day chart. Writing the test as !(x > 0) also turns
// away NaN. Axis range, dashed line and the base of the percent change all follow from this one
// answer.
std::optional<double> DeskStockLineChart::reference() const
{
    if (m_timeframe != StockChartTimeframe::d1 || !(m_previousClose > 0) || !std::isfinite(m_previousClose))
        return std::nullopt;
    return m_previousClose;
}

// A negative x means no hover and takes the crosshair away.
void DeskStockLineChart::hoverAt(double x)
{
    setHovered(x < 0 ? std::nullopt : indexAt(width(), height(), x, int(m_prices.size())));
}

void DeskStockLineChart::hoverMoveEvent(QHoverEvent *event)
{
    // Held at 0 or more, so a pointer position slightly left of the item picks the first point
    // instead of ending the hover.
    hoverAt(std::max(0.0, event->position().x()));
}

void DeskStockLineChart::hoverLeaveEvent(QHoverEvent *)
{
    setHovered(std::nullopt);
}

void DeskStockLineChart::setHovered(std::optional<int> index)
{
    if (m_hovered == index)
        return;
    m_hovered = index;
    Q_EMIT hoveredIndexChanged();
    // Only the layer is updated; the chart's own update() would run paint() again for each step of
    // the mouse.
    m_hoverLayer->update();
}

// Both items must have the same size, because each works out the plot from the chart's width and
// height.
void DeskStockLineChart::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    m_hoverLayer->setSize(newGeometry.size());
}

// Reads the application's clock where the engine has a provider container, otherwise the system's
// time in UTC.
QDateTime DeskStockLineChart::now() const
{
    ProviderContainer *container = ProviderWatchBase::container(qmlEngine(this));
    return container ? container->read(clockProvider)->now() : QDateTime::currentDateTimeUtc();
}

void DeskStockLineChart::paint(QPainter *painter)
{
    if (m_prices.isEmpty() || width() <= 0 || height() <= 0)
        return;
    const DeskPalette &palette = DeskPalette::of();
    // The horizontal scale from item units to device pixels. At 1.5 an item of 300 by 200 gets a
    // picture of 450 by 300, which stays sharp when drawn back.
    const qreal scale = painter->deviceTransform().m11();
    LinePicture key {m_prices, m_labels, m_timeframe, reference().value_or(0), m_lineColor.rgba(),
        QSizeF(width() * scale, height() * scale).toSize(), scale, DeskText::caption(palette).tabular().font().key(),
        palette.isDark, palette.border.rgba(), palette.textMuted.rgba(), palette.surface.rgba()};
    QImage picture = linePictures().find(key);
    if (picture.isNull()) {
        picture = QImage(key.pixels, QImage::Format_ARGB32_Premultiplied);
        // Lets paintLine work in item units while the image holds device pixels.
        picture.setDevicePixelRatio(scale);
        // A new QImage has undefined pixels; clearing them also lets the page's background show
        // through.
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        paintLine(p);
        // The painter has to be finished before its image is stored and drawn.
        p.end();
        linePictures().keep(std::move(key), picture);
    }
    painter->drawImage(QPointF(0, 0), picture);
}

// Needs at least one price, which paint() has checked. Later steps cover earlier ones: grid, time
// labels, dashed reference, area, line, reference label, then the last point with its tag.
void DeskStockLineChart::paintLine(QPainter &p) const
{
    const int n = int(m_prices.size());
    p.setRenderHint(QPainter::Antialiasing);
    const DeskPalette &palette = DeskPalette::of();
    const QRectF plot = plotRect(width(), height());
    const std::optional<double> ref = reference();
    const NiceAxis axis = priceAxis(m_prices, ref);

    const QFont caption = DeskText::caption(palette).tabular().font();
    const QFontMetricsF captionMetrics(caption);

    // Grid, its labels right of the plot.
    p.setFont(caption);
    const QColor gridColour = lineFaded(palette.border, palette.isDark ? 0.7 : 0.9);
    // The steps are added up in floating point, so v may end slightly above axis.max; the half
    // step of tolerance keeps the top grid line. An axis of 98..112 in steps of 2 gives 8 lines.
    for (double v = axis.min; v <= axis.max + axis.step / 2; v += axis.step) {
        const double y = yOf(v, axis, plot);
        p.setPen(QPen(gridColour, 1));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(palette.textMuted);
        lineTextAt(
            p, captionMetrics, QPointF(plot.right() + 10, y - captionMetrics.height() / 2), axisLabel(v, axis.step));
    }

    // Time labels, each at least 12 px clear of the one drawn before.
    std::optional<double> previousEnd;
    for (const TimeLabel &label : timeLabels(plot, m_labels, m_timeframe, n)) {
        const double textWidth = captionMetrics.horizontalAdvance(label.text);
        // Centred on its point, then moved inwards so that the first and last labels stay within
        // the plot.
        const double left
            = std::clamp(label.x - textWidth / 2, plot.left(), std::max(plot.left(), plot.right() - textWidth));
        if (previousEnd && left < *previousEnd + 12)
            continue;
        // Uses the caption font and the muted pen left on the painter by the grid loop.
        lineTextAt(p, captionMetrics, QPointF(left, plot.bottom() + 8), label.text);
        previousEnd = left + textWidth;
    }

    const double refY = ref ? yOf(*ref, axis, plot) : 0;
    if (ref) {
        p.setPen(QPen(lineFaded(palette.textMuted, 0.8), 1));
        lineDashes(p, QPointF(plot.left(), refY), QPointF(plot.right(), refY), 3.5, 7);
    }

    QPainterPath line;
    for (int i = 0; i < n; ++i) {
        const QPointF point(xOf(i, n, plot), yOf(m_prices.at(i), axis, plot));
        if (i == 0)
            line.moveTo(point);
        else
            line.lineTo(point);
    }
    // The line is closed along the plot's bottom to form the area, which takes two points. A
    // single price shows only as the dot and tag drawn at the end.
    if (n >= 2) {
        QPainterPath area = line;
        area.lineTo(xOf(n - 1, n, plot), plot.bottom());
        area.lineTo(xOf(0, n, plot), plot.bottom());
        area.closeSubpath();
        // The gradient spans the plot rather than the line, so the tint at a given height does not
        // depend on the prices.
        QLinearGradient fill(plot.topLeft(), plot.bottomLeft());
        fill.setColorAt(0, lineFaded(m_lineColor, palette.isDark ? 0.26 : 0.18));
        fill.setColorAt(1, lineFaded(m_lineColor, 0));
        p.fillPath(area, fill);
    }
    QPen pen(m_lineColor, 1.8);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);

    if (ref) {
        const QFont font = DeskText::caption(palette).tabular().size(10.5).font();
        const QFontMetricsF metrics(font);
        const QString text = QStringLiteral("Prev close ") + DeskFormat::price(*ref);
        const double textHeight = metrics.height();
        // Both offsets leave 4 px between the dashed line and the box, which is textHeight + 4
        // high.
        const double top
            = referenceLabelAbove(m_prices, *ref, refY, textHeight, plot) ? refY - textHeight - 8 : refY + 4;
        p.setPen(QPen(palette.border, 1));
        p.setBrush(palette.surface);
        p.drawRoundedRect(QRectF(plot.left() + 4, top, metrics.horizontalAdvance(text) + 10, textHeight + 4), 4, 4);
        p.setFont(font);
        p.setPen(palette.textMuted);
        lineTextAt(p, metrics, QPointF(plot.left() + 9, top + 2), text);
    }

    const QFont tagFont = DeskText::caption(palette).tabular().weight(700).font();
    const QPointF last(xOf(n - 1, n, plot), yOf(m_prices.last(), axis, plot));
    p.setPen(Qt::NoPen);
    p.setBrush(m_lineColor);
    p.drawEllipse(last, 3.2, 3.2);
    lineAxisTag(p, plot, tagFont, last.y(), DeskFormat::price(m_prices.last()), m_lineColor, Qt::white);
}

void DeskStockLineChart::paintHover(QPainter *painter) const
{
    const int n = int(m_prices.size());
    // The layer may be painted with nothing hovered; the index is also checked against the current
    // count before it is used.
    if (n == 0 || width() <= 0 || height() <= 0 || !m_hovered || *m_hovered >= n)
        return;
    QPainter &p = *painter;
    p.setRenderHint(QPainter::Antialiasing);
    const DeskPalette &palette = DeskPalette::of();
    const QRectF plot = plotRect(width(), height());
    const std::optional<double> ref = reference();
    // Has to be worked out as in paintLine, reference included, or the marker would leave the
    // line.
    const NiceAxis axis = priceAxis(m_prices, ref);
    const QFont caption = DeskText::caption(palette).tabular().font();
    const QFontMetricsF captionMetrics(caption);
    const QFont tagFont = DeskText::caption(palette).tabular().weight(700).font();
    const int index = *m_hovered;
    const double price = m_prices.at(index);
    const QPointF point(xOf(index, n, plot), yOf(price, axis, plot));
    p.setPen(QPen(lineFaded(palette.textSecondary, 0.6), 1));
    lineDashes(p, QPointF(point.x(), plot.top()), QPointF(point.x(), plot.bottom()), 3, 6);
    lineDashes(p, QPointF(plot.left(), point.y()), QPointF(plot.right(), point.y()), 3, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(palette.surface);
    // The larger disc in the surface colour leaves a ring of 1.4 px around the coloured dot,
    // setting it off from the line.
    p.drawEllipse(point, 5, 5);
    p.setBrush(m_lineColor);
    p.drawEllipse(point, 3.6, 3.6);
    lineAxisTag(p, plot, tagFont, point.y(), DeskFormat::price(price), palette.text, palette.surface);

    // The read-out box.
    const double change = readoutChange(m_prices, index, ref);
    // A point without a label still gets its box, with an empty date row.
    const QString when = index < m_labels.size() ? readoutDate(m_labels.at(index), m_timeframe, now()) : QString();
    const QString priceText = DeskFormat::amount(price);
    const QString changeText = DeskFormat::percent(change);
    const QFont priceFont = DeskText::number(palette).size(13.5).font();
    const QFont changeFont = DeskText::numberSmall(palette).weight(600).font();
    const QFontMetricsF priceMetrics(priceFont), changeMetrics(changeFont);
    const double priceWidth = priceMetrics.horizontalAdvance(priceText);
    // The wider of the date row and the price row, plus 10 px on each side. A date of 90 against
    // 60 + 8 + 40 = 108 gives a box of 128.
    const double boxWidth
        = std::max(captionMetrics.horizontalAdvance(when), priceWidth + 8 + changeMetrics.horizontalAdvance(changeText))
        + 20;
    // The 24 px of height are 10 above, 4 between the rows and 10 below, matching the text
    // positions further down.
    const QRectF box(readoutLeft(point.x(), boxWidth, plot), plot.top() + 6, boxWidth,
        captionMetrics.height() + priceMetrics.height() + 24);
    p.setPen(Qt::NoPen);
    // A shadow 2 px below the box; it is denser in the dark theme, with an alpha of 89 against 20.
    p.setBrush(QColor(0, 0, 0, int(std::lround(255 * (palette.isDark ? 0.35 : 0.08)))));
    p.drawRoundedRect(box.translated(0, 2), 8, 8);
    p.setBrush(palette.surface);
    p.setPen(QPen(palette.borderStrong, 1));
    p.drawRoundedRect(box, 8, 8);
    p.setFont(caption);
    p.setPen(palette.textSecondary);
    lineTextAt(p, captionMetrics, QPointF(box.left() + 10, box.top() + 10), when);
    const double priceTop = box.top() + 10 + captionMetrics.height() + 4;
    p.setFont(priceFont);
    p.setPen(palette.text);
    lineTextAt(p, priceMetrics, QPointF(box.left() + 10, priceTop), priceText);
    p.setFont(changeFont);
    const int tone = readoutTone(change);
    p.setPen(tone > 0 ? palette.gain : tone < 0 ? palette.loss : palette.neutral);
    // The smaller change text is centred on the height of the price beside it.
    lineTextAt(p, changeMetrics,
        QPointF(box.left() + 10 + priceWidth + 8, priceTop + (priceMetrics.height() - changeMetrics.height()) / 2),
        changeText);
}

} // namespace tessaron

#include "moc_deskstocklinechart.cpp"
