/*
 * Paints the three indicator charts and wraps each painter function in a Quick item. A setter
 * stores the new list, announces the change and asks for a repaint; paint then hands the stored
 * list, the item's size and its colours to the matching function. The geometry comes from the
 * edgeseries functions, while the helpers here build the line paths and the newest-value marker.
 * The band item also keeps a derived series, rebuilt whenever one of its four lists changes.
 */
#include "features/technical_edge/edgeserieschart.h"

#include "features/chart/chartdashes.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace tessaron {

namespace {

// Multiplies the colour's own alpha instead of replacing it, so an already translucent theme
// colour gets fainter still.
QColor faded(QColor color, double opacity)
{
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

// A card-coloured ring around a disc, so the newest value reads over the line.
void drawNewest(QPainter &painter, QPointF at, const QColor &card, const QColor &color)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(card);
    painter.drawEllipse(at, 4.5, 4.5);
    painter.setBrush(color);
    painter.drawEllipse(at, 3.2, 3.2);
}

// The first value sits at x = 0 and each later one a step further, so a step of width / (n - 1)
// puts the last on the right edge.
QPainterPath lineThrough(const QList<double> &values, double step, const auto &yOf)
{
    QPainterPath path;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QPointF point(step * double(i), yOf(values[i]));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    return path;
}

} // namespace

void paintEdgeRsi(QPainter &painter, QSizeF size, const QList<double> &values, const EdgeChartColors &colors)
{
    // The minimum also keeps n - 1 above zero for the step below.
    const qsizetype n = values.size();
    if (n < edgeLineMinimum)
        return;
    const double w = size.width();
    const double h = size.height();
    const auto yOf = [h](double v) { return edgeRsiY(v, h); };
    painter.setRenderHint(QPainter::Antialiasing);
    // On the 10..90 scale 70 falls a quarter of the way down and 30 three quarters, so the two
    // shaded zones each take a quarter of the height.
    painter.fillRect(QRectF(0, 0, w, yOf(70)), faded(colors.loss, 0.07));
    painter.fillRect(QRectF(0, yOf(30), w, h - yOf(30)), faded(colors.gain, 0.07));

    // The labels keep their size whatever the system's text scale.
    QFont font = painter.font();
    font.setPixelSize(8);
    painter.setFont(font);
    // drawText places the baseline, so lifting it by the descent and one more pixel keeps the
    // whole label above its guide.
    const double descent = QFontMetricsF(font).descent();
    for (const int guide : {30, 70}) {
        const double y = yOf(guide);
        painter.setPen(QPen(colors.border, 1.0));
        drawDashedLine(painter, QPointF(0, y), QPointF(w, y), 4, 4);
        painter.setPen(colors.label);
        painter.drawText(QPointF(2, y - 1 - descent), QString::number(guide));
    }

    painter.setPen(QPen(colors.line, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(lineThrough(values, w / double(n - 1), yOf));
    // Drawn last so its ring covers the end of the line.
    drawNewest(painter, QPointF(w, yOf(values.last())), colors.card, colors.line);
}

void paintEdgeMacd(QPainter &painter, QSizeF size, const QList<double> &values, const EdgeChartColors &colors)
{
    if (values.size() < edgeLineMinimum)
        return;
    const double w = size.width();
    const double h = size.height();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colors.border, 1.0));
    painter.drawLine(QPointF(0, h / 2), QPointF(w, h / 2));
    // The bars are filled without an outline, which would otherwise widen them and carry the zero
    // line's pen.
    painter.setPen(Qt::NoPen);
    for (const EdgeMacdBar &bar : edgeMacdBars(values, w, h)) {
        painter.setBrush(faded(bar.gain ? colors.gain : colors.loss, bar.opacity));
        painter.drawRoundedRect(QRectF(bar.left, bar.top, bar.width, bar.height), 1, 1);
    }
}

void paintEdgeBand(QPainter &painter, QSizeF size, const EdgeBandSeries &series, const EdgeChartColors &colors)
{
    // No scale means no usable span, and yOf would have nothing to divide by; fewer than two
    // points would leave the step dividing by zero.
    const auto scale = edgeBandScale(series);
    const qsizetype n = series.close.size();
    if (!scale || n < 2)
        return;
    const double w = size.width();
    const double h = size.height();
    const double span = scale->top - scale->bottom;
    const auto yOf = [&](double v) { return (1 - (v - scale->bottom) / span) * h; };
    const double step = w / double(n - 1);
    painter.setRenderHint(QPainter::Antialiasing);

    // Follows the upper line left to right, then the lower one back from right to left, so that
    // the closed outline encloses the area between them.
    QPainterPath band = lineThrough(series.upper, step, yOf);
    for (qsizetype i = n - 1; i >= 0; --i)
        band.lineTo(step * double(i), yOf(series.lower[i]));
    band.closeSubpath();
    painter.fillPath(band, faded(colors.line, 0.13));

    // The fill goes down first, then the edges, the dashed middle and the close, so the close
    // stays on top.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(faded(colors.line, 0.55), 1.2));
    painter.drawPath(lineThrough(series.upper, step, yOf));
    painter.drawPath(lineThrough(series.lower, step, yOf));
    painter.setPen(QPen(faded(colors.line, 0.6), 1.0));
    drawDashedPath(painter, lineThrough(series.middle, step, yOf), 4, 4);
    painter.setPen(QPen(colors.text, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(lineThrough(series.close, step, yOf));
    drawNewest(painter, QPointF(w, yOf(series.close.last())), colors.card, colors.text);
}

EdgeSeriesChart::EdgeSeriesChart(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // The colour properties write straight to their members, so this connection is what repaints
    // the item when one changes.
    connect(this, &EdgeSeriesChart::styleChanged, this, [this] { update(); });
}

void EdgeRsiChart::setValues(const QList<double> &values)
{
    // An equal list stops here, so a binding that delivers the same values again causes neither a
    // signal nor a repaint.
    if (values == m_values)
        return;
    m_values = values;
    emit seriesChanged();
    update();
}

void EdgeRsiChart::paint(QPainter *painter)
{
    paintEdgeRsi(*painter, size(), m_values, colors());
}

void EdgeMacdChart::setValues(const QList<double> &values)
{
    if (values == m_values)
        return;
    m_values = values;
    emit seriesChanged();
    update();
}

void EdgeMacdChart::paint(QPainter *painter)
{
    paintEdgeMacd(*painter, size(), m_values, colors());
}

// The list argument is one of the four members, so it must be stored before the series is rebuilt
// from all of them. While the lists arrive one by one the series follows the shortest: with three
// lists of 30 and one still empty there is none, and drawn stays false until the last is set.
void EdgeBandChart::set(QList<double> &list, const QList<double> &values)
{
    if (values == list)
        return;
    list = values;
    m_series = edgeBandSeries(m_upper, m_middle, m_lower, m_close);
    emit seriesChanged();
    update();
}

void EdgeBandChart::paint(QPainter *painter)
{
    if (m_series)
        paintEdgeBand(*painter, size(), *m_series, colors());
}

} // namespace tessaron

#include "moc_edgeserieschart.cpp"
