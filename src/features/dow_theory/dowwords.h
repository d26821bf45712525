#pragma once

#include "features/dow_theory/dowsignals.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace tessaron {

// One labelled value of a card, sheet or inspector. Its tone names the
// colour: "" the primary text, "row" the signal's, "gain", "loss", "brand".
struct DowMetric {
    QString label;
    QString value;
    QString tone;
    bool operator==(const DowMetric &) const = default;
};

// "Mar 5" for an ISO day, "—" for an empty text, any other text as it came.
QString dowDateLabel(const QString &text);
// "Today", "Yesterday", "3 days ago"; "—" for none.
QString dowFreshLabel(std::optional<qint64> days);
// The absolute distance in percent: 0.0123 gives 1.23%.
QString dowAwayText(double distancePct);
// "Strongest", "Closest" ...; an unknown key with its first letter upper-cased.
QString dowSortLabel(const QString &key);

// The three cells of a phone card.
QList<DowMetric> dowRowMetrics(DowKind kind, const DowSignal &row);
// The sheet's third price stat ("CEILING", "FLOOR", "LINE NOW", "EDGE").
DowMetric dowThirdStat(DowKind kind, const DowSignal &row);
// The sheet body's three tiles under "What happened".
QList<DowMetric> dowDetailStats(DowKind kind, const DowSignal &row);

// The desktop results title: "3 stocks near a floor".
QString dowDeskTitle(DowKind kind, const QString &type, qint64 count);
// When the row broke: "Today", "3 days ago", or the break day.
QString dowWhen(const DowSignal &row, const QDateTime &now);

// One desktop table column: an id the page builds the cell of, its title,
// its width (none: the flexible one) and its drop priority (0 never drops).
struct DowDeskColumn {
    QString id;
    QString title;
    std::optional<double> width;
    int priority = 0;
    bool operator==(const DowDeskColumn &) const = default;
};
inline constexpr double dowDeskMinFlexWidth = 170;
// The kind's columns for the type on view, before fitting.
QList<DowDeskColumn> dowDeskColumns(DowKind kind, const QString &type);
// The columns that fit a table width.
QList<DowDeskColumn> dowFittedColumns(DowKind kind, const QString &type, double width);

// The inspector's facts, and the swing kind's targets and stop.
QList<DowMetric> dowDeskFacts(DowKind kind, const DowSignal &row, const QDateTime &now);
QList<DowMetric> dowDeskTargets(DowKind kind, const DowSignal &row);

} // namespace tessaron
