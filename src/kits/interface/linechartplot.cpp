#include "kits/interface/linechartplot.h"

#include "core/ui/chartaxis.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

std::optional<double> numberOrNone(const QVariant &value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    return value.isValid() && !value.isNull() && ok ? std::optional(number) : std::nullopt;
}

QColor withAlpha(QColor colour, double factor)
{
    colour.setAlphaF(colour.alphaF() * factor);
    return colour;
}

} // namespace

LineChartPlot::LineChartPlot(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void LineChartPlot::setSpots(const QList<QPointF> &spots)
{
    m_spots = spots;
    Q_EMIT spotsChanged();
    rebuildLater();
}

// Bindings the QML compiler did not compile hand a typed list over as a plain
// one; both read the same.
void LineChartPlot::setSpotsValue(const QVariant &spots)
{
    if (spots.canConvert<QList<QPointF>>()) {
        setSpots(spots.value<QList<QPointF>>());
        return;
    }
    QList<QPointF> points;
    for (const QVariant &spot : spots.toList())
        points.append(spot.toPointF());
    setSpots(points);
}

void LineChartPlot::setMinY(const QVariant &value)
{
    if (value == m_minY)
        return;
    m_minY = value;
    Q_EMIT minYChanged();
}

void LineChartPlot::setMaxY(const QVariant &value)
{
    if (value == m_maxY)
        return;
    m_maxY = value;
    Q_EMIT maxYChanged();
}

void LineChartPlot::setFallbackInterval(double interval)
{
    if (interval == m_fallbackInterval)
        return;
    m_fallbackInterval = interval;
    Q_EMIT fallbackIntervalChanged();
}

void LineChartPlot::setTickValues(const QList<double> &values)
{
    if (values == m_tickValues)
        return;
    m_tickValues = values;
    m_gridLines.reset();
    Q_EMIT tickValuesChanged();
    if (QVariantList layout = layoutSnapshot(); layout != m_announcedLayout) {
        m_announcedLayout = std::move(layout);
        Q_EMIT layoutChanged();
    }
    update();
}

QList<double> LineChartPlot::gridValues() const
{
    return m_tickValues.isEmpty() ? m_config.gridValues() : m_tickValues;
}

void LineChartPlot::setBottomInterval(double interval)
{
    if (interval == m_bottomInterval)
        return;
    m_bottomInterval = interval;
    m_bottomLabels.reset();
    Q_EMIT bottomIntervalChanged();
}

void LineChartPlot::setBottomValues(const QList<double> &values)
{
    if (values == m_bottomValues)
        return;
    m_bottomValues = values;
    m_bottomLabels.reset();
    Q_EMIT bottomValuesChanged();
    if (QVariantList layout = layoutSnapshot(); layout != m_announcedLayout) {
        m_announcedLayout = std::move(layout);
        Q_EMIT layoutChanged();
    }
}

void LineChartPlot::setLineColor(const QColor &colour)
{
    if (colour == m_lineColor)
        return;
    m_lineColor = colour;
    Q_EMIT lineColorChanged();
    rebuildLater();
}

void LineChartPlot::setAreaColor(const QColor &colour)
{
    if (colour == m_areaColor)
        return;
    m_areaColor = colour;
    Q_EMIT areaColorChanged();
    rebuildLater();
}

void LineChartPlot::setGridColor(const QColor &colour)
{
    if (colour == m_gridColor)
        return;
    m_gridColor = colour;
    Q_EMIT gridColorChanged();
    update();
}

void LineChartPlot::setLineWidth(double width)
{
    if (width == m_lineWidth)
        return;
    m_lineWidth = width;
    Q_EMIT lineWidthChanged();
    update();
}

void LineChartPlot::setTouchedIndex(int index)
{
    if (index < 0 || index >= m_config.spots().size())
        index = -1;
    if (index == m_touchedIndex)
        return;
    m_touchedIndex = index;
    Q_EMIT touchedIndexChanged();
    Q_EMIT touchedPointChanged();
    update();
}

QRectF LineChartPlot::plotRect() const
{
    return QRectF(LeftReserved, 0, width() - LeftReserved, height() - BottomReserved);
}

LineChartGeometry LineChartPlot::geometry() const
{
    return LineChartGeometry(m_config.spots(), m_config.range(), plotRect());
}

void LineChartPlot::forgetLabels()
{
    m_gridLines.reset();
    m_bottomLabels.reset();
}

const QVariantList &LineChartPlot::gridLines() const
{
    if (!m_gridLines)
        m_gridLines = workOutGridLines();
    return *m_gridLines;
}

const QVariantList &LineChartPlot::bottomLabels() const
{
    if (!m_bottomLabels)
        m_bottomLabels = workOutBottomLabels();
    return *m_bottomLabels;
}

QVariantList LineChartPlot::workOutGridLines() const
{
    const LineChartGeometry geo = geometry();
    const QList<double> values = gridValues();
    // A page's own ticks get labels that tell them apart, as the axis' own do.
    const QStringList labels = m_tickValues.isEmpty() ? m_config.gridLabels() : chartAxisLabels(m_tickValues);
    QVariantList lines;
    for (qsizetype i = 0; i < values.size(); ++i) {
        lines.append(QVariantMap {{QStringLiteral("value"), values[i]}, {QStringLiteral("y"), geo.yOf(values[i])},
            {QStringLiteral("label"), labels.value(i)}});
    }
    return lines;
}

QVariantList LineChartPlot::workOutBottomLabels() const
{
    QVariantList labels;
    if (m_config.spots().isEmpty())
        return labels;
    const LineChartGeometry geo = geometry();
    const QList<double> values
        = m_bottomValues.isEmpty() ? lineChartBottomValues(geo.minX(), geo.maxX(), m_bottomInterval) : m_bottomValues;
    for (double value : values)
        labels.append(QVariantMap {{QStringLiteral("value"), value}, {QStringLiteral("x"), geo.xOf(value)}});
    return labels;
}

QPointF LineChartPlot::touchedPoint() const
{
    if (m_touchedIndex < 0)
        return {};
    return geometry().map(m_config.spots().at(m_touchedIndex));
}

int LineChartPlot::spotAt(double x) const
{
    return geometry().nearestSpot(m_config.spots(), x);
}

void LineChartPlot::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    rebuild();
}

