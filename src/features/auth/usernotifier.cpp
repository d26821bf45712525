#include "features/auth/usernotifier.h"

#include "core/base/applogger.h"
#include "core/base/detached.h"
#include "features/auth/authexception.h"
#include "features/auth/authrepository.h"
#include "features/auth/userrepository.h"

#include <stdexcept>

namespace tessaron {

namespace {

// The text form of a failure kept in error.
QString failureText(const std::exception_ptr &failure)
{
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
    T *value = lazy.get();
    if (!value)
        throw std::runtime_error("the account services are gone");
    return *value;
}

} // namespace

UserNotifier::UserNotifier(Lazy<AuthRepository> auth, Lazy<UserRepository> users, QObject *parent)
    : StateNotifier(parent), m_auth(std::move(auth)), m_users(std::move(users))
{
}

UserNotifier::~UserNotifier() = default;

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
    setLoading(true);
    co_await load();
}

QCoro::Task<> UserNotifier::load()
{
    auto work = [](Lazy<AuthRepository> *auth) -> QCoro::Task<std::optional<UserModel>> {
        AuthRepository &repository = required(*auth);
        auto user = co_await repository.getCurrentUser();
        if (!user) {
            if (repository.isSignedIn()) {
                AppLogger::w(
                    QStringLiteral("Signed-in user has no loadable account doc \u2014 signing out to recover."));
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
    setState(result->value(), false, {});
}

QCoro::Task<> UserNotifier::ensureCurrentUserLoaded()
{
    if (!loading() && !m_user)
        co_await fetchCurrentUser();
}

void UserNotifier::ensureLoaded()
{
    startDetached(ensureCurrentUserLoaded());
}

void UserNotifier::setUser(const UserModel &user)
{
    AppLogger::i(QStringLiteral("Setting user: ") + user.uid);
    m_fetch.cancel();
    setState(user, false, {});
}

void UserNotifier::clearUser()
{
    AppLogger::i(QStringLiteral("Clearing user data"));
    m_fetch.cancel();
    setState(std::nullopt, false, {});
}

QCoro::Task<> UserNotifier::sendEmailVerification()
{
    if (!m_user) {
        AppLogger::w(QStringLiteral("Cannot verify email: No authenticated user"));
        throw NoSignedInUser();
    }
    auto work = [](Lazy<AuthRepository> *auth) -> QCoro::Task<> { co_await required(*auth).sendEmailVerification(); };
    auto result = co_await m_command.run(this, work(&m_auth));
    if (!result)
        co_return; // the notifier is gone: end quietly
    if (!result->ok()) {
        AppLogger::e(QStringLiteral("Error sending email verification"), failureText(result->failure()));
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
    if (result->value())
        setState(result->value(), false, {});
    else
        setState(m_user, false, error());
}

} // namespace tessaron
