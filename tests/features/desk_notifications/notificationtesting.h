/*
 * Supplies fakes for the notification tests: ready-made notifications and pages, an inbox whose
 * answers a test controls, and toasts that are kept in a list and not shown.
 */
#pragma once

#include "features/desk_notifications/appnotification.h"
#include "features/desk_notifications/notificationrepository.h"
#include "features/desk_notifications/systemtoasts.h"
#include "heldcalls.h"

#include <QStringList>

namespace tessaron::test {

// A notification without a target screen: opening it shows it in full.
inline AppNotification notification(const QString &id, const QDateTime &createdAt, const QString &title = {})
{
    AppNotification n;
    n.id = id;
    n.title = title.isEmpty() ? QStringLiteral("Title ") + id : title;
    n.body = QStringLiteral("Body of ") + id;
    n.type = QStringLiteral("broadcast");
    n.createdAt = createdAt;
    return n;
}

inline NotificationPage pageOf(QList<AppNotification> items)
{
    return {std::move(items), std::nullopt};
}

// An inbox whose pages the test hands out call by call.
class HeldInbox final : public NotificationRepository {
public:
    HeldInbox() : NotificationRepository(nullptr) { }
    QCoro::Task<NotificationPage> fetchNotifications(int limit, std::optional<QString> cursor = {}) override
    {
        // This is a plain function that returns a task, not a coroutine, so limit and cursor are
        // recorded as soon as it is called, while the answer may still be pending. A request
        // without a cursor is recorded as an empty string.
        limits.append(limit);
        cursors.append(cursor.value_or(QString()));
        return calls.call();
    }

    HeldCalls<NotificationPage> calls;
    QList<int> limits;
    QStringList cursors;
};

// Toasts that only record what they were asked.
class RecordingToasts final : public SystemToasts {
public:
    bool supported() const override { return isSupported; }
    QCoro::Task<bool> ensurePermission() override
    {
        // Counted even when toasts are unsupported and the answer is false.
        ++permissionRequests;
        co_return isSupported;
    }
    // Keeps what toastFor makes of the notification, so tests compare the content a toast would
    // carry.
    void show(const AppNotification &notification) override { shown.append(toastFor(notification)); }
    void setClickHandler(ClickHandler handler) override { onClick = std::move(handler); }

    bool isSupported = true;
    int permissionRequests = 0;
    QList<ToastContent> shown;
    ClickHandler onClick;
};

} // namespace tessaron::test
