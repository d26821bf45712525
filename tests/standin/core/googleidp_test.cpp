#include "backendfixture.h"
#include "standin/core/authservice.h"
#include "standin/core/cryptoutil.h"
#include "standin/core/jwt.h"
#include "standin/core/server.h"
#include "standin/core/tokenverifier.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::standin;
using harness::HttpReply;

namespace {

const QString Verifier = QStringLiteral("a-very-long-code-verifier-with-enough-entropy-0123456789");
const QString Redirect = QStringLiteral("http://127.0.0.1:5555/callback");

class GoogleSignIn : public harness::BackendFixture {
protected:
    static QString challenge(const QString &verifier = Verifier)
    {
        return QString::fromLatin1(
            toBase64Url(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)));
    }
    HttpReply authorize(const QString &redirect = Redirect, const QString &method = QStringLiteral("S256"),
        const QString &email = QStringLiteral("g.user@example.com"))
    {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("client_id"), QStringLiteral("desktop-client"));
        query.addQueryItem(QStringLiteral("redirect_uri"), QString::fromLatin1(QUrl::toPercentEncoding(redirect)));
        query.addQueryItem(QStringLiteral("code_challenge"), challenge());
        query.addQueryItem(QStringLiteral("code_challenge_method"), method);
        query.addQueryItem(QStringLiteral("state"), QStringLiteral("st-1"));
        query.addQueryItem(QStringLiteral("login_hint"), QString::fromLatin1(QUrl::toPercentEncoding(email)));
        return send("GET", QStringLiteral("/__standin/google/authorize?") + query.toString(QUrl::FullyEncoded));
    }
    QString codeFrom(const HttpReply &reply)
    {
        return QUrlQuery(QUrl(QString::fromUtf8(reply.headers.value("location"))))
            .queryItemValue(QStringLiteral("code"));
    }
    HttpReply exchange(const QString &code, const QString &verifier = Verifier, const QString &redirect = Redirect,
        const QString &grant = QStringLiteral("authorization_code"))
    {
        QUrlQuery form;
        for (const auto &[key, value] :
            {std::pair {QStringLiteral("code"), code}, {QStringLiteral("code_verifier"), verifier},
                {QStringLiteral("client_id"), QStringLiteral("desktop-client")},
                {QStringLiteral("redirect_uri"), redirect}, {QStringLiteral("grant_type"), grant}})
            form.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value)));
        return send("POST", QStringLiteral("/__standin/google/token"), form.toString(QUrl::FullyEncoded).toUtf8(),
            {{"Content-Type", "application/x-www-form-urlencoded"}});
    }
    HttpReply signInWithIdp(const QString &postBody)
    {
        return account(QStringLiteral("signInWithIdp"),
            {{QStringLiteral("postBody"), postBody}, {QStringLiteral("requestUri"), QStringLiteral("http://localhost")},
                {QStringLiteral("returnSecureToken"), true}, {QStringLiteral("returnIdpCredential"), true}});
    }
    QJsonObject googleTokens(const QString &email = QStringLiteral("g.user@example.com"))
    {
        const HttpReply reply = exchange(codeFrom(authorize(Redirect, QStringLiteral("S256"), email)));
        EXPECT_EQ(reply.status, 200) << reply.body.toStdString();
        return reply.json();
    }
};

} // namespace

