/*
 * Sends notifications to the desktop's service over the session bus and passes clicks back to the
 * handler. The bus is set up on first use. Two maps link the sides: m_shown finds the service's id
 * for a toast, and m_payloads finds what to hand over when that id is clicked. Both are filled
 * when the service replies and emptied when it reports the toast closed.
 */
#include "features/desk_notifications/dbustoasts.h"

#include "core/base/applogger.h"
#include "features/desk_notifications/appnotification.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace tessaron {

namespace {
const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
} // namespace

DBusToasts::DBusToasts(QObject *parent) : QObject(parent) { }

QCoro::Task<bool> DBusToasts::ensurePermission()
{
    co_return initialise();
}

bool DBusToasts::initialise()
{
    // The first answer is kept, a negative one too, so the signals are connected once and a
    // missing service is logged once.
    if (m_ready)
        return *m_ready;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The order matters: without a connection there is no interface to ask for the service.
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(Service)) {
        AppLogger::w(QStringLiteral("Desktop notifications unavailable: "),
            bus.isConnected() ? QStringLiteral("no notification service") : bus.lastError().message());
        m_ready = false;
        return false;
    }
    bus.connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this, SLOT(onActionInvoked(uint, QString)));
    bus.connect(Service, Path, Interface, QStringLiteral("NotificationClosed"), this, SLOT(onClosed(uint, uint)));
    m_ready = true;
    return true;
}

void DBusToasts::show(const AppNotification &notification)
{
    if (!initialise())
        return;
    const ToastContent toast = toastFor(notification);
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    // The second argument is the id to replace, with 0 for a new toast. The "default" action is
    // the one a click on the toast itself invokes, and -1 leaves the display time to the service.
    call << QStringLiteral("Tessaron") << m_shown.value(toast.id, 0u) << QString() << toast.title << toast.body
         << QStringList {QStringLiteral("default"), QStringLiteral("Open")} << QVariantMap() << -1;
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    // The call does not block, so the lambda keeps its own copy of the toast until the reply
    // brings the service's id.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, toast](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        const QDBusPendingReply<uint> reply = *finished;
        if (reply.isError()) {
            AppLogger::w(QStringLiteral("Desktop notification failed: "), reply.error().message());
            return;
        }
        m_shown.insert(toast.id, reply.value());
        m_payloads.insert(reply.value(), toast.payload);
    });
}

void DBusToasts::onActionInvoked(uint serverId, const QString &action)
{
    if (action != QLatin1String("default"))
        return;
    const auto it = m_payloads.constFind(serverId);
    // An id without a payload is not one of the toasts recorded here and is ignored.
    if (it != m_payloads.cend() && m_onClick)
        m_onClick(*it);
}

void DBusToasts::onClosed(uint serverId, uint /*reason*/)
{
    // ActionInvoked comes before NotificationClosed, so the payload was used.
    m_payloads.remove(serverId);
    // Searched by value because the map is keyed by toast id. With the entry gone, the next show
    // of that notification sends 0 and opens a new toast.
    m_shown.removeIf([serverId](auto it) { return it.value() == serverId; });
}

} // namespace tessaron

#include "moc_dbustoasts.cpp"
