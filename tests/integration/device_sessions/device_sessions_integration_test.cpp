#include "core/base/clock.h"
#include "core/firebase/auth/restfirebaseauth.h"
#include "core/firebase/firebaseendpoints.h"
#include "core/firebase/firebaseoptions.h"
#include "core/firebase/firestore/restfirestore.h"
#include "core/firebase/firestoreexception.h"
#include "core/firebase/httpfirebasefunctions.h"
#include "core/storage/inmemorysecurestore.h"
#include "features/device_sessions/deviceapprovalcontroller.h"
#include "features/device_sessions/devicesessiongatecontroller.h"
#include "features/device_sessions/devicesessiongatememory.h"
#include "features/device_sessions/firebasedevicesessionrepository.h"

#include "asynctesting.h"
#include "logcapture.h"
#include "standintest.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QUuid>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

// One installation of the program: its own secure store (so its own device
// id), its own sign-in and clients, and the service over them.
struct Installation {
    // The process's clock: replies still in flight when a test ends (a session
    // stream, a trust write) run on after the installation is gone.
    std::shared_ptr<SystemClock> clock = SystemClock::shared();
    std::shared_ptr<InMemorySecureStore> store = std::make_shared<InMemorySecureStore>();
    // From here on each member is built from earlier ones, so destruction runs backwards from the
    // service to the store.
    std::shared_ptr<RestFirebaseAuth> auth;
    std::shared_ptr<RestFirestore> firestore;
    std::shared_ptr<HttpFirebaseFunctions> functions;
    std::shared_ptr<FirebaseDeviceSessionRepository> service;
};

class DeviceSessionsIntegration : public test::StandinTest {
protected:
    void SetUp() override
    {
        StandinTest::SetUp();
        // The gate's memory is not tied to a controller and would carry over from an earlier test,
        // so it is cleared before and after each one.
        DeviceSessionGate::forget();
        // Each test gets a new account, so it does not meet the devices, sessions or mail of
        // another. Id128 gives 32 hex digits without braces or dashes, and the first 12 of them
        // are used.
        email = QStringLiteral("device-%1@example.com").arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
    }
    void TearDown() override
    {
        DeviceSessionGate::forget();
        StandinTest::TearDown();
    }

    // A new installation signed in to the test's account (created by the first).
    std::unique_ptr<Installation> install(bool createAccount)
    {
        // The auth client is made and signed in first, because the other clients and the service
        // are given it. createAccount must be true for the first device of a test and false for a
        // later one, as the account exists by then.
        auto device = std::make_unique<Installation>();
        const QProcessEnvironment environment = standin().clientEnvironment(QProcessEnvironment());
        const FirebaseOptions options = FirebaseOptions::fromEnvironment(environment);
        const FirebaseEndpoints endpoints = FirebaseEndpoints::fromEnvironment(options, environment);
        RestFirebaseAuth::Settings settings;
        settings.apiKey = options.apiKey;
        settings.accountsRoot = endpoints.auth;
        settings.tokenRoot = endpoints.secureToken;
        device->auth = std::make_shared<RestFirebaseAuth>(settings, *device->clock, device->store);
        if (createAccount)
            test::waitFor(device->auth->createUserWithEmailAndPassword(email, password));
        else
            test::waitFor(device->auth->signInWithEmailAndPassword(email, password));
        device->firestore = std::make_shared<RestFirestore>(
            RestFirestore::Settings {options.projectId, endpoints.firestore, {}, 10s}, device->auth, *device->clock);
        device->functions = std::make_shared<HttpFirebaseFunctions>(
            options.projectId, device->auth, *device->clock, endpoints.functions);
        device->service = std::make_shared<FirebaseDeviceSessionRepository>(DeviceSessionClients {device->functions,
            device->firestore, device->auth, device->store, device->clock, DeviceInfoSource::system()});
        return device;
    }

    // The newest device code the stand-in mailed to the account.
    QString mailedCode() const
    {
        // Both the recipient and the type must match, so mail to other accounts and mail of
        // another kind is passed over. The result is an empty string when nothing fits.
        const QJsonArray messages = standin().outbox();
        // Walks from the end, where the newest message is. The index is signed, so an empty outbox
        // starts it at -1 and the loop is not entered.
        for (qsizetype i = messages.size() - 1; i >= 0; --i) {
            const QJsonObject message = messages.at(i).toObject();
            if (message.value(QStringLiteral("to")).toString() == email
                && message.value(QStringLiteral("requestType")).toString() == QLatin1String("DEVICE_CODE"))
                return message.value(QStringLiteral("oobCode")).toString();
        }
        return {};
    }

