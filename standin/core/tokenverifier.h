#pragma once

#include "standin/core/authclaims.h"

#include <optional>

namespace tessaron {
class Clock;
}

namespace tessaron::standin {

class SigningKey;

// Checks the stand-in's ID tokens: HS256 signature with the stand-in's key,
// issuer and audience of the project, subject, expiry (and the key's
// generation), on every request that a service authorises.
class TokenVerifier {
public:
    enum class Failure { None, Malformed, WrongProject, Expired };
    struct Result {
        std::optional<AuthClaims> claims;
        Failure failure = Failure::None;
    };

    TokenVerifier(const SigningKey &key, QString projectId, const Clock &clock);

    // The claims of a valid token; none for anything else.
    std::optional<AuthClaims> verify(const QString &idToken) const;
    // The same with the reason of a refusal.
    Result check(const QString &idToken) const;

    const QString &projectId() const { return m_projectId; }
    QString issuer() const;

private:
    const SigningKey &m_key;
    QString m_projectId;
    const Clock &m_clock;
};

} // namespace tessaron::standin
