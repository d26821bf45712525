#pragma once

#include "core/base/clock.h"
#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/storage/boxcacheservice.h"
#include "core/storage/keychainsecurestore.h"
#include "core/storage/preferences.h"
#include "core/storage/sqliteboxstore.h"

namespace tessaron {

inline const Provider<BoxStore> boxStoreProvider {"boxStoreProvider",
    [](Ref &) -> std::shared_ptr<BoxStore> { return std::make_shared<SqliteBoxStore>(); }, ProviderLifetime::KeepAlive};

inline const Provider<BoxCacheService> boxCacheServiceProvider {"boxCacheServiceProvider",
    [](Ref &ref) {
        auto store = ref.watch(boxStoreProvider);
        // The service refers to the store; the store lives as long as the service.
        return std::shared_ptr<BoxCacheService>(
            new BoxCacheService(*store), [store](BoxCacheService *service) { delete service; });
    },
    ProviderLifetime::KeepAlive};

inline const Provider<SecureStore> secureStoreProvider {"secureStoreProvider",
    [](Ref &ref) -> std::shared_ptr<SecureStore> {
        auto clock = ref.watch(clockProvider);
        return std::shared_ptr<KeychainSecureStore>(
            new KeychainSecureStore(*clock), [clock](KeychainSecureStore *store) { delete store; });
    },
    ProviderLifetime::KeepAlive};

inline const Provider<Preferences> preferencesProvider {
    "preferencesProvider", [](Ref &) { return std::make_shared<Preferences>(); }, ProviderLifetime::KeepAlive};

} // namespace tessaron
