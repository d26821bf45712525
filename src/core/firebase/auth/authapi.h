#pragma once

#include "core/firebase/auth/authtransport.h"

#include <QJsonObject>
#include <QUrl>

namespace tessaron {

// The account service ("accounts:<operation>") and the token service over
// HTTPS, signed with the project's API key. Replies are JSON objects;
// failures are FirebaseAuthException with the client's codes, and no reply
// at all is "network-request-failed".
class AuthApi {
public:
    AuthApi(QString apiKey, QUrl accountsRoot, QUrl tokenRoot, Clock &clock, std::chrono::milliseconds timeout);

    QCoro::Task<QJsonObject> accounts(QString operation, QJsonObject body);
    // A new ID token (and perhaps a new refresh token) for a refresh token.
    QCoro::Task<QJsonObject> refresh(QString refreshToken);

    QUrl accountsUrl(const QString &operation) const;
    QUrl tokenUrl() const;
    // The token service's origin ("scheme://host:port"): refresh tokens are
    // only ever sent back to the service that issued them.
    QString tokenOrigin() const;

private:
    static QJsonObject decode(const AuthTransport::Reply &reply);
    QUrl withKey(QUrl root, const QString &tail) const;

    QString m_apiKey;
    QUrl m_accountsRoot;
    QUrl m_tokenRoot;
    AuthTransport m_transport;
};

} // namespace tessaron
