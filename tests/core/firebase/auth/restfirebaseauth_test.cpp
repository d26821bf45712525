/*
 * Drives the REST-backed auth client against a scripted HTTP server, then checks the requests it
 * sent and the state it ended in. Replies are scripted by path before the call, the returned task
 * is awaited, and then the recorded requests, the current user and the store are read. A sign-in
 * takes two exchanges: one yields the tokens, the following lookup yields the account record, so a
 * success needs both replies. Failures are compared by error code, mostly together with a check
 * that nobody is signed in.
 */
#include "authtestsupport.h"

#include "asynctesting.h"
#include "qtprinters.h"

#include <QSignalSpy>
#include <QTcpServer>

using namespace tessaron;
using namespace tessaron::authtest;
using namespace std::chrono_literals;

namespace {

using RestAuthTest = AuthTest;

} // namespace

TEST_F(RestAuthTest, SignIn_PostsTheCredentialsWithTheKeyThenLoadsTheAccount)
{
    // The spy is attached before the call, so the count of 1 at the end shows that the two server
    // exchanges of a sign-in make one change of user, not two.
    QSignalSpy changes(auth.get(), &FirebaseAuth::currentUserChanged);
    const QString token = idToken(QStringLiteral("uid-sita"));
    scriptSignIn(QStringLiteral("uid-sita"), QStringLiteral("sita@example.np"), token, QStringLiteral("refresh-1"));

    const FirebaseUser user = test::waitFor(
        auth->signInWithEmailAndPassword(QStringLiteral("sita@example.np"), QStringLiteral("pass-123456")));

    // ASSERT, because the lines below index requests 0 and 1 and must not run on a shorter list.
    // The exact size also rules out a third request.
    ASSERT_EQ(server.requests().size(), 2);
    const test::RecordedRequest &signIn = server.requests()[0];
    EXPECT_EQ(signIn.method, "POST");
    EXPECT_EQ(signIn.target, accountsPath("signInWithPassword") + "?key=" + ApiKey);
    // The whole object is compared, so a surplus field in the body fails as surely as an absent
    // one.
    EXPECT_EQ(bodyOf(signIn),
        QJsonObject({{QStringLiteral("email"), QStringLiteral("sita@example.np")},
            {QStringLiteral("password"), QStringLiteral("pass-123456")}, {QStringLiteral("returnSecureToken"), true}}));
    EXPECT_EQ(server.requests()[1].path(), accountsPath("lookup"));
    // The lookup must carry the very token that the first reply delivered; this ties the second
    // exchange to the first.
    EXPECT_EQ(bodyOf(server.requests()[1]).value(QStringLiteral("idToken")).toString(), token);

    EXPECT_EQ(user.uid, QStringLiteral("uid-sita"));
    EXPECT_EQ(user.displayName, QStringLiteral("Sita Sharma"));
    // The record's time is in milliseconds: 1736049600000 is 2025-01-05 04:00 UTC.
    EXPECT_EQ(user.creationTime, QDateTime::fromMSecsSinceEpoch(1736049600000, Qt::UTC));
    ASSERT_EQ(user.providerData.size(), 1);
    EXPECT_EQ(user.providerData[0].providerId, QStringLiteral("password"));
    EXPECT_EQ(auth->currentUser(), user);
    EXPECT_EQ(changes.count(), 1);
    // With false nothing forces a renewal, so the token of the sign-in reply comes back unchanged.
    EXPECT_EQ(test::waitFor(auth->idToken(false)), token);
}

TEST_F(RestAuthTest, SignUp_CreatesTheAccountAndSignsIn)
{
    // This reply brings the uid and tokens but no profile, hence the lookup scripted after it.
    // expiresIn is seconds written as text, "3600" for one hour, so it cannot be read as a JSON
    // number.
    server.enqueue(accountsPath("signUp"),
        test::ScriptedResponse::json(200,
            json({{QStringLiteral("localId"), QStringLiteral("uid-new")},
                {QStringLiteral("email"), QStringLiteral("new@example.np")},
                {QStringLiteral("idToken"), idToken(QStringLiteral("uid-new"))},
                {QStringLiteral("refreshToken"), QStringLiteral("refresh-new")},
                {QStringLiteral("expiresIn"), QStringLiteral("3600")}})));
    scriptLookup(accountRecord(QStringLiteral("uid-new"), QStringLiteral("new@example.np")));

    const FirebaseUser user = test::waitFor(
        auth->createUserWithEmailAndPassword(QStringLiteral("new@example.np"), QStringLiteral("pass-123456")));

    EXPECT_EQ(user.uid, QStringLiteral("uid-new"));
    EXPECT_EQ(server.requestCount(accountsPath("signUp")), 1);
    EXPECT_TRUE(auth->hasCurrentUser());
}

