/*
 * Builds the push permission chain: the platform and the box store go into the push service, that
 * service goes with the store and remote config into the nudge service, and both services go with
 * the clock into the guard. All three are KeepAlive, so readers share one instance of each. The
 * watch class at the end hands the guard to QML.
 */
#pragma once

#include "core/config/configproviders.h"
#include "core/di/clockprovider.h"
#include "core/storage/storageproviders.h"
#include "features/push_permission/permissionguard.h"

namespace tessaron {

// Dependencies are listed in the constructor's parameter order, platform before store.
inline const auto pushNotificationServiceProvider = construct<PushNotificationService>(
    "pushNotificationServiceProvider", ProviderLifetime::KeepAlive, pushPlatformProvider, boxStoreProvider);
inline const auto notificationNudgeServiceProvider
    = construct<NotificationNudgeService>("notificationNudgeServiceProvider", ProviderLifetime::KeepAlive,
        boxStoreProvider, pushNotificationServiceProvider, remoteConfigServiceProvider);
// Kept for the whole run: its showing flag is the application's.
inline const auto notificationPermissionGuardProvider
    = construct<NotificationPermissionGuard>("notificationPermissionGuardProvider", ProviderLifetime::KeepAlive,
        pushNotificationServiceProvider, notificationNudgeServiceProvider, clockProvider);

// QML: NotificationPermissionGuardWatch { id: permission } gives permission.value.
class NotificationPermissionGuardWatch : public ProviderWatchOf<NotificationPermissionGuard> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::NotificationPermissionGuard *value READ value NOTIFY valueChanged)
public:
    explicit NotificationPermissionGuardWatch(QObject *parent = nullptr)
        : ProviderWatchOf(notificationPermissionGuardProvider, parent)
    {
    }
};

} // namespace tessaron