    // Signs the installation's gate in with the mailed code.
    std::unique_ptr<DeviceSessionGateController> admitWithCode(Installation &device)
    {
        // The gate begins by itself once it is created: the test just waits for the verification
        // stage. The outbox is read after that wait, because the code has been mailed by then. The
        // caller has to hold on to the returned gate to follow the later stages.
        auto gate = std::make_unique<DeviceSessionGateController>(device.service, *device.clock);
        test::waitOrFail([&] { return gate->stage() == DeviceSessionGateController::Stage::verification; }, 20s);
        const QString code = mailedCode();
        // When no mail matched, this reports a size of 0 before the wait below runs into its
        // limit.
        EXPECT_EQ(code.size(), 6);
        gate->setCode(code);
        gate->verify();
        test::waitOrFail([&] { return gate->stage() == DeviceSessionGateController::Stage::active; }, 20s);
        return gate;
    }

    QString email;
    const QString password = QStringLiteral("device-pass-123");
};

TEST_F(DeviceSessionsIntegration, SignIn_CodeFromTheOutbox_Admitted_ThenReleased)
{
    auto phone = install(true);
    auto gate = admitWithCode(*phone);
    EXPECT_TRUE(gate->showsScreen());

    // The watch callbacks write to these two by reference. They are declared before the watches,
    // so the watches end first.
    std::optional<DeviceSessionSnapshot> session;
    std::optional<QList<AccountDevice>> devices;
    auto sessionWatch = phone->service->watchSession([&](const DeviceSessionSnapshot &s) { session = s; }, {});
    auto devicesWatch = phone->service->watchDevices([&](const QList<AccountDevice> &d) { devices = d; }, {});
    const QString id = test::waitFor(phone->service->currentDeviceId());
    // Either watch may answer first, so each optional is tested before it is dereferenced. A
    // session snapshot from the cache does not count, as the checks below are about what the
    // server holds.
    test::waitOrFail([&] { return session && !session->isFromCache && devices && !devices->isEmpty(); }, 20s);
    EXPECT_EQ(session->activeDeviceIds, QStringList {id});
    // One of two slots is taken, which is why a second device can join without pushing out the
    // first.
    EXPECT_EQ(session->maxDevices, 2);
    EXPECT_TRUE(devices->at(0).isActive);
    EXPECT_TRUE(devices->at(0).isCurrent);

    // A second begin from the admitted device answers active at once.
    EXPECT_TRUE(test::waitFor(phone->service->beginSession()).isActive());

    // Nobody tells the gate about the release, yet it has to end signed out. The device stays in
    // the list and turns inactive.
    test::waitFor(phone->service->releaseSession());
    test::waitOrFail([&] { return gate->stage() == DeviceSessionGateController::Stage::signedOut; }, 20s);
    test::waitOrFail([&] { return devices && !devices->isEmpty() && !devices->at(0).isActive; }, 20s);
}

TEST_F(DeviceSessionsIntegration, ASecondDevice_WaitsForApproval_AndIsAllowedFromTheFirst)
{
    auto laptop = install(true);
    auto laptopGate = admitWithCode(*laptop);
    // Attached once the laptop is active and before the tablet begins, so the first offer recorded
    // is the tablet's.
    QSignalSpy offers(laptopGate.get(), &DeviceSessionGateController::approvalRequested);

    // The tablet plays a separate process, so it must not start from the gate memory the laptop
    // left in this one.
    DeviceSessionGate::forget();
    auto tablet = install(false);
    DeviceSessionGateController tabletGate(tablet->service, *tablet->clock);
    test::waitOrFail([&] { return tabletGate.stage() == DeviceSessionGateController::Stage::awaitingApproval; }, 20s);
    // The countdown is already running when it is read, so the check is a loose lower bound and
    // not an exact number.
    EXPECT_GT(tabletGate.approvalSecondsLeft(), 200);

    test::waitOrFail([&] { return !offers.isEmpty(); }, 20s);
    // The request id is the second argument of the signal, hence at(1) on the first emission.
    const QString requestId = offers.at(0).at(1).toString();
    DeviceApprovalController approval(laptop->service);
    approval.setRequestId(requestId);
    QSignalSpy answered(&approval, &DeviceApprovalController::answered);
    approval.respond(true);
    // Waits for either outcome, so a refusal ends the wait at once and its text is printed by the
    // assertion below.
    test::waitOrFail([&] { return !answered.isEmpty() || !approval.error().isEmpty(); }, 20s);
    ASSERT_TRUE(approval.error().isEmpty()) << approval.error().toStdString();

    test::waitOrFail([&] { return tabletGate.stage() == DeviceSessionGateController::Stage::active; }, 20s);
    EXPECT_EQ(laptopGate->stage(), DeviceSessionGateController::Stage::active) << "a free slot signs nobody out";

    // The request was answered: allowing it again is refused with the server's sentence.
    approval.respond(true);
    // The error was asserted to be empty after the first answer, so a text found here belongs to
    // the second one.
    test::waitOrFail([&] { return !approval.error().isEmpty(); }, 20s);
    EXPECT_EQ(approval.error(), QStringLiteral("This request has expired."));
}

