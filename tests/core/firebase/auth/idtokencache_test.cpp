/*
 * Follows the ID token from sign-in through cache, refresh and sign-out, with the fake clock
 * deciding when a token is old. A typical test signs in, queues or holds a reply on the token
 * path, calls the client and then counts the requests there, which shows whether the cache or the
 * server answered. The other theme is the session's fate: refusals that end it clear the user and
 * the store, while other failures leave both as they were.
 */
#include "authtestsupport.h"

#include "asynctesting.h"
#include "qtprinters.h"

#include <QSignalSpy>

using namespace tessaron;
using namespace tessaron::authtest;
using namespace std::chrono_literals;

namespace {

using IdTokenTest = AuthTest;

QString storedSession(const InMemorySecureStore &store)
{
    return store.values().value(QStringLiteral("auth_session"));
}

} // namespace

TEST_F(IdTokenTest, CachedToken_IsServedUntilFiveMinutesBeforeExpiry_ThenRefreshed)
{
    // Plus, slash, equals and ampersand would be garbled in a form body that was not encoded.
    signIn(QStringLiteral("uid-sita"), QStringLiteral("refresh+/=&1"));
    const QString first = test::waitFor(auth->idToken(false));

    // The token lasts 60 minutes and is renewed from minute 55 on: at 54:59 the cached one is
    // still good, and the one second added below reaches 55:00.
    clock.advance(54min + 59s);
    EXPECT_EQ(test::waitFor(auth->idToken(false)), first);
    EXPECT_EQ(server.requestCount(TokenPath), 0);

    const QString second = idToken(QStringLiteral("uid-sita"), {{QStringLiteral("n"), 2}});
    scriptRefresh(QStringLiteral("uid-sita"), second, QStringLiteral("refresh-2"));
    clock.advance(1s);
    EXPECT_EQ(test::waitFor(auth->idToken(false)), second);

    ASSERT_EQ(server.requestCount(TokenPath), 1);
    const test::RecordedRequest &refresh = server.requests().last();
    EXPECT_EQ(refresh.target, QByteArray(TokenPath) + "?key=" + ApiKey);
    EXPECT_EQ(refresh.header("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(formOf(refresh).queryItemValue(QStringLiteral("grant_type")), QStringLiteral("refresh_token"));
    // Reserved characters of the refresh token arrive intact.
    EXPECT_EQ(formOf(refresh).queryItemValue(QStringLiteral("refresh_token"), QUrl::FullyDecoded),
        QStringLiteral("refresh+/=&1"));
    // The rotated refresh token is what the store keeps now.
    EXPECT_TRUE(test::waitUntil([&] { return storedSession(*store).contains(QStringLiteral("refresh-2")); }));
}

TEST_F(IdTokenTest, OverlappingRefreshes_ShareOneRequest)
{
    signIn();
    // Past minute 55, so the two unforced calls need a refresh as well.
    clock.advance(56min);
    const QString fresh = idToken(QStringLiteral("uid-sita"), {{QStringLiteral("n"), 2}});
    test::ScriptedResponse slow = test::ScriptedResponse::json(200,
        json({{QStringLiteral("id_token"), fresh}, {QStringLiteral("refresh_token"), QStringLiteral("refresh-2")},
            {QStringLiteral("expires_in"), QStringLiteral("3600")},
            {QStringLiteral("user_id"), QStringLiteral("uid-sita")}}));
    server.enqueue(TokenPath, slow);
    // Holds the reply back so that all three calls start while the one request is open.
    test::HeldReply refresh = server.hold(TokenPath);

    auto a = auth->idToken(false);
    auto b = auth->idTokenResult(false);
    // Even a forced call joins the refresh under way instead of sending its own.
    auto c = auth->idToken(true);
    test::waitOrFail([&] { return refresh.isWaiting(); });
    refresh.release();

    EXPECT_EQ(test::waitFor(std::move(a)), fresh);
    EXPECT_EQ(test::waitFor(std::move(b)).token, fresh);
    EXPECT_EQ(test::waitFor(std::move(c)), fresh);
    EXPECT_EQ(server.requestCount(TokenPath), 1);
}

TEST_F(IdTokenTest, ForcedRefresh_FetchesANewTokenEvenWhenTheCachedOneIsFresh)
{
    signIn();
    // The clock stands still, so without the extra claim the new token would equal the old one.
    const QString fresh = idToken(QStringLiteral("uid-sita"), {{QStringLiteral("n"), 2}});
    scriptRefresh(QStringLiteral("uid-sita"), fresh, QStringLiteral("refresh-1"));

    EXPECT_EQ(test::waitFor(auth->idToken(true)), fresh);
    // The forced refresh has replaced the cached token, so this needs no second request.
    EXPECT_EQ(test::waitFor(auth->idToken(false)), fresh);
    EXPECT_EQ(server.requestCount(TokenPath), 1);
}

TEST_F(IdTokenTest, Claims_AreReadFromTheServersTokenOnly)
{
    // The account record says more than the token; only the token counts.
    QJsonObject record = accountRecord(QStringLiteral("uid-sita"), QStringLiteral("sita@example.np"));
    record.insert(QStringLiteral("customAttributes"), QStringLiteral(R"({"admin":true,"tier":"gold"})"));
    // Scripted by hand rather than through signIn(), which cannot take a record of its own.
    scriptSignIn(QStringLiteral("uid-sita"), QStringLiteral("sita@example.np"),
        idToken(QStringLiteral("uid-sita"), {{QStringLiteral("admin"), true}}), QStringLiteral("refresh-1"), record);
    test::waitFor(auth->signInWithEmailAndPassword(QStringLiteral("sita@example.np"), QStringLiteral("pass-123456")));

    const IdTokenResult result = test::waitFor(auth->idTokenResult(false));
    EXPECT_EQ(result.claims.value(QStringLiteral("admin")), QVariant(true));
    EXPECT_FALSE(result.claims.contains(QStringLiteral("tier")));
    EXPECT_EQ(result.signInProvider, QStringLiteral("password"));
    // Token times are whole seconds, so the clock's milliseconds are cut off before comparing.
    EXPECT_EQ(result.issuedAt, QDateTime::fromSecsSinceEpoch(clock.now().toSecsSinceEpoch(), Qt::UTC));

    // A refreshed token brings the server's new claims.
    scriptRefresh(QStringLiteral("uid-sita"), idToken(QStringLiteral("uid-sita")), QStringLiteral("refresh-1"));
    EXPECT_FALSE(test::waitFor(auth->idTokenResult(true)).claims.contains(QStringLiteral("admin")));
}

TEST_F(IdTokenTest, RefreshRefusedBecauseTheSessionIsOver_SignsOut)
{
    for (const char *message : {"INVALID_REFRESH_TOKEN", "USER_NOT_FOUND", "USER_DISABLED", "TOKEN_EXPIRED"}) {
        auth = makeAuth();
        signIn();
        // Created after the sign-in, so the single change it counts is the sign-out.
        QSignalSpy changes(auth.get(), &FirebaseAuth::currentUserChanged);
        // signIn() has its own queued replies; the token path has none, so the refresh gets this
        // refusal.
        server.setFallback(serverError(message));

        EXPECT_NE(errorCode(auth->idTokenResult(true)), QStringLiteral("<no error>")) << message;

        EXPECT_FALSE(auth->hasCurrentUser()) << message;
        EXPECT_EQ(changes.count(), 1) << message;
        // The store may be cleared after the caller has its error, hence the wait.
        EXPECT_TRUE(test::waitUntil([&] { return !store->values().contains(QStringLiteral("auth_session")); }))
            << message;
    }
}

TEST_F(IdTokenTest, RefreshFailingForOtherReasons_KeepsTheSessionAndRaises)
{
    signIn();
    const QString session = storedSession(*store);

    // The JSON breaks off and the connection drops, so this must count as a lost network and not
    // as a bad answer.
    test::ScriptedResponse dropped = test::ScriptedResponse::json(200, R"({"id_tok)");
    dropped.chunked = true;
    dropped.dropAfterParts = true;
    // Replies leave in the order queued: the first call meets the 500, the second the dropped
    // connection.
    server.enqueue(TokenPath, test::ScriptedResponse::text(500, "oops"));
    server.enqueue(TokenPath, dropped);

    EXPECT_EQ(errorCode(auth->idTokenResult(true)), QStringLiteral("internal-error"));
    EXPECT_EQ(errorCode(auth->idTokenResult(true)), QStringLiteral("network-request-failed"));

    EXPECT_TRUE(auth->hasCurrentUser());
    EXPECT_EQ(storedSession(*store), session);
}

TEST_F(IdTokenTest, CallWithATokenTheServerCallsStale_RefreshesOnceAndRepeats)
{
    scriptSignIn(QStringLiteral("uid-sita"), QStringLiteral("sita@example.np"), idToken(QStringLiteral("uid-sita")),
        QStringLiteral("refresh-1"));
    // Lookup replies are used up in order: the record queued above serves the sign-in,
    // TOKEN_EXPIRED and the verified record serve the first reload, and INVALID_ID_TOKEN, repeated
    // as the last one, answers both tries of the second.
    server.enqueue(accountsPath("lookup"), serverError("TOKEN_EXPIRED"));
    scriptLookup(accountRecord(QStringLiteral("uid-sita"), QStringLiteral("sita@example.np"), true));
    server.enqueue(accountsPath("lookup"), serverError("INVALID_ID_TOKEN"));
    test::waitFor(auth->signInWithEmailAndPassword(QStringLiteral("sita@example.np"), QStringLiteral("pass-123456")));
    const QString fresh = idToken(QStringLiteral("uid-sita"), {{QStringLiteral("n"), 2}});
    scriptRefresh(QStringLiteral("uid-sita"), fresh, QStringLiteral("refresh-1"));

    const FirebaseUser user = test::waitFor(auth->reload());

    EXPECT_TRUE(user.emailVerified);
    EXPECT_EQ(server.requestCount(TokenPath), 1);
    // The repeated call must carry the new token, not the one just refused.
    EXPECT_EQ(bodyOf(server.requests().last()).value(QStringLiteral("idToken")).toString(), fresh);

    // A server that keeps refusing gets one retry only; the session stays.
    EXPECT_EQ(errorCode(auth->reload()), QStringLiteral("invalid-user-token"));
    // One refresh per reload; the second gets the same scripted reply again.
    EXPECT_EQ(server.requestCount(TokenPath), 2);
    EXPECT_TRUE(auth->hasCurrentUser());
}

TEST_F(IdTokenTest, RefreshFinishingAfterSignOut_DoesNotBringTheSessionBack)
{
    signIn();
    test::ScriptedResponse slow = test::ScriptedResponse::json(200,
        json({{QStringLiteral("id_token"), idToken(QStringLiteral("uid-sita"))},
            {QStringLiteral("refresh_token"), QStringLiteral("refresh-late")},
            {QStringLiteral("expires_in"), QStringLiteral("3600")},
            {QStringLiteral("user_id"), QStringLiteral("uid-sita")}}));
    server.enqueue(TokenPath, slow);
    test::HeldReply late = server.hold(TokenPath);

    auto refresh = auth->idTokenResult(true);
    // The request must have reached the server first, or the sign-out would not overlap it.
    test::waitOrFail([&] { return late.isWaiting(); });
    test::waitFor(auth->signOut());
    late.release();

    EXPECT_EQ(errorCode(std::move(refresh)), QStringLiteral("no-current-user"));
    EXPECT_FALSE(auth->hasCurrentUser());
    // refresh-late arrived after the sign-out and must not be written.
    EXPECT_TRUE(store->values().isEmpty());
}
