/*
 * Drives the saved session end to end: a sign-in against the scripted server leaves a JSON entry
 * in the in-memory store, and a second client built on the same store plays the restarted app.
 * restoreSession() reads that entry, shows its user and starts a token refresh whose outcome
 * decides whether the user stays. The tests damage, delay or break the store or the server between
 * these steps, then look at the client, the stored text, the log and the request count. The last
 * test parses session bytes directly, with no client.
 */
#include "authtestsupport.h"

#include "core/firebase/auth/authsession.h"

#include "asynctesting.h"
#include "core/base/detached.h"
#include "qtprinters.h"

#include <QSignalSpy>

#include <qcorotimer.h>

using namespace tessaron;
using namespace tessaron::authtest;

namespace {

using SessionTest = AuthTest;

// Has to match the key the client stores under, since the tests read and plant the entry directly.
const QString SessionKey = QStringLiteral("auth_session");

// A store that answers reads only once let go, as a system keyring may
// answer a while after it was asked.
class LateSecureStore final : public SecureStore {
public:
    explicit LateSecureStore(std::shared_ptr<SecureStore> inner) : m_inner(std::move(inner)) { }
    bool answering = false;

    QCoro::Task<std::optional<QString>> read(QString key) override
    {
        // Sleeping in a coroutine hands control back to the event loop, so the test can go on and
        // set the flag; a blocking wait here would never end.
        while (!answering)
            co_await QCoro::sleepFor(std::chrono::milliseconds(5));
        co_return co_await m_inner->read(key);
    }
    QCoro::Task<> write(QString key, QString value) override { co_await m_inner->write(key, value); }
    QCoro::Task<> remove(QString key) override { co_await m_inner->remove(key); }

private:
    std::shared_ptr<SecureStore> m_inner;
};

} // namespace

TEST_F(SessionTest, SignIn_KeepsProfileAndRefreshTokenButNoIdToken)
{
    const FirebaseUser user = signIn(QStringLiteral("uid-sita"), QStringLiteral("refresh-kept"));
    const QString idTokenText = test::waitFor(auth->idToken(false));

    const std::optional<AuthSession> saved = AuthSession::fromJson(store->values().value(SessionKey).toUtf8());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->user, user);
    EXPECT_EQ(saved->refreshToken, QStringLiteral("refresh-kept"));
    EXPECT_EQ(saved->origin, server.baseUrl().toString());
    // Searches the raw text, so the token would be found under any field name; its base64url
    // characters and dots need no JSON escaping.
    EXPECT_FALSE(store->values().value(SessionKey).contains(idTokenText));
}

TEST_F(SessionTest, NewClient_RestoresTheSavedSession_ThenRefreshesItOnce)
{
    const FirebaseUser user = signIn(QStringLiteral("uid-sita"), QStringLiteral("refresh-kept"), {});
    auto restarted = makeAuth();
    QSignalSpy changes(restarted.get(), &FirebaseAuth::currentUserChanged);
    // The clock has not moved, so the extra claim is what makes this token differ from the one of
    // the sign-in.
    const QString fresh = idToken(QStringLiteral("uid-sita"), {{QStringLiteral("admin"), true}});
    scriptRefresh(QStringLiteral("uid-sita"), fresh, QStringLiteral("refresh-kept"));

    test::waitFor(restarted->restoreSession());
    EXPECT_TRUE(restarted->isSessionRestored());
    EXPECT_EQ(restarted->currentUser(), user);
    EXPECT_EQ(changes.count(), 1);

    // Asking for a token joins the refresh that the restore started.
    const IdTokenResult token = test::waitFor(restarted->idTokenResult(false));
    EXPECT_EQ(token.token, fresh);
    EXPECT_EQ(token.claims.value(QStringLiteral("admin")), QVariant(true));
    EXPECT_EQ(server.requestCount(TokenPath), 1);
    // Requests 0 and 1 are the password sign-in and its account lookup, so the refresh is number
    // 2.
    EXPECT_EQ(
        formOf(server.requests()[2]).queryItemValue(QStringLiteral("refresh_token")), QStringLiteral("refresh-kept"));

    // A second restore is a no-op.
    test::waitFor(restarted->restoreSession());
    EXPECT_EQ(changes.count(), 1);
}

