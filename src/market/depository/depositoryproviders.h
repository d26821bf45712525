#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "market/depository/depositorytransport.h"
#include "market/depository/meroshareclient.h"

namespace tessaron {

inline const Provider<DepositorySettings> depositorySettingsProvider {"depositorySettingsProvider",
    [](Ref &) { return std::make_shared<DepositorySettings>(DepositorySettings::fromEnvironment()); },
    ProviderLifetime::KeepAlive};

// The network exchange with the depository; tests put their own in its place.
inline const Provider<DepositoryTransport> depositoryTransportProvider {"depositoryTransportProvider",
    [](Ref &ref) -> std::shared_ptr<DepositoryTransport> {
        auto clock = ref.watch(clockProvider);
        auto transport = std::make_shared<NetworkDepositoryTransport>(*ref.watch(depositorySettingsProvider), *clock);
        return std::shared_ptr<DepositoryTransport>(transport.get(), [transport, clock](DepositoryTransport *) {});
    },
    ProviderLifetime::KeepAlive};

// A client holds nothing but its transport, so one serves every operation.
inline const Provider<MeroShareClient> meroShareClientProvider {"meroShareClientProvider",
    [](Ref &ref) {
        auto clock = ref.watch(clockProvider);
        auto transport = ref.watch(depositoryTransportProvider);
        auto client
            = std::make_shared<MeroShareClient>(*transport, *clock, ref.watch(depositorySettingsProvider)->origin);
        return std::shared_ptr<MeroShareClient>(client.get(), [client, transport, clock](MeroShareClient *) {});
    },
    ProviderLifetime::KeepAlive};

} // namespace tessaron
