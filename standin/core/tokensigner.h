#pragma once

#include <QJsonObject>
#include <QString>

namespace tessaron {
class Clock;
}

namespace tessaron::standin {

class SigningKey;

// Who an ID token is for.
struct IdTokenSubject {
    QString uid;
    QString email;
    bool emailVerified = false;
    QString displayName;
    QString photoUrl;
    QString signInProvider = QStringLiteral("password");
    QJsonObject identities; // provider id -> [ids]
    qint64 authTime = 0; // seconds since the epoch of the sign-in
    QJsonObject customClaims; // copied to the top level
};

// Mints the stand-in's ID tokens (one hour) and its fake Google tokens.
class TokenSigner {
public:
    static constexpr int LifetimeSeconds = 3600;

    TokenSigner(const SigningKey &key, QString projectId, const Clock &clock);

    QString mintIdToken(const IdTokenSubject &subject) const;
    // Signs payload as is, marked as a Google token (never accepted as an ID token).
    QString mintGoogleToken(const QJsonObject &payload) const;

private:
    const SigningKey &m_key;
    QString m_projectId;
    const Clock &m_clock;
};

} // namespace tessaron::standin
