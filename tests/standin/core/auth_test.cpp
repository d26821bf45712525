/*
 * Drives the account, token and test-hook routes over HTTP and compares three views of an account:
 * the reply, the claims the verifier reads from a token, and the record that lookup returns. The
 * usual path is signUp for an ID token and a refresh token, then a change, then refresh or signIn
 * for a token that shows it. An ID token is a snapshot, so claims set later appear only in the
 * next one, while lookup reads the account as it is now. Expiry and sign-in age are tested by
 * advancing the fixture's clock.
 */
#include "backendfixture.h"
#include "standin/core/authservice.h"
#include "standin/core/demoaccounts.h"
#include "standin/core/server.h"
#include "standin/core/tokenverifier.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace tessaron;
using namespace tessaron::standin;
using harness::HttpReply;

namespace {

// The request helpers hand back the reply without asserting on it, so the same helper serves both
// successes and refusals.
class AuthApi : public harness::BackendFixture {
protected:
    // The token route takes a form, not JSON. The refresh token is percent-encoded because a plus,
    // ampersand or equals sign in it would otherwise alter the form; grantType is inserted as it
    // is, so pass plain words only.
    HttpReply refresh(const QString &refreshToken, const QString &grantType = QStringLiteral("refresh_token"))
    {
        return send("POST", QStringLiteral("/securetoken.googleapis.com/v1/token?key=test-key"),
            "grant_type=" + grantType.toUtf8() + "&refresh_token=" + QUrl::toPercentEncoding(refreshToken),
            {{"Content-Type", "application/x-www-form-urlencoded"}});
    }
    HttpReply lookup(const QString &idToken)
    {
        return account(QStringLiteral("lookup"), {{QStringLiteral("idToken"), idToken}});
    }
    // A refused lookup has no users array and so gives an empty object. A contains() check that
    // expects false would then pass too, so pair it with a check that the lookup works.
    QJsonObject lookupUser(const QString &idToken)
    {
        return lookup(idToken).json().value(QStringLiteral("users")).toArray().first().toObject();
    }
    static QString idToken(const QJsonObject &session) { return session.value(QStringLiteral("idToken")).toString(); }
};

} // namespace

TEST_F(AuthApi, SignUp_GivesAVerifiableSessionAndALookupOfTheAccount)
{
    // Mixed case on purpose: the reply, the lookup and the later sign-in all use the lower-case
    // form.
    const QJsonObject session = signUp(QStringLiteral("New.User@Example.com"));
    EXPECT_EQ(session.value(QStringLiteral("email")).toString(), QStringLiteral("new.user@example.com"));
    // The lifetime is a string of seconds, not a number; 3600 is one hour.
    EXPECT_EQ(session.value(QStringLiteral("expiresIn")).toString(), QStringLiteral("3600"));
    EXPECT_FALSE(session.value(QStringLiteral("refreshToken")).toString().isEmpty());
    const auto claims = backend->verifier().verify(idToken(session));
    ASSERT_TRUE(claims);
    // The uid inside the token has to match the localId of the reply, since later calls identify
    // the account by the token alone.
    EXPECT_EQ(claims->uid, session.value(QStringLiteral("localId")).toString());
    EXPECT_FALSE(claims->admin);

    const QJsonObject user = lookupUser(idToken(session));
    EXPECT_EQ(user.value(QStringLiteral("localId")).toString(), claims->uid);
    EXPECT_EQ(user.value(QStringLiteral("email")).toString(), QStringLiteral("new.user@example.com"));
    EXPECT_FALSE(user.value(QStringLiteral("emailVerified")).toBool());
    // Milliseconds since the epoch, as a string. Exact equality holds because the clock has not
    // been advanced since sign-up.
    EXPECT_EQ(user.value(QStringLiteral("createdAt")).toString(), QString::number(clock.now().toMSecsSinceEpoch()));
    EXPECT_EQ(
        user.value(QStringLiteral("providerUserInfo")).toArray().first().toObject().value(QStringLiteral("providerId")),
        QStringLiteral("password"));

    // Signing in finds the existing account, so the localId stays the same while the session is
    // new.
    const QJsonObject again = signIn(QStringLiteral("new.user@example.com"), QStringLiteral("secret-1"));
    EXPECT_EQ(again.value(QStringLiteral("localId")), session.value(QStringLiteral("localId")));
    EXPECT_TRUE(again.value(QStringLiteral("registered")).toBool());
}

