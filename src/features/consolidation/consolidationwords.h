#pragma once

#include "features/consolidation/consolidationscan.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace tessaron {

// A band key's wording; a key not known reads as itself (no sentence).
QString consolidationBandLabel(const QString &band); // "Near floor", "Centred", "Near ceiling"
QString consolidationBandSentence(const QString &band);
QString consolidationBandWord(const QString &band); // "Floor", "Middle", "Ceiling"

// How tight a coil is by its score: 80 and up, 60 to 79, below 60.
enum class CoilTier { tight, good, loose };
CoilTier coilTier(qint64 score);
QString coilTierWord(CoilTier tier); // "Tight", "Good", "Loose"

// The phone filter faces of a value; a value not offered still reads.
QString consolidationTightFace(double maxWidthPct); // 5 "Very tight", 8 "Within 8%"
QString consolidationLengthFace(qint64 window); // 20 "1 month", 30 "30 days"
QString consolidationSortFace(const QString &key); // "score" "Best"
// The menus' and the desk drop-down's names of a sort key.
QString consolidationSortLabel(const QString &key); // "score" "Best coils"

// "12 stocks are coiling right now"; the scanning line before any answer.
QString consolidationOverviewTitle(bool scanning, std::optional<qint64> total);
// The sheet's paragraph: the band's sentence, then the box in figures.
QString consolidationMeaning(const ConsolidationRow &row);

// The way to each edge of the box, as the desk writes it: "+3.4%", "-1.4%"
// (the server sends both as distances, so the sign names the edge).
QString consolidationToCeiling(double distanceToBreakoutPct);
QString consolidationToFloor(double distanceToBreakdownPct);

// The desk's box length: "1M box" for 20 days, "30d box" off the menu.
QString consolidationBoxLength(qint64 window);
QString consolidationLengthTab(qint64 window); // "1M", "30d"
// "1M box within 5%", "Banks, 2W box within 15%": the sector by its
// discovery name (the slug when none matches) in the short desk form.
QString consolidationSummary(const ConsolidationQuery &query, const QList<ScanSector> &sectors);
QString consolidationDeskTitle(qint64 count, const QString &band); // "1 stock coiling centred"
QString consolidationEmptyTitle(const QString &band); // "0 stocks near floor"
// The slug of the first sector whose name or slug is `name`.
std::optional<QString> consolidationSlugOf(const QList<ScanSector> &sectors, const QString &name);
// The latest readable "toDate" of every row of every band; none without one.
std::optional<QDate> consolidationLatestDay(const ScanAnswer &answer);

// One desk table column: its id, header, fixed width (none: flexible) and
// drop priority (0 never drops).
struct ConsolidationColumn {
    QString id;
    QString title;
    std::optional<double> width;
    int priority = 0;
};
QList<ConsolidationColumn> consolidationColumns();
// The columns that fit the table's width, in their order.
QList<ConsolidationColumn> consolidationFittedColumns(double width);

// The inspector's facts: { label, value, tone } with tone "tier", "gain",
// "loss" or "" (the default colour); "Since" only with a first day.
struct ConsolidationFact {
    QString label;
    QString value;
    QString tone;
    bool operator==(const ConsolidationFact &) const = default;
};
QList<ConsolidationFact> consolidationFacts(const ConsolidationRow &row, const QDateTime &now);

} // namespace tessaron
