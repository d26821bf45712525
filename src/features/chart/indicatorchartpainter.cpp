/*
 * Paints the indicator chart with QPainter, back to front: grid, candles, axis labels, the
 * indicator layers, then the crosshair and its read-out card. Every position comes from the
 * ChartLayout passed in, so layers agree on slot centres and price scale without sharing state.
 * paintIndicatorChart runs the whole sequence, and the smaller painters can also be called alone.
 * Text and tick values are worked out by functions that need no painter, such as
 * crosshairReadoutLines and chartPriceTicks. The painting functions save and restore the painter
 * around their changes, so no pen, font or clip leaks into the next layer.
 */
#include "features/chart/indicatorchartpainter.h"

#include "core/theme/appcolors.h"
#include "core/theme/apptextstyle.h"
#include "core/time/formatnpr.h"
#include "features/chart/emaoverlay.h"
#include "features/chart/macdpanel.h"
#include "features/chart/rsipanel.h"
#include "kits/desk/deskformat.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tessaron {

namespace {

// Decides by magnitude and before rounding: 1000 and -1500 get no decimals, while 999.996 still
// gets two.
int chartAxisPriceDecimals(double value)
{
    return std::abs(value) >= 1000 ? 0 : 2;
}

// The values are matched to the members of IndicatorChartColors by position. All are QColor, so a
// swapped pair would compile and only show as wrong colours; keep both orders in step.
IndicatorChartColors fromPalette(const AppColors::Palette &palette)
{
    return {palette.gain, palette.loss, palette.border, palette.textPrimary, palette.textSecondary,
        palette.textTertiary, palette.info, palette.card};
}

QFont labelFont(double unit)
{
    QFont font = AppTextStyle::text10Medium().font();
    // A font's pixel size must be above zero. At a unit of 0.04 the size 0.4 rounds to 0 and is
    // raised to 1.
    font.setPixelSize(std::max(1, qRound(10 * unit)));
    return font;
}

// A label centred on y, moved inside the chart where its edge would cut it.
double labelTop(double y, double labelHeight, const ChartLayout &layout)
{
    // With a label 14 high in a chart 300 high, y = 2 gives -5 and is moved to 0, and y = 298
    // gives 291 and is moved to 286. The inner max keeps the upper bound from falling below the
    // lower one, which std::clamp does not allow; a label taller than the chart starts at 0.
    return std::clamp(y - labelHeight / 2, 0.0, std::max(0.0, layout.size.height() - labelHeight));
}

// A missing value becomes a dash, so it cannot be mistaken for a real 0.00.
QString twoDecimals(const std::optional<double> &value)
{
    return value ? groupedDecimals(*value, 2) : QStringLiteral("—");
}

} // namespace

// The colours are copied at the time of the call; after a theme change the caller has to ask
// again.
IndicatorChartColors IndicatorChartColors::current()
{
    return fromPalette(AppColors::instance().palette());
}

IndicatorChartColors IndicatorChartColors::light()
{
    return fromPalette(AppColors::lightPalette());
}

IndicatorChartColors IndicatorChartColors::dark()
{
    return fromPalette(AppColors::darkPalette());
}

// Each entry's position in the list is its bar index, so missing values must stay in the list as
// empty entries. Leaving them out would shift the rest of the line to the left. Nothing is clipped
// here: a caller that wants the line kept inside an area sets the clip first.
void strokeValueLine(QPainter &painter, const ChartLayout &layout, const QList<std::optional<double>> &values,
    const std::function<double(double)> &yFor, const QPen &pen, double dash, double gap)
{
    painter.save();
    painter.setPen(pen);
    // drawPath also fills with the current brush, which would turn an open line into a filled
    // shape.
    painter.setBrush(Qt::NoBrush);
    QPainterPath path;
    bool open = false;
    // Strokes the run collected so far and starts afresh. The values 1, 2, missing, 3, 4 give two
    // strokes, over bars 0 to 1 and 3 to 4. A run of a single value holds only a moveTo, so it has
    // no segment to stroke.
    const auto flush = [&] {
        if (open) {
            if (dash > 0)
                drawDashedPath(painter, path, dash, gap);
            else
                painter.drawPath(path);
        }
        // Without a new path the earlier run would be stroked again together with the next one,
        // which shows with a translucent pen.
        path = QPainterPath();
        open = false;
    };
    for (qsizetype i = 0; i < values.size(); ++i) {
        const std::optional<double> &value = values.at(i);
        if (!value) {
            flush();
            continue;
        }
        const QPointF point(layout.xCenterForIndex(double(i)), yFor(*value));
        if (open) {
            path.lineTo(point);
        } else {
            path.moveTo(point);
            open = true;
        }
    }
    // The last run has no missing value after it to end it, so it is stroked here.
    flush();
    painter.restore();
}

