/*
 * Draws two meters, a row of five flames and a heat scale with a marker, and wraps each as a QML
 * item. The drawing sits in free functions that take a painter and a spec, so it depends on no
 * item. Each item holds one spec, its setters change that spec and emit changed, and changed
 * schedules a repaint that hands the spec to the drawing function. Zone colours, labels and the
 * heat of a value come from the trending models.
 */
#include "features/trending_stocks/trendingmeters.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

// A flame in a unit box, tip at the top.
QPainterPath unitFlame()
{
    // The outline starts at the tip, goes down the right side, round the base and up the left to a
    // smaller second tip at (0.34, 0.22), then dips and returns to the start. It stays within 0 to
    // 1 on both axes, so scaling by the flame size gives its pixel size.
    QPainterPath path;
    path.moveTo(0.5, 0.02);
    path.cubicTo(0.62, 0.22, 0.88, 0.38, 0.88, 0.64);
    path.cubicTo(0.88, 0.86, 0.71, 0.98, 0.5, 0.98);
    path.cubicTo(0.29, 0.98, 0.12, 0.86, 0.12, 0.64);
    path.cubicTo(0.12, 0.46, 0.26, 0.36, 0.34, 0.22);
    path.cubicTo(0.36, 0.34, 0.42, 0.40, 0.46, 0.42);
    path.cubicTo(0.50, 0.30, 0.52, 0.16, 0.5, 0.02);
    path.closeSubpath();
    return path;
}

QColor blend(const QColor &a, const QColor &b, double t)
{
    // Straight-line mix for each channel, alpha included: t = 0 gives a, t = 1 gives b.
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
        float(a.greenF() + (b.greenF() - a.greenF()) * t), float(a.blueF() + (b.blueF() - a.blueF()) * t),
        float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

struct Zone {
    TrendingHeat level;
    double from, to;
};
// The limits repeat the thresholds in trendingHeatOf (25, 40, 60). Change both together, or the
// marker's colour will disagree with the bar it stands on.
constexpr Zone kZones[] = {{TrendingHeat::active, 0, 25}, {TrendingHeat::warm, 25, 40}, {TrendingHeat::hot, 40, 60},
    {TrendingHeat::onFire, 60, 100}};

} // namespace

QColor trendingPaletteAt(const QList<QColor> &palette, double t)
{
    if (palette.isEmpty())
        return {};
    const qsizetype n = palette.size();
    if (n == 1)
        return palette.first();
    // With three colours and t = 0.75, p is 1.5, so k is 1 and the result lies halfway between the
    // second and third colours.
    const double p = std::clamp(t, 0.0, 1.0) * double(n - 1);
    // At t = 1, p equals n - 1. Holding k at n - 2 keeps k + 1 inside the list, and the blend
    // fraction then becomes 1, which gives the last colour.
    const int k = std::clamp(int(std::floor(p)), 0, int(n - 2));
    return blend(palette[k], palette[k + 1], p - k);
}

void paintFlameMeter(QPainter &painter, double size, const FlameMeterSpec &spec)
{
    static const QPainterPath unit = unitFlame();
    static const QColor pale = QColor::fromRgba(0xFFFFE08A);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        const double x = i * (size + spec.gap);
        // Translate comes before scale so that x stays in pixels; the other way round it would be
        // multiplied by size.
        QTransform place;
        place.translate(x, 0);
        place.scale(size, size);
        const QPainterPath flame = place.map(unit);
        painter.fillPath(flame, spec.empty);
        // The fill of this flame alone. Level 0.5 gives 2.5 flames: the first two get 1, the third
        // 0.5 and the last two 0.
        const double f = std::clamp(spec.level * 5 - i, 0.0, 1.0);
        // The negated test also stops a NaN fill. The empty shape is already drawn, so skipping
        // leaves an unlit flame.
        if (!(f > 0) || spec.palette.isEmpty())
            continue;
        const QColor base = trendingPaletteAt(spec.palette, i / 4.0);
        // Runs from the bottom up, with the base colour at the foot and a paler one at the tip. It
        // doesn't vary with x, so the same coordinates suit all five flames.
        QLinearGradient gradient(0, size, 0, 0);
        gradient.setColorAt(0, base);
        gradient.setColorAt(1, blend(base, pale, 0.45));
        // The inner save and restore confine the clip to this flame; otherwise it would cut off
        // the flames that follow.
        painter.save();
        painter.setClipRect(QRectF(x, 0, f * size, size));
        painter.fillPath(flame, gradient);
        painter.restore();
    }
    painter.restore();
}

