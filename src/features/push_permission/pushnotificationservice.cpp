/*
 * Folds two sources, the messaging client and the system's permission service, into one permission
 * state, and clears push data at sign-out. The messaging client is asked first; the system is
 * consulted only when that client refuses or fails. The check and the settings call turn platform
 * exceptions into plain answers, while a permission request, a token deletion and a single
 * unsubscribe let them through. Sign-out works from the topic list held in memory and writes to
 * the metadata box only while that box is open.
 */
#include "features/push_permission/pushnotificationservice.h"

#include "core/base/applogger.h"
#include "core/storage/boxstore.h"

#include <QJsonArray>

#include <exception>

namespace tessaron {

namespace {

const QString pushMetadataBox = QStringLiteral("cache_metadata");

// Rethrows the stored exception to get at its type; `error` must not be null, which
// std::rethrow_exception requires.
QString pushFailureText(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

} // namespace

QString permissionStateName(NotificationPermissionState state)
{
    switch (state) {
    case NotificationPermissionState::granted: return QStringLiteral("granted");
    case NotificationPermissionState::provisional: return QStringLiteral("provisional");
    case NotificationPermissionState::notAsked: return QStringLiteral("notAsked");
    case NotificationPermissionState::denied: return QStringLiteral("denied");
    case NotificationPermissionState::permanentlyDenied: return QStringLiteral("permanentlyDenied");
    }
    // Reached only by a value outside the enumerators.
    return QStringLiteral("notAsked");
}

QString toString(NotificationPermissionState state)
{
    return QStringLiteral("NotificationPermissionState.") + permissionStateName(state);
}

PushNotificationService::PushNotificationService(std::shared_ptr<PushPlatform> platform, BoxStore &store)
    : m_platform(std::move(platform)), m_store(store)
{
}

QCoro::Task<NotificationPermissionState> PushNotificationService::checkPermissionState()
{
    std::optional<MessagingAuthorization> messaging;
    std::exception_ptr messagingFailure;
    try {
        messaging = co_await m_platform->authorization();
    } catch (...) {
        // Kept for later because co_await is not allowed inside a catch handler, and the fallback
        // has to await the system permission.
        messagingFailure = std::current_exception();
    }
    if (messaging) {
        switch (*messaging) {
        case MessagingAuthorization::authorized: co_return NotificationPermissionState::granted;
        case MessagingAuthorization::provisional: co_return NotificationPermissionState::provisional;
        case MessagingAuthorization::notDetermined: co_return NotificationPermissionState::notAsked;
        case MessagingAuthorization::denied: break;
        }
        // Refused: the system tells whether asking again is possible.
        std::optional<SystemPermission> system;
        try {
            system = co_await m_platform->systemPermission();
        } catch (...) {
        }
        // The system's grant overrules the messaging client's refusal. A failed call leaves
        // `system` empty and, like limited, provisional or restricted, ends as permanentlyDenied.
        if (system == SystemPermission::granted)
            co_return NotificationPermissionState::granted;
        if (system == SystemPermission::denied)
            co_return NotificationPermissionState::denied;
        co_return NotificationPermissionState::permanentlyDenied;
    }
    // Only a throwing authorization() leads here, so messagingFailure is set.
    AppLogger::d(QStringLiteral("checkPermissionState error: ") + pushFailureText(messagingFailure));
    std::optional<SystemPermission> system;
    try {
        system = co_await m_platform->systemPermission();
    } catch (...) {
    }
    // Neither source answered: the state is notAsked, not a refusal.
    if (!system)
        co_return NotificationPermissionState::notAsked;
    // With no messaging answer to weigh, limited and provisional count as allowed here, unlike in
    // the refused branch above.
    switch (*system) {
    case SystemPermission::granted: co_return NotificationPermissionState::granted;
    case SystemPermission::limited:
    case SystemPermission::provisional: co_return NotificationPermissionState::provisional;
    case SystemPermission::permanentlyDenied:
    case SystemPermission::restricted: co_return NotificationPermissionState::permanentlyDenied;
    case SystemPermission::denied: co_return NotificationPermissionState::denied;
    }
    co_return NotificationPermissionState::notAsked;
}

QCoro::Task<bool> PushNotificationService::requestPermission()
{
    const MessagingAuthorization answer = co_await m_platform->requestPermission();
    co_return answer == MessagingAuthorization::authorized || answer == MessagingAuthorization::provisional;
}

QCoro::Task<bool> PushNotificationService::openSystemSettings()
{
    try {
        // Awaited inside the try, so that a failure in the platform's task is caught here and
        // becomes false.
        co_return co_await m_platform->openAppSettings();
    } catch (...) {
        AppLogger::d(QStringLiteral("openAppSettings error: ") + pushFailureText(std::current_exception()));
    }
    co_return false;
}

QCoro::Task<> PushNotificationService::deleteToken()
{
    co_await m_platform->deleteToken();
}

QCoro::Task<> PushNotificationService::unsubscribeFromTopic(QString topic)
{
    co_await m_platform->unsubscribeFromTopic(std::move(topic));
}

QCoro::Task<> PushNotificationService::saveCachedTopics()
{
    try {
        // With the box closed nothing is written, and a failed write is dropped, so the stored
        // list can lag behind m_topics.
        if (m_store.isBoxOpen(pushMetadataBox))
            co_await m_store.put(
                pushMetadataBox, QStringLiteral("subscribed_topics"), QJsonArray::fromStringList(m_topics));
    } catch (...) {
    }
}

QCoro::Task<> PushNotificationService::clearNotificationConfig()
{
    try {
        // Loops over a copy, because setCachedTopics() may replace m_topics while an unsubscribe
        // is suspended. With topics a and b, if b fails, a is already unsubscribed but m_topics
        // still holds both, so the next call tries both again.
        for (const QString &topic : QStringList(m_topics))
            co_await unsubscribeFromTopic(topic);
        // Cleared before saving, since saveCachedTopics() writes whatever m_topics holds.
        m_topics.clear();
        co_await saveCachedTopics();
    } catch (...) {
        AppLogger::d(
            QStringLiteral("Error clearing notification config: ") + pushFailureText(std::current_exception()));
        co_return;
    }
    try {
        if (m_store.isBoxOpen(pushMetadataBox))
            co_await m_store.remove(pushMetadataBox, QStringLiteral("notification_preferences"));
    } catch (...) {
    }
}

} // namespace tessaron
