/*
 * Signs the user in through the system browser as one coroutine. signIn() starts a loopback
 * listener and a deadline timer, opens the authorisation address and sleeps on the attempt's
 * latch; the browser's reply, the timer or cancel() wakes it through Attempt::finish(). It then
 * checks the reply and has exchangeCode() trade the code for tokens. The object can be destroyed
 * during the wait, so the steps after it use the coroutine's own variables until self has been
 * checked.
 */
#include "core/firebase/auth/desktopgooglesignin.h"

#include "core/base/clock.h"
#include "core/firebase/auth/authlatch.h"
#include "core/firebase/auth/authlogging.h"
#include "core/firebase/auth/googlesigninexception.h"
#include "core/firebase/auth/loopbackreceiver.h"
#include "core/firebase/auth/pkce.h"

#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace tessaron {

// Shared by m_attempt, the waiting coroutine, the listener's callback and the timer, so the
// callbacks need no pointer to the flow object and stay valid without it.
struct DesktopGoogleSignIn::Attempt {
    enum class End { Open, Callback, Cancelled, TimedOut };

    void finish(End how, QUrlQuery reply = {})
    {
        // The first end wins: a timer firing after the callback leaves Callback and its query in
        // place.
        if (end != End::Open)
            return;
        // Both fields are set before the latch opens, because the woken coroutine reads them.
        end = how;
        query = std::move(reply);
        done->open();
    }

    std::shared_ptr<AuthLatch> done = std::make_shared<AuthLatch>();
    End end = End::Open;
    QUrlQuery query;
};

namespace {

QByteArray page(const char *title, const char *text)
{
    return QByteArrayLiteral("<!doctype html><html><head><meta charset=\"utf-8\"><title>Tessaron</title></head>"
                             "<body style=\"font-family:sans-serif;text-align:center;margin-top:15%\"><h1>")
        + title + QByteArrayLiteral("</h1><p>") + text + QByteArrayLiteral("</p></body></html>");
}

const QByteArray &signedInPage()
{
    static const QByteArray html = page("You are signed in", "You can close this window and return to Tessaron.");
    return html;
}

const QByteArray &cancelledPage()
{
    static const QByteArray html = page("Sign-in cancelled", "You can close this window.");
    return html;
}

const QByteArray &failedPage()
{
    static const QByteArray html
        = page("Sign-in did not complete", "You can close this window and try again in Tessaron.");
    return html;
}

} // namespace

// Two separate limits apply: timeout covers the wait for the browser, and the 30 seconds cover
// each token request after it.
DesktopGoogleSignIn::DesktopGoogleSignIn(GoogleOAuthSettings settings, Clock &clock, UrlLauncher launcher,
    std::chrono::milliseconds timeout, QObject *parent)
    : QObject(parent),
      m_settings(std::move(settings)),
      m_clock(clock),
      m_launcher(std::move(launcher)),
      m_timeout(timeout),
      m_transport(clock, std::chrono::seconds(30))
{
    if (!m_launcher)
        m_launcher = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
}

DesktopGoogleSignIn::DesktopGoogleSignIn(Clock &clock)
    : DesktopGoogleSignIn(GoogleOAuthSettings::fromEnvironment(), clock)
{
}

DesktopGoogleSignIn::~DesktopGoogleSignIn()
{
    // Wakes a signIn() still waiting, which then returns nothing.
    cancel();
}

void DesktopGoogleSignIn::cancel()
{
    // The slot is emptied first, so code run from finish() does not find the ended attempt in it.
    // Once the browser has answered and signIn() has resumed, the slot is already clear, and
    // cancel() does not reach the code exchange.
    if (const std::shared_ptr<Attempt> attempt = std::exchange(m_attempt, nullptr))
        attempt->finish(Attempt::End::Cancelled);
}

QCoro::Task<> DesktopGoogleSignIn::signOut()
{
    cancel();
    co_return;
}

