#include "core/di/clockprovider.h"
#include "core/firebase/auth/authproviders.h"
#include "core/firebase/auth/desktopgooglesignin.h"
#include "core/firebase/auth/googleoauthsettings.h"
#include "core/firebase/auth/restfirebaseauth.h"
#include "core/firebase/firebaseendpoints.h"
#include "core/firebase/firebaseoptions.h"
#include "core/firebase/firestore/restfirestore.h"
#include "core/firebase/httpfirebasefunctions.h"
#include "core/routers/approutes.h"
#include "core/routers/router.h"
#include "core/storage/boxstore.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "features/auth/authactionnotifier.h"
#include "features/auth/authexception.h"
#include "features/auth/authproviders.h"
#include "features/auth/signout.h"
#include "features/device_sessions/devicesessiongatecontroller.h"
#include "features/device_sessions/devicesessiongatememory.h"
#include "features/device_sessions/devicesessiongateway.h"
#include "features/device_sessions/devicesessiongatewayfactory.h"
#include "features/device_sessions/firebasedevicesessionrepository.h"

#include "asynctesting.h"
#include "logcapture.h"
#include "standintest.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

// A device-session service whose release is refused: sign-out goes on without it.
class RefusingGateway final : public DeviceSessionGateway {
public:
    QCoro::Task<> releaseSession() override
    {
        // Counted before the throw, so a refused call still shows in the total.
        ++releases;
        throw std::runtime_error("release refused");
        // Not reached, but it makes this function a coroutine: the exception is then kept in the
        // task and comes out where the caller awaits it, not at the call.
        co_return;
    }
    // From here on each task finishes at once with an empty or false result, so no caller is left
    // waiting on a device service.
    QCoro::Task<QString> currentDeviceId() override { co_return QString(); }
    QCoro::Task<DeviceSessionResult> beginSession() override { co_return DeviceSessionResult(); }
    QCoro::Task<DeviceSessionResult> requestEmailCode() override { co_return DeviceSessionResult(); }
    QCoro::Task<DeviceSessionResult> verifyCode(QString, QString) override { co_return DeviceSessionResult(); }
    QCoro::Task<> removeDevice(QString) override { co_return; }
    QCoro::Task<> respondToApproval(QString, bool) override { co_return; }
    // Both watches drop their callbacks, so no session change or device list is reported.
    ListenerRegistration watchSession(SessionCallback, ErrorCallback) override { return {}; }
    ListenerRegistration watchDevices(DevicesCallback, ErrorCallback) override { return {}; }
    QCoro::Task<bool> wasRecentlyTrustedHere() override { co_return false; }
    QCoro::Task<> markTrustedHere() override { co_return; }
    int releases = 0;
};

// A box store that never opens: the day's sign-in marker is best-effort.
class ClosedBoxStore final : public BoxStore {
public:
    bool isAvailable() const override { return false; }
    QCoro::Task<bool> open(const QStringList &) override { co_return false; }
    bool isBoxOpen(const QString &) const override { return false; }
    // A read finds nothing and a write reports false instead of throwing, so callers learn of the
    // closed store from return values alone.
    std::optional<QJsonValue> get(const QString &, const QString &) const override { return std::nullopt; }
    QCoro::Task<bool> put(const QString &, const QString &, const QJsonValue &) override { co_return false; }
    QCoro::Task<bool> remove(const QString &, const QString &) override { co_return false; }
    QCoro::Task<bool> clear(const QString &) override { co_return false; }
};