TEST_F(AuthApi, Refusals_CarryTheAccountApiMessages)
{
    signUp(QStringLiteral("taken@example.com"));
    const struct {
        const char *op;
        QJsonObject body;
        // Compared in full, including any explanation after the colon.
        const char *message;
    } cases[] = {
        {"signUp", {{"email", "taken@example.com"}, {"password", "secret-2"}}, "EMAIL_EXISTS"},
        {"signUp", {{"email", "TAKEN@example.com "}, {"password", "secret-2"}}, "EMAIL_EXISTS"},
        {"signUp", {{"email", "short@example.com"}, {"password", "12345"}},
            "WEAK_PASSWORD : Password should be at least 6 characters"},
        {"signUp", {{"email", "no-at-sign"}, {"password", "secret-2"}}, "INVALID_EMAIL"},
        {"signUp", {{"password", "secret-2"}}, "MISSING_EMAIL"},
        {"signUp", {{"email", "x@example.com"}}, "MISSING_PASSWORD"},
        {"signInWithPassword", {{"email", "taken@example.com"}, {"password", "wrong-1"}}, "INVALID_LOGIN_CREDENTIALS"},
        {"signInWithPassword", {{"email", "nobody@example.com"}, {"password", "secret-1"}},
            "INVALID_LOGIN_CREDENTIALS"},
        {"lookup", {{"idToken", "abc.def.ghi"}}, "INVALID_ID_TOKEN"},
        {"lookup", QJsonObject {}, "MISSING_ID_TOKEN"},
        {"update", {{"idToken", "abc.def.ghi"}, {"displayName", "x"}}, "INVALID_ID_TOKEN"},
        {"delete", {{"idToken", "abc.def.ghi"}}, "INVALID_ID_TOKEN"},
        {"sendOobCode", {{"requestType", "PASSWORD_RESET"}, {"email", "nobody@example.com"}}, "EMAIL_NOT_FOUND"},
        {"sendOobCode", {{"requestType", "SOMETHING"}}, "INVALID_REQ_TYPE : Unsupported request parameters."},
        {"resetPassword", {{"oobCode", "unknown"}}, "INVALID_OOB_CODE"},
        {"update", {{"oobCode", "unknown"}}, "INVALID_OOB_CODE"},
        {"signInWithIdp", {{"requestUri", "http://localhost"}, {"postBody", "id_token=x&providerId=google.com"}},
            "INVALID_IDP_RESPONSE : The supplied auth credential is malformed or has expired."},
    };
    for (const auto &c : cases) {
        const HttpReply reply = account(QString::fromLatin1(c.op), c.body);
        EXPECT_EQ(reply.status, 400) << c.op;
        EXPECT_EQ(reply.errorMessage(), QLatin1String(c.message)) << c.op << ": " << reply.body.toStdString();
        // The body repeats the status as code, and the message appears both at the top of the
        // error and in the first entry of its errors list.
        const QJsonObject error = reply.json().value(QStringLiteral("error")).toObject();
        EXPECT_EQ(error.value(QStringLiteral("code")).toInt(), 400);
        EXPECT_EQ(error.value(QStringLiteral("errors"))
                      .toArray()
                      .first()
                      .toObject()
                      .value(QStringLiteral("message"))
                      .toString(),
            QLatin1String(c.message));
    }
    // Sent with the raw helper because account() takes a JSON object and so cannot carry a
    // malformed body. Only the start of the message is compared, which leaves room for detail
    // after it.
    const HttpReply notJson = send("POST", QStringLiteral("/identitytoolkit.googleapis.com/v1/accounts:signUp"),
        "{oops", {{"Content-Type", "application/json"}});
    EXPECT_EQ(notJson.status, 400);
    EXPECT_TRUE(notJson.errorMessage().startsWith(QStringLiteral("INVALID_JSON")));
}

