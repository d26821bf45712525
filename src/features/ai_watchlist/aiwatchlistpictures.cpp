/*
 * Paints the score gauge and the factor radar, as free functions on any QPainter and as two
 * QQuickPaintedItem classes that call them with their own properties. The radar comes in two
 * layers, a frame of rings, spokes and labels and the value shape above it, and both take their
 * points from radarGeometry() so that they line up. The radar item caches the frame as an image
 * and paints only the shape afresh each time. Both items repaint through their changed signal.
 */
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

// wlScoreColorKey() answers "gain" or "loss" where the theme decides, and those come from the
// spec; any other key is parsed as a colour text.
QColor bandColor(double score, const GaugeSpec &spec)
{
    const QString key = wlScoreColorKey(score);
    if (key == QLatin1String("gain"))
        return spec.gain;
    if (key == QLatin1String("loss"))
        return spec.loss;
    return QColor::fromString(key);
}

// Replaces the colour's alpha rather than scaling it, so an already translucent colour also ends
// at exactly this value.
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
    // The radius runs to the middle of the stroke, so the outer edge just meets the item's sides:
    // for w = 200 the stroke is 17 and r is 91.5.
    const double r = w / 2 - stroke / 2;
    const double v = std::clamp(spec.value, 0.0, 100.0);
    // Angles grow clockwise on screen from pi (the left end) to 2 pi (the right end).
    const auto angle = [](double s) { return M_PI + s / 100 * M_PI; };
    const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    const auto arc = [&](double a0, double a1, const QColor &colour) {
        // Flat caps keep the coloured bands to their exact angles; round ones would run into the
        // gaps.
        QPen pen(colour, stroke);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        // QPainter counts degrees counter-clockwise: a clockwise angle a is -a.
        painter.drawArc(
            box, int(std::lround(-qRadiansToDegrees(a0) * 16)), int(std::lround(-qRadiansToDegrees(a1 - a0) * 16)));
    };
    painter.setRenderHint(QPainter::Antialiasing);
    // Each band takes the colour of its lower limit, so these limits have to move together with
    // those of wlScoreColorKey().
    const double bands[][2] = {{0, 40}, {40, 55}, {55, 70}, {70, 85}, {85, 100}};
    for (int k = 0; k < 5; ++k) {
        // Inner edges draw back by 0.0225 rad, leaving a gap of 0.045 rad between neighbours,
        // while the two outer ends stay at 0 and 100.
        const double a0 = angle(bands[k][0]) + (k == 0 ? 0 : 0.0225);
        const double a1 = angle(bands[k][1]) - (k == 4 ? 0 : 0.0225);
        const QColor colour = bandColor(bands[k][0], spec);
        arc(a0, a1, faded(colour, 0.2));
        if (v > bands[k][0]) {
            // With a value of 62 the first two bands fill whole, the third fills from 55 to 62 and
            // the rest stay faint. A value of 40.5 falls inside the gap, before a0, and without
            // the check below its arc would be drawn backwards.
            const double end = std::min(a1, angle(v));
            if (end > a0)
                arc(a0, end, colour);
        }
    }
    const double a = angle(v);
    // Stops short of the bands: for w = 200 the needle is 71.1 long and the bands begin at 83.
    const double length = r - 1.2 * stroke;
    QPen needle(spec.needle, std::max(1.6, 0.03 * w));
    needle.setCapStyle(Qt::RoundCap);
    painter.setPen(needle);
    painter.drawLine(centre, centre + QPointF(std::cos(a) * length, std::sin(a) * length));
    painter.setPen(Qt::NoPen);
    painter.setBrush(spec.needle);
    painter.drawEllipse(centre, 0.55 * stroke, 0.55 * stroke);
}

namespace {

struct RadarGeometry {
    QPointF centre;
    double R = 0;
    qsizetype n = 0;
    QPointF point(qsizetype i, double radius) const
    {
        // Subtracting a quarter turn puts point 0 at the top, and the others follow clockwise. n
        // must not be 0, which the callers ensure by returning early below three values.
        const double a = double(i) * 2 * M_PI / double(n) - M_PI / 2;
        return centre + QPointF(std::cos(a) * radius, std::sin(a) * radius);
    }
};

RadarGeometry radarGeometry(QSizeF size, qsizetype n)
{
    // The margin of 18 leaves room for the labels outside the outer ring: a 200 by 160 area gives
    // a radius of 62.
    return {QPointF(size.width() / 2, size.height() / 2), std::min(size.width(), size.height()) / 2 - 18, n};
}

} // namespace

