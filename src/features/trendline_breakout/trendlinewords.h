#pragma once

#include "features/dow_theory/dowwords.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace tessaron {

// The four signal types of the trendline scan, in tab order.
QStringList trendlineSignalTypes();
// "Broke today", "Broke yesterday", "Broke 3 days ago" wording: lower case.
QString trendlineFreshLabel(qint64 days);
// "Change %", "Distance", "Slope", "Price"; any other key as it came.
QString trendlineSortLabel(const QString &key);
// "BROKE UP", "BROKE DOWN", "NEAR SUPPORT", "NEAR RESISTANCE"; other types as they came.
QString trendlineBadge(const QString &type);
// "Rising floor" for a slope of zero and up, else "Falling ceiling".
QString trendlineLineWord(const DowSignal &row);
// The distance to the line (near signals) or the move past it (breaks).
DowMetric trendlineLead(const DowSignal &row);

// The card's three stats beside the schematic and its four footer stats.
QList<DowMetric> trendlineCardStats(const DowSignal &row);
QList<DowMetric> trendlineFooterStats(const DowSignal &row);
// "Broke yesterday · Mar 5" for a break with a day; empty otherwise.
QString trendlineBrokeLine(const DowSignal &row);
// The sheet's six cells, in three rows of two.
QList<DowMetric> trendlineSheetStats(const DowSignal &row);

// "3 stocks broke up through a trendline".
QString trendlineDeskTitle(const QString &type, qint64 count);
// The columns for the type on view, before fitting, and the ones that fit.
inline constexpr double trendlineDeskMinFlexWidth = 170;
QList<DowDeskColumn> trendlineDeskColumns(const QString &type);
QList<DowDeskColumn> trendlineFittedColumns(const QString &type, double width);
// The inspector's facts of one row.
QList<DowMetric> trendlineDeskFacts(const DowSignal &row, const QDateTime &now);

} // namespace tessaron
