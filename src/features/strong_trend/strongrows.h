#pragma once

#include "features/scanner_kit/serverscan.h"
#include "market/models/mapview.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <optional>

namespace tessaron {

inline const QString strongUpClass = QStringLiteral("strongUptrend");
inline const QString strongDownClass = QStringLiteral("strongDowntrend");

// The strong trend scan: "/api/strong-trend" with its machine codes.
ScanEndpoint strongEndpoint();

// One pivot of a run: its day as the server wrote it, its price (0 when missing).
struct StrongPivot {
    QString date;
    double price = 0;
    bool operator==(const StrongPivot &) const = default;
};

// An ISO day or date-time as milliseconds on its own wall clock (a day is its
// midnight); none when the text does not read. Time zones play no part, so
// ordering thousands of pivots never consults the system's zone rules.
std::optional<qint64> strongWallClockMs(const QString &text);

// The colour role of a swing label: a rise, a fall, or the first of its kind.
enum class StrongSwingTone { rise, fall, first };

// One labelled pivot of the swing sequence: "H", "HH", "LH", "L", "HL", "LL".
struct StrongSwingLabel {
    QString label;
    QString date;
    double price = 0;
    bool operator==(const StrongSwingLabel &) const = default;
    bool isHigh() const { return label.contains(QLatin1Char('H')) && label != u"HL"; }
    StrongSwingTone tone() const;
};

// The pivots of both runs in date order, each judged against the last of its
// own kind (equal counts as higher); a pair with an unreadable day keeps its order.
QList<StrongSwingLabel> strongSwingSequence(const QList<StrongPivot> &highs, const QList<StrongPivot> &lows);

// One row of a strong trend answer; every value is read on demand.
class StrongRow : public MapView {
    Q_GADGET
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    Q_PROPERTY(QString companyName READ companyName CONSTANT)
    Q_PROPERTY(QString sector READ sector CONSTANT)
    Q_PROPERTY(QString caption READ caption CONSTANT)
    Q_PROPERTY(QString trend READ trend CONSTANT)
    Q_PROPERTY(bool isUp READ isUp CONSTANT)
    Q_PROPERTY(double ltp READ ltp CONSTANT)
    Q_PROPERTY(double changePct READ changePct CONSTANT)
    Q_PROPERTY(qint64 highRunLength READ highRunLength CONSTANT)
    Q_PROPERTY(qint64 lowRunLength READ lowRunLength CONSTANT)
    Q_PROPERTY(qint64 highCount READ highCount CONSTANT)
    Q_PROPERTY(qint64 lowCount READ lowCount CONSTANT)
    Q_PROPERTY(double highRunMovePct READ highRunMovePct CONSTANT)
    Q_PROPERTY(double lowRunMovePct READ lowRunMovePct CONSTANT)
    Q_PROPERTY(QVariant lastHighPrice READ lastHighValue CONSTANT)
    Q_PROPERTY(QVariant lastLowPrice READ lastLowValue CONSTANT)
    // Sort keys of the desk table: a missing price sorts lowest.
    Q_PROPERTY(double lastHighSort READ lastHighSort CONSTANT)
    Q_PROPERTY(double lastLowSort READ lastLowSort CONSTANT)
public:
    using MapView::MapView;

    QString symbol() const { return text(QStringLiteral("symbol")); }
    QString companyName() const { return text(QStringLiteral("companyName")); }
    QString sector() const { return text(QStringLiteral("sector")); }
    // The company name, else the sector.
    QString caption() const;
    QString trend() const { return text(QStringLiteral("trend")); }
    bool isUp() const { return trend() == strongUpClass; }
    double ltp() const { return numberOr(QStringLiteral("ltp"), 0); }
    double changePct() const { return numberOr(QStringLiteral("changePct"), 0); }
    QList<StrongPivot> highRun() const { return pivots(QStringLiteral("highRun")); }
    QList<StrongPivot> lowRun() const { return pivots(QStringLiteral("lowRun")); }
    // The last pivot in the server's order, not by date.
    std::optional<double> lastHighPrice() const;
    std::optional<double> lastLowPrice() const;
    qint64 counter(const QString &key) const { return wholeOr(key, 0); }
    qint64 highRunLength() const;
    qint64 lowRunLength() const;
    // How many pivots each run shows: its length plus one.
    qint64 highCount() const { return highRunLength() + 1; }
    qint64 lowCount() const { return lowRunLength() + 1; }
    double highRunMovePct() const { return numberOr(QStringLiteral("highRunMovePct"), 0); }
    double lowRunMovePct() const { return numberOr(QStringLiteral("lowRunMovePct"), 0); }
    std::optional<double> distanceToLastHighPct() const { return number(QStringLiteral("distanceToLastHighPct")); }
    std::optional<double> distanceToLastLowPct() const { return number(QStringLiteral("distanceToLastLowPct")); }
    QList<StrongSwingLabel> swingSequence() const { return strongSwingSequence(highRun(), lowRun()); }

    QVariant lastHighValue() const { return variantOf(lastHighPrice()); }
    QVariant lastLowValue() const { return variantOf(lastLowPrice()); }
    double lastHighSort() const { return lastHighPrice().value_or(-1); }
    double lastLowSort() const { return lastLowPrice().value_or(-1); }

private:
    QList<StrongPivot> pivots(const QString &key) const;
};

// A row as QML hands it over: the gadget, a table row of roles (its "map"
// role), or a plain object.
StrongRow strongRowOf(const QVariant &row);

// The distance that belongs to a proximity kind, sign kept: the last high's
// for "nearHH" and "nearLH", the last low's for "nearHL" and "nearLL".
std::optional<double> strongProximityDistance(const StrongRow &row, const std::optional<QString> &kind);

// One sector's counts of both classes.
struct SectorMomentum {
    QString sector;
    qint64 strongUptrend = 0;
    qint64 strongDowntrend = 0;
    qint64 total() const { return strongUptrend + strongDowntrend; }
    bool operator==(const SectorMomentum &) const = default;
};
QList<SectorMomentum> strongBySector(const ScanAnswer &answer);

// The query of a scan. No operation changes strength, minSwings,
// lookbackDays, direction or limit once built.
struct StrongQuery {
    ScanFilters filters;
    std::optional<QString> proximity;
    qint64 strength = 3;
    qint64 minSwings = 2;
    qint64 lookbackDays = 180;
    bool operator==(const StrongQuery &) const = default;

    // No sector or kind, 3, 2, 180, "change", "desc", 50.
    static StrongQuery builtIn();
    // The discovery's defaults, unclamped, over the built-in ones.
    static StrongQuery fromDiscovery(const ScanDiscovery &discovery);
    // strength, minSwings, lookbackDays, [sector], [proximity], sort, direction, limit, offset.
    ScanFilters::Parameters toQueryParameters() const;
};

} // namespace tessaron