TEST_F(AuthApi, RefreshToken_MintsAFreshIdTokenForTheSameUser)
{
    const QJsonObject session = signUp(QStringLiteral("r@example.com"));
    // Moves time on so that the new token carries different times; minted at the same instant, the
    // two could come out equal and the inequality below would prove nothing.
    clock.advance(std::chrono::minutes(10));
    const HttpReply reply = refresh(session.value(QStringLiteral("refreshToken")).toString());
    ASSERT_EQ(reply.status, 200) << reply.body.toStdString();
    const QJsonObject answer = reply.json();
    // This route answers with snake_case names, unlike the camelCase of the account routes.
    EXPECT_EQ(answer.value(QStringLiteral("user_id")), session.value(QStringLiteral("localId")));
    EXPECT_EQ(answer.value(QStringLiteral("expires_in")).toString(), QStringLiteral("3600"));
    EXPECT_EQ(answer.value(QStringLiteral("token_type")).toString(), QStringLiteral("Bearer"));
    // Refreshing does not replace the refresh token, which is why other tests can use the one from
    // sign-up several times.
    EXPECT_EQ(answer.value(QStringLiteral("refresh_token")), session.value(QStringLiteral("refreshToken")));
    const QString fresh = answer.value(QStringLiteral("id_token")).toString();
    EXPECT_NE(fresh, idToken(session));
    EXPECT_EQ(lookup(fresh).status, 200);

    EXPECT_EQ(refresh(QStringLiteral("made-up")).errorMessage(), QStringLiteral("INVALID_REFRESH_TOKEN"));
    // The refresh token is a good one, so the grant type alone causes this refusal.
    EXPECT_EQ(
        refresh(session.value(QStringLiteral("refreshToken")).toString(), QStringLiteral("password")).errorMessage(),
        QStringLiteral("INVALID_GRANT_TYPE"));
}

TEST_F(AuthApi, ExpiredIdTokens_AreRefusedUntilRefreshed)
{
    const QJsonObject session = signUp(QStringLiteral("e@example.com"));
    const QString refreshToken = session.value(QStringLiteral("refreshToken")).toString();

    // By the clock.
    clock.advance(std::chrono::seconds(3601));
    // 3601 seconds is one second past the token's lifetime of 3600. The refresh token outlives it
    // and still works on the next line.
    EXPECT_EQ(lookup(idToken(session)).errorMessage(), QStringLiteral("TOKEN_EXPIRED"));
    const QString second = refresh(refreshToken).json().value(QStringLiteral("id_token")).toString();
    EXPECT_EQ(lookup(second).status, 200);

    // By the test hook, at once; tokens minted afterwards work.
    EXPECT_EQ(postJson(QStringLiteral("/__standin/auth/expire-tokens"), {}).status, 200);
    // This token was accepted a moment ago and the clock has not moved, so only the hook can have
    // ended it.
    EXPECT_EQ(lookup(second).errorMessage(), QStringLiteral("TOKEN_EXPIRED"));
    // The verifier itself gives no claims for it, so the refusal is not confined to the lookup
    // route.
    EXPECT_FALSE(backend->verifier().verify(second));
    // Minted at the same clock time as the token just refused, yet accepted. The hook therefore
    // has to separate earlier from later tokens by more than the clock's time.
    const QString third = refresh(refreshToken).json().value(QStringLiteral("id_token")).toString();
    EXPECT_EQ(lookup(third).status, 200);
}

TEST_F(AuthApi, ClaimsHook_ReachesTheNextTokenAndTheLookup)
{
    const QJsonObject session = signUp(QStringLiteral("c@example.com"));
    const QString uid = session.value(QStringLiteral("localId")).toString();
    EXPECT_EQ(
        postJson(QStringLiteral("/__standin/auth/claims"),
            {{QStringLiteral("uid"), uid}, {QStringLiteral("claims"), QJsonObject {{QStringLiteral("admin"), true}}}})
            .status,
        200);
    // The old token remains valid but keeps the claims it was minted with, so a new role needs a
    // refresh to take effect.
    EXPECT_FALSE(backend->verifier().verify(idToken(session))->admin);
    const QString fresh = refresh(session.value(QStringLiteral("refreshToken")).toString())
                              .json()
                              .value(QStringLiteral("id_token"))
                              .toString();
    EXPECT_TRUE(backend->verifier().verify(fresh)->admin);
    // The claims come back as compact JSON text inside a string, not as a nested object.
    EXPECT_EQ(
        lookupUser(fresh).value(QStringLiteral("customAttributes")).toString(), QStringLiteral(R"({"admin":true})"));

    // The name sub is the standard token claim for the subject, so custom claims may not set it.
    const HttpReply reserved = postJson(QStringLiteral("/__standin/auth/claims"),
        {{QStringLiteral("uid"), uid},
            {QStringLiteral("claims"), QJsonObject {{QStringLiteral("sub"), QStringLiteral("x")}}}});
    EXPECT_EQ(reserved.status, 400);
    // An empty claims object with an unknown uid, so the missing account is what gets reported.
    EXPECT_EQ(postJson(QStringLiteral("/__standin/auth/claims"),
                  {{QStringLiteral("uid"), QStringLiteral("nobody")}, {QStringLiteral("claims"), QJsonObject {}}})
                  .errorMessage(),
        QStringLiteral("USER_NOT_FOUND"));
}

