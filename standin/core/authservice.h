#pragma once

#include "standin/core/accountstore.h"

#include <QJsonObject>

#include <optional>

namespace tessaron {
class Clock;
}

namespace tessaron::standin {

class PasswordHasher;
class SigningKey;
class TokenSigner;
class TokenVerifier;

struct SessionTokens {
    QString idToken;
    QString refreshToken;
};

// The accounts and sessions of the stand-in's authentication service. Every
// refusal throws AuthError with the account API's message code.
class AuthService {
public:
    // Changing the password or e-mail, or deleting the account, needs a
    // sign-in no older than this.
    static constexpr qint64 RecentLoginSeconds = 300;

    AuthService(AccountStore &store, SigningKey &key, const TokenSigner &signer, const TokenVerifier &verifier,
        const PasswordHasher &hasher, const Clock &clock);

    static QString normaliseEmail(const QString &email);
    static bool isValidEmail(const QString &email);
    // Throws WEAK_PASSWORD for a password that is too short.
    static void checkPasswordStrength(const QString &password);

    Account signUp(const QString &email, const QString &password);
    Account signInWithPassword(const QString &email, const QString &password);
    // A new session: an ID token and a refresh token kept as a hash.
    SessionTokens issueTokens(const Account &account, const QString &signInProvider, qint64 authTime = 0);
    // {id_token, refresh_token, expires_in, user_id, token_type, project_id}
    QJsonObject refresh(const QString &refreshToken);

    // The account of a valid ID token (TOKEN_EXPIRED, INVALID_ID_TOKEN,
    // USER_NOT_FOUND, USER_DISABLED otherwise), with the token's sign-in time.
    Account accountForToken(const QString &idToken, qint64 *authTime = nullptr, QString *provider = nullptr) const;
    // The lookup form of an account.
    QJsonObject userInfo(const Account &account) const;

    struct Changes {
        std::optional<QString> displayName;
        std::optional<QString> photoUrl;
        std::optional<QString> password;
        std::optional<QString> email;
        QStringList deleteAttributes; // "DISPLAY_NAME", "PHOTO_URL"
    };
    // Applies changes for the token's holder; sets *newSession when the
    // change ended the other sessions (password or e-mail).
    Account update(const QString &idToken, const Changes &changes, std::optional<SessionTokens> *newSession);
    void remove(const QString &idToken);

    // The administrative update of another account, as the admin API's
    // "projects/{project}/accounts:update" does it: for a caller whose ID
    // token carries the admin claim (the stand-in's privileged credential;
    // 401 without a valid one, 403 INSUFFICIENT_PERMISSION for anyone else).
    // Takes "localId" and any of "customAttributes" (claims as JSON text),
    // "disableUser" and "emailVerified"; other changes are refused.
    Account adminUpdate(const QString &callerIdToken, const QJsonObject &body);

    // Sets a new password and ends every session of the account.
    void setPassword(Account &account, const QString &password);
    bool save(const Account &account);

    // Test hooks and seeding.
    void expireIssuedTokens();
    std::optional<Account> find(const QString &uidOrEmail) const;
    void setCustomClaims(const QString &uidOrEmail, const QJsonObject &claims);
    void setDisabled(const QString &uidOrEmail, bool disabled);
    // Creates the account when missing (e-mail verified as given); an
    // existing one keeps its password and gets the claims and flag.
    Account ensureAccount(const QString &email, const QString &password, const QString &displayName,
        const QJsonObject &claims, bool emailVerified);

    Account createAccount(const QString &email, const QString &displayName, const QString &photoUrl, bool verified);
    AccountStore &store() { return m_store; }
    const TokenSigner &signer() const { return m_signer; }
    const Clock &clock() const { return m_clock; }
    qint64 nowMs() const;
    QString projectId() const;

private:
    // Throws FORBIDDEN_CLAIM or CLAIMS_TOO_LARGE.
    static void checkCustomClaims(const QJsonObject &claims);
    void requireRecentLogin(qint64 authTime) const;
    QJsonObject identitiesClaim(const Account &account) const;

    AccountStore &m_store;
    SigningKey &m_key;
    const TokenSigner &m_signer;
    const TokenVerifier &m_verifier;
    const PasswordHasher &m_hasher;
    const Clock &m_clock;
};

} // namespace tessaron::standin
