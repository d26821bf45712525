/*
 * Ties the desktop notification objects to a QML item. Nothing is built until the item is
 * complete: then the providers are subscribed, the navigation's requests are passed on as signals
 * of this object, and the host and its banner list are made. Foreground and page changes are
 * stored here and handed to the host once there is one.
 */
#include "features/desk_notifications/desknotificationhoststate.h"

#include "core/base/clock.h"
#include "core/di/providerwatch.h"
#include "features/desk_notifications/deskbannerlist.h"
#include "features/desk_notifications/desknotificationhost.h"
#include "features/desk_notifications/desknotificationscontroller.h"
#include "features/desk_notifications/desknotificationsproviders.h"
#include "features/desk_notifications/systemtoasts.h"

#include <QQmlEngine>

namespace tessaron {

DeskNotificationHostState::DeskNotificationHostState(QObject *parent) : QObject(parent) { }

// The banners go before the host they show, the host (detaching the poller)
// before the providers it uses.
DeskNotificationHostState::~DeskNotificationHostState()
{
    m_banners.reset();
    m_host.reset();
}

int DeskNotificationHostState::unreadCount() const
{
    return m_controller ? m_controller->unreadCount() : 0;
}

void DeskNotificationHostState::setForeground(bool foreground)
{
    // A repeated value ends here, so it neither signals nor asks for another early poll.
    if (m_foreground == foreground)
        return;
    m_foreground = foreground;
    if (m_host)
        m_host->setForeground(foreground);
    Q_EMIT foregroundChanged();
}

void DeskNotificationHostState::setOnNotificationsPage(bool on)
{
    if (m_onNotificationsPage == on)
        return;
    m_onNotificationsPage = on;
    if (m_host)
        m_host->setOnNotificationsPage(on);
    Q_EMIT onNotificationsPageChanged();
}

void DeskNotificationHostState::componentComplete()
{
    // Without a container no host is made: the banner list stays null and the unread count reads
    // 0.
    ProviderContainer *container = ProviderWatchBase::container(qmlEngine(this));
    if (!container) {
        qWarning("DeskNotificationHostState: no provider container for this engine");
        return;
    }
    // The subscriptions are kept as members because the host works with plain references and
    // pointers to what they hold.
    m_clock = container->subscribe(deskNotificationsClockProvider);
    m_settings = container->subscribe(deskNotificationSettingsProvider);
    m_toasts = container->subscribe(deskSystemToastsProvider);
    m_navigation = container->subscribe(deskNotificationNavigationProvider);
    m_controller = container->subscribe(deskNotificationsProvider);

    DeskNotificationNavigation *navigation = m_navigation.get();
    connect(navigation, &DeskNotificationNavigation::openSectionRequested, this,
        &DeskNotificationHostState::openSectionRequested);
    connect(navigation, &DeskNotificationNavigation::pushRequested, this, &DeskNotificationHostState::pushRequested);
    connect(navigation, &DeskNotificationNavigation::focusWindowRequested, this,
        &DeskNotificationHostState::focusWindowRequested);
    connect(navigation, &DeskNotificationNavigation::newsRequested, this, &DeskNotificationHostState::newsRequested);
    connect(navigation, &DeskNotificationNavigation::newsRecapRequested, this,
        &DeskNotificationHostState::newsRecapRequested);
    // Connected before the host attaches the controller, so that no change of the count is missed.
    connect(m_controller.get(), &DeskNotificationsController::unreadCountChanged, this,
        &DeskNotificationHostState::unreadCountChanged);

    m_host
        = std::make_unique<DeskNotificationHost>(*m_clock.get(), *m_controller.get(), m_settings.get(), m_toasts.get());
    // A new host takes itself to be in the foreground, so only the other case is passed on;
    // passing true would also ask for an early poll.
    if (!m_foreground)
        m_host->setForeground(false);
    m_host->setOnNotificationsPage(m_onNotificationsPage);
    m_banners = std::make_unique<DeskBannerList>(*m_clock.get(), *m_host);
    Q_EMIT bannersChanged();
    // The controller may already hold a count from before this connection, and it signals only
    // changes, so the property is announced here.
    if (m_controller->unreadCount() != 0)
        Q_EMIT unreadCountChanged();
}

} // namespace tessaron

#include "moc_desknotificationhoststate.cpp"