TEST_F(RestAuthTest, ServerRefusals_BecomeTheClientsCodes)
{
    // Each row pairs a reply with the code the caller must see. A server code counts with or
    // without detail after " : ". A 429 is recognised by its status, since its body is not JSON.
    // Codes the client does not know and failing statuses end as internal-error, while a 200 with
    // an unreadable body counts as a network failure.
    const struct {
        test::ScriptedResponse reply;
        const char *code;
    } cases[] = {
        {serverError("EMAIL_EXISTS"), "email-already-in-use"},
        {serverError("EMAIL_NOT_FOUND"), "user-not-found"},
        {serverError("INVALID_PASSWORD"), "wrong-password"},
        {serverError("INVALID_LOGIN_CREDENTIALS"), "invalid-credential"},
        {serverError("USER_DISABLED"), "user-disabled"},
        {serverError("WEAK_PASSWORD : Password should be at least 6 characters"), "weak-password"},
        {serverError("INVALID_OOB_CODE"), "invalid-action-code"},
        {serverError("EXPIRED_OOB_CODE"), "expired-action-code"},
        {serverError("CREDENTIAL_TOO_OLD_LOGIN_AGAIN"), "requires-recent-login"},
        {serverError("TOO_MANY_ATTEMPTS_TRY_LATER : Access disabled for now"), "too-many-requests"},
        {test::ScriptedResponse::text(429, "slow down"), "too-many-requests"},
        {serverError("SOMETHING_NEW"), "internal-error"},
        {test::ScriptedResponse::text(500, "backend exploded"), "internal-error"},
        {serverError("UNAVAILABLE", 503), "internal-error"},
        // A portal's page or a body cut short.
        {test::ScriptedResponse::text(200, "<html>sign in to the hotel wifi</html>"), "network-request-failed"},
    };
    for (const auto &row : cases) {
        // The fallback is not tied to a path, so it serves the sign-in here and the sign-up after
        // the loop alike.
        server.setFallback(row.reply);
        EXPECT_EQ(errorCode(auth->signInWithEmailAndPassword(QStringLiteral("a@b.np"), QStringLiteral("x"))),
            QString::fromLatin1(row.code))
            << row.reply.parts.value(0).toStdString();
        // Checked in every row, because all rows share one client and a user left by one would
        // carry over to the next.
        EXPECT_FALSE(auth->hasCurrentUser());
    }
    // The server's own detail stays in the message, word for word: the user
    // reads it (secrets are masked where it is logged, not here).
    server.setFallback(serverError("WEAK_PASSWORD : Password should be at least 6 characters"));
    // errorCode() gives back only the code, so the message needs a try of its own. Without the
    // ADD_FAILURE a call that succeeds would pass unnoticed.
    try {
        test::waitFor(auth->createUserWithEmailAndPassword(QStringLiteral("a@b.np"), QStringLiteral("x")));
        ADD_FAILURE() << "no error";
    } catch (const FirebaseAuthException &error) {
        // The text after " : " in the server's reply is kept and put behind the client's own "The
        // password is too weak: ".
        EXPECT_EQ(
            error.message(), QStringLiteral("The password is too weak: Password should be at least 6 characters"));
    }
}

