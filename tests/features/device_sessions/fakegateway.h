/*
 * Stands in for the device-session service in tests. Most requests are parked in HeldCalls members
 * until the test answers them, while their arguments go into lists the test can inspect. Session
 * watches hear only what push() sends, and a device watch hands its callbacks to the test through
 * two public members. Trust marks go through a real DeviceIdentityService, so they follow the
 * clock given to the constructor.
 */
#pragma once

#include "core/storage/inmemorysecurestore.h"
#include "fakeclock.h"
#include "features/device_sessions/deviceidentityservice.h"
#include "features/device_sessions/devicesessiongateway.h"
#include "heldcalls.h"

#include <QCoreApplication>

#include <memory>
#include <vector>

namespace tessaron::test {

// A device-session service whose calls answer when the test says so; its
// session watches are driven by push(); the trust marker is the real one
// over a store in memory, for the account "u1".
class FakeGateway final : public DeviceSessionGateway {
public:
    explicit FakeGateway(Clock &clock) : identity(store, DeviceInfoSource::system(), clock) { }

    QCoro::Task<QString> currentDeviceId() override { co_return QString(deviceId); }
    QCoro::Task<DeviceSessionResult> beginSession() override { return begins.call(); }
    QCoro::Task<DeviceSessionResult> requestEmailCode() override { return emails.call(); }
    QCoro::Task<DeviceSessionResult> verifyCode(QString code, QString releaseDeviceId) override
    {
        // Recorded before the held call is made, so a test can read the arguments while the answer
        // is still pending. The same index in codes and releases belongs to the same call.
        codes.append(code);
        releases.append(releaseDeviceId);
        return verifies.call();
    }
    QCoro::Task<> releaseSession() override { co_return; }
    QCoro::Task<> removeDevice(QString id) override
    {
        removed.append(id);
        return removes.call();
    }
    QCoro::Task<> respondToApproval(QString requestId, bool approve) override
    {
        answers.append({requestId, approve});
        return responses.call();
    }
    ListenerRegistration watchSession(SessionCallback onSnapshot, ErrorCallback onError) override
    {
        // The registration shares ownership of the watch, so the flag it clears exists for as long
        // as the closure does. A closed watch keeps its place in sessionWatches.
        auto watch = std::make_shared<Watch>(Watch {std::move(onSnapshot), std::move(onError), true});
        sessionWatches.push_back(watch);
        return ListenerRegistration([watch] { watch->open = false; });
    }
    ListenerRegistration watchDevices(DevicesCallback onDevices, ErrorCallback onError) override
    {
        devicesCallback = std::move(onDevices);
        devicesError = std::move(onError);
        ++deviceWatches;
        // The closure uses this, so the gateway must still exist when it runs. deviceWatches
        // counts calls, not open watches, and does not go down here.
        return ListenerRegistration([this] { devicesCallback = {}; });
    }
    QCoro::Task<bool> wasRecentlyTrustedHere() override { return identity.wasRecentlyTrusted(uid); }
    QCoro::Task<> markTrustedHere() override
    {
        ++marks;
        return identity.markTrusted(uid);
    }

    // Sends a snapshot to every open session watch.
    void push(const DeviceSessionSnapshot &snapshot)
    {
        // Iterates over a copy because a callback may start another watch, and growing the vector
        // would invalidate the loop. Such a new watch misses this snapshot, while one closed by an
        // earlier callback is skipped.
        const auto watches = sessionWatches;
        for (const auto &watch : watches) {
            if (watch->open)
                watch->onSnapshot(snapshot);
        }
    }
    int openSessionWatches() const
    {
        int n = 0;
        for (const auto &watch : sessionWatches)
            n += watch->open ? 1 : 0;
        return n;
    }

    struct Watch {
        SessionCallback onSnapshot;
        ErrorCallback onError;
        bool open = true;
    };

    QString deviceId = QStringLiteral("this-device-0001");
    QString uid = QStringLiteral("u1");
    // Must stay declared before identity, which is constructed from it: members are initialised in
    // declaration order.
    InMemorySecureStore store;
    DeviceIdentityService identity;
    HeldCalls<DeviceSessionResult> begins;
    HeldCalls<DeviceSessionResult> emails;
    HeldCalls<DeviceSessionResult> verifies;
    HeldCalls<void> removes;
    HeldCalls<void> responses;
    QStringList codes;
    QStringList releases;
    QStringList removed;
    QList<QPair<QString, bool>> answers;
    std::vector<std::shared_ptr<Watch>> sessionWatches;
    DevicesCallback devicesCallback;
    ErrorCallback devicesError;
    int deviceWatches = 0;
    int marks = 0;
};

// Runs what the event loop has queued (the gate's start, dropped watches).
inline void pump()
{
    // Handling one event can queue another, hence several rounds; the count is fixed and does not
    // wait for the queue to be empty.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace tessaron::test