TEST_F(AuthApi, AdminAccountUpdate_SetsClaimsForAdminsOnly)
{
    const QJsonObject target = signUp(QStringLiteral("target@example.com"));
    const QString uid = target.value(QStringLiteral("localId")).toString();
    const QJsonObject boss = signUp(QStringLiteral("boss@example.com"));
    // The first admin has to come from the test hook, because the route under test accepts only a
    // bearer who is already an admin.
    ASSERT_EQ(postJson(QStringLiteral("/__standin/auth/claims"),
                  {{QStringLiteral("uid"), boss.value(QStringLiteral("localId"))},
                      {QStringLiteral("claims"), QJsonObject {{QStringLiteral("admin"), true}}}})
                  .status,
        200);
    // The token from sign-up was minted before the claim was set, so the admin needs a refreshed
    // one.
    const QString admin = refresh(boss.value(QStringLiteral("refreshToken")).toString())
                              .json()
                              .value(QStringLiteral("id_token"))
                              .toString();
    ASSERT_TRUE(backend->verifier().verify(admin)->admin);
    const QString route = QStringLiteral("/identitytoolkit.googleapis.com/v1/projects/%1/accounts:update");
    // The bearer is a separate argument from the body: it says who is asking, while localId in the
    // body says whose account changes. An empty bearer stands for a request without a credential.
    const auto update
        = [&](const QJsonObject &body, const QString &bearer, const QString &project = QStringLiteral("demo-project")) {
              return postJson(route.arg(project), body, bearer);
          };
    // The claims are passed as JSON text in a string, the same form in which lookup returns them.
    const QJsonObject makeAdmin {{QStringLiteral("localId"), uid},
        {QStringLiteral("customAttributes"), QStringLiteral(R"({"admin":true,"tier":"gold"})")}};

    // Refused: an ordinary user's token (the target's own too), none, a forged one, another project.
    const struct {
        const char *name;
        // The requests are sent while the array is being initialised, row by row from the top; the
        // loop below only inspects the stored replies.
        HttpReply reply;
        // 401 means the bearer could not be identified, 403 that the bearer is known but not
        // entitled to this account or project, and 400 that an admin sent a request that cannot be
        // carried out. The forged row replaces the last three characters of the admin's token,
        // which changes its signature but leaves its claims as they were.
        int status;
    } refusals[] = {
        {"own token", update(makeAdmin, idToken(target)), 403},
        {"no credential", update(makeAdmin, {}), 401},
        {"forged", update(makeAdmin, admin.left(admin.size() - 3) + QStringLiteral("abc")), 401},
        {"another project", update(makeAdmin, admin, QStringLiteral("other-project")), 403},
        {"no account", update({{QStringLiteral("customAttributes"), QStringLiteral("{}")}}, admin), 400},
        {"unknown account", update({{QStringLiteral("localId"), QStringLiteral("nobody")}}, admin), 400},
        {"reserved claim",
            update({{QStringLiteral("localId"), uid},
                       {QStringLiteral("customAttributes"), QStringLiteral(R"({"sub":"x"})")}},
                admin),
            400},
        {"claims not an object",
            update(
                {{QStringLiteral("localId"), uid}, {QStringLiteral("customAttributes"), QStringLiteral("[1]")}}, admin),
            400},
        {"unsupported change",
            update(
                {{QStringLiteral("localId"), uid}, {QStringLiteral("password"), QStringLiteral("new-pass-1")}}, admin),
            400},
    };
    for (const auto &c : refusals) {
        EXPECT_EQ(c.reply.status, c.status) << c.name << ": " << c.reply.body.toStdString();
        EXPECT_FALSE(c.reply.errorMessage().isEmpty()) << c.name;
    }
    // A new token is minted after all the refusals, since an older one could not show a claim that
    // had slipped through.
    const QString unchanged = refresh(target.value(QStringLiteral("refreshToken")).toString())
                                  .json()
                                  .value(QStringLiteral("id_token"))
                                  .toString();
    EXPECT_FALSE(backend->verifier().verify(unchanged)->admin);
    // An account without custom claims has no customAttributes field at all, rather than an empty
    // one.
    EXPECT_FALSE(lookupUser(unchanged).contains(QStringLiteral("customAttributes")));

    // An admin sets the claims, which the next token carries; the account's flags change alike.
    const HttpReply done = update(makeAdmin, admin);
    // This is the same body that was refused above, so the bearer and the project are what make
    // the difference.
    ASSERT_EQ(done.status, 200) << done.body.toStdString();
    EXPECT_EQ(done.json().value(QStringLiteral("localId")).toString(), uid);
    const QString fresh = refresh(target.value(QStringLiteral("refreshToken")).toString())
                              .json()
                              .value(QStringLiteral("id_token"))
                              .toString();
    const auto claims = backend->verifier().verify(fresh);
    EXPECT_TRUE(claims->admin);
    // Claims other than admin travel in the token too and are read from the claims map.
    EXPECT_EQ(claims->claims.value(QStringLiteral("tier")).toString(), QStringLiteral("gold"));
    // Two changes go in one request, and an empty JSON object clears the claims that were set
    // above.
    EXPECT_EQ(update({{QStringLiteral("localId"), uid}, {QStringLiteral("emailVerified"), true},
                         {QStringLiteral("customAttributes"), QStringLiteral("{}")}},
                  admin)
                  .status,
        200);
    // The token still carries the old claims, but lookup reports the account as it is now:
    // verified and without custom attributes.
    EXPECT_EQ(lookupUser(fresh).value(QStringLiteral("emailVerified")), QJsonValue(true));
    EXPECT_FALSE(lookupUser(fresh).contains(QStringLiteral("customAttributes")));
    // Has to come last, because the lookups above need an account that is still enabled.
    ASSERT_EQ(update({{QStringLiteral("localId"), uid}, {QStringLiteral("disableUser"), true}}, admin).status, 200);
    EXPECT_EQ(lookup(fresh).errorMessage(), QStringLiteral("USER_DISABLED"));
}