QString formatChartAxisPrice(double value)
{
    return groupedDecimals(value, chartAxisPriceDecimals(value));
}

// A range of 100 to 200 gives 100, 125, 150, 175 and 200. The grid lines and the axis labels both
// use this list, so each label sits at its line.
QList<DeskAxisTick> chartPriceTicks(const ChartLayout &layout)
{
    QList<double> values;
    for (int k = 0; k <= 4; ++k)
        values.append(layout.minPrice + k * (layout.maxPrice - layout.minPrice) / 4);
    const QStringList labels = chartTickLabels(values, chartAxisPriceDecimals);
    QList<DeskAxisTick> ticks;
    for (qsizetype k = 0; k < values.size(); ++k)
        ticks.append({values.at(k), labels.at(k)});
    return ticks;
}

QList<std::pair<int, QString>> chartDateLabels(const ChartLayout &layout, const QList<OhlcPoint> &points)
{
    QList<std::pair<int, QString>> labels;
    // Integer division: 63 visible bars give a step of 12 and labels at offsets 0, 12, 24, 36, 48
    // and 60, and 9 bars give a step of 1 and up to nine labels. Fewer than five bars would give
    // 0, and the loop below would never advance, hence the minimum of 1.
    const int step = std::max(1, (layout.endIndex - layout.startIndex + 1) / 5);
    std::optional<int> previousYear;
    // Month names stay English whatever locale the system uses.
    const QLocale locale(QLocale::English);
    for (int i = layout.startIndex; i <= layout.endIndex; i += step) {
        // A skipped bar leaves previousYear as it was, so the next label is compared with the last
        // one really added.
        if (i < 0 || i >= points.size() || !points.at(i).date.isValid())
            continue;
        const QDate date = points.at(i).date;
        // The first label has nothing to compare with and takes the day form. A run over a new
        // year reads like "Nov 20", "Dec 15", "Jan '25", "Feb 3": only the label that enters the
        // new year shows it. The doubled quote in the format stands for one apostrophe.
        const bool sameYear = !previousYear || *previousYear == date.year();
        labels.append({i, locale.toString(date, sameYear ? QStringLiteral("MMM d") : QStringLiteral("MMM ''yy"))});
        previousYear = date.year();
    }
    return labels;
}