// Plays the system browser for the Google sign-in: follows the authorisation
// address through the stand-in's fake Google, as the Google account `email`,
// back to the loopback listener.
class GoogleBrowser {
public:
    DesktopGoogleSignIn::UrlLauncher launcher()
    {
        // Captures this object, which must therefore outlive the sign-in flow holding the
        // launcher. The e-mail is read at launch, so a test can still set it after SetUp has
        // handed the launcher over.
        return [this](QUrl url) {
            if (!email.isEmpty()) {
                QUrlQuery query(url);
                query.addQueryItem(QStringLiteral("login_hint"), QString::fromLatin1(QUrl::toPercentEncoding(email)));
                url.setQuery(query);
            }
            QNetworkRequest request(url);
            // The way back to the loopback listener crosses origins, which a same-origin policy
            // would stop. This one follows such redirects and refuses only a step from https down
            // to http.
            request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
            QNetworkReply *reply = m_network.get(request);
            QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
            // Says only that the request was started. The outcome reaches the sign-in flow through
            // its listener, so the reply's own status is not looked at.
            return true;
        };
    }

    QString email;

private:
    QNetworkAccessManager m_network;
};

// The accounts feature over the HTTPS clients, pointed at the stand-in.
class AccountsIntegrationTest : public test::StandinTest {
protected:
    void SetUp() override
    {
        StandinTest::SetUp();
        const QProcessEnvironment environment = standin().clientEnvironment(QProcessEnvironment());
        const FirebaseOptions options = FirebaseOptions::fromEnvironment(environment);
        const FirebaseEndpoints endpoints = FirebaseEndpoints::fromEnvironment(options, environment);
        RestFirebaseAuth::Settings settings;
        settings.apiKey = options.apiKey;
        settings.accountsRoot = endpoints.auth;
        settings.tokenRoot = endpoints.secureToken;
        auth = std::make_shared<RestFirebaseAuth>(settings, *clock, secureStore);
        QUrl apiRoot = standin().baseUrl();
        apiRoot.setPath(QStringLiteral("/v1"));
        const QString project
            = standin().projectId().isEmpty() ? FirebaseOptions::fromBuild().projectId : standin().projectId();
        firestore = std::make_shared<RestFirestore>(RestFirestore::Settings {project, apiRoot, {}, 10s}, auth, *clock);
        functions = std::make_shared<HttpFirebaseFunctions>(project, auth, *clock, endpoints.functions);
        google = std::make_shared<DesktopGoogleSignIn>(
            GoogleOAuthSettings::fromEnvironment(environment), *clock, browser.launcher());

        container.overrideWithValue<Clock>(clockProvider, clock);
        container.overrideWithValue<FirebaseAuth>(firebaseAuthProvider, auth);
        container.overrideWithValue<Firestore>(firestoreProvider, firestore);
        // The vault is wiped at sign-out: its keys live in the in-memory store, not the machine's keyring.
        container.overrideWithValue<SecureStore>(secureStoreProvider, secureStore);
        container.overrideWithValue<BoxStore>(boxStoreProvider, std::make_shared<ClosedBoxStore>());
        container.overrideWithValue<GoogleSignInFlow>(googleSignInFlowProvider, google);
        // The lambda reads deviceSessions when it is called, not when it is registered, which is
        // what lets a test body put another service there after SetUp.
        container.overrideWithValue<DeviceSessionGatewayFactory>(deviceSessionGatewayFactoryProvider,
            std::make_shared<DeviceSessionGatewayFactory>([this](ProviderContainer &) { return deviceSessions; }));
        DeviceSessionGate::forget();
    }

    void TearDown() override
    {
        DeviceSessionGate::forget();
        StandinTest::TearDown();
    }

    // This installation's device-session service over the same clients.
    std::shared_ptr<FirebaseDeviceSessionRepository> realDeviceSessions()
    {
        // Each call makes a new service. A test that wants the gate and the logout to act on the
        // same one has to keep the pointer and store it in deviceSessions as well.
        return std::make_shared<FirebaseDeviceSessionRepository>(
            DeviceSessionClients {functions, firestore, auth, secureStore, clock, DeviceInfoSource::system()});
    }