QUrl DesktopGoogleSignIn::authorizationUrl(const GoogleOAuthSettings &settings, const QUrl &redirectUri,
    const QStringList &scopes, const QString &challenge, const QString &state)
{
    QUrlQuery query;
    const auto add = [&query](const char *name, const QString &value) {
        // Encoded beforehand so that characters such as & or + stay part of the value; the scopes
        // openid and email, joined by a space, are passed on as openid%20email.
        query.addQueryItem(QString::fromLatin1(name), QString::fromLatin1(QUrl::toPercentEncoding(value)));
    };
    add("client_id", settings.clientId);
    add("redirect_uri", redirectUri.toString());
    add("response_type", QStringLiteral("code"));
    add("scope", scopes.join(QLatin1Char(' ')));
    // Only the challenge passes through the browser; the verifier is sent later by exchangeCode(),
    // so the code by itself is not enough to get tokens.
    add("code_challenge", challenge);
    add("code_challenge_method", QStringLiteral("S256"));
    add("state", state);
    QUrl url = settings.authorizationEndpoint;
    url.setQuery(query);
    return url;
}

QCoro::Task<std::optional<GoogleSignInTokens>> DesktopGoogleSignIn::signIn(QStringList scopes)
{
    // Checked before cancel(), so a call that cannot start leaves a running attempt alone.
    if (const QString problem = m_settings.problem(); !problem.isEmpty()) {
        throw GoogleSignInException(m_settings.clientId.trimmed().isEmpty()
                ? QStringLiteral("missing-client-identifier")
                : QStringLiteral("sign_in_failed"),
            QStringLiteral("Google sign-in is not configured: ") + problem);
    }
    cancel();
    const auto attempt = std::make_shared<Attempt>();
    m_attempt = attempt;
    QPointer<DesktopGoogleSignIn> self(this);

    // Lives until the coroutine ends, so the listener can still answer the browser after the token
    // exchange.
    LoopbackReceiver receiver;
    if (!receiver.listen()) {
        throw GoogleSignInException(
            QStringLiteral("sign_in_failed"), QStringLiteral("No loopback port could be opened for the sign-in reply"));
    }
    connect(&receiver, &LoopbackReceiver::callbackReceived, &receiver,
        [attempt](const QUrlQuery &query) { attempt->finish(Attempt::End::Callback, query); });
    const Pkce pkce = Pkce::generate();
    const QString state = Pkce::randomToken(24);
    const QUrl redirectUri = receiver.redirectUri();
    // The openid scope is what makes the server issue an ID token, so it is asked for whatever the
    // caller passes. Repeats are dropped: openid, email, email becomes openid, email.
    QStringList allScopes {QStringLiteral("openid")};
    for (const QString &scope : scopes) {
        if (!allScopes.contains(scope))
            allScopes.append(scope);
    }
    const std::unique_ptr<ClockTimer> deadline
        = m_clock.singleShot(m_timeout, [attempt] { attempt->finish(Attempt::End::TimedOut); });

    qCInfo(lcAuth).noquote() << "Google sign-in: waiting for the browser on" << redirectUri.toString();
    if (!m_launcher(authorizationUrl(m_settings, redirectUri, allScopes, pkce.challenge, state))) {
        throw GoogleSignInException(
            QStringLiteral("sign_in_failed"), QStringLiteral("The system browser could not be opened"));
    }

    const std::shared_ptr<AuthLatch> done = attempt->done;
    co_await done->wait();
    // A newer signIn() may have put its own attempt here by now, which must stay.
    if (self && m_attempt == attempt)
        m_attempt.reset();

    switch (attempt->end) {
    case Attempt::End::Open:
    case Attempt::End::Cancelled: qCInfo(lcAuth) << "Google sign-in was cancelled"; co_return std::nullopt;
    case Attempt::End::TimedOut:
        throw GoogleSignInException(
            QStringLiteral("sign_in_timeout"), QStringLiteral("The sign-in in the browser was not finished in time"));
    case Attempt::End::Callback: break;
    }

    // The state is compared before error and code are read, so nothing else in a foreign reply is
    // acted on.
    const QUrlQuery &reply = attempt->query;
    // Anything that did not come back from this attempt's own request is refused.
    if (reply.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded) != state) {
        receiver.respond(400, failedPage());
        throw GoogleSignInException(QStringLiteral("sign_in_failed"),
            QStringLiteral("The sign-in reply does not carry this attempt's state; it was refused"));
    }
    if (const QString error = reply.queryItemValue(QStringLiteral("error"), QUrl::FullyDecoded); !error.isEmpty()) {
        // access_denied is the user's own refusal and gives nothing, like cancel(); another error
        // code is passed on in the exception.
        if (error == QLatin1String("access_denied")) {
            receiver.respond(200, cancelledPage());
            qCInfo(lcAuth) << "Google sign-in was declined in the browser";
            co_return std::nullopt;
        }
        receiver.respond(400, failedPage());
        throw GoogleSignInException(error, QStringLiteral("Google refused the sign-in: ") + error);
    }
    const QString code = reply.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    if (code.isEmpty()) {
        receiver.respond(400, failedPage());
        throw GoogleSignInException(QStringLiteral("sign_in_failed"), QStringLiteral("The sign-in reply has no code"));
    }
    // exchangeCode() needs m_settings and m_transport, so it cannot run once the object is gone.
    if (!self) {
        receiver.respond(400, failedPage());
        co_return std::nullopt;
    }

    GoogleSignInTokens tokens;
    try {
        // The browser waits for its page until the exchange is over, so it reports success only
        // when the exchange succeeded.
        tokens = co_await exchangeCode(code, pkce.verifier, redirectUri);
    } catch (const GoogleSignInException &) {
        receiver.respond(400, failedPage());
        throw;
    }
    receiver.respond(200, signedInPage());
    qCInfo(lcAuth) << "Google sign-in: tokens received";
    co_return tokens;
}

