#pragma once

#include "features/device_sessions/devicesessiontypes.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <coroutine>
#include <memory>
#include <optional>
#include <vector>

#include <qcoroqmltask.h>
#include <qcorotask.h>

class QJSEngine;
class QQmlEngine;

namespace tessaron {

class DeviceSessionGateway;
class ProviderContainer;

// One warm-up begin call: any number of waiters get its answer, or none when
// it failed in any way. Never fails.
class DeviceSessionPrewarm {
public:
    bool isFinished() const { return m_finished; }
    const std::optional<DeviceSessionResult> &result() const { return m_result; }
    QCoro::Task<std::optional<DeviceSessionResult>> wait();

    // Test and gate use: answers every waiter.
    void finish(std::optional<DeviceSessionResult> result);

private:
    struct Awaiter;
    bool m_finished = false;
    std::optional<DeviceSessionResult> m_result;
    std::vector<std::coroutine_handle<>> m_waiters;
};

// The memory every device-session gate of the process shares: the last
// challenge (a code or approval answer) and the splash's warm-up. Used on
// the UI thread only.
class DeviceSessionGate {
public:
    // Starts one begin call through a new service made from the container;
    // every later call returns the same warm-up until a gate takes it.
    static std::shared_ptr<DeviceSessionPrewarm> prewarm(ProviderContainer &container);
    // The same over a given service (tests).
    static std::shared_ptr<DeviceSessionPrewarm> prewarm(std::shared_ptr<DeviceSessionGateway> gateway);

    // Sign-out's first step: forgets the last challenge and the warm-up (a
    // warm-up still running is not taken by any gate afterwards).
    static void forget();

    // What the gates read and write.
    static bool prewarmPending();
    static const std::optional<DeviceSessionResult> &lastChallenge();
    static void setLastChallenge(std::optional<DeviceSessionResult> challenge);
    static void setPrewarmInFlight(bool inFlight);
    // The warm-up's answer for a gate, or nothing when there is no warm-up.
    // A gate that took a running one clears the stored answer when it arrives.
    static std::shared_ptr<DeviceSessionPrewarm> takePrewarm();
    static void clearPrewarmResult();
};

// QML: DeviceSessionGateMemory.prewarm(3000).then(answered => ...) and
// DeviceSessionGateMemory.forget().
class DeviceSessionGateMemory : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit DeviceSessionGateMemory(ProviderContainer *container, QObject *parent = nullptr);
    static DeviceSessionGateMemory *create(QQmlEngine *engine, QJSEngine *);

    // Starts (or joins) the warm-up and completes with true when it answered
    // within waitLimitMs, false otherwise; never fails. The warm-up goes on
    // after the limit.
    Q_INVOKABLE QCoro::QmlTask prewarm(int waitLimitMs);
    Q_INVOKABLE void forget();

private:
    ProviderContainer *m_container;
};

} // namespace tessaron