// Whoever must know whether somebody is signed in waits for the saved session
// while the store has not answered: until then the client shows nobody.
TEST_F(SessionTest, WaitForRestoredSession_WaitsForAStoreThatAnswersLate)
{
    const FirebaseUser user = signIn(QStringLiteral("uid-sita"), QStringLiteral("refresh-kept"), {});
    const auto late = std::make_shared<LateSecureStore>(store);
    std::unique_ptr<RestFirebaseAuth> restarted = makeAuth(late);
    scriptRefresh(QStringLiteral("uid-sita"), idToken(QStringLiteral("uid-sita")), QStringLiteral("refresh-kept"));
    startDetached(restarted->restoreSession()); // as start-up does

    bool restored = false;
    // The lambda captures nothing: its closure is gone once this statement ends, while the
    // coroutine lives on, so the references travel as parameters, which the coroutine frame keeps.
    auto waiting = [](FirebaseAuth &auth, bool &done) -> QCoro::Task<> {
        co_await auth.waitForRestoredSession();
        done = true;
    }(*restarted, restored);
    test::settle();
    EXPECT_FALSE(restored);
    EXPECT_EQ(restarted->currentUser(), std::nullopt);

    late->answering = true;
    test::waitOrFail([&] { return restored; });
    EXPECT_EQ(restarted->currentUser(), user);
}

TEST_F(SessionTest, DamagedOrForeignSession_IsDiscardedWithALogLineWithoutItsSecret)
{
    AuthSession foreign;
    foreign.user.uid = QStringLiteral("uid-x");
    foreign.refreshToken = QStringLiteral("secret-refresh-9");
    foreign.origin = QStringLiteral("https://securetoken.googleapis.com");
    AuthSession wrongVersion = foreign;
    wrongVersion.origin = server.baseUrl().toString();
    // The origin is right here, so the version is what must get this one refused. The replacement
    // relies on compact JSON with no space after the colon.
    const QByteArray newer = wrongVersion.toJson().replace("\"version\":1", "\"version\":2");

    const QByteArray cases[] = {
        "secret-refresh-9 is not json",
        "{}",
        R"({"version":1,"origin":"x","user":{"uid":"u"},"refreshToken":""})",
        newer,
        foreign.toJson(),
    };
    for (const QByteArray &text : cases) {
        store->write(SessionKey, QString::fromUtf8(text));
        // A fresh client for every case, because a second restore on the same one does nothing.
        auto restarted = makeAuth();
        LogCapture log;

        test::waitFor(restarted->restoreSession());

        EXPECT_FALSE(restarted->hasCurrentUser()) << text.toStdString();
        EXPECT_FALSE(store->values().contains(SessionKey)) << text.toStdString();
        EXPECT_TRUE(log.text().contains(QStringLiteral("discarded"))) << log.text().toStdString();
        EXPECT_FALSE(log.text().contains(QStringLiteral("secret-refresh-9"))) << log.text().toStdString();
    }
    EXPECT_EQ(server.requestCount(TokenPath), 0);
}

TEST_F(SessionTest, RestoredSessionRevokedOnTheServer_EndsSignedOut)
{
    signIn();
    auto restarted = makeAuth();
    // No reply is queued for the token path, so this refusal answers the refresh that the restore
    // starts.
    server.setFallback(serverError("INVALID_REFRESH_TOKEN"));
    QSignalSpy changes(restarted.get(), &FirebaseAuth::currentUserChanged);

    test::waitFor(restarted->restoreSession());
    EXPECT_TRUE(test::waitUntil([&] { return !restarted->hasCurrentUser(); }));
    // One change for the restored user, one for the sign-out.
    EXPECT_EQ(changes.count(), 2);
    EXPECT_TRUE(test::waitUntil([&] { return store->values().isEmpty(); }));
}

