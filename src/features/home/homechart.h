#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>

namespace tessaron {

// The home index chart's colour and labels.
namespace homechart {

// How a value moved: "rising" (brand green), "falling" (loss) or "flat" (info).
QString toneOf(double value);

// The line's colour: the selected index's change when there is an index;
// without one, the first point against the last.
QString trendTone(const QList<QPointF> &spots, std::optional<double> change);

// One text per point: the point's time label for the range code.
QStringList timeLabels(const QList<qint64> &timestamps, const QString &code);

// One text per point, empty except at the positions that get a bottom label.
QStringList bottomLabels(const QList<qint64> &timestamps, const QString &code);

} // namespace homechart

} // namespace tessaron
