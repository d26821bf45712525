#include "core/base/clock.h"
#include "core/firebase/auth/desktopgooglesignin.h"
#include "core/firebase/auth/restfirebaseauth.h"
#include "core/firebase/firebaseendpoints.h"
#include "core/firebase/firebaseexception.h"
#include "core/firebase/firebaseoptions.h"
#include "core/storage/inmemorysecurestore.h"

#include "asynctesting.h"
#include "standintest.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <algorithm>

using namespace tessaron;
using tessaron::test::StandinProcess;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

const QString AccountsPrefix = QStringLiteral("/identitytoolkit.googleapis.com/v1/accounts:");

// Plays the system browser: follows the authorisation address through the
// stand-in's fake Google back to the loopback listener.
class RedirectFollowingBrowser {
public:
    DesktopGoogleSignIn::UrlLauncher launcher()
    {
        return [this](const QUrl &url) {
            QNetworkRequest request(url);
            request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
            QNetworkReply *reply = m_network.get(request);
            QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] {
                status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                page = reply->readAll();
                reply->deleteLater();
            });
            return true;
        };
    }

    int status = 0;
    QByteArray page;

private:
    QNetworkAccessManager m_network;
};

// The tests change the demo account (its password, its claims): each runs on
// a stand-in of its own.
class AuthIntegrationTest : public test::StandinTest {
public:
    static void SetUpTestSuite() { }

protected:
    void SetUp() override
    {
        startStandin(seededOptions());
        StandinTest::SetUp();
        environment = standin().clientEnvironment(QProcessEnvironment());
    }
    void TearDown() override
    {
        StandinTest::TearDown();
        stopStandin();
    }

    std::unique_ptr<RestFirebaseAuth> makeAuth()
    {
        const FirebaseOptions options = FirebaseOptions::fromEnvironment(environment);
        const FirebaseEndpoints endpoints = FirebaseEndpoints::fromEnvironment(options, environment);
        RestFirebaseAuth::Settings settings;
        settings.apiKey = options.apiKey;
        settings.accountsRoot = endpoints.auth;
        settings.tokenRoot = endpoints.secureToken;
        return std::make_unique<RestFirebaseAuth>(settings, clock, store);
    }

    template <typename T> QString errorCode(QCoro::Task<T> task)
    {
        try {
            test::waitFor(std::move(task));
        } catch (const FirebaseAuthException &error) {
            return error.code();
        }
        return QStringLiteral("<no error>");
    }

    // The newest action code the stand-in "mailed" to this address.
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

    FirebaseUser signInDemo(RestFirebaseAuth &client)
    {
        return test::waitFor(client.signInWithEmailAndPassword(
            QString::fromLatin1(StandinProcess::DemoEmail), StandinProcess::demoPassword()));
    }

    QProcessEnvironment environment;
    SystemClock clock;
    std::shared_ptr<InMemorySecureStore> store = std::make_shared<InMemorySecureStore>();
};

} // namespace

TEST_F(AuthIntegrationTest, DemoUser_SignsInWithItsProfileAndAServerToken)
{
    auto auth = makeAuth();
    const FirebaseUser user = signInDemo(*auth);

    EXPECT_EQ(user.email, QString::fromLatin1(StandinProcess::DemoEmail));
    EXPECT_EQ(user.displayName, QStringLiteral("Demo User"));
    EXPECT_TRUE(user.emailVerified);
    ASSERT_FALSE(user.providerData.isEmpty());
    EXPECT_EQ(user.providerData[0].providerId, QStringLiteral("password"));

    const IdTokenResult token = test::waitFor(auth->idTokenResult(false));
    EXPECT_EQ(token.claims.value(QStringLiteral("sub")).toString(), user.uid);
    EXPECT_EQ(token.signInProvider, QStringLiteral("password"));
    EXPECT_FALSE(token.claims.value(QStringLiteral("admin")).toBool());
    EXPECT_EQ(test::waitFor(auth->reload()), user);
}

TEST_F(AuthIntegrationTest, SignUpThenTheUsualRefusals)
{
    auto auth = makeAuth();
    const FirebaseUser created = test::waitFor(
        auth->createUserWithEmailAndPassword(QStringLiteral("asha@example.com"), QStringLiteral("asha-pass-1")));
    EXPECT_FALSE(created.uid.isEmpty());
    EXPECT_FALSE(created.emailVerified);
    test::waitFor(auth->signOut());

    EXPECT_EQ(
        errorCode(auth->signInWithEmailAndPassword(QStringLiteral("asha@example.com"), QStringLiteral("wrong-1"))),
        QStringLiteral("invalid-credential"));
    EXPECT_EQ(
        errorCode(auth->createUserWithEmailAndPassword(QStringLiteral("asha@example.com"), QStringLiteral("x-pass-2"))),
        QStringLiteral("email-already-in-use"));
    EXPECT_EQ(
        errorCode(auth->createUserWithEmailAndPassword(QStringLiteral("bina@example.com"), QStringLiteral("123"))),
        QStringLiteral("weak-password"));
    EXPECT_FALSE(auth->hasCurrentUser());

    EXPECT_EQ(test::waitFor(
                  auth->signInWithEmailAndPassword(QStringLiteral("asha@example.com"), QStringLiteral("asha-pass-1")))
                  .uid,
        created.uid);
}

