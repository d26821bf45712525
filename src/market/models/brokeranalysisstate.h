#pragma once

#include "market/models/accdisttimeframe.h"
#include "market/models/brokerstockentry.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QVariantList>

#include <optional>

namespace tessaron {

// What a broker-analysis page shows: the chosen broker (or stock), the
// period, the three top lists and the load's progress.
struct BrokerAnalysisState {
    Q_GADGET
    Q_PROPERTY(bool isLoading MEMBER isLoading)
    Q_PROPERTY(bool hasError READ hasError)
    Q_PROPERTY(QString error READ errorText)
    Q_PROPERTY(QString brokerId MEMBER brokerId)
    Q_PROPERTY(QString brokerName MEMBER brokerName)
    Q_PROPERTY(int timeframe READ timeframeIndex)
    Q_PROPERTY(QVariantList topBuyStocks READ topBuyList)
    Q_PROPERTY(QVariantList topHoldingStocks READ topHoldingList)
    Q_PROPERTY(QVariantList topSellStocks READ topSellList)
    Q_PROPERTY(QDateTime lastUpdated READ lastUpdatedOrInvalid)
    Q_PROPERTY(bool hasData READ hasData)

public:
    bool isLoading = false;
    std::optional<QString> error;
    QString brokerId; // or the stock symbol
    QString brokerName; // or the stock symbol
    AccDistTimeframe timeframe = AccDistTimeframe::oneDay;
    QList<BrokerStockEntry> topBuyStocks;
    QList<BrokerStockEntry> topHoldingStocks;
    QList<BrokerStockEntry> topSellStocks;
    std::optional<QDateTime> lastUpdated;

    bool hasData() const { return !topBuyStocks.isEmpty() || !topHoldingStocks.isEmpty() || !topSellStocks.isEmpty(); }

    // Takes isLoading and error every time (no error clears it) and keeps
    // every other field that is not given.
    struct Changes {
        std::optional<QString> brokerId {};
        std::optional<QString> brokerName {};
        std::optional<AccDistTimeframe> timeframe {};
        std::optional<QList<BrokerStockEntry>> topBuyStocks {};
        std::optional<QList<BrokerStockEntry>> topHoldingStocks {};
        std::optional<QList<BrokerStockEntry>> topSellStocks {};
        std::optional<QDateTime> lastUpdated {};
    };
    BrokerAnalysisState copyWith(bool loading, std::optional<QString> newError) const
    {
        return copyWith(loading, std::move(newError), Changes());
    }
    BrokerAnalysisState copyWith(bool loading, std::optional<QString> newError, Changes changes) const
    {
        BrokerAnalysisState next = *this;
        next.isLoading = loading;
        next.error = std::move(newError);
        if (changes.brokerId)
            next.brokerId = std::move(*changes.brokerId);
        if (changes.brokerName)
            next.brokerName = std::move(*changes.brokerName);
        if (changes.timeframe)
            next.timeframe = *changes.timeframe;
        if (changes.topBuyStocks)
            next.topBuyStocks = std::move(*changes.topBuyStocks);
        if (changes.topHoldingStocks)
            next.topHoldingStocks = std::move(*changes.topHoldingStocks);
        if (changes.topSellStocks)
            next.topSellStocks = std::move(*changes.topSellStocks);
        if (changes.lastUpdated)
            next.lastUpdated = std::move(changes.lastUpdated);
        return next;
    }

    bool hasError() const { return error.has_value(); }
    QString errorText() const { return error.value_or(QString()); }
    int timeframeIndex() const { return static_cast<int>(timeframe); }
    QDateTime lastUpdatedOrInvalid() const { return lastUpdated.value_or(QDateTime()); }
    QVariantList topBuyList() const { return toList(topBuyStocks); }
    QVariantList topHoldingList() const { return toList(topHoldingStocks); }
    QVariantList topSellList() const { return toList(topSellStocks); }

    bool operator==(const BrokerAnalysisState &) const = default;

private:
    static QVariantList toList(const QList<BrokerStockEntry> &entries)
    {
        QVariantList list;
        for (const BrokerStockEntry &entry : entries)
            list.append(QVariant::fromValue(entry));
        return list;
    }
};

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::BrokerAnalysisState)