void paintRadarFrame(QPainter &painter, QSizeF size, const RadarSpec &spec)
{
    const qsizetype n = spec.values.size();
    if (n < 3)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    const RadarGeometry g = radarGeometry(size, n);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(faded(spec.ring, 0.6), 1));
    for (const double f : {0.25, 0.5, 0.75, 1.0}) {
        QPolygonF ring;
        for (qsizetype i = 0; i < n; ++i)
            ring << g.point(i, g.R * f);
        painter.drawPolygon(ring);
    }
    painter.setPen(QPen(faded(spec.spoke, 0.25), 1));
    for (qsizetype i = 0; i < n; ++i)
        painter.drawLine(g.centre, g.point(i, g.R));
    // The labels keep their size whatever the system text size.
    QFont font = painter.font();
    font.setPointSizeF(9.5);
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    painter.setPen(spec.label);
    for (qsizetype i = 0; i < n && i < spec.labels.size(); ++i) {
        // Labels are centred 13 beyond the outer ring, in line with their spokes. Missing labels
        // leave their spokes bare.
        const QPointF at = g.point(i, g.R + 13);
        painter.drawText(QRectF(at.x() - 20, at.y() - 8, 40, 16), Qt::AlignCenter, spec.labels[i]);
    }
}

void paintRadarShape(QPainter &painter, QSizeF size, const RadarSpec &spec)
{
    const qsizetype n = spec.values.size();
    if (n < 3)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    const RadarGeometry g = radarGeometry(size, n);
    const double p = std::clamp(spec.progress, 0.0, 1.0);
    QPolygonF shape;
    // Progress scales every radius alike, so the shape grows out of the centre: a value of 0.8 on
    // a radius of 62 reaches 24.8 at progress 0.5.
    for (qsizetype i = 0; i < n; ++i)
        shape << g.point(i, std::clamp(spec.values[i], 0.0, 1.0) * g.R * p);
    QPen outline(spec.shape, 2);
    outline.setJoinStyle(Qt::RoundJoin);
    painter.setPen(outline);
    painter.setBrush(faded(spec.shape, 0.2));
    painter.drawPolygon(shape);
    painter.setPen(Qt::NoPen);
    painter.setBrush(spec.shape);
    for (const QPointF &vertex : shape)
        painter.drawEllipse(vertex, 2.6, 2.6);
}

void paintRadar(QPainter &painter, QSizeF size, const RadarSpec &spec)
{
    // The frame goes first, so that the translucent shape lies over the rings.
    paintRadarFrame(painter, size, spec);
    paintRadarShape(painter, size, spec);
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
    // Only the width sets the gauge's size. The braces fill GaugeSpec by position, so their order
    // must follow its fields.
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
    const RadarSpec spec {m_values, m_labels, m_shape, m_ring, m_spoke, m_label, m_progress};
    // Rings, spokes and labels stay put while the shape grows: drawn once per look.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
    // The key has to hold everything paintRadarFrame() draws from, or a stale frame would stay.
    // Progress, shape colour and the values themselves are left out, so animating them reuses the
    // image.
    const QString key = QStringLiteral("%1x%2@%3 %4 %5 %6 %7 %8")
                            .arg(width())
                            .arg(height())
                            .arg(ratio)
                            .arg(m_ring.name(QColor::HexArgb), m_spoke.name(QColor::HexArgb),
                                m_label.name(QColor::HexArgb), m_labels.join(u','))
                            .arg(m_values.size());
    if (key != m_frameKey) {
        // At ratio 2 a 200 by 160 item gets a 400 by 320 image. Setting the ratio on it lets the
        // frame be painted in item coordinates and stay sharp.
        m_frame = QImage((size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        m_frame.setDevicePixelRatio(ratio);
        // A new QImage holds undefined pixels, so it is cleared before painting.
        m_frame.fill(Qt::transparent);
        QPainter framePainter(&m_frame);
        paintRadarFrame(framePainter, size(), spec);
        m_frameKey = key;
    }
    painter->drawImage(QPointF(0, 0), m_frame);
    paintRadarShape(*painter, size(), spec);
}

} // namespace tessaron

#include "moc_aiwatchlistpictures.cpp"
