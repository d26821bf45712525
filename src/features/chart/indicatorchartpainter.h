#pragma once

#include "features/chart/chartcolour.h"
#include "features/chart/chartdashes.h"
#include "features/chart/indicatorchartlayout.h"
#include "kits/desk/deskaxis.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QPainter;
class QPainterPath;
class QPointF;
class QPen;

namespace tessaron {

// The theme roles the indicator chart paints with.
struct IndicatorChartColors {
    QColor gain, loss, border, textPrimary, textSecondary, textTertiary, info, card;

    // From the palette the theme shows now.
    static IndicatorChartColors current();
    static IndicatorChartColors light();
    static IndicatorChartColors dark();
};

// The slow moving-average and signal lines.
inline const QColor indicatorAmber {0xC9, 0x8F, 0x0A};

// A line through the present values (x at the slot centres, y from yFor) of
// every entry, broken at missing ones, stroked with the pen; dashed when dash > 0.
void strokeValueLine(QPainter &painter, const ChartLayout &layout, const QList<std::optional<double>> &values,
    const std::function<double(double)> &yFor, const QPen &pen, double dash = 0, double gap = 0);

// Price-axis ticks: five values from minPrice to maxPrice, a quarter apart,
// labelled as formatChartAxisPrice with more decimals where two would read alike.
QList<DeskAxisTick> chartPriceTicks(const ChartLayout &layout);
// "1,000" from 1000 up (by magnitude), else two decimals ("999.99").
QString formatChartAxisPrice(double value);
// The date labels under the plot: bar index and text ("MMM d", or "MMM 'yy"
// when the year differs from the previous label's).
QList<std::pair<int, QString>> chartDateLabels(const ChartLayout &layout, const QList<OhlcPoint> &points);

// Grid, candles, price labels and date labels of the price plot; nothing
// without points or visible bars.
void paintCandleChart(QPainter &painter, const ChartLayout &layout, const QList<OhlcPoint> &points,
    const IndicatorChartColors &colors, double unit = 1);
// The dashed crosshair and its price chip; nothing below index 0 or outside the plot.
void paintCrosshair(
    QPainter &painter, const ChartLayout &layout, int index, double price, const IndicatorChartColors &colors);

// One line of the crosshair's read-out card.
struct ReadoutLine {
    QString label; // empty for the date line and for a divider
    QString value;
    QColor color;
    bool divider = false;
};
// The card's lines for the bar at the index: date, O/H/L/C, then the values of
// the indicator given.
QList<ReadoutLine> crosshairReadoutLines(
    const IndicatorChartInputs &inputs, int index, const IndicatorChartColors &colors);
// The card 8 units from the top-left corner.
void paintCrosshairReadout(QPainter &painter, const IndicatorChartInputs &inputs, int index,
    const IndicatorChartColors &colors, double unit = 1);

// Every layer of the chart in order: candles, the indicator, the crosshair
// and its read-out.
void paintIndicatorChart(QPainter &painter, const ChartLayout &layout, const IndicatorChartInputs &inputs,
    int crosshairIndex, double crosshairPrice, const IndicatorChartColors &colors, double unit = 1);

// A title over a sub-panel ("MACD", "RSI").
void paintSubPanelTitle(QPainter &painter, const ChartLayout &layout, const QString &title,
    const IndicatorChartColors &colors, double unit);
// An axis label of a sub-panel, vertically centred on y.
void paintSubPanelAxisLabel(
    QPainter &painter, const ChartLayout &layout, const QString &text, double y, const QColor &colour, double unit);

} // namespace tessaron
