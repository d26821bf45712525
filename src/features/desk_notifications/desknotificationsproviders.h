#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "features/desk_notifications/appnotification.h"
#include "features/desk_notifications/desknotificationsettings.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace tessaron {

class Clock;
class DeskNotificationsController;
class NotificationRepository;
class SystemToasts;

// Where a click on a banner or a toast leads. Nothing here navigates: the
// desktop notification host passes each request on to the shell, which owns
// the navigation and the window channel.
class DeskNotificationNavigation : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void openSection(const QString &location) { Q_EMIT openSectionRequested(location); }
    void push(const QString &location) { Q_EMIT pushRequested(location); }
    void focusWindow() { Q_EMIT focusWindowRequested(); }
    // The news reader and the recap belong to a feature above this one: the
    // shell opens them on these requests.
    void openNews(const QVariantMap &data, const QString &body, const QString &title)
    {
        Q_EMIT newsRequested(data, body, title);
    }
    void openNewsRecap(const QString &body, const QDateTime &createdAt) { Q_EMIT newsRecapRequested(body, createdAt); }

Q_SIGNALS:
    void openSectionRequested(const QString &location);
    void pushRequested(const QString &location);
    void focusWindowRequested();
    void newsRequested(const QVariantMap &data, const QString &body, const QString &title);
    void newsRecapRequested(const QString &body, const QDateTime &createdAt);
};

// The notification the notifications page should show; empty: none. The page
// takes the id and clears it.
class DeskNotificationFocus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from DeskNotificationFocusWatch")
    Q_PROPERTY(QString notificationId READ notificationId NOTIFY notificationIdChanged)
public:
    using QObject::QObject;

    QString notificationId() const { return m_id; }
    void setNotificationId(const QString &id);
    Q_INVOKABLE void clear() { setNotificationId({}); }

Q_SIGNALS:
    void notificationIdChanged();

private:
    QString m_id;
};

// The id of the user signed in to the authentication client, or none (also
// when asking fails). Read by the controller at every poll.
using DeskNotificationsUser = std::function<std::optional<QString>()>;
// Opens a notification's own page as a tap in the inbox would; false when its
// type has none. The inbox's table of targets overrides it; until then every
// notification opens the notifications page.
using DeskNotificationTarget = std::function<bool(const AppNotification &)>;

extern const Provider<NotificationRepository> notificationRepositoryProvider;
// The application's clock; the notifications' own so that tests can move it.
extern const Provider<Clock> deskNotificationsClockProvider;
extern const Provider<SystemToasts> deskSystemToastsProvider;
extern const Provider<DeskNotificationsUser> deskNotificationsUserProvider;
extern const Provider<DeskNotificationTarget> deskOpenNotificationTargetProvider;
extern const Provider<DeskNotificationFocus> deskNotificationFocusProvider;
extern const Provider<DeskNotificationNavigation> deskNotificationNavigationProvider;
extern const Provider<DeskNotificationSettingsStore> deskNotificationSettingsProvider;
// The inbox poller; lives for the run, so its caches outlast the shell.
extern const Provider<DeskNotificationsController> deskNotificationsProvider;

// The unread count of the bell, following the poller.
class DeskUnreadNotifications : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from DeskUnreadNotificationsWatch")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    explicit DeskUnreadNotifications(DeskNotificationsController &controller, QObject *parent = nullptr);
    int count() const;

Q_SIGNALS:
    void countChanged();

private:
    DeskNotificationsController &m_controller;
};

extern const Provider<DeskUnreadNotifications> deskUnreadNotificationsProvider;

// QML: DeskNotificationFocusWatch { id: focus } gives focus.value.
TESSARON_PROVIDER_WATCH(DeskNotificationFocusWatch, DeskNotificationFocus, deskNotificationFocusProvider);

// QML: DeskUnreadNotificationsWatch { id: unread } gives unread.value.count.
TESSARON_PROVIDER_WATCH(DeskUnreadNotificationsWatch, DeskUnreadNotifications, deskUnreadNotificationsProvider);

// QML: DeskNotificationSettingsWatch { id: settings } gives settings.value
// (banners and system, both writable).
TESSARON_PROVIDER_WATCH(DeskNotificationSettingsWatch, DeskNotificationSettingsStore, deskNotificationSettingsProvider);

} // namespace tessaron
