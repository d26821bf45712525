#pragma once

#include "features/desk_notifications/appnotification.h"

#include <QHash>
#include <QObject>
#include <QSet>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

class Clock;
class ClockTimer;
class DeskNotificationSettingsStore;
class NotificationRepository;
class Preferences;
class SystemToasts;

// What the controller asks of the rest of the program; each may be left
// empty (it is then skipped).
struct DeskNotificationsHooks {
    // The signed-in user's id, or none.
    std::function<std::optional<QString>()> userId;
    // Opens a notification's own page; false when it has none.
    std::function<bool(const AppNotification &)> openTarget;
    // The notification the notifications page should show.
    std::function<void(const QString &id)> focusNotification;
    std::function<void(const QString &path)> openSection;
    // Brings the window forward; failures are the hook's to swallow.
    std::function<void()> focusWindow;
    // Reloads the inbox list when it is open.
    std::function<void()> refreshInbox;
};

// Watches the signed-in user's inbox without a push channel: polls its first
// page every minute (backing off after failures), keeps the unread count of
// the bell and announces notifications that arrived since the last poll.
class DeskNotificationsController : public QObject {
    Q_OBJECT
    Q_PROPERTY(int unreadCount READ unreadCount NOTIFY unreadCountChanged)
public:
    static constexpr int PageSize = 20;
    static constexpr int CacheSize = 120;
    static constexpr std::chrono::seconds Interval {60};
    static constexpr std::chrono::seconds LongestDelay {900};
    static constexpr std::chrono::seconds EarliestRepoll {15};
    static QString seenAtKey(const QString &userId);
    // The bell badge's text for an unread count: the number below 10, else "9+".
    static QString badgeText(int count);
    // The wait before the next poll after that many failures in a row.
    static std::chrono::seconds nextDelay(int failures);

    DeskNotificationsController(Clock &clock, NotificationRepository &repository, DeskNotificationsHooks hooks,
        Preferences *preferences = nullptr, DeskNotificationSettingsStore *settings = nullptr,
        SystemToasts *toasts = nullptr, QObject *parent = nullptr);
    ~DeskNotificationsController() override;

    int unreadCount() const { return m_unread; }
    int failures() const { return m_failures; }
    bool attached() const { return m_attached; }
    const QList<AppNotification> &latest() const { return m_latest; }
    std::optional<QDateTime> seenAt() const { return m_seenAt; }

    void attach();
    void detach();
    // An early poll (the window came back to the foreground).
    void pollNow();
    void setOnNotificationsPage(bool on);
    void markAllSeen();
    void open(const AppNotification &notification);
    void openById(const QString &id);

signals:
    void unreadCountChanged();
    // The notifications that a poll found new, newest first.
    void arrivals(const QList<AppNotification> &notifications);

private:
    void schedule(std::chrono::milliseconds delay);
    QCoro::Task<> poll();
    void loadUser(const QString &id);
    void forgetUser();
    void apply(QList<AppNotification> items);
    void setUnread(int count);
    void remember(const AppNotification &notification);

    Clock &m_clock;
    NotificationRepository &m_repository;
    DeskNotificationsHooks m_hooks;
    Preferences *m_preferences;
    DeskNotificationSettingsStore *m_settings;
    SystemToasts *m_toasts;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);

    std::unique_ptr<ClockTimer> m_timer;
    bool m_attached = false;
    bool m_busy = false;
    bool m_onNotificationsPage = false;
    int m_failures = 0;
    int m_unread = 0;
    std::optional<QDateTime> m_lastPoll;
    std::optional<QString> m_uid;
    std::optional<QDateTime> m_seenAt;
    std::optional<QSet<QString>> m_knownIds;
    std::optional<QDateTime> m_newest;
    QList<AppNotification> m_latest;
    QList<QString> m_cacheOrder; // oldest first
    QHash<QString, AppNotification> m_cache;
};

} // namespace tessaron