    // What an e-mail action link opens in the application: the route's mode and code.
    static std::pair<QString, QString> openLink(const QString &link)
    {
        Router router(std::make_shared<const RouteTable>(desktopRouteTable()), [] { return true; });
        const QUrl url(link);
        router.go(url.path() + QLatin1Char('?') + url.query(QUrl::FullyEncoded));
        const RouterEntry &shown = router.top();
        // EXPECT, since gtest allows ASSERT only in functions that return void. On another page
        // the pair is still returned, with empty strings for arguments that are not there.
        EXPECT_EQ(shown.pageName, QStringLiteral("AuthActionPage")) << link.toStdString();
        return {shown.pageArguments.value(QStringLiteral("mode")).toString(),
            shown.pageArguments.value(QStringLiteral("actionCode")).toString()};
    }

    // The newest message of the kind the stand-in mailed to the address.
    QJsonObject outboxMessage(const QString &to, const QString &requestType) const
    {
        const QJsonArray messages = standin().outbox();
        // Walks from the end, so the later of two mails of one kind wins. The index is signed: an
        // empty outbox starts it at -1 and the loop is skipped.
        for (qsizetype i = messages.size() - 1; i >= 0; --i) {
            const QJsonObject message = messages.at(i).toObject();
            if (message.value(QStringLiteral("to")).toString() == to
                && message.value(QStringLiteral("requestType")).toString() == requestType)
                return message;
        }
        return {};
    }
    QString outboxCode(const QString &to, const QString &requestType) const
    {
        // With no matching mail the empty object yields an empty string, so callers test for
        // emptiness and need no catch.
        return outboxMessage(to, requestType).value(QStringLiteral("oobCode")).toString();
    }

    test::LogCapture log;
    // Some clients get the clock dereferenced and hold no share in it. Declared ahead of them, it
    // is destroyed after them.
    std::shared_ptr<SystemClock> clock = std::make_shared<SystemClock>();
    std::shared_ptr<RestFirebaseAuth> auth;
    std::shared_ptr<RestFirestore> firestore;
    std::shared_ptr<HttpFirebaseFunctions> functions;
    std::shared_ptr<InMemorySecureStore> secureStore = std::make_shared<InMemorySecureStore>();
    // Declared before google, whose launcher points into it; members are destroyed in reverse
    // order, so the fixture's hold on the flow goes first.
    GoogleBrowser browser;
    std::shared_ptr<DesktopGoogleSignIn> google;
    // Held by its concrete type because a test reads the release count from it.
    std::shared_ptr<RefusingGateway> gateway = std::make_shared<RefusingGateway>();
    // What the application's device-session factory gives (the refusing one
    // unless a test swaps it before first use).
    std::shared_ptr<DeviceSessionGateway> deviceSessions = gateway;
    // Declared last and so destroyed first, while the clients its providers were given still
    // exist.
    ProviderContainer container;
};