TEST_F(AuthIntegrationTest, AdminClaim_ComesWithTheAdminsToken_AndNewClaimsWithARefresh)
{
    auto auth = makeAuth();
    test::waitFor(auth->signInWithEmailAndPassword(
        QString::fromLatin1(StandinProcess::AdminEmail), StandinProcess::adminPassword()));
    EXPECT_EQ(test::waitFor(auth->idTokenResult(false)).claims.value(QStringLiteral("admin")), QVariant(true));
    test::waitFor(auth->signOut());

    const FirebaseUser demo = signInDemo(*auth);
    ASSERT_TRUE(standin().setClaims(demo.uid, QJsonObject {{QStringLiteral("admin"), true}}));
    // The cached token keeps what it said until it is refreshed.
    EXPECT_FALSE(test::waitFor(auth->idTokenResult(false)).claims.contains(QStringLiteral("admin")));
    EXPECT_EQ(test::waitFor(auth->idTokenResult(true)).claims.value(QStringLiteral("admin")), QVariant(true));
}

TEST_F(AuthIntegrationTest, ExpiredIdToken_IsRefreshedOnce_ThenARevokedSessionEndsCleanly)
{
    auto auth = makeAuth();
    const FirebaseUser user = test::waitFor(
        auth->createUserWithEmailAndPassword(QStringLiteral("ravi@example.com"), QStringLiteral("ravi-pass-1")));
    const QString first = test::waitFor(auth->idToken(false));

    ASSERT_TRUE(standin().expireTokens());
    EXPECT_EQ(test::waitFor(auth->reload()).uid, user.uid);
    const QString second = test::waitFor(auth->idToken(false));
    EXPECT_NE(second, first);

    // The password changes on another device: every refresh token of the account is revoked.
    const QJsonObject elsewhere = standin().signIn(QStringLiteral("ravi@example.com"), QStringLiteral("ravi-pass-1"));
    const auto changed = standin().postJson(AccountsPrefix + QStringLiteral("update?key=k"),
        {{QStringLiteral("idToken"), elsewhere.value(QStringLiteral("idToken"))},
            {QStringLiteral("password"), QStringLiteral("ravi-pass-2")}});
    ASSERT_EQ(changed.status, 200) << changed.body.toStdString();
    ASSERT_TRUE(standin().expireTokens());

    EXPECT_EQ(errorCode(auth->reload()), QStringLiteral("invalid-user-token"));
    EXPECT_FALSE(auth->hasCurrentUser());
    test::waitFor(auth->flushSession());
    EXPECT_TRUE(store->values().isEmpty());
}

TEST_F(AuthIntegrationTest, PasswordReset_ThroughTheCodeInTheOutbox)
{
    auto auth = makeAuth();
    const QString email = QString::fromLatin1(StandinProcess::DemoEmail);
    ActionCodeSettings settings;
    settings.continueUrl = QStringLiteral("https://tessaron.app/auth/action");
    settings.handleCodeInApp = true;
    test::waitFor(auth->sendPasswordResetEmail(email, settings));
    const QString code = outboxCode(email, QStringLiteral("PASSWORD_RESET"));
    ASSERT_FALSE(code.isEmpty()) << QJsonDocument(standin().outbox()).toJson().toStdString();

    EXPECT_EQ(test::waitFor(auth->verifyPasswordResetCode(code)), email);
    test::waitFor(auth->confirmPasswordReset(code, QStringLiteral("fresh-pass-456")));

    EXPECT_EQ(errorCode(auth->confirmPasswordReset(code, QStringLiteral("again-pass-789"))),
        QStringLiteral("invalid-action-code"));
    EXPECT_EQ(errorCode(auth->signInWithEmailAndPassword(email, StandinProcess::demoPassword())),
        QStringLiteral("invalid-credential"));
    EXPECT_EQ(test::waitFor(auth->signInWithEmailAndPassword(email, QStringLiteral("fresh-pass-456"))).email, email);
}