double heatScalePosition(double value, double width)
{
    // On a width of 300, value 50 lands at 0.5 * 286 + 7 = 150. The margin equals the radius of
    // the marker's ring, so the ring fits at both ends.
    return value / 100 * (width - 14) + 7;
}

void paintHeatScale(QPainter &painter, QSizeF size, const HeatScaleSpec &spec)
{
    const double w = size.width();
    // The finite test comes first because clamp can't put a NaN in range. An infinity also counts
    // as 0, not as 100.
    const double value = std::clamp(std::isfinite(spec.value) ? spec.value : 0.0, 0.0, 100.0);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const Zone &zone : kZones) {
        const QColor color = trendingHeatColor(zone.level);
        // Each inner edge gives up 1.5, which leaves a gap of 3 between neighbouring bars; the
        // outer ends keep their full reach.
        const double left = heatScalePosition(zone.from, w) + (zone.from > 0 ? 1.5 : 0);
        const double right = heatScalePosition(zone.to, w) - (zone.to < 100 ? 1.5 : 0);
        const QRectF bar(left, 4, std::max(0.0, right - left), 8);
        painter.setBrush(withAlpha(color, 0.18));
        painter.drawRoundedRect(bar, 4, 4);
        if (value > zone.from) {
            // For value 50 on a width of 300, the hot bar starts at 122.9 and fills to 150, while
            // the two bars before it stop at their own right edge. A value only just inside a zone
            // can fall in the gap, and the max below then gives a zero width.
            const double end = std::min(heatScalePosition(value, w), right);
            painter.setBrush(color);
            painter.drawRoundedRect(QRectF(left, 4, std::max(0.0, end - left), 8), 4, 4);
        }
        // The label, centred under its bar and kept inside the canvas.
        const bool chosen = zone.level == spec.level;
        // Bold is set before measuring, so the label is centred by the width it's really drawn
        // with.
        QFont font = spec.labelFont;
        if (chosen)
            font.setBold(true);
        const QFontMetricsF metrics(font);
        const QString label = trendingHeatLabel(zone.level);
        const double textWidth = metrics.horizontalAdvance(label);
        const double centred = (left + right) / 2 - textWidth / 2;
        // The inner max keeps the upper limit from going below 0, which clamp requires. A label
        // wider than the canvas starts at the left edge.
        const double x = std::clamp(centred, 0.0, std::max(0.0, w - textWidth));
        painter.setFont(font);
        // The highlighted label follows spec.level, while the fill and marker follow spec.value,
        // so the two can point to different zones.
        painter.setPen(chosen ? color : spec.labelColor);
        painter.drawText(QPointF(x, 21 + metrics.ascent()), label);
        // The pen was set for the text; cleared again, it puts no outline on the next bar or on
        // the marker.
        painter.setPen(Qt::NoPen);
    }
    // The marker: a glow in the colour of where the value is now, then its rings.
    const QPointF centre(heatScalePosition(value, w), 8);
    const QColor now = trendingHeatColor(trendingHeatOf(value));
    QRadialGradient glow(centre, 10);
    glow.setColorAt(0, withAlpha(now, 0.35));
    glow.setColorAt(0.6, withAlpha(now, 0.2));
    glow.setColorAt(1, withAlpha(now, 0));
    painter.setBrush(glow);
    // Painted from largest to smallest, since each circle covers the middle of the one before.
    painter.drawEllipse(centre, 10, 10);
    painter.setBrush(spec.ringColor);
    painter.drawEllipse(centre, 7, 7);
    painter.setBrush(spec.markerColor);
    painter.drawEllipse(centre, 5, 5);
    painter.setBrush(now);
    painter.drawEllipse(centre, 2.5, 2.5);
    painter.restore();
}

