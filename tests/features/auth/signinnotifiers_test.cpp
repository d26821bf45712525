/*
 * Checks the AuthState value type and the notifiers that run login, signup, OAuth and password
 * reset. The notifiers come from a container whose account service, user store and analytics are
 * replaced by fakes. A test starts a command, looks at the loading state, then answers or fails
 * the held call by its index. That resumes the command before the next line of the test runs, so
 * the end state, the user and the analytics lines can be checked without an event loop.
 */
#include "authtestfakes.h"
#include "core/services/serviceproviders.h"
#include "features/auth/authexception.h"
#include "features/auth/signinnotifiers.h"

#include <QSet>

#include <gtest/gtest.h>

namespace tessaron {
namespace {

using test::namedUser;

TEST(AuthStateValue, EqualityTextAndHashFollowTheVariantAndTheErrorMessage)
{
    EXPECT_EQ(AuthState::loading(), AuthState::loading());
    EXPECT_EQ(AuthState::error(QStringLiteral("x")), AuthState::error(QStringLiteral("x")));
    EXPECT_NE(AuthState::error(QStringLiteral("x")), AuthState::error(QStringLiteral("y")));
    EXPECT_NE(AuthState::initial(), AuthState::loading());
    EXPECT_EQ(qHash(AuthState::error(QStringLiteral("x"))), qHash(AuthState::error(QStringLiteral("x"))));
    // Collapsing to one element needs both the hash and operator== to treat the two values as
    // equal.
    EXPECT_EQ(QSet<AuthState>({AuthState::authenticated(), AuthState::authenticated()}).size(), 1);

    EXPECT_EQ(AuthState::initial().toString(), QStringLiteral("AuthState.initial()"));
    EXPECT_EQ(AuthState::authenticated().toString(), QStringLiteral("AuthState.authenticated()"));
    EXPECT_EQ(AuthState::error(QStringLiteral("No account")).toString(),
        QStringLiteral("AuthState.error(message: No account)"));
}

TEST(AuthStateValue, MaybeWhen_RunsTheVariantsHandlerElseOrElse)
{
    // The authenticated handler is empty and none is given for initial, so both variants must fall
    // through to orElse instead of calling an empty function.
    const AuthState::Handlers<QString> handlers {
        .loading = [] { return QStringLiteral("spinning"); },
        .authenticated = {},
        .error = [](const QString &message) { return QStringLiteral("failed: ") + message; },
    };
    const auto orElse = [] { return QStringLiteral("else"); };
    EXPECT_EQ(AuthState::loading().maybeWhen<QString>(handlers, orElse), QStringLiteral("spinning"));
    EXPECT_EQ(
        AuthState::error(QStringLiteral("no")).maybeWhen<QString>(handlers, orElse), QStringLiteral("failed: no"));
    EXPECT_EQ(AuthState::authenticated().maybeWhen<QString>(handlers, orElse), QStringLiteral("else"));
    EXPECT_EQ(AuthState::initial().maybeWhen<QString>(handlers, orElse), QStringLiteral("else"));
}

class SignIn : public ::testing::Test {
protected:
    SignIn()
    {
        container.overrideWithValue<AuthRepository>(authRepositoryProvider, auth);
        container.overrideWithValue<UserRepository>(userRepositoryProvider, std::make_shared<test::NoUserStore>());
        container.overrideWithValue<AnalyticsBackend>(analyticsBackendProvider, analytics);
    }

    // The states a notifier passes through, as text.
    template <typename N> QStringList &follow(N *notifier)
    {
        // The notifier is also the context object, so the connection ends with it and the raw
        // pointer in the lambda is not used after that. The list starts with the first change
        // after this call; the initial state is not in it.
        QObject::connect(notifier, &SignInCommandNotifier::stateChanged, notifier,
            [this, notifier] { states.append(notifier->state().toString()); });
        return states;
    }

