#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace tessaron::standin {

struct Account {
    QString uid;
    QString email; // lower case; empty when none
    bool emailVerified = false;
    QString passwordHash; // empty: no password sign-in
    QString displayName;
    QString photoUrl;
    qint64 createdAt = 0; // ms since the epoch
    qint64 lastLoginAt = 0;
    qint64 passwordUpdatedAt = 0;
    bool disabled = false;
    QJsonObject customClaims;
};

// A linked sign-in provider other than the password ("google.com").
struct Identity {
    QString uid;
    QString providerId;
    QString federatedId;
    QString email;
    QString displayName;
    QString photoUrl;
};

struct RefreshRecord {
    QString uid;
    QString signInProvider;
    qint64 authTime = 0; // seconds
};

struct ActionCode {
    QString codeHash;
    QString uid;
    QString requestType;
    QString email; // the address it was sent for
    QString newEmail;
    qint64 expiresAt = 0; // ms
};

// The accounts database (SQLite): accounts, linked identities, refresh
// tokens and action codes (both kept only as hashes), and a few settings.
class AccountStore {
public:
    AccountStore();
    ~AccountStore();
    AccountStore(const AccountStore &) = delete;
    AccountStore &operator=(const AccountStore &) = delete;

    bool open(const QString &file, QString *error);

    std::optional<Account> byUid(const QString &uid) const;
    std::optional<Account> byEmail(const QString &email) const;
    bool insert(const Account &account);
    bool update(const Account &account);
    // Removes the account with its identities, refresh tokens and codes.
    bool remove(const QString &uid);

    QList<Identity> identities(const QString &uid) const;
    std::optional<Identity> identity(const QString &providerId, const QString &federatedId) const;
    bool addIdentity(const Identity &identity);

    bool addRefreshToken(const QString &tokenHash, const RefreshRecord &record);
    std::optional<RefreshRecord> refreshToken(const QString &tokenHash) const;
    bool removeRefreshTokens(const QString &uid);

    bool addActionCode(const ActionCode &code);
    std::optional<ActionCode> actionCode(const QString &codeHash) const;
    bool removeActionCode(const QString &codeHash);

    QString setting(const QString &key) const;
    bool setSetting(const QString &key, const QString &value);

private:
    QString m_connection;
};

} // namespace tessaron::standin
