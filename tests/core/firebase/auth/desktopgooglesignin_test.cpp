/*
 * Runs the desktop Google sign-in with no real browser: the flow opens an authorisation address
 * through a launcher, and FakeBrowser answers by calling the loopback address named in it. The
 * state ties that call to the attempt, and the code it brings is exchanged at a token endpoint on
 * the scripted server. Requests finish while a test waits on the flow or on the page status.
 * Further tests cover the PKCE pair, the OAuth settings and the registration check.
 */
#include "core/firebase/auth/desktopgooglesignin.h"
#include "core/firebase/auth/googlesigninexception.h"
#include "core/firebase/auth/googlesigninregistration.h"
#include "core/firebase/auth/pkce.h"

#include "asynctesting.h"
#include "authtestsupport.h"
#include "fakeclock.h"
#include "qtprinters.h"
#include "scriptedhttpserver.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTcpSocket>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::authtest;
using namespace std::chrono_literals;

namespace {

// Stands in for the system browser and the provider's sign-in page: it
// reads the authorisation address and goes back to the loopback address
// with whatever the test chooses.
class FakeBrowser {
public:
    using Answer = std::function<QString(const QUrlQuery &authorization)>;

    // Captures this, so the browser has to outlive the flow that holds the launcher.
    DesktopGoogleSignIn::UrlLauncher launcher()
    {
        return [this](const QUrl &url) {
            opened = url;
            const QUrlQuery query(url);
            // The redirect address sits percent-encoded inside the query, so it is decoded fully
            // before it is used as a URL of its own.
            const QUrl redirect(query.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
            // Sent before the real answer and without a status pointer, so these visits leave
            // pageStatus alone.
            for (const QString &path : std::as_const(firstVisit))
                visit(redirect.resolved(QUrl(path)), nullptr);
            // The answer starts with a question mark and is appended to the redirect address. With
            // no answer set, the browser opens and never comes back.
            if (answer)
                visit(QUrl(redirect.toString() + answer(query)), &pageStatus);
            return true;
        };
    }

    void visit(const QUrl &url, int *status)
    {
        QNetworkReply *reply = m_network.get(QNetworkRequest(url));
        QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, status] {
            if (status) {
                *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                page = reply->readAll();
            }
            // The reply is still emitting its signal here, so it must not be deleted directly.
            reply->deleteLater();
        });
    }

    QString value(const char *name) const
    {
        return QUrlQuery(opened).queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded);
    }

    Answer answer;
    QStringList firstVisit;
    QUrl opened;
    // Stays 0 until the answer's page has arrived, which is what the tests wait for.
    int pageStatus = 0;
    QByteArray page;

private:
    QNetworkAccessManager m_network;
};

QString codeAndState(const QUrlQuery &authorization)
{
    // The code is 4/0Acode-1 with its slash encoded; echoing the state is what makes the flow
    // accept it.
    return QStringLiteral("?code=4%2F0Acode-1&state=") + authorization.queryItemValue(QStringLiteral("state"));
}

class GoogleFlowTest : public ::testing::Test {
protected:
    void TearDown() override { server.stop(); }

    GoogleOAuthSettings settings() const
    {
        // No client secret is set, so the exchange has to do with the verifier alone.
        GoogleOAuthSettings s;
        s.clientId = QStringLiteral("104729318560-t3ss4r0nd3skt0pc1i3nt00000000000.apps.googleusercontent.com");
        // Never contacted: FakeBrowser only reads its query.
        s.authorizationEndpoint = QUrl(QStringLiteral("https://accounts.example/o/oauth2/v2/auth"));
        s.tokenEndpoint = server.baseUrl().resolved(QUrl(QStringLiteral("/token")));
        return s;
    }

    template <typename T> std::optional<GoogleSignInException> failure(QCoro::Task<T> task)
    {
        try {
            test::waitFor(std::move(task));
        } catch (const GoogleSignInException &error) {
            return error;
        }
        return std::nullopt;
    }

    test::ScriptedHttpServer &server = *new test::ScriptedHttpServer;
    test::FakeClock clock;
    FakeBrowser browser;
    // Last, because it is built from the three members above.
    DesktopGoogleSignIn flow {settings(), clock, browser.launcher()};
};

bool portAccepts(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(500);
}

} // namespace

