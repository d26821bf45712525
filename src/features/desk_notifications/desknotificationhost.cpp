/*
 * Keeps the in-app banners and moves each one through a timed life: added on top, shown for a
 * while, marked as leaving, then removed. Arrivals from the controller become toasts or banners,
 * depending on the window, the page and the settings. A staying banner is found by its
 * notification's id, a leaving one only by its serial. Adding, dismissing and removing a banner
 * all emit bannersChanged().
 */
#include "features/desk_notifications/desknotificationhost.h"

#include "core/base/clock.h"
#include "features/desk_notifications/desknotificationscontroller.h"
#include "features/desk_notifications/desknotificationsettings.h"
#include "features/desk_notifications/systemtoasts.h"

#include <QTimer>

namespace tessaron {

DeskNotificationHost::DeskNotificationHost(Clock &clock, DeskNotificationsController &controller,
    DeskNotificationSettingsStore *settings, SystemToasts *toasts, QObject *parent)
    : QObject(parent), m_clock(clock), m_controller(controller), m_settings(settings), m_toasts(toasts)
{
    // Connected before attaching, so that the polling this starts cannot announce anything
    // unheard.
    connect(&m_controller, &DeskNotificationsController::arrivals, this, &DeskNotificationHost::onArrivals);
    m_controller.attach();
}

DeskNotificationHost::~DeskNotificationHost()
{
    m_controller.detach();
}

void DeskNotificationHost::setForeground(bool active)
{
    m_foreground = active;
    if (active)
        m_controller.pollNow();
}

void DeskNotificationHost::setOnNotificationsPage(bool on)
{
    m_onNotificationsPage = on;
    if (on) {
        QStringList shown;
        for (const Banner &banner : std::as_const(m_banners))
            shown.append(banner.notification.id);
        for (const QString &id : std::as_const(shown))
            dismiss(id);
    }
    // The controller hears of it once the current event is done, as the
    // page change that caused it may still be under way.
    QTimer::singleShot(0, this, [this, on] { m_controller.setOnNotificationsPage(on); });
}

void DeskNotificationHost::onArrivals(const QList<AppNotification> &notifications)
{
    if (m_onNotificationsPage || notifications.isEmpty())
        return;
    const DeskNotificationSettings settings = m_settings ? m_settings->current() : DeskNotificationSettings {};
    // Arrivals come newest first, so of five the two oldest get neither toast nor banner.
    const QList<AppNotification> first = notifications.first(std::min<qsizetype>(MostShown, notifications.size()));
    // In the background a toast takes the banner's place. With toasts switched off or unsupported,
    // the code goes on to banners even there.
    if (!m_foreground && settings.system && m_toasts && m_toasts->supported()) {
        for (const AppNotification &notification : first)
            m_toasts->show(notification);
        return;
    }
    if (!settings.banners)
        return;
    // Oldest first, each on top of the last, so the newest ends first.
    for (auto it = first.crbegin(); it != first.crend(); ++it)
        add(*it);
    // Leaving banners take no place among the three. With three staying and two added, the last
    // two in the list, the oldest, are dismissed.
    int staying = 0;
    QStringList extra;
    for (const Banner &banner : std::as_const(m_banners)) {
        if (!banner.dismissing && ++staying > MostShown)
            extra.append(banner.notification.id);
    }
    for (const QString &id : std::as_const(extra))
        dismiss(id);
}

// The banner of that notification that is not leaving.
DeskNotificationHost::Banner *DeskNotificationHost::find(const QString &id)
{
    for (Banner &banner : m_banners) {
        if (banner.notification.id == id && !banner.dismissing)
            return &banner;
    }
    return nullptr;
}

void DeskNotificationHost::add(const AppNotification &notification)
{
    // A repeat is ignored while its banner stays. Once that one is leaving, a second banner with
    // the same id may join it.
    if (find(notification.id))
        return;
    m_banners.prepend(Banner {notification, false, false, nullptr, m_nextSerial++});
    arm(notification.id, ShownFor);
    emit bannersChanged();
}

void DeskNotificationHost::arm(const QString &id, std::chrono::milliseconds after)
{
    Banner *banner = find(id);
    if (!banner)
        return;
    banner->timer = m_clock.singleShot(after, [this, id] { dismiss(id); });
}

void DeskNotificationHost::dismiss(const QString &id)
{
    Banner *banner = find(id);
    if (!banner)
        return;
    // From here find() skips this banner, so a further dismissal, click or hover does nothing.
    // Removal goes by serial, since a new banner with the same id may arrive during the 220 ms.
    banner->dismissing = true;
    // The same handle now ends the banner once it has slid out.
    banner->timer = m_clock.singleShot(LeaveDuration, [this, serial = banner->serial] {
        m_banners.removeIf([serial](const Banner &b) { return b.serial == serial; });
        emit bannersChanged();
    });
    emit bannersChanged();
}

void DeskNotificationHost::hover(const QString &id, bool entered)
{
    Banner *banner = find(id);
    if (!banner)
        return;
    // When the pointer leaves, a fresh 3 seconds start, whatever was left of the first 6.
    banner->hovered = entered;
    if (entered)
        banner->timer.reset();
    else
        arm(id, ShownAfterHover);
}

void DeskNotificationHost::click(const QString &id)
{
    Banner *banner = find(id);
    if (!banner)
        return;
    // A copy, as the banner could be gone once dismiss() has signalled the change.
    const AppNotification notification = banner->notification;
    dismiss(id);
    m_controller.open(notification);
}

void DeskNotificationHost::close(const QString &id)
{
    dismiss(id);
}

} // namespace tessaron

#include "moc_desknotificationhost.cpp"
