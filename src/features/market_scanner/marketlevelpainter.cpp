/*
 * Draws six small pictures inside one Quick item, chosen by the name in m_painter. A property
 * change emits changed, which the constructor ties to update(), and the repaint reaches paint,
 * which hands over to one drawing method. The geometry sits in levelpaint as plain functions of
 * size, data and progress that touch neither painter nor members. The four previews grow or fade
 * in with m_progress, while the rail and the size scale ignore it. Helpers leave their pen set on
 * the shared painter, so a step that needs another one sets it first.
 */
#include "features/market_scanner/marketlevelpainter.h"

#include "features/market_scanner/marketscannerreaders.h"
#include "features/market_scanner/marketscannerwording.h"
#include "market/utils/jsonreaders.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace levelpaint {

double pivotMarkerY(double height, const QString &signal, double progress)
{
    // Six gaps between seven levels, with 6 pixels kept free above and below. paintPivotPreview
    // uses the same formula for its lines, so both must change together or the marker no longer
    // falls between the right levels.
    const double step = (height - 12) / 6;
    double target = height / 2;
    if (signal == QLatin1String("breakout"))
        target = 6 + 0.6 * step;
    else if (signal == QLatin1String("breakdown"))
        target = (height - 6) - 0.6 * step;
    // The marker starts in the middle and moves to its target as progress goes from 0 to 1. At
    // height 72 the step is 10, so a breakout ends at 6 + 6 = 12, between the top line at 6 and
    // the next at 16. Any signal other than the two named stays at 36.
    return height / 2 + (target - height / 2) * progress;
}

double pivotLevelStrength(double levelY, double markerY, double height)
{
    // Strength falls in a straight line with distance, measured against the span between the outer
    // levels. At height 112 a level 20 pixels from the marker gets 0.85 - 0.2 = 0.65, and beyond
    // 67 pixels the floor of 0.18 keeps it faintly visible.
    return std::clamp(0.85 - std::abs(levelY - markerY) / (height - 12), 0.18, 0.85);
}

double srBandFraction(double proximity)
{
    // The factor 8 makes small proximities visible: 0.01 gives 0.08. Below 0.0075 the band stays
    // at 0.06 so it doesn't vanish, and from 0.05 upwards it stays at 0.4, which as a half height
    // covers 80% of the free space.
    return std::clamp(8 * proximity, 0.06, 0.4);
}

double fibLineY(double ratio, double largest, double height, double progress)
{
    // With a largest ratio of 0 the divisor becomes 1, which avoids dividing by zero and puts a
    // ratio of 0 at the top.
    const double max = largest == 0 ? 1 : largest;
    // Lines start together at 8 and slide down to their places. With height 116, ratio 0.5 and
    // largest 1, the line ends at 8 + 0.5 * 100 = 58; halfway through the animation it is at 33.
    return 8 + std::clamp(ratio / max, 0.0, 1.0) * (height - 16) * progress;
}

// Shares the inner width, 4 pixels in from both sides, in proportion to the counts. Counts of 5, 3
// and 2 in a width of 108 give widths 50, 30 and 20 at x 4, 54 and 84 once progress is 1. With
// less progress the segments shrink but still touch, because x advances by the scaled width.
QList<TierSegment> tierSegments(
    const QList<std::pair<QString, int>> &counts, const QStringList &highlighted, double width, double progress)
{
    QHash<QString, int> byTier;
    // A tier listed twice keeps its last count, and a name outside the fixed order below adds
    // neither a segment nor to the total.
    for (const auto &[tier, count] : counts)
        byTier.insert(tier, count);
    const QStringList order {QStringLiteral("high"), QStringLiteral("mid"), QStringLiteral("low")};
    int total = 0;
    for (const QString &tier : order)
        total += byTier.value(tier);
    QList<TierSegment> segments;
    // Returning here also keeps the division below away from a zero total.
    if (total <= 0)
        return segments;
    double x = 4;
    for (const QString &tier : order) {
        const int count = byTier.value(tier);
        const double w = double(count) / total * (width - 8) * progress;
        // A tier with count 0 still gets a segment, of width 0; paintTierBar skips it when
        // drawing.
        segments.append({tier, count, x, w, highlighted.contains(tier)});
        x += w;
    }
    return segments;
}

} // namespace levelpaint