TEST_F(AuthApi, ProfileUpdate_ChangesNameAndPhotoWithoutNewSession)
{
    const QJsonObject session = signUp(QStringLiteral("p@example.com"));
    const HttpReply reply = account(QStringLiteral("update"),
        {{QStringLiteral("idToken"), idToken(session)}, {QStringLiteral("displayName"), QStringLiteral("Pat")},
            {QStringLiteral("photoUrl"), QStringLiteral("https://example.com/p.png")}});
    ASSERT_EQ(reply.status, 200) << reply.body.toStdString();
    EXPECT_EQ(reply.json().value(QStringLiteral("displayName")).toString(), QStringLiteral("Pat"));
    // A change of name or photo leaves the session alone, so no new tokens are issued and the old
    // one is used again below.
    EXPECT_FALSE(reply.json().contains(QStringLiteral("idToken")));
    EXPECT_EQ(lookupUser(idToken(session)).value(QStringLiteral("photoUrl")).toString(),
        QStringLiteral("https://example.com/p.png"));

    // A photo is removed by naming it in deleteAttribute. The display name is not mentioned and
    // must survive.
    account(QStringLiteral("update"),
        {{QStringLiteral("idToken"), idToken(session)},
            {QStringLiteral("deleteAttribute"), QJsonArray {QStringLiteral("PHOTO_URL")}}});
    const QJsonObject user = lookupUser(idToken(session));
    EXPECT_FALSE(user.contains(QStringLiteral("photoUrl")));
    EXPECT_EQ(user.value(QStringLiteral("displayName")).toString(), QStringLiteral("Pat"));
}

