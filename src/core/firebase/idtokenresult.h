#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

namespace tessaron {

// An ID token and what its payload says. The payload is read, not verified:
// the server verifies tokens; the app only reads its own user's claims.
struct IdTokenResult {
    QString token;
    // Every claim of the payload, custom claims ("admin") included.
    QVariantMap claims;
    QDateTime issuedAt;
    QDateTime expirationTime;
    QDateTime authTime;
    QString signInProvider;

    // Reads a compact signed token ("header.payload.signature"). Throws
    // FirebaseAuthException "invalid-id-token" when it is not one.
    static IdTokenResult fromToken(const QString &token);

    bool operator==(const IdTokenResult &) const = default;
};

} // namespace tessaron
