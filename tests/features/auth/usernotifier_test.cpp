/*
 * Drives the user notifier through its loading, loaded and failed states with repositories whose
 * calls stay open until a test answers them. A command is started, the loading state is checked
 * while the call is pending, then the call is answered or failed by index and the result is
 * checked. Failures differ in what they leave behind: a failed fetch drops the user, a failed
 * verification mail keeps it. The last test runs the same sequence over a table of commands.
 */
#include "authtestfakes.h"
#include "features/auth/authproviders.h"
#include "heldcalls.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace tessaron {
namespace {

// Stands in for the auth repository. Each override ignores its arguments and hands out a pending
// task, and each kind of call has its own count, so index 0 is the first call of that method.
class HeldAuth : public AuthRepository {
public:
    QCoro::Task<std::optional<UserModel>> getCurrentUser() override { return users.call(); }
    QCoro::Task<> sendEmailVerification() override { return emails.call(); }
    QCoro::Task<bool> reloadAndReadEmailVerified() override { return verified.call(); }
    QCoro::Task<UserModel> captureMissingEmail(QString) override { return captures.call(); }
    test::HeldCalls<std::optional<UserModel>> users;
    test::HeldCalls<void> emails;
    test::HeldCalls<bool> verified;
    test::HeldCalls<UserModel> captures;
};

class HeldUsers : public UserRepository {
public:
    QCoro::Task<std::optional<UserModel>> getUserById(QString) override { return reads.call(); }
    QCoro::Task<UserModel> updateUser(QString, QVariantMap) override { return updates.call(); }
    test::HeldCalls<std::optional<UserModel>> reads;
    test::HeldCalls<UserModel> updates;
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
        // The overrides come before the read, because the notifier made by that read gets its
        // repositories from the container.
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
    // Answering resumes the waiting command at once, so the state can be checked on the next line
    // without running an event loop.
    auth->users.answer(0, asha());
    EXPECT_FALSE(notifier->loading());
    ASSERT_TRUE(notifier->hasUser());
    EXPECT_EQ(notifier->user()->uid, QStringLiteral("u1"));

    auto second = notifier->fetchCurrentUser();
    // This is the second load, hence index 1. The user from the first load must be gone
    // afterwards, and the exception's text is kept whole, "Exception: " prefix included.
    auth->users.fail(1, std::runtime_error("Exception: Failed to get current user data: offline"));
    EXPECT_FALSE(notifier->hasUser());
    EXPECT_EQ(notifier->error(), QStringLiteral("Exception: Failed to get current user data: offline"));
}

TEST_F(UserState, EnsureLoaded_DoesNothingWhileLoadingOrLoaded)
{
    // The load count stays at 1 in both situations: while the first fetch is pending, and after it
    // has delivered a user.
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
    // The pointers are parameters and not captures because the lambda is a temporary coroutine.
    // Parameters are copied into the coroutine's frame, whereas captures would die with the lambda
    // at the end of this statement, before a suspended call resumes.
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
    // The index is 0 although this is the second attempt: the one without a user failed before it
    // reached the repository. The caller sees the exception, and the notifier also keeps its text.
    auth->emails.fail(0, std::runtime_error("quota"));
    EXPECT_TRUE(failed);
    EXPECT_EQ(notifier->error(), QStringLiteral("quota"));
    EXPECT_TRUE(notifier->hasUser());
}

TEST(UserStateLoading, EveryCommandThatLoads_ClearsTheLastErrorAndKeepsTheUser)
{
    struct Fakes {
        std::shared_ptr<HeldAuth> auth = std::make_shared<HeldAuth>();
        std::shared_ptr<HeldUsers> users = std::make_shared<HeldUsers>();
    };
    // Each row pairs a command with the held call it waits for, so a command that starts to use
    // another repository method needs a new answer here.
    const struct {
        const char *name;
        std::function<QCoro::Task<>(UserNotifier &)> start;
        std::function<void(Fakes &)> answer;
    } commands[] = {
        {"fetchCurrentUser", [](UserNotifier &n) { return n.fetchCurrentUser(); },
            [](Fakes &f) { f.auth->users.answer(0, asha()); }},
        {"refreshUserData", [](UserNotifier &n) { return n.refreshUserData(); },
            [](Fakes &f) { f.users->reads.answer(0, asha()); }},
        {"refreshEmailVerificationStatus", [](UserNotifier &n) { return n.refreshEmailVerificationStatus(); },
            [](Fakes &f) { f.auth->verified.answer(0, false); }},
        {"captureMissingEmail",
            [](UserNotifier &n) { return n.captureMissingEmail(QStringLiteral("asha@example.com")); },
            [](Fakes &f) { f.auth->captures.answer(0, asha()); }},
        {"updateUserProfile", [](UserNotifier &n) { return n.updateUserProfile(QStringLiteral("9800000000")); },
            [](Fakes &f) { f.users->updates.answer(0, asha()); }},
    };
    for (const auto &command : commands) {
        SCOPED_TRACE(command.name);
        // Fresh fakes and a fresh container for each command let every answer use index 0 and keep
        // one command's state out of the next.
        Fakes fakes;
        ProviderContainer container;
        container.overrideWithValue<AuthRepository>(authRepositoryProvider, fakes.auth);
        container.overrideWithValue<UserRepository>(userRepositoryProvider, fakes.users);
        std::shared_ptr<UserNotifier> notifier = container.read(userProvider);
        notifier->setUser(asha());
        // A failed mail leaves both a user and the error "quota", the state each command starts
        // from. The exception is swallowed because only the stored error matters here.
        auto failing = [](UserNotifier *n) -> QCoro::Task<> {
            try {
                co_await n->sendEmailVerification();
            } catch (const std::exception &) {
            }
        }(notifier.get());
        fakes.auth->emails.fail(0, std::runtime_error("quota"));
        ASSERT_EQ(notifier->error(), QStringLiteral("quota"));

        auto running = command.start(*notifier);
        EXPECT_TRUE(notifier->loading());
        EXPECT_TRUE(notifier->error().isEmpty()) << "a loading state clears the error";
        ASSERT_TRUE(notifier->hasUser());
        EXPECT_EQ(notifier->user()->uid, QStringLiteral("u1"));
        command.answer(fakes);
        EXPECT_FALSE(notifier->loading());
        EXPECT_TRUE(notifier->error().isEmpty());
    }
}

} // namespace
} // namespace tessaron