TEST_F(GoogleSignIn, LoopbackFlow_CreatesTheAccountOnceThenSignsItIn)
{
    const HttpReply redirect = authorize();
    ASSERT_EQ(redirect.status, 302) << redirect.body.toStdString();
    const QUrl location(QString::fromUtf8(redirect.headers.value("location")));
    EXPECT_EQ(location.adjusted(QUrl::RemoveQuery).toString(), Redirect);
    EXPECT_EQ(QUrlQuery(location).queryItemValue(QStringLiteral("state")), QStringLiteral("st-1"));

    const HttpReply tokens = exchange(codeFrom(redirect));
    ASSERT_EQ(tokens.status, 200) << tokens.body.toStdString();
    const QString idToken = tokens.json().value(QStringLiteral("id_token")).toString();
    EXPECT_FALSE(tokens.json().value(QStringLiteral("access_token")).toString().isEmpty());

    const HttpReply first = signInWithIdp(QStringLiteral("id_token=%1&providerId=google.com").arg(idToken));
    ASSERT_EQ(first.status, 200) << first.body.toStdString();
    const QJsonObject answer = first.json();
    EXPECT_TRUE(answer.value(QStringLiteral("isNewUser")).toBool());
    EXPECT_EQ(answer.value(QStringLiteral("providerId")).toString(), QStringLiteral("google.com"));
    EXPECT_EQ(answer.value(QStringLiteral("email")).toString(), QStringLiteral("g.user@example.com"));
    EXPECT_TRUE(answer.value(QStringLiteral("emailVerified")).toBool());
    EXPECT_EQ(answer.value(QStringLiteral("oauthIdToken")).toString(), idToken);
    const auto claims = backend->verifier().verify(answer.value(QStringLiteral("idToken")).toString());
    ASSERT_TRUE(claims);
    EXPECT_EQ(claims->signInProvider, QStringLiteral("google.com"));

    const QString accessToken = googleTokens().value(QStringLiteral("access_token")).toString();
    const HttpReply second = signInWithIdp(QStringLiteral("access_token=%1&providerId=google.com").arg(accessToken));
    ASSERT_EQ(second.status, 200) << second.body.toStdString();
    EXPECT_FALSE(second.json().value(QStringLiteral("isNewUser")).toBool());
    EXPECT_EQ(second.json().value(QStringLiteral("localId")), answer.value(QStringLiteral("localId")));
}

TEST_F(GoogleSignIn, AuthorizeRefusesUnsafeRequests)
{
    const struct {
        const char *name;
        QString redirect;
        QString method;
    } cases[] = {
        {"remote redirect", QStringLiteral("https://evil.example/callback"), QStringLiteral("S256")},
        {"https loopback", QStringLiteral("https://127.0.0.1:5555/cb"), QStringLiteral("S256")},
        {"user info", QStringLiteral("http://me@127.0.0.1:5555/cb"), QStringLiteral("S256")},
        {"plain PKCE", Redirect, QStringLiteral("plain")},
    };
    for (const auto &c : cases) {
        const HttpReply reply = authorize(c.redirect, c.method);
        EXPECT_EQ(reply.status, 400) << c.name;
        EXPECT_FALSE(reply.headers.contains("location")) << c.name;
    }
}

TEST_F(GoogleSignIn, TokenExchange_ChecksVerifierClientRedirectAndSingleUse)
{
    EXPECT_EQ(exchange(codeFrom(authorize()), QStringLiteral("another-verifier-another-verifier-another-verifier"))
                  .json()
                  .value(QStringLiteral("error")),
        QStringLiteral("invalid_grant"));
    EXPECT_EQ(exchange(codeFrom(authorize()), Verifier, QStringLiteral("http://127.0.0.1:6666/other"))
                  .json()
                  .value(QStringLiteral("error")),
        QStringLiteral("invalid_grant"));
    EXPECT_EQ(exchange(codeFrom(authorize()), Verifier, Redirect, QStringLiteral("password"))
                  .json()
                  .value(QStringLiteral("error")),
        QStringLiteral("unsupported_grant_type"));

    const QString code = codeFrom(authorize());
    EXPECT_EQ(exchange(code).status, 200);
    const HttpReply reused = exchange(code);
    EXPECT_EQ(reused.status, 400);
    EXPECT_EQ(reused.json().value(QStringLiteral("error")), QStringLiteral("invalid_grant"));
}

