/*
 * Feeds the devices page from two gateway subscriptions, one for the device list and one for the
 * device limit, and sends removals to the same gateway. Watching starts in componentComplete()
 * when QML creates the object, or in the constructor that is given a gateway. The callbacks store
 * what arrives and emit changed(), and the getters compute state, rows and meter from those fields
 * at each read.
 */
#include "features/device_sessions/accountdevicescontroller.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/base/detached.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/state/latestcall.h"
#include "features/device_sessions/devicesessiongateway.h"
#include "features/device_sessions/devicesessiongatewayfactory.h"

#include <QLocale>
#include <QPointer>
#include <QQmlEngine>
#include <QtQml/qqmlinfo.h>

namespace tessaron {

AccountDevicesController::AccountDevicesController(QObject *parent) : QObject(parent) { }

AccountDevicesController::AccountDevicesController(
    std::shared_ptr<DeviceSessionGateway> gateway, Clock &clock, QObject *parent)
    : QObject(parent), m_clock(&clock), m_gateway(std::move(gateway))
{
    watch();
}

AccountDevicesController::~AccountDevicesController() = default;

void AccountDevicesController::componentComplete()
{
    auto *container = ProviderWatchBase::container(qmlEngine(this));
    if (!container) {
        qmlWarning(this) << "no provider container for this engine";
        return;
    }
    // m_clock is a bare pointer; the holder keeps the clock alive for as long as this object uses
    // it.
    m_clockHolder = container->read(clockProvider);
    m_clock = m_clockHolder.get();
    try {
        m_gateway = makeDeviceSessionGateway(*container);
    } catch (...) {
        // A gateway that cannot be made puts the page in the "error" state and leaves m_gateway
        // null, which retry() and act() test for.
        AppLogger::w(QStringLiteral("Device session service unavailable"), safeErrorMessage(std::current_exception()));
        m_failed = true;
        emit changed();
        return;
    }
    watch();
}

void AccountDevicesController::watch()
{
    // The old subscriptions go first, so a retry does not leave two sets of callbacks reporting.
    // Clearing m_devices then brings the state back to "loading" until the first list arrives.
    m_devicesWatch.remove();
    m_sessionWatch.remove();
    m_failed = false;
    m_devices.reset();
    emit changed();
    // The callbacks hold a guarded pointer, because one may run after the page has been closed and
    // this object destroyed.
    QPointer<AccountDevicesController> self(this);
    m_devicesWatch = m_gateway->watchDevices(
        [self](const QList<AccountDevice> &devices) {
            if (!self)
                return;
            self->m_failed = false;
            self->m_devices = devices;
            emit self->changed();
        },
        [self](const std::exception_ptr &) {
            if (!self)
                return;
            // The last list stays in m_devices, but rows() hides it while m_failed is set. The
            // next list that arrives clears the failure without a retry.
            self->m_failed = true;
            emit self->changed();
        });
    // This watch supplies only the limit for the slot meter, so its errors are dropped and do not
    // turn the page into "error".
    m_sessionWatch = m_gateway->watchSession(
        [self](const DeviceSessionSnapshot &snapshot) {
            if (!self)
                return;
            self->m_maxDevices = snapshot.maxDevices;
            emit self->changed();
        },
        [](const std::exception_ptr &) {});
}

void AccountDevicesController::retry()
{
    if (m_gateway)
        watch();
}

QString AccountDevicesController::state() const
{
    // Failure is tested first: an error before the first list leaves m_devices unset, which would
    // otherwise read as "loading".
    if (m_failed)
        return QStringLiteral("error");
    if (!m_devices)
        return QStringLiteral("loading");
    return m_devices->isEmpty() ? QStringLiteral("empty") : QStringLiteral("list");
}

QVariantList AccountDevicesController::rows(bool active) const
{
    QVariantList out;
    if (!m_devices || m_failed)
        return out;
    // One time is taken for the whole list, so the labels of its rows agree with each other.
    const QDateTime now = m_clock ? m_clock->now() : QDateTime::currentDateTimeUtc();
    for (const AccountDevice &device : *m_devices) {
        if (device.isActive != active)
            continue;
        out.append(QVariantMap {{QStringLiteral("id"), device.id}, {QStringLiteral("name"), device.name},
            {QStringLiteral("platform"), device.platform}, {QStringLiteral("platformLabel"), device.platformLabel()},
            {QStringLiteral("osVersion"), device.osVersion}, {QStringLiteral("isActive"), device.isActive},
            {QStringLiteral("isCurrent"), device.isCurrent},
            {QStringLiteral("lastActiveLabel"), lastActiveLabel(device.lastSeenAt, now)}});
    }
    return out;
}

QVariantList AccountDevicesController::activeDevices() const
{
    return rows(true);
}

QVariantList AccountDevicesController::signedOutDevices() const
{
    return rows(false);
}

QString AccountDevicesController::slotMeter() const
{
    const qsizetype active = rows(true).size();
    // The meter stays hidden until the limit is known. It is hidden after a failure too, since
    // rows() is then empty.
    if (!m_maxDevices || active < 1)
        return {};
    return QString::number(active) + QStringLiteral(" of ") + QString::number(*m_maxDevices)
        + QStringLiteral(" device spots in use");
}

QString AccountDevicesController::lastActiveLabel(const std::optional<QDateTime> &lastSeenAt, const QDateTime &now)
{
    if (!lastSeenAt)
        return QStringLiteral("Previously used");
    const QDateTime local = lastSeenAt->toLocalTime();
    const qint64 seconds = local.secsTo(now);
    // A last-seen time ahead of this clock gives negative seconds and also lands here.
    if (seconds < 120)
        return QStringLiteral("Active recently");
    // Each division rounds down: 5400 seconds are 90 minutes and give "1 hr ago", and 47 hours
    // give "1 day ago".
    const qint64 minutes = seconds / 60;
    if (minutes < 60)
        return QString::number(minutes) + QStringLiteral(" min ago");
    const qint64 hours = minutes / 60;
    if (hours < 24)
        return QString::number(hours) + QStringLiteral(" hr ago");
    const qint64 days = hours / 24;
    if (days < 7)
        return QString::number(days) + (days == 1 ? QStringLiteral(" day ago") : QStringLiteral(" days ago"));
    // The C locale keeps the month names English like the other labels, and the local time gives
    // the user's own calendar day.
    return QLocale::c().toString(local, QStringLiteral("MMM d, yyyy"));
}

void AccountDevicesController::act(const QString &deviceId, const QString &successMessage)
{
    if (m_gateway)
        startDetached(run(deviceId, successMessage));
}

// The arguments are taken by value because the coroutine can outlive the references that act()
// received.
QCoro::Task<> AccountDevicesController::run(QString deviceId, QString successMessage)
{
    QPointer<AccountDevicesController> self(this);
    // This copy keeps the gateway alive until the call ends, even if the controller is destroyed
    // meanwhile.
    auto gateway = m_gateway;
    m_busyDeviceId = deviceId;
    emit changed();
    QString error;
    bool ok = false;
    try {
        co_await gateway->removeDevice(deviceId);
        ok = true;
    } catch (const DeviceSessionFailure &failure) {
        error = failure.message();
    } catch (...) {
        error = QString::fromLatin1(FallbackError);
    }
    // The controller may have gone during the wait, so no member may be touched before this test.
    if (!self)
        co_return;
    if (ok && !successMessage.isEmpty())
        emit succeeded(successMessage);
    if (!ok)
        emit failed(error);
    // The id is cleared after the result signals, so their directly connected handlers can still
    // read which device was meant.
    m_busyDeviceId.clear();
    emit changed();
}

} // namespace tessaron

#include "moc_accountdevicescontroller.cpp"
