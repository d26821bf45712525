/*
 * Draws a laid-out heatmap with QPainter: the header strips first, then the boxes. paintBox()
 * fills a box with the colour of its change, asks heatmapBoxLabel() which texts fit and at which
 * sizes, and centres those. Measuring and drawing build their fonts through the same two helpers,
 * symbolFont() and changeFont(), so a text is drawn with the metrics it was measured with. Change
 * one of them and both sides follow.
 */
#include "features/market_heatmap/heatmappainter.h"

#include "features/market_heatmap/heatmap.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

// In pixels, and compared before the size is cut to a whole number: a fitted 7.6 passes and is
// drawn at 7.
constexpr double smallestText = 7.5;

QFont heatmapFont(double pixels, QFont::Weight weight)
{
    QFont font;
    // Pixel sizes are whole: rounding down keeps a fitted text inside its box.
    font.setPixelSize(std::max(1, int(pixels)));
    font.setWeight(weight);
    return font;
}

QFont symbolFont(double size)
{
    return heatmapFont(size, QFont::Bold);
}

QFont changeFont(double size)
{
    return heatmapFont(size, QFont::Medium);
}

// The size at which `text` fits `room`: scaled down by the overflow ratio.
double fitted(double size, double width, double room)
{
    // A 60 wide text at size 10 in a room of 45 gives 7.5. A room below 0 gives a negative size,
    // which callers reject as smaller than smallestText.
    return width > room && width > 0 ? size * room / width : size;
}

QColor toneOf(double percent, const HeatmapPalette &palette)
{
    // Rounds first so that the tone agrees with the two decimals shown: 0.004 becomes 0 and takes
    // the neutral colour, 0.006 becomes 0.01 and takes the gain colour. Not-a-number fails both
    // comparisons and ends up neutral.
    const double rounded = std::round(percent * 100) / 100;
    if (rounded > 0)
        return palette.gain;
    if (rounded < 0)
        return palette.loss;
    return palette.neutral;
}

void paintHeader(QPainter &painter, const HeatmapLayout::Group &group, const HeatmapPalette &palette)
{
    // The inset takes 4 off each dimension, so a strip 4 high or less has nothing left to draw in.
    const QRectF strip = group.label.adjusted(2, 2, -2, -2);
    if (strip.width() <= 0 || strip.height() <= 0)
        return;
    const QFont font = heatmapFont(9, QFont::Bold);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    const QString label = metrics.elidedText(group.name.toUpper(), Qt::ElideRight, strip.width() - 2);
    const QString percent = heatmapPercentText(group.percent);
    painter.setPen(palette.neutral);
    painter.drawText(strip.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, label);
    // The name has priority. In a strip 100 wide, a name of 60 and a change of 30 need 98 with the
    // gap of 8 and both appear; with a name of 61 the change is left out.
    if (metrics.horizontalAdvance(label) + 8 + metrics.horizontalAdvance(percent) <= strip.width() - 2) {
        painter.setPen(toneOf(group.percent, palette));
        painter.drawText(strip, Qt::AlignRight | Qt::AlignVCenter, percent);
    }
}

void paintBox(QPainter &painter, const HeatmapLayout::Tile &entry)
{
    const QRectF &box = entry.rect;
    QPainterPath path;
    path.addRoundedRect(box, 3, 3);
    painter.fillPath(path, HeatmapColors::forPercent(entry.tile.percent));

    const QString change = heatmapPercentText(entry.tile.percent);
    const HeatmapBoxLabel label = heatmapBoxLabel(box, entry.tile.symbol, change);
    // The box keeps its fill even when no text fits.
    if (!label.showsSymbol)
        return;
    painter.setPen(Qt::white);
    const QFont symbol = symbolFont(label.symbolSize);
    const double symbolHeight = QFontMetricsF(symbol).height();
    if (!label.showsChange) {
        painter.setFont(symbol);
        painter.drawText(box, Qt::AlignCenter, entry.tile.symbol);
        return;
    }
    const QFont changeText = changeFont(label.changeSize);
    const double changeHeight = QFontMetricsF(changeText).height();
    // Centres the two lines as one block: in a box 40 high, lines of 16 and 12 leave 12, so the
    // symbol starts 6 below the top.
    const double top = box.top() + (box.height() - symbolHeight - changeHeight) / 2;
    painter.setFont(symbol);
    painter.drawText(QRectF(box.left(), top, box.width(), symbolHeight), Qt::AlignCenter, entry.tile.symbol);
    painter.setFont(changeText);
    painter.drawText(QRectF(box.left(), top + symbolHeight, box.width(), changeHeight), Qt::AlignCenter, change);
}

} // namespace

// Sizes the symbol first and then the change from it, so the change can appear only under a symbol
// that fits. Returning early leaves the flags of the result false.
HeatmapBoxLabel heatmapBoxLabel(const QRectF &box, const QString &symbol, const QString &change)
{
    HeatmapBoxLabel label;
    const double room = box.width() - 6;
    // The size grows with the side of a square of equal area: 66 by 66 gives 12, 40 by 40 is
    // raised to 8.5 and 100 by 100 is held at 15. Fitting to the width may then shrink it below
    // 8.5.
    double symbolSize = std::clamp(std::sqrt(box.width() * box.height()) / 5.5, 8.5, 15.0);
    symbolSize = fitted(symbolSize, QFontMetricsF(symbolFont(symbolSize)).horizontalAdvance(symbol), room);
    if (symbolSize < smallestText)
        return label;
    const double symbolHeight = QFontMetricsF(symbolFont(symbolSize)).height();
    if (box.height() < symbolHeight + 2)
        return label;
    label.showsSymbol = true;
    label.symbolSize = symbolSize;

    // With this ratio the change reaches smallestText only under a symbol of about 9.62 or more;
    // smaller symbols stand alone.
    double changeSize = 0.78 * symbolSize;
    changeSize = fitted(changeSize, QFontMetricsF(changeFont(changeSize)).horizontalAdvance(change), room);
    const QFontMetricsF changeMetrics(changeFont(changeSize));
    // Measured again at the fitted size, because fonts have whole pixel sizes and widths do not
    // shrink exactly in proportion. The 0.01 absorbs floating-point error.
    const bool fits = changeMetrics.horizontalAdvance(change) <= room + 0.01;
    if (fits && changeSize >= smallestText && box.height() >= symbolHeight + changeMetrics.height() + 4) {
        label.showsChange = true;
        label.changeSize = changeSize;
    }
    return label;
}

void paintHeatmap(QPainter &painter, const HeatmapLayout &layout, const HeatmapPalette &palette)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const HeatmapLayout::Group &group : layout.groups) {
        if (!group.label.isEmpty())
            paintHeader(painter, group, palette);
    }
    for (const HeatmapLayout::Tile &tile : layout.tiles) {
        // Also skips the empty rectangles that squarify() gives to weights it cannot place.
        if (tile.rect.width() >= 1 && tile.rect.height() >= 1)
            paintBox(painter, tile);
    }
}

} // namespace tessaron
