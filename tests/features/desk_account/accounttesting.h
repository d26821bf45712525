/*
 * Lets account tests decide when and how an authentication call ends, and supplies a user to
 * answer with. Each coroutine method hands its call to a HeldCalls member of its own, where the
 * test counts it and later answers or fails it by index.
 */
#pragma once

#include "features/auth/authrepository.h"
#include "features/auth/usermodel.h"
#include "heldcalls.h"

#include <QDateTime>

namespace tessaron::test {

// An authentication repository whose network calls answer when the test says.
class HeldAuthRepository : public AuthRepository {
public:
    QCoro::Task<std::optional<UserModel>> getCurrentUser() override { return currentUsers.call(); }
    QCoro::Task<> signOut() override { return signOuts.call(); }
    QCoro::Task<> sendEmailVerification() override { return verificationEmails.call(); }
    QCoro::Task<bool> reloadAndReadEmailVerified() override { return verifiedChecks.call(); }
    QCoro::Task<> sendPasswordResetEmail(QString email) override
    {
        // Noted before the call is held, so a test can check the address while the mail is still
        // pending.
        resetAddresses.append(email);
        return resetEmails.call();
    }
    QStringList linkedProviderLabels() const override { return labels; }

    HeldCalls<std::optional<UserModel>> currentUsers;
    HeldCalls<void> signOuts;
    HeldCalls<void> verificationEmails;
    HeldCalls<bool> verifiedChecks;
    HeldCalls<void> resetEmails;
    QStringList resetAddresses;
    // Read afresh on each request, so a test can assign other labels halfway through.
    QStringList labels {QStringLiteral("Email")};
};

// Only the verified flag varies. Tests compare against these values, for instance the creation
// date, which the account window shows as "Mar 2024", so a change here reaches them.
inline UserModel sampleUser(bool verified = false)
{
    UserModel user;
    user.uid = QStringLiteral("u1");
    user.email = QStringLiteral("asha@example.com");
    user.fullName = QStringLiteral("Asha Gurung");
    user.isEmailVerified = verified;
    user.phoneNumber = QStringLiteral("9800000001");
    user.userLevel = UserLevel::intermediate;
    user.createdAt = QDateTime(QDate(2024, 3, 14), QTime(10, 0), Qt::UTC);
    return user;
}

} // namespace tessaron::test
