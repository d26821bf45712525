#pragma once

#include "market/models/brokerstockentry.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace tessaron {

// The three top lists of one broker's or one stock's analysis. Failures
// come back as a response with `success` false and the error text.
struct BrokerAnalysisResponse {
    bool success = false;
    QString brokerId;
    QString brokerName;
    QString timeframe; // the period's key ("1_day")
    QList<BrokerStockEntry> topBuyStocks;
    QList<BrokerStockEntry> topHoldingStocks;
    QList<BrokerStockEntry> topSellStocks;
    std::optional<QString> error;
    // The day of the data, carrying Nepal's offset (its fields read as Nepal time).
    std::optional<QDateTime> updatedAt;

    static BrokerAnalysisResponse failure(
        const QString &brokerId, const QString &brokerName, const QString &timeframe, const QString &error);

    // "updatedAt" as Nepal wall time without a zone, or null.
    QJsonObject toJson() const;
    QString toString() const;
    static QString typeName() { return QStringLiteral("BrokerAnalysisResponse"); }

    bool operator==(const BrokerAnalysisResponse &) const = default;
};

size_t qHash(const BrokerAnalysisResponse &response, size_t seed = 0);

} // namespace tessaron