TEST_F(AccountsIntegrationTest, SignUpVerifySignInAndSignOut)
{
    const QString email = QStringLiteral("kiran@example.com");
    const QString password = QStringLiteral("kiran-pass-1");
    std::shared_ptr<AuthRepository> accounts = container.read(authRepositoryProvider);
    std::shared_ptr<UserNotifier> user = container.read(userProvider);

    const UserModel created
        = test::waitFor(accounts->createUserWithEmailAndPassword(email, password, QStringLiteral("Kiran Thapa")));
    EXPECT_EQ(created.fullName, QStringLiteral("Kiran Thapa"));
    EXPECT_FALSE(created.isEmailVerified);

    test::waitFor(accounts->sendEmailVerification());
    const QString code = outboxCode(email, QStringLiteral("VERIFY_EMAIL"));
    ASSERT_FALSE(code.isEmpty());
    // Applied while still signed in: the repository has to report the address as verified without
    // a new sign-in.
    test::waitFor(accounts->applyEmailVerificationCode(code));
    EXPECT_TRUE(accounts->isCurrentEmailVerified());
    // A used link reads as its sentence.
    try {
        test::waitFor(accounts->applyEmailVerificationCode(code));
        // Reached only if nothing was thrown. ADD_FAILURE records the failure and goes on, so the
        // steps below still run.
        ADD_FAILURE() << "a used code was applied again";
    } catch (const AuthException &error) {
        EXPECT_EQ(error.message(), QStringLiteral("This link is no longer valid. Please request a new one."));
    }

    // The repository's own sign-out, which leaves the device session alone: the release count is
    // still 1 after the performLogout further down.
    test::waitFor(accounts->signOut());
    EXPECT_FALSE(accounts->isSignedIn());
    try {
        test::waitFor(accounts->signInWithEmailAndPassword(email, QStringLiteral("wrong-pass-1")));
        ADD_FAILURE() << "a wrong password signed in";
    } catch (const AuthException &error) {
        // The sentence leaves open which of the two was wrong.
        EXPECT_EQ(error.message(), QStringLiteral("The email or password is incorrect."));
    }
    const UserModel signedIn = test::waitFor(accounts->signInWithEmailAndPassword(email, password));
    // The same uid shows that signing in found the account made above and did not create a second
    // one.
    EXPECT_EQ(signedIn.uid, created.uid);
    user->setUser(signedIn);
    // Loading brings the verified flag into the document.
    test::waitFor(user->fetchCurrentUser());
    // ASSERT, because the next line goes through user() and needs one to be there.
    ASSERT_TRUE(user->hasUser());
    EXPECT_TRUE(user->user()->isEmailVerified);

    // The gateway's exception must stay inside performLogout; waitFor would rethrow it here. All
    // that may remain of it is one counted call and one log line.
    test::waitFor(performLogout(container));
    EXPECT_FALSE(auth->hasCurrentUser());
    // Compares pointers: logout has to empty the notifier, not replace it, or holders such as this
    // test would go on showing the former user.
    EXPECT_EQ(container.read(userProvider), user) << "one current-user notifier for the whole run";
    EXPECT_FALSE(user->hasUser());
    EXPECT_EQ(gateway->releases, 1);
    EXPECT_EQ(log.withPrefix(QStringLiteral("Device slot release skipped during logout")).size(), 1);
    // Loading with nobody signed in must neither throw nor bring the former user back.
    test::waitFor(user->fetchCurrentUser());
    EXPECT_FALSE(user->hasUser());
}

