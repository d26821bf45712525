#pragma once

#include "core/firebase/firebaseuser.h"
#include "features/auth/usermodel.h"

#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

class AppleSignInFlow;
class Clock;
class FirebaseAuth;
class Firestore;
class GoogleSignInFlow;
class UserRepository;
struct ActionCodeSettings;

// The authentication service tied to each account's user document. Sign-in,
// sign-up and sign-out fail with an AuthException carrying the sentence to
// show; the operations that need a signed-in user fail with AuthException
// "not-signed-in" when there is none. A user document is created only by
// sign-up and by the first sign-in of an account without one; loading the
// current user never creates one.
class AuthRepository {
public:
    // google: the platform's Google sign-in flow, none where there is no such
    // flow. The Apple flow is the platform's, "not supported" on this desktop.
    AuthRepository(FirebaseAuth &auth, UserRepository &users, Firestore &firestore, Clock &clock,
        std::shared_ptr<GoogleSignInFlow> google, std::shared_ptr<AppleSignInFlow> apple = {});
    virtual ~AuthRepository();

    std::optional<FirebaseUser> currentUser() const;
    bool isSignedIn() const { return currentUser().has_value(); }

    // Sign-in and sign-up give the account's user document.
    virtual QCoro::Task<UserModel> signInWithEmailAndPassword(QString email, QString password);
    // The new account, its display name and its document; no e-mail is sent.
    virtual QCoro::Task<UserModel> createUserWithEmailAndPassword(QString email, QString password, QString fullName);
    // Through the platform's Google flow; cancelling fails with code "cancelled".
    virtual QCoro::Task<UserModel> signInWithGoogle();
    virtual QCoro::Task<UserModel> signInWithApple();

    // The signed-in user's document, brought in line with the authentication
    // service (address, verified flag); never creates one. Waits for the
    // session of an earlier run while it is being restored.
    virtual QCoro::Task<std::optional<UserModel>> getCurrentUser();
    // Ends the service's and the Google flow's sign-ins.
    virtual QCoro::Task<> signOut();
    // Forces a new ID token; false with nobody signed in or on a failure.
    virtual QCoro::Task<bool> refreshIdToken();

    // E-mail of the account. Nothing is sent when the address is already verified.
    virtual QCoro::Task<> sendEmailVerification();
    virtual QCoro::Task<bool> reloadAndReadEmailVerified();
    bool isCurrentEmailVerified() const;
    // Codes of the service's e-mail links; link failures come as AuthException
    // with the service's code ("expired-action-code", ...).
    virtual QCoro::Task<> applyEmailVerificationCode(QString code);
    // The address the reset code was issued for.
    virtual QCoro::Task<QString> verifyPasswordResetCode(QString code);
    virtual QCoro::Task<> confirmPasswordReset(QString code, QString newPassword);
    virtual QCoro::Task<> sendPasswordResetEmail(QString email);
    // For an account without an address: sends a verification link to the
    // offered address; the document takes the address once it is verified
    // (getCurrentUser brings it in). Gives the user document.
    virtual QCoro::Task<UserModel> captureMissingEmail(QString email);
    // Blank names are ignored.
    virtual QCoro::Task<> updateDisplayName(QString name);

    // "Google", "Apple", "Email", "Phone" for the signed-in user's providers.
    virtual QStringList linkedProviderLabels() const;
    static QStringList providerLabelsFromIds(const QStringList &providerIds);

    // Records in users/{uid} that the user asked for the account's data to be
    // deleted; the deletion itself happens outside the application.
    virtual QCoro::Task<> requestDataDeletion();
    static QVariantMap buildDataDeletionRequestPayload(const QString &uid, const std::optional<QString> &email,
        const QStringList &providerIds, const QDateTime &requestedAt);

    // Where the links of the service's e-mails lead.
    static ActionCodeSettings actionCodeSettings();

    // Error texts on their way to the start-up log, with tokens and codes
    // masked and at most 500 characters kept.
    static QString authLogValue(const QString &value);
    // 32 characters of the nonce alphabet, from a secure generator.
    static QString generateNonce();
    static QString sha256ofString(const QString &text);

protected:
    AuthRepository(); // a test's fake

private:
    QCoro::Task<UserModel> loadOrCreateUserFor(std::optional<FirebaseUser> user, std::optional<QString> fallbackName);
    QCoro::Task<UserModel> loadOrCreateUserForUser(FirebaseUser user, std::optional<QString> fallbackName);
    QCoro::Task<UserModel> syncWithAccount(UserModel user, FirebaseUser account);

    FirebaseAuth *m_auth = nullptr;
    UserRepository *m_users = nullptr;
    Firestore *m_firestore = nullptr;
    Clock *m_clock = nullptr;
    std::shared_ptr<GoogleSignInFlow> m_google;
    std::shared_ptr<AppleSignInFlow> m_apple;
};

} // namespace tessaron
