#pragma once

#include "core/firebase/firebaseauth.h"

#include <QMap>
#include <QStringList>

#include <chrono>

namespace tessaron {

class Clock;

// An in-memory authentication service. Accounts live on its "server" side;
// currentUser() is the copy taken at sign-in or reload, as with the real
// client. ID tokens are unsigned tokens carrying the claims, valid for one
// hour of the injected clock; a cached token keeps its claims until it is
// refreshed.
class FakeFirebaseAuth final : public FirebaseAuth {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds TokenLifetime {3600};

    explicit FakeFirebaseAuth(Clock &clock, QObject *parent = nullptr);

    // Set-up. Accounts made here are not signed in.
    FirebaseUser addUser(
        const QString &email, const QString &password, const QString &displayName = {}, bool emailVerified = false);
    // signInWithCredential with this provider and token (ID token, else
    // access token) signs the user in; a uid is made when it has none.
    FirebaseUser addCredentialUser(const AuthCredential &credential, FirebaseUser user);
    void setCustomClaims(const QString &uid, const QVariantMap &claims);
    // A server-side change: seen by currentUser() after reload().
    void setEmailVerified(const QString &uid, bool verified);
    void signInAs(const QString &uid);

    // An e-mail action code the fake issued (a link it would have mailed).
    struct ActionCode {
        QString code;
        QString requestType; // "VERIFY_EMAIL", "PASSWORD_RESET", "VERIFY_AND_CHANGE_EMAIL", "RECOVER_EMAIL"
        QString uid;
        QString email; // the address the link went to
        QString newEmail; // VERIFY_AND_CHANGE_EMAIL only
    };
    // Every code issued so far, oldest first; used and expired ones included.
    const QList<ActionCode> &actionCodes() const { return m_actionCodes; }
    // Applying or checking this code fails with "expired-action-code".
    void expireActionCode(const QString &code);
    // The account's password as the "server" holds it.
    QString password(const QString &uid) const { return m_accounts.value(uid).password; }

    // A restore that has not ended: waitForRestoredSession() waits, and currentUser()
    // shows nobody, until finishSessionRestore() signs in the uid (or nobody).
    void holdSessionRestore();
    void finishSessionRestore(const QString &uid = {});

    // The next operation fails with this code.
    void failNext(const QString &code, const QString &message = {});
    // Every token request fails with this code until cleared with "".
    void setTokenFailure(const QString &code);

    // Inspection.
    std::optional<FirebaseUser> account(const QString &uid) const;
    int tokenRequests() const { return m_tokenRequests; }
    int tokensMinted() const { return m_tokensMinted; }
    const QStringList &passwordResetEmails() const { return m_passwordResets; }
    const QStringList &verificationEmails() const { return m_verifications; }
    const ActionCodeSettings &lastActionCodeSettings() const { return m_lastSettings; }

    std::optional<FirebaseUser> currentUser() const override { return m_current; }
    QCoro::Task<> waitForRestoredSession() override;
    QCoro::Task<IdTokenResult> idTokenResult(bool forceRefresh) override;
    QCoro::Task<FirebaseUser> signInWithEmailAndPassword(QString email, QString password) override;
    QCoro::Task<FirebaseUser> createUserWithEmailAndPassword(QString email, QString password) override;
    QCoro::Task<FirebaseUser> signInWithCredential(AuthCredential credential) override;
    QCoro::Task<> signOut() override;
    QCoro::Task<FirebaseUser> reload() override;
    QCoro::Task<> updateDisplayName(QString displayName) override;
    QCoro::Task<> sendEmailVerification(ActionCodeSettings settings) override;
    QCoro::Task<> sendPasswordResetEmail(QString email, ActionCodeSettings settings) override;
    QCoro::Task<> verifyBeforeUpdateEmail(QString newEmail, ActionCodeSettings settings) override;
    QCoro::Task<> updatePassword(QString newPassword) override;
    QCoro::Task<> deleteUser() override;
    QCoro::Task<> applyActionCode(QString code) override;
    QCoro::Task<QString> verifyPasswordResetCode(QString code) override;
    QCoro::Task<> confirmPasswordReset(QString code, QString newPassword) override;

Q_SIGNALS:
    void sessionRestoreFinished();

private:
    struct Account {
        FirebaseUser user;
        QString password;
        QVariantMap claims;
        QString signInProvider;
    };

    void throwIfFailing();
    Account &requireCurrent();
    Account *findByEmail(const QString &email);
    QString newUid();
    FirebaseUser signIn(Account &account, const QString &provider);
    IdTokenResult mint(const Account &account);
    QString issueActionCode(
        const QString &requestType, const Account &account, const QString &email, const QString &newEmail = {});
    // The unused, unexpired code; throws the matching action-code error.
    ActionCode takeActionCode(const QString &code, bool consume);
    void throwIfWeak(const QString &password) const;

    Clock &m_clock;
    QMap<QString, Account> m_accounts; // by uid
    QMap<QString, QString> m_credentials; // provider + "|" + token -> uid
    std::optional<FirebaseUser> m_current;
    std::optional<IdTokenResult> m_token;
    std::optional<std::pair<QString, QString>> m_nextFailure;
    QString m_tokenFailure;
    int m_nextUid = 1;
    bool m_restoring = false;
    int m_tokenRequests = 0;
    int m_tokensMinted = 0;
    QStringList m_passwordResets;
    QStringList m_verifications;
    ActionCodeSettings m_lastSettings;
    QList<ActionCode> m_actionCodes;
    QStringList m_usedCodes;
    QStringList m_expiredCodes;
};

} // namespace tessaron
