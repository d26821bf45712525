#pragma once

#include "core/firebase/listenerregistration.h"
#include "features/device_sessions/devicesessiontypes.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

class Clock;
class DeviceSessionGateway;

// The "Your devices" page: the account's devices as the backend lists them,
// the slot meter, and signing a device out or removing it from the history.
// The page changes no record itself; the lists follow the backend.
class AccountDevicesController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // "loading", "error", "empty" or "list".
    Q_PROPERTY(QString state READ state NOTIFY changed)
    // Each: id, name, platform, platformLabel, osVersion, isActive,
    // isCurrent, lastActiveLabel.
    Q_PROPERTY(QVariantList activeDevices READ activeDevices NOTIFY changed)
    Q_PROPERTY(QVariantList signedOutDevices READ signedOutDevices NOTIFY changed)
    // "2 of 3 device spots in use", or empty when not shown.
    Q_PROPERTY(QString slotMeter READ slotMeter NOTIFY changed)
    Q_PROPERTY(QString busyDeviceId READ busyDeviceId NOTIFY changed)
public:
    static constexpr auto FallbackError = "Could not do that. Please try again.";

    explicit AccountDevicesController(QObject *parent = nullptr);
    // Tests: over a given service and clock, watching at once.
    AccountDevicesController(std::shared_ptr<DeviceSessionGateway> gateway, Clock &clock, QObject *parent = nullptr);
    ~AccountDevicesController() override;

    void classBegin() override { }
    void componentComplete() override;

    QString state() const;
    QVariantList activeDevices() const;
    QVariantList signedOutDevices() const;
    QString slotMeter() const;
    const QString &busyDeviceId() const { return m_busyDeviceId; }

    // Subscribes to both watches afresh.
    Q_INVOKABLE void retry();
    // Signs the device out or removes it ("remove_account_device"); reports
    // through succeeded (with the message, empty for none) or failed.
    Q_INVOKABLE void act(const QString &deviceId, const QString &successMessage);

    // "Active recently", "5 min ago", "3 hr ago", "1 day ago", "6 days ago",
    // then the date ("Mar 4, 2025"); "Previously used" without a time.
    static QString lastActiveLabel(const std::optional<QDateTime> &lastSeenAt, const QDateTime &now);

Q_SIGNALS:
    void changed();
    void succeeded(const QString &message);
    void failed(const QString &message);

private:
    void watch();
    QCoro::Task<> run(QString deviceId, QString successMessage);
    QVariantList rows(bool active) const;

    std::shared_ptr<Clock> m_clockHolder;
    Clock *m_clock = nullptr;
    std::shared_ptr<DeviceSessionGateway> m_gateway;
    ListenerRegistration m_devicesWatch;
    ListenerRegistration m_sessionWatch;
    std::optional<QList<AccountDevice>> m_devices;
    bool m_failed = false;
    std::optional<int> m_maxDevices;
    QString m_busyDeviceId;
};

} // namespace tessaron
