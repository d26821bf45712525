#pragma once

#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <functional>

namespace tessaron::standin {

class AuthService;
class Outbox;

// E-mail action codes: sent as outbox messages with a link, checked, and
// applied (verify e-mail, verify and change e-mail, recover e-mail, password
// reset). Codes are single-use, expire after an hour and are kept as hashes.
class ActionCodeService {
public:
    static constexpr qint64 LifetimeMs = 60 * 60 * 1000;

    // baseUrl: the server's own address, for the links.
    ActionCodeService(AuthService &auth, Outbox &outbox, std::function<QUrl()> baseUrl);

    // accounts:sendOobCode; answers {email}.
    QJsonObject send(const QJsonObject &body);
    // accounts:resetPassword: {oobCode} checks a code, {oobCode, newPassword}
    // resets the password.
    QJsonObject resetPassword(const QJsonObject &body);
    // accounts:update {oobCode}: applies a verify / change / recover code.
    QJsonObject apply(const QString &oobCode);

private:
    struct Found;
    Found find(const QString &oobCode) const;
    void issue(const QString &uid, const QString &requestType, const QString &to, const QString &email,
        const QString &newEmail, const QString &continueUrl, const QString &apiKey);

    AuthService &m_auth;
    Outbox &m_outbox;
    std::function<QUrl()> m_baseUrl;
};

} // namespace tessaron::standin