TEST_F(AuthIntegrationTest, EmailVerification_AppliedFromTheOutboxCode)
{
    auto auth = makeAuth();
    test::waitFor(
        auth->createUserWithEmailAndPassword(QStringLiteral("mina@example.com"), QStringLiteral("mina-pass-1")));
    test::waitFor(auth->sendEmailVerification(ActionCodeSettings()));
    const QString code = outboxCode(QStringLiteral("mina@example.com"), QStringLiteral("VERIFY_EMAIL"));
    ASSERT_FALSE(code.isEmpty());

    test::waitFor(auth->applyActionCode(code));

    EXPECT_TRUE(test::waitFor(auth->reload()).emailVerified);
    EXPECT_TRUE(auth->currentUser()->emailVerified);
}

TEST_F(AuthIntegrationTest, GoogleSignIn_ThroughTheStandinsFakeGoogle)
{
    RedirectFollowingBrowser browser;
    DesktopGoogleSignIn google(GoogleOAuthSettings::fromEnvironment(environment), clock, browser.launcher());
    const std::optional<GoogleSignInTokens> tokens
        = test::waitFor(google.signIn({QStringLiteral("email"), QStringLiteral("profile")}));
    ASSERT_TRUE(tokens);
    EXPECT_FALSE(tokens->idToken.isEmpty());
    test::waitOrFail([&] { return browser.status != 0; });
    EXPECT_EQ(browser.status, 200);
    EXPECT_TRUE(browser.page.contains("close this window"));

    auto auth = makeAuth();
    const FirebaseUser user = test::waitFor(auth->signInWithCredential(
        AuthCredential {QStringLiteral("google.com"), tokens->idToken, tokens->accessToken, {}}));

    EXPECT_FALSE(user.uid.isEmpty());
    EXPECT_EQ(test::waitFor(auth->idTokenResult(false)).signInProvider, QStringLiteral("google.com"));
    const bool linked = std::any_of(user.providerData.cbegin(), user.providerData.cend(),
        [](const FirebaseUserInfo &info) { return info.providerId == QLatin1String("google.com"); });
    EXPECT_TRUE(linked);

    // A token the stand-in never minted is refused.
    EXPECT_NE(errorCode(auth->signInWithCredential(
                  AuthCredential {QStringLiteral("google.com"), QStringLiteral("a.b.c"), {}, {}})),
        QStringLiteral("<no error>"));
}

TEST_F(AuthIntegrationTest, ServerErrorAndDroppedConnection_AreReportedAndLeaveNoSession)
{
    auto auth = makeAuth();
    const QString signInPath = AccountsPrefix + QStringLiteral("signInWithPassword");

    ASSERT_TRUE(standin().failRequests(signInPath, 503));
    EXPECT_EQ(errorCode(auth->signInWithEmailAndPassword(
                  QString::fromLatin1(StandinProcess::DemoEmail), StandinProcess::demoPassword())),
        QStringLiteral("internal-error"));

    // A connection kept alive from the last request and closed unanswered is
    // tried once more on a new one, so both attempts are dropped.
    ASSERT_TRUE(standin().dropRequests(signInPath, 2));
    EXPECT_EQ(errorCode(auth->signInWithEmailAndPassword(
                  QString::fromLatin1(StandinProcess::DemoEmail), StandinProcess::demoPassword())),
        QStringLiteral("network-request-failed"));
    EXPECT_FALSE(auth->hasCurrentUser());
    EXPECT_TRUE(store->values().isEmpty());

    // A refresh that fails on the wire keeps the session.
    signInDemo(*auth);
    ASSERT_TRUE(standin().dropRequests(QStringLiteral("/securetoken.googleapis.com/v1/token"), 2));
    EXPECT_EQ(errorCode(auth->idTokenResult(true)), QStringLiteral("network-request-failed"));
    EXPECT_TRUE(auth->hasCurrentUser());
    EXPECT_FALSE(test::waitFor(auth->idToken(true)).isEmpty());
}

TEST_F(AuthIntegrationTest, Session_IsKeptInTheSecureStoreAndRestoredByTheNextRun)
{
    auto first = makeAuth();
    const FirebaseUser user = signInDemo(*first);
    first.reset();

    auto second = makeAuth();
    test::waitFor(second->restoreSession());
    EXPECT_EQ(second->currentUser(), user);
    const IdTokenResult token = test::waitFor(second->idTokenResult(false));
    EXPECT_EQ(token.claims.value(QStringLiteral("sub")).toString(), user.uid);

    test::waitFor(second->signOut());
    auto third = makeAuth();
    test::waitFor(third->restoreSession());
    EXPECT_FALSE(third->hasCurrentUser());
}
