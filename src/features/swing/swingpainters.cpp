/*
 * Draws the swing feature's small pictures: price map, ladder, trend track, steps between turns,
 * lean bar and five-part meter. The map and the ladder take pixel positions from a scale, draw
 * back to front and share one painter for the labels on their right. Where a progress is passed, 0
 * to 1 drives the reveal, and each frame is drawn anew from the arguments. The functions that draw
 * a whole picture save and restore the QPainter, while the small stroke and fill helpers leave
 * their pen and brush set. The lean bar's widths also serve its hit test, which keeps the two in
 * step.
 */
#include "features/swing/swingpainters.h"

#include "core/theme/appcolors.h"
#include "core/theme/apptextstyle.h"
#include "features/chart/chartdashes.h"

#include <QEasingCurve>
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tessaron {

namespace {

// Painter texts are laid out at this multiple of their size and drawn scaled
// down, so that half sizes (9.5) keep their size whatever the device.
constexpr double SwingPaintTextScale = 4;

// Replaces the colour's own alpha rather than multiplying it. The clamp lets callers pass products
// of strength and progress without checking them against the range QColor accepts.
QColor alpha(QColor colour, double a)
{
    colour.setAlphaF(float(std::clamp(a, 0.0, 1.0)));
    return colour;
}

double clamp01(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

// The default round cap reaches half the width past both ends; callers pass a flat cap where a
// line has to stop exactly at its end points.
void strokeLine(QPainter &painter, QPointF from, QPointF to, const QColor &colour, double width, bool dashed,
    Qt::PenCapStyle cap = Qt::RoundCap)
{
    QPen pen(colour, width);
    pen.setCapStyle(cap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (dashed)
        drawDashedLine(painter, from, to, 5, 4);
    else
        painter.drawLine(from, to);
}

void disc(QPainter &painter, QPointF centre, double radius, const QColor &colour)
{
    // Radii are often scaled by a reveal that starts at 0, so there may be nothing to draw yet.
    if (radius <= 0)
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(centre, radius, radius);
}

// The stroke is centred on the radius: a radius of 5.5 with width 2 covers 4.5 to 6.5 px,
// overlapping the rim of a disc of the same radius.
void ring(QPainter &painter, QPointF centre, double radius, double width, const QColor &colour)
{
    if (radius <= 0)
        return;
    painter.setPen(QPen(colour, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
}

void roundedRect(QPainter &painter, const QRectF &rect, double radius, const QBrush &brush)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    // The radius is held to half the shorter side, so a 3 px wide edge strip that asks for 2 gets
    // 1.5.
    const double r = std::min({radius, rect.width() / 2, rect.height() / 2});
    painter.drawRoundedRect(rect, r, r);
}

// A label of a price column with its text.
struct ColumnText {
    SwingPaintText text;
    QColor colour; // of the text and the leader line
    bool isPrice = false;
};

// Whether a caption at y would sit within 13 px of one drawn before.
bool crowded(const QList<double> &drawn, double y)
{
    // The bound is exclusive: captions at 100 and 112 crowd each other, at 100 and 113 they do
    // not.
    return std::any_of(drawn.begin(), drawn.end(), [y](double other) { return std::abs(other - y) < 13; });
}

QColor brand()
{
    return AppColors::brandGreen();
}

} // namespace

namespace {

// Painter texts are laid out at this multiple of their size and drawn scaled
// down, so that half sizes (9.5) keep their size whatever the device.
constexpr double PaintTextScale = 4;

} // namespace

SwingPaintText::SwingPaintText(const QString &text, double size, int weight, const AppTextStyle &style)
    : m_text(text), m_size(size)
{
    m_font = style.font();
    // QFont takes whole pixel sizes, so 9.5 is measured as 38 px and the resulting width divided
    // by 4 again.
    m_font.setPixelSize(int(std::lround(size * PaintTextScale)));
    m_font.setWeight(QFont::Weight(weight));
    const QFontMetricsF metrics(m_font);
    m_width = metrics.horizontalAdvance(text) / PaintTextScale;
    const double ascent = metrics.ascent();
    const double total = ascent + metrics.descent();
    // Spreads ascent and descent over a box exactly as tall as the size: with ascent 30 and
    // descent 10, a 9.5 px text has its baseline 7.125 px below the top. Without usable metrics
    // the baseline is the bottom of the box.
    m_baseline = total > 0 ? size * ascent / total : size;
}

// The style gives the font's remaining traits; its size and weight are replaced by the arguments.
SwingPaintText::SwingPaintText(const QString &text, double size, int weight)
    : SwingPaintText(text, size, weight, AppTextStyle::text11Regular())
{
}

void SwingPaintText::draw(QPainter &painter, QPointF topLeft, const QColor &colour) const
{
    // Captions that are still fully transparent early in a reveal end here, before any font work.
    if (m_text.isEmpty() || colour.alpha() == 0)
        return;
    painter.save();
    // The size in points that gives the pixel size on this device: drawn
    // through the glyph cache, where a scaled painter would draw outlines.
    QFont font = m_font;
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 96;
    // At 96 dpi a size of 9.5 becomes 7.125 pt. A device that reports no usable resolution is
    // treated as 96 dpi.
    font.setPointSizeF(m_size * 72.0 / (dpi > 0 ? dpi : 96));
    painter.setFont(font);
    painter.setPen(colour);
    // drawText places the baseline at the given point, so the offset turns the caller's top left
    // corner into one.
    painter.drawText(QPointF(topLeft.x(), topLeft.y() + m_baseline), m_text);
    painter.restore();
}

// Eases out with an overshoot: the second control point lies at 1.275, which lifts values to about
// 1.09 before they settle at 1. A 5.5 px dot thus swells to nearly 6 px, so callers must not
// expect a result within 0 to 1.
double swingEaseOutBack(double t)
{
    static const QEasingCurve curve = [] {
        QEasingCurve easing(QEasingCurve::BezierSpline);
        easing.addCubicBezierSegment(QPointF(0.175, 0.885), QPointF(0.32, 1.275), QPointF(1.0, 1.0));
        return easing;
    }();
    // The ends are returned as they are, so a finished reveal rests at exactly 1 instead of at a
    // rounded curve value.
    const double held = clamp01(t);
    return held <= 0 || held >= 1 ? held : curve.valueForProgress(held);
}

// The same construction without the overshoot: no control point lies above 1, so the result stays
// within 0 to 1.
double swingEaseOutCubic(double t)
{
    static const QEasingCurve curve = [] {
        QEasingCurve easing(QEasingCurve::BezierSpline);
        easing.addCubicBezierSegment(QPointF(0.215, 0.61), QPointF(0.355, 1.0), QPointF(1.0, 1.0));
        return easing;
    }();
    const double held = clamp01(t);
    return held <= 0 || held >= 1 ? held : curve.valueForProgress(held);
}

QColor SwingToneColors::of(SwingTone tone) const
{
    switch (tone) {
    case SwingTone::gain: return gain;
    case SwingTone::loss: return loss;
    case SwingTone::secondary: return secondary;
    case SwingTone::tertiary: return tertiary;
    case SwingTone::brand: break;
    }
    // The brand tone has no field in the struct and is looked up here.
    return brand();
}

SwingToneColors SwingToneColors::current()
{
    const AppColors &colors = AppColors::instance();
    // Filled by position, so the order has to match the struct's fields.
    return {colors.gain(), colors.loss(), colors.textSecondary(), colors.textTertiary()};
}

namespace {

// The column of prices right of the plot: the labels placed apart, a leader
// from each one moved more than 2 px, the price in a pill.
struct ColumnShape {
    // Height reserved for a plain level label when labels are spread apart; the price reserves
    // pillHeight. Callers fill this struct by position with plain numbers, so a field inserted in
    // the middle would silently shift the values after it.
    double levelHeight;
    double leaderFrom; // past the plot's right edge
    double leaderTo;
    double textFrom;
    double pillFrom;
    // Covers both sides of the text together. With pillFrom 4, priceTextFrom 9 and a padding of
    // 10, the text has 5 px to its left and 5 px to its right.
    double pillPadding; // added to the text's width
    double pillHeight;
    double pillFill;
    double pillStroke;
    double pillStrokeWidth;
    double priceTextFrom;
};

void paintPriceColumn(QPainter &painter, const SwingPriceScale &scale, double canvasHeight,
    const QList<std::pair<double, ColumnText>> &items, double a, const QColor &card, const ColumnShape &shape)
{
    QList<SwingColumnLabel> labels;
    for (int i = 0; i < items.size(); ++i) {
        const ColumnText &item = items.at(i).second;
        // The last value is the item's own index, through which text and colour are found again
        // whatever order the placed labels come back in.
        labels.append({items.at(i).first, item.isPrice ? shape.pillHeight : shape.levelHeight, 0, i});
    }
    const double w = scale.plotWidth;
    for (const SwingColumnLabel &label : placeSwingColumnLabels(labels, canvasHeight)) {
        const ColumnText &item = items.at(label.index).second;
        // The price's leader takes the brand colour, because the colour of its item is meant for
        // the text inside the pill.
        if (std::abs(label.placedY - label.wantY) > 2)
            strokeLine(painter, QPointF(w + shape.leaderFrom, label.wantY), QPointF(w + shape.leaderTo, label.placedY),
                alpha(item.isPrice ? brand() : item.colour, a * 0.45), 1, false, Qt::FlatCap);
        const double textTop = label.placedY - item.text.height() / 2;
        if (!item.isPrice) {
            item.text.draw(painter, QPointF(w + shape.textFrom, textTop), alpha(item.colour, a));
            continue;
        }
        const double r = shape.pillHeight / 2;
        const QRectF pill(
            w + shape.pillFrom, label.placedY - r, item.text.width() + shape.pillPadding, shape.pillHeight);
        // The card colour goes under the tint without the fade, so the translucent brand fill
        // mixes with the card rather than with lines that run beneath the pill.
        roundedRect(painter, pill, r, card);
        roundedRect(painter, pill, r, alpha(brand(), shape.pillFill * a));
        painter.setPen(QPen(alpha(brand(), shape.pillStroke * a), shape.pillStrokeWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(pill, r, r);
        item.text.draw(painter, QPointF(w + shape.priceTextFrom, textTop), alpha(item.colour, a));
    }
}

} // namespace

// Reveals in stages: bands and level lines grow over the whole progress, the price column fades in
// from 0.55 and the captions from 0.7. Without a scale nothing is drawn. Bands come first and the
// price column last, so the texts of the column lie on top.
void paintSwingPriceMap(QPainter &painter, QSizeF size, double price, const QList<SwingMapLevel> &levels,
    const QList<SwingMapBand> &bands, double progress, const SwingPriceMapLook &look)
{
    const std::optional<SwingPriceScale> scale = swingPriceMapScale(price, levels, bands, size);
    if (!scale)
        return;
    const double H = size.height();
    const double t = progress;
    const double w = scale->plotWidth;
    const double priceY = scale->y(price);
    // Worked out before the bands are drawn, because a band's label has to give way to the
    // captions of levels painted after it.
    QList<double> levelYs;
    for (const SwingMapLevel &level : levels)
        levelYs.append(scale->y(level.price));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // The track.
    QLinearGradient trackFade(0, scale->top, 0, scale->bottom);
    trackFade.setColorAt(0, alpha(look.line, 0.15));
    trackFade.setColorAt(0.5, alpha(look.line, 0.55));
    trackFade.setColorAt(1, alpha(look.line, 0.15));
    painter.setPen(QPen(QBrush(trackFade), 1.2));
    painter.drawLine(QPointF(w / 2, scale->top), QPointF(w / 2, scale->bottom));

    for (const SwingMapBand &band : bands) {
        const QColor colour = look.tones.of(band.tone);
        // Pixels grow downward, so the higher price gives the top edge; max and min accept a band
        // whose low and high are swapped. Scaling the height by t unrolls the band from that edge.
        const double top = scale->y(std::max(band.low, band.high));
        const double h = (scale->y(std::min(band.low, band.high)) - top) * t;
        if (h <= 0)
            continue;
        QLinearGradient fill(0, 0, w, 0);
        fill.setColorAt(0, alpha(colour, band.strength * 0.3 * t));
        fill.setColorAt(1, alpha(colour, band.strength * 0.08 * t));
        roundedRect(painter, QRectF(0, top, w, h), 7, fill);
        roundedRect(painter, QRectF(0, top, 3, h), 2, alpha(colour, band.strength * 0.85));
        if (h > 20 && t >= 0.7) {
            // Compares text tops, a level's caption starting 15 px above its line. A band from 100
            // with height 40 puts its label at 114; a level at 130 has its caption at 115, so the
            // band's label is dropped.
            const double ly = top + h / 2 - 6;
            const bool underCaption = std::any_of(
                levelYs.begin(), levelYs.end(), [ly](double levelY) { return std::abs(levelY - 15 - ly) < 13; });
            if (!underCaption)
                SwingPaintText(band.label, 9.5, 600).draw(painter, QPointF(9, ly), alpha(colour, band.strength));
        }
    }

    // Level lines grow from the left; of captions closer than 13 px the first wins.
    const double g = clamp01((t - 0.7) / 0.3);
    QList<double> captioned;
    for (qsizetype i = 0; i < levels.size(); ++i) {
        const SwingMapLevel &level = levels.at(i);
        const QColor colour = look.tones.of(level.tone);
        const double y = levelYs.at(i);
        strokeLine(painter, QPointF(0, y), QPointF(w * t, y), alpha(colour, level.isKey ? 0.95 * t : 0.5 * t),
            level.isKey ? 2.0 : 1.2, level.dashed);
        // The line is drawn already; a crowded level loses just its caption and still gets its
        // price in the column.
        if (t <= 0.7 || crowded(captioned, y))
            continue;
        captioned.append(y);
        SwingPaintText(level.label, 9, 600).draw(painter, QPointF(2, y - 15), alpha(colour, g * 0.85));
    }

    // The price dot pops in with an overshoot.
    const double e = swingEaseOutBack(t);
    const double cx = w / 2;
    // The column's fade: 0 at a progress of 0.55, 0.5 at 0.775 and 1 at the end.
    const double a = clamp01((t - 0.55) / 0.45);
    if (t > 0.55)
        strokeLine(
            painter, QPointF(cx + 7, priceY), QPointF(w + 2, priceY), alpha(brand(), a * 0.45), 1, true, Qt::FlatCap);
    disc(painter, QPointF(cx, priceY), 11 * e, alpha(brand(), t * 0.16));
    disc(painter, QPointF(cx, priceY), 5.5 * e, brand());
    // A ring in the card colour sets the dot off from the track and lines that pass behind it.
    ring(painter, QPointF(cx, priceY), 5.5 * e, 2, look.card);

    if (t > 0.55) {
        QList<std::pair<double, ColumnText>> column;
        for (qsizetype i = 0; i < levels.size(); ++i) {
            const SwingMapLevel &level = levels.at(i);
            column.append({levelYs.at(i),
                {SwingPaintText(swingPrice(level.price), 10.5, level.isKey ? 700 : 600), look.tones.of(level.tone)}});
        }
        // The price carries the flag that gives it the pill, and its text takes the plain text
        // colour because the pill already shows the brand.
        column.append({priceY, {SwingPaintText(swingPrice(price), 10.5, 700), look.text, true}});
        paintPriceColumn(painter, *scale, H, column, a, look.card, {14, 1, 6, 8, 4, 10, 20, 0.2, 0.6, 1, 9});
    }
    painter.restore();
}

// Follows the stages of the price map but thins its levels first and works with the kept ones from
// there on, so a dropped level has neither line, caption nor price.
void paintSwingLadder(QPainter &painter, QSizeF size, double price, const QList<LadderLevel> &levels,
    const QList<LadderBand> &bands, double progress, const SwingLadderLook &look)
{
    const std::optional<SwingPriceScale> scale = swingLadderScale(price, levels, bands, size);
    if (!scale)
        return;
    const double H = size.height();
    const double t = progress;
    const double w = scale->plotWidth;
    const double priceY = scale->y(price);
    QList<std::pair<LadderLevel, double>> kept;
    // The function yields indexes into levels; each kept level is stored with its pixel position
    // for the three passes below.
    for (const int index : swingLadderKeptLevels(*scale, levels))
        kept.append({levels.at(index), scale->y(levels.at(index).price)});
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // The room above and below the price, tinted strongest far from it.
    QLinearGradient above(0, scale->top, 0, priceY);
    // The tint fades from 0.1 at the outer edge to 0.01 at the price, and the lower half mirrors
    // it. The loss tone marks the room above, the gain tone the room below.
    above.setColorAt(0, alpha(look.tones.loss, 0.1 * t));
    above.setColorAt(1, alpha(look.tones.loss, 0.01 * t));
    painter.fillRect(QRectF(QPointF(0, scale->top), QPointF(w, priceY)), above);
    QLinearGradient below(0, priceY, 0, scale->bottom);
    below.setColorAt(0, alpha(look.tones.gain, 0.01 * t));
    below.setColorAt(1, alpha(look.tones.gain, 0.1 * t));
    painter.fillRect(QRectF(QPointF(0, priceY), QPointF(w, scale->bottom)), below);

    // Zones, never thinner than 2 px.
    for (const LadderBand &band : bands) {
        const QColor colour = look.tones.of(band.tone);
        const double top = scale->y(std::max(band.low, band.high));
        // The minimum applies after scaling by t, so a zone shows as a 2 px strip from the first
        // frame; one of 30 px is 15 px high at half progress.
        const double h = std::max((scale->y(std::min(band.low, band.high)) - top) * t, 2.0);
        QLinearGradient fill(0, 0, w, 0);
        fill.setColorAt(0, alpha(colour, band.strength * 0.34 * t));
        fill.setColorAt(1, alpha(colour, band.strength * 0.07 * t));
        roundedRect(painter, QRectF(0, top, w, h), 8, fill);
        roundedRect(painter, QRectF(0, top, 3.5, h), 2, alpha(colour, band.strength * 0.9));
        // Tests the height already scaled by t, so a label waits until its zone has grown enough
        // to hold it.
        if (h > 22 && t > 0.8) {
            const double ly = top + h / 2 - 6;
            const bool underCaption = std::any_of(
                kept.begin(), kept.end(), [ly](const auto &level) { return std::abs(level.second - 14 - ly) < 13; });
            if (!underCaption)
                SwingPaintText(band.label, 9.5, 700).draw(painter, QPointF(11, ly), alpha(colour, band.strength));
        }
    }

    const double g = clamp01((t - 0.7) / 0.3);
    QList<double> captioned;
    for (const auto &entry : std::as_const(kept)) {
        const LadderLevel &level = entry.first;
        const double y = entry.second;
        const QColor colour = look.tones.of(level.tone);
        strokeLine(painter, QPointF(0, y), QPointF(w * t, y), alpha(colour, 0.85 * t), 1.6, level.dashed);
        if (t <= 0.7 || crowded(captioned, y))
            continue;
        captioned.append(y);
        SwingPaintText(level.label, 9, 700).draw(painter, QPointF(2, y - 14), alpha(colour, g * 0.9));
    }

    // The price line, its dot at the plot's right end.
    const double e = swingEaseOutBack(t);
    // The price line has its full length from the start; just the dot on it grows.
    strokeLine(painter, QPointF(0, priceY), QPointF(w, priceY), alpha(brand(), 0.9), 2, false, Qt::FlatCap);
    disc(painter, QPointF(w, priceY), 11 * e, alpha(brand(), 0.18));
    disc(painter, QPointF(w, priceY), 5 * e, brand());
    ring(painter, QPointF(w, priceY), 5 * e, 2, look.card);

    if (t > 0.55) {
        QList<std::pair<double, ColumnText>> column;
        for (const auto &entry : std::as_const(kept))
            column.append({entry.second,
                {SwingPaintText(swingPrice(entry.first.price), 11, 700), look.tones.of(entry.first.tone)}});
        // These offsets lie further right than the map's because the dot sits on the plot's edge:
        // its radius of 5 and half of the 2 px ring end at 6 px, where the leaders begin.
        column.append({priceY, {SwingPaintText(swingPrice(price), 11.5, 800), look.text, true}});
        paintPriceColumn(painter, *scale, H, column, clamp01((t - 0.55) / 0.45), look.card,
            {15, 6, 11, 14, 9, 12, 22, 0.22, 0.7, 1.2, 15});
    }
    painter.restore();
}

// Position runs from 0 at the left word to 1 at the right one, with 0.5 in the middle. On a width
// of 260 the words stand at 30, 130 and 230, and a position of 0.75 puts the marker at 180.
void paintSwingTrack(
    QPainter &painter, QSizeF size, double position, SwingTrend trend, int count, const SwingTrackLook &look)
{
    const double W = size.width();
    const double H = size.height();
    const double y = 0.36 * H;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    strokeLine(painter, QPointF(30, y), QPointF(W - 30, y), look.line, 3, false);

    static const QString words[] {QStringLiteral("Falling"), QStringLiteral("Unsettled"), QStringLiteral("Rising")};
    for (int i = 0; i < 3; ++i) {
        const double x = 30 + (W - 60) * i / 2.0;
        // A word lights up when the position is within 0.02 of its stop; between stops all three
        // stay muted and the marker alone shows the place.
        const bool active = std::abs(i / 2.0 - position) < 0.02;
        disc(painter, QPointF(x, y), active ? 5 : 3.5, active ? look.trend : look.line);
        const SwingPaintText word(words[i], 9.5, active ? 700 : 500);
        word.draw(painter, QPointF(x - word.width() / 2, y + 13), active ? look.trend : look.muted);
    }

    const double m = 30 + (W - 60) * position;
    // Closer than 1 px to the middle, the marker drawn next would cover the line anyway.
    if (std::abs(m - W / 2) > 1)
        strokeLine(painter, QPointF(W / 2, y), QPointF(m, y), alpha(look.trend, 0.85), 3, false);
    disc(painter, QPointF(m, y), 13, alpha(look.trend, 0.16));
    disc(painter, QPointF(m, y), 7, look.trend);
    ring(painter, QPointF(m, y), 7, 2.5, look.card);

    if (trend == SwingTrend::up || trend == SwingTrend::down) {
        // Centred under the marker, 12 px inside the edges; on a canvas too
        // narrow for both, the left edge wins.
        const double x0 = std::max(12.0, std::min(m - 13.5, W - 39));
        // The four centres span 27 px: half of that is the 13.5 used above, and 39 is the span
        // plus the 12 px margin. Slots from count on are drawn small and pale, and a count above 4
        // fills all four.
        for (int i = 0; i < 4; ++i) {
            const QPointF centre(x0 + 9 * i, H - 12);
            if (i < count)
                disc(painter, centre, 3.2, look.trend);
            else
                disc(painter, centre, 2.2, alpha(look.line, 0.85));
        }
    }
    painter.restore();
}

QString swingStepWord(const std::optional<QString> &label)
{
    // A missing label equals none of these words, so it ends in the empty string, which the steps
    // painter takes as no caption.
    if (label == u"HH")
        return QStringLiteral("higher top");
    if (label == u"HL")
        return QStringLiteral("higher dip");
    if (label == u"LH")
        return QStringLiteral("lower top");
    if (label == u"LL")
        return QStringLiteral("lower dip");
    return {};
}

void paintSwingSteps(QPainter &painter, QSizeF size, const QList<SwingPoint> &points, double progress,
    const QColor &rising, const QColor &falling)
{
    const qsizetype n = points.size();
    // Two points are the least that make a step, and the positions below divide by n - 1.
    if (n < 2)
        return;
    const double W = size.width();
    const double H = size.height();
    const double d = progress;
    double lo = points.first().price;
    double hi = lo;
    for (const SwingPoint &point : points) {
        lo = std::min(lo, point.price);
        hi = std::max(hi, point.price);
    }
    // Leaves 22 % of the price range free on both sides: 100 to 110 gives an axis from 97.8 to
    // 112.2. When all prices are equal, 2 % of the price or at least 1 keeps the span above zero,
    // and the points sit at mid height.
    const double margin = hi > lo ? (hi - lo) * 0.22 : std::max(0.02 * lo, 1.0);
    const double bottom = lo - margin;
    const double span = (hi + margin) - bottom;
    QList<QPointF> at;
    for (qsizetype i = 0; i < n; ++i) {
        const double f = span > 0 ? clamp01((points.at(i).price - bottom) / span) : 0.5;
        // Keeps 8 px at the sides, 18 px above and 20 px below, which leaves room for dots and for
        // words placed above tops and below dips.
        at.append(QPointF(8 + (W - 16) * double(i) / double(n - 1), (H - 20) - f * ((H - 20) - 18)));
    }

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (qsizetype i = 1; i < n; ++i) {
        // A segment is complete when the progress reaches its end point and takes 0.12 to get
        // there. With five points the first one runs from 0.13 to 0.25.
        const double start = double(i) / double(n - 1) - 0.12;
        if (d < start)
            continue;
        const double q = clamp01((d - start) / 0.12);
        const QPointF from = at.at(i - 1);
        const QPointF to = from + (at.at(i) - from) * q;
        // An unchanged price counts as falling.
        const QColor colour = points.at(i).price > points.at(i - 1).price ? rising : falling;
        strokeLine(painter, from, to, alpha(colour, 0.85), 2.4, false);
    }

    for (qsizetype i = 0; i < n; ++i) {
        const bool newest = i == n - 1;
        // The newest turn would only appear as the reveal ends, with no room
        // to grow: it grows in the last 14 % instead.
        const double appears = newest ? 1 - 0.14 : double(i) / double(n - 1);
        if (d < appears)
            continue;
        double r = clamp01((d - appears) / 0.14);
        if (r > 0 && r < 1)
            r = swingEaseOutBack(r);
        r *= 4.5;
        const SwingPoint &point = points.at(i);
        // Coloured by kind of turn, not by the segment leading to it: a top takes the falling
        // colour, a dip the rising one.
        const QColor colour = point.isHigh ? falling : rising;
        disc(painter, at.at(i), r + 3, alpha(colour, 0.16));
        disc(painter, at.at(i), r, colour);
        if (d <= 0.9)
            continue;
        const QString word = swingStepWord(point.label);
        if (word.isEmpty())
            continue;
        const SwingPaintText text(word, 9, 700);
        // The upper bound is held at 0 or more, since std::clamp needs ordered bounds; a word
        // wider than the canvas then starts at the left edge.
        const double left = std::clamp(at.at(i).x() - text.width() / 2, 0.0, std::max(W - text.width(), 0.0));
        const double top = point.isHigh ? at.at(i).y() - r - 15 : at.at(i).y() + r + 4;
        text.draw(painter, QPointF(left, top), colour);
    }
    painter.restore();
}

// Gives non-empty segments a share of the width, lifts those under 10 px to 10 and takes the
// difference from the wider ones. Counts 1 and 19 on 102 px share 100 as 5 and 95, become 10 and
// 90, and with the gap end as 12 and 90.
QList<double> swingLeanSegmentWidths(const QList<int> &counts, double width)
{
    QList<double> widths(counts.size(), 0.0);
    const double total = std::accumulate(counts.begin(), counts.end(), 0.0);
    if (total <= 0)
        return widths;
    const auto filled = std::count_if(counts.begin(), counts.end(), [](int count) { return count > 0; });
    const double available = std::max(width - double(filled - 1) * 2, 0.0);
    double deficit = 0;
    for (qsizetype i = 0; i < counts.size(); ++i) {
        if (counts.at(i) <= 0)
            continue;
        widths[i] = counts.at(i) * available / total;
        if (widths[i] < 10) {
            deficit += 10 - widths[i];
            widths[i] = 10;
        }
    }
    if (deficit > 0) {
        double excess = 0;
        for (double w : std::as_const(widths))
            excess += w > 10 ? w - 10 : 0;
        // Without a segment above 10 px there is nothing to take from, and the division would be
        // by zero.
        if (excess > 0) {
            for (double &w : widths) {
                // Each wider segment gives in proportion to what it has above 10 px, so a broad
                // one gives up more than a narrow one.
                if (w > 10)
                    w -= (w - 10) * deficit / excess;
            }
        }
    }
    // The 2 px gap belongs to the segment on its left; the painter takes it off again, while the
    // hit test counts it in.
    for (qsizetype i = 0; i + 1 < widths.size(); ++i) {
        if (widths[i] > 0)
            widths[i] += 2;
    }
    return widths;
}

// Returns an index into counts, including the empty entries it steps over. The width has to be the
// one the bar was painted with, or hits drift from the segments.
std::optional<int> swingLeanSegmentAt(const QList<int> &counts, double dx, double width)
{
    const int total = std::accumulate(counts.begin(), counts.end(), 0);
    if (total == 0 || width <= 0)
        return std::nullopt;
    const QList<double> widths = swingLeanSegmentWidths(counts, width);
    double sum = 0;
    std::optional<int> last;
    for (qsizetype i = 0; i < widths.size(); ++i) {
        sum += widths.at(i);
        if (widths.at(i) <= 0)
            continue;
        // With widths 12 and 90, a dx of 11 lies in the gap and still hits the first segment. Past
        // the end, the last non-empty segment answers.
        if (dx <= sum)
            return int(i);
        last = int(i);
    }
    return last;
}

void paintSwingLean(QPainter &painter, QSizeF size, const QList<int> &counts, const QList<QColor> &colors,
    double progress, const QColor &track)
{
    const double W = size.width();
    const double H = size.height();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath bar;
    bar.addRoundedRect(QRectF(0, 0, W, H), H / 2, H / 2);
    painter.fillPath(bar, track);
    // Clips the square segments to the bar's rounded ends; the restore at the end lifts the clip.
    painter.setClipPath(bar);
    const QList<double> widths = swingLeanSegmentWidths(counts, W);
    const double c = W / 2;
    double sum = 0;
    for (qsizetype i = 0; i < widths.size(); ++i) {
        const double w = widths.at(i);
        if (w <= 0)
            continue;
        const double drawn = std::max(i + 1 < widths.size() ? w - 2 : w, 0.0);
        // Scales both edges about the centre, so the bar opens outward. On 102 px, a segment from
        // 0 to 10 stands at 25.5 to 30.5 at half progress.
        const double left = (sum - c) * progress + c;
        const double right = (sum + drawn - c) * progress + c;
        // A count without a colour of its own is painted in the track's colour.
        const QColor colour = i < colors.size() ? colors.at(i) : track;
        painter.fillRect(QRectF(QPointF(left, 0), QPointF(right, H)), alpha(colour, 0.88));
        sum += w;
    }
    painter.restore();
}

void paintSwingSegments(QPainter &painter, QSizeF size, double value, const QColor &color, const QColor &track)
{
    const double W = size.width();
    const double H = size.height();
    // Four gaps of 4 px between five equal parts make up the 16.
    const double sw = (W - 16) / 5;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 5; ++i) {
        const double x = i * (sw + 4);
        roundedRect(painter, QRectF(x, 0, sw, H), H / 2, alpha(track, 0.5));
        // Splits a value of 0 to 1 over the parts: 0.5 gives 2.5, so two are full, the third is
        // half filled and the last two stay empty.
        const double g = clamp01(5 * value - i);
        // A barely filled part is still as wide as the bar is high, so its rounded ends keep their
        // shape; its alpha starts near 0.45 and reaches 1 when full.
        if (g > 0)
            roundedRect(painter, QRectF(x, 0, std::max(sw * g, H), H), H / 2, alpha(color, 0.45 + 0.55 * g));
    }
    painter.restore();
}

} // namespace tessaron
