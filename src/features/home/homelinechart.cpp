/*
 * Paints a series of values as a line chart with a value grid, a time axis, price tags and a hover
 * read-out. Free functions turn values and times into a scale, ticks, labels and pixel positions,
 * and paintChart() lays them down from back to front. paint() keeps the finished picture beside a
 * Frame, which holds what the picture depends on except the last value. While the Frame stays
 * equal, at most a strip at the right is drawn again. Whatever else the picture comes to depend on
 * must enter Frame, or a stale picture is shown.
 */
#include "features/home/homelinechart.h"

#include "core/time/formatnpr.h"
#include "core/time/markettime.h"
#include "kits/desk/deskaccessible.h"
#include "kits/desk/deskformat.h"

#include <QAccessible>
#include <QCursor>
#include <QFontMetricsF>
#include <QHoverEvent>
#include <QImage>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointF>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tessaron {

namespace homelinechart {

namespace {

// The hours and dates of the labels come from this conversion, so they follow Nepal's clock and
// not the machine's: 05:15 UTC reads as 11:00.
QDateTime nepal(qint64 epochMs)
{
    return MarketTime::toNepal(QDateTime::fromMSecsSinceEpoch(epochMs, Qt::UTC));
}

// Hours 0 and 12 both show as 12: 00:05 gives "12:05 AM" and 13:07 gives "1:07 PM".
QString clock(const QTime &time)
{
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(hour)
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

// The C locale keeps the names English whatever the system's language.
QString monthName(const QDate &date)
{
    return QLocale::c().monthName(date.month(), QLocale::ShortFormat);
}

} // namespace

// Pads the values' range by 12% above and 8% below: 100 to 110 becomes 99.2 to 111.2. An empty
// series gets Scale's defaults.
Scale scaleOf(const QList<double> &values, const QString &range, double reference)
{
    Scale scale;
    if (values.isEmpty())
        return scale;
    double lo = *std::min_element(values.begin(), values.end());
    double hi = *std::max_element(values.begin(), values.end());
    // The reference counts on 1D alone. It then widens the range, so its line falls inside the
    // plot even when all values lie on one side of it.
    scale.reference = range == u"1D" && reference > 0 && std::isfinite(reference);
    if (scale.reference) {
        lo = std::min(lo, reference);
        hi = std::max(hi, reference);
    }
    // A flat series has no span, and yOf() would divide by zero. A series of 2000s gets a span of
    // 21 instead, so the scale runs from 1998.32 to 2002.52.
    const double span = hi - lo < 1e-9 ? std::abs(hi) * 0.01 + 1 : hi - lo;
    scale.hi = hi + span * 0.12;
    scale.lo = lo - span * 0.08;
    return scale;
}

// Takes a quarter of the range and rounds it up to 1, 2, 2.5, 5 or 10 times a power of ten. A
// range of 12 gives 3 and so a step of 5; a range of 100 gives 25 exactly.
double niceStep(double range)
{
    // Written as a negation so that NaN leaves here too, along with zero and negative ranges that
    // have no logarithm.
    if (!(range > 0))
        return 1;
    const double raw = range / 4;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double r = raw / magnitude;
    return magnitude * (r <= 1 ? 1 : r <= 2 ? 2 : r <= 2.5 ? 2.5 : r <= 5 ? 5 : 10);
}

QList<ChartAxisTick> gridTicks(const Scale &scale)
{
    QList<ChartAxisTick> ticks;
    const double step = niceStep(scale.hi - scale.lo);
    // With an infinite upper bound the loop below would not end.
    if (!std::isfinite(scale.lo) || !std::isfinite(scale.hi))
        return ticks;
    // Multiples counted, not summed, so that no drift adds or drops a line.
    for (double k = std::ceil(scale.lo / step); k * step <= scale.hi; ++k) {
        // For a scale of 99.2 to 111.2 the step is 5 and k runs from 20 to 22, giving 100, 105 and
        // 110.
        const double value = k * step;
        // Steps under 1 need the decimals, or neighbouring lines such as 100.25 and 100.5 would
        // carry the same label.
        ticks.append({value, step >= 1 ? groupedDecimals(std::round(value), 0) : groupedDecimals(value, 2)});
    }
    return ticks;
}

// Leaves 64 px at the right for value labels and tags, 24 below for the time labels and 10 above.
// An item of 600 by 300 gets a plot from 0 to 536 across and 10 to 276 down. The lower limits keep
// both sides at 1 px or more, since the mappings divide by the width.
QRectF plotRect(double width, double height)
{
    return QRectF(QPointF(0, 10), QPointF(std::max(1.0, width - 64), std::max(11.0, height - 24)));
}

// Painter y grows downwards, so lo lands on the bottom edge and hi on the top. Needs hi and lo to
// differ.
double yOf(double value, const Scale &scale, const QRectF &plot)
{
    return plot.bottom() - (value - scale.lo) / (scale.hi - scale.lo) * plot.height();
}

// Points are spaced by index and not by time, so a gap in the timestamps leaves no gap in the
// line. A single point sits in the middle, which also avoids dividing by zero.
double xOf(int index, int count, const QRectF &plot)
{
    if (count <= 1)
        return plot.center().x();
    return plot.left() + double(index) / (count - 1) * plot.width();
}

// The reverse of xOf(), rounded to the nearest point: with 5 points on a plot 536 wide, x = 200
// gives 1.49 and so index 1. Positions beyond the plot, such as over the value labels, take the
// nearest end.
std::optional<int> indexAt(double x, const QRectF &plot, int count)
{
    if (count <= 0)
        return std::nullopt;
    if (count == 1)
        return 0;
    const double t = std::clamp((x - plot.left()) / plot.width(), 0.0, 1.0);
    return int(std::lround(t * (count - 1)));
}

// Rounds down, so the point just left of the label counts and the segment running in behind it is
// seen. With 11 points on 536 px, a label starting at 470 gives 8.77 and so index 8.
int prevCloseFirstIndex(double labelLeft, const QRectF &plot, int count)
{
    if (count <= 1)
        return 0;
    return std::clamp(int(std::floor((labelLeft - plot.left()) / plot.width() * (count - 1))), 0, count - 1);
}

// Labels and tags share the column right of the plot, so their vertical distance decides. A label
// 14 high and a tag 20 high, both centred on their y, clash when less than 17 apart.
bool gridLabelClear(double y, double labelHeight, const QList<double> &tagYs, double tagHeight)
{
    return std::none_of(
        tagYs.begin(), tagYs.end(), [&](double tagY) { return std::abs(tagY - y) < (labelHeight + tagHeight) / 2; });
}

QList<int> labelIndices(const QList<qint64> &timestamps, int count, const QString &range, double plotWidth)
{
    // Timestamps may be fewer than the points, or more; the indices returned are valid for both
    // lists.
    const int n = std::min(count, int(timestamps.size()));
    if (n <= 0)
        return {};
    if (range == u"1D") {
        QList<int> hours;
        std::optional<int> lastHour;
        for (int i = 0; i < n; ++i) {
            const QTime time = nepal(timestamps.at(i)).time();
            // A point gets a label when its hour differs from that of the point before it.
            if (lastHour && *lastHour == time.hour())
                continue;
            lastHour = time.hour();
            // A series starting at 10:47 gets no label for that hour, as it would read like an odd
            // start of the hour. The hour is already noted above, so the later points of it are
            // passed over as well.
            if (i == 0 && time.minute() > 5)
                continue;
            hours.append(i);
        }
        // A session with fewer than two hour marks falls through to the even spacing below.
        if (hours.size() >= 2)
            return hours;
    }
    // About one label per 110 px, and at least two so that k - 1 is not zero. On 536 px that is 4
    // labels, and with 61 points they stand at 0, 20, 40 and 60.
    const int k = std::max(2, int(std::floor(plotWidth / 110)));
    QList<int> even;
    // With fewer points than labels an index can repeat; paintAxis() then drops the repeat because
    // it overlaps the one before.
    for (int i = 0; i < k; ++i)
        even.append(int(std::lround(double(n - 1) * i / (k - 1))));
    return even;
}

QList<TimeLabel> timeLabels(const QList<qint64> &timestamps, int count, const QString &range, double plotWidth)
{
    QList<TimeLabel> labels;
    for (const int index : labelIndices(timestamps, count, range, plotWidth)) {
        if (index < timestamps.size())
            labels.append({index, axisLabel(timestamps.at(index), range)});
    }
    return labels;
}

// For 3 March 2024 the half-year and year ranges give "Mar '24", and 1D gives the clock time. Any
// other range gives "Mar 3".
QString axisLabel(qint64 epochMs, const QString &range)
{
    const QDateTime time = nepal(epochMs);
    if (range == u"1D")
        return clock(time.time());
    if (range == u"6M" || range == u"1Y")
        return monthName(time.date()) + QStringLiteral(" '")
            + QStringLiteral("%1").arg(time.date().year() % 100, 2, 10, QLatin1Char('0'));
    return monthName(time.date()) + u' ' + QString::number(time.date().day());
}

// 1D and 1W give "Sun, Mar 3, 11:00 AM"; for other ranges the year stands in place of the time.
QString readoutLabel(qint64 epochMs, const QString &range)
{
    const QDateTime time = nepal(epochMs);
    const QString day = QLocale::c().dayName(time.date().dayOfWeek(), QLocale::ShortFormat) + QStringLiteral(", ")
        + monthName(time.date()) + u' ' + QString::number(time.date().day()) + QStringLiteral(", ");
    if (range == u"1D" || range == u"1W")
        return day + clock(time.time());
    return day + QString::number(time.date().year());
}

} // namespace homelinechart

using namespace homelinechart;

namespace {

// Pixel sizes are whole numbers above zero, hence the rounding and the floor of 1: 10.5 becomes
// 11. A weight of 0 or less keeps the font's own.
QFont sized(QFont font, double pixels, int weight = -1)
{
    font.setPixelSize(std::max(1, int(std::lround(pixels))));
    if (weight > 0)
        font.setWeight(QFont::Weight(weight));
    return font;
}

// Dashes of `dash` every dash + gap along a to b, the last one cut at b.
void dashedLine(QPainter &painter, QPointF a, QPointF b, double dash, double gap)
{
    const QPointF delta = b - a;
    const double length = std::hypot(delta.x(), delta.y());
    // A line without length has no direction, and the division below would fail.
    if (length <= 0)
        return;
    const QPointF unit = delta / length;
    for (double at = 0; at < length; at += dash + gap)
        painter.drawLine(a + unit * at, a + unit * std::min(at + dash, length));
}

// Scales the alpha the colour already has, so a half-transparent colour at 0.5 ends at a quarter.
QColor withAlpha(QColor colour, double opacity)
{
    colour.setAlphaF(float(colour.alphaF() * opacity));
    return colour;
}

// The half pixel puts a 1 px line on the middle of a pixel row at scale 1; on a whole number it
// would blur over two. paintChart() tests the labels at this same y.
double gridY(double value, const Scale &scale, const QRectF &plot)
{
    return std::round(yOf(value, scale, plot)) + 0.5;
}

// Marks a drawn rect (in the painter's units) as inked, in device pixels,
// with room for antialiasing and glyphs reaching past their box.
void ink(QRegion *inked, const QPainter &painter, const QRectF &rect, double margin)
{
    // drawKept() copies just the rects noted here, so anything drawn outside them would be missing
    // from the kept layer. A null region means that no layer is being made.
    if (inked)
        *inked += painter.transform().mapRect(rect.adjusted(-margin, -margin, margin, margin)).toAlignedRect();
}

double textMargin(const QFontMetricsF &metrics)
{
    return std::max(3.0, metrics.height() * 0.3);
}

// What a kept layer was drawn on: its pixels, scale and hints.
struct Surface {
    QSize pixels;
    double scaleX = 1;
    double scaleY = 1;
    QPainter::RenderHints hints;
    bool operator==(const Surface &) const = default;
};

// A painter the kept layers can be blitted on, pixel for pixel: an
// unscaled, untranslated device with alpha, painted from transparent.
std::optional<Surface> surfaceOf(const QPainter &painter, const QColor &fill)
{
    // A rotation, a shift, an opacity or another composition mode would make a plain pixel copy
    // differ from direct drawing. Any of them yields nothing, and the callers then draw directly.
    const QPaintDevice *device = painter.device();
    const QTransform transform = painter.worldTransform();
    if (!device || fill.alpha() != 0 || device->devicePixelRatio() != 1 || transform.type() > QTransform::TxScale
        || transform.dx() != 0 || transform.dy() != 0 || painter.opacity() != 1
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return std::nullopt;
    // The device type is checked before each cast, since the static_cast itself does not test what
    // the device is.
    const bool premultiplied = device->devType() == QInternal::Image
        ? static_cast<const QImage *>(device)->format() == QImage::Format_ARGB32_Premultiplied
        : device->devType() == QInternal::Pixmap && static_cast<const QPixmap *>(device)->hasAlphaChannel();
    if (!premultiplied)
        return std::nullopt;
    return Surface {QSize(device->width(), device->height()), transform.m11(), transform.m22(), painter.renderHints()};
}

// The dashed value grid and the labels clear of the tags.
struct GridLook {
    double width = 0;
    double height = 0;
    double lo = 0;
    double hi = 1;
    QColor line;
    QColor label;
    QFont font;
    // One flag per tick, in tick order. The tags' positions are not part of the look, so a moving
    // tag has the grid drawn again only when it covers or frees a label.
    QList<bool> labelled;
    bool operator==(const GridLook &) const = default;
};

// One dashed grid line drawn alone on transparent over the device rows it
// covers. Lines at the same place within their rows are the same pixels, so
// one drawing serves every line of a grid and every grid of its width.
struct DashRow {
    double scaleX = 1;
    double scaleY = 1;
    double width = 0;
    QColor colour;
    // The line's distance from the top of its image, in device pixels. Lines that differ here are
    // antialiased differently and can't share an image.
    double phase = 0;
    QImage image;
};

void paintDashes(QPainter &p, const QRectF &plot, double y, const QColor &colour, QList<DashRow> *rows)
{
    p.setPen(QPen(colour, 1));
    const QTransform t = p.worldTransform();
    // Without a store, or under a transform that does more than scale, the line is drawn directly.
    if (!rows || t.type() > QTransform::TxScale || t.dx() != 0 || t.dy() != 0) {
        dashedLine(p, QPointF(plot.left(), y), QPointF(plot.right(), y), 2, 4);
        return;
    }
    // Two units of room on each side hold the pen's width and its antialiasing, then the rect
    // grows to whole device pixels.
    const QRect device = t.mapRect(QRectF(plot.left() - 2, y - 2, plot.width() + 4, 4)).toAlignedRect();
    // At scale 1 a line at y = 100.5 has its rows start at 98 and one at 140.5 at 138. Both phases
    // are 2.5, so the second line reuses the first one's image.
    const double phase = y * t.m22() - device.top();
    auto row = std::find_if(rows->begin(), rows->end(), [&](const DashRow &r) {
        return r.scaleX == t.m11() && r.scaleY == t.m22() && r.width == plot.width() && r.colour == colour
            && r.phase == phase && r.image.size() == device.size();
    });
    if (row == rows->end()) {
        QImage image(device.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter stamp(&image);
        stamp.setRenderHints(p.renderHints());
        // Same scale as the target, moved by whole pixels, so that the line falls on the pixel
        // grid just as it would in its final place.
        stamp.setWorldTransform(QTransform(t.m11(), 0, 0, t.m22(), -device.left(), -device.top()));
        stamp.setPen(QPen(colour, 1));
        dashedLine(stamp, QPointF(plot.left(), y), QPointF(plot.right(), y), 2, 4);
        stamp.end();
        // Holds at most eight images and drops the oldest, so that resizing or a change of colours
        // does not pile them up.
        if (rows->size() >= 8)
            rows->removeFirst();
        rows->append({t.m11(), t.m22(), plot.width(), colour, phase, std::move(image)});
        // Removing and appending invalidate the iterator from the search, so it is taken anew.
        row = rows->end() - 1;
    }
    p.save();
    // The image is already in device pixels; under the painter's scale it would be resized.
    p.setWorldTransform(QTransform());
    p.drawImage(device.topLeft(), row->image);
    p.restore();
}

void paintGrid(
    QPainter &p, const GridLook &look, const QList<ChartAxisTick> &ticks, QRegion *inked, QList<DashRow> *dashRows)
{
    const QRectF plot = plotRect(look.width, look.height);
    const Scale scale {look.lo, look.hi};
    const QFontMetricsF metrics(look.font);
    p.setFont(look.font);
    for (qsizetype i = 0; i < ticks.size(); ++i) {
        const double y = gridY(ticks.at(i).value, scale, plot);
        paintDashes(p, plot, y, look.line, dashRows);
        ink(inked, p, QRectF(plot.left(), y - 0.5, plot.width(), 1), 2);
        // The line is drawn even where a tag hides its label. value() gives false for an index
        // past the end of the flags.
        if (!look.labelled.value(i))
            continue;
        p.setPen(look.label);
        // drawText() takes the baseline, so the ascent is added to a top edge that centres the
        // label on its line.
        const QPointF at(plot.right() + 10, y - metrics.height() / 2 + metrics.ascent());
        p.drawText(at, ticks.at(i).label);
        ink(inked, p,
            QRectF(at.x(), at.y() - metrics.ascent(), metrics.horizontalAdvance(ticks.at(i).label), metrics.height()),
            textMargin(metrics));
    }
}

// The time labels, each clear of the one before, and the base line.
struct AxisLook {
    double width = 0;
    double height = 0;
    // The number of points, which xOf() needs to place a label; it can be larger than the number
    // of timestamps.
    int count = 0;
    QList<TimeLabel> labels;
    QColor label;
    QColor line;
    QFont font;
    bool operator==(const AxisLook &) const = default;
};

void paintAxis(QPainter &p, const AxisLook &look, QRegion *inked)
{
    const QRectF plot = plotRect(look.width, look.height);
    const QFontMetricsF metrics(look.font);
    p.setFont(look.font);
    p.setPen(look.label);
    // Far enough left that the first label passes the gap test.
    double lastEnd = -1e9;
    for (const TimeLabel &time : look.labels) {
        const double labelWidth = metrics.horizontalAdvance(time.text);
        double left = xOf(time.index, look.count, plot) - labelWidth / 2;
        // Labels at the ends are pushed inwards instead of being cut, so the first starts at the
        // plot's left edge and the last ends at its right.
        left = std::max(plot.left(), std::min(left, plot.right() - labelWidth));
        if (labelWidth > plot.width())
            left = plot.left();
        // Skips a label that comes closer than 12 px to the last one drawn. A skipped label leaves
        // lastEnd as it was, so the next is measured from the one that is visible.
        if (left < lastEnd + 12)
            continue;
        p.drawText(QPointF(left, plot.bottom() + 7 + metrics.ascent()), time.text);
        ink(inked, p, QRectF(left, plot.bottom() + 7, labelWidth, metrics.height()), textMargin(metrics));
        lastEnd = left + labelWidth;
    }
    p.setPen(QPen(look.line, 1));
    p.drawLine(QPointF(plot.left(), plot.bottom() + 0.5), QPointF(plot.right(), plot.bottom() + 0.5));
    ink(inked, p, QRectF(plot.left(), plot.bottom(), plot.width(), 1), 2);
}

// A part of the picture kept as device pixels: the inked rects of a layer
// drawn alone on transparent, blitted where it would have been drawn.
template <typename Look> struct KeptLayer {
    // Both are empty until the first drawing, so the first comparison in drawKept() differs and
    // fills the layer.
    std::optional<Surface> surface;
    std::optional<Look> look;
    QList<std::pair<QPoint, QImage>> parts;
};

template <typename Look, typename Draw>
void drawKept(QPainter &p, const Surface &surface, KeptLayer<Look> &layer, const Look &look, Draw draw)
{
    // Draws the layer anew when the surface or the look has changed, and otherwise goes straight
    // to the copying below.
    if (layer.surface != surface || layer.look != look) {
        QImage image(surface.pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QRegion inked;
        QPainter painter(&image);
        painter.setRenderHints(surface.hints);
        painter.setWorldTransform(QTransform::fromScale(surface.scaleX, surface.scaleY));
        draw(painter, &inked);
        painter.end();
        layer.parts.clear();
        // A region's rects don't overlap, so no pixel is laid down twice; translucent ones would
        // come out darker. The intersection keeps the copies within the image.
        for (const QRect &rect : inked.intersected(image.rect()))
            layer.parts.append({rect.topLeft(), image.copy(rect)});
        layer.surface = surface;
        layer.look = look;
    }
    p.save();
    // The parts are placed in device pixels. A clip set on the painter stays in force, so during a
    // strip redraw the layer touches that strip alone.
    p.setWorldTransform(QTransform());
    for (const auto &[at, part] : std::as_const(layer.parts))
        p.drawImage(at, part);
    p.restore();
}

} // namespace

// Everything the picture shows but the last value.
struct HomeIndexLineChart::Frame {
    double width = 0;
    double height = 0;
    QList<double> values; // all but the last
    QList<TimeLabel> labels;
    std::optional<qint64> hoveredTime;
    QString range;
    double reference = 0;
    // A last value that stretches the scale moves every point, so it makes a new Frame although
    // the value itself is not in it.
    double lo = 0;
    double hi = 1;
    std::optional<int> hovered;
    bool dark = false;
    QList<QColor> colours;
    QList<QFont> fonts;
    bool operator==(const Frame &) const = default;
};

struct HomeIndexLineChart::Kept {
    // The whole picture, drawn on its own pixels and blitted.
    QImage picture;
    std::optional<Surface> pictured;
    std::optional<Frame> frame;
    // The last value in the kept picture; paint() compares it to tell whether the strip is due.
    double lastValue = 0;
    KeptLayer<GridLook> grid;
    QList<DashRow> dashRows;
    KeptLayer<AxisLook> axis;
    // The value axis of the last scale drawn.
    std::optional<std::pair<double, double>> ticksOf;
    QList<ChartAxisTick> ticks;
    // The time labels of the last series and width drawn.
    QList<qint64> labelledTimes;
    // A count of -1 matches no series, so the first call of shownTimeLabels() computes the labels.
    int labelledCount = -1;
    QString labelledRange;
    double labelledWidth = -1;
    QList<TimeLabel> labels;
};

HomeIndexLineChart::HomeIndexLineChart(QQuickItem *parent) : QQuickPaintedItem(parent), m_kept(std::make_unique<Kept>())
{
    setAntialiasing(true);
    setAcceptHoverEvents(true);
    setCursor(QCursor(Qt::CrossCursor));
    // A change of look asks for a repaint and clears nothing kept: the colours and fonts are
    // compared in Frame and in the layers' looks.
    connect(this, &HomeIndexLineChart::lookChanged, this, [this] { update(); });
    // The accessible name contains the last value, so it follows the points.
    connect(this, &HomeIndexLineChart::pointsChanged, this, &HomeIndexLineChart::updateAccessibleName);
}

// Defined here because the unique_ptr needs the complete Kept to destroy it.
HomeIndexLineChart::~HomeIndexLineChart() = default;

void HomeIndexLineChart::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    updateAccessibleName();
}

void HomeIndexLineChart::setSubject(const QString &subject)
{
    if (subject == m_subject)
        return;
    m_subject = subject;
    Q_EMIT subjectChanged();
    updateAccessibleName();
}

void HomeIndexLineChart::updateAccessibleName()
{
    const std::optional<double> last = m_values.isEmpty() ? std::nullopt : std::optional(m_values.constLast());
    setDeskAccessible(*this, QAccessible::Chart, DeskFormat::chartName(m_subject, last));
}

QVariantList HomeIndexLineChart::points() const
{
    QVariantList list;
    // The size before the append is the point's index, which serves as its x.
    for (const double value : m_values)
        list.append(QPointF(list.size(), value));
    return list;
}

void HomeIndexLineChart::setPoints(const QVariantList &points)
{
    QList<double> values;
    values.reserve(points.size());
    // Only a point's y is taken, as xOf() spaces by index; entries that don't convert to a point
    // are read as plain numbers.
    for (const QVariant &point : points)
        values.append(point.canConvert<QPointF>() ? point.toPointF().y() : point.toDouble());
    // Points and times arrive through separate setters, each passing the other list on unchanged.
    // Between the two calls the lists may differ in length, so readers of m_times check their
    // index against its size.
    setSeries(values, m_times);
}

QVariantList HomeIndexLineChart::timestamps() const
{
    QVariantList list;
    for (const qint64 time : m_times)
        list.append(time);
    return list;
}

void HomeIndexLineChart::setTimestamps(const QVariantList &timestamps)
{
    QList<qint64> times;
    times.reserve(timestamps.size());
    for (const QVariant &time : timestamps)
        times.append(time.toLongLong());
    setSeries(m_values, times);
}

void HomeIndexLineChart::setSeries(QList<double> values, QList<qint64> timestamps)
{
    if (values == m_values && timestamps == m_times)
        return;
    // Must come before the members are overwritten, since drawsTimesAlike() compares the new times
    // with m_times. Times that would draw alike still signal pointsChanged but cause no repaint.
    const bool redraw = values != m_values || !drawsTimesAlike(timestamps);
    m_values = std::move(values);
    m_times = std::move(timestamps);
    // A shorter series can leave the hovered index past its end.
    if (m_hovered && *m_hovered >= m_values.size())
        setHovered(std::nullopt);
    Q_EMIT pointsChanged();
    if (redraw)
        update();
}

// The same points with these times draw the same time labels and read-out.
bool HomeIndexLineChart::drawsTimesAlike(const QList<qint64> &times) const
{
    const int n = int(m_values.size());
    const double plotWidth = plotRect(width(), height()).width();
    // The read-out shows the hovered point's own time, which may change while the axis labels stay
    // the same. Having a time where there was none, or the reverse, counts as a change too.
    if (m_hovered && *m_hovered < n) {
        const int at = *m_hovered;
        if ((at < times.size()) != (at < m_times.size()) || (at < times.size() && times.at(at) != m_times.at(at)))
            return false;
    }
    return timeLabels(times, n, m_range, plotWidth) == shownTimeLabels(plotWidth);
}

// Computes the labels again when the count, width, range or times differ from those of the last
// call. The reference points into the kept data, and a later call may change what it holds.
const QList<TimeLabel> &HomeIndexLineChart::shownTimeLabels(double plotWidth) const
{
    Kept &kept = *m_kept;
    const int n = int(m_values.size());
    if (kept.labelledCount != n || kept.labelledWidth != plotWidth || kept.labelledRange != m_range
        || kept.labelledTimes != m_times) {
        kept.labels = timeLabels(m_times, n, m_range, plotWidth);
        kept.labelledTimes = m_times;
        kept.labelledCount = n;
        kept.labelledRange = m_range;
        kept.labelledWidth = plotWidth;
    }
    return kept.labels;
}

void HomeIndexLineChart::hoverAt(double x)
{
    // A negative x clears the hover, while an x past the right edge selects the last point.
    if (x < 0) {
        setHovered(std::nullopt);
        return;
    }
    setHovered(indexAt(x, plotRect(width(), height()), int(m_values.size())));
}

void HomeIndexLineChart::hoverMoveEvent(QHoverEvent *event)
{
    hoverAt(event->position().x());
}

void HomeIndexLineChart::hoverLeaveEvent(QHoverEvent *)
{
    setHovered(std::nullopt);
}

void HomeIndexLineChart::setHovered(std::optional<int> index)
{
    // Moving the pointer within the reach of one point returns here, without a signal or a
    // repaint.
    if (m_hovered == index)
        return;
    m_hovered = index;
    Q_EMIT hoveredIndexChanged();
    update();
}

QFont HomeIndexLineChart::tagFont() const
{
    return sized(m_numberFont, 11, 700);
}

// Must equal the height of the box in paintTag(), which is the text with 3 px above and below;
// paintChart() uses it to find the grid labels a tag would cover.
double HomeIndexLineChart::tagHeight() const
{
    return QFontMetricsF(tagFont()).height() + 6;
}

void HomeIndexLineChart::paintTag(
    QPainter &painter, const QRectF &plot, double y, const QString &text, const QColor &fill, const QColor &ink) const
{
    const QFont font = tagFont();
    const QFontMetricsF metrics(font);
    const double textHeight = metrics.height();
    // Starts 4 px right of the plot and is centred on y. The least width of 58 gives short prices
    // tags of equal size.
    const QRectF box(
        plot.right() + 4, y - textHeight / 2 - 3, std::max(58.0, metrics.horizontalAdvance(text) + 12), textHeight + 6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(box, 4, 4);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QPointF(box.left() + 6, box.top() + 3 + metrics.ascent()), text);
}

HomeIndexLineChart::Frame HomeIndexLineChart::frame() const
{
    const Scale scale = scaleOf(m_values, m_range, m_reference);
    const std::optional<qint64> hoveredTime
        = m_hovered && *m_hovered < m_times.size() ? std::optional(m_times.at(*m_hovered)) : std::nullopt;
    // The last value is left out, and so is not compared; an empty series gives an empty list.
    return Frame {width(), height(), m_values.mid(0, std::max<qsizetype>(0, m_values.size() - 1)),
        shownTimeLabels(plotRect(width(), height()).width()), hoveredTime, m_range, m_reference, scale.lo, scale.hi,
        m_hovered, m_dark,
        {m_lineColor, m_border, m_borderStrong, m_text, m_muted, m_secondary, m_panel, m_raised, m_gain, m_loss,
            m_neutral},
        {m_numberFont, m_captionFont, m_valueFont}};
}

void HomeIndexLineChart::paint(QPainter *painter)
{
    const std::optional<Surface> surface = surfaceOf(*painter, fillColor());
    const int n = int(m_values.size());
    // Where a pixel copy would not match, or there are no points, the chart is drawn directly and
    // the kept picture is neither used nor changed.
    if (!surface || n == 0) {
        paintChart(*painter, false, std::nullopt);
        return;
    }
    Kept &kept = *m_kept;
    const auto begin = [&](QPainter &on) {
        on.begin(&kept.picture);
        on.setRenderHints(surface->hints);
        on.setWorldTransform(QTransform::fromScale(surface->scaleX, surface->scaleY));
    };
    Frame now = frame();
    const bool hoveringLast = m_hovered && *m_hovered == n - 1;
    // Hovering the last point rules out the strip, since its cross-hair runs over the whole plot
    // and moves with the value. Equal frames with an equal last value draw nothing and go on to
    // the copy at the end.
    if (kept.pictured == surface && kept.frame == now && n >= 3 && !hoveringLast) {
        if (kept.lastValue != m_values.last()) {
            // Only the last value moved: the segment before it, its dot, its
            // tag and the labels beside them are drawn again, the rest stays.
            const QRectF plot = plotRect(width(), height());
            // Must use the same font, text and 8 px inset as the label in paintChart(), or part of
            // an old label would be left standing.
            const double prevCloseLeft = plot.right() - 8
                - QFontMetricsF(sized(m_captionFont, 10.5)).horizontalAdvance(QStringLiteral("Prev close"));
            // The strip starts at the second-last point or at the label, whichever is further
            // left, because the last value can switch the label's side. With 11 points on 536 px
            // the point is at 482.4; a label 55 px wide starts at 473, so the strip starts at 467.
            const double left = std::min(xOf(n - 2, n, plot), prevCloseLeft) - 6;
            const QRect device = QTransform::fromScale(surface->scaleX, surface->scaleY)
                                     .mapRect(QRectF(QPointF(left, 0), QPointF(width(), height())))
                                     .toAlignedRect()
                                     .intersected(kept.picture.rect());
            // This painter ends with the block, before the picture it works on is read below.
            QPainter strip;
            begin(strip);
            strip.setWorldTransform(QTransform());
            strip.setClipRect(device);
            // Source mode replaces the old pixels with transparent ones; laid over them in the
            // usual mode, transparent would change nothing.
            strip.setCompositionMode(QPainter::CompositionMode_Source);
            strip.fillRect(device, Qt::transparent);
            strip.setCompositionMode(QPainter::CompositionMode_SourceOver);
            strip.setWorldTransform(QTransform::fromScale(surface->scaleX, surface->scaleY));
            // The left edge is taken back from the rounded device rect, so it matches the clip and
            // not the finer value computed above.
            paintChart(strip, true, QRectF(device.left() / surface->scaleX, 0, width(), height()));
        }
    } else {
        // A new picture at the same size reuses the last one's memory.
        if (kept.picture.size() != surface->pixels)
            kept.picture = QImage(surface->pixels, QImage::Format_ARGB32_Premultiplied);
        // A reused picture still holds the old drawing, and a new one starts with undefined
        // pixels.
        kept.picture.fill(Qt::transparent);
        QPainter whole;
        begin(whole);
        paintChart(whole, true, std::nullopt);
    }
    // Noted after the drawing, as the state the next call compares with.
    kept.pictured = surface;
    kept.frame = std::move(now);
    kept.lastValue = m_values.last();
    painter->save();
    painter->setWorldTransform(QTransform());
    painter->drawImage(QPoint(0, 0), kept.picture);
    painter->restore();
}

void HomeIndexLineChart::paintAfresh(QPainter *painter)
{
    // Bypasses the kept picture and layers, though the ticks and time labels computed earlier are
    // still reused.
    paintChart(*painter, false, std::nullopt);
}

// `strip`, when given, is all that is drawn again (the painter clips to it):
// the line and the area start from the last point left of it.
void HomeIndexLineChart::paintChart(QPainter &p, bool keep, std::optional<QRectF> strip)
{
    const int n = int(m_values.size());
    // Below this size nothing is drawn, and paint() then shows a transparent picture.
    if (n == 0 || width() < 80 || height() < 60)
        return;
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plot = plotRect(width(), height());
    const Scale scale = scaleOf(m_values, m_range, m_reference);

    // The tags drawn over the value labels: the last value's, and the
    // previous close's when it is far enough from the last.
    const double lastY = yOf(m_values.last(), scale, plot);
    const double referenceY = scale.reference ? std::round(yOf(m_reference, scale, plot)) + 0.5 : 0;
    // Within 18 px of the last value's tag the previous close keeps its dashed line and caption
    // but gets no tag.
    const bool referenceTag = scale.reference && std::abs(lastY - referenceY) > 18;
    QList<double> tagYs {lastY};
    if (referenceTag)
        tagYs.append(referenceY);

    Kept &kept = *m_kept;
    // The ticks depend on the scale alone, so a resize or a new colour reuses them.
    if (kept.ticksOf != std::pair(scale.lo, scale.hi)) {
        kept.ticks = gridTicks(scale);
        kept.ticksOf = std::pair(scale.lo, scale.hi);
    }
    GridLook grid {width(), height(), scale.lo, scale.hi, withAlpha(m_border, m_dark ? 0.7 : 0.9), m_muted,
        sized(m_numberFont, 11), {}};
    const double gridLabelHeight = QFontMetricsF(grid.font).height();
    const double tagsHeight = tagHeight();
    for (const ChartAxisTick &tick : std::as_const(kept.ticks))
        grid.labelled.append(gridLabelClear(gridY(tick.value, scale, plot), gridLabelHeight, tagYs, tagsHeight));
    const AxisLook axis {
        width(), height(), n, shownTimeLabels(plot.width()), m_muted, m_border, sized(m_captionFont, 11)};

    // Asked of the painter in hand, which within paint() is the one on the kept picture. Without a
    // surface the grid and axis are drawn straight onto the target.
    const std::optional<Surface> surface = keep ? surfaceOf(p, fillColor()) : std::nullopt;
    if (surface) {
        drawKept(p, *surface, kept.grid, grid,
            [&](QPainter &layer, QRegion *inked) { paintGrid(layer, grid, kept.ticks, inked, &kept.dashRows); });
        drawKept(p, *surface, kept.axis, axis, [&](QPainter &layer, QRegion *inked) { paintAxis(layer, axis, inked); });
    } else {
        paintGrid(p, grid, kept.ticks, nullptr, nullptr);
        paintAxis(p, axis, nullptr);
    }

    // The line and the area under it; in a strip, from a point far enough
    // left of it that the line's cap there stays outside.
    int first = 0;
    if (strip) {
        // Stops at the last point lying at least 8 px left of the strip, so the round cap of the
        // shortened line falls outside the clip.
        while (first + 1 < n && xOf(first + 1, n, plot) <= strip->left() - 8)
            ++first;
    }
    QPainterPath line;
    for (int i = first; i < n; ++i) {
        const QPointF point(xOf(i, n, plot), yOf(m_values.at(i), scale, plot));
        if (i == first)
            line.moveTo(point);
        else
            line.lineTo(point);
    }
    // Closed down to the base line. In a strip the area's left edge is as artificial as the cap,
    // and the clip hides it too.
    QPainterPath area = line;
    area.lineTo(xOf(n - 1, n, plot), plot.bottom());
    area.lineTo(xOf(first, n, plot), plot.bottom());
    area.closeSubpath();
    // Spans the plot and not the area, so the shading in a strip matches the part left standing.
    QLinearGradient fill(plot.topLeft(), plot.bottomLeft());
    fill.setColorAt(0, withAlpha(m_lineColor, m_dark ? 0.22 : 0.16));
    fill.setColorAt(1, withAlpha(m_lineColor, 0));
    p.fillPath(area, fill);

    // The previous close, under the line.
    if (scale.reference) {
        const double y = referenceY;
        p.setPen(QPen(withAlpha(m_muted, 0.7), 1));
        dashedLine(p, QPointF(plot.left(), y), QPointF(plot.right(), y), 5, 4);
        const QFont font = sized(m_captionFont, 10.5);
        const QFontMetricsF metrics(font);
        const QString label = QStringLiteral("Prev close");
        const double labelLeft = plot.right() - 8 - metrics.horizontalAdvance(label);
        // The space the caption needs on its side of the line: its height and 8 px.
        const double room = metrics.height() + 8;
        bool closeAbove = false;
        bool closeBelow = false;
        for (int i = prevCloseFirstIndex(labelLeft, plot, n); i < n; ++i) {
            const double pointY = yOf(m_values.at(i), scale, plot);
            if (pointY <= y && y - pointY < room)
                closeAbove = true;
            if (pointY > y && pointY - y < room)
                closeBelow = true;
        }
        // The caption goes below when points near it run above the line and none run close below.
        // With a line at y = 150 and 22 px of room, a point at 140 sends it below. Points on both
        // sides, or on neither, leave it above.
        const bool below = closeAbove && !closeBelow;
        p.setFont(font);
        p.setPen(m_muted);
        const double baseline = below ? y + 4 + metrics.ascent() : y - 3 - metrics.descent();
        p.drawText(QPointF(labelLeft, baseline), label);
        if (referenceTag)
            paintTag(p, plot, y, DeskFormat::price(m_reference),
                m_dark ? QColor(0x1E, 0x2A, 0x3B) : QColor(0xE2, 0xE8, 0xF0), m_secondary);
    }

    QPen pen(m_lineColor, 1.8);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
    // Uses the same lastY as the tag, so the dot and the tag stay level.
    const QPointF last(xOf(n - 1, n, plot), lastY);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(m_lineColor, 0.22));
    p.drawEllipse(last, 5.5, 5.5);
    p.setBrush(m_lineColor);
    p.drawEllipse(last, 3, 3);
    paintTag(p, plot, lastY, DeskFormat::price(m_values.last()), m_lineColor, Qt::white);

    // Comes last, so that the card and its tag cover the line and the other tags.
    if (m_hovered && *m_hovered < n)
        paintReadout(p, plot, scale);
}

void HomeIndexLineChart::paintReadout(QPainter &p, const QRectF &plot, const Scale &scale) const
{
    const int n = int(m_values.size());
    // The caller has checked that an index is set and lies within the series.
    const int index = *m_hovered;
    const double value = m_values.at(index);
    const QPointF point(xOf(index, n, plot), yOf(value, scale, plot));
    p.setPen(QPen(withAlpha(m_secondary, 0.6), 1));
    dashedLine(p, QPointF(point.x(), plot.top()), QPointF(point.x(), plot.bottom()), 3, 3);
    dashedLine(p, QPointF(plot.left(), point.y()), QPointF(plot.right(), point.y()), 3, 3);
    p.setPen(QPen(m_lineColor, 2));
    p.setBrush(m_panel);
    p.drawEllipse(point, 5, 5);
    paintTag(p, plot, point.y(), DeskFormat::price(value), m_dark ? QColor(0x26, 0x38, 0x4E) : QColor(0x33, 0x41, 0x55),
        Qt::white);

    // The change is measured from the previous close where it is shown, else from the first value
    // of the series. For 2712 against 2700 it is 12, or 0.44%.
    const double base = scale.reference ? m_reference : m_values.first();
    const double change = value - base;
    const double percent = base != 0 ? change / base * 100 : 0;
    const QString when = index < m_times.size() ? readoutLabel(m_times.at(index), m_range) : QString();
    const QString valueText = DeskFormat::price(value);
    const QString changeText = DeskFormat::signedNumber(change) + QStringLiteral("  ") + DeskFormat::percent(percent);
    const QFont whenFont = m_captionFont;
    const QFont valueFont = sized(m_valueFont, 13.5);
    // pixelSize() is -1 for a font sized in points, and 11 is used then.
    const QFont changeFont = sized(m_numberFont, m_numberFont.pixelSize() > 0 ? m_numberFont.pixelSize() : 11, 600);
    const QFontMetricsF whenMetrics(whenFont), valueMetrics(valueFont), changeMetrics(changeFont);
    const double second = valueMetrics.horizontalAdvance(valueText) + 10 + changeMetrics.horizontalAdvance(changeText);
    const double cardWidth = std::max(whenMetrics.horizontalAdvance(when), second) + 20;
    const double secondHeight = std::max(valueMetrics.height(), changeMetrics.height());
    const double cardHeight = whenMetrics.height() + secondHeight + 16;
    double left = point.x() + 14;
    // The card stands 14 px right of the point and flips to its left when it would pass the edge.
    // On a 536 px plot a card 150 wide at x = 400 would end at 564, so it starts at 236. The clamp
    // below then keeps its left edge inside the plot.
    if (left + cardWidth > plot.right() - 4)
        left = point.x() - 14 - cardWidth;
    left = std::max(plot.left() + 2, std::min(left, plot.right() - cardWidth));
    const QRectF card(left, plot.top() + 4, cardWidth, cardHeight);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, int(255 * (m_dark ? 0.35 : 0.08))));
    p.drawRoundedRect(card.translated(0, 2).adjusted(-2, -1, 2, 3), 9, 9);
    p.setBrush(m_dark ? m_raised : m_panel);
    p.setPen(QPen(m_borderStrong, 1));
    p.drawRoundedRect(card, 8, 8);

    p.setFont(whenFont);
    p.setPen(m_secondary);
    p.drawText(QPointF(card.left() + 10, card.top() + 7 + whenMetrics.ascent()), when);
    // Value and change share one row, each centred in the taller one's height, so differing font
    // sizes still line up.
    const double rowTop = card.top() + 9 + whenMetrics.height();
    p.setFont(valueFont);
    p.setPen(m_text);
    p.drawText(QPointF(card.left() + 10, rowTop + (secondHeight - valueMetrics.height()) / 2 + valueMetrics.ascent()),
        valueText);
    p.setFont(changeFont);
    p.setPen(change > 0 ? m_gain : change < 0 ? m_loss : m_neutral);
    p.drawText(QPointF(card.left() + 10 + valueMetrics.horizontalAdvance(valueText) + 10,
                   rowTop + (secondHeight - changeMetrics.height()) / 2 + changeMetrics.ascent()),
        changeText);
}

} // namespace tessaron

#include "moc_homelinechart.cpp"
