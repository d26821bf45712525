/*
 * Decides whether a token was signed with the key for this project and still holds, and turns its
 * payload into AuthClaims. check tests signature, project, subject and then expiry, and the first
 * failure gives the reason; verify is check without the reason.
 */
#include "standin/core/tokenverifier.h"

#include "core/base/clock.h"
#include "standin/core/jwt.h"
#include "standin/core/signingkey.h"

namespace tessaron::standin {

TokenVerifier::TokenVerifier(const SigningKey &key, QString projectId, const Clock &clock)
    : m_key(key), m_projectId(std::move(projectId)), m_clock(clock)
{
}

QString TokenVerifier::issuer() const
{
    return QStringLiteral("https://securetoken.google.com/") + m_projectId;
}

std::optional<AuthClaims> TokenVerifier::verify(const QString &idToken) const
{
    return check(idToken).claims;
}

TokenVerifier::Result TokenVerifier::check(const QString &idToken) const
{
    const auto parts = Jwt::verify(idToken, m_key.secret());
    if (!parts)
        return {std::nullopt, Failure::Malformed};
    const QJsonObject &payload = parts->payload;
    const QString uid = payload.value(QStringLiteral("sub")).toString();
    if (payload.value(QStringLiteral("iss")).toString() != issuer()
        || payload.value(QStringLiteral("aud")).toString() != m_projectId)
        return {std::nullopt, Failure::WrongProject};
    // A missing user_id takes uid as its default and passes; a different one fails.
    if (uid.isEmpty() || payload.value(QStringLiteral("user_id")).toString(uid) != uid)
        return {std::nullopt, Failure::Malformed};
    const qint64 now = m_clock.now().toSecsSinceEpoch();
    const QJsonValue exp = payload.value(QStringLiteral("exp"));
    if (!exp.isDouble())
        return {std::nullopt, Failure::Malformed};
    // exp is the first refused second: 4600 passes at 4599 but not at 4600. A kid of another
    // generation counts as expired too, whatever time is left.
    if (qint64(exp.toDouble()) <= now
        || parts->header.value(QStringLiteral("kid")).toString() != QString::number(m_key.generation()))
        return {std::nullopt, Failure::Expired};

    AuthClaims claims;
    claims.uid = uid;
    claims.email = payload.value(QStringLiteral("email")).toString();
    claims.emailVerified = payload.value(QStringLiteral("email_verified")).toBool();
    // Needs a JSON true; the string "true" gives false.
    claims.admin = payload.value(QStringLiteral("admin")).toBool();
    claims.signInProvider
        = payload.value(QStringLiteral("firebase")).toObject().value(QStringLiteral("sign_in_provider")).toString();
    claims.claims = payload;
    return {claims, Failure::None};
}

} // namespace tessaron::standin
