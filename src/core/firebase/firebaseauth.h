#pragma once

#include "core/firebase/firebaseuser.h"
#include "core/firebase/idtokenresult.h"
#include "core/platform/idtokensource.h"

#include <QObject>

#include <optional>

#include <qcorotask.h>

namespace tessaron {

// A credential from a provider's own sign-in flow (Google, Apple).
struct AuthCredential {
    QString providerId; // "google.com", "apple.com"
    QString idToken;
    QString accessToken;
    QString rawNonce; // Apple only
};

// Where links in e-mails of the authentication service lead.
struct ActionCodeSettings {
    QString continueUrl;
    bool handleCodeInApp = false;
    QString iosBundleId;
    QString androidPackageName;
    bool androidInstallApp = false;
    QString androidMinimumVersion;
    QString linkDomain;
};

// The authentication service of the default cloud application. Operations
// fail with FirebaseAuthException; those that need a signed-in user fail with
// "no-current-user" when there is none.
class FirebaseAuth : public QObject, public IdTokenSource {
    Q_OBJECT
public:
    using QObject::QObject;

    // The signed-in user, from memory.
    virtual std::optional<FirebaseUser> currentUser() const = 0;
    // Completes once the session that an earlier run kept has been taken
    // back, or found missing: until then currentUser() may not show a user
    // who is in fact signed in. At once for a client that keeps no session.
    virtual QCoro::Task<> waitForRestoredSession() { co_return; }
    bool hasCurrentUser() const override { return currentUser().has_value(); }

    // The ID token with its claims: the cached one while it is valid, a new
    // one when forced or expired.
    virtual QCoro::Task<IdTokenResult> idTokenResult(bool forceRefresh) = 0;
    // IdTokenSource: the token text of idTokenResult; empty with nobody signed in.
    QCoro::Task<QString> idToken(bool forceRefresh) override;

    virtual QCoro::Task<FirebaseUser> signInWithEmailAndPassword(QString email, QString password) = 0;
    virtual QCoro::Task<FirebaseUser> createUserWithEmailAndPassword(QString email, QString password) = 0;
    virtual QCoro::Task<FirebaseUser> signInWithCredential(AuthCredential credential) = 0;
    virtual QCoro::Task<> signOut() = 0;

    // Account of the signed-in user.
    virtual QCoro::Task<FirebaseUser> reload() = 0;
    virtual QCoro::Task<> updateDisplayName(QString displayName) = 0;
    virtual QCoro::Task<> sendEmailVerification(ActionCodeSettings settings) = 0;

    // Sends a link to newEmail; the account's address changes when it is followed.
    virtual QCoro::Task<> verifyBeforeUpdateEmail(QString newEmail, ActionCodeSettings settings) = 0;
    // Fails with "requires-recent-login" when the last sign-in is too old.
    virtual QCoro::Task<> updatePassword(QString newPassword) = 0;
    // Deletes the signed-in account and signs out.
    virtual QCoro::Task<> deleteUser() = 0;

    virtual QCoro::Task<> sendPasswordResetEmail(QString email, ActionCodeSettings settings) = 0;

    // Codes of e-mail action links ("oobCode"): applying a verify-e-mail,
    // recover-e-mail or verify-and-change-e-mail code; checking a password
    // reset code (gives the account's e-mail) and setting the new password.
    // Failures: "invalid-action-code", "expired-action-code".
    virtual QCoro::Task<> applyActionCode(QString code) = 0;
    virtual QCoro::Task<QString> verifyPasswordResetCode(QString code) = 0;
    virtual QCoro::Task<> confirmPasswordReset(QString code, QString newPassword) = 0;

Q_SIGNALS:
    // A user signed in or out, or the signed-in user's profile changed.
    void currentUserChanged();
};

} // namespace tessaron
