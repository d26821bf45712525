#pragma once

#include "features/scanner_kit/serverscan.h"
#include "market/models/dowkind.h"
#include "market/models/dowrow.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace tessaron {

// The kind's name as QML and the table keys spell it ("level" ...), and back.
std::optional<DowKind> dowKindFromName(const QString &name);
// "Levels", "Swings", "Trendlines", "Ranges".
QString dowKindLabel(DowKind kind);
// The kind's scan: "/api/dow" ... and "Level Breakouts" ...
ScanEndpoint dowEndpoint(DowKind kind);
// The kind's four signal types in tab order; the first is a fresh notifier's.
QStringList dowSignalTypes(DowKind kind);

// A signal type's wording and classes; a type not known reads as itself, with
// no blurb, neither bullish nor a break.
QString dowSignalLabel(const QString &type);
QString dowSignalBlurb(const QString &type);
bool dowIsBullish(const QString &type);
bool dowIsBreakEvent(const QString &type);

struct DowZone {
    qint64 window = 0;
    double low = 0;
    double high = 0;
    double widthPct = 0;
    qint64 indecisionBars = 0;
    QString fromDate;
    QString toDate;
};

struct DowAnchor {
    QString date;
    double price = 0;
};

struct DowTarget {
    QString label;
    double price = 0;
    double upsidePct = 0;
};

struct DowStop {
    double price = 0;
    double distancePct = 0;
};

// The readers of one scan row (of a scan answer or of a stock's signal
// document): missing texts read "", missing numbers 0.
class DowSignal : public DowRow {
    Q_GADGET
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    Q_PROPERTY(QString companyName READ companyName CONSTANT)
    Q_PROPERTY(QString sector READ sector CONSTANT)
    Q_PROPERTY(QString caption READ caption CONSTANT)
    Q_PROPERTY(QString kind READ kind CONSTANT)
    Q_PROPERTY(double level READ level CONSTANT)
    Q_PROPERTY(double projected READ projected CONSTANT)
    Q_PROPERTY(double brokenEdge READ brokenEdge CONSTANT)
    Q_PROPERTY(double distancePct READ distancePct CONSTANT)
    Q_PROPERTY(double breakoutMovePct READ breakoutMovePct CONSTANT)
    Q_PROPERTY(double slopePerBar READ slopePerBar CONSTANT)
    Q_PROPERTY(double changePct READ changePct CONSTANT)
    Q_PROPERTY(double ltp READ ltp CONSTANT)
    Q_PROPERTY(qint64 touches READ touches CONSTANT)
    Q_PROPERTY(qint64 trendlineAgeDays READ trendlineAgeDays CONSTANT)
    Q_PROPERTY(qint64 swingAgeDays READ swingAgeDays CONSTANT)
    Q_PROPERTY(QVariant brokeDaysAgo READ brokeDaysAgoValue CONSTANT)
    Q_PROPERTY(QString brokeOn READ brokeOn CONSTANT)
    Q_PROPERTY(bool isNear READ isNear CONSTANT)
    Q_PROPERTY(bool isRange READ isRange CONSTANT)
    Q_PROPERTY(bool bullish READ bullish CONSTANT)
    // The row's sort key of "Broke": days since the break, 999 without.
    Q_PROPERTY(double brokeSortKey READ brokeSortKey CONSTANT)
    Q_PROPERTY(double awaySortKey READ awaySortKey CONSTANT)
    Q_PROPERTY(double zoneLow READ zoneLow CONSTANT)
public:
    using DowRow::DowRow;
    DowSignal(const DowRow &row) : DowRow(row) { } // NOLINT: a view of the same row

    QString symbol() const { return text(QStringLiteral("symbol")); }
    QString companyName() const { return text(QStringLiteral("companyName")); }
    QString sector() const { return text(QStringLiteral("sector")); }
    QString caption() const;
    QString kind() const { return text(QStringLiteral("kind")); }
    double level() const { return numberOr(QStringLiteral("level"), 0); }
    double projected() const { return numberOr(QStringLiteral("projected"), 0); }
    double brokenEdge() const { return numberOr(QStringLiteral("brokenEdge"), 0); }
    double distancePct() const { return numberOr(QStringLiteral("distancePct"), 0); }
    double breakoutMovePct() const { return numberOr(QStringLiteral("breakoutMovePct"), 0); }
    double slopePerBar() const { return numberOr(QStringLiteral("slopePerBar"), 0); }
    double changePct() const { return numberOr(QStringLiteral("changePct"), 0); }
    double ltp() const { return numberOr(QStringLiteral("ltp"), 0); }
    qint64 touches() const { return wholeOr(QStringLiteral("touches"), 0); }
    qint64 trendlineAgeDays() const { return wholeOr(QStringLiteral("trendlineAgeDays"), 0); }
    qint64 swingAgeDays() const { return wholeOr(QStringLiteral("swingAgeDays"), 0); }
    std::optional<qint64> brokeDaysAgo() const { return whole(QStringLiteral("brokeDaysAgo")); }
    QString brokeOn() const { return text(QStringLiteral("brokeOn")); }
    // Only a JSON boolean counts.
    std::optional<bool> volumeConfirmed() const;
    QString breakDirection() const { return text(QStringLiteral("direction")); }
    QString scope() const { return text(QStringLiteral("scope")); }
    std::optional<DowZone> zone() const;
    std::optional<DowAnchor> anchorA() const { return anchor(QStringLiteral("anchorA")); }
    std::optional<DowAnchor> anchorB() const { return anchor(QStringLiteral("anchorB")); }
    QList<DowTarget> targets() const;
    std::optional<DowStop> stopReference() const;
    bool isRange() const { return at(QStringLiteral("zone")).isObject(); }
    // Waiting near a level or line: not a range row and no break date.
    bool isNear() const { return !isRange() && brokeOn().isEmpty(); }
    bool bullish() const { return dowIsBullish(kind()); }

    QVariant brokeDaysAgoValue() const { return variantOf(brokeDaysAgo()); }
    double brokeSortKey() const { return double(brokeDaysAgo().value_or(999)); }
    double awaySortKey() const;
    double zoneLow() const;

private:
    std::optional<DowAnchor> anchor(const QString &key) const;
};

// The query of one kind's scan.
struct DowQuery {
    ScanFilters filters;
    qint64 breakoutWithinDays = 1;
    qint64 minTouches = 3;
    double proximity = 0.01;
    qint64 strength = 3;
    qint64 targetCount = 2;
    qint64 shortWindow = 10;
    qint64 longWindow = 20;
    double maxWidthPct = 5.0;
    qint64 minIndecisionBars = 3;
    bool operator==(const DowQuery &) const = default;

    // Before any discovery: sort "strength", "desc", 50 rows, for every kind.
    static DowQuery builtIn();
    // The discovery's defaults over the built-in values; no sector, no day.
    static DowQuery fromDiscovery(DowKind kind, const ScanDiscovery &discovery);
    // In the order the server documents; "date" only for trendline.
    ScanFilters::Parameters toQueryParameters(DowKind kind) const;
};

} // namespace tessaron
