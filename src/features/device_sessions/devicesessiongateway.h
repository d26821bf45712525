#pragma once

#include "core/firebase/listenerregistration.h"
#include "features/device_sessions/devicesessiontypes.h"

#include <QList>
#include <QString>

#include <exception>
#include <functional>

#include <qcorotask.h>

namespace tessaron {

// The device-session service: the account's device slots on the backend.
// Callable failures arrive as DeviceSessionFailure; other errors (the secure
// store, a malformed answer) unchanged.
class DeviceSessionGateway {
public:
    using SessionCallback = std::function<void(const DeviceSessionSnapshot &)>;
    using DevicesCallback = std::function<void(const QList<AccountDevice> &)>;
    using ErrorCallback = std::function<void(const std::exception_ptr &)>;

    virtual ~DeviceSessionGateway() = default;

    // This installation's device id as sent to the backend.
    virtual QCoro::Task<QString> currentDeviceId() = 0;
    virtual QCoro::Task<DeviceSessionResult> beginSession() = 0;
    virtual QCoro::Task<DeviceSessionResult> requestEmailCode() = 0;
    // releaseDeviceId: the device to sign out to make room (blank: none).
    virtual QCoro::Task<DeviceSessionResult> verifyCode(QString code, QString releaseDeviceId = {}) = 0;
    virtual QCoro::Task<> releaseSession() = 0;
    virtual QCoro::Task<> removeDevice(QString deviceId) = 0;
    virtual QCoro::Task<> respondToApproval(QString requestId, bool approve) = 0;

    // Watches of the account's session document and of its devices (newest
    // first). Snapshots and errors arrive until the registration is dropped;
    // without a signed-in user the error is "Please sign in again.".
    virtual ListenerRegistration watchSession(SessionCallback onSnapshot, ErrorCallback onError) = 0;
    virtual ListenerRegistration watchDevices(DevicesCallback onDevices, ErrorCallback onError) = 0;

    // Neither fails: no user answers false / does nothing.
    virtual QCoro::Task<bool> wasRecentlyTrustedHere() = 0;
    virtual QCoro::Task<> markTrustedHere() = 0;
};

} // namespace tessaron
