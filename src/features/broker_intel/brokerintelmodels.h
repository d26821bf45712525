#pragma once

#include "core/errors/appexception.h"

#include <QColor>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <optional>

namespace tessaron {

// Every failure of the broker-intelligence reads: its message is the
// finished sentence the screens show.
class BrokerIntelException : public AppException {
public:
    explicit BrokerIntelException(QString message) : AppException(AppExceptionKind::unknown, std::move(message)) { }
};

// Buyer's share of a stock's volume, in declaration order.
enum class AccumulatorTier { aggressive, dominant, apex };
// Seller's share of a stock's volume, in declaration order.
enum class DistributorTier { pressure, highSupply, distributionPeak };

namespace brokerintel {
QString label(AccumulatorTier tier);
QString label(DistributorTier tier);
QString wire(AccumulatorTier tier);
QString wire(DistributorTier tier);
// An exact (case-sensitive) wire value wins; else the share's band, highest
// first; nothing below the lowest band (5 % buyers, 2 % sellers).
std::optional<AccumulatorTier> accumulatorTierFromWire(const std::optional<QString> &text, double pctShare);
std::optional<DistributorTier> distributorTierFromWire(const std::optional<QString> &text, double pctShare);
QColor colour(AccumulatorTier tier);
QColor colour(DistributorTier tier);

// The readers of the records, exposed for their tests.
QString toBrokerId(const QJsonValue &value);
std::optional<QDateTime> toDate(const QJsonValue &value);
// Zero counts as missing.
std::optional<double> toNullableDouble(const QJsonValue &value);
qint64 toInteger(const QJsonValue &value);
double toDouble(const QJsonValue &value);
// Absent or null: "" (or none); any other kind than text: JsonReadError.
QString toText(const QJsonObject &json, const QString &key);
std::optional<QString> optionalText(const QJsonObject &json, const QString &key);
} // namespace brokerintel

struct AggressiveAccumulator {
    QString symbol;
    QString brokerId;
    QString brokerName;
    qint64 brokerBuyQty = 0;
    qint64 totalVolume = 0;
    double pctShare = 0;
    AccumulatorTier tier = AccumulatorTier::aggressive;
    std::optional<QDateTime> date;

    // Nothing when the row has no tier.
    static std::optional<AggressiveAccumulator> fromJson(const QJsonObject &json);
    bool operator==(const AggressiveAccumulator &) const = default;
};

struct DistributionLeader {
    QString symbol;
    QString brokerId;
    QString brokerName;
    qint64 brokerSellQty = 0;
    qint64 totalVolume = 0;
    double pctShare = 0;
    DistributorTier tier = DistributorTier::pressure;
    std::optional<QDateTime> date;

    static std::optional<DistributionLeader> fromJson(const QJsonObject &json);
    bool operator==(const DistributionLeader &) const = default;
};

struct AggressiveHolding {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(qint64 accUnits MEMBER accUnits)
    Q_PROPERTY(QVariant pbv READ pbvValue)
    Q_PROPERTY(QVariant eps READ epsValue)
    Q_PROPERTY(QVariant floatedShares READ floatedValue)
    Q_PROPERTY(QVariant ltp READ ltpValue)
    Q_PROPERTY(QVariant marketCap READ marketCapValue)
    Q_PROPERTY(QVariant ofFloat READ ofFloatValue)
public:
    QString symbol;
    qint64 accUnits = 0;
    std::optional<double> pbv;
    std::optional<double> eps;
    std::optional<double> floatedShares;
    std::optional<double> ltp;
    std::optional<double> marketCap;

    // null when missing.
    QVariant pbvValue() const;
    QVariant epsValue() const;
    QVariant floatedValue() const;
    QVariant ltpValue() const;
    QVariant marketCapValue() const;
    // The kept shares as a percent of the floated ones; none without a float above 0.
    std::optional<double> ofFloat() const;
    QVariant ofFloatValue() const;

