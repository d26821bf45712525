#pragma once

#include "core/base/clock.h"
#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/keychainsecurestore.h"
#include "core/storage/keyringfallbackstore.h"
#include "core/storage/keyringnotice.h"
#include "core/storage/ownersettingsfile.h"
#include "core/storage/preferences.h"
#include "core/storage/sqliteboxstore.h"

namespace tessaron {

inline const Provider<BoxStore> boxStoreProvider {"boxStoreProvider",
    [](Ref &) -> std::shared_ptr<BoxStore> { return std::make_shared<SqliteBoxStore>(); }, ProviderLifetime::KeepAlive};

// The operating system's secret store.
inline const auto keychainSecureStoreProvider
    = construct<KeychainSecureStore>("keychainSecureStoreProvider", ProviderLifetime::KeepAlive, clockProvider);

// The keyring as the application finds it; tests and the screen runner put
// their own in its place. Read it through one of the two stores below, which
// say what may be kept where it does not answer.
inline const Provider<SecureStore> secureStoreProvider {"secureStoreProvider",
    [](Ref &ref) -> std::shared_ptr<SecureStore> { return ref.watch(keychainSecureStoreProvider); },
    ProviderLifetime::KeepAlive};

inline const auto keyringNoticeProvider
    = construct<KeyringNotice>("keyringNoticeProvider", ProviderLifetime::KeepAlive);

// Secrets (sessions, the vault): in the keyring, or for this run only in
// memory where it does not answer, which the user is told once.
inline const Provider<SecureStore> secretStoreProvider {"secretStoreProvider",
    [](Ref &ref) -> std::shared_ptr<SecureStore> {
        std::shared_ptr<KeyringNotice> notice = ref.watch(keyringNoticeProvider);
        return std::make_shared<KeyringFallbackStore>(ref.watch(secureStoreProvider),
            std::make_shared<InMemorySecureStore>(), QStringLiteral("secrets"),
            [notice](const SecureStoreException &) { notice->raise(); });
    },
    ProviderLifetime::KeepAlive};

// Small settings that are not secret (the installation id, the device's trust
// marker, the theme, pinned desk items): in the keyring, or in the
// application's owner-only settings file where it does not answer.
inline const Provider<SecureStore> settingsStoreProvider {"settingsStoreProvider",
    [](Ref &ref) -> std::shared_ptr<SecureStore> {
        return std::make_shared<KeyringFallbackStore>(
            ref.watch(secureStoreProvider), std::make_shared<OwnerSettingsFile>(), QStringLiteral("settings"));
    },
    ProviderLifetime::KeepAlive};

inline const auto preferencesProvider = construct<Preferences>("preferencesProvider", ProviderLifetime::KeepAlive);

} // namespace tessaron