void LineChartPlot::rebuildLater()
{
    // Pages change the points and the bounds together: the configuration is
    // built once the bindings of this change have all run.
    if (isComponentComplete())
        polish();
}

void LineChartPlot::updatePolish()
{
    rebuild();
}

void LineChartPlot::rebuild()
{
    const bool built = m_config.update(
        {m_spots, numberOrNone(m_minY), numberOrNone(m_maxY), m_fallbackInterval, m_lineColor, m_areaColor});
    forgetLabels();
    if (!built)
        return;
    m_kite = lineChartKitePlacement(m_config.spots(), m_config.range());
    if (m_touchedIndex >= m_config.spots().size()) {
        m_touchedIndex = -1;
        Q_EMIT touchedIndexChanged();
    }
    // A live point that leaves the axes and labels as they were redraws the
    // line only: the labels' delegates are not made again.
    if (QVariantList layout = layoutSnapshot(); layout != m_announcedLayout) {
        m_announcedLayout = std::move(layout);
        Q_EMIT layoutChanged();
    }
    Q_EMIT touchedPointChanged();
    update();
}

QVariantList LineChartPlot::layoutSnapshot() const
{
    return {gridLines(), bottomLabels(), plotRect(), rangeLow(), rangeHigh(), gridInterval(), kitePlaced(), kiteTip(),
        QVariant::fromValue(kitePoints())};
}

void LineChartPlot::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        forgetLabels();
        m_announcedLayout = layoutSnapshot();
        Q_EMIT layoutChanged();
        Q_EMIT touchedPointChanged();
    }
}

