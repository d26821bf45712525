/*
 * Draws the MACD sub-panel of a chart: histogram bars, the two lines and the crossover dots, in
 * that order so that later layers lie on top, then the labels. A scale taken from the visible
 * points maps values symmetrically around a zero line in the middle. Small helpers choose that
 * scale, the strength of a bar and the direction of a signal name, which decides the crossovers to
 * stress.
 */
#include "features/chart/macdpanel.h"

#include "features/chart/indicatorchartpainter.h"

#include <QPainter>

#include <cmath>

namespace tessaron {

// Half the value range of the panel, from the largest magnitude among the visible values; endIndex
// is inclusive, and both ends are cut to the list. The factor leaves headroom: a largest value of
// 2.5 gives 2.8. With no values, or only zeros, the result is 1.12, so callers can divide by it.
double macdScale(const QList<MacdSeriesPoint> &points, int startIndex, int endIndex)
{
    double largest = 0;
    for (int i = std::max(0, startIndex); i <= endIndex && i < points.size(); ++i) {
        const MacdSeriesPoint &p = points.at(i);
        for (const std::optional<double> &value : {p.macd, p.signal, p.histogram}) {
            if (value)
                largest = std::max(largest, std::abs(*value));
        }
    }
    return 1.12 * (largest == 0 ? 1 : largest);
}

// Compares magnitudes, so the sign does not matter: -0.4 to 0.5 expands, 0.5 to -0.3 does not.
// Equal bars, and a bar without a previous value, count as expanding. The index must lie within
// the list.
bool isMacdBarExpanding(const QList<MacdSeriesPoint> &points, int index)
{
    const std::optional<double> h = points.at(index).histogram;
    const std::optional<double> previous = index > 0 ? points.at(index - 1).histogram : std::nullopt;
    return !previous || !h || std::abs(*h) >= std::abs(*previous);
}

// True is bullish and false bearish; any other text gives no direction, and then no crossover is
// stressed.
std::optional<bool> macdSignalDirection(const QString &signal)
{
    if (signal == QLatin1String("bullish_crossover") || signal == QLatin1String("above_zero")
        || signal == QLatin1String("histogram_expanding"))
        return true;
    if (signal == QLatin1String("bearish_crossover") || signal == QLatin1String("below_zero")
        || signal == QLatin1String("histogram_contracting"))
        return false;
    return std::nullopt;
}

void paintMacdPanel(QPainter &painter, const ChartLayout &layout, const QList<MacdSeriesPoint> &points,
    const QList<MacdCrossEvent> &crosses, const QString &signal, const IndicatorChartColors &colors, double unit)
{
    const QRectF panel = layout.subPanelRect();
    if (layout.subPanelHeight <= 0 || points.isEmpty() || panel.width() <= 0 || panel.height() <= 0)
        return;
    const double scale = macdScale(points, layout.startIndex, layout.endIndex);
    const double zero = panel.top() + panel.height() / 2;
    // Screen y grows downward, hence the minus. In a panel 100 high with scale 2.8, a value of 1.4
    // lands 25 above the zero line.
    const auto yFor = [&](double value) { return zero - std::clamp(value / scale, -1.0, 1.0) * panel.height() / 2; };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setClipRect(panel);

    painter.setPen(QPen(withOpacity(colors.border, 0.28), 1));
    painter.drawLine(panel.topLeft(), panel.topRight());
    painter.drawLine(QPointF(panel.left(), panel.bottom() - 0.5), QPointF(panel.right(), panel.bottom() - 0.5));
    painter.setPen(QPen(withOpacity(colors.textTertiary, 0.55), 1));
    drawDashedLine(painter, QPointF(panel.left(), zero), QPointF(panel.right(), zero));

    const double w = std::max(1.0, 0.85 * layout.candleBodyWidth());
    painter.setPen(Qt::NoPen);
    for (int i = std::max(0, layout.startIndex); i <= layout.endIndex && i < points.size(); ++i) {
        const std::optional<double> h = points.at(i).histogram;
        if (!h)
            continue;
        const QColor colour = *h >= 0 ? colors.gain : colors.loss;
        painter.setBrush(withOpacity(colour, isMacdBarExpanding(points, i) ? 0.85 : 0.32));
        const double x = layout.xCenterForIndex(i);
        // A negative bar hangs below the zero line, so min and max keep the rectangle's top above
        // its bottom for either sign.
        const QRectF bar(
            QPointF(x - w / 2, std::min(yFor(0), yFor(*h))), QPointF(x + w / 2, std::max(yFor(0), yFor(*h))));
        painter.drawRoundedRect(bar, 1.2, 1.2);
    }

    // Missing values stay in as empty entries, so that list positions still match the layout's
    // indices.
    QList<std::optional<double>> macd, signalLine;
    for (const MacdSeriesPoint &p : points) {
        macd << p.macd;
        signalLine << p.signal;
    }
    strokeValueLine(painter, layout, macd, yFor, QPen(colors.info, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    strokeValueLine(
        painter, layout, signalLine, yFor, QPen(indicatorAmber, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin), 5, 4);

    const std::optional<bool> direction = macdSignalDirection(signal);
    for (const MacdCrossEvent &cross : crosses) {
        // The layout's end may lie past the last point, so the list size is tested as well.
        if (cross.index < layout.startIndex || cross.index > layout.endIndex || cross.index >= points.size())
            continue;
        const std::optional<double> value = points.at(cross.index).macd;
        if (!value)
            continue;
        const bool active = direction && *direction == cross.bullish;
        const QColor colour = cross.bullish ? colors.gain : colors.loss;
        const QPointF centre(layout.xCenterForIndex(cross.index), yFor(*value));
        painter.setPen(Qt::NoPen);
        painter.setBrush(withOpacity(colour, active ? 0.25 : 0.1));
        painter.drawEllipse(centre, active ? 8.0 : 5.0, active ? 8.0 : 5.0);
        painter.setBrush(withOpacity(colour, active ? 1 : 0.45));
        painter.drawEllipse(centre, active ? 3.5 : 2.5, active ? 3.5 : 2.5);
        if (active) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(withOpacity(Qt::white, 0.9), 1.2));
            painter.drawEllipse(centre, 3.5, 3.5);
        }
    }
    // Ends the clipping to the panel before the labels are drawn.
    painter.restore();

    paintSubPanelAxisLabel(painter, layout, QString::number(scale, 'f', 2), yFor(scale), colors.textTertiary, unit);
    paintSubPanelAxisLabel(painter, layout, QStringLiteral("0.00"), yFor(0), colors.textTertiary, unit);
    paintSubPanelAxisLabel(painter, layout, QString::number(-scale, 'f', 2), yFor(-scale), colors.textTertiary, unit);
    paintSubPanelTitle(painter, layout, QStringLiteral("MACD"), colors, unit);
}

} // namespace tessaron