TrendingFlamePainter::TrendingFlamePainter(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    // Every setter reports through changed, so this one connection is enough to repaint, and a new
    // setter only has to emit it.
    connect(this, &TrendingFlamePainter::changed, this, [this] { update(); });
}

void TrendingFlamePainter::setLevel(double level)
{
    if (level == m_spec.level)
        return;
    m_spec.level = level;
    Q_EMIT changed();
}

QVariantList TrendingFlamePainter::palette() const
{
    QVariantList list;
    for (const QColor &color : m_spec.palette)
        list.append(color);
    return list;
}

void TrendingFlamePainter::setPalette(const QVariantList &palette)
{
    QList<QColor> colors;
    // Entries may be colours or text that QColor can parse. Text it can't parse stays in the list
    // as an invalid colour, so the later stops keep their places.
    for (const QVariant &value : palette)
        colors.append(value.value<QColor>().isValid() ? value.value<QColor>() : QColor(value.toString()));
    if (colors == m_spec.palette)
        return;
    m_spec.palette = colors;
    Q_EMIT changed();
}

void TrendingFlamePainter::setEmptyColor(const QColor &color)
{
    if (color == m_spec.empty)
        return;
    m_spec.empty = color;
    Q_EMIT changed();
}

void TrendingFlamePainter::setGap(double gap)
{
    if (gap == m_spec.gap)
        return;
    m_spec.gap = gap;
    Q_EMIT changed();
}

void TrendingFlamePainter::paint(QPainter *painter)
{
    // The item's height sets the flame size and its width isn't consulted. The row needs 5 *
    // height + 4 * gap, so the QML side has to provide that width.
    paintFlameMeter(*painter, height(), m_spec);
}

TrendingHeatScalePainter::TrendingHeatScalePainter(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    connect(this, &TrendingHeatScalePainter::changed, this, [this] { update(); });
}

void TrendingHeatScalePainter::setValue(double value)
{
    if (value == m_spec.value)
        return;
    m_spec.value = value;
    Q_EMIT changed();
}

void TrendingHeatScalePainter::setHeat(const QString &key)
{
    for (const TrendingHeat heat :
        {TrendingHeat::onFire, TrendingHeat::hot, TrendingHeat::warm, TrendingHeat::active}) {
        // A key that names no heat matches nothing here, and the previous level stays without a
        // signal.
        if (trendingHeatKey(heat) == key && heat != m_spec.level) {
            m_spec.level = heat;
            Q_EMIT changed();
        }
    }
}

void TrendingHeatScalePainter::setLabelColor(const QColor &color)
{
    if (color == m_spec.labelColor)
        return;
    m_spec.labelColor = color;
    Q_EMIT changed();
}

void TrendingHeatScalePainter::setMarkerColor(const QColor &color)
{
    if (color == m_spec.markerColor)
        return;
    m_spec.markerColor = color;
    Q_EMIT changed();
}

void TrendingHeatScalePainter::setRingColor(const QColor &color)
{
    if (color == m_spec.ringColor)
        return;
    m_spec.ringColor = color;
    Q_EMIT changed();
}

void TrendingHeatScalePainter::setLabelFont(const QFont &font)
{
    if (font == m_spec.labelFont)
        return;
    m_spec.labelFont = font;
    Q_EMIT changed();
}

void TrendingHeatScalePainter::paint(QPainter *painter)
{
    paintHeatScale(*painter, size(), m_spec);
}

} // namespace tessaron

#include "moc_trendingmeters.cpp"