TEST_F(RestAuthTest, NoUsableReply_IsANetworkFailure)
{
    // Timed out: the server reads the request and never answers.
    test::ScriptedResponse silent;
    silent.silent = true;
    server.enqueue(accountsPath("signInWithPassword"), silent);
    // The task is started but not awaited yet, so that the clock can be moved while the request is
    // under way.
    auto timedOut = auth->signInWithEmailAndPassword(QStringLiteral("a@b.np"), QStringLiteral("x"));
    // The request has to be at the server before the clock moves; otherwise the test would not
    // show a reply that fails to come.
    test::waitOrFail([&] { return server.requestCount(accountsPath("signInWithPassword")) == 1; });
    // Only the fake clock advances, so the test does not sit out the timeout. Exactly
    // DefaultTimeout must be enough to end the call.
    clock.advance(RestFirebaseAuth::DefaultTimeout);
    EXPECT_EQ(errorCode(std::move(timedOut)), QStringLiteral("network-request-failed"));

    // Dropped in the middle of the reply.
    test::ScriptedResponse dropped = test::ScriptedResponse::json(200, R"({"localId":"u)");
    // Chunked transfer announces no total length, so the body cannot be recognised as short by
    // counting bytes. The JSON is cut off inside a string as well.
    dropped.chunked = true;
    dropped.dropAfterParts = true;
    server.enqueue(accountsPath("signUp"), dropped);
    EXPECT_EQ(errorCode(auth->createUserWithEmailAndPassword(QStringLiteral("a@b.np"), QStringLiteral("x"))),
        QStringLiteral("network-request-failed"));

    // Nobody listening.
    QTcpServer closed;
    // Listening without a port number lets the system pick a free one. The port must be read
    // before close(), since a server that is not listening reports 0.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    RestFirebaseAuth::Settings settings;
    settings.apiKey = QString::fromLatin1(ApiKey);
    settings.accountsRoot = QUrl(QStringLiteral("http://127.0.0.1:%1/identitytoolkit.googleapis.com/v1").arg(port));
    settings.tokenRoot = QUrl(QStringLiteral("http://127.0.0.1:%1/securetoken.googleapis.com/v1").arg(port));
    // A second client is needed because the fixture's one talks to the running server. Both roots
    // point at the closed port, and the clock is shared.
    RestFirebaseAuth unreachable(settings, clock, nullptr);
    EXPECT_EQ(errorCode(unreachable.signInWithEmailAndPassword(QStringLiteral("a@b.np"), QStringLiteral("x"))),
        QStringLiteral("network-request-failed"));
    EXPECT_FALSE(auth->hasCurrentUser());
}

TEST_F(RestAuthTest, SignIn_WithATokenOfAnotherAccount_IsRefused)
{
    // The account is uid-sita but the token is made for uid-ram. The client has to compare the two
    // and refuse the sign-in, although every reply is a success by itself.
    scriptSignIn(QStringLiteral("uid-sita"), QStringLiteral("sita@example.np"), idToken(QStringLiteral("uid-ram")),
        QStringLiteral("refresh-1"));
    EXPECT_EQ(errorCode(auth->signInWithEmailAndPassword(QStringLiteral("sita@example.np"), QStringLiteral("p"))),
        QStringLiteral("internal-error"));
    EXPECT_FALSE(auth->hasCurrentUser());
    // The refusal must leave no trace in the store either, or a later start could find a session
    // for the wrong account.
    EXPECT_TRUE(store->values().isEmpty());
}

TEST_F(RestAuthTest, SignIn_WhoseAccountRecordFails_LeavesNobodySignedIn)
{
    // Queued ahead of scriptSignIn() so that this is the first lookup reply handed out. With the
    // two calls swapped, the sign-in could meet a good record and succeed.
    server.enqueue(accountsPath("lookup"), serverError("USER_NOT_FOUND"));
    scriptSignIn(QStringLiteral("uid-sita"), QStringLiteral("sita@example.np"), idToken(QStringLiteral("uid-sita")),
        QStringLiteral("refresh-1"));
    // The tokens have already arrived when the lookup fails. Its error still becomes the result of
    // the whole sign-in.
    EXPECT_EQ(errorCode(auth->signInWithEmailAndPassword(QStringLiteral("sita@example.np"), QStringLiteral("p"))),
        QStringLiteral("user-not-found"));
    EXPECT_FALSE(auth->hasCurrentUser());
}

