/*
 * Drives the device gate with scripted gateway calls and a hand-moved clock, then checks its
 * stage, texts, timers and signals. A typical test opens a gate, which puts one begin call in the
 * fake gateway's list, answers or fails that call by its index, and reads the controller. The
 * builders at the top make the results, snapshots and failures fed in. The warm-up and the last
 * challenge sit in process-wide memory behind DeviceSessionGate, so the fixture and each loop with
 * a fresh gateway call forget() first. pump() lets queued work run, such as the gate's start or
 * what follows a failure.
 */
#include "asynctesting.h"
#include "core/storage/securestore.h"
#include "fakegateway.h"
#include "features/device_sessions/devicesessiongatecontroller.h"
#include "features/device_sessions/devicesessiongatememory.h"
#include "logcapture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tessaron {
namespace {

using namespace std::chrono_literals;
using Stage = DeviceSessionGateController::Stage;
using test::pump;

// The status alone is enough for admission: no flag is set and no device is listed.
DeviceSessionResult active()
{
    DeviceSessionResult result;
    result.status = QStringLiteral("active");
    return result;
}

// The device list decides the first view: empty leads to code entry, while even one device leads
// to the picker. A resendAfter of 0 starts no countdown.
DeviceSessionResult codeChallenge(qint64 resendAfter = 30, QList<SlotDevice> devices = {})
{
    DeviceSessionResult result;
    result.status = QStringLiteral("pending");
    result.requiresOtp = true;
    result.maskedEmail = QStringLiteral("de***@tessaron.app");
    result.expiresIn = 600s;
    result.resendAfter = std::chrono::seconds(resendAfter);
    result.devices = std::move(devices);
    return result;
}

// expiresIn feeds the approval countdown, and 0 is a valid input that a test uses. Devices listed
// here do not open the picker at once; they matter when the user turns to e-mail.
DeviceSessionResult approvalChallenge(qint64 expiresIn, QList<SlotDevice> devices = {})
{
    DeviceSessionResult result;
    result.status = QStringLiteral("pending");
    result.requiresApproval = true;
    result.expiresIn = std::chrono::seconds(expiresIn);
    result.devices = std::move(devices);
    return result;
}

// A slot without a seen time ranks as the least recently used one in the picker.
SlotDevice slot(const QString &id, std::optional<QDateTime> seen)
{
    return SlotDevice {id, id + QStringLiteral(" laptop"), QStringLiteral("windows"), seen};
}

// exists must be set, because a snapshot without a document counts every device as active and
// would hide what the list says.
DeviceSessionSnapshot session(QStringList active, bool fromCache = false)
{
    DeviceSessionSnapshot snapshot;
    snapshot.exists = true;
    snapshot.activeDeviceIds = std::move(active);
    snapshot.isFromCache = fromCache;
    return snapshot;
}

// A null code gives a failure with no code at all, not one with an empty code. The gate treats
// that as the service's own failure, which may not open it.
DeviceSessionFailure failure(const char *code, const QString &message = QStringLiteral("Backend is away."),
    std::optional<std::chrono::seconds> retry = std::nullopt)
{
    return DeviceSessionFailure(message, retry, code ? std::optional(QString::fromLatin1(code)) : std::nullopt);
}

class Gate : public ::testing::Test {
protected:
    void SetUp() override { DeviceSessionGate::forget(); }
    // The gate goes before the memory is cleared, so nothing it does while closing can be left
    // behind for the next test.
    void TearDown() override
    {
        gate.reset();
        DeviceSessionGate::forget();
    }

    // A new gate, started as the page starts it.
    DeviceSessionGateController &open()
    {
        // The new gate is built before the assignment destroys the old one, so in a loop both
        // exist for a moment. The loops therefore also swap the gateway, and index 0 is then the
        // new gate's own call.
        gate = std::make_unique<DeviceSessionGateController>(gateway, clock);
        // The begin call is made from the event loop. A test that wants the stage before that must
        // build the gate itself and leave out the pump.
        pump();
        return *gate;
    }

