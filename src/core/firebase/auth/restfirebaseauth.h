#pragma once

#include "core/firebase/auth/authapi.h"
#include "core/firebase/auth/authsession.h"
#include "core/firebase/firebaseauth.h"

#include <QPointer>

#include <chrono>
#include <exception>
#include <memory>

namespace tessaron {

class AuthLatch;
class AuthSessionStore;
class Clock;
class FirebaseApp;
class SecureStore;

// The authentication client over the account and token services' HTTPS
// protocols. The ID token is cached and refreshed when less than five
// minutes of it are left (or when forced); refreshes that overlap share one
// request. A refresh refused because the session is over (revoked or
// expired refresh token, account deleted or disabled) signs the user out;
// any other failure keeps the session and is raised. Claims are read only
// from ID tokens that the token or account service sent. The session
// (profile and refresh token) is kept in the secure store.
class RestFirebaseAuth final : public FirebaseAuth {
    Q_OBJECT
public:
    static constexpr std::chrono::minutes RefreshMargin {5};
    static constexpr std::chrono::seconds DefaultTimeout {30};

    struct Settings {
        QString apiKey;
        QUrl accountsRoot; // ".../identitytoolkit.googleapis.com/v1"
        QUrl tokenRoot; // ".../securetoken.googleapis.com/v1"
        std::chrono::milliseconds timeout = DefaultTimeout;
    };

    // store may be null: sessions then last until the program ends.
    RestFirebaseAuth(Settings settings, Clock &clock, std::shared_ptr<SecureStore> store, QObject *parent = nullptr);
    // The client of an initialised app (its API key and service addresses).
    // It starts restoring the saved session at once; restoreSession() waits
    // for that.
    RestFirebaseAuth(const FirebaseApp &app, Clock &clock, std::shared_ptr<SecureStore> store);
    ~RestFirebaseAuth() override;

    // Takes the saved session as the current user and refreshes its ID token
    // in the background. Runs once; later calls wait for the first to end.
    QCoro::Task<> restoreSession();
    bool isSessionRestored() const;
    // Completes once every change of the session has reached the store.
    QCoro::Task<> flushSession();

    std::optional<FirebaseUser> currentUser() const override { return m_user; }
    // restoreSession(): the saved session may still be on its way from the store.
    QCoro::Task<> waitForRestoredSession() override;
    QCoro::Task<IdTokenResult> idTokenResult(bool forceRefresh) override;

    QCoro::Task<FirebaseUser> signInWithEmailAndPassword(QString email, QString password) override;
    QCoro::Task<FirebaseUser> createUserWithEmailAndPassword(QString email, QString password) override;
    QCoro::Task<FirebaseUser> signInWithCredential(AuthCredential credential) override;
    QCoro::Task<> signOut() override;

    QCoro::Task<FirebaseUser> reload() override;
    QCoro::Task<> updateDisplayName(QString displayName) override;
    QCoro::Task<> sendEmailVerification(ActionCodeSettings settings) override;
    QCoro::Task<> verifyBeforeUpdateEmail(QString newEmail, ActionCodeSettings settings) override;
    QCoro::Task<> updatePassword(QString newPassword) override;
    QCoro::Task<> deleteUser() override;

    QCoro::Task<> sendPasswordResetEmail(QString email, ActionCodeSettings settings) override;
    QCoro::Task<> applyActionCode(QString code) override;
    QCoro::Task<QString> verifyPasswordResetCode(QString code) override;
    QCoro::Task<> confirmPasswordReset(QString code, QString newPassword) override;

Q_SIGNALS:
    void sessionRestored();

private:
    struct Refresh;
    struct Tokens {
        QString uid;
        QString idToken;
        QString refreshToken;
        qint64 expiresIn = 0;
    };

    QCoro::Task<FirebaseUser> signIn(QString operation, QJsonObject body);
    QCoro::Task<> refreshIdToken();
    QCoro::Task<> runRefresh(std::shared_ptr<Refresh> refresh);
    // Runs a call signed with the ID token; a token the server calls stale is
    // refreshed once and the call repeated.
    QCoro::Task<QJsonObject> signedCall(QString operation, QJsonObject body);
    QCoro::Task<> persist();

    IdTokenResult readToken(const QString &idToken, const QString &uid) const;
    void acceptToken(const IdTokenResult &token, qint64 expiresIn);
    bool tokenIsFresh() const;
    // Signs out in memory and asks the store to forget the session.
    void endSession();
    void requireUser() const;
    std::optional<AuthSession> session() const;

    Settings m_settings;
    Clock &m_clock;
    AuthApi m_api;
    AuthSessionStore *m_sessionStore;

    std::optional<FirebaseUser> m_user;
    QString m_refreshToken;
    std::optional<IdTokenResult> m_token;
    QDateTime m_tokenExpiresAt;
    // Changes with every sign-in and sign-out; late replies of an earlier
    // session are dropped by it.
    quint64 m_generation = 0;
    std::shared_ptr<Refresh> m_refresh;
    std::shared_ptr<AuthLatch> m_restored;
    bool m_restoreStarted = false;
};

} // namespace tessaron