TEST_F(SessionTest, RestoredSessionWhileOffline_KeepsTheUser)
{
    signIn();
    const QString session = store->values().value(SessionKey);
    auto restarted = makeAuth();
    // Stopped before the restore, so the refresh cannot reach the server; unlike a refusal, that
    // says nothing about the session.
    server.stop();

    test::waitFor(restarted->restoreSession());
    EXPECT_EQ(errorCode(restarted->idTokenResult(false)), QStringLiteral("network-request-failed"));

    EXPECT_TRUE(restarted->hasCurrentUser());
    EXPECT_EQ(store->values().value(SessionKey), session);
}

TEST_F(SessionTest, SecureStoreFailures_NeverBreakSignInOrStartUp)
{
    // Set before the sign-in, so saving, restoring and removing all meet the failure.
    store->failWith(QStringLiteral("keyring locked"));
    LogCapture log;

    const FirebaseUser user = signIn(QStringLiteral("uid-sita"), QStringLiteral("refresh-unsaved"));
    EXPECT_TRUE(auth->hasCurrentUser());

    auto restarted = makeAuth();
    test::waitFor(restarted->restoreSession());
    EXPECT_FALSE(restarted->hasCurrentUser());
    // A failed read still ends the restore, so nobody waits for it forever.
    EXPECT_TRUE(restarted->isSessionRestored());

    test::waitFor(auth->signOut());
    EXPECT_FALSE(auth->hasCurrentUser());
    EXPECT_TRUE(log.text().contains(QStringLiteral("keyring locked")));
    EXPECT_FALSE(log.text().contains(QStringLiteral("refresh-unsaved")));
}

TEST_F(SessionTest, NothingSecretReachesTheLog)
{
    LogCapture log;
    signIn(QStringLiteral("uid-sita"), QStringLiteral("refresh-secret-1"));
    const QString firstToken = test::waitFor(auth->idToken(false));
    server.setFallback(serverError("INVALID_REFRESH_TOKEN"));
    // The error is expected and swallowed here; what counts is what the failing call logs.
    errorCode(auth->idTokenResult(true));
    server.setFallback(serverError("INVALID_OOB_CODE"));
    errorCode(auth->confirmPasswordReset(QStringLiteral("oob-secret-code"), QStringLiteral("new-secret-pass")));

    const QString text = log.text();
    // An empty log would pass every check below.
    EXPECT_FALSE(text.isEmpty());
    for (const QString &secret : {QStringLiteral("pass-123456"), QStringLiteral("refresh-secret-1"), firstToken,
             QString::fromLatin1(ApiKey), QStringLiteral("oob-secret-code"), QStringLiteral("new-secret-pass")})
        EXPECT_FALSE(text.contains(secret)) << secret.toStdString() << "\n" << text.toStdString();
}

TEST(AuthSessionFile, TimesBeyondAnyDate_ReadAsNoTime_AndKeepTheSession)
{
    // Each time is raw JSON text. A date reaches 8640000000000000 ms either side of the epoch, so
    // one more is refused; that number is below 2^53, so a double still holds it exactly. The last
    // case is a string, not a number.
    const struct {
        const char *time;
        bool valid;
    } cases[] = {{"1739999999999", true}, {"-8640000000000000", true}, {"8640000000000001", false}, {"1.74e132", false},
        {"-1e300", false}, {"\"1739999999999\"", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.time);
        const QByteArray file
            = QByteArray(R"({"version":1,"origin":"h","refreshToken":"r","user":{"uid":"1","creationTime":)") + c.time
            + R"(,"lastSignInTime":6241300}})";
        const std::optional<AuthSession> session = AuthSession::fromJson(file);
        ASSERT_TRUE(session.has_value());
        EXPECT_EQ(session->user.creationTime.isValid(), c.valid);
        // 6241300 ms is 1 h 44 min 1.3 s after the epoch, and it is read whatever becomes of the
        // other time.
        EXPECT_EQ(session->user.lastSignInTime, QDateTime::fromMSecsSinceEpoch(6241300, Qt::UTC));
    }
}
