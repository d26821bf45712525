#pragma once

#include "core/errors/appexception.h"
#include "core/network/rest/restrequest.h"
#include "features/market_scanner/marketscanfields.h"

#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// The records of the market level scans: pivot points, company size,
// Fibonacci levels and support/resistance. Every reply field is read with
// the tolerant readers, so a missing or malformed value never fails a parse.
namespace tessaron {

// In this order: the index the page and the repository switch on.
enum class MarketScannerKind { pivot, capitalization, fibonacci, supportResistance };

// "pivot", "capitalization", "fibonacci", "supportResistance": the routes' argument.
QString marketScannerKindName(MarketScannerKind kind);
std::optional<MarketScannerKind> marketScannerKindFromName(const QString &name);
// "Pivot Points", "Capitalization", "Fibonacci Levels", "Support & Resistance".
QString marketScannerTitle(MarketScannerKind kind);
// "/api/pivot", "/api/capitalization", "/api/fibonacci", "/api/sr".
QString marketScannerSegment(MarketScannerKind kind);
inline QString providerKey(MarketScannerKind kind)
{
    return marketScannerKindName(kind);
}

struct MarketSector {
    QString slug;
    QString displayName;

    // None for an item that is not a map or has no slug; the name falls back to the slug.
    static std::optional<MarketSector> fromJson(const QJsonValue &item);
    bool operator==(const MarketSector &) const = default;
};

// The "/list" document of one kind: its option lists and its defaults.
class MarketScannerDiscovery {
public:
    static MarketScannerDiscovery fromJson(QJsonObject json);

    QJsonObject json;
    QList<MarketSector> sectors;

    QJsonObject defaults() const;
    // The trimmed, non-empty texts of the list under the key.
    QStringList stringList(const QString &key) const;
    // The readable numbers of "tolerances".
    QList<double> doubleList() const;
    // The ratios "levels" offers for a mode.
    QList<double> fibonacciLevels(const QString &mode) const;
    // The keys of "lookbacks" or "swingSizes" on the phone: only map entries count.
    QStringList entryKeys(const QString &key) const;
    // The same on the desktop: plain entries count too.
    QStringList deskKeys(const QString &key) const;
    // "tierSummary" as (tier, count) pairs in list order, non-map entries skipped.
    QList<std::pair<QString, int>> tierSummary() const;
    // The same as a map; a later entry replaces an earlier one.
    QHash<QString, int> tierCounts() const;

    bool operator==(const MarketScannerDiscovery &) const = default;
};

// The filter values of one scan. Every kind carries every field and sends
// only its own (toQueryParameters).
struct MarketScannerQuery {
    std::optional<QString> sector;
    bool isLive = false;
    QString method = QStringLiteral("STD");
    QString timeframe = QStringLiteral("1W");
    std::optional<QString> signal;
    std::optional<QString> pivotLevel;
    double proximity = 0.01;
    QStringList tiers {QStringLiteral("high")}; // an ordered set
    QString mode = QStringLiteral("retracement");
    QList<double> levels; // an ordered set
    double tolerance = 0.005;
    QString swingSize = QStringLiteral("all");
    QString lookback = QStringLiteral("3M");
    std::optional<QString> type;
    int minTouches = 2;
    int strength = 3;
    double clusterWidth = 2.5;
    double nearMinPct = 1.0;
    double nearMaxPct = 2.0;
    int lookbackDays = 365;
    std::optional<QDate> date;
    QString sort = QStringLiteral("distance");
    QString direction = QStringLiteral("asc");
    int limit = 50;
    int offset = 0;

    // The starting query of a kind: the built-in defaults with the
    // document's "defaults" laid over them.
    static MarketScannerQuery fromDiscovery(MarketScannerKind kind, const MarketScannerDiscovery &discovery);
    // The scan's query parameters of the kind, in the order the server documents.
    RestQuery toQueryParameters(MarketScannerKind kind) const;

    bool operator==(const MarketScannerQuery &) const = default;
};

// A double as a query value: shortest decimal text with at least one
// fractional digit (0.01, 2.5, 1.0).
QString queryNumberText(double value);

// One support or resistance zone of a row.
struct SrZone {
    double low = 0;
    double high = 0;
    int touches = 0;
    double distancePct = 0;
    std::optional<QDateTime> lastTouch;

    // A map with readable "low" and "high"; anything else gives none.
    static std::optional<SrZone> tryParse(const QJsonValue &value);
    bool operator==(const SrZone &) const = default;
};

// One result row: the reply's object, read on demand.
class MarketScannerRow {
public:
    MarketScannerRow() = default;
    explicit MarketScannerRow(QJsonObject object) : json(std::move(object)) { }
    explicit MarketScannerRow(ScanFields fields) : json(std::move(fields)) { }

    ScanFields json;

    QString symbol() const;
    QString companyName() const;
    QString sector() const;
    // "ltp", or "price" when that is absent or null; 0 when unreadable.
    double ltp() const;
    // "distancePct", or "nearestDistancePct" when that is absent or null.
    double distancePct() const;
    std::optional<SrZone> supportZone() const;
    std::optional<SrZone> resistanceZone() const;

    bool operator==(const MarketScannerRow &) const = default;
};

// The detail of one symbol ("/symbol/"), read like a row.
class MarketSymbolDetail {
public:
    MarketSymbolDetail() = default;
    // The levels in the object's own order, which is sorted.
    explicit MarketSymbolDetail(QJsonObject object)
        : json(std::move(object)), levels(asMembers(json.value(QLatin1String("levels"))))
    {
    }
    // `levels`: the members of the object's "levels" in the reply's order.
    MarketSymbolDetail(QJsonObject object, OrderedMembers levels) : json(std::move(object)), levels(std::move(levels))
    {
    }

    QJsonObject json;
    OrderedMembers levels;

    QString symbol() const { return MarketScannerRow(json).symbol(); }
    double ltp() const { return MarketScannerRow(json).ltp(); }

    bool operator==(const MarketSymbolDetail &) const = default;
};

struct FibonacciLevelCount {
    double ratio = 0;
    QString label;
    int count = 0;

    static FibonacciLevelCount fromJson(const QJsonObject &json);
    bool operator==(const FibonacciLevelCount &) const = default;
};

// The reply of a scan.
class MarketScannerResponse {
public:
    static MarketScannerResponse fromJson(const QJsonObject &json);
    // The same from the reply's text in one pass, its rows kept as plain
    // values. None when the text is not a JSON object in UTF-8: such a reply
    // is read with fromJson, which fails it as it always did.
    static std::optional<MarketScannerResponse> read(QByteArrayView utf8);

    QJsonObject meta;
    QList<MarketScannerRow> results;
    QList<FibonacciLevelCount> levelCounts;
    std::optional<QDateTime> date; // "date", else "asOfDate"
    bool live = false; // only the JSON value true
    std::optional<QDateTime> fetchedAt;
    std::optional<QDateTime> basedOn;

    // "meta" "total", else the number of results.
    int total() const;

    bool operator==(const MarketScannerResponse &) const = default;
};

// What the repository raises: its message is the sentence shown unchanged.
class MarketScannerException : public AppException {
public:
    explicit MarketScannerException(QString message, AppExceptionKind kind = AppExceptionKind::unknown,
        std::optional<int> statusCode = std::nullopt)
        : AppException(kind, std::move(message), statusCode)
    {
    }
};

} // namespace tessaron
