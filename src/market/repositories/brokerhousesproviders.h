#pragma once

#include "core/di/providercontainer.h"
#include "core/network/rest/restproviders.h"
#include "core/state/gadgetlist.h"
#include "market/models/brokermodel.h"
#include "market/repositories/brokerhousesrepository.h"
#include "market/repositories/resultnotifier.h"

#include <QHash>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

using BrokerHousesById = QHash<qint64, BrokerHouse>;

namespace brokerhouses {
// Later houses win on a shared id.
BrokerHousesById byId(const QList<BrokerHouse> &houses);
// Active houses only, or all, as list rows sorted by member number.
QList<BrokerModel> toBrokerModels(const QList<BrokerHouse> &houses, bool activeOnly);
} // namespace brokerhouses

class BrokerHousesByIdNotifier;
// The houses by member number, made on first use; fails as the fetch did, or
// as cancelled once the container has gone. `houses` is read before the
// first wait only.
QCoro::Task<BrokerHousesById> brokerHousesById(const Lazy<BrokerHousesByIdNotifier> &houses);

// The exchange's member firms, fetched once per run and shared by every
// reader.
class BrokerHousesNotifier : public ResultNotifier<QList<BrokerHouse>> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from its watch")
    Q_PROPERTY(tessaron::GadgetListModel *houses READ houses CONSTANT)
public:
    explicit BrokerHousesNotifier(std::shared_ptr<BrokerHousesRepository> repository);
    ~BrokerHousesNotifier() override;

    GadgetListModel *houses() { return &m_houses; }
    bool isEmpty() const override { return m_houses.size() == 0; }

protected:
    QCoro::Task<QList<BrokerHouse>> fetch() override;
    void show(const QList<BrokerHouse> &houses) override { m_houses.setRows(houses); }

private:
    std::shared_ptr<BrokerHousesRepository> m_repository;
    GadgetList<BrokerHouse> m_houses {&BrokerHouse::id};
};

// The houses by member number, for the name lookups of the analysis lists.
class BrokerHousesByIdNotifier : public ResultNotifier<BrokerHousesById> {
    Q_OBJECT
public:
    explicit BrokerHousesByIdNotifier(BrokerHousesNotifier &houses);
    ~BrokerHousesByIdNotifier() override;

    bool isEmpty() const override { return !value() || value()->isEmpty(); }

protected:
    QCoro::Task<BrokerHousesById> fetch() override;
    void show(const BrokerHousesById &) override { }

private:
    BrokerHousesNotifier &m_houses;
};

// Broker houses as list rows sorted by member number. Refreshing it fetches
// the houses again when their fetch failed.
class BrokerModelsNotifier : public ResultNotifier<QList<BrokerModel>> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from its watch")
    Q_PROPERTY(tessaron::GadgetListModel *brokers READ brokers CONSTANT)
public:
    ~BrokerModelsNotifier() override;

    GadgetListModel *brokers() { return &m_brokers; }
    bool isEmpty() const override { return m_brokers.size() == 0; }

protected:
    BrokerModelsNotifier(BrokerHousesNotifier &houses, bool activeOnly);
    QCoro::Task<QList<BrokerModel>> fetch() override;
    void show(const QList<BrokerModel> &brokers) override { m_brokers.setRows(brokers); }

private:
    BrokerHousesNotifier &m_houses;
    bool m_activeOnly;
    GadgetList<BrokerModel> m_brokers {&BrokerModel::memberCode};
};

// The active houses (the directory and the admin list).
class BrokersNotifier final : public BrokerModelsNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from its watch")
public:
    explicit BrokersNotifier(BrokerHousesNotifier &houses) : BrokerModelsNotifier(houses, true) { }
};

// Every house, active or not (the favourites pages).
class BrokerListNotifier final : public BrokerModelsNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from its watch")
public:
    explicit BrokerListNotifier(BrokerHousesNotifier &houses) : BrokerModelsNotifier(houses, false) { }
};

inline const auto brokerHousesRepositoryProvider = construct<BrokerHousesRepository>(
    "brokerHousesRepositoryProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);

inline const auto brokerHousesProvider = construct<BrokerHousesNotifier>(
    "brokerHousesProvider", ProviderLifetime::KeepAlive, brokerHousesRepositoryProvider);

inline const auto brokerHousesByIdProvider = construct<BrokerHousesByIdNotifier>(
    "brokerHousesByIdProvider", ProviderLifetime::KeepAlive, brokerHousesProvider);

inline const auto brokersProvider
    = construct<BrokersNotifier>("brokersProvider", ProviderLifetime::AutoDispose, brokerHousesProvider);

inline const auto brokerListProvider
    = construct<BrokerListNotifier>("brokerListProvider", ProviderLifetime::AutoDispose, brokerHousesProvider);

} // namespace tessaron
