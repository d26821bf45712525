/*
 * Runs the gate a device passes before its session counts as active, and publishes the current
 * stage to QML. begin() asks the gateway for a session, or takes the answer of a prewarm call, and
 * the result leads to activation, to waiting for another device's approval, to an emailed code, or
 * to an error. The last challenge lives in DeviceSessionGate, not in the controller, so a new
 * controller can resume from it. After activation a session watch looks for the device being
 * dropped and for approval requests from other devices. Coroutines guard themselves with a
 * QPointer, since the controller can be destroyed during an await.
 */
#include "features/device_sessions/devicesessiongatecontroller.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/base/detached.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/routers/pageregistry.h"
#include "core/routers/routerproviders.h"
#include "core/state/latestcall.h"
#include "core/storage/securestore.h"
#include "features/device_sessions/devicesessiongatememory.h"
#include "features/device_sessions/devicesessiongateway.h"
#include "features/device_sessions/devicesessiongatewayfactory.h"

#include <QPointer>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTimer>
#include <QtQml/qqmlinfo.h>

namespace tessaron {

namespace {

const QString DefaultFailure = QString::fromLatin1(DeviceSessionFailure::DefaultMessage);
constexpr qint64 DefaultApprovalSeconds = 300;

// The failure as the gate reads it: a device-session failure, or any other error.
struct FailureView {
    bool isDeviceSessionFailure = false;
    QString message;
    std::optional<QString> code;
    // Zero when the failure names no waiting time.
    qint64 retrySeconds = 0;
    // What the log says: the message and the code, or the other error's own text.
    QString logged;
};

// Rethrows the stored exception to sort it by type. Errors other than a device-session failure
// show the user the default message, and their detail goes to the log alone.
FailureView view(const std::exception_ptr &error)
{
    FailureView out;
    try {
        std::rethrow_exception(error);
    } catch (const DeviceSessionFailure &failure) {
        out.isDeviceSessionFailure = true;
        out.message = failure.message();
        out.code = failure.code();
        out.retrySeconds = failure.retryAfter() ? failure.retryAfter()->count() : 0;
        out.logged
            = failure.code() ? QStringLiteral("%1 (%2)").arg(failure.message(), *failure.code()) : failure.message();
    } catch (const SecureStoreException &failure) {
        out.message = DefaultFailure;
        out.logged = failure.message();
    } catch (...) {
        out.message = DefaultFailure;
        out.logged = safeErrorMessage(std::current_exception());
    }
    return out;
}

// Says whether a failure may be passing, which failBegin() needs before it considers earlier
// trust. Errors that are not device-session failures count as transient; a device-session failure
// without a code does not.
bool isTransient(const FailureView &failure)
{
    if (!failure.isDeviceSessionFailure)
        return true;
    static const QStringList transientCodes {QStringLiteral("unavailable"), QStringLiteral("deadline-exceeded"),
        QStringLiteral("internal"), QStringLiteral("unknown")};
    return failure.code && transientCodes.contains(*failure.code);
}

// Drops a registration after the callback that asked for it has returned.
void dropLater(ListenerRegistration registration)
{
    // The shared pointer keeps the registration alive until the event loop runs the timer.
    // Removing it at once could destroy the callback that is still executing.
    auto held = std::make_shared<ListenerRegistration>(std::move(registration));
    QTimer::singleShot(0, [held] { held->remove(); });
}

} // namespace

DeviceSessionGateController::DeviceSessionGateController(QObject *parent) : QObject(parent)
{
    // A prewarm call under way gives the settling stage, which runBegin() keeps for as long as
    // that call is pending.
    m_stage = DeviceSessionGate::prewarmPending() ? Stage::settling : Stage::loading;
}

DeviceSessionGateController::DeviceSessionGateController(
    std::shared_ptr<DeviceSessionGateway> gateway, Clock &clock, QObject *parent)
    : QObject(parent), m_clock(&clock), m_gateway(std::move(gateway))
{
    m_stage = DeviceSessionGate::prewarmPending() ? Stage::settling : Stage::loading;
    start();
}

DeviceSessionGateController::~DeviceSessionGateController()
{
    // Removed directly, not through dropLater(), because the registrations must end with the
    // controller.
    m_sessionWatch.remove();
    m_approvalWatch.remove();
    // The timer callbacks capture this without a guard, so the timers must not outlive the
    // controller.
    m_resendTimer.reset();
    m_approvalTimer.reset();
}

// QML path: the engine, and with it the container, is looked up here because the parent-only
// constructor has neither. Without a container the gate does not start.
void DeviceSessionGateController::componentComplete()
{
    m_container = ProviderWatchBase::container(qmlEngine(this));
    if (!m_container) {
        qmlWarning(this) << "no provider container for this engine";
        return;
    }
    // m_clock is a plain pointer, so the holder has to stay a member for as long as the clock is
    // used.
    m_clockHolder = m_container->read(clockProvider);
    m_clock = m_clockHolder.get();
    try {
        // If this throws, m_gateway stays null and start() returns without marking the gate as
        // started.
        m_gateway = makeDeviceSessionGateway(*m_container);
    } catch (...) {
        AppLogger::w(QStringLiteral("Device session service unavailable"), safeErrorMessage(std::current_exception()));
    }
    start();
}

void DeviceSessionGateController::start()
{
    if (m_started || !m_gateway)
        return;
    m_started = true;
    // Queued, so begin() runs after the constructor or componentComplete() has returned and its
    // first changed() reaches handlers connected in the meantime.
    QMetaObject::invokeMethod(this, &DeviceSessionGateController::begin, Qt::QueuedConnection);
}

QString DeviceSessionGateController::stageName() const
{
    switch (m_stage) {
    case Stage::settling: return QStringLiteral("settling");
    case Stage::loading: return QStringLiteral("loading");
    case Stage::verification: return QStringLiteral("verification");
    case Stage::deviceFull: return QStringLiteral("deviceFull");
    case Stage::awaitingApproval: return QStringLiteral("awaitingApproval");
    case Stage::active: return QStringLiteral("active");
    case Stage::signedOut: return QStringLiteral("signedOut");
    case Stage::error: return QStringLiteral("error");
    }
    return {};
}

// Minutes and padded seconds: 125 gives "2:05", 9 gives "0:09", and a negative value gives "0:00".
QString DeviceSessionGateController::approvalCountdownLabel() const
{
    const int seconds = std::max(0, m_approvalSecondsLeft);
    return QString::number(seconds / 60) + QLatin1Char(':')
        + QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void DeviceSessionGateController::setCode(const QString &code)
{
    if (code == m_code)
        return;
    m_code = code;
    emit codeChanged();
    // Editing the code clears the old error. For that reason runVerify() resets the code before it
    // sets a new error text.
    if (!m_errorText.isEmpty()) {
        m_errorText.clear();
        emit changed();
    }
}

QString DeviceSessionGateController::maskedEmail() const
{
    const auto &challenge = DeviceSessionGate::lastChallenge();
    return challenge && challenge->maskedEmail ? *challenge->maskedEmail : QString();
}

bool DeviceSessionGateController::challengeRequiresCode() const
{
    const auto &challenge = DeviceSessionGate::lastChallenge();
    return challenge && challenge->requiresOtp;
}

QVariantList DeviceSessionGateController::challengeDevices() const
{
    QVariantList out;
    const auto &challenge = DeviceSessionGate::lastChallenge();
    if (!challenge)
        return out;
    // One instant is used for the whole list, so the labels are consistent with each other.
    const QDateTime now = m_clock ? m_clock->now() : QDateTime::currentDateTimeUtc();
    for (const SlotDevice &device : challenge->devices) {
        out.append(QVariantMap {{QStringLiteral("deviceId"), device.deviceId}, {QStringLiteral("name"), device.name},
            {QStringLiteral("platform"), device.platform},
            {QStringLiteral("lastSeenLabel"), device.lastSeenLabel(now)}});
    }
    return out;
}

QUrl DeviceSessionGateController::pageUrl(const QString &pageName) const
{
    if (!m_container)
        return {};
    return m_container->read(pageRegistryProvider)->url(pageName);
}

// A device with no last-seen time beats one that has it, and the first such device stays the pick.
// Times 10, 4, 4 pick the second device, since a tie keeps the earlier entry; times 10, none, 4
// pick the one without a time. An empty list gives an empty id.
QString DeviceSessionGateController::leastRecentlyUsedId(const QList<SlotDevice> &devices)
{
    if (devices.isEmpty())
        return {};
    const SlotDevice *pick = &devices.first();
    for (const SlotDevice &device : devices) {
        if (pick->lastSeenAt && (!device.lastSeenAt || *device.lastSeenAt < *pick->lastSeenAt))
            pick = &device;
    }
    return pick->deviceId;
}

void DeviceSessionGateController::begin()
{
    if (m_gateway)
        startDetached(runBegin());
}

QCoro::Task<> DeviceSessionGateController::runBegin()
{
    QPointer<DeviceSessionGateController> self(this);
    // A local copy keeps the gateway alive through the awaits, even if the controller and its
    // member go away.
    auto gateway = m_gateway;
    const auto &challenge = DeviceSessionGate::lastChallenge();
    // A remembered challenge puts its own stage on screen while the gateway is asked again;
    // approval wins over the code. Without one, settling is kept only if the prewarm is still
    // pending.
    if (challenge && challenge->requiresApproval)
        m_stage = Stage::awaitingApproval;
    else if (challenge)
        m_stage = Stage::verification;
    else if (!(m_stage == Stage::settling && DeviceSessionGate::prewarmPending()))
        m_stage = Stage::loading;
    m_errorText.clear();
    m_approvalDenied = false;
    emit changed();

    std::exception_ptr failure;
    std::optional<DeviceSessionResult> answer;
    try {
        // Fetched once per controller. Both snapshot handlers ignore their input while the id is
        // empty, so it has to be known before any watch starts.
        if (m_deviceId.isEmpty()) {
            const QString id = co_await gateway->currentDeviceId();
            if (!self)
                co_return;
            m_deviceId = id;
        }
        if (auto warm = DeviceSessionGate::takePrewarm()) {
            // Read before the wait, because afterwards the call is finished in either case. The
            // stored prewarm result is cleared only if the call was still running here.
            const bool running = !warm->isFinished();
            answer = co_await warm->wait();
            if (running)
                DeviceSessionGate::clearPrewarmResult();
        }
        if (!answer)
            answer = co_await gateway->beginSession();
    } catch (...) {
        // co_await is not allowed inside a catch block, so the exception is kept and handled
        // below.
        failure = std::current_exception();
    }
    if (failure) {
        // Done before the self test, so the shared flag is reset even if this controller is gone.
        DeviceSessionGate::setPrewarmInFlight(false);
        if (self)
            co_await failBegin(failure);
        co_return;
    }
    if (!self)
        co_return;
    DeviceSessionGate::setPrewarmInFlight(false);
    // The order matters: an active answer wins over approval, and approval over the code. An
    // answer that is none of these ends as a default failure.
    if (answer->isActive()) {
        activate();
        co_return;
    }
    if (answer->requiresApproval) {
        // Stored before changed() goes out, because the challenge getters read it from
        // DeviceSessionGate when QML asks again.
        DeviceSessionGate::setLastChallenge(*answer);
        m_stage = Stage::awaitingApproval;
        emit changed();
        startApprovalCountdown(answer->expiresIn.count());
        watchForApproval();
        co_return;
    }
    if (answer->requiresOtp) {
        applyChallengeNeedingCode(*answer);
        co_return;
    }
    co_await failBegin(std::make_exception_ptr(DeviceSessionFailure()));
}

void DeviceSessionGateController::applyChallengeNeedingCode(const DeviceSessionResult &answer)
{
    DeviceSessionGate::setLastChallenge(answer);
    // A device the user has already picked survives a repeated challenge; the suggestion fills an
    // empty choice only.
    if (m_releaseDeviceId.isEmpty())
        m_releaseDeviceId = leastRecentlyUsedId(answer.devices);
    // Listed devices mean one has to be chosen for release first; without a list the code can be
    // entered at once.
    m_stage = answer.devices.isEmpty() ? Stage::verification : Stage::deviceFull;
    emit changed();
    startResendTimer(answer.resendAfter.count());
    if (answer.reusedCode) {
        // Whole minutes, rounded down: 119 seconds reads "1 more minute", 600 reads "10 more
        // minutes", and 59 gives the sentence without a time.
        const qint64 minutes = answer.expiresIn.count() / 60;
        if (minutes < 1)
            emit snackBarRequested(QStringLiteral("Use the code we already sent you."));
        else
            emit snackBarRequested(QStringLiteral("Use the code we already sent. It works for ")
                + QString::number(minutes) + QStringLiteral(" more ")
                + (minutes == 1 ? QStringLiteral("minute") : QStringLiteral("minutes")) + QLatin1Char('.'));
    }
}

// Handles a failed begin: admits the device on earlier trust if the conditions below hold, and
// otherwise shows the code stage or the error stage.
QCoro::Task<> DeviceSessionGateController::failBegin(std::exception_ptr error)
{
    DeviceSessionGate::setPrewarmInFlight(false);
    QPointer<DeviceSessionGateController> self(this);
    auto gateway = m_gateway;
    const FailureView failure = view(error);
    const qint64 retry = failure.retrySeconds > 0 ? failure.retrySeconds : 0;
    const bool hasChallenge = DeviceSessionGate::lastChallenge().has_value();
    // With a challenge on screen and a waiting time given, the resend countdown tells the user
    // enough and the error text stays empty.
    const bool quiet = hasChallenge && retry >= 1;
    // Earlier trust counts only when no challenge is remembered and the failure may be passing.
    // Code "unavailable" on a recently trusted device leads to activate(); a code outside the
    // transient list leads to the error stage.
    if (!hasChallenge && isTransient(failure)) {
        const bool trusted = co_await gateway->wasRecentlyTrustedHere();
        if (!self)
            co_return;
        if (trusted) {
            AppLogger::w(QStringLiteral("Device gate failed open on a trusted device"), safeErrorMessage(error));
            activate();
            co_return;
        }
    }
    AppLogger::w(QStringLiteral("Device gate could not admit this device"), failure.logged);
    // Read afresh, not taken from hasChallenge, since the shared challenge may have changed during
    // the await.
    m_stage = DeviceSessionGate::lastChallenge() ? Stage::verification : Stage::error;
    m_errorText = quiet ? QString() : failure.message;
    emit changed();
    if (retry > 0)
        startResendTimer(retry);
}

// The common end of every successful path. It clears what the challenge left behind, records the
// trust and starts watching the session.
void DeviceSessionGateController::activate()
{
    // Set before the watch starts, because onSessionSnapshot() ignores snapshots in any other
    // stage.
    m_stage = Stage::active;
    DeviceSessionGate::setLastChallenge(std::nullopt);
    m_errorText.clear();
    m_busy = false;
    m_releaseDeviceId.clear();
    m_approvalDenied = false;
    emit changed();
    m_approvalTimer.reset();
    auto gateway = m_gateway;
    // The gateway is a parameter, not a capture: parameters are copied into the coroutine frame,
    // while captures would die with this temporary lambda at the first suspension. A failed write
    // is logged and does not undo the activation.
    startDetached([](std::shared_ptr<DeviceSessionGateway> gateway) -> QCoro::Task<> {
        try {
            co_await gateway->markTrustedHere();
        } catch (...) {
            AppLogger::w(QStringLiteral("Trust marker write failed"), safeErrorMessage(std::current_exception()));
        }
    }(gateway));
    stopSessionWatch();
    QPointer<DeviceSessionGateController> self(this);
    // The callback holds a guarded pointer, so a snapshot that arrives after the controller is
    // gone does nothing.
    m_sessionWatch = gateway->watchSession(
        [self](const DeviceSessionSnapshot &snapshot) {
            if (self)
                self->onSessionSnapshot(snapshot);
        },
        [](const std::exception_ptr &error) {
            AppLogger::w(QStringLiteral("Device session stream error"), safeErrorMessage(error));
        });
}

void DeviceSessionGateController::onSessionSnapshot(const DeviceSessionSnapshot &snapshot)
{
    // A cached snapshot may predate this device's admission, and acting on it could sign out a
    // device that was just activated.
    if (m_deviceId.isEmpty() || m_stage != Stage::active || snapshot.isFromCache)
        return;
    if (snapshot.isDeviceActive(m_deviceId)) {
        maybePromptApproval(snapshot);
        return;
    }
    // This runs inside the watch's own callback, so the stop goes through dropLater().
    stopSessionWatch();
    m_stage = Stage::signedOut;
    emit changed();
}

void DeviceSessionGateController::maybePromptApproval(const DeviceSessionSnapshot &snapshot)
{
    if (!snapshot.pendingRequest)
        return;
    const PendingApprovalRequest &request = *snapshot.pendingRequest;
    // Skips requests that are no longer pending, this device's own, those without an id, and the
    // one last prompted.
    if (!request.isPending(m_clock->now()) || request.deviceId == m_deviceId || request.requestId.isEmpty()
        || request.requestId == m_promptedRequestId)
        return;
    // Remembered before the signal, so further snapshots carrying the same request do not prompt
    // again.
    m_promptedRequestId = request.requestId;
    emit approvalRequested(request.deviceName, request.requestId);
}

void DeviceSessionGateController::watchForApproval()
{
    stopApprovalWatch();
    QPointer<DeviceSessionGateController> self(this);
    m_approvalWatch = m_gateway->watchSession(
        [self](const DeviceSessionSnapshot &snapshot) {
            if (self)
                self->onApprovalSnapshot(snapshot);
        },
        [](const std::exception_ptr &error) {
            AppLogger::w(QStringLiteral("Device approval stream error"), safeErrorMessage(error));
        });
}

void DeviceSessionGateController::onApprovalSnapshot(const DeviceSessionSnapshot &snapshot)
{
    if (m_deviceId.isEmpty() || m_stage != Stage::awaitingApproval || snapshot.isFromCache)
        return;
    // Approval shows as this device being listed as active; no separate approved state is read.
    if (snapshot.isDeviceActive(m_deviceId)) {
        stopApprovalWatch();
        activate();
        return;
    }
    const auto &request = snapshot.pendingRequest;
    // Reacts once, and only to a denial of this device's own request.
    if (!request || request->deviceId != m_deviceId || !request->isDenied() || m_approvalDenied)
        return;
    // The stage and the watch stay as they are after a denial, so a later approval still reaches
    // activate().
    m_approvalTimer.reset();
    m_approvalDenied = true;
    m_approvalSecondsLeft = 0;
    emit changed();
}

void DeviceSessionGateController::stopSessionWatch()
{
    // The test avoids queueing a removal for an empty registration. Moving it out frees the member
    // for a new watch straight away.
    if (m_sessionWatch.isActive())
        dropLater(std::move(m_sessionWatch));
}

void DeviceSessionGateController::stopApprovalWatch()
{
    if (m_approvalWatch.isActive())
        dropLater(std::move(m_approvalWatch));
}

// Replaces any running countdown. From 3 the value goes 2, 1, 0 and the third tick stops the
// timer; zero or less sets 0 and starts none.
void DeviceSessionGateController::startResendTimer(qint64 seconds)
{
    m_resendTimer.reset();
    m_resendSecondsLeft = int(std::max<qint64>(0, seconds));
    emit changed();
    if (seconds <= 0)
        return;
    m_resendTimer = m_clock->repeating(std::chrono::seconds(1), [this] {
        if (m_resendSecondsLeft <= 1) {
            m_resendSecondsLeft = 0;
            emit changed();
            // Comes last, since it lets go of the timer whose callback is running.
            m_resendTimer.reset();
            return;
        }
        --m_resendSecondsLeft;
        emit changed();
    });
}

// Counts down like the resend timer, while the total keeps the starting value so that progress can
// be worked out from the two. Reaching zero stops the timer but leaves the stage alone.
void DeviceSessionGateController::startApprovalCountdown(qint64 seconds)
{
    m_approvalTimer.reset();
    const int total = seconds < 1 ? 0 : int(seconds);
    m_approvalSecondsLeft = total;
    m_approvalTotalSeconds = total;
    emit changed();
    if (total <= 0)
        return;
    m_approvalTimer = m_clock->repeating(std::chrono::seconds(1), [this] {
        if (m_approvalSecondsLeft <= 1) {
            m_approvalSecondsLeft = 0;
            emit changed();
            m_approvalTimer.reset();
            return;
        }
        --m_approvalSecondsLeft;
        emit changed();
    });
}

void DeviceSessionGateController::verify()
{
    if (m_gateway)
        startDetached(runVerify());
}

QCoro::Task<> DeviceSessionGateController::runVerify()
{
    static const QRegularExpression sixDigits(QStringLiteral("^[0-9]{6}$"));
    const QString code = m_code.trimmed();
    // Checked after trimming and before the gateway is called, so " 123456 " passes and "12345"
    // costs no request.
    if (!sixDigits.match(code).hasMatch()) {
        m_errorText = QStringLiteral("Enter the six-digit code from your email.");
        emit changed();
        co_return;
    }
    // Blocks pickDevice() while the code is checked. activate() clears it on success, the end of
    // this method on failure.
    m_busy = true;
    m_errorText.clear();
    emit changed();
    QPointer<DeviceSessionGateController> self(this);
    auto gateway = m_gateway;
    QString message;
    try {
        const DeviceSessionResult answer = co_await gateway->verifyCode(code, m_releaseDeviceId);
        if (!self)
            co_return;
        if (answer.isActive()) {
            activate();
            co_return;
        }
        // An answer that came back without an active session is treated like a failed check.
        message = DefaultFailure;
    } catch (...) {
        message = view(std::current_exception()).message;
    }
    if (!self)
        co_return;
    // Must precede the error text, because setCode() clears any error it finds.
    setCode(QString());
    m_busy = false;
    m_errorText = message;
    emit changed();
}

void DeviceSessionGateController::requestEmail()
{
    if (m_gateway)
        startDetached(runRequestEmail());
}

QCoro::Task<> DeviceSessionGateController::runRequestEmail()
{
    const auto &before = DeviceSessionGate::lastChallenge();
    // Copied to a bool before the await: the reference points at shared state, which may be
    // replaced meanwhile.
    const bool hadCode = before && before->requiresOtp;
    m_stage = Stage::loading;
    m_errorText.clear();
    emit changed();
    QPointer<DeviceSessionGateController> self(this);
    auto gateway = m_gateway;
    std::exception_ptr error;
    try {
        const DeviceSessionResult answer = co_await gateway->requestEmailCode();
        if (!self)
            co_return;
        if (answer.isActive()) {
            activate();
            co_return;
        }
        DeviceSessionGate::setLastChallenge(answer);
        m_stage = Stage::verification;
        // Marks a resend only if an earlier challenge already had a code; a first email does not
        // count.
        if (hadCode)
            m_codeResent = true;
        emit changed();
        startResendTimer(answer.resendAfter.count());
        co_return;
    } catch (...) {
        error = std::current_exception();
    }
    if (!self)
        co_return;
    const FailureView failure = view(error);
    const auto &challenge = DeviceSessionGate::lastChallenge();
    // Goes back to a stage that fits what is known: code entry if a code existed, the device list
    // if there is one, else the approval wait.
    m_stage = hadCode                                  ? Stage::verification
        : (challenge && !challenge->devices.isEmpty()) ? Stage::deviceFull
                                                       : Stage::awaitingApproval;
    m_errorText = failure.message;
    emit changed();
    if (failure.isDeviceSessionFailure && failure.retrySeconds >= 1)
        startResendTimer(failure.retrySeconds);
}

void DeviceSessionGateController::continueFromPick()
{
    // A code has already been asked for, so this goes straight to entering it without requesting
    // another email.
    if (challengeRequiresCode()) {
        m_stage = Stage::verification;
        m_errorText.clear();
        emit changed();
        return;
    }
    requestEmail();
}

void DeviceSessionGateController::useEmailInstead()
{
    // Stopped first, so the approval countdown does not run on behind the email path.
    stopApprovalWatch();
    m_approvalTimer.reset();
    const auto &challenge = DeviceSessionGate::lastChallenge();
    // With a device list the user chooses first, and continueFromPick() requests the email if one
    // is needed.
    if (challenge && !challenge->devices.isEmpty()) {
        if (m_releaseDeviceId.isEmpty())
            m_releaseDeviceId = leastRecentlyUsedId(challenge->devices);
        m_stage = Stage::deviceFull;
        m_errorText.clear();
        emit changed();
        return;
    }
    requestEmail();
}

void DeviceSessionGateController::backToApproval()
{
    m_stage = Stage::awaitingApproval;
    m_approvalDenied = false;
    m_errorText.clear();
    emit changed();
    const auto &challenge = DeviceSessionGate::lastChallenge();
    // A remembered duration of at least one second is used as it is, so 450 shows "7:30";
    // otherwise the default of 300 shows "5:00".
    const qint64 seconds
        = challenge && challenge->expiresIn.count() >= 1 ? challenge->expiresIn.count() : DefaultApprovalSeconds;
    startApprovalCountdown(seconds);
    watchForApproval();
}

void DeviceSessionGateController::signOut()
{
    // Dropped so that the next gate does not open on this account's challenge. The sign-out itself
    // is left to whoever handles the signal.
    DeviceSessionGate::setLastChallenge(std::nullopt);
    emit signOutRequested();
}

void DeviceSessionGateController::pickDevice(const QString &deviceId)
{
    // The choice is fixed while busy, so the selection shown stays the one sent with the code.
    if (m_busy || deviceId == m_releaseDeviceId)
        return;
    m_releaseDeviceId = deviceId;
    emit changed();
}

} // namespace tessaron

#include "moc_devicesessiongatecontroller.cpp"
