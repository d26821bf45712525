#pragma once

#include "core/firebase/firebaseuser.h"
#include "features/auth/usermodel.h"

#include <QStringList>

#include <optional>

#include <qcorotask.h>

namespace tessaron {

class FirebaseAuth;
class UserRepository;
struct ActionCodeSettings;

// The authentication service tied to each account's user document. The
// operations that need a signed-in user fail with AuthException
// "not-signed-in" when there is none.
class AuthRepository {
public:
    AuthRepository(FirebaseAuth &auth, UserRepository &users) : m_auth(&auth), m_users(&users) { }
    virtual ~AuthRepository() = default;

    std::optional<FirebaseUser> currentUser() const;
    bool isSignedIn() const { return currentUser().has_value(); }

    // The signed-in user's document, brought in line with the authentication
    // service (address, verified flag); never creates one.
    virtual QCoro::Task<std::optional<UserModel>> getCurrentUser();
    virtual QCoro::Task<> signOut();

    // Nothing is sent when the address is already verified.
    virtual QCoro::Task<> sendEmailVerification();
    virtual QCoro::Task<bool> reloadAndReadEmailVerified();
    virtual QCoro::Task<> sendPasswordResetEmail(QString email);

    // "Google", "Apple", "Email", "Phone" for the signed-in user's providers.
    virtual QStringList linkedProviderLabels() const;
    static QStringList providerLabelsFromIds(const QStringList &providerIds);

    // Where the links of the service's e-mails lead.
    static ActionCodeSettings actionCodeSettings();

protected:
    AuthRepository() = default; // a test's fake

private:
    FirebaseAuth *m_auth = nullptr;
    UserRepository *m_users = nullptr;
};

} // namespace tessaron