TEST_F(AuthApi, PasswordChange_EndsOtherSessionsAndAnswersANewOne)
{
    const QJsonObject session = signUp(QStringLiteral("pw@example.com"), QStringLiteral("old-secret"));
    // A second session of the same account, used below to show that the change reaches sessions
    // other than the one that made it.
    const QJsonObject other = signIn(QStringLiteral("pw@example.com"), QStringLiteral("old-secret"));
    // A refused change must leave the session intact: the next request uses the same ID token and
    // succeeds.
    const HttpReply weak = account(QStringLiteral("update"),
        {{QStringLiteral("idToken"), idToken(session)}, {QStringLiteral("password"), QStringLiteral("123")}});
    EXPECT_TRUE(weak.errorMessage().startsWith(QStringLiteral("WEAK_PASSWORD")));

    const HttpReply reply = account(QStringLiteral("update"),
        {{QStringLiteral("idToken"), idToken(session)}, {QStringLiteral("password"), QStringLiteral("new-secret")}});
    ASSERT_EQ(reply.status, 200) << reply.body.toStdString();
    // The change ends the existing sessions, so the caller has to continue with the refresh token
    // from this reply.
    const QString newRefresh = reply.json().value(QStringLiteral("refreshToken")).toString();
    EXPECT_FALSE(newRefresh.isEmpty());
    EXPECT_EQ(refresh(other.value(QStringLiteral("refreshToken")).toString()).errorMessage(),
        QStringLiteral("INVALID_REFRESH_TOKEN"));
    // The new token is tried after the old one was refused, which shows that it is not swept away
    // with the others.
    EXPECT_EQ(refresh(newRefresh).status, 200);
    EXPECT_TRUE(signIn(QStringLiteral("pw@example.com"), QStringLiteral("old-secret")).isEmpty());
    EXPECT_FALSE(signIn(QStringLiteral("pw@example.com"), QStringLiteral("new-secret")).isEmpty());
}

TEST_F(AuthApi, SensitiveChanges_NeedARecentSignIn)
{
    const QJsonObject session = signUp(QStringLiteral("old@example.com"));
    // Six minutes is well within the token's hour, so the refusals below are about the age of the
    // sign-in and not about an expired token.
    clock.advance(std::chrono::minutes(6));
    // A refreshed token keeps the original sign-in time.
    const QString refreshed = refresh(session.value(QStringLiteral("refreshToken")).toString())
                                  .json()
                                  .value(QStringLiteral("id_token"))
                                  .toString();
    // Password and address are the two sensitive updates; each is sent alone so that neither can
    // hide behind the refusal of the other.
    for (const QJsonObject &body : {QJsonObject {{QStringLiteral("password"), QStringLiteral("another-1")}},
             QJsonObject {{QStringLiteral("email"), QStringLiteral("new@example.com")}}}) {
        QJsonObject request = body;
        request.insert(QStringLiteral("idToken"), refreshed);
        EXPECT_EQ(account(QStringLiteral("update"), request).errorMessage(),
            QStringLiteral("CREDENTIAL_TOO_OLD_LOGIN_AGAIN"));
    }
    EXPECT_EQ(account(QStringLiteral("delete"), {{QStringLiteral("idToken"), refreshed}}).errorMessage(),
        QStringLiteral("CREDENTIAL_TOO_OLD_LOGIN_AGAIN"));
    // The same token is good enough for a display name, which shows that it is valid and that only
    // sensitive changes ask for more.
    EXPECT_EQ(account(QStringLiteral("update"),
                  {{QStringLiteral("idToken"), refreshed}, {QStringLiteral("displayName"), QStringLiteral("ok")}})
                  .status,
        200);

    // Entering the password again gives a recent sign-in time, and the deletion goes through. It
    // comes last because it removes the account.
    const QJsonObject fresh = signIn(QStringLiteral("old@example.com"), QStringLiteral("secret-1"));
    EXPECT_EQ(account(QStringLiteral("delete"), {{QStringLiteral("idToken"), idToken(fresh)}}).status, 200);
}