TEST_F(GoogleSignIn, OnlyGoogleTokensThisStandInMinted_AreAccepted)
{
    const QString genuine = googleTokens().value(QStringLiteral("id_token")).toString();
    const QJsonObject payload {{QStringLiteral("iss"), QStringLiteral("https://accounts.google.com")},
        {QStringLiteral("sub"), QStringLiteral("1")}, {QStringLiteral("email"), QStringLiteral("x@example.com")},
        {QStringLiteral("exp"), 9999999999.0}};
    // Right shape, wrong key.
    const QString forged = Jwt::sign({{QStringLiteral("kid"), QStringLiteral("google")}}, payload, QByteArray(32, 'z'));
    const QString standinIdToken = signUp(QStringLiteral("p@example.com")).value(QStringLiteral("idToken")).toString();

    for (const QString &token : {forged, standinIdToken, QStringLiteral("e30.e30.")}) {
        EXPECT_TRUE(signInWithIdp(QStringLiteral("id_token=") + token + QStringLiteral("&providerId=google.com"))
                        .errorMessage()
                        .startsWith(QStringLiteral("INVALID_IDP_RESPONSE")));
    }
    EXPECT_TRUE(signInWithIdp(QStringLiteral("id_token=") + genuine + QStringLiteral("&providerId=facebook.com"))
                    .errorMessage()
                    .startsWith(QStringLiteral("INVALID_PROVIDER_ID")));
    clock.advance(std::chrono::hours(2));
    EXPECT_TRUE(signInWithIdp(QStringLiteral("id_token=") + genuine + QStringLiteral("&providerId=google.com"))
                    .errorMessage()
                    .startsWith(QStringLiteral("INVALID_IDP_RESPONSE")));
}

TEST_F(GoogleSignIn, AnAddressGoogleOwns_IsLinked_AnUnverifiedPasswordStopsWorking)
{
    const QString unverifiedUid = signUp(QStringLiteral("squat@gmail.com")).value(QStringLiteral("localId")).toString();
    const QString verifiedUid = signUp(QStringLiteral("owner@gmail.com")).value(QStringLiteral("localId")).toString();
    auto owner = backend->auth().store().byUid(verifiedUid);
    owner->emailVerified = true;
    backend->auth().save(*owner);

    for (const auto &[email, uid] : {std::pair {QStringLiteral("squat@gmail.com"), unverifiedUid},
             std::pair {QStringLiteral("owner@gmail.com"), verifiedUid}}) {
        const QString idToken = googleTokens(email).value(QStringLiteral("id_token")).toString();
        const HttpReply reply = signInWithIdp(QStringLiteral("id_token=%1&providerId=google.com").arg(idToken));
        ASSERT_EQ(reply.status, 200);
        EXPECT_EQ(reply.json().value(QStringLiteral("localId")).toString(), uid);
        EXPECT_FALSE(reply.json().value(QStringLiteral("isNewUser")).toBool());
    }
    EXPECT_TRUE(signIn(QStringLiteral("squat@gmail.com"), QStringLiteral("secret-1")).isEmpty());
    EXPECT_FALSE(signIn(QStringLiteral("owner@gmail.com"), QStringLiteral("secret-1")).isEmpty());
}

TEST_F(GoogleSignIn, AnotherAddressHeldByAPasswordAccount_NeedsConfirmation_AndSignsNothingIn)
{
    const QString uid = signUp(QStringLiteral("owner@example.com")).value(QStringLiteral("localId")).toString();
    for (int attempt = 0; attempt < 2; ++attempt) {
        const QString idToken
            = googleTokens(QStringLiteral("owner@example.com")).value(QStringLiteral("id_token")).toString();
        const HttpReply reply = signInWithIdp(QStringLiteral("id_token=%1&providerId=google.com").arg(idToken));
        ASSERT_EQ(reply.status, 200) << reply.body.toStdString();
        const QJsonObject answer = reply.json();
        EXPECT_TRUE(answer.value(QStringLiteral("needConfirmation")).toBool());
        EXPECT_EQ(answer.value(QStringLiteral("email")).toString(), QStringLiteral("owner@example.com"));
        EXPECT_EQ(answer.value(QStringLiteral("verifiedProvider")).toArray(), QJsonArray {QStringLiteral("password")});
        EXPECT_FALSE(answer.contains(QStringLiteral("idToken")));
        EXPECT_FALSE(answer.contains(QStringLiteral("refreshToken")));
        EXPECT_FALSE(answer.contains(QStringLiteral("localId")));
    }
    EXPECT_TRUE(backend->auth().store().identities(uid).isEmpty()) << "Google was not linked";
    EXPECT_FALSE(signIn(QStringLiteral("owner@example.com"), QStringLiteral("secret-1")).isEmpty())
        << "the password still works";
}
