#include "features/auth/authrepository.h"

#include "core/base/applogger.h"
#include "core/config/deploymentsettings.h"
#include "core/firebase/firebaseauth.h"
#include "core/firebase/firebaseexception.h"
#include "features/auth/authexception.h"
#include "features/auth/userrepository.h"

namespace tessaron {

namespace {

FirebaseUser requireUser(const std::optional<FirebaseUser> &user, const char *sentence)
{
    if (!user)
        throw AuthException(QString::fromUtf8(sentence), QStringLiteral("not-signed-in"));
    return *user;
}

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

} // namespace

std::optional<FirebaseUser> AuthRepository::currentUser() const
{
    return m_auth ? m_auth->currentUser() : std::nullopt;
}

QCoro::Task<std::optional<UserModel>> AuthRepository::getCurrentUser()
{
    const auto firebaseUser = currentUser();
    if (!firebaseUser)
        co_return std::nullopt;
    QString failure;
    try {
        auto user = co_await m_users->getUserById(firebaseUser->uid);
        if (!user) {
            AppLogger::w(
                QStringLiteral("Signed-in Auth user has no Firestore doc (NOT creating one): ") + firebaseUser->uid);
            co_return std::nullopt;
        }
        QVariantMap updates;
        const QString email = resolvedEmail(*firebaseUser);
        if (user->email.isEmpty() && !email.isEmpty())
            updates.insert(QStringLiteral("email"), email);
        if (user->isEmailVerified != firebaseUser->emailVerified)
            updates.insert(QStringLiteral("isEmailVerified"), firebaseUser->emailVerified);
        if (updates.isEmpty())
            co_return user;
        co_return co_await m_users->updateUser(firebaseUser->uid, updates);
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
    AppLogger::e(QStringLiteral("Error getting current user from Firestore"), failure);
    throw UserStoreError(QStringLiteral("Failed to get current user data: ") + failure);
}

QCoro::Task<> AuthRepository::signOut()
{
    AppLogger::i(QStringLiteral("Signing out current user"));
    QString failure;
    try {
        co_await m_auth->signOut();
        AppLogger::i(QStringLiteral("User signed out successfully"));
        co_return;
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
    AppLogger::e(QStringLiteral("Error signing out"), failure);
    throw AuthException(QStringLiteral("An error occurred while signing out"));
}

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
    const auto after = currentUser();
    co_return after ? after->emailVerified : before.emailVerified;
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
        throw AuthException(error.message(), error.code());
    } catch (const AuthException &) {
        throw;
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
    AppLogger::e(QStringLiteral("Error sending password reset email"), failure);
    throw AuthException(QStringLiteral("An unexpected error occurred while sending password reset email"));
}

QStringList AuthRepository::linkedProviderLabels() const
{
    const auto user = currentUser();
    if (!user)
        return {};
    QStringList ids;
    for (const FirebaseUserInfo &info : user->providerData)
        ids.append(info.providerId);
    return providerLabelsFromIds(ids);
}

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

ActionCodeSettings AuthRepository::actionCodeSettings()
{
    ActionCodeSettings settings;
    settings.continueUrl = DeploymentSettings::webSiteUrl() + QStringLiteral("/auth/action");
    settings.handleCodeInApp = true;
    settings.androidInstallApp = true;
    return settings;
}

} // namespace tessaron
