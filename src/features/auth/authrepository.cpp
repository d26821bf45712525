/*
 * Joins the authentication service with the user store: signing in and out, e-mail links, password
 * resets, profile changes and deletion requests. Each sign-in first gets a FirebaseUser and then
 * the UserModel stored under the same uid; a missing document is created there, while
 * getCurrentUser only reports it as absent. syncWithAccount carries an address or a verification
 * flag from the account to the document when a user is loaded. Sign-in failures leave as
 * AuthException with a readable sentence, getCurrentUser throws UserStoreError, and some calls let
 * service errors through.
 */
#include "features/auth/authrepository.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/base/crashlog.h"
#include "core/base/errortext.h"
#include "core/config/deploymentsettings.h"
#include "core/firebase/auth/googlesigninexception.h"
#include "core/firebase/auth/googlesigninflow.h"
#include "core/firebase/firebaseauth.h"
#include "core/firebase/firebaseexception.h"
#include "core/firebase/firestore.h"
#include "core/firebase/timestamp.h"
#include "features/auth/applesignin.h"
#include "features/auth/autherrormessages.h"
#include "features/auth/authexception.h"
#include "features/auth/userrepository.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <typeinfo>

namespace tessaron {

namespace {

const QString NotLoadedSentence = QStringLiteral("We had trouble loading your account. Please try again.");
const QString NoUserSentence = QStringLiteral("We could not complete sign in. Please try again.");

// Returns a copy, so the caller keeps the account as it was even if the session changes during a
// later co_await. With nobody signed in it throws with the code "not-signed-in".
FirebaseUser requireUser(const std::optional<FirebaseUser> &user, const char *sentence)
{
    if (!user)
        throw AuthException(QString::fromUtf8(sentence), QStringLiteral("not-signed-in"));
    return *user;
}

// The account's own address wins, then the first non-empty one among its linked providers, in
// their order. An empty result means that none has an address, which captureMissingEmail requires
// before it adds one.
QString resolvedEmail(const FirebaseUser &user)
{
    if (!user.email.isEmpty())
        return user.email;
    for (const FirebaseUserInfo &info : user.providerData) {
        if (!info.email.isEmpty())
            return info.email;
    }
    return {};
}

// The provider's picture address, none when it gave none.
std::optional<QString> photoOf(const FirebaseUser &user)
{
    if (user.photoUrl.isEmpty())
        return std::nullopt;
    return user.photoUrl;
}

QStringList providerIdsOf(const FirebaseUser &user)
{
    QStringList ids;
    for (const FirebaseUserInfo &info : user.providerData)
        ids.append(info.providerId);
    return ids;
}

// How one sign-in operation reports its failures.
struct FailureWording {
    // The first two are titles for the log, for a service error and for anything else; only
    // otherSentence reaches the user.
    const char *firebaseLog;
    const char *otherLog;
    const char *otherSentence;
};

// Turns any failure of a sign-in operation into the AuthException its caller
// shows: ours pass on, the service's are translated, anything else (a store
// failure among them) becomes the operation's general sentence.
[[noreturn]] void rethrowForSignIn(const std::exception_ptr &failure, const FailureWording &wording)
{
    try {
        // The two named types must be caught before std::exception, whose handler would otherwise
        // take them and lose their sentence and code.
        std::rethrow_exception(failure);
    } catch (const AuthException &) {
        throw;
    } catch (const FirebaseAuthException &error) {
        AppLogger::e(QString::fromUtf8(wording.firebaseLog), error.toString());
        throw AuthException(firebaseAuthErrorMessage(error.code(), error.message()), error.code());
    } catch (const std::exception &error) {
        AppLogger::e(QString::fromUtf8(wording.otherLog), errorText(error));
    } catch (...) {
        AppLogger::e(QString::fromUtf8(wording.otherLog));
    }
    // Reached from the last two handlers. The exception has an empty code, as there is no service
    // code to pass on.
    throw AuthException(QString::fromUtf8(wording.otherSentence));
}

// The service's own errors of an e-mail link, translated; others pass on.
[[noreturn]] void rethrowForActionCode(const std::exception_ptr &failure, const char *log)
{
    try {
        // rethrow_exception needs a non-null pointer; the callers pass the exception they have
        // just caught.
        std::rethrow_exception(failure);
    } catch (const FirebaseAuthException &error) {
        AppLogger::e(QString::fromUtf8(log), error.toString());
        throw AuthException(firebaseAuthErrorMessage(error.code(), error.message()), error.code());
    }
}

} // namespace

AuthRepository::AuthRepository() = default;

// The four services are held as plain pointers and must outlive this object; the two sign-in flows
// are shared. A null google stands for a platform without that flow, while a null apple is
// replaced, so signInWithApple needs no test for it.
AuthRepository::AuthRepository(FirebaseAuth &auth, UserRepository &users, Firestore &firestore, Clock &clock,
    std::shared_ptr<GoogleSignInFlow> google, std::shared_ptr<AppleSignInFlow> apple)
    : m_auth(&auth),
      m_users(&users),
      m_firestore(&firestore),
      m_clock(&clock),
      m_google(std::move(google)),
      m_apple(apple ? std::move(apple) : std::make_shared<UnsupportedAppleSignIn>())
{
}

AuthRepository::~AuthRepository() = default;

std::optional<FirebaseUser> AuthRepository::currentUser() const
{
    // Without an authentication service there is no user, so methods that start from here behave
    // as if signed out.
    return m_auth ? m_auth->currentUser() : std::nullopt;
}

QCoro::Task<UserModel> AuthRepository::signInWithEmailAndPassword(QString email, QString password)
{
    AppLogger::i(QStringLiteral("Signing in with email: ") + email);
    // The exception is kept and translated after the handler has ended, in one place for every
    // step of the try block.
    std::exception_ptr failure;
    try {
        const FirebaseUser account = co_await m_auth->signInWithEmailAndPassword(email, password);
        // The uid names the user document, so an empty one is refused before the store is asked.
        if (account.uid.isEmpty())
            throw AuthException(NoUserSentence);
        std::optional<UserModel> user;
        const bool exists = co_await m_users->userExists(account.uid);
        if (exists) {
            // Written before the document is read, so that the model returned is read after the
            // new login time is stored.
            co_await m_users->updateLastLogin(account.uid);
            user = co_await m_users->getUserById(account.uid);
            // The document existed a moment ago but could not be read back, for example because it
            // was removed between the calls.
            if (!user)
                throw AuthException(NotLoadedSentence);
        } else {
            // Sign-up made the account but its document was never written:
            // write it now rather than refuse this account for ever.
            AppLogger::w(QStringLiteral("Signed-in account has no user document, creating it: ") + account.uid);
            const QString name = account.displayName.isEmpty() ? QStringLiteral("User") : account.displayName;
            user = co_await m_users->createUser(
                account.uid, resolvedEmail(account), name, account.emailVerified, photoOf(account));
        }
        AppLogger::i(QStringLiteral("Successfully signed in: ") + account.uid);
        co_return *user;
    } catch (...) {
        failure = std::current_exception();
    }
    // The braces fill FailureWording in field order: the log title for service errors, the one for
    // others, then the sentence shown.
    rethrowForSignIn(
        failure, {"Firebase sign in error", "Sign in error", "An unexpected error occurred during sign in"});
}

QCoro::Task<UserModel> AuthRepository::createUserWithEmailAndPassword(QString email, QString password, QString fullName)
{
    AppLogger::i(QStringLiteral("Creating user account with email: ") + email);
    std::exception_ptr failure;
    try {
        const FirebaseUser account = co_await m_auth->createUserWithEmailAndPassword(email, password);
        if (account.uid.isEmpty())
            throw AuthException(QStringLiteral("We could not create your account. Please try again."));
        // The service account already exists at this point. If this call or createUser fails,
        // sign-up reports an error and the account is left without a document, which
        // signInWithEmailAndPassword then creates at the next login.
        co_await m_auth->updateDisplayName(fullName);
        // account was returned before the display name was set, so fullName is passed instead of
        // account.displayName.
        UserModel user
            = co_await m_users->createUser(account.uid, email, fullName, account.emailVerified, photoOf(account));
        AppLogger::i(QStringLiteral("Successfully created account: ") + account.uid);
        co_return user;
    } catch (...) {
        failure = std::current_exception();
    }
    rethrowForSignIn(failure,
        {"Firebase create account error", "Create account error",
            "An unexpected error occurred during account creation"});
}

// Gets tokens from the desktop flow, exchanges them for a service account, then loads or creates
// its document. A failure at any stage is kept in one place and sorted by type in the second try
// block.
QCoro::Task<UserModel> AuthRepository::signInWithGoogle()
{
    AppLogger::i(QStringLiteral("Starting Google sign in flow"));
    const bool native = m_google != nullptr;
    CrashLog::info(QStringLiteral("auth: Google sign-in starting native=")
        + (native ? QStringLiteral("true") : QStringLiteral("false")));
    std::exception_ptr failure;
    try {
        FirebaseUser account;
        if (native) {
            CrashLog::info(QStringLiteral("auth: Google sign-in using the desktop loopback flow"));
            // A named list: GCC 12 mishandles braced temporaries inside co_await.
            const QStringList scopes {QStringLiteral("email"), QStringLiteral("profile")};
            const auto tokens = co_await m_google->signIn(scopes);
            // No tokens means that the user gave up; the code "cancelled" lets a caller tell this
            // from a failure.
            if (!tokens)
                throw AuthException(QStringLiteral("Sign in was cancelled."), QStringLiteral("cancelled"));
            // One token is enough to go on: an empty idToken with an access token passes, and only
            // two empty ones are refused.
            if (tokens->idToken.isEmpty() && tokens->accessToken.isEmpty())
                throw AuthException(QStringLiteral("Google did not return a valid sign-in token."),
                    QStringLiteral("missing-google-token"));
            AuthCredential credential;
            credential.providerId = QStringLiteral("google.com");
            credential.idToken = tokens->idToken;
            credential.accessToken = tokens->accessToken;
            account = co_await m_auth->signInWithCredential(credential);
        } else {
            CrashLog::info(QStringLiteral("auth: Google sign-in using Firebase provider flow"));
            // Thrown as a service error so that it takes the path of the service's own refusals:
            // the handler below translates "operation-not-allowed" into the sentence about a
            // method that is not available right now.
            throw FirebaseAuthException(
                QStringLiteral("operation-not-allowed"), QStringLiteral("no Google sign-in flow on this platform"));
        }
        AppLogger::i(QStringLiteral("Successfully signed in with Google: ") + account.uid);
        CrashLog::info(QStringLiteral("auth: Google sign-in succeeded"));
        std::optional<FirebaseUser> signedIn;
        // An empty uid is passed on as no user at all, which loadOrCreateUserFor refuses with
        // NoUserSentence.
        if (!account.uid.isEmpty())
            signedIn = account;
        co_return co_await loadOrCreateUserFor(signedIn, std::nullopt);
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        // Sorted here rather than in rethrowForSignIn because errors of the Google flow follow the
        // platform rules, and because failures also go to the crash log, with messages and details
        // passed through authLogValue.
        std::rethrow_exception(failure);
    } catch (const GoogleSignInException &error) {
        AppLogger::e(QStringLiteral("Platform error during Google sign in"), error.toString());
        CrashLog::info(QStringLiteral("auth: Google sign-in platform error code=") + error.code()
            + QStringLiteral(" message=") + authLogValue(error.message()) + QStringLiteral(" details=")
            + authLogValue(error.details()));
        throw AuthException(platformAuthErrorMessage(error.code(), error.message(), error.details()), error.code());
    } catch (const FirebaseAuthException &error) {
        AppLogger::e(QStringLiteral("Firebase auth error during Google sign in"), error.toString());
        CrashLog::info(QStringLiteral("auth: Google sign-in Firebase error code=") + error.code()
            + QStringLiteral(" message=") + authLogValue(error.message()));
        throw AuthException(firebaseAuthErrorMessage(error.code(), error.message()), error.code());
    } catch (const AuthException &) {
        throw;
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error during Google sign in"), errorText(error));
        CrashLog::info(QStringLiteral("auth: Google sign-in unexpected error type=")
            + QString::fromLatin1(typeid(error).name()) + QStringLiteral(" message=") + authLogValue(errorText(error)));
    }
    // Follows the std::exception handler only, as the others throw. The cause stays in the logs
    // and the user gets a fixed sentence.
    throw AuthException(QStringLiteral("An unexpected error occurred during Google sign in"));
}

QCoro::Task<UserModel> AuthRepository::signInWithApple()
{
    AppLogger::i(QStringLiteral("Starting Apple sign in flow"));
    std::exception_ptr failure;
    try {
        // Apple is given only the hash, while the raw value goes to the service with the identity
        // token. The service can then hash it and compare it with the token, which ties the token
        // to this request; giving both sides the same form would break the match.
        const QString rawNonce = generateNonce();
        const AppleIdCredential apple = co_await m_apple->getAppleIdCredential(sha256ofString(rawNonce));
        AuthCredential credential;
        credential.providerId = QStringLiteral("apple.com");
        credential.accessToken = apple.authorizationCode;
        credential.idToken = apple.identityToken;
        credential.rawNonce = rawNonce;
        QString fallbackName = QStringLiteral("Apple User");
        // Only the parts that were given are joined: "Ada" and "Lovelace" make "Ada Lovelace",
        // "Ada" with a null familyName makes "Ada", and two null parts leave "Apple User".
        if (!apple.givenName.isNull() || !apple.familyName.isNull()) {
            QStringList parts;
            if (!apple.givenName.isNull())
                parts.append(apple.givenName);
            if (!apple.familyName.isNull())
                parts.append(apple.familyName);
            fallbackName = parts.join(QLatin1Char(' '));
        }
        const FirebaseUser account = co_await m_auth->signInWithCredential(credential);
        if (account.uid.isEmpty())
            throw AuthException(QStringLiteral("We could not complete Apple sign in. Please try again."));
        // A name the account already has is kept, and the placeholder is never written to the
        // account.
        if (account.displayName.isEmpty() && fallbackName != QLatin1String("Apple User"))
            co_await m_auth->updateDisplayName(fallbackName);
        AppLogger::i(QStringLiteral("Successfully signed in with Apple: ") + account.uid);
        const std::optional<FirebaseUser> signedIn = account;
        // account was copied before updateDisplayName, so its displayName is still empty after
        // that call. The new name therefore reaches the document as this fallback.
        const std::optional<QString> fallback = fallbackName;
        co_return co_await loadOrCreateUserFor(signedIn, fallback);
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        std::rethrow_exception(failure);
    } catch (const AppleSignInException &error) {
        AppLogger::e(QStringLiteral("Apple sign in exception"), errorText(error));
        // The kind alone chooses the sentence, and code() stays empty, unlike for the service
        // errors below.
        throw AuthException(appleAuthErrorMessage(error));
    } catch (const FirebaseAuthException &error) {
        AppLogger::e(QStringLiteral("Firebase auth error during Apple sign in"), error.toString());
        throw AuthException(firebaseAuthErrorMessage(error.code(), error.message()), error.code());
    } catch (const AuthException &) {
        throw;
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error during Apple sign in"), errorText(error));
    }
    throw AuthException(QStringLiteral("An unexpected error occurred during Apple sign in"));
}

// Refuses a missing account before the store is asked. The parameters are taken by value, so they
// live in the coroutine's frame across its suspensions.
QCoro::Task<UserModel> AuthRepository::loadOrCreateUserFor(
    std::optional<FirebaseUser> user, std::optional<QString> fallbackName)
{
    if (!user)
        throw AuthException(NoUserSentence);
    co_return co_await loadOrCreateUserForUser(*user, fallbackName);
}

QCoro::Task<UserModel> AuthRepository::loadOrCreateUserForUser(FirebaseUser user, std::optional<QString> fallbackName)
{
    const QString email = resolvedEmail(user);
    const bool exists = co_await m_users->userExists(user.uid);
    if (exists) {
        co_await m_users->updateLastLogin(user.uid);
        const auto existing = co_await m_users->getUserById(user.uid);
        if (!existing)
            throw AuthException(NotLoadedSentence);
        co_return co_await syncWithAccount(*existing, user);
    }
    // Only this account's own document is ever loaded or made: whether its
    // address is free was for the authentication service to decide.
    QString name = QStringLiteral("User");
    // The account's name comes first, then the fallback, then "User". Google sign-in passes no
    // fallback, while Apple sign-in always passes one, so a nameless Apple account starts as
    // "Apple User".
    if (!user.displayName.isEmpty())
        name = user.displayName;
    else if (fallbackName)
        name = *fallbackName;
    co_return co_await m_users->createUser(user.uid, email, name, user.emailVerified, photoOf(user));
}

// An address is only filled in, never replaced: a document that has one keeps it even if the
// account's differs. The verification flag follows the account in both directions, so it can also
// go back to false.
QCoro::Task<UserModel> AuthRepository::syncWithAccount(UserModel user, FirebaseUser account)
{
    QVariantMap updates;
    const QString email = resolvedEmail(account);
    if (user.email.isEmpty() && !email.isEmpty())
        updates.insert(QStringLiteral("email"), email);
    if (user.isEmailVerified != account.emailVerified)
        updates.insert(QStringLiteral("isEmailVerified"), account.emailVerified);
    // When both agree, loading a user writes nothing to the store.
    if (updates.isEmpty())
        co_return user;
    co_return co_await m_users->updateUser(account.uid, updates);
}

QCoro::Task<std::optional<UserModel>> AuthRepository::getCurrentUser()
{
    // A returning user's session may still be on its way from the keyring.
    if (m_auth)
        co_await m_auth->waitForRestoredSession();
    // Read only after the wait; any earlier, a session still being restored would look like nobody
    // signed in.
    const auto firebaseUser = currentUser();
    if (!firebaseUser)
        co_return std::nullopt;
    QString failure;
    try {
        auto user = co_await m_users->getUserById(firebaseUser->uid);
        // Unlike the sign-in methods, a plain load makes no document. The caller gets the same
        // nullopt as without a session, and only the log tells the two apart.
        if (!user) {
            AppLogger::w(
                QStringLiteral("Signed-in Auth user has no Firestore doc (NOT creating one): ") + firebaseUser->uid);
            co_return std::nullopt;
        }
        co_return co_await syncWithAccount(*user, *firebaseUser);
    } catch (const std::exception &error) {
        failure = errorText(error);
    }
    AppLogger::e(QStringLiteral("Error getting current user from Firestore"), failure);
    // A failed read and a failed sync both end here. authErrorMessageForDisplay does not show this
    // type's text but gives its general sentence.
    throw UserStoreError(QStringLiteral("Failed to get current user data: ") + failure);
}

// The service session ends first, and a failure there is reported before the Google flow is
// touched. The Google step is cleanup: the user is already signed out by then, so its failure is
// only logged.
QCoro::Task<> AuthRepository::signOut()
{
    AppLogger::i(QStringLiteral("Signing out current user"));
    QString failure;
    try {
        co_await m_auth->signOut();
    } catch (const std::exception &error) {
        failure = errorText(error);
    }
    if (!failure.isEmpty()) {
        AppLogger::e(QStringLiteral("Error signing out"), failure);
        throw AuthException(QStringLiteral("An error occurred while signing out"));
    }
    if (m_google) {
        try {
            co_await m_google->signOut();
        } catch (const std::exception &error) {
            AppLogger::w(QStringLiteral("Google sign out cleanup failed after Firebase sign out"), errorText(error));
        }
    }
    AppLogger::i(QStringLiteral("User signed out successfully"));
}

QCoro::Task<bool> AuthRepository::refreshIdToken()
{
    if (!currentUser())
        co_return false;
    try {
        // The true asks for a new token even while the current one is still valid. The result
        // itself is dropped; only whether the call succeeded matters to the caller.
        co_await m_auth->idTokenResult(true);
        co_return true;
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Failed to force-refresh ID token"), errorText(error));
    }
    co_return false;
}

// An address that is already verified sends nothing and counts as success. Service errors are not
// translated here; authErrorMessageForDisplay does that when one is shown.
QCoro::Task<> AuthRepository::sendEmailVerification()
{
    const FirebaseUser user = requireUser(currentUser(), "Please sign in again before verifying your email.");
    if (user.emailVerified)
        co_return;
    co_await m_auth->sendEmailVerification(actionCodeSettings());
}

QCoro::Task<bool> AuthRepository::reloadAndReadEmailVerified()
{
    const FirebaseUser before = requireUser(currentUser(), "Please sign in again before checking your email.");
    co_await m_auth->reload();
    // Read again because before is a copy that reload cannot change. If the reload leaves nobody
    // signed in, the earlier value is returned.
    const auto after = currentUser();
    co_return after ? after->emailVerified : before.emailVerified;
}

// Answers at once from the account as it is held now; reloadAndReadEmailVerified asks the service
// first.
bool AuthRepository::isCurrentEmailVerified() const
{
    const auto user = currentUser();
    return user && user->emailVerified;
}

QCoro::Task<> AuthRepository::applyEmailVerificationCode(QString code)
{
    std::exception_ptr failure;
    try {
        co_await m_auth->applyActionCode(code);
        // A link may be opened with nobody signed in, and then there is no account to reload. With
        // one, the reload lets isCurrentEmailVerified see the change.
        if (currentUser())
            co_await m_auth->reload();
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    rethrowForActionCode(failure, "applyEmailVerificationCode failed");
}

// Returns the address the reset belongs to, which AuthActionNotifier keeps for signing in
// afterwards. The same code is handed to confirmPasswordReset later, so this step only checks it.
QCoro::Task<QString> AuthRepository::verifyPasswordResetCode(QString code)
{
    std::exception_ptr failure;
    try {
        co_return co_await m_auth->verifyPasswordResetCode(code);
    } catch (...) {
        failure = std::current_exception();
    }
    rethrowForActionCode(failure, "verifyPasswordResetCode failed");
}

// Sets the password and nothing more; signing in with it is left to
// AuthActionNotifier::submitNewPassword.
QCoro::Task<> AuthRepository::confirmPasswordReset(QString code, QString newPassword)
{
    std::exception_ptr failure;
    try {
        co_await m_auth->confirmPasswordReset(code, newPassword);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    rethrowForActionCode(failure, "confirmPasswordReset failed");
}

QCoro::Task<> AuthRepository::sendPasswordResetEmail(QString email)
{
    AppLogger::i(QStringLiteral("Sending password reset email to: ") + email);
    QString failure;
    try {
        co_await m_auth->sendPasswordResetEmail(email, actionCodeSettings());
        AppLogger::i(QStringLiteral("Password reset email sent successfully"));
        co_return;
    } catch (const FirebaseAuthException &error) {
        AppLogger::e(QStringLiteral("Firebase error sending password reset email"), error.toString());
        throw AuthException(firebaseAuthErrorMessage(error.code(), error.message()), error.code());
    } catch (const AuthException &) {
        throw;
    } catch (const std::exception &error) {
        failure = errorText(error);
    }
    // Only a standard exception that is neither a service error nor an AuthException gets this
    // far.
    AppLogger::e(QStringLiteral("Error sending password reset email"), failure);
    throw AuthException(QStringLiteral("An unexpected error occurred while sending password reset email"));
}

// Starts adding an address to an account that has none. The model returned is the stored document,
// which this call does not change.
QCoro::Task<UserModel> AuthRepository::captureMissingEmail(QString email)
{
    const QString address = email.trimmed();
    if (address.isEmpty())
        throw AuthException(QStringLiteral("Please enter your email address."), QStringLiteral("missing-email"));
    const FirebaseUser user = requireUser(currentUser(), "Please sign in again before adding your email.");
    // resolvedEmail also looks at the linked providers, so an address known only to one of them is
    // enough to refuse.
    if (!resolvedEmail(user).isEmpty())
        throw AuthException(
            QStringLiteral("This account already has an email address."), QStringLiteral("email-already-set"));
    // The address reaches the document only once its owner follows the link:
    // the account then holds it, and loading the user writes it across.
    std::exception_ptr failure;
    try {
        co_await m_auth->verifyBeforeUpdateEmail(address, actionCodeSettings());
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        try {
            // The handler always throws, and an error of another type leaves from here as it is.
            // The code after this block therefore runs only when the request was accepted.
            std::rethrow_exception(failure);
        } catch (const FirebaseAuthException &error) {
            AppLogger::w(QStringLiteral("verifyBeforeUpdateEmail failed: ") + error.code(), error.toString());
            // The table's sentence for this code tells the user to log in instead, which does not
            // fit someone who is already signed in.
            if (error.code() == QLatin1String("email-already-in-use"))
                throw AuthException(QStringLiteral("This email is already linked to another account."), error.code());
            throw AuthException(firebaseAuthErrorMessage(error.code(), error.message()), error.code());
        }
    }
    const auto model = co_await m_users->getUserById(user.uid);
    if (!model)
        throw AuthException(NotLoadedSentence);
    co_return *model;
}

QCoro::Task<> AuthRepository::updateDisplayName(QString name)
{
    const QString trimmed = name.trimmed();
    // Comes before the sign-in check, so a blank name is ignored without an error even when nobody
    // is signed in.
    if (trimmed.isEmpty())
        co_return;
    // Called only for its exception; the account it returns is not needed.
    requireUser(currentUser(), "Please sign in again before editing your profile.");
    // Changes the name on the account; the user document is not written here.
    co_await m_auth->updateDisplayName(trimmed);
}

QStringList AuthRepository::linkedProviderLabels() const
{
    const auto user = currentUser();
    if (!user)
        return {};
    return providerLabelsFromIds(providerIdsOf(*user));
}

// Labels keep the order of the ids and appear once each, and unknown ids are dropped: "password",
// "google.com", "password", "other" gives "Email", "Google".
QStringList AuthRepository::providerLabelsFromIds(const QStringList &providerIds)
{
    static const QHash<QString, QString> labels {
        {QStringLiteral("google.com"), QStringLiteral("Google")},
        {QStringLiteral("apple.com"), QStringLiteral("Apple")},
        {QStringLiteral("password"), QStringLiteral("Email")},
        {QStringLiteral("phone"), QStringLiteral("Phone")},
    };
    QStringList result;
    for (const QString &id : providerIds) {
        const QString label = labels.value(id);
        if (!label.isEmpty() && !result.contains(label))
            result.append(label);
    }
    return result;
}

// Only records the request in the user's document. The account is not deleted here and the user
// stays signed in.
QCoro::Task<> AuthRepository::requestDataDeletion()
{
    const FirebaseUser user = requireUser(currentUser(), "Please sign in again before deleting your account.");
    QString failure;
    try {
        const QVariantMap payload
            = buildDataDeletionRequestPayload(user.uid, user.email, providerIdsOf(user), m_clock->now());
        SetOptions merge;
        // Merging leaves the document's other fields in place; a plain set would replace the whole
        // document.
        merge.merge = true;
        co_await m_firestore->doc(QStringLiteral("users"), user.uid).set(payload, merge);
        AppLogger::i(QStringLiteral("Account deletion requested for user: ") + user.uid);
        co_return;
    } catch (const AuthException &) {
        throw;
    } catch (const std::exception &error) {
        failure = errorText(error);
    }
    AppLogger::e(QStringLiteral("Account deletion request failed"), failure);
    throw AuthException(QStringLiteral("Unable to submit account deletion. Please try again."));
}

QVariantMap AuthRepository::buildDataDeletionRequestPayload(const QString &uid, const std::optional<QString> &email,
    const QStringList &providerIds, const QDateTime &requestedAt)
{
    // One converted value serves all the time fields, so they agree exactly.
    const QVariant at = QVariant::fromValue(Timestamp::fromDateTime(requestedAt));
    const QVariantMap request {
        {QStringLiteral("uid"), uid},
        {QStringLiteral("email"), email.value_or(QString())},
        {QStringLiteral("status"), QStringLiteral("pending")},
        {QStringLiteral("requestedAt"), at},
        {QStringLiteral("providerIds"), QVariant(providerIds)},
    };
    // The same request stands under both the account and the data deletion names, so a reader of
    // either pair finds all its details.
    return {
        {QStringLiteral("accountDeletionRequestedAt"), at},
        {QStringLiteral("accountDeletionRequest"), request},
        {QStringLiteral("dataDeletionRequestedAt"), at},
        {QStringLiteral("dataDeletionRequest"), request},
        {QStringLiteral("updatedAt"), at},
    };
}

// Shared by the verification, reset and address-change mails, so their links all lead to the same
// page. handleCodeInApp leaves applying the code to the app, which AuthActionNotifier does.
ActionCodeSettings AuthRepository::actionCodeSettings()
{
    ActionCodeSettings settings;
    settings.continueUrl = DeploymentSettings::webSiteUrl() + QStringLiteral("/auth/action");
    settings.handleCodeInApp = true;
    settings.iosBundleId = DeploymentSettings::bundleId();
    settings.androidPackageName = DeploymentSettings::bundleId();
    settings.androidInstallApp = true;
    settings.linkDomain = DeploymentSettings::emailLinkDomain();
    return settings;
}

// Prepares a text for the log by blanking credentials written as key=value, as key: value or after
// "bearer". From "code=abc&state=1" the value abc is removed while "&state=1" stays, since a value
// in that form ends at the next ampersand or blank.
QString AuthRepository::authLogValue(const QString &value)
{
    static const QRegularExpression query(QStringLiteral("(access_token|id_token|refresh_token|code)=[^&\\s]*"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression field(QStringLiteral("(access_token|id_token|refresh_token|code):\\s*[^,\\s}]*"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression bearer(
        QStringLiteral("bearer\\s+[A-Za-z0-9._~-]+"), QRegularExpression::CaseInsensitiveOption);
    // A null string is logged as the word null, which keeps it apart from an empty one.
    QString text = value.isNull() ? QStringLiteral("null") : value;
    // The first capture puts the matched key back in its own letter case, so the log still shows
    // which value was there.
    text.replace(query, QStringLiteral("\\1=<redacted>"));
    text.replace(field, QStringLiteral("\\1: <redacted>"));
    text.replace(bearer, QStringLiteral("Bearer <redacted>"));
    // A text of 600 characters becomes 500 and three dots, 503 in all; one of exactly 500 stays
    // whole.
    if (text.size() > 500)
        text = text.left(500) + QStringLiteral("...");
    return text;
}

QString AuthRepository::generateNonce()
{
    static const QString alphabet = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-._");
    QString nonce;
    nonce.reserve(32);
    // The system generator is used because a nonce must not be predictable. bounded returns a
    // number below its argument, so the index stays within the alphabet.
    for (int i = 0; i < 32; ++i)
        nonce.append(alphabet.at(int(QRandomGenerator::system()->bounded(quint32(alphabet.size())))));
    return nonce;
}

// Hashes the UTF-8 bytes and returns lower-case hex, 64 characters for the 32-byte digest.
QString AuthRepository::sha256ofString(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace tessaron
