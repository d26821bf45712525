// The device-session service of the QML tests: each answer is scripted from
// QML through the CannedDeviceSessions singleton (Tessaron.DeviceSessionsTest).
#include "core/di/providercontainer.h"
#include "features/device_sessions/devicesessiongatewayfactory.h"
#include "qmltestoverrides.h"

#include <QObject>
#include <QQmlEngine>
#include <QTimer>
#include <QVariantMap>

#include <coroutine>

namespace tessaron {
namespace {

// One script serves both the QML side and the gateways, so a change made from QML shows in the
// next call on any gateway.
struct Script {
    // "hold" (never answers), "answer" or "fail". Other features' pages
    // behind the gate find this device admitted; the gate's own tests reset.
    QString beginMode = QStringLiteral("answer");
    QVariantMap beginAnswer {{QStringLiteral("status"), QStringLiteral("active")}};
    QString failCode;
    QString failMessage;
    // Raw maps as written in QML; they become devices when a watch delivers them.
    QVariantList devices;
    bool devicesFail = false;
    bool devicesHeld = false;
    QString removeFailure; // the message a removal fails with; none: it succeeds
    QStringList removals;
    // 0 leaves the limit out of the snapshot.
    int maxDevices = 0;
    QStringList responses;
};

// The instance is created on first use, so it does not depend on the order in which static objects
// are set up.
Script &script()
{
    static Script instance;
    return instance;
}

// Answers come from the script as it stands when a call runs or a watch's timer fires, so QML has
// to set the script before the page acts.
class CannedGateway final : public DeviceSessionGateway {
public:
    QCoro::Task<QString> currentDeviceId() override { co_return QStringLiteral("this-device"); }
    // Begin, e-mail and verify share one scripted answer. A test that needs a different reply to
    // the code must change the script in between.
    QCoro::Task<DeviceSessionResult> beginSession() override { return answer(); }
    QCoro::Task<DeviceSessionResult> requestEmailCode() override { return answer(); }
    QCoro::Task<DeviceSessionResult> verifyCode(QString, QString) override { return answer(); }
    QCoro::Task<> releaseSession() override { co_return; }
    QCoro::Task<> removeDevice(QString deviceId) override
    {
        // Recorded before the failure is thrown, so removals() also lists attempts that were
        // refused.
        script().removals.append(deviceId);
        if (!script().removeFailure.isEmpty())
            throw DeviceSessionFailure(script().removeFailure, std::nullopt, QStringLiteral("failed-precondition"));
        co_return;
    }
    QCoro::Task<> respondToApproval(QString requestId, bool approve) override
    {
        // Stored as the id and the choice, such as r1:allow. The id "refused" is recorded too
        // before it fails.
        script().responses.append(requestId + (approve ? QStringLiteral(":allow") : QStringLiteral(":deny")));
        if (requestId == QLatin1String("refused"))
            throw DeviceSessionFailure(
                QStringLiteral("This request has expired."), std::nullopt, QStringLiteral("failed-precondition"));
        co_return;
    }
    ListenerRegistration watchSession(SessionCallback onSnapshot, ErrorCallback) override
    {
        // The timer and the registration share this flag. Ending the watch clears it, so a timer
        // that is already queued finds it false and calls nobody.
        auto alive = std::make_shared<bool>(true);
        // The zero timer delivers from the event loop, after this method has returned, so the
        // caller already holds its registration. A watch sends one snapshot and no more.
        QTimer::singleShot(0, [alive, onSnapshot] {
            if (!*alive)
                return;
            DeviceSessionSnapshot snapshot;
            snapshot.exists = true;
            snapshot.activeDeviceIds = {QStringLiteral("this-device")};
            if (script().maxDevices > 0)
                snapshot.maxDevices = script().maxDevices;
            onSnapshot(snapshot);
        });
        return ListenerRegistration([alive] { *alive = false; });
    }
    ListenerRegistration watchDevices(DevicesCallback onDevices, ErrorCallback onError) override
    {
        auto alive = std::make_shared<bool>(true);
        QTimer::singleShot(0, [alive, onDevices, onError] {
            // The script is read when the timer fires. There is no second try, so a held watch
            // stays silent even if the script changes later.
            if (!*alive || script().devicesHeld)
                return;
            if (script().devicesFail) {
                onError(std::make_exception_ptr(std::runtime_error("offline")));
                return;
            }
            QList<AccountDevice> devices;
            const QDateTime now = QDateTime::currentDateTimeUtc();
            for (const QVariant &entry : script().devices) {
                const QVariantMap map = entry.toMap();
                AccountDevice device = AccountDevice::fromMap(
                    map.value(QStringLiteral("id")).toString(), map, QStringLiteral("this-device"));
                // minutesAgo is set against the current time, so labels do not age with the test:
                // 90 gives 90 * 60 = 5400 seconds ago. Without it, the time read by fromMap
                // stands.
                if (map.contains(QStringLiteral("minutesAgo")))
                    device.lastSeenAt = now.addSecs(-60 * map.value(QStringLiteral("minutesAgo")).toLongLong());
                devices.append(device);
            }
            onDevices(devices);
        });
        return ListenerRegistration([alive] { *alive = false; });
    }
    // Not trusted, so a scripted failure leads to the error view and does not fail open.
    QCoro::Task<bool> wasRecentlyTrustedHere() override { co_return false; }
    QCoro::Task<> markTrustedHere() override { co_return; }

private:
    QCoro::Task<DeviceSessionResult> answer()
    {
        const Script s = script();
        if (s.beginMode == QLatin1String("answer"))
            co_return DeviceSessionResult::fromMap(s.beginAnswer);
        if (s.beginMode == QLatin1String("fail"))
            throw DeviceSessionFailure(s.failMessage, std::nullopt, s.failCode);
        // Held: never answers while the test looks.
        struct Never {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept { }
            void await_resume() const noexcept { }
        };
        Never never;
        co_await never;
        co_return DeviceSessionResult {};
    }
};

} // namespace

// Each method writes to the shared script and holds no state of its own, so the values outlive the
// QML object until reset().
class CannedDeviceSessions : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void reset()
    {
        script() = Script {};
        // A fresh script would admit the device; the gate's own tests need it to wait until they
        // script an answer.
        script().beginMode = QStringLiteral("hold");
    }
    // Works for calls made from now on. A call that is already held stays held, so the page has to
    // ask again.
    Q_INVOKABLE void answerBegin(const QVariantMap &answer)
    {
        script().beginMode = QStringLiteral("answer");
        script().beginAnswer = answer;
    }
    Q_INVOKABLE void failBegin(const QString &code, const QString &message)
    {
        script().beginMode = QStringLiteral("fail");
        script().failCode = code;
        script().failMessage = message;
    }
    Q_INVOKABLE void setDevices(const QVariantList &devices, int maxDevices)
    {
        script().devices = devices;
        script().maxDevices = maxDevices;
        // A list set after failDevices() is delivered again. The hold flag is left alone; reset()
        // clears it.
        script().devicesFail = false;
    }
    Q_INVOKABLE void failDevices() { script().devicesFail = true; }
    // The device list never arrives while the test looks.
    Q_INVOKABLE void holdDevices() { script().devicesHeld = true; }
    Q_INVOKABLE void failRemovals(const QString &message) { script().removeFailure = message; }
    Q_INVOKABLE QStringList removals() const { return script().removals; }
    Q_INVOKABLE QStringList responses() const { return script().responses; }
};

namespace {

// The initializer runs before main(), so the type is known when QML files import it. The engine
// owns the object that is returned.
const int registered = qmlRegisterSingletonType<CannedDeviceSessions>("Tessaron.DeviceSessionsTest", 1, 0,
    "CannedDeviceSessions", [](QQmlEngine *, QJSEngine *) -> QObject * { return new CannedDeviceSessions; });

// Replaces the factory in the test's container. Each call builds a new gateway, and all of them
// read the same script.
const test::QmlTestOverride cannedDeviceSessions([](ProviderContainer &container) {
    container.overrideWithValue<DeviceSessionGatewayFactory>(deviceSessionGatewayFactoryProvider,
        std::make_shared<DeviceSessionGatewayFactory>(
            [](ProviderContainer &) { return std::make_shared<CannedGateway>(); }));
});

} // namespace
} // namespace tessaron

#include "devicesessions_qmltest.moc"
