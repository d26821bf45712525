#pragma once

#include "core/errors/appexception.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

namespace tessaron {

class FundamentalScannerException : public AppException {
public:
    explicit FundamentalScannerException(QString message, std::optional<int> statusCode = std::nullopt)
        : AppException(AppExceptionKind::unknown, std::move(message), statusCode)
    {
    }
};

// The eight metric keys in their canonical order.
const QStringList &fundamentalMetricKeys();
// "EPS", "PE", ... ; any other key as it is.
QString metricLabel(const QString &key);
// "EPS", "PE Ratio", ... ; any other key as metricLabel gives it.
QString metricLongLabel(const QString &key);
// "Earnings per share", ... ; empty for any other key.
QString metricDescription(const QString &key);
// Whether the metric is an amount in rupees.
bool isRupeeMetric(const QString &key);
// The text of one value on the cards and the preview: "-", "Rs 12.30", "Rs 2.50 Cr", "1.20 L" shares, "18.40".
QString formatMetricValue(const QString &key, std::optional<double> value);

// A user's number as decimal text: whole without decimals, otherwise with
// exactly `decimals`, rounded half away from zero on its shortest decimal
// form (2.005 gives "2.01", which a binary rounding would make "2.00").
QString fundamentalDecimal(double value, int decimals = 2);
// The shortest text that reads back as the number: "15", "2.5"; empty for none.
QString fundamentalTextFor(std::optional<double> value);
// A typed bound: trimmed and parsed as a decimal; none when empty or unreadable.
std::optional<double> fundamentalParseBound(const QString &text);

struct FundamentalSector {
    QString slug;
    QString displayName;
    QString metadataSector;
    bool operator==(const FundamentalSector &) const = default;
};

struct FundamentalRangeParam {
    QString metric;
    QString min;
    QString max;
    bool operator==(const FundamentalRangeParam &) const = default;
};

struct FundamentalDiscovery {
    QStringList metrics;
    QStringList sortKeys;
    QStringList sortDirections;
    QString defaultSort = QStringLiteral("mcap");
    QString defaultDirection = QStringLiteral("desc");
    int defaultLimit = 50;
    int limitMin = 1;
    int limitMax = 500;
    QList<FundamentalSector> sectors;
    QList<FundamentalRangeParam> rangeParams;
    QMap<QString, QString> notes;

    static FundamentalDiscovery fromJson(const QJsonObject &json);
    static FundamentalDiscovery builtIn();
    // The received document with each empty list taken from the built-in one.
    static FundamentalDiscovery mergedWithFallback(FundamentalDiscovery received);

    std::optional<FundamentalSector> sectorBySlug(const QString &slug) const;
    const FundamentalRangeParam *rangeParamFor(const QString &metric) const;
    // The limit bounds in order: a server that sends them inverted is read
    // as meaning the same range.
    QPair<int, int> orderedLimitBounds() const;
    bool operator==(const FundamentalDiscovery &) const = default;
};

struct FundamentalRange {
    std::optional<double> min;
    std::optional<double> max;

    bool isEmpty() const { return !min && !max; }
    // Both bounds in order: a minimum above the maximum is swapped.
    FundamentalRange ordered() const;
    // "10-20", ">= Rs 20", "<= 2", "Any".
    QString labelFor(const QString &metric) const;
    bool operator==(const FundamentalRange &) const = default;
};

using FundamentalRanges = QList<QPair<QString, FundamentalRange>>;

struct FundamentalScanQuery {
    std::optional<QString> sector;
    QString sort = QStringLiteral("mcap");
    QString direction = QStringLiteral("desc");
    int limit = 50;
    int offset = 0;
    // Insertion-ordered.
    FundamentalRanges ranges;

    bool hasFilters() const { return (sector && !sector->isEmpty()) || !ranges.isEmpty(); }
    const FundamentalRange *rangeFor(const QString &metric) const;
    // A range with neither bound removes the metric's entry; a new metric goes last.
    void setRange(const QString &metric, const FundamentalRange &range);
    void removeRange(const QString &metric);
    QList<QPair<QString, QString>> toQueryParameters(const FundamentalDiscovery &discovery) const;
    // The query fitted to what the discovery accepts.
    FundamentalScanQuery fittedTo(const FundamentalDiscovery &discovery) const;
    // The same sector, sort, direction and ranges (limit and offset aside).
    bool sameScanAs(const FundamentalScanQuery &other) const;
    bool operator==(const FundamentalScanQuery &) const = default;
};

// Two range maps of the same entries with equal bounds, in any order.
bool fundamentalSameRanges(const FundamentalRanges &a, const FundamentalRanges &b);
// The wanted metrics the discovery offers, in the wanted order; else its first two.
QStringList fundamentalVisibleFor(const QStringList &wanted, const FundamentalDiscovery &discovery);

struct FundamentalStock {
    QString symbol;
    QString companyName;
    QString sector;
    std::optional<double> ltp;
    std::optional<double> eps;
    std::optional<double> pe;
    std::optional<double> bvps;
    std::optional<double> pb;
    std::optional<double> mcap;
    std::optional<double> netProfitAnnual;
    std::optional<double> listedShares;
    std::optional<double> floatedShares;
    std::optional<QString> epsFiscalYear;
    std::optional<QString> epsQuarter;
    std::optional<QString> netProfitFiscalYear;
    std::optional<QString> netProfitQuarter;

    static FundamentalStock fromJson(const QJsonObject &json);
    std::optional<double> valueFor(const QString &metric) const;
    bool operator==(const FundamentalStock &) const = default;
};

struct FundamentalScanResponse {
    int offset = 0;
    int total = 0;
    int hiddenNoFiling = 0;
    QList<FundamentalStock> results;

    static FundamentalScanResponse fromJson(const QJsonObject &json);
    bool operator==(const FundamentalScanResponse &) const = default;
};

// The user's sentence of a failed reply's body, or none.
std::optional<QString> fundamentalMessageFromBody(const QJsonValue &body);
QString fundamentalFriendlyMessage(const QString &code);

} // namespace tessaron
