/*
 * Stands in for the account service, the user store and analytics in the auth tests. The account
 * fake notes a sign-in, reset or code call the moment it is made and hands back a task from a
 * HeldCalls list, so the caller stays suspended until the test answers or fails that entry by
 * index. The analytics fake finishes at once and keeps text lines, so a test can compare the order
 * of calls with one list.
 */
#pragma once

#include "core/services/analyticsbackend.h"
#include "core/services/crashreportingbackend.h"
#include "features/auth/authrepository.h"
#include "features/auth/userrepository.h"
#include "heldcalls.h"

#include <QStringList>

namespace tessaron::test {

// An account service whose sign-ins answer when the test says so.
class HeldSignIns : public AuthRepository {
public:
    // An ordinary function, not a coroutine: the line is in the list before the caller gets the
    // task, whether or not anyone awaits it. The password goes in unaltered, so a test can see
    // that spaces around it survive.
    QCoro::Task<UserModel> signInWithEmailAndPassword(QString email, QString password) override
    {
        calls.append(QStringLiteral("email:") + email + QLatin1Char('/') + password);
        return signIns.call();
    }
    QCoro::Task<UserModel> createUserWithEmailAndPassword(QString email, QString password, QString fullName) override
    {
        calls.append(QStringLiteral("create:") + email + QLatin1Char('/') + password + QLatin1Char('/') + fullName);
        return signIns.call();
    }
    QCoro::Task<UserModel> signInWithGoogle() override
    {
        calls.append(QStringLiteral("google"));
        return signIns.call();
    }
    QCoro::Task<UserModel> signInWithApple() override
    {
        calls.append(QStringLiteral("apple"));
        return signIns.call();
    }
    QCoro::Task<> sendPasswordResetEmail(QString email) override
    {
        calls.append(QStringLiteral("reset:") + email);
        return resets.call();
    }
    QCoro::Task<QString> verifyPasswordResetCode(QString code) override
    {
        calls.append(QStringLiteral("verifyReset:") + code);
        return resetCodes.call();
    }
    QCoro::Task<> applyEmailVerificationCode(QString code) override
    {
        calls.append(QStringLiteral("apply:") + code);
        return applied.call();
    }
    QCoro::Task<> confirmPasswordReset(QString code, QString newPassword) override
    {
        calls.append(QStringLiteral("confirm:") + code + QLatin1Char('/') + newPassword);
        return confirmed.call();
    }
    // Leaves no line in calls, so loads of the current user don't disturb tests that compare the
    // whole list.
    QCoro::Task<std::optional<UserModel>> getCurrentUser() override { return currentUsers.call(); }
    QCoro::Task<UserModel> captureMissingEmail(QString email) override
    {
        calls.append(QStringLiteral("capture:") + email);
        return captures.call();
    }

    QStringList calls;
    // Shared by email sign-in, account creation, Google and Apple, so an index counts across all
    // four: an email call followed by a Google call are entries 0 and 1.
    HeldCalls<UserModel> signIns;
    HeldCalls<void> resets;
    HeldCalls<QString> resetCodes;
    HeldCalls<void> applied;
    HeldCalls<void> confirmed;
    HeldCalls<std::optional<UserModel>> currentUsers;
    HeldCalls<UserModel> captures;
};

// Adds nothing, so a call gets whatever UserRepository itself does.
class NoUserStore : public UserRepository { };

// Every analytics call, in order, as a short line.
class RecordedAnalytics : public AnalyticsBackend {
public:
    QCoro::Task<> logEvent(QString name, QVariantMap parameters) override
    {
        QString line = QStringLiteral("event:") + name;
        // A failed login becomes event:error_occurred:login_failed:LoginPage; without error_type
        // the parameters are dropped and just the name is written.
        if (parameters.contains(QStringLiteral("error_type")))
            line += QLatin1Char(':') + parameters.value(QStringLiteral("error_type")).toString() + QLatin1Char(':')
                + parameters.value(QStringLiteral("screen_name")).toString();
        lines.append(line);
        co_return;
    }
    QCoro::Task<> logLogin(QString method) override
    {
        lines.append(QStringLiteral("login:") + method);
        co_return;
    }
    QCoro::Task<> logSignUp(QString method) override
    {
        lines.append(QStringLiteral("signup:") + method);
        co_return;
    }
    // Leaves no line, so screen views can't shift the positions that tests read from lines.
    QCoro::Task<> logScreenView(QString) override { co_return; }
    QCoro::Task<> setUserId(std::optional<QString> id) override
    {
        lines.append(QStringLiteral("userId:") + id.value_or(QString()));
        co_return;
    }
    QCoro::Task<> setUserProperty(QString name, std::optional<QString> value) override
    {
        lines.append(QStringLiteral("property:") + name + QLatin1Char('=') + value.value_or(QString()));
        co_return;
    }

    QStringList lines;
};

inline UserModel namedUser(const QString &uid, const QString &fullName, const QString &email = {})
{
    UserModel user;
    user.uid = uid;
    user.fullName = fullName;
    user.email = email;
    return user;
}

} // namespace tessaron::test