    // Writes the marker straight to the store as uid, a bar and an ISO time, with the age taken
    // off the fake clock's now. It has to be stored before the failure is delivered, since the
    // gate looks at it while handling that failure.
    void trustHere(const QString &uid, std::chrono::seconds age)
    {
        test::waitFor(gateway->store.write(QString::fromLatin1(DeviceTrustKey),
            uid + QLatin1Char('|') + clock.now().addSecs(-age.count()).toString(Qt::ISODateWithMs)));
    }

    // The order of these members matters: the gateway is built from the clock and the gate from
    // both, and destruction runs in reverse, so the gate goes first.
    test::FakeClock clock;
    std::shared_ptr<test::FakeGateway> gateway = std::make_shared<test::FakeGateway>(clock);
    std::unique_ptr<DeviceSessionGateController> gate;
};

TEST_F(Gate, WithoutWarmUp_LoadsThenShowsTheCodeView_AndCountsTheResendDown)
{
    auto &g = open();
    EXPECT_EQ(g.stage(), Stage::loading);
    ASSERT_EQ(gateway->begins.count(), 1);

    gateway->begins.answer(0, codeChallenge(3));
    EXPECT_EQ(g.stage(), Stage::verification);
    EXPECT_EQ(g.maskedEmail(), QStringLiteral("de***@tessaron.app"));
    EXPECT_EQ(g.resendSecondsLeft(), 3);
    clock.advance(1s);
    EXPECT_EQ(g.resendSecondsLeft(), 2);
    // Five seconds are more than the two that are left, so this also shows that the count stops at
    // 0 and does not turn negative.
    clock.advance(5s);
    EXPECT_EQ(g.resendSecondsLeft(), 0);
    EXPECT_EQ(clock.pendingTimers(), 0) << "the countdown stops at zero";
}

TEST_F(Gate, WarmUpAnsweredActive_StartsSettling_AndNeedsNoSecondBegin)
{
    auto warm = DeviceSessionGate::prewarm(gateway);
    EXPECT_EQ(DeviceSessionGate::prewarm(gateway), warm) << "a repeated warm-up is the same one";
    // Answered before any gate exists, so the gate below finds a finished warm-up.
    gateway->begins.answer(0, active());
    ASSERT_TRUE(warm->isFinished());

    gate = std::make_unique<DeviceSessionGateController>(gateway, clock);
    // Read before any pump: a finished warm-up still starts on settling, not on active, and the
    // result is applied once the event loop runs.
    EXPECT_EQ(gate->stage(), Stage::settling);
    EXPECT_TRUE(gate->showsScreen());
    pump();
    EXPECT_EQ(gate->stage(), Stage::active);
    // The one call is the warm-up's own; the gate used its answer.
    EXPECT_EQ(gateway->begins.count(), 1);
    EXPECT_FALSE(DeviceSessionGate::prewarmPending());
    EXPECT_EQ(gateway->openSessionWatches(), 1) << "an active gate watches the session";
}

TEST_F(Gate, WarmUpStillRunning_IsTakenAndAwaited_WithoutASecondBegin)
{
    DeviceSessionGate::prewarm(gateway);
    auto &g = open();
    // open() has pumped already, yet the stage stays on settling because the warm-up's begin has
    // no answer so far.
    EXPECT_EQ(g.stage(), Stage::settling);
    EXPECT_TRUE(DeviceSessionGate::prewarmPending()) << "the gate waits for the taken warm-up";

    gateway->begins.answer(0, codeChallenge(30, {slot(QStringLiteral("a"), std::nullopt)}));
    EXPECT_EQ(g.stage(), Stage::deviceFull);
    EXPECT_EQ(gateway->begins.count(), 1);
    EXPECT_FALSE(DeviceSessionGate::prewarmPending());
    EXPECT_EQ(g.releaseDeviceId(), QStringLiteral("a")) << "a device is preselected";
}

TEST_F(Gate, ForgetAfterSignOut_DropsAWarmUpOfThePreviousAccount)
{
    DeviceSessionGate::prewarm(gateway);
    // The order is the point here: the warm-up is dropped while its call is still open, and the
    // answer arrives afterwards.
    DeviceSessionGate::forget();
    gateway->begins.answer(0, active());
    EXPECT_FALSE(DeviceSessionGate::prewarmPending()) << "a late answer never reaches the next account's gate";
    auto &g = open();
    // Loading, not settling, shows that no warm-up was taken over. The second begin is the gate's
    // own; index 0 belonged to the dropped warm-up.
    EXPECT_EQ(g.stage(), Stage::loading);
    EXPECT_EQ(gateway->begins.count(), 2);
}

TEST_F(Gate, BackendUnreachable_FailsOpenOnlyOnARecentlyTrustedDeviceOfThisAccount)
{
    // The age must be strictly under 14 days: 14 * 24 - 1 = 335 hours opens the gate, 336 hours
    // does not. The last case is one hour old and fails on the uid alone, since the fake gateway's
    // account is u1.
    struct Case {
        const char *name;
        QString uid;
        std::chrono::seconds age;
        bool opens;
    } cases[] = {
        {"3 days ago", QStringLiteral("u1"), std::chrono::hours(72), true},
        {"13 days 23 hours ago", QStringLiteral("u1"), std::chrono::hours(14 * 24 - 1), true},
        {"exactly 14 days ago", QStringLiteral("u1"), std::chrono::hours(14 * 24), false},
        {"15 days ago", QStringLiteral("u1"), std::chrono::hours(15 * 24), false},
        {"another account", QStringLiteral("u2"), std::chrono::hours(1), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DeviceSessionGate::forget();
        // A fresh gateway starts its lists and its marks count at zero, which fail(0) and the
        // count of one below depend on.
        gateway = std::make_shared<test::FakeGateway>(clock);
        trustHere(c.uid, c.age);
        test::LogCapture log;
        auto &g = open();
        // The code "unavailable" means the service gave no verdict, which is what makes the trust
        // marker count.
        gateway->begins.fail(0, failure("unavailable", QStringLiteral("The service is unavailable.")));
        pump();
        if (c.opens) {
            EXPECT_EQ(g.stage(), Stage::active);
            EXPECT_EQ(log.withPrefix(QStringLiteral("Device gate failed open on a trusted device")).size(), 1);
            EXPECT_EQ(gateway->marks, 1) << "a fail-open activation rewrites the marker";
        } else {
            EXPECT_EQ(g.stage(), Stage::error);
            EXPECT_EQ(g.errorText(), QStringLiteral("The service is unavailable."));
        }
    }
}

TEST_F(Gate, RefusalsAndTheServicesOwnFailures_NeverFailOpen)
{
    // The cast gives the braced list a single element type; a bare nullptr next to string literals
    // would not compile.
    for (const char *code : {"permission-denied", "resource-exhausted", static_cast<const char *>(nullptr)}) {
        SCOPED_TRACE(code ? code : "no code");
        DeviceSessionGate::forget();
        gateway = std::make_shared<test::FakeGateway>(clock);
        // An hour-old marker would open the gate for an unreachable service, so the kind of
        // failure is all that keeps it shut here.
        trustHere(QStringLiteral("u1"), std::chrono::hours(1));
        auto &g = open();
        gateway->begins.fail(0, failure(code, QStringLiteral("Not allowed.")));
        pump();
        EXPECT_EQ(g.stage(), Stage::error);
        EXPECT_EQ(g.errorText(), QStringLiteral("Not allowed."));
    }
}

TEST_F(Gate, AnAnswerThatIsNeitherActiveNorAChallenge_ShowsTheErrorView)
{
    // With this marker in place, the error view cannot be put down to a device that is not
    // trusted.
    trustHere(QStringLiteral("u1"), std::chrono::hours(1));
    auto &g = open();
    // The call itself succeeds with a default result, so this takes the path for answers and not
    // the one for failures, and fail-open does not apply.
    gateway->begins.answer(0, DeviceSessionResult {});
    pump();
    EXPECT_EQ(g.stage(), Stage::error);
    EXPECT_EQ(g.errorText(), QStringLiteral("We could not verify this device. Please try again."));
}

TEST_F(Gate, OtherErrorsCountAsTransient)
{
    trustHere(QStringLiteral("u1"), std::chrono::hours(1));
    auto &g = open();
    // This exception is not a DeviceSessionFailure, so it carries no refusal from the service. It
    // counts like an outage, and the marker from above admits the device.
    gateway->begins.fail(0, SecureStoreException(QStringLiteral("read failed")));
    pump();
    EXPECT_EQ(g.stage(), Stage::active);
}

// Without a trusted marker every failure ends on the error view with the
// failure's own message (the default sentence for errors that are not the
// service's), its reason in the log, and "Try again" whatever the failure.
TEST_F(Gate, EveryFailure_ShowsItsMessage_AndTheErrorViewAlwaysOffersTryAgain)
{
    // The errors are held as exception pointers so that one table can mix types. A service failure
    // shows its message and logs it with the code in brackets; the store's exception shows the
    // default sentence, and its own text goes to the log alone.
    struct Case {
        const char *name;
        std::exception_ptr error;
        QString shown;
        QString logged;
    } cases[] = {
        {"a refused device", std::make_exception_ptr(failure("permission-denied", QStringLiteral("Not allowed."))),
            QStringLiteral("Not allowed."), QStringLiteral("Not allowed. (permission-denied)")},
        {"a session that is gone",
            std::make_exception_ptr(failure("unauthenticated", QStringLiteral("Please sign in again."))),
            QStringLiteral("Please sign in again."), QStringLiteral("Please sign in again. (unauthenticated)")},
        {"the service out of reach", std::make_exception_ptr(failure("unavailable", QStringLiteral("Network error"))),
            QStringLiteral("Network error"), QStringLiteral("Network error (unavailable)")},
        {"too many tries, with a time",
            std::make_exception_ptr(failure("resource-exhausted", QStringLiteral("Wait."), 30s)),
            QStringLiteral("Wait."), QStringLiteral("Wait. (resource-exhausted)")},
        {"no keyring and no settings file",
            std::make_exception_ptr(
                SecureStoreException(QStringLiteral("Settings file: could not write \"id\": disk full"))),
            QStringLiteral("We could not verify this device. Please try again."),
            QStringLiteral("Settings file: could not write \"id\": disk full")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DeviceSessionGate::forget();
        gateway = std::make_shared<test::FakeGateway>(clock);
        test::LogCapture log;
        auto &g = open();
        gateway->begins.fail(0, c.error);
        pump();
        EXPECT_EQ(g.stage(), Stage::error);
        // The 30 s case keeps its message too: a retry time replaces the text on the code view,
        // not here, where no challenge is pending.
        EXPECT_EQ(g.errorText(), c.shown);
        // Comparing whole lists also checks that exactly one such line was logged.
        EXPECT_EQ(log.withPrefix(QStringLiteral("Device gate could not admit this device | ")), QStringList {c.logged});
    }
}

TEST_F(Gate, WithAPendingChallenge_FailuresStayOnTheCodeView_AndARetryTimeIsQuiet)
{
    auto &g = open();
    // With a resend time of 0 the countdown is idle, so the 30 seconds read at the end can come
    // from nothing but the retry time.
    gateway->begins.answer(0, codeChallenge(0));
    // The marker is fresh enough to fail open, which makes the pending challenge the one thing
    // that prevents it.
    trustHere(QStringLiteral("u1"), std::chrono::hours(1));

    g.begin();
    EXPECT_EQ(g.stage(), Stage::verification) << "a pending code keeps its view while asking again";
    // Index 1 is the call made by g.begin(); index 0 was answered with the challenge.
    gateway->begins.fail(1, failure("unavailable", QStringLiteral("Offline.")));
    pump();
    EXPECT_EQ(g.stage(), Stage::verification) << "no fail-open with a challenge pending";
    EXPECT_EQ(g.errorText(), QStringLiteral("Offline."));

    g.begin();
    gateway->begins.fail(2, failure("resource-exhausted", QStringLiteral("Slow down."), 30s));
    pump();
    EXPECT_EQ(g.stage(), Stage::verification);
    EXPECT_EQ(g.errorText(), QString()) << "a retry time replaces the message";
    EXPECT_EQ(g.resendSecondsLeft(), 30);
}

TEST_F(Gate, ReusedCode_TellsTheUserWithTheMinutesLeft)
{
    // Whole minutes are counted, rounded down: 90 s gives 1 and the singular, 300 s gives 5 and
    // the plural, and 59 s gives 0, for which the text names no time.
    struct Case {
        qint64 expiresIn;
        QString text;
    } cases[] = {
        {90, QStringLiteral("Use the code we already sent. It works for 1 more minute.")},
        {59, QStringLiteral("Use the code we already sent you.")},
        {300, QStringLiteral("Use the code we already sent. It works for 5 more minutes.")},
    };
    for (const Case &c : cases) {
        DeviceSessionGate::forget();
        gateway = std::make_shared<test::FakeGateway>(clock);
        auto &g = open();
        // The spy has to be attached before the answer, because the message is requested while the
        // answer is being handled.
        QSignalSpy snacks(&g, &DeviceSessionGateController::snackBarRequested);
        DeviceSessionResult answer = codeChallenge();
        answer.reusedCode = true;
        answer.expiresIn = std::chrono::seconds(c.expiresIn);
        gateway->begins.answer(0, answer);
        ASSERT_EQ(snacks.size(), 1);
        EXPECT_EQ(snacks.at(0).at(0).toString(), c.text);
    }
}

TEST_F(Gate, Verify_RefusesAnythingButSixDigits_ThenActivatesOnAnAcceptedCode)
{
    auto &g = open();
    gateway->begins.answer(0, codeChallenge());
    // An inner space, a digit too few and a letter: each is stopped in the controller, so the
    // gateway sees no verify call.
    for (const QString &bad : {QStringLiteral("123 456"), QStringLiteral("12345"), QStringLiteral("12a456")}) {
        g.setCode(bad);
        g.verify();
        EXPECT_EQ(g.errorText(), QStringLiteral("Enter the six-digit code from your email.")) << bad.toStdString();
    }
    EXPECT_EQ(gateway->verifies.count(), 0);

    // Outer spaces are tolerated, unlike the inner one above: the gateway receives 123456.
    g.setCode(QStringLiteral(" 123456 "));
    EXPECT_TRUE(g.errorText().isEmpty()) << "editing clears the message";
    g.verify();
    EXPECT_TRUE(g.busy());
    ASSERT_EQ(gateway->codes, QStringList {QStringLiteral("123456")});
    gateway->verifies.fail(0, failure("invalid-argument", QStringLiteral("That code is not right.")));
    EXPECT_FALSE(g.busy());
    EXPECT_EQ(g.code(), QString()) << "a refused code is cleared";
    EXPECT_EQ(g.errorText(), QStringLiteral("That code is not right."));
    EXPECT_EQ(g.stage(), Stage::verification);

    g.setCode(QStringLiteral("654321"));
    g.verify();
    // The second attempt is index 1, because the refused call keeps its place in the list.
    gateway->verifies.answer(1, active());
    EXPECT_EQ(g.stage(), Stage::active);
    EXPECT_FALSE(DeviceSessionGate::lastChallenge().has_value());
}

TEST_F(Gate, PickerPreselectsTheLeastRecentlyUsedDevice_AndSendsItWithTheCode)
{
    const QDateTime now = clock.now();
    auto &g = open();
    // The devices are deliberately out of order. The one without a time wins over last week's, and
    // being second in the list it cannot win by position.
    gateway->begins.answer(0,
        codeChallenge(30,
            {slot(QStringLiteral("yesterday"), now.addDays(-1)), slot(QStringLiteral("never"), std::nullopt),
                slot(QStringLiteral("last-week"), now.addDays(-7))}));
    EXPECT_EQ(g.stage(), Stage::deviceFull);
    EXPECT_EQ(g.releaseDeviceId(), QStringLiteral("never"));
    // The user's choice replaces the preselected device and is kept through the change of view
    // until the code is sent.
    g.pickDevice(QStringLiteral("last-week"));
    g.continueFromPick();
    EXPECT_EQ(g.stage(), Stage::verification) << "the code was sent already";
    g.setCode(QStringLiteral("111111"));
    g.verify();
    EXPECT_EQ(gateway->releases, QStringList {QStringLiteral("last-week")});
}

TEST_F(Gate, LeastRecentlyUsed_TiesKeepTheEarlierDevice)
{
    // Equal times and two unknown times both keep the first entry, so a later device must be
    // strictly older to win. An empty list gives an empty id.
    const QDateTime at = QDateTime(QDate(2025, 1, 1), QTime(10, 0), Qt::UTC);
    EXPECT_EQ(DeviceSessionGateController::leastRecentlyUsedId({}), QString());
    EXPECT_EQ(DeviceSessionGateController::leastRecentlyUsedId(
                  {slot(QStringLiteral("a"), at), slot(QStringLiteral("b"), at)}),
        QStringLiteral("a"));
    EXPECT_EQ(DeviceSessionGateController::leastRecentlyUsedId(
                  {slot(QStringLiteral("a"), std::nullopt), slot(QStringLiteral("b"), std::nullopt)}),
        QStringLiteral("a"));
}

TEST_F(Gate, Approval_CountsDown_AndAdmitsWhenTheSessionListsThisDevice)
{
    auto &g = open();
    // Approval takes precedence over the device list: the same list with a code challenge would
    // open the picker. 125 seconds read as 2:05, and five seconds later as 2:00.
    gateway->begins.answer(0, approvalChallenge(125, {slot(QStringLiteral("a"), std::nullopt)}));
    EXPECT_EQ(g.stage(), Stage::awaitingApproval);
    EXPECT_EQ(g.approvalTotalSeconds(), 125);
    EXPECT_EQ(g.approvalCountdownLabel(), QStringLiteral("2:05"));
    clock.advance(5s);
    EXPECT_EQ(g.approvalCountdownLabel(), QStringLiteral("2:00"));

    // Both snapshots list this device and differ in the cache flag alone.
    gateway->push(session({QStringLiteral("a"), gateway->deviceId}, true));
    EXPECT_EQ(g.stage(), Stage::awaitingApproval) << "a cached snapshot is not trusted";
    gateway->push(session({QStringLiteral("a"), gateway->deviceId}));
    EXPECT_EQ(g.stage(), Stage::active);
    // The approval watch is counted after a pump, which gives it time to close once the active
    // watch has taken over.
    pump();
    EXPECT_EQ(gateway->openSessionWatches(), 1) << "only the active watch stays";
}

TEST_F(Gate, Approval_DenialIsAppliedOnce_AndTheWaitEndsWithoutADocument)
{
    auto &g = open();
    gateway->begins.answer(0, approvalChallenge(300));
    // Attached after the challenge, so it counts the changes caused by the pushed snapshots.
    QSignalSpy changes(&g, &DeviceSessionGateController::changed);
    // This device is not in the list, so the snapshot cannot admit it and the denial is what takes
    // effect.
    DeviceSessionSnapshot denied = session({QStringLiteral("a")});
    denied.pendingRequest = PendingApprovalRequest {
        QStringLiteral("r1"), gateway->deviceId, QStringLiteral("Mine"), QStringLiteral("denied"), std::nullopt};
    gateway->push(denied);
    EXPECT_TRUE(g.approvalDenied());
    // A denial ends the countdown at once; 300 seconds were left.
    EXPECT_EQ(g.approvalSecondsLeft(), 0);
    const qsizetype afterFirst = changes.size();
    gateway->push(denied);
    EXPECT_EQ(changes.size(), afterFirst) << "a second denial changes nothing";

    // The watch goes on after a denial, so a later snapshot can still admit the device.
    gateway->push(DeviceSessionSnapshot {});
    EXPECT_EQ(g.stage(), Stage::active) << "no session document counts every device as active";
}

TEST_F(Gate, ApprovalWithoutTime_ShowsNoAnswerAtOnce_AndGoingBackRunsFiveMinutes)
{
    auto &g = open();
    // A wait of zero is over from the start, and no timer is set for it.
    gateway->begins.answer(0, approvalChallenge(0, {slot(QStringLiteral("a"), std::nullopt)}));
    EXPECT_EQ(g.approvalSecondsLeft(), 0);
    EXPECT_EQ(g.approvalTotalSeconds(), 0);
    EXPECT_EQ(clock.pendingTimers(), 0);

    g.useEmailInstead();
    EXPECT_EQ(g.stage(), Stage::deviceFull) << "the challenge lists devices";
    g.backToApproval();
    EXPECT_EQ(g.stage(), Stage::awaitingApproval);
    // The challenge gave 0 seconds, so going back falls back to 5 * 60 = 300 instead of showing an
    // ended wait again.
    EXPECT_EQ(g.approvalTotalSeconds(), 300);
}

TEST_F(Gate, EmailInstead_WithoutDevices_RequestsACode_AndFailuresGoBackToApproval)
{
    auto &g = open();
    gateway->begins.answer(0, approvalChallenge(300));
    // With no devices to pick from there is no picker to show, so the code is requested at once.
    g.useEmailInstead();
    EXPECT_EQ(g.stage(), Stage::loading);
    gateway->emails.fail(0, failure("resource-exhausted", QStringLiteral("Wait a little."), 20s));
    EXPECT_EQ(g.stage(), Stage::awaitingApproval);
    // Unlike on the code view, the retry time does not silence the message here: text and
    // countdown are both set.
    EXPECT_EQ(g.errorText(), QStringLiteral("Wait a little."));
    EXPECT_EQ(g.resendSecondsLeft(), 20);

    g.useEmailInstead();
    gateway->emails.answer(1, codeChallenge(30));
    EXPECT_EQ(g.stage(), Stage::verification);
    EXPECT_FALSE(g.codeResent()) << "the first code is no resend";
    // A code has arrived by now, so this request counts as a resend.
    g.requestEmail();
    gateway->emails.answer(2, codeChallenge(30));
    EXPECT_TRUE(g.codeResent());
}

TEST_F(Gate, WhileActive_OffersEachOtherDevicesRequestOnce_AndSignsOutWhenDropped)
{
    auto &g = open();
    QSignalSpy offers(&g, &DeviceSessionGateController::approvalRequested);
    gateway->begins.answer(0, active());
    // This device stays in the list, so the snapshots differ in their request alone and none of
    // them ends the session.
    auto withRequest = [&](const QString &requestId, const QString &deviceId) {
        DeviceSessionSnapshot snapshot = session({gateway->deviceId});
        snapshot.pendingRequest = PendingApprovalRequest {
            requestId, deviceId, QStringLiteral("Asha's laptop"), QStringLiteral("pending"), clock.now().addSecs(60)};
        return snapshot;
    };
    gateway->push(withRequest(QStringLiteral("r1"), QStringLiteral("other")));
    gateway->push(withRequest(QStringLiteral("r1"), QStringLiteral("other")));
    gateway->push(withRequest(QStringLiteral("r2"), QStringLiteral("other")));
    // Of the four pushes, the repeated r1 and this one, which the device itself made, offer
    // nothing, so two offers remain.
    gateway->push(withRequest(QStringLiteral("r3"), gateway->deviceId));
    ASSERT_EQ(offers.size(), 2);
    EXPECT_EQ(offers.at(0).at(1).toString(), QStringLiteral("r1"));
    EXPECT_EQ(offers.at(1).at(1).toString(), QStringLiteral("r2"));

    gateway->push(session({QStringLiteral("other")}, true));
    EXPECT_EQ(g.stage(), Stage::active) << "a cached snapshot without this device is ignored";
    gateway->push(session({QStringLiteral("other")}));
    EXPECT_EQ(g.stage(), Stage::signedOut);
    // The stage changes at once; the watch is counted after a pump, when its closing has run.
    pump();
    EXPECT_EQ(gateway->openSessionWatches(), 0);
}

TEST_F(Gate, SignOut_ForgetsTheChallengeAndAsksForTheSignOutFlow)
{
    auto &g = open();
    gateway->begins.answer(0, codeChallenge());
    QSignalSpy signOut(&g, &DeviceSessionGateController::signOutRequested);
    // The controller does not sign out by itself. It drops the challenge and emits the signal for
    // others to act on.
    g.signOut();
    EXPECT_EQ(signOut.size(), 1);
    EXPECT_FALSE(DeviceSessionGate::lastChallenge().has_value());
}

TEST_F(Gate, AGateThatLeftTheScreen_IgnoresLateAnswers)
{
    open();
    // The gate goes while its begin call is open, so the answer below meets a gate that no longer
    // exists. It must neither store a challenge nor start a countdown.
    gate.reset();
    gateway->begins.answer(0, codeChallenge());
    EXPECT_FALSE(DeviceSessionGate::lastChallenge().has_value());
    EXPECT_EQ(clock.pendingTimers(), 0);
}

} // namespace
} // namespace tessaron