TEST(Pkce, ChallengeIsTheBase64UrlSha256OfTheVerifier)
{
    // The worked example of the PKCE standard.
    EXPECT_EQ(Pkce::challengeFor(QStringLiteral("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk")),
        QStringLiteral("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));

    const Pkce a = Pkce::generate();
    const Pkce b = Pkce::generate();
    // Narrower than the standard, which also allows a dot and a tilde: base64url never yields
    // those.
    static const QRegularExpression unreserved(QStringLiteral("^[A-Za-z0-9_-]{43,128}$"));
    EXPECT_TRUE(unreserved.match(a.verifier).hasMatch()) << a.verifier.toStdString();
    // 32 bytes are 256 bits; at 6 bits a character that makes 43 without padding.
    EXPECT_EQ(a.verifier.size(), 43); // 32 random bytes
    EXPECT_EQ(a.challenge, Pkce::challengeFor(a.verifier));
    EXPECT_NE(a.verifier, b.verifier);
}

TEST_F(GoogleFlowTest, SignIn_RunsTheLoopbackFlowAndExchangesTheCode)
{
    server.enqueue("/token",
        test::ScriptedResponse::json(200,
            R"({"id_token":"google-id-token","access_token":"ya29.access","expires_in":3599,"token_type":"Bearer"})"));
    // Browsers ask for an icon unprompted; such a visit must not end the flow or be taken for its
    // answer.
    browser.firstVisit = {QStringLiteral("/favicon.ico")};
    browser.answer = codeAndState;

    const std::optional<GoogleSignInTokens> tokens
        = test::waitFor(flow.signIn({QStringLiteral("email"), QStringLiteral("profile")}));

    ASSERT_TRUE(tokens);
    EXPECT_EQ(*tokens, (GoogleSignInTokens {QStringLiteral("google-id-token"), QStringLiteral("ya29.access")}));

    // The authorisation request.
    EXPECT_EQ(browser.opened.adjusted(QUrl::RemoveQuery).toString(),
        QStringLiteral("https://accounts.example/o/oauth2/v2/auth"));
    EXPECT_EQ(browser.value("client_id"), settings().clientId);
    EXPECT_EQ(browser.value("response_type"), QStringLiteral("code"));
    // openid comes first although the caller did not ask for it; it is what makes the provider
    // return an ID token.
    EXPECT_EQ(browser.value("scope"), QStringLiteral("openid email profile"));
    EXPECT_EQ(browser.value("code_challenge_method"), QStringLiteral("S256"));
    EXPECT_GE(browser.value("state").size(), 32);
    const QUrl redirect(browser.value("redirect_uri"));
    EXPECT_EQ(redirect.host(), QStringLiteral("127.0.0.1"));
    EXPECT_GT(redirect.port(), 0);

    // The code exchange proves the verifier behind the challenge.
    ASSERT_EQ(server.requestCount("/token"), 1);
    const QUrlQuery form = formOf(server.requests().last());
    EXPECT_EQ(form.queryItemValue(QStringLiteral("grant_type")), QStringLiteral("authorization_code"));
    // Decoded from the redirect and encoded again for the form, the slash survives both ways.
    EXPECT_EQ(form.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded), QStringLiteral("4/0Acode-1"));
    EXPECT_EQ(
        Pkce::challengeFor(form.queryItemValue(QStringLiteral("code_verifier"))), browser.value("code_challenge"));
    EXPECT_EQ(form.queryItemValue(QStringLiteral("client_id"), QUrl::FullyDecoded), settings().clientId);
    // The provider compares this with the address in the authorisation request, so both must be
    // the same text.
    EXPECT_EQ(form.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded), redirect.toString());
    EXPECT_FALSE(form.hasQueryItem(QStringLiteral("client_secret")));

    // The browser is told it may close, and the listener is gone.
    test::waitOrFail([&] { return browser.pageStatus != 0; });
    EXPECT_EQ(browser.pageStatus, 200);
    EXPECT_TRUE(browser.page.contains("close this window"));
    EXPECT_FALSE(portAccepts(quint16(redirect.port())));
}

TEST_F(GoogleFlowTest, SignIn_WithAForeignState_IsRefusedBeforeAnyExchange)
{
    // The state is not the one the flow sent, so the code must not be exchanged.
    browser.answer = [](const QUrlQuery &) { return QStringLiteral("?code=stolen&state=forged"); };

    const auto error = failure(flow.signIn({QStringLiteral("email")}));

    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), QStringLiteral("sign_in_failed"));
    EXPECT_EQ(server.requestCount("/token"), 0);
    // The flow may fail before the browser has received its page.
    test::waitOrFail([&] { return browser.pageStatus != 0; });
    EXPECT_EQ(browser.pageStatus, 400);
}

TEST_F(GoogleFlowTest, SignIn_DeclinedInTheBrowser_IsACancel)
{
    browser.answer = [](const QUrlQuery &authorization) {
        return QStringLiteral("?error=access_denied&state=") + authorization.queryItemValue(QStringLiteral("state"));
    };

    // Declining gives an empty result, not an exception, so callers can tell it from a failure.
    EXPECT_EQ(test::waitFor(flow.signIn({QStringLiteral("email")})), std::nullopt);
    EXPECT_EQ(server.requestCount("/token"), 0);
}

TEST_F(GoogleFlowTest, SignIn_TokenEndpointRefusal_KeepsTheProvidersCode)
{
    server.enqueue("/token",
        test::ScriptedResponse::json(
            401, R"({"error":"invalid_client","error_description":"The OAuth client was not found."})"));
    browser.answer = codeAndState;

    const auto error = failure(flow.signIn({QStringLiteral("email")}));

    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), QStringLiteral("invalid_client"));
    test::waitOrFail([&] { return browser.pageStatus != 0; });
    // The browser's page waits for the exchange: the redirect itself was fine, yet it is told of
    // the failure.
    EXPECT_EQ(browser.pageStatus, 400);
}

