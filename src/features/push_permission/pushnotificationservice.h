#pragma once

#include "features/push_permission/pushplatform.h"

#include <QStringList>

#include <memory>

#include <qcorotask.h>

namespace tessaron {

class BoxStore;

enum class NotificationPermissionState { granted, provisional, notAsked, denied, permanentlyDenied };

// "NotificationPermissionState.granted", ...
QString toString(NotificationPermissionState state);
// The name alone ("granted"), as QML reads it.
QString permissionStateName(NotificationPermissionState state);
inline bool permissionAllows(NotificationPermissionState state)
{
    return state == NotificationPermissionState::granted || state == NotificationPermissionState::provisional;
}

// The one gateway to push notifications: whether they are allowed, asking
// for them, the system settings page, and the push state forgotten at
// sign-out. It keeps no permission of its own: every check asks again.
class PushNotificationService {
public:
    PushNotificationService(std::shared_ptr<PushPlatform> platform, BoxStore &store);

    // Never fails.
    QCoro::Task<NotificationPermissionState> checkPermissionState();
    // Whether notifications are now allowed; platform failures go on.
    QCoro::Task<bool> requestPermission();
    // The platform's answer; false on failure.
    QCoro::Task<bool> openSystemSettings();
    QCoro::Task<> deleteToken();
    QCoro::Task<> unsubscribeFromTopic(QString topic);
    // Sign-out: unsubscribes the cached topics, stores the empty list and
    // deletes the stored preferences. Never fails; a failed unsubscribe
    // stops it before the preferences go.
    QCoro::Task<> clearNotificationConfig();

    const QStringList &cachedTopics() const { return m_topics; }
    void setCachedTopics(QStringList topics) { m_topics = std::move(topics); }

private:
    QCoro::Task<> saveCachedTopics();

    std::shared_ptr<PushPlatform> m_platform;
    BoxStore &m_store;
    QStringList m_topics;
};

} // namespace tessaron
