/*
 * Signs and checks compact HS256 tokens: sign() joins the encoded header and payload with a dot
 * and appends their MAC, and verify() recomputes that MAC over the text as received before
 * decodeObject() reads either part.
 */
#include "standin/core/jwt.h"

#include "standin/core/cryptoutil.h"

#include <QJsonDocument>
#include <QMessageAuthenticationCode>

namespace tessaron::standin {

namespace {

QByteArray hs256(const QByteArray &data, const QByteArray &secret)
{
    return QMessageAuthenticationCode::hash(data, secret, QCryptographicHash::Sha256);
}

// Empty for bad base64url, bad JSON, or JSON that is not an object, such as an array.
std::optional<QJsonObject> decodeObject(const QByteArray &part)
{
    QByteArray bytes;
    if (!fromBase64Url(part, &bytes))
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

} // namespace

QString Jwt::sign(QJsonObject header, const QJsonObject &payload, const QByteArray &secret)
{
    // insert() replaces, so an "alg" or "typ" passed in cannot disagree with how the token is
    // signed; other header fields stay.
    header.insert(QStringLiteral("alg"), QStringLiteral("HS256"));
    header.insert(QStringLiteral("typ"), QStringLiteral("JWT"));
    const QByteArray signingInput = toBase64Url(QJsonDocument(header).toJson(QJsonDocument::Compact)) + '.'
        + toBase64Url(QJsonDocument(payload).toJson(QJsonDocument::Compact));
    return QString::fromLatin1(signingInput + '.' + toBase64Url(hs256(signingInput, secret)));
}

// Checks form, signature and "alg" only; claims such as "exp" are returned unexamined.
std::optional<Jwt::Parts> Jwt::verify(const QString &token, const QByteArray &secret)
{
    if (token.size() > 16 * 1024)
        return std::nullopt;
    const QByteArray text = token.toLatin1();
    const QList<QByteArray> parts = text.split('.');
    // "a.b" splits into two parts and "a.b." into three with the last empty; both are refused.
    if (parts.size() != 3 || parts[0].isEmpty() || parts[1].isEmpty() || parts[2].isEmpty())
        return std::nullopt;
    QByteArray signature;
    if (!fromBase64Url(parts[2], &signature))
        return std::nullopt;
    // Signature before parsing: nothing unsigned is ever interpreted.
    if (!constantTimeEquals(signature, hs256(parts[0] + '.' + parts[1], secret)))
        return std::nullopt;
    const auto header = decodeObject(parts[0]);
    const auto payload = decodeObject(parts[1]);
    // A matching signature is not enough: a header naming another algorithm, or none, is refused
    // too.
    if (!header || !payload || header->value(QStringLiteral("alg")).toString() != QLatin1String("HS256"))
        return std::nullopt;
    return Parts {*header, *payload};
}

} // namespace tessaron::standin
