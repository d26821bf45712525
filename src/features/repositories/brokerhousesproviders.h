#pragma once

#include "core/di/providercontainer.h"
#include "core/network/rest/restproviders.h"
#include "features/models/brokermodel.h"
#include "features/repositories/asyncvalue.h"
#include "features/repositories/brokerhousesrepository.h"

#include <QHash>

namespace tessaron {

namespace brokerhouses {
QCoro::Task<QList<BrokerHouse>> fetch(std::shared_ptr<BrokerHousesRepository> repository);
// Later houses win on a shared id.
QCoro::Task<QHash<qint64, BrokerHouse>> byId(std::shared_ptr<AsyncValue<QList<BrokerHouse>>> houses);
// Active houses only, or all, as list rows sorted by member number.
QCoro::Task<QList<BrokerModel>> brokerModels(std::shared_ptr<AsyncValue<QList<BrokerHouse>>> houses, bool activeOnly);
QList<BrokerModel> toBrokerModels(const QList<BrokerHouse> &houses, bool activeOnly);
} // namespace brokerhouses

inline const Provider<BrokerHousesRepository> brokerHousesRepositoryProvider {"brokerHousesRepositoryProvider",
    [](Ref &ref) { return std::make_shared<BrokerHousesRepository>(ref.watch(tessaronApiClientProvider)); },
    ProviderLifetime::KeepAlive};

// Fetched once per run and shared by every reader.
inline const Provider<AsyncValue<QList<BrokerHouse>>> brokerHousesProvider {"brokerHousesProvider",
    [](Ref &ref) {
        return AsyncValue<QList<BrokerHouse>>::start(brokerhouses::fetch(ref.watch(brokerHousesRepositoryProvider)));
    },
    ProviderLifetime::KeepAlive};

inline const Provider<AsyncValue<QHash<qint64, BrokerHouse>>> brokerHousesByIdProvider {"brokerHousesByIdProvider",
    [](Ref &ref) {
        return AsyncValue<QHash<qint64, BrokerHouse>>::start(brokerhouses::byId(ref.watch(brokerHousesProvider)));
    },
    ProviderLifetime::KeepAlive};

// The active houses as one list (the directory and the admin list).
inline const Provider<AsyncValue<QList<BrokerModel>>> brokersProvider {
    "brokersProvider", [](Ref &ref) {
        return AsyncValue<QList<BrokerModel>>::start(brokerhouses::brokerModels(ref.watch(brokerHousesProvider), true));
    }};

// Every house, active or not (the favourites pages; invalidate to retry).
inline const Provider<AsyncValue<QList<BrokerModel>>> brokerListProvider {
    "brokerListProvider", [](Ref &ref) {
        return AsyncValue<QList<BrokerModel>>::start(
            brokerhouses::brokerModels(ref.watch(brokerHousesProvider), false));
    }};

} // namespace tessaron