namespace {

QColor withAlpha(QColor colour, double alpha)
{
    // Replaces the colour's own alpha rather than multiplying it. The clamp matters because QColor
    // accepts alpha only from 0 to 1.
    colour.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return colour;
}

// A dashed segment: dashes of 4 every 7, butt ends, 1.4 wide.
void dashedLine(QPainter &p, QPointF from, QPointF to, const QColor &colour)
{
    const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
    // A line without length has no direction, and the division for the unit vector would be by
    // zero.
    if (length <= 0)
        return;
    QPen pen(colour, 1.4);
    // QPen's default square cap would lengthen each dash by half the pen width at both ends and
    // narrow the gaps.
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    const QPointF unit = (to - from) / length;
    // The last dash is cut at the end point: a length of 16 gives dashes 0 to 4, 7 to 11 and 14 to
    // 16.
    for (double start = 0; start < length; start += 7)
        p.drawLine(from + unit * start, from + unit * std::min(start + 4, length));
}

QFont painterFont(int weight, double letterSpacing = 0)
{
    QFont font(QStringLiteral("Inter"));
    font.setPixelSize(9);
    font.setWeight(QFont::Weight(weight));
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

// Text whose right edge is at `right` and whose middle is at `middle`.
void labelRightAt(
    QPainter &p, const QString &text, double right, double middle, const QFont &font, const QColor &colour)
{
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text);
    p.setFont(font);
    p.setPen(colour);
    // The box is one pixel wider than the measured text, so rounding doesn't clip the last glyph.
    // Left alignment puts that spare pixel after the text and keeps its right edge in place.
    p.drawText(QRectF(right - width, middle - metrics.height() / 2, width + 1, metrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter, text);
}

void roundedCap(QPainter &p, QPointF from, QPointF to, const QColor &colour, double width)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(from, to);
}

} // namespace

MarketLevelPainter::MarketLevelPainter(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // Every property shares this one signal, so a new property declared with the same NOTIFY
    // repaints without further wiring.
    connect(this, &MarketLevelPainter::changed, this, [this] { update(); });
}

QColor MarketLevelPainter::toneColor(const QString &tone) const
{
    if (tone == QLatin1String("gain"))
        return m_gain;
    if (tone == QLatin1String("loss"))
        return m_loss;
    if (tone == QLatin1String("secondary"))
        return m_secondary;
    // An empty or unknown tone falls back to the brand colour, so a rail dot is drawn in any case.
    return m_brand;
}

void MarketLevelPainter::paint(QPainter *painter)
{
    // The drawing methods divide by and subtract from the size, so an item not yet laid out is
    // left blank. An unknown painter name draws nothing either.
    if (width() <= 0 || height() <= 0)
        return;
    QPainter &p = *painter;
    p.setRenderHint(QPainter::Antialiasing);
    if (m_painter == QLatin1String("pivotPreview"))
        paintPivotPreview(p);
    else if (m_painter == QLatin1String("fibPreview"))
        paintFibPreview(p);
    else if (m_painter == QLatin1String("srPreview"))
        paintSrPreview(p);
    else if (m_painter == QLatin1String("tierBar"))
        paintTierBar(p);
    else if (m_painter == QLatin1String("pivotRail"))
        paintPivotRail(p);
    else if (m_painter == QLatin1String("sizeScale"))
        paintSizeScale(p);
}

void MarketLevelPainter::paintPivotPreview(QPainter &p) const
{
    const double w = width();
    const double h = height();
    const double step = (h - 12) / 6;
    const double m = levelpaint::pivotMarkerY(h, m_signal, m_progress);
    static const char *const codes[] = {"R3", "R2", "R1", "PP", "S1", "S2", "S3"};
    for (int i = 0; i < 7; ++i) {
        const double y = 6 + i * step;
        // Index 3 is the pivot itself. The levels above it take the loss colour and those below it
        // the gain colour.
        const bool pivot = i == 3;
        const QColor colour = pivot ? m_brand : i < 3 ? m_loss : m_gain;
        // The pivot line keeps a fixed strength, while the others fade with their distance from
        // the marker's current place and so change during the animation.
        const double strength = pivot ? 0.9 : levelpaint::pivotLevelStrength(y, m, h);
        const double half = (pivot ? 0.25 : 0.17) * w;
        roundedCap(p, QPointF(w / 2 - half, y), QPointF(w / 2 + half, y), withAlpha(colour, strength * m_progress),
            pivot ? 2.4 : 2.0);
        labelRightAt(p, QLatin1String(codes[i]), w / 2 - half - 6, y, painterFont(700),
            withAlpha(colour, strength * m_progress));
    }
    const QColor signalColour = m_signal == QLatin1String("breakout") ? m_gain
        : m_signal == QLatin1String("breakdown")                      ? m_loss
                                                                      : m_brand;
    dashedLine(p, QPointF(8, m), QPointF(w - 8, m), withAlpha(signalColour, 0.55 * m_progress));
    // dashedLine has left its pen set, which would otherwise outline the dot. The dot is drawn
    // last so that it lies over the lines.
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(signalColour, m_progress));
    p.drawEllipse(QPointF(w / 2 + 0.3 * w, m), 4.5 * m_progress, 4.5 * m_progress);
}

