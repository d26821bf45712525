#include "../../features/desk_account/accounttesting.h"
#include "features/auth/authexception.h"
#include "features/auth/authproviders.h"
#include "qmltestoverrides.h"

namespace {

using namespace tessaron;

// Nobody is signed in at first; "asha@example.com" with "secret1" signs in,
// anything else is refused. Google sign-in gives an account without e-mail.
// Signing out is held, so the sign-out cover stays while a test looks at it.
class CannedAccounts : public test::HeldAuthRepository {
public:
    QCoro::Task<std::optional<UserModel>> getCurrentUser() override { co_return std::nullopt; }
    QCoro::Task<UserModel> signInWithEmailAndPassword(QString email, QString password) override
    {
        if (email != u"asha@example.com" || password != u"secret1")
            throw AuthException(QStringLiteral("Incorrect email or password."), QStringLiteral("invalid-credential"));
        UserModel user;
        user.uid = QStringLiteral("u-asha");
        user.email = email;
        user.fullName = QStringLiteral("Asha Rai");
        co_return user;
    }
    QCoro::Task<UserModel> createUserWithEmailAndPassword(QString email, QString, QString fullName) override
    {
        UserModel user;
        user.uid = QStringLiteral("u-new");
        user.email = email;
        user.fullName = fullName;
        co_return user;
    }
    // Every reset link was issued for Asha's address.
    QCoro::Task<QString> verifyPasswordResetCode(QString) override { co_return QStringLiteral("asha@example.com"); }
    QCoro::Task<> sendPasswordResetEmail(QString email) override
    {
        if (email != u"asha@example.com")
            throw AuthException(QStringLiteral("No account found with this email."), QStringLiteral("user-not-found"));
        co_return;
    }
};

// Only the sign-in pages' tests: the account window's tests hold their own repository.
const test::QmlTestOverride cannedAccounts("features/auth", [](ProviderContainer &container) {
    container.overrideWithValue<AuthRepository>(authRepositoryProvider, std::make_shared<CannedAccounts>());
});

} // namespace
