#pragma once

#include "market/models/accdistentry.h"

#include <QJsonObject>
#include <QMetaType>
#include <QString>

namespace tessaron {

// One row of a broker-analysis top list. In a broker's lists `symbol` is the
// stock and `sector` the stock's sector; in a stock's lists `symbol` is the
// broker's name and `sector` the broker id.
struct BrokerStockEntry {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(qint64 qty MEMBER qty)
    Q_PROPERTY(double amount MEMBER amount)
    Q_PROPERTY(double avgRate MEMBER avgRate)
    Q_PROPERTY(double totalPercent MEMBER totalPercent)
    Q_PROPERTY(QString sector MEMBER sector)
    Q_PROPERTY(qint64 buyQty MEMBER buyQty)
    Q_PROPERTY(qint64 sellQty MEMBER sellQty)
    Q_PROPERTY(double buyAmt MEMBER buyAmt)
    Q_PROPERTY(double sellAmt MEMBER sellAmt)

public:
    QString symbol;
    qint64 qty = 0;
    double amount = 0;
    double avgRate = 0;
    double totalPercent = 0;
    QString sector;
    qint64 buyQty = 0;
    qint64 sellQty = 0;
    double buyAmt = 0;
    double sellAmt = 0;

    // Rows of one broker's lists (the stock as symbol).
    static BrokerStockEntry fromAccDistForBuy(const AccDistEntry &row);
    static BrokerStockEntry fromAccDistForHolding(const AccDistEntry &row);
    static BrokerStockEntry fromAccDistForSell(const AccDistEntry &row);
    // Rows of one stock's lists (the broker as symbol, its id as sector).
    static BrokerStockEntry forBuyOnStock(const AccDistEntry &row);
    static BrokerStockEntry forHoldingOnStock(const AccDistEntry &row);
    static BrokerStockEntry forSellOnStock(const AccDistEntry &row);

    QJsonObject toJson() const;
    QString toString() const;
    static QString typeName() { return QStringLiteral("BrokerStockEntry"); }

    bool operator==(const BrokerStockEntry &) const = default;
};

size_t qHash(const BrokerStockEntry &entry, size_t seed = 0);

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::BrokerStockEntry)
