#pragma once

#include "features/scanner_kit/serverscan.h"
#include "market/models/mapview.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tessaron {

// The consolidation scan: "/api/consolidation/list" and "/scan", its sentences.
ScanEndpoint consolidationEndpoint();
// "lowerBand", "midBand", "upperBand": the order of every view.
QStringList consolidationBands();

// The readers of one box row: missing texts read "", missing numbers 0. The
// server decides the band ("position"); it is never derived here.
class ConsolidationRow : public MapView {
    Q_GADGET
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    Q_PROPERTY(QString companyName READ companyName CONSTANT)
    Q_PROPERTY(QString sector READ sector CONSTANT)
    Q_PROPERTY(QString caption READ caption CONSTANT)
    Q_PROPERTY(double ltp READ ltp CONSTANT)
    Q_PROPERTY(double changePct READ changePct CONSTANT)
    Q_PROPERTY(qint64 score READ score CONSTANT)
    Q_PROPERTY(QString position READ position CONSTANT)
    Q_PROPERTY(double positionPct READ positionPct CONSTANT)
    Q_PROPERTY(double lowerRange READ lowerRange CONSTANT)
    Q_PROPERTY(double upperRange READ upperRange CONSTANT)
    Q_PROPERTY(double widthPct READ widthPct CONSTANT)
    Q_PROPERTY(double distanceToBreakoutPct READ distanceToBreakoutPct CONSTANT)
    Q_PROPERTY(double distanceToBreakdownPct READ distanceToBreakdownPct CONSTANT)
    Q_PROPERTY(qint64 indecisionBars READ indecisionBars CONSTANT)
    Q_PROPERTY(double indecisionRatio READ indecisionRatio CONSTANT)
    Q_PROPERTY(QString fromDate READ fromDate CONSTANT)
    Q_PROPERTY(QString toDate READ toDate CONSTANT)
public:
    using MapView::MapView;

    QString symbol() const { return text(QStringLiteral("symbol")); }
    QString companyName() const { return text(QStringLiteral("companyName")); }
    QString sector() const { return text(QStringLiteral("sector")); }
    // The company, or the sector when the company has no name.
    QString caption() const { return companyName().isEmpty() ? sector() : companyName(); }
    double ltp() const { return numberOr(QStringLiteral("ltp"), 0); }
    double changePct() const { return numberOr(QStringLiteral("changePct"), 0); }
    qint64 score() const { return wholeOr(QStringLiteral("score"), 0); }
    QString position() const { return text(QStringLiteral("position")); }
    double positionPct() const { return numberOr(QStringLiteral("positionPct"), 0); }
    double lowerRange() const { return numberOr(QStringLiteral("lowerRange"), 0); }
    double upperRange() const { return numberOr(QStringLiteral("upperRange"), 0); }
    double widthPct() const { return numberOr(QStringLiteral("widthPct"), 0); }
    double distanceToBreakoutPct() const { return numberOr(QStringLiteral("distanceToBreakoutPct"), 0); }
    double distanceToBreakdownPct() const { return numberOr(QStringLiteral("distanceToBreakdownPct"), 0); }
    qint64 indecisionBars() const { return wholeOr(QStringLiteral("indecisionBars"), 0); }
    double indecisionRatio() const { return numberOr(QStringLiteral("indecisionRatio"), 0); }
    QString fromDate() const { return text(QStringLiteral("fromDate")); }
    QString toDate() const { return text(QStringLiteral("toDate")); }
};

// One sector's coiling stocks of a scan answer ("bySector").
struct SectorPressure {
    QString sector; // as the server writes it
    qint64 total = 0;
    qint64 lowerBand = 0;
    qint64 upperBand = 0;
    bool operator==(const SectorPressure &) const = default;

    // Object items of a list; anything but a list gives none.
    static QList<SectorPressure> listOf(const QJsonValue &list);
    // Those with a total above 0, most first (ties keep their order), at most `most`.
    static QList<SectorPressure> busiest(const QList<SectorPressure> &all, qsizetype most);
};

// The query of one box scan. The offset is always 0; the day is never sent.
struct ConsolidationQuery {
    ScanFilters filters;
    qint64 window = 20;
    double maxWidthPct = 5.0;
    qint64 minIndecisionBars = 3;
    qint64 lookbackDays = 120;
    bool operator==(const ConsolidationQuery &) const = default;

    // Before any discovery: sort "score", "desc", 50 rows.
    static ConsolidationQuery builtIn();
    // The discovery's defaults over the built-in values; never a sector.
    static ConsolidationQuery fromDiscovery(const ScanDiscovery &discovery);
    ScanFilters::Parameters toQueryParameters() const;
};

} // namespace tessaron
