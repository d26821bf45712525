/*
 * Plays Google's part in a sign-in and then turns the outcome into an account session. authorize()
 * hands out a short-lived code bound to client, redirect address and PKCE challenge; token()
 * trades that code for an ID token and an access token; signInWithIdp() takes either token and
 * finds, links or creates the account. Codes and access tokens are held in memory under their
 * hashes, so they are gone once this object is. ID tokens need no such entry, as their signature
 * and claims are checked instead. Expiry is measured on the injected clock throughout.
 */
#include "standin/core/googleidp.h"

#include "core/base/clock.h"
#include "standin/core/autherror.h"
#include "standin/core/authservice.h"
#include "standin/core/cryptoutil.h"
#include "standin/core/jwt.h"
#include "standin/core/signingkey.h"
#include "standin/core/standinlogging.h"
#include "standin/core/tokensigner.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

namespace tessaron::standin {

namespace {

const QString GoogleProvider = QStringLiteral("google.com");
const QString DefaultGoogleEmail = QStringLiteral("google.user@tessaron.app");
constexpr qint64 CodeLifetimeSecs = 600;
constexpr qint64 GoogleTokenLifetimeSecs = 3600;

Response oauthError(const QString &error, const QString &description)
{
    return Response::json(
        400, QJsonObject {{QStringLiteral("error"), error}, {QStringLiteral("error_description"), description}});
}

// Hosts are compared whole, so a longer name that merely begins with "localhost" fails. Port and
// path are free, which lets a desktop client listen on whichever port it gets. QUrl gives an IPv6
// host without its brackets, hence the bare "::1".
bool isLoopbackRedirect(const QUrl &url)
{
    const QString host = url.host();
    return url.isValid() && url.scheme() == QLatin1String("http") && url.userInfo().isEmpty() && !url.hasFragment()
        && (host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost") || host == QLatin1String("::1"));
}

// Google is the address's own provider: its word on the address outranks any
// other sign-in method's.
bool googleOwnsAddress(const QString &email)
{
    // Takes what follows the last "@". The comparison is case-sensitive and exact, so the address
    // has to be normalised first, and other domains do not count even if Google hosts their mail.
    const QString domain = email.section(QLatin1Char('@'), -1);
    return domain == QLatin1String("gmail.com") || domain == QLatin1String("googlemail.com");
}

// Derives a stable 21-digit id: a "1" and then one digit from each of the first 20 hash bytes.
// Byte 0xAB is 171, and 171 % 10 gives "1". The cast matters where char is signed: the same byte
// would be -85 and yield "+" instead of a digit. The same address gives the same id, so a second
// sign-in finds the identity linked by the first.
QString googleSubFor(const QString &email)
{
    const QByteArray hash = QCryptographicHash::hash(email.toUtf8(), QCryptographicHash::Sha256);
    QString sub = QStringLiteral("1");
    for (int i = 0; i < 20; ++i)
        sub.append(QLatin1Char(char('0' + static_cast<unsigned char>(hash[i]) % 10)));
    return sub;
}

QString nameFor(const QString &email)
{
    if (email == DefaultGoogleEmail)
        return QStringLiteral("Google User");
    // The local part "red.fox" becomes "Red fox": only the first letter is raised.
    QString local = email.section(QLatin1Char('@'), 0, 0);
    local.replace(QLatin1Char('.'), QLatin1Char(' '));
    if (!local.isEmpty())
        local[0] = local[0].toUpper();
    return local;
}

} // namespace

GoogleIdp::GoogleIdp(AuthService &auth, const SigningKey &key, const Clock &clock)
    : m_auth(auth), m_key(key), m_clock(clock)
{
}

qint64 GoogleIdp::nowSecs() const
{
    return m_clock.now().toSecsSinceEpoch();
}

Response GoogleIdp::authorize(const Request &request)
{
    const QString clientId = request.queryValue(QStringLiteral("client_id"));
    // Strict parsing makes a malformed address invalid instead of repairing it, and the loopback
    // check then refuses it.
    const QUrl redirect(request.queryValue(QStringLiteral("redirect_uri")), QUrl::StrictMode);
    const QString challenge = request.queryValue(QStringLiteral("code_challenge"));
    if (clientId.isEmpty())
        return oauthError(QStringLiteral("invalid_request"), QStringLiteral("Missing client_id"));
    // Codes go back only to a loopback listener on this machine.
    if (!isLoopbackRedirect(redirect))
        return oauthError(
            QStringLiteral("redirect_uri_mismatch"), QStringLiteral("redirect_uri must be http loopback"));
    // An S256 challenge is a 32-byte digest in unpadded base64url, which takes 43 characters. A
    // missing method is refused just like "plain".
    if (request.queryValue(QStringLiteral("code_challenge_method")) != QLatin1String("S256") || challenge.size() < 43
        || challenge.size() > 128) {
        return oauthError(QStringLiteral("invalid_request"), QStringLiteral("PKCE with S256 is required"));
    }
    const QString email
        = AuthService::normaliseEmail(request.queryValue(QStringLiteral("login_hint"), DefaultGoogleEmail));
    if (!AuthService::isValidEmail(email))
        return oauthError(QStringLiteral("invalid_request"), QStringLiteral("login_hint is not an e-mail address"));

    const QString code = randomToken(32);
    // Only the hash of the code is kept. The redirect address is stored in QUrl's text form
    // because token() brings its own value into the same form before comparing.
    m_codes.insert(sha256Base64Url(code.toLatin1()),
        PendingCode {clientId, redirect.toString(), challenge, GoogleUser {googleSubFor(email), email, nameFor(email)},
            nowSecs() + CodeLifetimeSecs});

    // A query already in the redirect address is kept: "a=1" becomes "a=1&code=...". The state is
    // percent-encoded so that an "&" or "+" in it comes back unchanged, and it is left out when
    // the client sent none.
    QString query = redirect.query(QUrl::FullyEncoded);
    if (!query.isEmpty())
        query += QLatin1Char('&');
    query += QStringLiteral("code=") + QString::fromLatin1(QUrl::toPercentEncoding(code));
    if (request.hasQuery(QStringLiteral("state")))
        query += QStringLiteral("&state=")
            + QString::fromLatin1(QUrl::toPercentEncoding(request.queryValue(QStringLiteral("state"))));
    QUrl target = redirect;
    target.setQuery(query, QUrl::StrictMode);
    return Response::empty(302).withHeader("Location", target.toString(QUrl::FullyEncoded).toUtf8());
}

Response GoogleIdp::token(const Request &request)
{
    const FormItems form = request.form();
    // The checks on grant type and verifier come before the code is taken, so a request that fails
    // them leaves the code usable.
    if (formValue(form, QStringLiteral("grant_type")) != QLatin1String("authorization_code"))
        return oauthError(QStringLiteral("unsupported_grant_type"), QStringLiteral("Only authorization_code"));
    const QString verifier = formValue(form, QStringLiteral("code_verifier"));
    if (verifier.isEmpty())
        return oauthError(QStringLiteral("invalid_request"), QStringLiteral("Missing code_verifier"));
    // A code serves one attempt, right or wrong.
    const auto pending = m_codes.take(sha256Base64Url(formValue(form, QStringLiteral("code")).toLatin1()));
    // take() gives an empty PendingCode for an unknown code. authorize() refuses an empty
    // client_id, so an empty one here can only mean "not found". A code is already dead in the
    // second its lifetime ends.
    if (pending.clientId.isEmpty() || pending.expiresAt <= nowSecs())
        return oauthError(QStringLiteral("invalid_grant"), QStringLiteral("Malformed auth code."));
    if (formValue(form, QStringLiteral("client_id")) != pending.clientId
        || QUrl(formValue(form, QStringLiteral("redirect_uri"))).toString() != pending.redirectUri)
        return oauthError(QStringLiteral("invalid_grant"), QStringLiteral("Bad client or redirect_uri."));
    // Repeats the client's S256 step on the verifier. Someone who only saw the code in the
    // redirect doesn't have the verifier and fails here.
    if (!constantTimeEquals(sha256Base64Url(verifier.toLatin1()).toLatin1(), pending.challenge.toLatin1()))
        return oauthError(QStringLiteral("invalid_grant"), QStringLiteral("Invalid code verifier."));

    // One clock reading serves both tokens, so they end together. With now at 1000, "exp" and the
    // access grant are both 4600, while the reply announces 3599 seconds, one less than the real
    // lifetime.
    const qint64 now = nowSecs();
    const QJsonObject payload {
        {QStringLiteral("iss"), QStringLiteral("https://accounts.google.com")},
        {QStringLiteral("azp"), pending.clientId},
        {QStringLiteral("aud"), pending.clientId},
        {QStringLiteral("sub"), pending.user.sub},
        {QStringLiteral("email"), pending.user.email},
        {QStringLiteral("email_verified"), true},
        {QStringLiteral("name"), pending.user.name},
        {QStringLiteral("iat"), now},
        {QStringLiteral("exp"), now + GoogleTokenLifetimeSecs},
    };
    const QString accessToken = randomToken(32);
    // The access token is a random string that carries nothing, so its user has to be remembered
    // here; the ID token brings its claims along.
    m_accessTokens.insert(
        sha256Base64Url(accessToken.toLatin1()), AccessGrant {pending.user, now + GoogleTokenLifetimeSecs});
    return Response::json(QJsonObject {
        {QStringLiteral("access_token"), accessToken},
        {QStringLiteral("id_token"), m_auth.signer().mintGoogleToken(payload)},
        {QStringLiteral("expires_in"), GoogleTokenLifetimeSecs - 1},
        {QStringLiteral("token_type"), QStringLiteral("Bearer")},
        {QStringLiteral("scope"), QStringLiteral("openid email profile")},
    });
}

std::optional<GoogleIdp::GoogleUser> GoogleIdp::userFromIdToken(const QString &idToken) const
{
    const auto parts = Jwt::verify(idToken, m_key.secret());
    // The signature alone is not enough: a token that verifies with this key but has another "kid"
    // was not minted as a Google token.
    if (!parts || parts->header.value(QStringLiteral("kid")).toString() != QLatin1String("google"))
        return std::nullopt;
    const QJsonObject &payload = parts->payload;
    const QString issuer = payload.value(QStringLiteral("iss")).toString();
    if (issuer != QLatin1String("https://accounts.google.com") && issuer != QLatin1String("accounts.google.com"))
        return std::nullopt;
    // A missing "exp" reads as 0 and so counts as expired.
    if (qint64(payload.value(QStringLiteral("exp")).toDouble()) <= nowSecs())
        return std::nullopt;
    GoogleUser user {payload.value(QStringLiteral("sub")).toString(), payload.value(QStringLiteral("email")).toString(),
        payload.value(QStringLiteral("name")).toString()};
    // The sub finds the linked identity and the email finds the account, so neither may be empty;
    // an empty name is accepted.
    if (user.sub.isEmpty() || user.email.isEmpty())
        return std::nullopt;
    return user;
}

// Looks for the account by linked identity, then by address, and creates one if both fail. Bad
// input and disabled accounts end in AuthError; an address that needs confirming ends in a normal
// reply without tokens.
QJsonObject GoogleIdp::signInWithIdp(const QJsonObject &body)
{
    if (body.value(QStringLiteral("requestUri")).toString().isEmpty())
        throw AuthError(QStringLiteral("MISSING_REQUEST_URI"));
    // postBody is a form-encoded text inside the JSON body, so it is parsed a second time.
    const FormItems post = parseFormEncoded(body.value(QStringLiteral("postBody")).toString().toUtf8());
    if (formValue(post, QStringLiteral("providerId")) != GoogleProvider)
        throw AuthError(QStringLiteral("INVALID_PROVIDER_ID : Provider Id is not supported."));
    const QString idToken = formValue(post, QStringLiteral("id_token"));
    const QString accessToken = formValue(post, QStringLiteral("access_token"));
    std::optional<GoogleUser> user;
    // The ID token takes precedence: if it is invalid, the sign-in fails even when a good access
    // token came with it.
    if (!idToken.isEmpty()) {
        user = userFromIdToken(idToken);
    } else if (!accessToken.isEmpty()) {
        // An unknown token yields an empty grant, recognised by its empty sub. Unlike a code, a
        // grant stays in place and can be used again until it expires.
        const auto grant = m_accessTokens.value(sha256Base64Url(accessToken.toLatin1()));
        if (!grant.user.sub.isEmpty() && grant.expiresAt > nowSecs())
            user = grant.user;
    }
    if (!user)
        throw AuthError(
            QStringLiteral("INVALID_IDP_RESPONSE : The supplied auth credential is malformed or has expired."));

    AccountStore &store = m_auth.store();
    const QString email = AuthService::normaliseEmail(user->email);
    bool isNewUser = false;
    std::optional<Account> account;
    // The sub is tried before the address, so a linked user is still found after either side's
    // address has changed. If the linked uid no longer leads to an account, the search goes on by
    // address.
    if (const auto linked = store.identity(GoogleProvider, user->sub))
        account = store.byUid(linked->uid);
    if (!account) {
        account = store.byEmail(email);
        if (account && !googleOwnsAddress(email)) {
            // The address belongs to an account that signs in another way:
            // nothing is signed in or linked until the user proves that they
            // own it by signing in the way they did before.
            QJsonArray verified;
            // Lists the ways the user can prove ownership: an account with just a password gives
            // ["password"].
            if (!account->passwordHash.isEmpty())
                verified.append(QStringLiteral("password"));
            for (const Identity &identity : store.identities(account->uid))
                verified.append(identity.providerId);
            qCInfo(lcStandinAuth).noquote() << "Google sign-in needs confirmation for" << account->uid;
            // This is a successful reply with no localId and no tokens, so a client has to look at
            // needConfirmation before it expects a session.
            return QJsonObject {
                {QStringLiteral("federatedId"), QStringLiteral("https://accounts.google.com/") + user->sub},
                {QStringLiteral("providerId"), GoogleProvider},
                {QStringLiteral("email"), email},
                {QStringLiteral("needConfirmation"), true},
                {QStringLiteral("verifiedProvider"), verified},
            };
        }
        // An existing account gets here only when its address is in one of Google's own domains.
        if (account) {
            // Google vouches for the address; a password nobody verified
            // could belong to someone else, so it stops working.
            if (!account->emailVerified)
                account->passwordHash.clear();
            account->emailVerified = true;
        } else {
            account = m_auth.createAccount(email, user->name, {}, true);
            isNewUser = true;
        }
        store.addIdentity(Identity {account->uid, GoogleProvider, user->sub, email, user->name, {}});
    }
    // Stands after the branches so that it covers linked, matched and new accounts alike, and
    // before any token is issued.
    if (account->disabled)
        throw AuthError(QStringLiteral("USER_DISABLED"));
    // Only fills a gap: a name already on the account stays.
    if (account->displayName.isEmpty())
        account->displayName = user->name;
    account->lastLoginAt = m_auth.nowMs();
    // The changes so far were made to a local copy and are written here, before tokens are issued
    // for it.
    m_auth.save(*account);
    const SessionTokens tokens = m_auth.issueTokens(*account, GoogleProvider);
    qCInfo(lcStandinAuth).noquote() << "Google sign-in" << account->uid << (isNewUser ? "(new)" : "");

    // "email" and "displayName" come from the account, while "fullName" and rawUserInfo carry
    // Google's values; they can differ for an identity linked earlier. rawUserInfo is JSON text
    // inside a JSON string, so the client has to parse it separately.
    QJsonObject answer {
        {QStringLiteral("federatedId"), QStringLiteral("https://accounts.google.com/") + user->sub},
        {QStringLiteral("providerId"), GoogleProvider},
        {QStringLiteral("localId"), account->uid},
        {QStringLiteral("email"), account->email},
        {QStringLiteral("emailVerified"), account->emailVerified},
        {QStringLiteral("displayName"), account->displayName},
        {QStringLiteral("fullName"), user->name},
        {QStringLiteral("idToken"), tokens.idToken},
        {QStringLiteral("refreshToken"), tokens.refreshToken},
        {QStringLiteral("expiresIn"), QString::number(TokenSigner::LifetimeSeconds)},
        {QStringLiteral("isNewUser"), isNewUser},
        {QStringLiteral("rawUserInfo"),
            QString::fromUtf8(
                QJsonDocument(QJsonObject {{QStringLiteral("sub"), user->sub}, {QStringLiteral("email"), user->email},
                                  {QStringLiteral("name"), user->name}, {QStringLiteral("email_verified"), true}})
                    .toJson(QJsonDocument::Compact))},
    };
    if (!account->photoUrl.isEmpty())
        answer.insert(QStringLiteral("photoUrl"), account->photoUrl);
    // Hands back the tokens the client sent in; no new Google tokens are made.
    if (body.value(QStringLiteral("returnIdpCredential")).toBool()) {
        if (!idToken.isEmpty())
            answer.insert(QStringLiteral("oauthIdToken"), idToken);
        if (!accessToken.isEmpty())
            answer.insert(QStringLiteral("oauthAccessToken"), accessToken);
    }
    return answer;
}

} // namespace tessaron::standin
