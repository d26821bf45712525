#pragma once

#include "standin/core/request.h"
#include "standin/core/response.h"

#include <QHash>
#include <QJsonObject>

namespace tessaron {
class Clock;
}

namespace tessaron::standin {

class AuthService;
class SigningKey;

// A fake Google for the desktop's OAuth loopback flow (authorization code
// with PKCE S256, redirect only to a loopback address) and the account API's
// signInWithIdp, which accepts only Google tokens this stand-in minted.
class GoogleIdp {
public:
    GoogleIdp(AuthService &auth, const SigningKey &key, const Clock &clock);

    // GET /__standin/google/authorize: 302 to redirect_uri with code and state.
    // login_hint picks the Google address (a default one otherwise).
    Response authorize(const Request &request);
    // POST /__standin/google/token (form).
    Response token(const Request &request);
    // accounts:signInWithIdp.
    QJsonObject signInWithIdp(const QJsonObject &body);

private:
    struct GoogleUser {
        QString sub;
        QString email;
        QString name;
    };
    struct PendingCode {
        QString clientId;
        QString redirectUri;
        QString challenge;
        GoogleUser user;
        qint64 expiresAt = 0;
    };
    struct AccessGrant {
        GoogleUser user;
        qint64 expiresAt = 0;
    };
    std::optional<GoogleUser> userFromIdToken(const QString &idToken) const;
    qint64 nowSecs() const;

    AuthService &m_auth;
    const SigningKey &m_key;
    const Clock &m_clock;
    QHash<QString, PendingCode> m_codes; // by hash of the code
    QHash<QString, AccessGrant> m_accessTokens; // by hash of the token
};

} // namespace tessaron::standin