void paintCandleChart(QPainter &painter, const ChartLayout &layout, const QList<OhlcPoint> &points,
    const IndicatorChartColors &colors, double unit)
{
    // Leaves before any painter state is touched, so this return needs no restore.
    if (points.isEmpty() || layout.endIndex < layout.startIndex)
        return;
    const QRectF plot = layout.plotRect();
    const QList<DeskAxisTick> ticks = chartPriceTicks(layout);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(withOpacity(colors.border, 0.32), 1));
    for (const DeskAxisTick &tick : ticks) {
        const double y = layout.yForPrice(tick.value);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    painter.setPen(QPen(withOpacity(colors.border, 0.55), 1));
    painter.drawLine(plot.topRight(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());

    // The second save holds the clip for the candles alone. Its restore must come before the
    // labels are drawn, because they lie outside the plot and would be clipped away.
    painter.save();
    painter.setClipRect(plot);
    const double body = layout.candleBodyWidth();
    for (int i = layout.startIndex; i <= layout.endIndex && i < points.size(); ++i) {
        const OhlcPoint &p = points.at(i);
        // A bar lacking any of its four prices is not drawn, but its slot stays empty, so later
        // bars keep their places.
        if (!p.open || !p.high || !p.low || !p.close)
            continue;
        // A close equal to the open counts as a gain.
        const QColor colour = *p.close >= *p.open ? colors.gain : colors.loss;
        const double x = layout.xCenterForIndex(i);
        // The wick is 18% of the body's width but at least 1: a body of 10 gives 1.8, a body of 4
        // gives 0.72 and is raised to 1.
        painter.setPen(QPen(colour, std::max(1.0, 0.18 * body), Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(QPointF(x, layout.yForPrice(*p.high)), QPointF(x, layout.yForPrice(*p.low)));
        const double top = layout.yForPrice(std::max(*p.open, *p.close));
        // Painter y grows downwards, so the higher of open and close is the top edge. When both
        // are equal the body would have no height; the lower edge is pushed to top + 1 so that a
        // thin bar remains visible.
        const double bottom = std::max(layout.yForPrice(std::min(*p.open, *p.close)), top + 1);
        const QRectF rect(QPointF(x - body / 2, top), QPointF(x + body / 2, bottom));
        // The live candle is drawn in two passes, a faint fill without a pen and then an outline
        // without a brush. The wick painted before it shows through the fill, which sets it apart
        // from the solid finished candles.
        if (p.live) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(withOpacity(colour, 0.18));
            painter.drawRoundedRect(rect, 1.2, 1.2);
            painter.setPen(QPen(colour, 1.4));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(rect, 1.2, 1.2);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawRoundedRect(rect, 1.2, 1.2);
        }
    }
    painter.restore();

    const QFont font = labelFont(unit);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(colors.textTertiary);
    const QRectF axis = layout.priceAxisRect();
    // The text starts 6 units into the axis, so that much is taken from its width. On a very
    // narrow axis the width stops at 0 instead of turning negative.
    const double labelWidth = std::max(0.0, axis.width() - 6 * unit);
    for (const DeskAxisTick &tick : ticks) {
        const QString text = metrics.elidedText(tick.label, Qt::ElideRight, labelWidth);
        const double y = layout.yForPrice(tick.value);
        painter.drawText(
            QRectF(axis.left() + 6 * unit, labelTop(y, metrics.height(), layout), labelWidth, metrics.height()),
            Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    const QRectF dates = layout.dateAxisRect();
    for (const auto &[index, text] : chartDateLabels(layout, points)) {
        const double width = metrics.horizontalAdvance(text);
        // Centred on the bar, kept inside the plot's width.
        const double left = std::clamp(
            layout.xCenterForIndex(index) - width / 2, 0.0, std::max(0.0, layout.plotRect().right() - width));
        painter.drawText(
            QRectF(left, dates.top() + 4 * unit, width + 1, metrics.height()), Qt::AlignLeft | Qt::AlignTop, text);
    }
    painter.restore();
}

void paintCrosshair(
    QPainter &painter, const ChartLayout &layout, int index, double price, const IndicatorChartColors &colors)
{
    if (index < 0)
        return;
    const QRectF plot = layout.plotRect();
    const double x = layout.xCenterForIndex(index);
    // A bar scrolled out of the plot gets neither lines nor chip. The index is not compared with
    // the number of bars here; only its position counts.
    if (x < plot.left() || x > plot.right())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(withOpacity(colors.textPrimary, 0.55), 1, Qt::SolidLine, Qt::RoundCap));
    drawDashedLine(painter, QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    // A price beyond the visible scale puts the line on the nearest plot edge, while the chip
    // still states the price that was passed in.
    const double y = std::clamp(layout.yForPrice(price), plot.top(), plot.bottom());
    drawDashedLine(painter, QPointF(plot.left(), y), QPointF(plot.right(), y));

    QFont font = AppTextStyle::text10Medium().semiBold().font();
    const QFontMetricsF metrics(font);
    const QString text = DeskFormat::price(price);
    const QRectF axis = layout.priceAxisRect();
    // Text 38 wide asks for a chip of 48; on an axis 44 wide it is held to 38, so the chip stays
    // within the axis.
    const double width = std::min(axis.width() - 6, metrics.horizontalAdvance(text) + 10);
    // Taking half the text height and 3 more from y, with 6 added to the height, centres the chip
    // on the line.
    const QRectF chip(axis.left() + 4, y - metrics.height() / 2 - 3, width, metrics.height() + 6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors.textPrimary);
    painter.drawRoundedRect(chip, 3, 3);
    painter.setFont(font);
    // White on a dark chip; on the light chip of the dark theme, the card colour.
    painter.setPen(colors.textPrimary.lightnessF() > 0.5 ? colors.card : QColor(Qt::white));
    painter.drawText(QRectF(chip.left() + 5, chip.top() + 3, chip.width() - 5, metrics.height()),
        Qt::AlignLeft | Qt::AlignTop, text);
    painter.restore();
}

QList<ReadoutLine> crosshairReadoutLines(
    const IndicatorChartInputs &inputs, int index, const IndicatorChartColors &colors)
{
    // An index without a bar gives an empty list, which paintCrosshairReadout takes as nothing to
    // draw. Any other result starts with the date line, and that painter depends on this order.
    if (index < 0 || index >= inputs.points.size())
        return {};
    const OhlcPoint &p = inputs.points.at(index);
    const QColor rise = p.isBullish() ? colors.gain : colors.loss;
    QList<ReadoutLine> lines {{QString(), p.dateKey(), colors.textTertiary},
        {QStringLiteral("O"), twoDecimals(p.open), colors.textPrimary},
        {QStringLiteral("H"), twoDecimals(p.high), rise}, {QStringLiteral("L"), twoDecimals(p.low), rise},
        {QStringLiteral("C"), twoDecimals(p.close ? p.close : p.high), colors.textPrimary}};
    const ReadoutLine divider {QString(), QString(), colors.border, true};
    // Indicator lists are matched to the candles by index. Where a list is shorter than the
    // candles its rows are left out, divider included, rather than read past its end.
    if (inputs.emaPoints && index < inputs.emaPoints->size()) {
        const EmaSeriesPoint &e = inputs.emaPoints->at(index);
        lines << divider << ReadoutLine {QStringLiteral("Fast"), twoDecimals(e.fast), colors.info}
              << ReadoutLine {QStringLiteral("Slow"), twoDecimals(e.slow), indicatorAmber};
    }
    if (inputs.macdPoints && index < inputs.macdPoints->size()) {
        const MacdSeriesPoint &m = inputs.macdPoints->at(index);
        // A missing histogram shows a dash, and its colour is chosen as for 0, the gain colour.
        lines << divider << ReadoutLine {QStringLiteral("MACD"), twoDecimals(m.macd), colors.info}
              << ReadoutLine {QStringLiteral("Signal"), twoDecimals(m.signal), indicatorAmber}
              << ReadoutLine {QStringLiteral("Hist"), twoDecimals(m.histogram),
                     m.histogram.value_or(0) >= 0 ? colors.gain : colors.loss};
    }
    if (inputs.rsiPoints && index < inputs.rsiPoints->size()) {
        const std::optional<double> rsi = inputs.rsiPoints->at(index).rsi;
        // The limits belong to the zones: 70 takes the loss colour and 69.9 the plain one, 30 the
        // gain colour and 30.1 the plain one. A missing RSI stays plain.
        const QColor zone = !rsi ? colors.textPrimary
            : *rsi >= 70         ? colors.loss
            : *rsi <= 30         ? colors.gain
                                 : colors.textPrimary;
        lines << divider << ReadoutLine {QStringLiteral("RSI"), twoDecimals(rsi), zone};
    }
    return lines;
}

// Works in two passes over the same lines: the first measures the card, the second draws the text
// into it. Both must advance by the same date, line and divider heights, or rows would run out of
// the card.
void paintCrosshairReadout(
    QPainter &painter, const IndicatorChartInputs &inputs, int index, const IndicatorChartColors &colors, double unit)
{
    const QList<ReadoutLine> lines = crosshairReadoutLines(inputs, index, colors);
    if (lines.isEmpty())
        return;
    QFont dateFont = AppTextStyle::text10Medium().letterSpacing(0.4).font();
    dateFont.setPixelSize(qRound(10 * unit));
    QFont valueFont = AppTextStyle::text11SemiBold().font();
    valueFont.setPixelSize(qRound(11 * unit));
    QFont labelFontSmall = AppTextStyle::text11Medium().font();
    labelFontSmall.setPixelSize(qRound(11 * unit));
    const QFontMetricsF valueMetrics(valueFont);
    const QFontMetricsF dateMetrics(dateFont);
    const double labelColumn = 32 * unit;
    const double padding = 8 * unit;
    const double lineHeight = valueMetrics.height() + 2 * unit;
    const double dividerHeight = 9 * unit;

    // The date line has no label column, so it is measured on its own and the loops start at 1.
    // With an RSI given, the height is the date row, five value rows and one divider.
    double width = dateMetrics.horizontalAdvance(lines.first().value);
    double height = dateMetrics.height() + 4 * unit;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const ReadoutLine &line = lines.at(i);
        height += line.divider ? dividerHeight : lineHeight;
        if (!line.divider)
            width = std::max(width, labelColumn + valueMetrics.horizontalAdvance(line.value));
    }
    const QRectF card(8 * unit, 8 * unit, width + 2 * padding, height + 2 * padding);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // A soft shadow under the card.
    for (int k = 3; k >= 1; --k) {
        // The largest, lowest shape is drawn first and the smaller ones over it. Each adds a
        // little black, so the shadow is darkest next to the card and fades outwards.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 10));
        painter.drawRoundedRect(card.translated(0, k).adjusted(-k, -k + 1, k, k), 8 + k, 8 + k);
    }
    painter.setBrush(withOpacity(colors.card, 0.94));
    painter.setPen(QPen(colors.border, 1));
    painter.drawRoundedRect(card, 8, 8);

    double y = card.top() + padding;
    const double left = card.left() + padding;
    painter.setFont(dateFont);
    painter.setPen(lines.first().color);
    painter.drawText(
        QRectF(left, y, width, dateMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter, lines.first().value);
    y += dateMetrics.height() + 4 * unit;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const ReadoutLine &line = lines.at(i);
        // A divider moves y by its own smaller height and must skip the text drawing below.
        if (line.divider) {
            painter.setPen(QPen(withOpacity(colors.border, 0.8), 1));
            painter.drawLine(QPointF(left, y + dividerHeight / 2), QPointF(left + width, y + dividerHeight / 2));
            y += dividerHeight;
            continue;
        }
        painter.setFont(labelFontSmall);
        painter.setPen(colors.textTertiary);
        painter.drawText(QRectF(left, y, labelColumn, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, line.label);
        painter.setFont(valueFont);
        painter.setPen(line.color);
        painter.drawText(QRectF(left + labelColumn, y, width - labelColumn, lineHeight),
            Qt::AlignLeft | Qt::AlignVCenter, line.value);
        y += lineHeight;
    }
    painter.restore();
}

void paintSubPanelTitle(
    QPainter &painter, const ChartLayout &layout, const QString &title, const IndicatorChartColors &colors, double unit)
{
    QFont font = AppTextStyle::text10Bold().letterSpacing(1.1).font();
    font.setPixelSize(std::max(1, qRound(10 * unit)));
    const QFontMetricsF metrics(font);
    const QRectF panel = layout.subPanelRect();
    painter.save();
    painter.setFont(font);
    painter.setPen(colors.textTertiary);
    painter.drawText(
        QRectF(panel.left() + 6 * unit, panel.top() + 4 * unit, metrics.horizontalAdvance(title) + 8, metrics.height()),
        Qt::AlignLeft | Qt::AlignTop, title);
    painter.restore();
}

// The label is kept inside the whole chart, not inside the sub-panel, so one near the panel's
// upper edge may reach above it. Text too wide for the axis is elided.
void paintSubPanelAxisLabel(
    QPainter &painter, const ChartLayout &layout, const QString &text, double y, const QColor &colour, double unit)
{
    const QFont font = labelFont(unit);
    const QFontMetricsF metrics(font);
    const QRectF axis = layout.subPanelAxisRect();
    const double width = std::max(0.0, axis.width() - 6 * unit);
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QRectF(axis.left() + 6 * unit, labelTop(y, metrics.height(), layout), width, metrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(text, Qt::ElideRight, width));
    painter.restore();
}

void paintIndicatorChart(QPainter &painter, const ChartLayout &layout, const IndicatorChartInputs &inputs,
    int crosshairIndex, double crosshairPrice, const IndicatorChartColors &colors, double unit)
{
    // The candles come first because the layers after them are meant to cover them. Each indicator
    // is painted when its list is present, independently of the others.
    paintCandleChart(painter, layout, inputs.points, colors, unit);
    if (inputs.emaPoints)
        paintEmaOverlay(painter, layout, *inputs.emaPoints, inputs.emaCrosses, inputs.emaSignal, colors);
    if (inputs.macdPoints)
        paintMacdPanel(painter, layout, *inputs.macdPoints, inputs.macdCrosses, inputs.macdSignal, colors, unit);
    if (inputs.rsiPoints)
        paintRsiPanel(painter, layout, *inputs.rsiPoints, inputs.rsiDivergences, colors, unit);
    // A negative index means no crosshair. The card has a stricter condition than the lines: with
    // 100 bars, index 105 can still draw lines if its slot is inside the plot, but there is no bar
    // to describe.
    if (crosshairIndex >= 0)
        paintCrosshair(painter, layout, crosshairIndex, crosshairPrice, colors);
    if (crosshairIndex >= 0 && crosshairIndex < inputs.points.size())
        paintCrosshairReadout(painter, inputs, crosshairIndex, colors, unit);
}

} // namespace tessaron
