/*
 * Turns a notification into the plain content of a toast with a repeatable id.
 */
#include "features/desk_notifications/systemtoasts.h"

#include "features/desk_notifications/appnotification.h"
#include "features/desk_notifications/notificationtext.h"

namespace tessaron {

std::uint32_t toastIdFor(const QString &notificationId)
{
    std::uint32_t hash = 2166136261u;
    for (const char byte : notificationId.toUtf8()) {
        // Where char is signed, byte 0xC3 would otherwise widen to 0xFFFFFFC3 and give another id.
        hash ^= std::uint8_t(byte);
        hash *= 16777619u;
    }
    return hash & 0x7FFFFFFFu;
}

ToastContent toastFor(const AppNotification &notification)
{
    return {toastIdFor(notification.id), plainNotificationText(notification.title),
        plainNotificationText(notification.body), notification.id};
}

} // namespace tessaron
