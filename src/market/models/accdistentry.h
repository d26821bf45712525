#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>

namespace tessaron {

// One broker's figures in one stock over a period.
struct AccDistEntry {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString brokerId MEMBER brokerId)
    Q_PROPERTY(QString brokerName MEMBER brokerName)
    Q_PROPERTY(qint64 buyQty MEMBER buyQty)
    Q_PROPERTY(double buyAmt MEMBER buyAmt)
    Q_PROPERTY(qint64 sellQty MEMBER sellQty)
    Q_PROPERTY(double sellAmt MEMBER sellAmt)
    Q_PROPERTY(QString sector MEMBER sector)
    Q_PROPERTY(bool isAccumulator READ isAccumulator)
    Q_PROPERTY(bool isDistributor READ isDistributor)
    Q_PROPERTY(double distPercent READ distPercent)
    Q_PROPERTY(double accPercent READ accPercent)

public:
    QString symbol;
    QString brokerId; // member number as text
    QString brokerName; // empty until filled in
    qint64 buyQty = 0;
    double buyAmt = 0;
    qint64 sellQty = 0;
    double sellAmt = 0;
    QString sector;

    bool isAccumulator() const { return buyQty - sellQty > 0; }
    bool isDistributor() const { return buyQty - sellQty < 0; }
    // |buy - sell| / sell * 100; 0 without sales.
    double distPercent() const;
    // The share of the bought units still held; 0 without a buy.
    double accPercent() const;

    // A row of the broker-analysis endpoints ("brokerId", "buyQuantity", ...).
    static AccDistEntry fromRest(const QJsonObject &row);
    // The keys "symbol", "broker_id", "broker_name", "buy_qty", ...
    QJsonObject toJson() const;
    QString toString() const;
    static QString typeName() { return QStringLiteral("AccDistEntry"); }

    bool operator==(const AccDistEntry &) const = default;
};

size_t qHash(const AccDistEntry &entry, size_t seed = 0);

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::AccDistEntry)
