/*
 * Holds the signed-in user and runs the commands that load, refresh and change it. Each command
 * that calls a repository wraps the call in a coroutine and hands it to a LatestCall; an empty
 * result means the command was overtaken or the notifier is gone, and the command then ends
 * without touching the state. Otherwise the outcome is published through setState, which replaces
 * the user, the loading flag and the error together. setUser and clearUser change the user
 * directly and cancel the running load first.
 */
#include "features/auth/usernotifier.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/base/detached.h"
#include "core/firebase/timestamp.h"
#include "core/services/analyticsservice.h"
#include "features/auth/authexception.h"
#include "features/auth/authrepository.h"
#include "features/auth/userrepository.h"

#include <stdexcept>

namespace tessaron {

namespace {

// The text form of a failure kept in error.
QString failureText(const std::exception_ptr &failure)
{
    // Throwing the stored exception again is the way to reach its type and message. The pointer
    // must not be null, which holds because callers ask for the text only after ok() was false.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

class NoSignedInUser : public std::logic_error {
public:
    NoSignedInUser() : std::logic_error("Bad state: No signed-in user") { }
};

// Reads the repository, or fails as the command would.
template <typename T> T &required(const Lazy<T> &lazy)
{
    // Called inside the work coroutines, so a missing service becomes a failure of the result and
    // takes the same path as a failed request.
    T *value = lazy.get();
    if (!value)
        throw std::runtime_error("the account services are gone");
    return *value;
}

} // namespace

UserNotifier::UserNotifier(
    Lazy<AuthRepository> auth, Lazy<UserRepository> users, Lazy<AnalyticsService> analytics, QObject *parent)
    : StateNotifier(parent), m_auth(std::move(auth)), m_users(std::move(users)), m_analytics(std::move(analytics))
{
}

UserNotifier::~UserNotifier() = default;

// Stores the user before anyone is told, so listeners read the new one. The user comes by value:
// setState(m_user, ...) makes its copy before the member is assigned. The error is handed on only
// when loading ends.
void UserNotifier::setState(std::optional<UserModel> user, bool loading, const QString &error)
{
    m_user = std::move(user);
    setLoading(loading);
    if (!loading)
        finishWith(error);
    else
        notify();
}

QCoro::Task<> UserNotifier::fetchCurrentUser()
{
    // Loading goes on before load first waits, so an ensureCurrentUserLoaded called in the
    // meantime sees it and starts no second load.
    setLoading(true);
    co_await load();
}

QCoro::Task<> UserNotifier::load()
{
    // The coroutine takes what it needs as parameters, not captures: parameters are kept in the
    // coroutine's own frame, while captures live in the lambda object.
    auto work = [](Lazy<AuthRepository> *auth) -> QCoro::Task<std::optional<UserModel>> {
        AuthRepository &repository = required(*auth);
        auto user = co_await repository.getCurrentUser();
        if (!user) {
            // Having no user can mean two things. If the account is still signed in, its document
            // could not be loaded, and signing out leaves a state from which a new sign-in can
            // start; otherwise nobody is signed in, which is normal.
            if (repository.isSignedIn()) {
                AppLogger::w(
                    QStringLiteral("Signed-in user has no loadable account doc \u2014 signing out to recover."));
                // A failed sign-out is logged and dropped, so the load still ends with no user and
                // no error text.
                try {
                    co_await repository.signOut();
                } catch (const std::exception &error) {
                    AppLogger::e(QStringLiteral("Sign-out during account-recovery failed"), error.what());
                }
            } else {
                AppLogger::i(QStringLiteral("No authenticated user found"));
            }
        }
        co_return user;
    };
    auto result = co_await m_fetch.run(this, work(&m_auth));
    if (!result)
        co_return; // a newer load runs, or the notifier is gone
    if (!result->ok()) {
        AppLogger::e(QStringLiteral("Error fetching current user"), failureText(result->failure()));
        setState(std::nullopt, false, failureText(result->failure()));
        co_return;
    }
    if (result->value())
        AppLogger::i(QStringLiteral("User fetched successfully: ") + result->value()->uid);
    // The user is published before the analytics calls are awaited, so listeners do not wait for
    // them.
    setState(result->value(), false, {});
    if (result->value()) {
        if (AnalyticsService *analytics = m_analytics.get()) {
            // A copy of its own serves both calls below. After the first wait nothing of the
            // notifier is used, so the calls do not depend on m_user staying the same.
            const UserModel user = *result->value();
            co_await analytics->setUserId(user.uid);
            co_await analytics->setUserProperties(user.uid, user.createdAt);
        }
    }
}

QCoro::Task<> UserNotifier::refreshUserData()
{
    if (!m_user) {
        AppLogger::w(QStringLiteral("Cannot refresh user data: No authenticated user"));
        co_return;
    }
    // The old user stays in place while loading, so hasUser does not flicker during a refresh.
    setState(m_user, true, {});
    auto work = [](Lazy<UserRepository> *users, QString uid) -> QCoro::Task<std::optional<UserModel>> {
        co_return co_await required(*users).getUserById(uid);
    };
    auto result = co_await m_command.run(this, work(&m_users, m_user->uid));
    if (!result)
        co_return;
    if (!result->ok()) {
        AppLogger::e(QStringLiteral("Error refreshing user data"), failureText(result->failure()));
        setState(m_user, false, failureText(result->failure()));
        co_return;
    }
    // The call succeeded but getUserById found no document. This is not a failure, so the user is
    // dropped with an empty error.
    if (!result->value()) {
        AppLogger::w(QStringLiteral("User not found during refresh"));
        setState(std::nullopt, false, {});
        co_return;
    }
    AppLogger::i(QStringLiteral("User data refreshed successfully"));
    setState(result->value(), false, {});
}

QCoro::Task<> UserNotifier::ensureCurrentUserLoaded()
{
    if (!loading() && !m_user)
        co_await fetchCurrentUser();
}

void UserNotifier::ensureLoaded()
{
    // QML cannot await the task, so it runs detached; the outcome shows through the state alone.
    startDetached(ensureCurrentUserLoaded());
}

void UserNotifier::setUser(const UserModel &user)
{
    AppLogger::i(QStringLiteral("Setting user: ") + user.uid);
    // The running load is cancelled first; its result would otherwise be set over the user given
    // here.
    m_fetch.cancel();
    setState(user, false, {});
}

void UserNotifier::clearUser()
{
    AppLogger::i(QStringLiteral("Clearing user data"));
    m_fetch.cancel();
    if (AnalyticsService *analytics = m_analytics.get()) {
        // Its calls swallow their own failures.
        startDetached([](AnalyticsService *service) -> QCoro::Task<> {
            co_await service->logLogout();
            co_await service->clearUserData();
        }(analytics));
    }
    setState(std::nullopt, false, {});
}

QCoro::Task<> UserNotifier::sendEmailVerification()
{
    if (!m_user) {
        AppLogger::w(QStringLiteral("Cannot verify email: No authenticated user"));
        // Raised before any state change, so loading and error stay as they were.
        throw NoSignedInUser();
    }
    auto work = [](Lazy<AuthRepository> *auth) -> QCoro::Task<> { co_await required(*auth).sendEmailVerification(); };
    auto result = co_await m_command.run(this, work(&m_auth));
    if (!result)
        co_return; // the notifier is gone: end quietly
    if (!result->ok()) {
        AppLogger::e(QStringLiteral("Error sending email verification"), failureText(result->failure()));
        // This command never turns loading on, so it passes the present flag through and does not
        // end the loading of another command.
        setState(m_user, loading(), failureText(result->failure()));
        std::rethrow_exception(result->failure());
    }
}

QCoro::Task<> UserNotifier::refreshEmailVerificationStatus()
{
    if (!m_user) {
        AppLogger::w(QStringLiteral("Cannot refresh email verification: No authenticated user"));
        throw NoSignedInUser();
    }
    setState(m_user, true, {});
    auto work = [](Lazy<AuthRepository> *auth, Lazy<UserRepository> *users,
                    UserModel user) -> QCoro::Task<std::optional<UserModel>> {
        AuthRepository &authRepository = required(*auth);
        UserRepository &userRepository = required(*users);
        const bool verified = co_await authRepository.reloadAndReadEmailVerified();
        // No value means the flag has not changed, which saves a write and a read of the document.
        // If the document says false and the account now says true, the update below runs and
        // gives the new model.
        if (verified == user.isEmailVerified)
            co_return std::nullopt;
        QVariantMap updates;
        updates.insert(QStringLiteral("isEmailVerified"), verified);
        co_return co_await userRepository.updateUser(user.uid, updates);
    };
    auto result = co_await m_command.run(this, work(&m_auth, &m_users, *m_user));
    if (!result)
        co_return;
    if (!result->ok()) {
        AppLogger::e(QStringLiteral("Error refreshing email verification status"), failureText(result->failure()));
        setState(m_user, false, failureText(result->failure()));
        std::rethrow_exception(result->failure());
    }
    // Here the result has succeeded and only its content differs: a model replaces the user, while
    // no value keeps the present user and error and just ends loading.
    if (result->value())
        setState(result->value(), false, {});
    else
        setState(m_user, false, error());
}

QCoro::Task<> UserNotifier::captureMissingEmail(QString email)
{
    if (!m_user)
        throw NoSignedInUser();
    setState(m_user, true, {});
    auto work = [](Lazy<AuthRepository> *auth, QString email) -> QCoro::Task<UserModel> {
        co_return co_await required(*auth).captureMissingEmail(email);
    };
    // Runs in its own LatestCall, apart from m_command and m_profile, so those commands and this
    // one do not overtake each other.
    auto result = co_await m_capture.run(this, work(&m_auth, email));
    if (!result)
        co_return;
    if (!result->ok()) {
        setState(m_user, false, failureText(result->failure()));
        std::rethrow_exception(result->failure());
    }
    setState(result->value(), false, {});
}

QCoro::Task<> UserNotifier::updateUserProfile(QString phoneNumber, std::optional<QString> fullName,
    std::optional<QString> photoUrl, bool updateUserLevel, std::optional<UserLevel> userLevel)
{
    if (!m_user) {
        AppLogger::w(QStringLiteral("Cannot update profile: No authenticated user"));
        throw NoSignedInUser();
    }
    setState(m_user, true, {});
    QVariantMap updates;
    // A name of "  " adds no key, so the stored name survives. The photo address differs: none
    // adds no key, but empty text is written as empty.
    if (fullName && !fullName->trimmed().isEmpty())
        updates.insert(QStringLiteral("fullName"), fullName->trimmed());
    if (photoUrl)
        updates.insert(QStringLiteral("photoUrl"), photoUrl->trimmed());
    updates.insert(QStringLiteral("phoneNumber"), phoneNumber.trimmed());
    auto work = [](Lazy<AuthRepository> *auth, Lazy<UserRepository> *users, QString uid, QVariantMap updates,
                    bool setLevel, std::optional<UserLevel> level) -> QCoro::Task<UserModel> {
        UserRepository &userRepository = required(*users);
        // The flag is separate from the level because an empty level is itself a request, to store
        // null.
        if (setLevel) {
            updates.insert(
                QStringLiteral("userLevel"), level ? QVariant(userLevelName(*level)) : QVariant::fromValue(nullptr));
            // The time must go with the level: normalizeFirestoreData drops a "beginner" that has
            // no "userLevelUpdatedAt", and the choice would be lost on the next read.
            updates.insert(QStringLiteral("userLevelUpdatedAt"),
                QVariant::fromValue(Timestamp::fromDateTime(userRepository.now())));
        }
        // The account's display name is changed before the document, so if that call fails the
        // document has not been touched.
        if (updates.contains(QStringLiteral("fullName"))) {
            const QString name = updates.value(QStringLiteral("fullName")).toString();
            co_await required(*auth).updateDisplayName(name);
        }
        co_return co_await userRepository.updateUser(uid, updates);
    };
    auto result
        = co_await m_profile.run(this, work(&m_auth, &m_users, m_user->uid, updates, updateUserLevel, userLevel));
    if (!result)
        co_return;
    if (!result->ok()) {
        AppLogger::e(QStringLiteral("Error updating user profile"), failureText(result->failure()));
        setState(m_user, false, failureText(result->failure()));
        std::rethrow_exception(result->failure());
    }
    AppLogger::i(QStringLiteral("User profile updated successfully"));
    setState(result->value(), false, {});
}

} // namespace tessaron

#include "moc_usernotifier.cpp"
