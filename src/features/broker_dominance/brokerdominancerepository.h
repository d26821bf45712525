#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/network/rest/restproviders.h"
#include "features/broker_dominance/brokerdominancemodels.h"
#include "market/repositories/brokerhousesproviders.h"
#include "market/repositories/resultnotifier.h"

#include <QHash>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

class Clock;
class ClockTimer;
class RestClient;

// The market-wide dominance list and one stock's broker flow. Every failure
// is a BrokerDominanceException with its sentence; calls are virtual so that
// tests hold their replies.
class BrokerDominanceRepository {
public:
    explicit BrokerDominanceRepository(RestClient &client) : m_client(&client) { }
    virtual ~BrokerDominanceRepository() = default;

    virtual QCoro::Task<BrokerDominanceFetch> fetch(BrokerDominanceGroup group, DominanceRatioThreshold threshold,
        std::optional<QString> sector, std::optional<DominanceSide> side, AccDistTimeframe timeframe);
    // A failed call, or a side whose reply is not a 200 with an object,
    // fails the read.
    virtual QCoro::Task<StockBrokerFlow> fetchStockFlow(
        QHash<qint64, QString> brokerNames, QString symbol, AccDistTimeframe timeframe);

    static QString preparingMessage();

protected:
    BrokerDominanceRepository() = default; // a test's fake

private:
    RestClient *m_client = nullptr;
};

inline const auto brokerDominanceRepositoryProvider = construct<BrokerDominanceRepository>(
    "brokerDominanceRepositoryProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);

// One stock's broker flow for one period, the brokers named from the broker
// houses (unnamed when their list fails).
class StockBrokerFlowNotifier : public ResultNotifier<StockBrokerFlow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from stockBrokerFlowProvider")
public:
    StockBrokerFlowNotifier(QString symbol, AccDistTimeframe timeframe,
        std::shared_ptr<BrokerDominanceRepository> repository, std::shared_ptr<Lazy<BrokerHousesByIdNotifier>> houses);
    ~StockBrokerFlowNotifier() override;

    const QString &symbol() const { return m_symbol; }
    AccDistTimeframe timeframe() const { return m_timeframe; }
    bool isEmpty() const override;
    // The stock's row for a group (BrokerDominanceGroup's index) from the
    // flow, worded for its period; {} before the flow has loaded.
    Q_INVOKABLE QVariantMap breakdown(int group) const;

protected:
    QCoro::Task<StockBrokerFlow> fetch() override;
    void show(const StockBrokerFlow &) override { }

private:
    QString m_symbol;
    AccDistTimeframe m_timeframe;
    std::shared_ptr<BrokerDominanceRepository> m_repository;
    std::shared_ptr<Lazy<BrokerHousesByIdNotifier>> m_houses;
};

struct StockBrokerFlowKey {
    QString symbol;
    AccDistTimeframe timeframe = AccDistTimeframe::oneDay;
    bool operator==(const StockBrokerFlowKey &) const = default;
};
// "NABIL|1W"
QString providerKey(const StockBrokerFlowKey &key);

// A stock's flow stays this long after it was first read, watched or not.
inline constexpr std::chrono::seconds stockBrokerFlowKeepFor {300};

// Holds each flow for stockBrokerFlowKeepFor after making it; asked for
// again meanwhile, it is the same one.
class StockBrokerFlowKeeper {
public:
    StockBrokerFlowKeeper(
        std::shared_ptr<BrokerDominanceRepository> repository, Lazy<BrokerHousesByIdNotifier> houses, Clock &clock);
    ~StockBrokerFlowKeeper();

    std::shared_ptr<StockBrokerFlowNotifier> obtain(const StockBrokerFlowKey &key);
    bool holds(const StockBrokerFlowKey &key) const;

private:
    struct Held {
        std::shared_ptr<StockBrokerFlowNotifier> value;
        std::shared_ptr<ClockTimer> release;
    };
    std::shared_ptr<BrokerDominanceRepository> m_repository;
    std::shared_ptr<Lazy<BrokerHousesByIdNotifier>> m_houses;
    Clock &m_clock;
    QHash<QString, Held> m_held;
};

inline const Provider<StockBrokerFlowKeeper> stockBrokerFlowKeeperProvider {"stockBrokerFlowKeeperProvider",
    [](Ref &ref) {
        return std::make_shared<StockBrokerFlowKeeper>(ref.watch(brokerDominanceRepositoryProvider),
            ref.lazy(brokerHousesByIdProvider), *ref.watch(clockProvider));
    },
    ProviderLifetime::KeepAlive};

// By symbol (upper case) and period; dropped once unwatched after its keep.
inline const ProviderFamily<StockBrokerFlowNotifier, StockBrokerFlowKey> stockBrokerFlowProvider {
    "stockBrokerFlowProvider",
    [](Ref &ref, const StockBrokerFlowKey &key) { return ref.watch(stockBrokerFlowKeeperProvider)->obtain(key); },
    ProviderLifetime::AutoDispose};

// QML: StockBrokerFlowWatch { symbol: "NABIL"; timeframe: "1W" } gives value,
// that stock's flow; an empty symbol names none.
class StockBrokerFlowWatch : public ProviderWatchOf<StockBrokerFlowNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::StockBrokerFlowNotifier *value READ value NOTIFY valueChanged)
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY keyChanged)
    // "1D", "3D", "1W", "1M", "3M", "6M", "1Y".
    Q_PROPERTY(QString timeframe READ timeframe WRITE setTimeframe NOTIFY keyChanged)
public:
    explicit StockBrokerFlowWatch(QObject *parent = nullptr) : ProviderWatchOf(parent) { }

    QString symbol() const { return m_key.symbol; }
    void setSymbol(const QString &symbol);
    QString timeframe() const { return accdisttimeframe::duration(m_key.timeframe); }
    void setTimeframe(const QString &duration);

Q_SIGNALS:
    void keyChanged();

private:
    void rewatch();
    StockBrokerFlowKey m_key;
    bool m_watching = false;
};

} // namespace tessaron