    static std::optional<AggressiveHolding> fromJson(const QJsonObject &json);
    bool operator==(const AggressiveHolding &) const = default;
};

struct MatchingPair {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString buyBrokerId MEMBER buyBrokerId)
    Q_PROPERTY(QString buyBrokerName MEMBER buyBrokerName)
    Q_PROPERTY(QString sellBrokerId MEMBER sellBrokerId)
    Q_PROPERTY(QString sellBrokerName MEMBER sellBrokerName)
    Q_PROPERTY(qint64 matchedUnits MEMBER matchedUnits)
    Q_PROPERTY(double valueRs MEMBER valueRs)
    Q_PROPERTY(double tolerancePct MEMBER tolerancePct)
    Q_PROPERTY(QVariant avgPrice READ avgPriceValue)
    Q_PROPERTY(QVariant date READ dateValue)
    Q_PROPERTY(QString key READ key)
public:
    QString symbol;
    QString buyBrokerId;
    QString buyBrokerName;
    QString sellBrokerId;
    QString sellBrokerName;
    qint64 matchedUnits = 0;
    double valueRs = 0;
    double tolerancePct = 0;
    std::optional<double> avgPrice;
    std::optional<QDateTime> date;

    QVariant avgPriceValue() const;
    QVariant dateValue() const;
    // Stock, buyer, seller and the day: "NABIL|58|17|" without a date.
    QString key() const;

    static std::optional<MatchingPair> fromJson(const QJsonObject &json);
    bool operator==(const MatchingPair &) const = default;
};

// One row of either share list as the screens show it: a buyer's or a
// seller's quantity with its tier's words and colour.
struct SmShareRow {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString brokerId MEMBER brokerId)
    Q_PROPERTY(QString brokerName MEMBER brokerName)
    Q_PROPERTY(qint64 quantity MEMBER quantity)
    Q_PROPERTY(qint64 totalVolume MEMBER totalVolume)
    Q_PROPERTY(double pctShare MEMBER pctShare)
    Q_PROPERTY(QString shareText MEMBER shareText)
    Q_PROPERTY(int tierIndex MEMBER tierIndex)
    Q_PROPERTY(QString tierLabel MEMBER tierLabel)
    Q_PROPERTY(QString tierChoiceLabel MEMBER tierChoiceLabel)
    Q_PROPERTY(QString tierDescription MEMBER tierDescription)
    Q_PROPERTY(QColor tierColour MEMBER tierColour)
    Q_PROPERTY(QString date READ dateText)
    Q_PROPERTY(QString key READ key)
public:
    QString symbol;
    QString brokerId;
    QString brokerName;
    qint64 quantity = 0;
    qint64 totalVolume = 0;
    double pctShare = 0;
    // The share as the table draws it, to one decimal ("10.0%"); the tier is the record's.
    QString shareText;
    int tierIndex = 0;
    // The table's label ("High Supply"); the desktop's is tierChoiceLabel.
    QString tierLabel;
    QString tierChoiceLabel;
    QString tierDescription;
    QColor tierColour;
    std::optional<QDateTime> date;

    QString dateText() const;
    // The same broker's big trade of a stock on another day is another row.
    QString key() const { return symbol + u'|' + brokerId + u'|' + dateText(); }

    static SmShareRow of(const AggressiveAccumulator &row);
    static SmShareRow of(const DistributionLeader &row);
    bool operator==(const SmShareRow &) const = default;
};

// A full fetch of either share list: rows in the server's order.
struct ShareListData {
    QList<SmShareRow> rows;
    std::optional<QString> dateRange;
    bool operator==(const ShareListData &) const = default;
};

template <typename Row> struct BrokerIntelRows {
    QList<Row> rows;
    std::optional<QString> dateRange;
};

enum class HoldingThreshold { fiveLakh, sevenLakh, tenLakh };
enum class HoldingSort { accUnits, pbvLow, epsHigh, floatedShares };
enum class MatchingBand { small, mid, high, all };

namespace brokerintel {
qint64 units(HoldingThreshold threshold);
QString label(HoldingThreshold threshold);
QString wire(HoldingSort sort);
QString label(HoldingSort sort);
qint64 minimumUnits(MatchingBand band);
// None for the open bands.
std::optional<qint64> maximumUnits(MatchingBand band);
QString label(MatchingBand band);
QString rangeLabel(MatchingBand band);
// The coarse threshold the server is asked for; the band is cut on the device.
qint64 apiThreshold(MatchingBand band);
bool inBand(MatchingBand band, qint64 units);
// The money style, as the desktop table writes it: "Rs 1.25 Cr", "Rs 950".
QString rupees(double value);
} // namespace brokerintel

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::AggressiveHolding)
Q_DECLARE_METATYPE(tessaron::MatchingPair)
Q_DECLARE_METATYPE(tessaron::SmShareRow)
