#pragma once

#include "core/errors/appexception.h"
#include "market/models/accdisttimeframe.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <algorithm>
#include <optional>

namespace tessaron {

// Every failure of the dominance reads: its message is the sentence the
// screens show unchanged.
class BrokerDominanceException : public AppException {
public:
    explicit BrokerDominanceException(QString message) : AppException(AppExceptionKind::unknown, std::move(message)) { }
};

// How many of the biggest buyers and sellers a row weighs, in offer order.
enum class BrokerDominanceGroup { top5, top10 };
// The least ratio a row must reach, in offer order.
enum class DominanceRatioThreshold { x1_5, x2, x3, x4, x5 };
enum class DominanceSide { buyers, sellers };
enum class DominanceStrength { strong, dominant };

namespace brokerdominance {
int size(BrokerDominanceGroup group);
QString label(BrokerDominanceGroup group);
double number(DominanceRatioThreshold threshold);
QString label(DominanceRatioThreshold threshold);
QString label(DominanceSide side);
// "Buyers Dominance"
QString title(DominanceSide side);
QString wire(DominanceSide side);
QString label(DominanceStrength strength);
} // namespace brokerdominance

// A side is in control only at 1.5 times the other side's units.
inline const double kMinDominanceRatio = 1.5;

struct BrokerDominanceContributor {
    Q_GADGET
    Q_PROPERTY(QString brokerId MEMBER brokerId)
    Q_PROPERTY(QString brokerName MEMBER brokerName)
    Q_PROPERTY(qint64 buyQty MEMBER buyQty)
    Q_PROPERTY(qint64 sellQty MEMBER sellQty)
public:
    QString brokerId;
    QString brokerName;
    qint64 buyQty = 0;
    qint64 sellQty = 0;

    static BrokerDominanceContributor fromJson(const QJsonObject &json);
    bool operator==(const BrokerDominanceContributor &) const = default;
};

struct BrokerDominanceRow {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString sector MEMBER sector)
    Q_PROPERTY(qint64 topBuyersBuyQty MEMBER topBuyersBuyQty)
    Q_PROPERTY(qint64 topSellersSellQty MEMBER topSellersSellQty)
    Q_PROPERTY(qint64 totalVol MEMBER totalVol)
    Q_PROPERTY(double ratio READ ratio)
    Q_PROPERTY(QString ratioText READ ratioText)
    Q_PROPERTY(bool balanced READ isBalanced)
    Q_PROPERTY(bool sellersLead READ sellersLead)
    Q_PROPERTY(QString sideLabel READ sideLabel)
    Q_PROPERTY(QString strengthLabel READ strengthLabel)
    // The top brokers' share of all trading, 0 to 100; null without traded units.
    Q_PROPERTY(QVariant topShare READ topShareValue)
    // The contributors as {brokerId, brokerName, buyQty, sellQty} maps.
    Q_PROPERTY(QVariantList buyers READ buyersList)
    Q_PROPERTY(QVariantList sellers READ sellersList)
public:
    QString symbol;
    QString sector;
    qint64 topBuyersBuyQty = 0;
    qint64 topSellersSellQty = 0;
    qint64 totalVol = 0;
    QList<BrokerDominanceContributor> topBuyers;
    QList<BrokerDominanceContributor> topSellers;

    qint64 dominantQty() const { return std::max(topBuyersBuyQty, topSellersSellQty); }
    qint64 otherQty() const { return std::min(topBuyersBuyQty, topSellersSellQty); }
    // Exact, not the two decimals shown; infinite when the smaller side has nothing,
    // NaN (no lead, "-") when neither side has anything.
    double ratio() const;
    DominanceSide side() const;
    bool sellersLead() const { return side() == DominanceSide::sellers; }
    bool isBalanced() const;
    DominanceStrength strength() const;
    // "∞" or "2.35×"
    QString ratioText() const;
    QString sideLabel() const { return brokerdominance::label(side()); }
    QString strengthLabel() const { return brokerdominance::label(strength()); }
    std::optional<double> topShare() const;
    QVariant topShareValue() const;
    QVariantList buyersList() const;
    QVariantList sellersList() const;

    static BrokerDominanceRow fromJson(const QJsonObject &json);
    // One stock's row from its broker flow: the N biggest positive buyers
    // against the N biggest positive sellers.
    static BrokerDominanceRow fromBrokerFlow(const QList<BrokerDominanceContributor> &accumulation,
        BrokerDominanceGroup group, const QList<BrokerDominanceContributor> &distribution, const QString &symbol);
    bool operator==(const BrokerDominanceRow &) const = default;
};

struct BrokerDominanceFetch {
    QList<BrokerDominanceRow> rows;
    std::optional<QString> dateRange;
    bool operator==(const BrokerDominanceFetch &) const = default;
};
using BrokerDominanceData = BrokerDominanceFetch;

struct StockBrokerFlow {
    QList<BrokerDominanceContributor> accumulation;
    QList<BrokerDominanceContributor> distribution;
    std::optional<QString> dateRange;
    bool operator==(const StockBrokerFlow &) const = default;
};

namespace brokerdominance {
// The JSON readers of the records, exposed for their tests.
QString readText(const QJsonValue &value);
qint64 readInteger(const QJsonValue &value);
// "RATIO" column and headline: "∞" or two decimals and "×".
QString ratioText(double ratio);
} // namespace brokerdominance

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::BrokerDominanceRow)