TEST_F(DeviceSessionsIntegration, WrongCodes_AreRefusedWithTheServersSentence)
{
    auto phone = install(true);
    // Uses the service without a gate, so each answer and each failure can be checked as it comes.
    const DeviceSessionResult challenge = test::waitFor(phone->service->beginSession());
    EXPECT_TRUE(challenge.requiresOtp);
    EXPECT_TRUE(challenge.maskedEmail.has_value());
    // The masked address must not contain the whole part before the @ sign.
    EXPECT_FALSE(challenge.maskedEmail->contains(email.section(QLatin1Char('@'), 0, 0)));
    const QString code = mailedCode();
    // Sends 000000 as the wrong code, unless that happens to be the mailed one; then 111111 is
    // sent.
    const QString wrong = code == QLatin1String("000000") ? QStringLiteral("111111") : QStringLiteral("000000");
    // FAIL returns from the test, so the steps below are reached just by way of the expected
    // exception.
    try {
        test::waitFor(phone->service->verifyCode(wrong));
        FAIL() << "a wrong code was taken";
    } catch (const DeviceSessionFailure &failure) {
        EXPECT_EQ(failure.code(), std::optional(QStringLiteral("invalid-argument")));
        EXPECT_EQ(failure.message(), QStringLiteral("That code is not right. Check it and try again."));
    }
    // A wrong attempt does not use up the code: the next begin reports it as reused, and it still
    // admits the device at the end.
    const DeviceSessionResult again = test::waitFor(phone->service->beginSession());
    EXPECT_TRUE(again.reusedCode) << "the code still valid is kept";
    try {
        test::waitFor(phone->service->requestEmailCode());
        FAIL() << "a new code was sent at once";
    } catch (const DeviceSessionFailure &failure) {
        EXPECT_EQ(failure.code(), std::optional(QStringLiteral("resource-exhausted")));
        // Has to be an assertion, because the value is dereferenced on the next line.
        ASSERT_TRUE(failure.retryAfter().has_value());
        EXPECT_GT(failure.retryAfter()->count(), 0);
    }
    EXPECT_TRUE(test::waitFor(phone->service->verifyCode(code)).isActive());
}

TEST_F(DeviceSessionsIntegration, AnUnreadableRequestWrittenByTheAccountsOwnClient_IsLogged_ThenAValidOneIsOffered)
{
    auto laptop = install(true);
    auto laptopGate = admitWithCode(*laptop);
    QSignalSpy offers(laptopGate.get(), &DeviceSessionGateController::approvalRequested);
    test::LogCapture log;

    // Whether the server keeps it or not, this client shows its own write at
    // once on the document its watch holds. The gate's watch holds none until
    // its first read is answered, which may come after the server refused the
    // write: so it is written again until the watch shows it.
    const QString sessionPath = QStringLiteral("device_sessions/") + laptop->auth->currentUser()->uid;
    const QString streamError = QStringLiteral("Device session stream error");
    // Makes one attempt and tells whether the error has been logged. waitOrFail calls it again
    // until it returns true.
    const auto writeUnreadableRequest = [&] {
        try {
            // The requestId is a number here, which makes the request unreadable for the watch. A
            // refusal by the server is caught and dropped, since the local showing of the write is
            // enough.
            test::waitFor(laptop->firestore->doc(sessionPath)
                              .update({{QStringLiteral("pendingRequest"),
                                  QVariantMap {{QStringLiteral("requestId"), 7},
                                      {QStringLiteral("deviceId"), QStringLiteral("x")}}}}));
        } catch (const FirestoreException &) {
        }
        if (log.count(streamError) == 0)
            test::settle(100ms); // the watch's read
        return log.count(streamError) >= 1;
    };
    test::waitOrFail(writeUnreadableRequest, 20s);
    EXPECT_EQ(laptopGate->stage(), DeviceSessionGateController::Stage::active);
    EXPECT_TRUE(offers.isEmpty());

    DeviceSessionGate::forget();
    auto tablet = install(false);
    DeviceSessionGateController tabletGate(tablet->service, *tablet->clock);
    test::waitOrFail([&] { return tabletGate.stage() == DeviceSessionGateController::Stage::awaitingApproval; }, 20s);
    test::waitOrFail([&] { return !offers.isEmpty(); }, 20s);
    // An offer after the logged error shows that the laptop's watch went on past the unreadable
    // request.
    EXPECT_FALSE(offers.at(0).at(1).toString().isEmpty());
    EXPECT_EQ(laptopGate->stage(), DeviceSessionGateController::Stage::active);
}

} // namespace