TEST_F(GoogleFlowTest, SignIn_EndsOnTimeOutCancelOrABrowserThatWillNotOpen)
{
    auto abandoned = flow.signIn({QStringLiteral("email")});
    // signIn() runs up to its first wait when called, so its time-out already stands on the fake
    // clock before this moves it.
    clock.advance(DesktopGoogleSignIn::DefaultTimeout);
    const auto timedOut = failure(std::move(abandoned));
    ASSERT_TRUE(timedOut);
    EXPECT_EQ(timedOut->code(), QStringLiteral("sign_in_timeout"));

    // The same flow is used again, so an attempt that timed out must not block the next one.
    auto cancelled = flow.signIn({QStringLiteral("email")});
    flow.cancel();
    EXPECT_EQ(test::waitFor(std::move(cancelled)), std::nullopt);

    DesktopGoogleSignIn noBrowser(settings(), clock, [](const QUrl &) { return false; });
    const auto notOpened = failure(noBrowser.signIn({QStringLiteral("email")}));
    ASSERT_TRUE(notOpened);
    EXPECT_EQ(notOpened->code(), QStringLiteral("sign_in_failed"));
}

TEST(GoogleOAuthSettings, BuildDefaultsAndEnvironmentOverrides)
{
    const GoogleOAuthSettings built = GoogleOAuthSettings::fromBuild();
    EXPECT_EQ(built.clientId.size(), 72);
    EXPECT_TRUE(built.clientId.endsWith(QStringLiteral(".apps.googleusercontent.com")));
    // 72 characters less the first 60 leaves the last 12.
    EXPECT_EQ(built.clientIdSuffix(), built.clientId.mid(60));
    EXPECT_TRUE(built.clientSecret.isEmpty());
    EXPECT_EQ(built.tokenEndpoint, QUrl(QStringLiteral("https://oauth2.googleapis.com/token")));
    EXPECT_EQ(built.problem(), QString());

    // Filled by hand, so the machine's own variables play no part.
    QProcessEnvironment env;
    env.insert(
        QStringLiteral("TESSARON_GOOGLE_DESKTOP_CLIENT_ID"), QStringLiteral("other-client.apps.googleusercontent.com"));
    env.insert(QStringLiteral("TESSARON_GOOGLE_DESKTOP_CLIENT_SECRET"), QStringLiteral("s3cret"));
    // Plain http is accepted here because the host is the loopback address; authorize and token
    // are appended to the base.
    env.insert(QStringLiteral("TESSARON_GOOGLE_OAUTH_BASE"), QStringLiteral("http://127.0.0.1:5599/__standin/google/"));
    const GoogleOAuthSettings local = GoogleOAuthSettings::fromEnvironment(env);
    EXPECT_EQ(local.clientId, QStringLiteral("other-client.apps.googleusercontent.com"));
    EXPECT_EQ(local.clientSecret, QStringLiteral("s3cret"));
    EXPECT_EQ(local.authorizationEndpoint, QUrl(QStringLiteral("http://127.0.0.1:5599/__standin/google/authorize")));
    EXPECT_EQ(local.tokenEndpoint, QUrl(QStringLiteral("http://127.0.0.1:5599/__standin/google/token")));

    // Codes and verifiers never travel in the clear beyond this machine.
    env.insert(QStringLiteral("TESSARON_GOOGLE_OAUTH_BASE"), QStringLiteral("http://oauth.example.net/google"));
    // The refused base leaves the built-in token endpoint in force.
    EXPECT_EQ(GoogleOAuthSettings::fromEnvironment(env).tokenEndpoint, built.tokenEndpoint);
}

TEST(GoogleSignInRegistration, ChecksTheClientAndLogsOnlyTheIdentifiersEnd)
{
    LogCapture log;
    GoogleOAuthSettings settings = GoogleOAuthSettings::fromBuild();
    GoogleSignInRegistration registration(settings);
    test::waitFor(registration.registerSignIn());
    EXPECT_TRUE(registration.isRegistered());
    EXPECT_EQ(registration.clientIdSuffix(), settings.clientId.right(12));
    // The start of the identifier must stay out of the log; the 12 characters at its end may
    // appear.
    EXPECT_FALSE(log.text().contains(settings.clientId.left(20)));

    settings.clientId.clear();
    GoogleSignInRegistration unusable(settings);
    try {
        test::waitFor(unusable.registerSignIn());
        // Reached when nothing was thrown, which would otherwise pass unnoticed.
        ADD_FAILURE() << "registered without a client";
    } catch (const GoogleSignInException &error) {
        EXPECT_EQ(error.code(), QStringLiteral("missing-client-identifier"));
    }
    EXPECT_FALSE(unusable.isRegistered());
}
