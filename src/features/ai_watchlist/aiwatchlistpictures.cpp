#include "features/ai_watchlist/aiwatchlistpictures.h"

#include "features/ai_watchlist/aiwatchlistmodels.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

QColor bandColor(double score, const GaugeSpec &spec)
{
    const QString key = wlScoreColorKey(score);
    if (key == QLatin1String("gain"))
        return spec.gain;
    if (key == QLatin1String("loss"))
        return spec.loss;
    return QColor::fromString(key);
}

QColor faded(QColor colour, double alpha)
{
    colour.setAlphaF(float(alpha));
    return colour;
}

} // namespace

void paintScoreGauge(QPainter &painter, double w, const GaugeSpec &spec)
{
    const double stroke = 0.085 * w;
    const QPointF centre(w / 2, w / 2);
    const double r = w / 2 - stroke / 2;
    const double v = std::clamp(spec.value, 0.0, 100.0);
    // Angles grow clockwise on screen from pi (the left end) to 2 pi (the right end).
    const auto angle = [](double s) { return M_PI + s / 100 * M_PI; };
    const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    const auto arc = [&](double a0, double a1, const QColor &colour) {
        QPen pen(colour, stroke);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        // QPainter counts degrees counter-clockwise: a clockwise angle a is -a.
        painter.drawArc(
            box, int(std::lround(-qRadiansToDegrees(a0) * 16)), int(std::lround(-qRadiansToDegrees(a1 - a0) * 16)));
    };
    painter.setRenderHint(QPainter::Antialiasing);
    const double bands[][2] = {{0, 40}, {40, 55}, {55, 70}, {70, 85}, {85, 100}};
    for (int k = 0; k < 5; ++k) {
        const double a0 = angle(bands[k][0]) + (k == 0 ? 0 : 0.0225);
        const double a1 = angle(bands[k][1]) - (k == 4 ? 0 : 0.0225);
        const QColor colour = bandColor(bands[k][0], spec);
        arc(a0, a1, faded(colour, 0.2));
        if (v > bands[k][0]) {
            const double end = std::min(a1, angle(v));
            if (end > a0)
                arc(a0, end, colour);
        }
    }
    const double a = angle(v);
    const double length = r - 1.2 * stroke;
    QPen needle(spec.needle, std::max(1.6, 0.03 * w));
    needle.setCapStyle(Qt::RoundCap);
    painter.setPen(needle);
    painter.drawLine(centre, centre + QPointF(std::cos(a) * length, std::sin(a) * length));
    painter.setPen(Qt::NoPen);
    painter.setBrush(spec.needle);
    painter.drawEllipse(centre, 0.55 * stroke, 0.55 * stroke);
}

void paintRadar(QPainter &painter, QSizeF size, const RadarSpec &spec)
{
    const qsizetype n = spec.values.size();
    if (n < 3)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(size.width() / 2, size.height() / 2);
    const double R = std::min(size.width(), size.height()) / 2 - 18;
    const double p = std::clamp(spec.progress, 0.0, 1.0);
    const auto point = [&](qsizetype i, double radius) {
        const double a = double(i) * 2 * M_PI / double(n) - M_PI / 2;
        return centre + QPointF(std::cos(a) * radius, std::sin(a) * radius);
    };
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(faded(spec.ring, 0.6), 1));
    for (const double f : {0.25, 0.5, 0.75, 1.0}) {
        QPolygonF ring;
        for (qsizetype i = 0; i < n; ++i)
            ring << point(i, R * f);
        painter.drawPolygon(ring);
    }
    painter.setPen(QPen(faded(spec.spoke, 0.25), 1));
    for (qsizetype i = 0; i < n; ++i)
        painter.drawLine(centre, point(i, R));
    QPolygonF shape;
    for (qsizetype i = 0; i < n; ++i)
        shape << point(i, std::clamp(spec.values[i], 0.0, 1.0) * R * p);
    painter.setPen(Qt::NoPen);
    painter.setBrush(faded(spec.shape, 0.2));
    painter.drawPolygon(shape);
    QPen outline(spec.shape, 2);
    outline.setJoinStyle(Qt::RoundJoin);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(shape);
    painter.setPen(Qt::NoPen);
    painter.setBrush(spec.shape);
    for (const QPointF &vertex : shape)
        painter.drawEllipse(vertex, 2.6, 2.6);
    // The labels keep their size whatever the system text size.
    QFont font = painter.font();
    font.setPixelSize(10);
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    painter.setPen(spec.label);
    for (qsizetype i = 0; i < n && i < spec.labels.size(); ++i) {
        const QPointF at = point(i, R + 13);
        painter.drawText(QRectF(at.x() - 20, at.y() - 8, 40, 16), Qt::AlignCenter, spec.labels[i]);
    }
}

WlGaugePainter::WlGaugePainter(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &WlGaugePainter::changed, this, [this] { update(); });
}

void WlGaugePainter::setValue(double value)
{
    if (value == m_value)
        return;
    m_value = value;
    Q_EMIT changed();
}

void WlGaugePainter::paint(QPainter *painter)
{
    paintScoreGauge(*painter, width(), {m_value, m_needle, m_gain, m_loss});
}

WatchlistRadarPainter::WatchlistRadarPainter(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &WatchlistRadarPainter::changed, this, [this] { update(); });
}

void WatchlistRadarPainter::setValues(const QVariantList &values)
{
    m_valueList = values;
    m_values.clear();
    for (const QVariant &v : values)
        m_values.append(v.toDouble());
    Q_EMIT changed();
}

void WatchlistRadarPainter::paint(QPainter *painter)
{
    paintRadar(*painter, size(), {m_values, m_labels, m_shape, m_ring, m_spoke, m_label, m_progress});
}

} // namespace tessaron

#include "moc_aiwatchlistpictures.cpp"
