/*
 * Splits a token at its dots, decodes the middle part from base64url to JSON and fills the result
 * from the claims found there; any failing step throws the same exception.
 */
#include "core/firebase/idtokenresult.h"

#include "core/firebase/firebaseexception.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace tessaron {

namespace {

// A missing or non-numeric claim gives a null QDateTime instead of failing the whole token; a
// claim of 0 is a valid time, the start of 1970 in UTC.
QDateTime secondsClaim(const QVariantMap &claims, const char *name)
{
    bool ok = false;
    const qint64 seconds = claims.value(QString::fromLatin1(name)).toLongLong(&ok);
    return ok ? QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC) : QDateTime();
}

} // namespace

IdTokenResult IdTokenResult::fromToken(const QString &token)
{
    const QStringList parts = token.split(QLatin1Char('.'));
    const auto invalid = [] {
        return FirebaseAuthException(QStringLiteral("invalid-id-token"), QStringLiteral("The ID token is malformed"));
    };
    // Just the payload must be non-empty, since the header and the signature are not looked at.
    if (parts.size() != 3 || parts[1].isEmpty())
        throw invalid();
    const auto decoded = QByteArray::fromBase64Encoding(
        parts[1].toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw invalid();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(*decoded, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        throw invalid();

    IdTokenResult result;
    result.token = token;
    result.claims = doc.object().toVariantMap();
    result.issuedAt = secondsClaim(result.claims, "iat");
    result.expirationTime = secondsClaim(result.claims, "exp");
    result.authTime = secondsClaim(result.claims, "auth_time");
    // Each step yields an empty value when its member is missing, so the provider is then an empty
    // string.
    result.signInProvider
        = result.claims.value(QStringLiteral("firebase")).toMap().value(QStringLiteral("sign_in_provider")).toString();
    return result;
}

} // namespace tessaron