QCoro::Task<GoogleSignInTokens> DesktopGoogleSignIn::exchangeCode(QString code, QString verifier, QUrl redirectUri)
{
    // redirect_uri must repeat the address of the authorisation request, which is why signIn()
    // uses the same redirectUri for both.
    AuthTransport::Form form {
        {QStringLiteral("code"), code},
        {QStringLiteral("code_verifier"), verifier},
        {QStringLiteral("client_id"), m_settings.clientId},
        {QStringLiteral("redirect_uri"), redirectUri.toString()},
        {QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
    };
    if (!m_settings.clientSecret.isEmpty())
        form.append({QStringLiteral("client_secret"), m_settings.clientSecret});
    const QUrl endpoint = m_settings.tokenEndpoint;
    const AuthTransport::Reply reply = co_await m_transport.postForm(endpoint, form);
    if (!reply.status) {
        throw GoogleSignInException(QStringLiteral("network_error"),
            QStringLiteral("The token endpoint could not be reached: ") + reply.failure);
    }
    QJsonParseError parseError;
    const QJsonObject body = QJsonDocument::fromJson(reply.body, &parseError).object();
    // A 200 without valid JSON counts as a network fault, not as a refusal by the service.
    if (*reply.status == 200 && parseError.error != QJsonParseError::NoError) {
        throw GoogleSignInException(QStringLiteral("network_error"),
            QStringLiteral("The token endpoint's reply was cut off or did not come from it"));
    }
    if (*reply.status != 200) {
        const QJsonValue error = body.value(QLatin1String("error"));
        // A 400 with the error invalid_grant throws with that code; a 503 with an HTML page leaves
        // body empty and gives sign_in_failed.
        const QString code = error.isString() ? error.toString() : QStringLiteral("sign_in_failed");
        const QString description = body.value(QLatin1String("error_description")).toString();
        throw GoogleSignInException(code,
            QStringLiteral("The token endpoint refused the code (status %1): %2").arg(*reply.status).arg(code),
            description);
    }
    GoogleSignInTokens tokens;
    // A token missing from the reply becomes an empty string, not an exception.
    tokens.idToken = body.value(QLatin1String("id_token")).toString();
    tokens.accessToken = body.value(QLatin1String("access_token")).toString();
    co_return tokens;
}

} // namespace tessaron

#include "moc_desktopgooglesignin.cpp"