TEST_F(RestAuthTest, GoogleCredential_SignsInThroughTheIdentityProviderCall)
{
    server.enqueue(accountsPath("signInWithIdp"),
        test::ScriptedResponse::json(200,
            json({{QStringLiteral("localId"), QStringLiteral("uid-g")},
                {QStringLiteral("idToken"), idToken(QStringLiteral("uid-g"))},
                {QStringLiteral("refreshToken"), QStringLiteral("refresh-g")},
                {QStringLiteral("expiresIn"), QStringLiteral("3600")}, {QStringLiteral("isNewUser"), true}})));
    scriptLookup(accountRecord(QStringLiteral("uid-g"), QStringLiteral("g@example.np")));

    // The "&" in the access token is there on purpose: unescaped it would end the value at "ya29"
    // and start another item named "x".
    const FirebaseUser user = test::waitFor(auth->signInWithCredential(
        AuthCredential {QStringLiteral("google.com"), QStringLiteral("g.id+tok=en"), QStringLiteral("ya29&x"), {}}));

    EXPECT_EQ(user.uid, QStringLiteral("uid-g"));
    const QJsonObject body = bodyOf(server.requests()[0]);
    // postBody is a form-encoded string inside the JSON body, so it is parsed a second time.
    // FullyDecoded then undoes the percent-encoding before the comparison.
    const QUrlQuery post(body.value(QStringLiteral("postBody")).toString());
    EXPECT_EQ(post.queryItemValue(QStringLiteral("id_token"), QUrl::FullyDecoded), QStringLiteral("g.id+tok=en"));
    EXPECT_EQ(post.queryItemValue(QStringLiteral("access_token"), QUrl::FullyDecoded), QStringLiteral("ya29&x"));
    EXPECT_EQ(post.queryItemValue(QStringLiteral("providerId")), QStringLiteral("google.com"));
    EXPECT_FALSE(body.value(QStringLiteral("requestUri")).toString().isEmpty());
    EXPECT_TRUE(body.value(QStringLiteral("returnSecureToken")).toBool());
    EXPECT_TRUE(body.value(QStringLiteral("returnIdpCredential")).toBool());

    // A credential without any token never reaches the server.
    EXPECT_EQ(errorCode(auth->signInWithCredential(AuthCredential {QStringLiteral("google.com"), {}, {}, {}})),
        QStringLiteral("invalid-credential"));
    EXPECT_EQ(server.requestCount(accountsPath("signInWithIdp")), 1);
}

TEST_F(RestAuthTest, GoogleCredential_ForAnAddressThatSignsInAnotherWay_IsRefused_AndSignsNobodyIn)
{
    // The status is 200, yet the reply holds no token. The client has to notice needConfirmation
    // and cannot rely on the status alone.
    server.enqueue(accountsPath("signInWithIdp"),
        test::ScriptedResponse::json(200,
            json({{QStringLiteral("needConfirmation"), true}, {QStringLiteral("email"), QStringLiteral("g@example.np")},
                {QStringLiteral("providerId"), QStringLiteral("google.com")},
                {QStringLiteral("verifiedProvider"), QJsonArray {QStringLiteral("password")}}})));

    EXPECT_EQ(errorCode(auth->signInWithCredential(
                  AuthCredential {QStringLiteral("google.com"), QStringLiteral("g.id"), QStringLiteral("ya29"), {}})),
        QStringLiteral("account-exists-with-different-credential"));
    EXPECT_FALSE(auth->hasCurrentUser());
    EXPECT_EQ(server.requestCount(accountsPath("lookup")), 0);
    EXPECT_TRUE(store->values().isEmpty());
}

TEST_F(RestAuthTest, SignOut_ForgetsTheUserTheTokenAndTheSavedSession)
{
    signIn();
    // ASSERT that a session was saved, or its absence after the sign-out would prove nothing.
    ASSERT_TRUE(store->values().contains(QStringLiteral("auth_session")));
    // Attached after signIn(), so that only the signal of the sign-out is counted.
    QSignalSpy changes(auth.get(), &FirebaseAuth::currentUserChanged);

    test::waitFor(auth->signOut());

    EXPECT_FALSE(auth->hasCurrentUser());
    EXPECT_EQ(changes.count(), 1);
    EXPECT_FALSE(store->values().contains(QStringLiteral("auth_session")));
    // With nobody signed in the two token calls differ: idTokenResult() fails, while idToken()
    // succeeds with an empty string.
    EXPECT_EQ(errorCode(auth->idTokenResult(false)), QStringLiteral("no-current-user"));
    EXPECT_EQ(test::waitFor(auth->idToken(false)), QString());
}