namespace {

// The line as a filled ribbon of its width: the raster engine fills one
// polygon several times faster than it strokes a wide antialiased polyline
// (a day of minutes). Joins are mitred, the mitre held to twice the width.
QPolygonF lineRibbon(const QPolygonF &run, double width)
{
    const qsizetype n = run.size();
    QPolygonF ribbon(2 * n);
    const double half = width / 2;
    const auto unitNormal = [](QPointF from, QPointF to) {
        const QPointF d = to - from;
        const double length = std::hypot(d.x(), d.y());
        return length > 0 ? QPointF(-d.y() / length, d.x() / length) : QPointF(0, -1);
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF before = i > 0 ? unitNormal(run[i - 1], run[i]) : unitNormal(run[i], run[i + 1]);
        const QPointF after = i + 1 < n ? unitNormal(run[i], run[i + 1]) : before;
        QPointF normal = before + after;
        const double length = std::hypot(normal.x(), normal.y());
        normal = length > 1e-9 ? normal / length : before;
        const double cosine = normal.x() * after.x() + normal.y() * after.y();
        const QPointF offset = normal * (half / std::max(cosine, 0.5));
        ribbon[i] = run[i] + offset;
        ribbon[2 * n - 1 - i] = run[i] - offset;
    }
    return ribbon;
}

// The ribbon of a long run in pieces, each clipped to its own columns of
// device pixels: the rasteriser's cost grows faster than the outline it
// fills. A piece takes the points a little past its columns, so that its
// ends lie outside them and every pixel is the one the whole would give.
void fillRibbon(QPainter &painter, const QPolygonF &run, const QPolygonF &ribbon, double width)
{
    constexpr double PieceColumns = 12;
    const QTransform &device = painter.deviceTransform();
    const qsizetype n = run.size();
    const bool ordered = std::is_sorted(run.begin(), run.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
    if (n < 64 || !ordered || device.type() > QTransform::TxScale || device.m11() <= 0) {
        painter.drawPolygon(ribbon, Qt::WindingFill);
        return;
    }
    const double scale = device.m11();
    const auto column = [&](qsizetype i) { return run[i].x() * scale + device.dx(); };
    // A mitred end reaches the line's width past its point, its
    // antialiasing a pixel more.
    const double reach = width * scale + 2;
    qsizetype from = 0;
    double left = -1e9;
    for (;;) {
        const double right = left < -1e8 ? std::floor(column(0)) + PieceColumns : left + PieceColumns;
        qsizetype to = from;
        while (to < n - 1 && column(to) < right + reach)
            ++to;
        // The last piece runs to the line's end, unclipped on the right.
        const bool end = to == n - 1;
        QPolygonF piece;
        piece.reserve(2 * (to - from + 1));
        for (qsizetype i = from; i <= to; ++i)
            piece.append(ribbon[i]);
        for (qsizetype i = to; i >= from; --i)
            piece.append(ribbon[2 * n - 1 - i]);
        painter.save();
        if (left > -1e8 || !end) {
            const double clipLeft = left > -1e8 ? (left - device.dx()) / scale : -1e6;
            const double clipRight = end ? 1e6 : (right - device.dx()) / scale;
            painter.setClipRect(QRectF(clipLeft, -1e6, clipRight - clipLeft, 2e6), Qt::IntersectClip);
        }
        painter.drawPolygon(piece, Qt::WindingFill);
        painter.restore();
        if (end)
            break;
        left = right;
        // The next piece starts far enough before its columns.
        while (from + 1 < n && column(from + 1) <= left - reach)
            ++from;
    }
}

} // namespace

void LineChartPlot::paint(QPainter *painter)
{
    const QRectF plot = plotRect();
    if (!m_config.isBuilt() || plot.width() <= 0 || plot.height() <= 0)
        return;
    const LineChartGeometry geo = geometry();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setClipRect(plot);

    painter->setPen(QPen(m_gridColor, 0.5));
    for (double value : gridValues()) {
        const double y = geo.yOf(value);
        painter->drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }

    // Gap points split the line into runs, each with its own area.
    QList<QPolygonF> runs(1);
    for (const QPointF &spot : m_config.spots()) {
        if (std::isfinite(spot.y()))
            runs.last().append(geo.map(spot));
        else if (!runs.last().isEmpty())
            runs.append(QPolygonF());
    }
    QLinearGradient fade(plot.topLeft(), plot.bottomLeft());
    fade.setColorAt(0, m_areaColor);
    fade.setColorAt(1, withAlpha(m_areaColor, 0));
    for (const QPolygonF &run : runs) {
        if (run.size() < 2)
            continue;
        QPainterPath area;
        area.addPolygon(run);
        area.lineTo(run.last().x(), plot.bottom());
        area.lineTo(run.first().x(), plot.bottom());
        area.closeSubpath();
        // The line covers the area's top edge, so the area needs no antialiasing.
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->fillPath(area, fade);
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_lineColor);
        fillRibbon(*painter, run, lineRibbon(run, m_lineWidth), m_lineWidth);
    }

    // The touched point shows whole, also on the plot's edge.
    painter->setClipping(false);
    if (m_touchedIndex >= 0) {
        const QPointF point = geo.map(m_config.spots().at(m_touchedIndex));
        QPen dashes(withAlpha(m_lineColor, 0.55), 1.5);
        dashes.setDashPattern({4 / 1.5, 3 / 1.5}); // in pen widths
        painter->setPen(dashes);
        painter->drawLine(point, QPointF(point.x(), plot.bottom()));
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_lineColor);
        painter->drawEllipse(point, 5, 5);
        painter->setPen(QPen(Qt::white, 2.5));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(point, 6.25, 6.25);
    }
}

} // namespace tessaron

#include "moc_linechartplot.cpp"
