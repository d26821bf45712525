#pragma once

#include "core/firebase/listenerregistration.h"
#include "features/device_sessions/devicesessiontypes.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <exception>
#include <memory>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

class Clock;
class ClockTimer;
class DeviceSessionGateway;
class ProviderContainer;

// The device-session gate's state machine: admits this device to the screen
// behind it while it holds one of the account's slots, and otherwise leads
// the user through a code, the choice of a device to sign out or approval
// from another device. Every change is made only while the gate is on
// screen; the shared memory (DeviceSessionGate) outlives it.
class DeviceSessionGateController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString stage READ stageName NOTIFY changed)
    Q_PROPERTY(bool showsScreen READ showsScreen NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(int resendSecondsLeft READ resendSecondsLeft NOTIFY changed)
    Q_PROPERTY(int approvalSecondsLeft READ approvalSecondsLeft NOTIFY changed)
    Q_PROPERTY(int approvalTotalSeconds READ approvalTotalSeconds NOTIFY changed)
    Q_PROPERTY(QString approvalCountdownLabel READ approvalCountdownLabel NOTIFY changed)
    Q_PROPERTY(bool approvalDenied READ approvalDenied NOTIFY changed)
    Q_PROPERTY(QString releaseDeviceId READ releaseDeviceId NOTIFY changed)
    Q_PROPERTY(bool codeResent READ codeResent NOTIFY changed)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged)
    Q_PROPERTY(QString maskedEmail READ maskedEmail NOTIFY changed)
    Q_PROPERTY(bool challengeRequiresCode READ challengeRequiresCode NOTIFY changed)
    // The devices of the last challenge: deviceId, name, platform, lastSeenLabel.
    Q_PROPERTY(QVariantList challengeDevices READ challengeDevices NOTIFY changed)

public:
    enum class Stage { settling, loading, verification, deviceFull, awaitingApproval, active, signedOut, error };

    explicit DeviceSessionGateController(QObject *parent = nullptr);
    // Tests: over a given service and clock, started at once.
    DeviceSessionGateController(std::shared_ptr<DeviceSessionGateway> gateway, Clock &clock, QObject *parent = nullptr);
    ~DeviceSessionGateController() override;

    void classBegin() override { }
    void componentComplete() override;

    Stage stage() const { return m_stage; }
    QString stageName() const;
    bool showsScreen() const { return m_stage == Stage::active || m_stage == Stage::settling; }
    const QString &errorText() const { return m_errorText; }
    bool busy() const { return m_busy; }
    int resendSecondsLeft() const { return m_resendSecondsLeft; }
    int approvalSecondsLeft() const { return m_approvalSecondsLeft; }
    int approvalTotalSeconds() const { return m_approvalTotalSeconds; }
    QString approvalCountdownLabel() const;
    bool approvalDenied() const { return m_approvalDenied; }
    const QString &releaseDeviceId() const { return m_releaseDeviceId; }
    bool codeResent() const { return m_codeResent; }
    const QString &code() const { return m_code; }
    void setCode(const QString &code);
    QString maskedEmail() const;
    bool challengeRequiresCode() const;
    QVariantList challengeDevices() const;
    const QString &deviceId() const { return m_deviceId; }
    std::shared_ptr<DeviceSessionGateway> gateway() const { return m_gateway; }

    // The gate operations the views call.
    Q_INVOKABLE void begin();
    Q_INVOKABLE void verify();
    Q_INVOKABLE void requestEmail();
    Q_INVOKABLE void continueFromPick();
    Q_INVOKABLE void useEmailInstead();
    Q_INVOKABLE void backToApproval();
    Q_INVOKABLE void signOut();
    Q_INVOKABLE void pickDevice(const QString &deviceId);
    // The component of a registered page (the screen behind the gate).
    Q_INVOKABLE QUrl pageUrl(const QString &pageName) const;
    // The device id of the default pick: a device never seen counts as the
    // oldest; on equal times the earlier one in the list wins.
    static QString leastRecentlyUsedId(const QList<SlotDevice> &devices);

Q_SIGNALS:
    void changed();
    void codeChanged();
    // A neutral snack bar.
    void snackBarRequested(const QString &message);
    // Another device asks to be let in.
    void approvalRequested(const QString &deviceName, const QString &requestId);
    // The sign-out flow, without its confirmation.
    void signOutRequested();

private:
    void start();
    QCoro::Task<> runBegin();
    QCoro::Task<> runVerify();
    QCoro::Task<> runRequestEmail();
    QCoro::Task<> failBegin(std::exception_ptr error);
    void activate();
    void onSessionSnapshot(const DeviceSessionSnapshot &snapshot);
    void onApprovalSnapshot(const DeviceSessionSnapshot &snapshot);
    void maybePromptApproval(const DeviceSessionSnapshot &snapshot);
    void watchForApproval();
    void startResendTimer(qint64 seconds);
    void startApprovalCountdown(qint64 seconds);
    void stopSessionWatch();
    void stopApprovalWatch();
    void applyChallengeNeedingCode(const DeviceSessionResult &answer);

    ProviderContainer *m_container = nullptr;
    std::shared_ptr<Clock> m_clockHolder;
    Clock *m_clock = nullptr;
    std::shared_ptr<DeviceSessionGateway> m_gateway;
    ListenerRegistration m_sessionWatch;
    ListenerRegistration m_approvalWatch;
    std::unique_ptr<ClockTimer> m_resendTimer;
    std::unique_ptr<ClockTimer> m_approvalTimer;
    QString m_deviceId;
    int m_approvalSecondsLeft = 0;
    int m_approvalTotalSeconds = 0;
    bool m_approvalDenied = false;
    QString m_releaseDeviceId;
    QString m_promptedRequestId;
    bool m_codeResent = false;
    Stage m_stage = Stage::loading;
    QString m_errorText;
    bool m_busy = false;
    int m_resendSecondsLeft = 0;
    QString m_code;
    bool m_started = false;
};

} // namespace tessaron
