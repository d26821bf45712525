/*
 * Turns the home chart's values into tone names and its timestamps into label texts.
 */
#include "features/home/homechart.h"

#include "features/home/chartutils.h"

#include <cmath>

namespace tessaron::homechart {

QString toneOf(double value)
{
    if (value > 0)
        return QStringLiteral("rising");
    if (value < 0)
        return QStringLiteral("falling");
    return QStringLiteral("flat"); // 0 and NaN
}

// A given change decides alone: a change of 0 is "flat" even when the points rise. Without one,
// points running from 100 to 98 give -2, so "falling"; fewer than two points have no direction.
QString trendTone(const QList<QPointF> &spots, std::optional<double> change)
{
    if (change)
        return toneOf(*change);
    if (spots.size() < 2)
        return QStringLiteral("flat");
    return toneOf(spots.last().y() - spots.first().y());
}

QStringList timeLabels(const QList<qint64> &timestamps, const QString &code)
{
    QStringList labels;
    labels.reserve(timestamps.size());
    for (const qint64 time : timestamps)
        labels.append(ChartUtils::formatTimestamp(time, code));
    return labels;
}

QStringList bottomLabels(const QList<qint64> &timestamps, const QString &code)
{
    // Starts as one empty text per point, so indexes match the timestamps; each position returned
    // must lie within that size.
    QStringList labels(timestamps.size());
    for (const int position : ChartUtils::getChartLabelIntervals(int(timestamps.size())))
        labels[position] = ChartUtils::formatTimestamp(timestamps[position], code);
    return labels;
}

} // namespace tessaron::homechart