TEST_F(AuthApi, DeletedAccount_IsGoneEverywhere)
{
    const QJsonObject session = signUp(QStringLiteral("gone@example.com"));
    ASSERT_EQ(account(QStringLiteral("delete"), {{QStringLiteral("idToken"), idToken(session)}}).status, 200);
    // The token has not expired and its signature is still good, but the account it names is gone,
    // so the answer is USER_NOT_FOUND and not a token error.
    EXPECT_EQ(lookup(idToken(session)).errorMessage(), QStringLiteral("USER_NOT_FOUND"));
    EXPECT_EQ(refresh(session.value(QStringLiteral("refreshToken")).toString()).errorMessage(),
        QStringLiteral("INVALID_REFRESH_TOKEN"));
    EXPECT_TRUE(signIn(QStringLiteral("gone@example.com"), QStringLiteral("secret-1")).isEmpty());
    // The address is free again, but the new account gets another id, so nothing kept under the
    // old id passes to it.
    EXPECT_NE(signUp(QStringLiteral("gone@example.com")).value(QStringLiteral("localId")),
        session.value(QStringLiteral("localId")));
}

TEST_F(AuthApi, DisabledAccount_CannotSignInRefreshOrLookUp)
{
    const QJsonObject session = signUp(QStringLiteral("off@example.com"));
    // This hook finds the account by its address, while the claims hook takes a uid.
    ASSERT_EQ(postJson(QStringLiteral("/__standin/auth/disable"),
                  {{QStringLiteral("email"), QStringLiteral("off@example.com")}})
                  .status,
        200);
    // The password is correct, so the block itself is reported and not a credential error. The
    // call is spelled out because the message is needed.
    EXPECT_EQ(account(QStringLiteral("signInWithPassword"),
                  {{QStringLiteral("email"), QStringLiteral("off@example.com")},
                      {QStringLiteral("password"), QStringLiteral("secret-1")}})
                  .errorMessage(),
        QStringLiteral("USER_DISABLED"));
    // The refresh token is still recognised, unlike after a deletion, where it is reported as
    // invalid.
    EXPECT_EQ(refresh(session.value(QStringLiteral("refreshToken")).toString()).errorMessage(),
        QStringLiteral("USER_DISABLED"));
    // Disabling takes effect at once, even for an ID token that has time left.
    EXPECT_EQ(lookup(idToken(session)).errorMessage(), QStringLiteral("USER_DISABLED"));
}

TEST_F(AuthApi, Secrets_NeverReachTheLogOrTheDatabaseInClear)
{
    // Has to exist before the first request, so that the log lines of the sign-up are captured as
    // well.
    harness::LogCapture log;
    const QJsonObject session = signUp(QStringLiteral("s@example.com"), QStringLiteral("Pa55-word-x"));
    const QString refreshToken = session.value(QStringLiteral("refreshToken")).toString();
    const QString fresh = refresh(refreshToken).json().value(QStringLiteral("id_token")).toString();
    // A failed sign-in is included because a rejected password must not be logged either; it may
    // be a near miss of the real one.
    signIn(QStringLiteral("s@example.com"), QStringLiteral("wrong-Pa55"));

    QFile database(backend->dataDir().authDatabase());
    ASSERT_TRUE(database.open(QIODevice::ReadOnly));
    QByteArray stored = database.readAll();
    // SQLite keeps recent commits in the write-ahead log until they are copied into the main file,
    // so searching the main file alone could miss them. The log may be absent, hence the plain if.
    QFile wal(backend->dataDir().authDatabase() + QStringLiteral("-wal"));
    if (wal.open(QIODevice::ReadOnly))
        stored += wal.readAll();
    // Covers the right and the wrong password, the refresh token and both ID tokens; the failure
    // messages do not print the value itself.
    for (const QString &secret :
        {QStringLiteral("Pa55-word-x"), QStringLiteral("wrong-Pa55"), refreshToken, idToken(session), fresh}) {
        EXPECT_FALSE(log.text().contains(secret)) << "log holds a secret";
        EXPECT_FALSE(stored.contains(secret.toUtf8())) << "database holds a secret";
    }
}

