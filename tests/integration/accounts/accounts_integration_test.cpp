#include "core/di/clockprovider.h"
#include "core/firebase/auth/restfirebaseauth.h"
#include "core/firebase/firebaseendpoints.h"
#include "core/firebase/firebaseoptions.h"
#include "core/firebase/firestore/restfirestore.h"
#include "core/storage/boxstore.h"
#include "core/storage/inmemorysecurestore.h"
#include "features/auth/authexception.h"
#include "features/auth/authproviders.h"
#include "features/auth/signout.h"
#include "features/device_sessions/devicesessiongateway.h"
#include "features/device_sessions/devicesessiongatewayfactory.h"

#include "asynctesting.h"
#include "logcapture.h"
#include "standintest.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

// A device-session service whose release is refused: sign-out goes on without it.
class RefusingGateway final : public DeviceSessionGateway {
public:
    QCoro::Task<> releaseSession() override
    {
        ++releases;
        throw std::runtime_error("release refused");
        co_return;
    }
    QCoro::Task<QString> currentDeviceId() override { co_return QString(); }
    QCoro::Task<DeviceSessionResult> beginSession() override { co_return DeviceSessionResult(); }
    QCoro::Task<DeviceSessionResult> requestEmailCode() override { co_return DeviceSessionResult(); }
    QCoro::Task<DeviceSessionResult> verifyCode(QString, QString) override { co_return DeviceSessionResult(); }
    QCoro::Task<> removeDevice(QString) override { co_return; }
    QCoro::Task<> respondToApproval(QString, bool) override { co_return; }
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
    std::optional<QJsonValue> get(const QString &, const QString &) const override { return std::nullopt; }
    QCoro::Task<bool> put(const QString &, const QString &, const QJsonValue &) override { co_return false; }
    QCoro::Task<bool> remove(const QString &, const QString &) override { co_return false; }
    QCoro::Task<bool> clear(const QString &) override { co_return false; }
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
        auth = std::make_shared<RestFirebaseAuth>(settings, *clock, std::make_shared<InMemorySecureStore>());
        QUrl apiRoot = standin().baseUrl();
        apiRoot.setPath(QStringLiteral("/v1"));
        const QString project
            = standin().projectId().isEmpty() ? FirebaseOptions::fromBuild().projectId : standin().projectId();
        firestore = std::make_shared<RestFirestore>(RestFirestore::Settings {project, apiRoot, {}, 10s}, auth, *clock);

        container.overrideWithValue<Clock>(clockProvider, clock);
        container.overrideWithValue<FirebaseAuth>(firebaseAuthProvider, auth);
        container.overrideWithValue<Firestore>(firestoreProvider, firestore);
        container.overrideWithValue<BoxStore>(boxStoreProvider, std::make_shared<ClosedBoxStore>());
        container.overrideWithValue<DeviceSessionGatewayFactory>(deviceSessionGatewayFactoryProvider,
            std::make_shared<DeviceSessionGatewayFactory>([this](ProviderContainer &) { return gateway; }));
    }

    QString outboxCode(const QString &to, const QString &requestType) const
    {
        const QJsonArray messages = standin().outbox();
        for (qsizetype i = messages.size() - 1; i >= 0; --i) {
            const QJsonObject message = messages.at(i).toObject();
            if (message.value(QStringLiteral("to")).toString() == to
                && message.value(QStringLiteral("requestType")).toString() == requestType)
                return message.value(QStringLiteral("oobCode")).toString();
        }
        return {};
    }

    test::LogCapture log;
    std::shared_ptr<SystemClock> clock = std::make_shared<SystemClock>();
    std::shared_ptr<RestFirebaseAuth> auth;
    std::shared_ptr<RestFirestore> firestore;
    std::shared_ptr<RefusingGateway> gateway = std::make_shared<RefusingGateway>();
    ProviderContainer container;
};

TEST_F(AccountsIntegrationTest, SignUpVerifySignInAndSignOut)
{
    const QString email = QStringLiteral("kiran@example.com");
    const QString password = QStringLiteral("kiran-pass-1");
    std::shared_ptr<AuthRepository> accounts = container.read(authRepositoryProvider);
    const std::shared_ptr<UserNotifier> user = container.read(userProvider);

    const UserModel created
        = test::waitFor(accounts->createUserWithEmailAndPassword(email, password, QStringLiteral("Kiran Thapa")));
    EXPECT_EQ(created.fullName, QStringLiteral("Kiran Thapa"));
    EXPECT_FALSE(created.isEmailVerified);

    test::waitFor(accounts->sendEmailVerification());
    const QString code = outboxCode(email, QStringLiteral("VERIFY_EMAIL"));
    ASSERT_FALSE(code.isEmpty());
    test::waitFor(accounts->applyEmailVerificationCode(code));
    EXPECT_TRUE(accounts->isCurrentEmailVerified());
    // A used link reads as its sentence.
    try {
        test::waitFor(accounts->applyEmailVerificationCode(code));
        ADD_FAILURE() << "a used code was applied again";
    } catch (const AuthException &error) {
        EXPECT_EQ(error.message(), QStringLiteral("This link is no longer valid. Please request a new one."));
    }

    test::waitFor(accounts->signOut());
    EXPECT_FALSE(accounts->isSignedIn());
    try {
        test::waitFor(accounts->signInWithEmailAndPassword(email, QStringLiteral("wrong-pass-1")));
        ADD_FAILURE() << "a wrong password signed in";
    } catch (const AuthException &error) {
        EXPECT_EQ(error.message(), QStringLiteral("The email or password is incorrect."));
    }
    const UserModel signedIn = test::waitFor(accounts->signInWithEmailAndPassword(email, password));
    EXPECT_EQ(signedIn.uid, created.uid);
    user->setUser(signedIn);
    // Loading brings the verified flag into the document.
    test::waitFor(user->fetchCurrentUser());
    ASSERT_TRUE(user->hasUser());
    EXPECT_TRUE(user->user()->isEmailVerified);

    test::waitFor(performLogout(container));
    EXPECT_FALSE(auth->hasCurrentUser());
    EXPECT_FALSE(user->hasUser());
    EXPECT_EQ(gateway->releases, 1);
    EXPECT_EQ(log.withPrefix(QStringLiteral("Device slot release skipped during logout")).size(), 1);
    test::waitFor(user->fetchCurrentUser());
    EXPECT_FALSE(user->hasUser());
}

} // namespace
