/*
 * Runs the polling loop behind the desktop notifications. Attaching schedules a poll, and each
 * fetch that ends while still attached schedules the next, so one timer at most is pending. A
 * fetched page is sorted, cached and compared with what is known of the user, which yields the
 * unread count and the arrivals to announce. The time up to which a user has seen notifications is
 * kept in the preferences. Opening a notification goes through the hooks, from a banner with the
 * notification itself, from a toast by its id.
 */
#include "features/desk_notifications/desknotificationscontroller.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/base/detached.h"
#include "core/base/errortext.h"
#include "core/storage/preferences.h"
#include "features/desk_notifications/desknotificationsettings.h"
#include "features/desk_notifications/notificationrepository.h"
#include "features/desk_notifications/systemtoasts.h"

#include <algorithm>

namespace tessaron {

using namespace std::chrono;

namespace {
const QString NotificationsPath = QStringLiteral("/notifications");
}

QString DeskNotificationsController::seenAtKey(const QString &userId)
{
    return QStringLiteral("desk_notifications_seen_at_") + userId;
}

QString DeskNotificationsController::badgeText(int count)
{
    return count > 9 ? QStringLiteral("9+") : QString::number(count);
}

seconds DeskNotificationsController::nextDelay(int failures)
{
    if (failures <= 0)
        return Interval;
    // One failure gives 120 s, two 240 s, three 480 s; four would give 960 s and are cut to 900 s.
    // The clamp keeps the shift small however long the failures go on.
    return std::min(Interval * (1 << std::clamp(failures, 1, 5)), LongestDelay);
}

DeskNotificationsController::DeskNotificationsController(Clock &clock, NotificationRepository &repository,
    DeskNotificationsHooks hooks, Preferences *preferences, DeskNotificationSettingsStore *settings,
    SystemToasts *toasts, QObject *parent)
    : QObject(parent),
      m_clock(clock),
      m_repository(repository),
      m_hooks(std::move(hooks)),
      m_preferences(preferences),
      m_settings(settings),
      m_toasts(toasts)
{
}

DeskNotificationsController::~DeskNotificationsController()
{
    *m_alive = false;
    // The handler set in loadUser() captures this object, so it is taken back here.
    if (m_toasts)
        m_toasts->setClickHandler({});
}

void DeskNotificationsController::attach()
{
    if (m_attached)
        return;
    m_attached = true;
    milliseconds delay {0};
    if (m_lastPoll) {
        // Attaching again soon after a poll waits out the rest of the 15 s: 5 s after it the delay
        // is 10 s, 40 s after it the delay is 0.
        const milliseconds since {m_lastPoll->msecsTo(m_clock.now())};
        delay = std::max(milliseconds {0}, duration_cast<milliseconds>(EarliestRepoll) - since);
    }
    schedule(delay);
}

void DeskNotificationsController::detach()
{
    // The user's state stays for the next attach. A fetch under way still finishes and is applied,
    // but schedules nothing more.
    m_attached = false;
    m_onNotificationsPage = false;
    m_timer.reset();
}

void DeskNotificationsController::pollNow()
{
    if (!m_attached || m_busy)
        return;
    // Too early a request is dropped, and the poll already scheduled stays in place.
    if (m_lastPoll && m_lastPoll->msecsTo(m_clock.now()) < duration_cast<milliseconds>(EarliestRepoll).count())
        return;
    m_timer.reset();
    startDetached(poll());
}

void DeskNotificationsController::schedule(milliseconds delay)
{
    m_timer = m_clock.singleShot(delay, [this] { startDetached(poll()); });
}

QCoro::Task<> DeskNotificationsController::poll()
{
    m_timer.reset();
    // Returning without a new schedule is fine while busy, as the running poll schedules the next
    // one when it ends.
    if (!m_attached || m_busy)
        co_return;
    const std::optional<QString> id = m_hooks.userId ? m_hooks.userId() : std::nullopt;
    if (!id) {
        forgetUser();
        schedule(Interval);
        co_return;
    }
    m_busy = true;
    // The coroutine holds its own share of the flag, which outlives the controller. After the wait
    // it must be checked before any member is touched.
    const std::shared_ptr<bool> alive = m_alive;
    bool succeeded = false;
    try {
        if (id != m_uid)
            loadUser(*id);
        QCoro::Task<NotificationPage> fetch = m_repository.fetchNotifications(PageSize);
        NotificationPage page = co_await std::move(fetch);
        // A page that comes back for another user is dropped.
        if (*alive && m_uid == id) {
            apply(std::move(page.items));
            succeeded = true;
        }
    } catch (...) {
        AppLogger::w(QStringLiteral("Desktop notifications poll failed: ") + errorText(std::current_exception()));
    }
    if (!*alive)
        co_return;
    m_busy = false;
    // Counted from the end of the fetch, and after a failure too, so early polls are also held
    // back then.
    m_lastPoll = m_clock.now();
    m_failures = succeeded ? 0 : m_failures + 1;
    if (m_attached)
        schedule(nextDelay(m_failures));
}

void DeskNotificationsController::loadUser(const QString &id)
{
    forgetUser();
    m_uid = id;
    const QString key = seenAtKey(id);
    bool stored = false;
    const qint64 ms = m_preferences ? m_preferences->value(key).toLongLong(&stored) : 0;
    if (stored) {
        m_seenAt = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
    } else {
        // A user's first run (or a marker that is not a number, written over
        // here) counts the last day's notifications as unread.
        m_seenAt = m_clock.now().toUTC().addSecs(-24 * 3600);
        if (m_preferences)
            m_preferences->setValue(key, m_seenAt->toMSecsSinceEpoch());
    }
    if (!m_toasts || !m_toasts->supported())
        return;
    m_toasts->setClickHandler([this, alive = m_alive](const QString &payload) {
        if (*alive)
            openById(payload);
    });
    if (!m_settings || m_settings->current().system)
        startDetached(m_toasts->ensurePermission());
}

void DeskNotificationsController::forgetUser()
{
    m_uid.reset();
    m_seenAt.reset();
    // No set at all, unlike an empty one, means that no page has been seen yet; apply() then
    // announces nothing.
    m_knownIds.reset();
    m_newest.reset();
    m_latest.clear();
    m_cache.clear();
    m_cacheOrder.clear();
    setUnread(0);
}

void DeskNotificationsController::remember(const AppNotification &notification)
{
    // An id seen again moves to the end, so the ids dropped beyond 120 are those remembered
    // longest ago.
    m_cacheOrder.removeOne(notification.id);
    m_cacheOrder.append(notification.id);
    m_cache.insert(notification.id, notification);
    while (m_cacheOrder.size() > CacheSize)
        m_cache.remove(m_cacheOrder.takeFirst());
}

void DeskNotificationsController::apply(QList<AppNotification> items)
{
    // The code below takes the first item as the newest.
    std::stable_sort(items.begin(), items.end(),
        [](const AppNotification &a, const AppNotification &b) { return a.createdAt > b.createdAt; });
    for (const AppNotification &item : items)
        remember(item);

    QList<AppNotification> arrived;
    if (!m_knownIds) {
        // The first page after loading a user only sets what counts as known.
        m_knownIds.emplace();
    } else {
        for (const AppNotification &item : items) {
            // The time check keeps out old items that move up onto the page when others are
            // deleted. With the newest known at 10:05, an unknown item of 10:05 is announced, one
            // of 10:03 is not.
            if (!m_knownIds->contains(item.id) && (!m_newest || item.createdAt >= *m_newest))
                arrived.append(item);
        }
    }
    for (const AppNotification &item : items)
        m_knownIds->insert(item.id);
    if (!items.isEmpty() && (!m_newest || items.first().createdAt > *m_newest))
        m_newest = items.first().createdAt;
    m_latest = items;

    if (m_onNotificationsPage) {
        markAllSeen();
    } else {
        // Only the latest page is counted, so older unread notifications are left out.
        setUnread(m_seenAt ? int(std::count_if(m_latest.cbegin(), m_latest.cend(),
                      [this](const AppNotification &n) { return n.createdAt > *m_seenAt; }))
                           : 0);
    }
    if (arrived.isEmpty())
        return;
    if (m_hooks.refreshInbox)
        m_hooks.refreshInbox();
    emit arrivals(arrived);
}

void DeskNotificationsController::setUnread(int count)
{
    if (m_unread == count)
        return;
    m_unread = count;
    emit unreadCountChanged();
}

void DeskNotificationsController::markAllSeen()
{
    if (!m_uid)
        return;
    // The marker only moves forward; an empty or older page clears the count but leaves the stored
    // time alone.
    if (!m_latest.isEmpty() && (!m_seenAt || m_latest.first().createdAt > *m_seenAt)) {
        m_seenAt = m_latest.first().createdAt.toUTC();
        if (m_preferences)
            m_preferences->setValue(seenAtKey(*m_uid), m_seenAt->toMSecsSinceEpoch());
    }
    setUnread(0);
}

void DeskNotificationsController::setOnNotificationsPage(bool on)
{
    if (on == m_onNotificationsPage)
        return;
    m_onNotificationsPage = on;
    if (on)
        markAllSeen();
}

void DeskNotificationsController::open(const AppNotification &notification)
{
    if (m_hooks.openTarget && m_hooks.openTarget(notification))
        return;
    if (m_hooks.focusNotification)
        m_hooks.focusNotification(notification.id);
    if (m_hooks.openSection)
        m_hooks.openSection(NotificationsPath);
}

void DeskNotificationsController::openById(const QString &id)
{
    if (m_hooks.focusWindow)
        m_hooks.focusWindow();
    // An empty id, or one no longer in the cache, leads to the notifications page instead.
    const auto it = id.isEmpty() ? m_cache.cend() : m_cache.constFind(id);
    if (it != m_cache.cend())
        open(*it);
    else if (m_hooks.openSection)
        m_hooks.openSection(NotificationsPath);
}

} // namespace tessaron

#include "moc_desknotificationscontroller.cpp"