TEST_F(AuthApi, AccountsDatabase_IsOwnerOnlyFromTheStartAndNarrowedWhenFoundOpen)
{
    // Only the read and write bits of group and others count; the owner's own access is not looked
    // at.
    constexpr auto Others
        = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    // Files are made as a usual umask allows: readable by everyone.
    struct UsualMask {
        // Mask 022 removes write access for group and others, so a file requested with mode 0666
        // ends up as 0644, readable by all. The mask applies to the whole process, so the
        // destructor puts the old one back even when an ASSERT leaves the test early.
        mode_t previous = ::umask(022);
        ~UsualMask() { ::umask(previous); }
    } usualMask;
    // Read while the backend still exists, since the test destroys and rebuilds it below.
    const QString database = backend->dataDir().authDatabase();
    const QStringList files {database, database + QStringLiteral("-wal"), database + QStringLiteral("-shm")};
    // Returns the bare names of files that others can reach. A missing file is listed too, so an
    // empty result means that the database and both of its side files exist and are closed to
    // others.
    const auto openToOthers = [&] {
        QStringList open;
        for (const QString &file : files) {
            if (!QFile::exists(file) || (QFile::permissions(file) & Others))
                open.append(file.section(QLatin1Char('/'), -1));
        }
        return open;
    };

    // A fresh data folder, with an account written through the journal.
    backend.reset();
    // The backend is destroyed first so that its database is closed before the folder goes.
    ASSERT_TRUE(QDir(options().dataDir).removeRecursively());
    backend = std::make_unique<Backend>(options(), clock);
    QString error;
    ASSERT_TRUE(backend->open(&error)) << error.toStdString();
    // Port 0 lets the system choose a free port.
    ASSERT_TRUE(backend->listen(0, &error)) << error.toStdString();
    signUp(QStringLiteral("perm@example.com"));
    // Checked while the backend is running, because SQLite normally removes the two side files
    // when the last connection closes.
    EXPECT_TRUE(openToOthers().isEmpty()) << openToOthers().join(QStringLiteral(", ")).toStdString();

    // One left readable by others (as earlier stand-ins made it) is narrowed when the next one starts.
    backend.reset();
    // Adds read access on top of the existing bits. A side file that went away at shutdown is
    // simply not changed, as the result is ignored.
    for (const QString &file : files)
        QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    backend = std::make_unique<Backend>(options(), clock);
    ASSERT_TRUE(backend->open(&error)) << error.toStdString();
    ASSERT_TRUE(backend->listen(0, &error)) << error.toStdString();
    // Covers the reopened database as well as side files made anew at this start.
    EXPECT_TRUE(openToOthers().isEmpty()) << openToOthers().join(QStringLiteral(", ")).toStdString();
    // Narrowing the permissions must not cost any data: the account from before the restart still
    // signs in.
    EXPECT_FALSE(signIn(QStringLiteral("perm@example.com"), QStringLiteral("secret-1")).isEmpty());
}

TEST_F(AuthApi, DemoAccounts_AreSeededOnceWithTheirRolesAndSettings)
{
    // Default-constructed, so it holds nothing from the machine's own environment; the single
    // setting below is the only input.
    QProcessEnvironment env;
    env.insert(QStringLiteral("TESSARON_STANDIN_ADMIN_PASSWORD"), QStringLiteral("admin-from-setting"));
    const QList<DemoAccount> first = seedDemoAccounts(backend->auth(), env);
    // The second run has no admin password set. The admin sign-in below still succeeds with the
    // first one, so seeding again does not overwrite an existing account.
    const QList<DemoAccount> second = seedDemoAccounts(backend->auth(), QProcessEnvironment());
    // Guards the indexing below. The order matters as well: the ordinary account comes first and
    // the admin second.
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first[0].uid, second[0].uid);
    EXPECT_EQ(first[1].uid, second[1].uid);
    EXPECT_EQ(first[0].email, QStringLiteral("demo@tessaron.app"));
    EXPECT_EQ(first[1].email, QStringLiteral("admin@tessaron.app"));

    // No setting was given for this account, so it has the built-in password, whereas the admin's
    // comes from the environment.
    const QJsonObject user = signIn(QStringLiteral("demo@tessaron.app"), QStringLiteral("demo-pass-123"));
    const QJsonObject admin = signIn(QStringLiteral("admin@tessaron.app"), QStringLiteral("admin-from-setting"));
    ASSERT_FALSE(user.isEmpty());
    ASSERT_FALSE(admin.isEmpty());
    const auto userClaims = backend->verifier().verify(idToken(user));
    const auto adminClaims = backend->verifier().verify(idToken(admin));
    EXPECT_FALSE(userClaims->admin);
    EXPECT_TRUE(userClaims->emailVerified);
    EXPECT_TRUE(adminClaims->admin);
    EXPECT_TRUE(adminClaims->emailVerified);
}