void MarketLevelPainter::paintFibPreview(QPainter &p) const
{
    const double w = width();
    const double h = height();
    roundedCap(p, QPointF(10, 8), QPointF(10, h - 8), m_border, 1.2);
    QList<double> ratios;
    for (const QVariant &level : m_levels)
        ratios.append(level.toDouble());
    // Without levels from outside, five standard ratios are shown. This also guarantees that the
    // search for the largest below has an element to return.
    if (ratios.isEmpty())
        ratios = {0.236, 0.382, 0.5, 0.618, 0.786};
    QList<double> highlighted;
    for (const QVariant &value : m_highlighted)
        highlighted.append(value.toDouble());
    const double largest = *std::max_element(ratios.cbegin(), ratios.cend());
    for (const double ratio : std::as_const(ratios)) {
        const double y = levelpaint::fibLineY(ratio, largest, h, m_progress);
        // This compares doubles for equality, so a highlighted value must be the very same number
        // as its level, not a rounded one.
        const bool lit = highlighted.contains(ratio);
        // An empty highlight list means no choice was made: all lines then show at full strength,
        // yet in the secondary colour and at the shorter length, since none is lit.
        const bool emphasised = lit || highlighted.isEmpty();
        const QColor hue = lit ? m_brand : m_secondary;
        const double end = 10 + (lit ? 0.92 : 0.70) * (w - 20);
        roundedCap(p, QPointF(10, y), QPointF(end, y), withAlpha(hue, (emphasised ? 0.9 : 0.28) * m_progress),
            lit ? 2.4 : 1.6);
        const QFont font = painterFont(lit ? 700 : 500);
        const QFontMetricsF metrics(font);
        p.setFont(font);
        p.setPen(withAlpha(hue, (emphasised ? 0.95 : 0.4) * m_progress));
        p.drawText(QRectF(end + 5, y - metrics.height() / 2, w, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
            formatNumber(ratio));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(m_tertiary);
    p.drawEllipse(QPointF(10, 8), 3 * m_progress, 3 * m_progress);
    p.drawEllipse(QPointF(10, h - 8), 3 * m_progress, 3 * m_progress);
}

void MarketLevelPainter::paintSrPreview(QPainter &p) const
{
    const double w = width();
    const double h = height();
    const double c = h / 2;
    // This is half the band's height, measured from the centre. With height 120 and proximity 0.01
    // it is 100 * 0.08 = 8 at full progress, so the band is 16 tall.
    const double b = (h - 20) * levelpaint::srBandFraction(m_proximity) * m_progress;
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(m_brand, 0.1 * m_progress));
    p.drawRoundedRect(QRectF(12, c - b, w - 24, 2 * b), 6, 6);
    // The line stops 82 pixels before the right edge to leave room for the label, which ends 12
    // pixels from that edge.
    const auto bar = [&](double y, const QColor &colour, const QString &label) {
        roundedCap(p, QPointF(12, y), QPointF(w - 82, y), withAlpha(colour, 0.85 * m_progress), 2.6);
        labelRightAt(p, label, w - 12, y, painterFont(700, 0.5), withAlpha(colour, 0.95 * m_progress));
    };
    // Both bars sit 40% of the way from their outer margin to the centre: at height 120 that is y
    // 30 for resistance and 90 for support. Any other kind shows only the band and the price line.
    if (m_srKind == QLatin1String("resistance"))
        bar(10 + 0.4 * (c - 10), m_loss, QStringLiteral("RESISTANCE"));
    else if (m_srKind == QLatin1String("support"))
        bar((h - 10) - 0.4 * ((h - 10) - c), m_gain, QStringLiteral("SUPPORT"));
    dashedLine(p, QPointF(12, c), QPointF(w - 12, c), withAlpha(m_brand, 0.6 * m_progress));
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(m_brand, m_progress));
    p.drawEllipse(QPointF(w / 2, c), 4.5 * m_progress, 4.5 * m_progress);
}

