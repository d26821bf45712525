#pragma once

#include "core/di/providercontainer.h"
#include "core/storage/storageproviders.h"
#include "desktop/notifications/desknotificationsettings.h"
#include "desktop/notifications/platformtoasts.h"
#include "desktop/notifications/systemtoasts.h"

namespace tessaron {

// The platform's toasts, one for the run.
inline const Provider<SystemToasts> systemToastsProvider {"systemToastsProvider",
    [](Ref &) { return std::shared_ptr<SystemToasts>(createPlatformToasts()); }, ProviderLifetime::KeepAlive};

// The two switches of the desktop notifications, one store for the run so
// that every reader sees the user's last change.
inline const Provider<DeskNotificationSettingsStore> deskNotificationSettingsProvider {
    "deskNotificationSettingsProvider",
    [](Ref &ref) {
        return std::make_shared<DeskNotificationSettingsStore>(
            ref.watch(preferencesProvider).get(), ref.watch(systemToastsProvider).get());
    },
    ProviderLifetime::KeepAlive};

} // namespace tessaron