TEST_F(AccountsIntegrationTest, SignUpVerifyFromTheLink_SignIn_GateWithTheMailedCode_SignOut)
{
    const QString email = QStringLiteral("maya@example.com");
    const QString password = QStringLiteral("maya-pass-1");
    const auto service = realDeviceSessions();
    // Set before the container is first read. The gate and performLogout then share this service,
    // so the slot released at the end is the one the gate took.
    deviceSessions = service;
    std::shared_ptr<AuthRepository> accounts = container.read(authRepositoryProvider);
    std::shared_ptr<UserNotifier> user = container.read(userProvider);

    const UserModel created
        = test::waitFor(accounts->createUserWithEmailAndPassword(email, password, QStringLiteral("Maya Rai")));
    user->setUser(created); // as the sign-up notifier does
    test::waitFor(accounts->sendEmailVerification());
    const QString link = outboxMessage(email, QStringLiteral("VERIFY_EMAIL")).value(QStringLiteral("link")).toString();
    ASSERT_FALSE(link.isEmpty());
    // Mode and code come from the route and not from the mail's oobCode field, so a link the
    // router cannot read shows up in the steps below.
    const auto [mode, code] = openLink(link);
    // A subscription keeps the notifier in use while its awaited work runs.
    auto action = container.subscribe(authActionProvider);
    test::waitFor(action->initialize(mode, code));
    EXPECT_EQ(action->state().status, AuthActionStatus::Success) << action->message().toStdString();
    EXPECT_TRUE(accounts->isCurrentEmailVerified());
    // Nothing was fetched since setUser stored the unverified model, so the flag got here through
    // the action itself.
    EXPECT_TRUE(user->user()->isEmailVerified) << "the document follows the link";

    test::waitFor(accounts->signOut());
    const UserModel signedIn = test::waitFor(accounts->signInWithEmailAndPassword(email, password));
    ASSERT_EQ(signedIn.uid, created.uid);
    user->setUser(signedIn);
    test::waitFor(user->fetchCurrentUser());
    ASSERT_TRUE(user->hasUser());
    EXPECT_TRUE(user->user()->isEmailVerified);

    // A new device: the gate asks for the mailed code, then lets it in.
    {
        // Lives in this block only and is gone before the device watch and the logout; the session
        // stays with the service.
        DeviceSessionGateController gate(service, *clock);
        test::waitOrFail([&] { return gate.stage() == DeviceSessionGateController::Stage::verification; }, 20s);
        const QString deviceCode = outboxCode(email, QStringLiteral("DEVICE_CODE"));
        // A missing mail gives a string of size 0 and stops the test here, before an empty code is
        // sent.
        ASSERT_EQ(deviceCode.size(), 6);
        gate.setCode(deviceCode);
        gate.verify();
        // verify() is not awaited; the change of stage is the sign that the code was accepted.
        test::waitOrFail([&] { return gate.stage() == DeviceSessionGateController::Stage::active; }, 20s);
        EXPECT_TRUE(gate.showsScreen());
    }
    // Unset until the first callback, which tells "no list yet" from an empty list. The wait below
    // passes over lists that do not yet hold exactly one active device.
    std::optional<QList<AccountDevice>> devices;
    auto devicesWatch = service->watchDevices([&](const QList<AccountDevice> &list) { devices = list; }, {});
    test::waitOrFail([&] { return devices && devices->size() == 1 && devices->at(0).isActive; }, 20s);
    // Removed before logout, as the callback writes into a local variable and the watch belongs to
    // the user about to be signed out.
    devicesWatch.remove();

    test::waitFor(performLogout(container));
    EXPECT_FALSE(auth->hasCurrentUser());
    EXPECT_EQ(container.read(userProvider), user);
    EXPECT_FALSE(user->hasUser());
    // The first test expects this same log line once, when the release throws; its absence means
    // the real release went through.
    EXPECT_TRUE(log.withPrefix(QStringLiteral("Device slot release skipped during logout")).isEmpty())
        << "the slot was released";
}

TEST_F(AccountsIntegrationTest, FirstGoogleSignIn_ForAnAddressThatSignsInWithAPassword_IsRefused)
{
    const QString email = QStringLiteral("dipak@example.com");
    std::shared_ptr<AuthRepository> accounts = container.read(authRepositoryProvider);
    const UserModel owner = test::waitFor(accounts->createUserWithEmailAndPassword(
        email, QStringLiteral("dipak-pass-1"), QStringLiteral("Dipak Shrestha")));
    // Sign-up leaves the owner signed in. Without this sign-out, the checks for no current user
    // below could not tell a refused Google sign-in from the old session.
    test::waitFor(accounts->signOut());

    // Set before the sign-in starts, since the launcher reads it when the address is opened.
    browser.email = email;
    try {
        test::waitFor(accounts->signInWithGoogle());
        ADD_FAILURE() << "a Google sign-in took over the password account";
    } catch (const AuthException &error) {
        EXPECT_EQ(error.code(), QStringLiteral("account-exists-with-different-credential"));
        EXPECT_EQ(error.message(),
            QStringLiteral("An account already exists with this email. Please sign in using the original method."));
    }
    // Client and repository are both asked: the refused exchange may not leave a session behind in
    // either.
    EXPECT_FALSE(auth->hasCurrentUser());
    EXPECT_FALSE(accounts->isSignedIn());

    // The owner still signs in with the password, to their own document.
    EXPECT_EQ(
        test::waitFor(accounts->signInWithEmailAndPassword(email, QStringLiteral("dipak-pass-1"))).uid, owner.uid);
}

} // namespace