void MarketLevelPainter::paintTierBar(QPainter &p) const
{
    QList<std::pair<QString, int>> counts;
    for (const QVariant &entry : m_counts) {
        const QVariantMap map = entry.toMap();
        counts.append({map.value(QStringLiteral("tier")).toString(), map.value(QStringLiteral("count")).toInt()});
    }
    QStringList highlighted;
    for (const QVariant &tier : m_highlighted)
        highlighted.append(tier.toString());
    const double top = 0.3 * height();
    const double barHeight = 22;
    for (const levelpaint::TierSegment &segment : levelpaint::tierSegments(counts, highlighted, width(), m_progress)) {
        if (segment.width <= 0)
            continue;
        const QColor colour = segment.tier == QLatin1String("high") ? m_brand
            : segment.tier == QLatin1String("mid")                  ? m_info
                                                                    : m_amber;
        QPainterPath path;
        const QRectF rect(segment.x, top, segment.width, barHeight);
        // The radius is at most half the width, so a narrow segment early in the animation still
        // gets a valid rounded shape.
        const double r = std::min(7.0, segment.width / 2);
        if (segment.tier == QLatin1String("high")) {
            // Only the outer end of the bar is rounded. The shape is widened to the right by the
            // radius and cut back to the segment, which removes its right corners and leaves a
            // straight join with the next tier. The low tier does the same mirrored.
            path.addRoundedRect(rect.adjusted(0, 0, r, 0), r, r);
            path = path.intersected([&] {
                QPainterPath clip;
                clip.addRect(rect);
                return clip;
            }());
        } else if (segment.tier == QLatin1String("low")) {
            path.addRoundedRect(rect.adjusted(-r, 0, 0, 0), r, r);
            path = path.intersected([&] {
                QPainterPath clip;
                clip.addRect(rect);
                return clip;
            }());
        } else {
            path.addRect(rect);
        }
        p.fillPath(path, withAlpha(colour, segment.highlighted ? 0.92 : 0.26));
        // Narrower segments go without a label, which also keeps labels hidden while the bar is
        // still growing.
        if (segment.width > 34) {
            QFont font = painterFont(segment.highlighted ? 700 : 500);
            p.setFont(font);
            p.setPen(segment.highlighted ? m_primary : m_tertiary);
            const QFontMetricsF metrics(font);
            const QString text
                = scanwords::tierLabel(segment.tier) + QLatin1Char('\n') + QString::number(segment.count);
            p.drawText(QRectF(segment.x, top + barHeight + 8, segment.width, 2.6 * metrics.height()),
                Qt::AlignHCenter | Qt::AlignTop, text);
        }
    }
}

void MarketLevelPainter::paintPivotRail(QPainter &p) const
{
    const int n = int(m_levels.size());
    if (n == 0)
        return;
    const double w = width();
    const double h = height();
    // Each level owns an equal slot and its dot sits in the middle: seven levels in height 70 give
    // 5, 15 and so on to 65.
    const auto yOf = [&](int i) { return i * h / n + h / (2.0 * n); };
    roundedCap(p, QPointF(w / 2, yOf(0)), QPointF(w / 2, yOf(n - 1)), m_border, 2);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
        p.setBrush(withAlpha(toneColor(m_levels.at(i).toMap().value(QStringLiteral("tone")).toString()), 0.9));
        p.drawEllipse(QPointF(w / 2, yOf(i)), 3.2, 3.2);
    }
    // An unset or null marker means no marker, which differs from 0, the place of the first dot.
    if (!m_marker.isValid() || m_marker.isNull())
        return;
    // The marker runs between the first and last dot, not over the whole height. With dots from 5
    // to 65, a marker of 0.5 lands at 35; with a single level any value lands on its dot.
    const double y = yOf(0) + (yOf(n - 1) - yOf(0)) * m_marker.toDouble();
    p.setBrush(m_primary);
    p.drawEllipse(QPointF(w / 2, y), 4.5, 4.5);
    p.setBrush(withAlpha(m_primary, 0.18));
    p.drawEllipse(QPointF(w / 2, y), 7, 7);
}

void MarketLevelPainter::paintSizeScale(QPainter &p) const
{
    const double w = width();
    const double top = height() / 2 - 4;
    // Both zones and marker go through the same mapping, so a value always lines up with the zone
    // it belongs to.
    const auto xOf = [&](double v) { return w * scanrows::sizeScalePlace(v); };
    const auto zone = [&](double from, double to, const QColor &colour) {
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(colour, 0.5));
        p.drawRoundedRect(QRectF(xOf(from), top, xOf(to) - xOf(from), 8), 4, 4);
    };
    zone(1e8, 5e9, m_amber);
    zone(5e9, 2.5e10, m_info);
    zone(2.5e10, 1e11, m_brand);
    // The ticks stand on the two borders between zones, so these numbers must match the zone
    // limits above. They reach 3 pixels beyond the bar on both sides.
    for (const double tick : {5e9, 2.5e10}) {
        QPen pen(m_tick, 1.4);
        p.setPen(pen);
        p.drawLine(QPointF(xOf(tick), top - 3), QPointF(xOf(tick), top + 11));
    }
    // Zero, the default, stands for no value and leaves the scale without a marker.
    if (m_value > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(m_primary, 0.18));
        p.drawEllipse(QPointF(xOf(m_value), top + 4), 8, 8);
        p.setBrush(m_primary);
        p.drawEllipse(QPointF(xOf(m_value), top + 4), 5, 5);
    }
}

} // namespace tessaron

#include "moc_marketlevelpainter.cpp"
