#include "authtestfakes.h"
#include "features/auth/authproviders.h"
#include "heldcalls.h"

#include <gtest/gtest.h>

namespace tessaron {
namespace {

class HeldAuth : public AuthRepository {
public:
    QCoro::Task<std::optional<UserModel>> getCurrentUser() override { return users.call(); }
    QCoro::Task<> sendEmailVerification() override { return emails.call(); }
    test::HeldCalls<std::optional<UserModel>> users;
    test::HeldCalls<void> emails;
};

UserModel asha()
{
    UserModel user;
    user.uid = QStringLiteral("u1");
    user.email = QStringLiteral("asha@example.com");
    user.fullName = QStringLiteral("Asha");
    return user;
}

class UserState : public ::testing::Test {
protected:
    UserState()
    {
        container.overrideWithValue<AuthRepository>(authRepositoryProvider, auth);
        container.overrideWithValue<UserRepository>(userRepositoryProvider, std::make_shared<test::NoUserStore>());
        notifier = container.read(userProvider);
    }
    std::shared_ptr<HeldAuth> auth = std::make_shared<HeldAuth>();
    ProviderContainer container;
    std::shared_ptr<UserNotifier> notifier;
};

TEST_F(UserState, Fetch_LoadsTheUser_AndAFailureDropsItWithTheErrorText)
{
    auto first = notifier->fetchCurrentUser();
    EXPECT_TRUE(notifier->loading());
    auth->users.answer(0, asha());
    EXPECT_FALSE(notifier->loading());
    ASSERT_TRUE(notifier->hasUser());
    EXPECT_EQ(notifier->user()->uid, QStringLiteral("u1"));

    auto second = notifier->fetchCurrentUser();
    auth->users.fail(1, std::runtime_error("Exception: Failed to get current user data: offline"));
    EXPECT_FALSE(notifier->hasUser());
    EXPECT_EQ(notifier->error(), QStringLiteral("Exception: Failed to get current user data: offline"));
}

TEST_F(UserState, EnsureLoaded_DoesNothingWhileLoadingOrLoaded)
{
    auto fetch = notifier->fetchCurrentUser();
    auto again = notifier->ensureCurrentUserLoaded();
    EXPECT_EQ(auth->users.count(), 1);
    auth->users.answer(0, asha());
    auto loaded = notifier->ensureCurrentUserLoaded();
    EXPECT_EQ(auth->users.count(), 1);
}

TEST_F(UserState, SendVerification_NeedsAUser_AndRaisesTheFailureAgain)
{
    bool raised = false;
    auto without = [](UserNotifier *n, bool *flag) -> QCoro::Task<> {
        try {
            co_await n->sendEmailVerification();
        } catch (const std::exception &error) {
            *flag = QString::fromUtf8(error.what()) == QLatin1String("Bad state: No signed-in user");
        }
    }(notifier.get(), &raised);
    EXPECT_TRUE(raised);
    EXPECT_EQ(auth->emails.count(), 0);

    notifier->setUser(asha());
    bool failed = false;
    auto with = [](UserNotifier *n, bool *flag) -> QCoro::Task<> {
        try {
            co_await n->sendEmailVerification();
        } catch (const std::exception &) {
            *flag = true;
        }
    }(notifier.get(), &failed);
    auth->emails.fail(0, std::runtime_error("quota"));
    EXPECT_TRUE(failed);
    EXPECT_EQ(notifier->error(), QStringLiteral("quota"));
    EXPECT_TRUE(notifier->hasUser());
}

} // namespace
} // namespace tessaron