    // The tests keep these typed handles because the container hands the same objects out as their
    // base classes, without calls, signIns or lines.
    std::shared_ptr<test::HeldSignIns> auth = std::make_shared<test::HeldSignIns>();
    std::shared_ptr<test::RecordedAnalytics> analytics = std::make_shared<test::RecordedAnalytics>();
    ProviderContainer container;
    QStringList states;
};

TEST_F(SignIn, Login_SetsTheUser_WritesAnalyticsInOrder_AndEndsAuthenticated)
{
    // The subscription keeps the notifier in use while the sign-in is held.
    auto login = container.subscribe(loginProvider);
    follow(login.get());
    auto run = login->login(QStringLiteral("asha@example.com"), QStringLiteral(" secret "));
    // The spaces around the password must reach the service: trimming it would change what the
    // user typed.
    EXPECT_EQ(auth->calls, QStringList {QStringLiteral("email:asha@example.com/ secret ")});
    EXPECT_TRUE(login->loading());

    auth->signIns.answer(0, namedUser(QStringLiteral("u1"), QStringLiteral("Asha Rai")));
    EXPECT_EQ(
        states, (QStringList {QStringLiteral("AuthState.loading()"), QStringLiteral("AuthState.authenticated()")}));
    EXPECT_EQ(container.read(userProvider)->user()->uid, QStringLiteral("u1"));
    EXPECT_EQ(analytics->lines,
        (QStringList {
            QStringLiteral("login:email"), QStringLiteral("userId:u1"), QStringLiteral("property:auth_method=email")}));
}

TEST_F(SignIn, Failures_LogTheirTypeAndScreenBeforeTheErrorState)
{
    // One row per command. The three notifiers have different types, so start hides the type: it
    // puts its notifier into keep, which owns it for the rest of the round, and returns the
    // running task.
    struct Case {
        const char *name;
        std::function<QCoro::Task<>(ProviderContainer &, std::shared_ptr<void> &)> start;
        QString logged;
    };
    const std::vector<Case> cases {
        {"login",
            [](ProviderContainer &c, std::shared_ptr<void> &keep) {
                auto n = c.read(loginProvider);
                keep = n;
                return n->login(QStringLiteral("a@b.co"), QStringLiteral("pw1234"));
            },
            QStringLiteral("event:error_occurred:login_failed:LoginPage")},
        {"signup",
            [](ProviderContainer &c, std::shared_ptr<void> &keep) {
                auto n = c.read(signupProvider);
                keep = n;
                return n->signup(QStringLiteral("a@b.co"), QStringLiteral("Asha"), QStringLiteral("pw1234"));
            },
            QStringLiteral("event:error_occurred:signup_failed:SignupPage")},
        {"google",
            [](ProviderContainer &c, std::shared_ptr<void> &keep) {
                auto n = c.read(oAuthProvider(SocialAuthType::Google));
                keep = n;
                return n->signInWithOAuth();
            },
            QStringLiteral("event:error_occurred:google_signin_failed:AuthPage")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        analytics->lines.clear();
        std::shared_ptr<void> keep;
        auto run = c.start(container, keep);
        // A cast from void* can't adjust the address, so SignInCommandNotifier has to sit at the
        // start of each concrete notifier class put into keep.
        auto *notifier = static_cast<SignInCommandNotifier *>(keep.get());
        QString loggedBeforeError;
        QObject::connect(notifier, &SignInCommandNotifier::stateChanged, notifier, [&] {
            if (notifier->state().kind() == AuthState::Kind::Error)
                loggedBeforeError = analytics->lines.value(0);
        });
        // The held sign-ins are not cleared between rounds, so the index of the running call
        // grows; last() picks it without counting.
        auth->signIns.fail(
            auth->signIns.last(), AuthException(QStringLiteral("Incorrect password."), "wrong-password"));
        EXPECT_EQ(loggedBeforeError, c.logged);
        EXPECT_EQ(notifier->state(), AuthState::error(QStringLiteral("Incorrect password.")));
        EXPECT_FALSE(container.read(userProvider)->hasUser());
    }
}

// One notifier serves both attempts, so a failure doesn't block a retry, and the second mail is
// entry 1 of resets. Success ends as authenticated although nobody has signed in: here that state
// just means the command is done.
TEST_F(SignIn, ResetMail_FailsWithoutAnyAnalytics_AndSucceedsAsAuthenticated)
{
    auto reset = container.subscribe(forgotPasswordProvider);
    auto first = reset->sendPasswordResetEmail(QStringLiteral("a@b.co"));
    auth->resets.fail(0, AuthException(QStringLiteral("No account found with this email.")));
    EXPECT_EQ(reset->state(), AuthState::error(QStringLiteral("No account found with this email.")));
    EXPECT_TRUE(analytics->lines.isEmpty());

    auto second = reset->sendPasswordResetEmail(QStringLiteral("a@b.co"));
    EXPECT_TRUE(reset->loading());
    auth->resets.answer(1);
    EXPECT_EQ(reset->state(), AuthState::authenticated());
}

TEST_F(SignIn, GoogleSignIn_WhosePageClosed_StillSetsTheUserAndAnalytics_ButNoState)
{
    // As in the application, where the current user's loads keep the service in use.
    auto service = container.subscribe(authRepositoryProvider);
    auto google = container.subscribe(oAuthProvider(SocialAuthType::Google));
    // QPointer turns null when the object is destroyed, so the test can watch the notifier without
    // keeping it alive.
    QPointer<OAuthNotifier> notifier = google.get();
    auto run = google->signInWithOAuth();
    // Dropping the last subscription while the sign-in is still held is what closing the page
    // amounts to; flushDisposals then carries out the discard at once.
    google.reset();
    container.flushDisposals();
    // The rest of the test means nothing if the notifier is still alive, hence an assert that
    // stops here.
    ASSERT_TRUE(notifier.isNull()) << "the notifier is discarded with its last page";

    auth->signIns.answer(0, namedUser(QStringLiteral("g1"), QStringLiteral("Gita")));
    ASSERT_TRUE(container.read(userProvider)->hasUser());
    EXPECT_EQ(container.read(userProvider)->user()->uid, QStringLiteral("g1"));
    EXPECT_EQ(analytics->lines.value(0), QStringLiteral("login:google"));
    EXPECT_EQ(analytics->lines.value(2), QStringLiteral("property:auth_method=google"));
}

TEST_F(SignIn, OAuthFamily_OneNotifierPerType)
{
    auto a = container.subscribe(oAuthProvider(SocialAuthType::Google));
    auto b = container.subscribe(oAuthProvider(SocialAuthType::Google));
    auto apple = container.subscribe(oAuthProvider(SocialAuthType::Apple));
    // Equal family arguments give one shared notifier, and another argument gives a separate one,
    // so an Apple sign-in in progress leaves the Google state at initial.
    EXPECT_EQ(a.get(), b.get());
    EXPECT_NE(a.get(), apple.get());
    EXPECT_EQ(oAuthProvider(SocialAuthType::Apple).name(), QStringLiteral("oAuthProvider(apple)"));

    auto run = apple->signInWithOAuth();
    EXPECT_EQ(auth->calls, QStringList {QStringLiteral("apple")});
    EXPECT_TRUE(apple->loading());
    EXPECT_EQ(a->state(), AuthState::initial());
}

// Commands on one notifier neither queue nor cancel each other. The second call, entry 1, succeeds
// first and sets authenticated; then entry 0 fails and its error replaces that state.
TEST_F(SignIn, ASecondCommandWhileOneRuns_TheLastToFinishSetsTheEndState)
{
    auto login = container.subscribe(loginProvider);
    auto first = login->login(QStringLiteral("a@b.co"), QStringLiteral("wrong1"));
    auto second = login->login(QStringLiteral("a@b.co"), QStringLiteral("right1"));
    auth->signIns.answer(1, namedUser(QStringLiteral("u1"), QStringLiteral("Asha")));
    EXPECT_EQ(login->state(), AuthState::authenticated());
    auth->signIns.fail(0, AuthException(QStringLiteral("Incorrect password.")));
    EXPECT_EQ(login->state(), AuthState::error(QStringLiteral("Incorrect password.")));
}

} // namespace
} // namespace tessaron
