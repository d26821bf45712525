#pragma once

#include "core/base/clock.h"
#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/storage/keychainsecurestore.h"
#include "core/storage/preferences.h"
#include "core/storage/sqliteboxstore.h"

namespace tessaron {

inline const Provider<BoxStore> boxStoreProvider {"boxStoreProvider",
    [](Ref &) -> std::shared_ptr<BoxStore> { return std::make_shared<SqliteBoxStore>(); }, ProviderLifetime::KeepAlive};

// The operating system's secret store.
inline const auto keychainSecureStoreProvider
    = construct<KeychainSecureStore>("keychainSecureStoreProvider", ProviderLifetime::KeepAlive, clockProvider);

inline const Provider<SecureStore> secureStoreProvider {"secureStoreProvider",
    [](Ref &ref) -> std::shared_ptr<SecureStore> { return ref.watch(keychainSecureStoreProvider); },
    ProviderLifetime::KeepAlive};

inline const auto preferencesProvider = construct<Preferences>("preferencesProvider", ProviderLifetime::KeepAlive);

} // namespace tessaron
