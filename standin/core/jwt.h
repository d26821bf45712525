#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace tessaron::standin {

// Compact JSON Web Tokens signed with HMAC-SHA256.
class Jwt {
public:
    struct Parts {
        QJsonObject header;
        QJsonObject payload;
    };

    // "alg":"HS256" and "typ":"JWT" are set in the header.
    static QString sign(QJsonObject header, const QJsonObject &payload, const QByteArray &secret);
    // None when the token is not three base64url JSON parts, its algorithm is
    // not HS256 or its signature does not match.
    static std::optional<Parts> verify(const QString &token, const QByteArray &secret);
};

} // namespace tessaron::standin
