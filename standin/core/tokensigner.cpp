/*
 * Builds signed tokens in the form that TokenVerifier checks. mintIdToken lays the project's and
 * the user's claims over the custom ones and stamps the token with the key's generation;
 * mintGoogleToken signs a given payload with the same secret under another kid.
 */
#include "standin/core/tokensigner.h"

#include "core/base/clock.h"
#include "standin/core/jwt.h"
#include "standin/core/signingkey.h"

namespace tessaron::standin {

// Key and clock are held by reference and must outlive the signer.
TokenSigner::TokenSigner(const SigningKey &key, QString projectId, const Clock &clock)
    : m_key(key), m_projectId(std::move(projectId)), m_clock(clock)
{
}

QString TokenSigner::mintIdToken(const IdTokenSubject &subject) const
{
    const qint64 now = m_clock.now().toSecsSinceEpoch();
    // Custom claims first, so that the standard ones always win.
    QJsonObject payload = subject.customClaims;
    payload.insert(QStringLiteral("iss"), QStringLiteral("https://securetoken.google.com/") + m_projectId);
    payload.insert(QStringLiteral("aud"), m_projectId);
    payload.insert(QStringLiteral("auth_time"), subject.authTime > 0 ? subject.authTime : now);
    payload.insert(QStringLiteral("user_id"), subject.uid);
    payload.insert(QStringLiteral("sub"), subject.uid);
    payload.insert(QStringLiteral("iat"), now);
    // Issued at second 1000, a token gets exp 4600.
    payload.insert(QStringLiteral("exp"), now + LifetimeSeconds);
    if (!subject.email.isEmpty()) {
        payload.insert(QStringLiteral("email"), subject.email);
        payload.insert(QStringLiteral("email_verified"), subject.emailVerified);
    }
    if (!subject.displayName.isEmpty())
        payload.insert(QStringLiteral("name"), subject.displayName);
    if (!subject.photoUrl.isEmpty())
        payload.insert(QStringLiteral("picture"), subject.photoUrl);
    payload.insert(QStringLiteral("firebase"),
        QJsonObject {{QStringLiteral("identities"), subject.identities},
            {QStringLiteral("sign_in_provider"), subject.signInProvider}});
    // TokenVerifier compares kid with the key's current generation, so a change of generation ends
    // older tokens before their exp.
    return Jwt::sign(
        QJsonObject {{QStringLiteral("kid"), QString::number(m_key.generation())}}, payload, m_key.secret());
}

QString TokenSigner::mintGoogleToken(const QJsonObject &payload) const
{
    // A generation is written as a number, so this kid never matches one.
    return Jwt::sign(QJsonObject {{QStringLiteral("kid"), QStringLiteral("google")}}, payload, m_key.secret());
}

} // namespace tessaron::standin
