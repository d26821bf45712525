#pragma once

#include "features/device_sessions/deviceidentityservice.h"
#include "features/device_sessions/devicesessiongateway.h"

#include <QPointer>

#include <memory>
#include <optional>

namespace tessaron {

class Clock;
class FirebaseAuth;
class FirebaseFunctions;
class Firestore;
class ProviderContainer;
class SecureStore;

// The clients the service works through.
struct DeviceSessionClients {
    std::shared_ptr<FirebaseFunctions> functions;
    std::shared_ptr<Firestore> firestore;
    std::shared_ptr<FirebaseAuth> auth;
    std::shared_ptr<SecureStore> settingsStore; // the installation id and the trust marker
    std::shared_ptr<Clock> clock;
    DeviceInfoSource info;
};

// The device-session service over the callable functions and the documents
// "device_sessions/{uid}" and "users/{uid}/devices". Cheap to make: each
// user (gate, prewarm, sign-out, devices page, approval sheet) makes its own;
// they share only the stored installation id and trust marker. The device's metadata is read
// once per instance.
class FirebaseDeviceSessionRepository final : public DeviceSessionGateway {
public:
    // The default app's clients from the container, taken on first use (a
    // client that is not configured fails that operation, not construction).
    explicit FirebaseDeviceSessionRepository(ProviderContainer &container);
    explicit FirebaseDeviceSessionRepository(DeviceSessionClients clients);
    ~FirebaseDeviceSessionRepository() override;

    QCoro::Task<QString> currentDeviceId() override;
    QCoro::Task<DeviceSessionResult> beginSession() override;
    QCoro::Task<DeviceSessionResult> requestEmailCode() override;
    QCoro::Task<DeviceSessionResult> verifyCode(QString code, QString releaseDeviceId = {}) override;
    // "release_device_session" with this device's id.
    QCoro::Task<> releaseSession() override;
    QCoro::Task<> removeDevice(QString deviceId) override;
    QCoro::Task<> respondToApproval(QString requestId, bool approve) override;
    ListenerRegistration watchSession(SessionCallback onSnapshot, ErrorCallback onError) override;
    ListenerRegistration watchDevices(DevicesCallback onDevices, ErrorCallback onError) override;
    QCoro::Task<bool> wasRecentlyTrustedHere() override;
    QCoro::Task<> markTrustedHere() override;

    // The answer map of a callable: string keys kept, others turned to text;
    // anything else than a map fails with DeviceSessionFailure.
    static QVariantMap resultMap(const QVariant &result);

private:
    struct State;
    State &state();
    QCoro::Task<DeviceMetadata> currentMetadata();
    QCoro::Task<QVariantMap> payload();
    QCoro::Task<QVariant> call(QString name, QVariantMap args);
    QString requireUid();
    std::optional<QString> signedInUid();

    QPointer<ProviderContainer> m_container;
    std::shared_ptr<State> m_state;
};

} // namespace tessaron
