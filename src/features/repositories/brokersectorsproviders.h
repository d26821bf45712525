/*
 * Provides the broker sectors as one shared asynchronous value, built on a repository that uses
 * the application's API client. Both providers are KeepAlive.
 */
#pragma once

#include "core/di/providercontainer.h"
#include "core/network/rest/restproviders.h"
#include "features/repositories/asyncvalue.h"
#include "features/repositories/brokersectorsrepository.h"

namespace tessaron {

namespace brokersectors {
QCoro::Task<QList<BrokerSector>> fetch(std::shared_ptr<BrokerSectorsRepository> repository);
} // namespace brokersectors

inline const Provider<BrokerSectorsRepository> brokerSectorsRepositoryProvider {"brokerSectorsRepositoryProvider",
    [](Ref &ref) { return std::make_shared<BrokerSectorsRepository>(ref.watch(tessaronApiClientProvider)); },
    ProviderLifetime::KeepAlive};

// Fetched once and kept; pages invalidate it to retry.
inline const Provider<AsyncValue<QList<BrokerSector>>> brokerSectorsProvider {"brokerSectorsProvider",
    [](Ref &ref) {
        // The request starts as soon as the provider is first built. A failure is kept like a
        // result, so readers get the same error until the provider is invalidated.
        return AsyncValue<QList<BrokerSector>>::start(brokersectors::fetch(ref.watch(brokerSectorsRepositoryProvider)));
    },
    ProviderLifetime::KeepAlive};

} // namespace tessaron
