/*
 * Checks the greeting and steps that follow a sign-in, and how the splash page picks its first
 * destination. The navigation tests call AuthNavigationUtil directly. The splash tests share a
 * fixture that runs a SplashFlow on held sign-in and warm-up calls and a fake clock, so a flow
 * moves on when a test answers a call or advances the time. Its signals and the app-link replay
 * land in one list, steps, which is compared for order as well as content.
 */
#include "asynctesting.h"
#include "authtestfakes.h"
#include "core/storage/sqliteboxstore.h"
#include "fakeclock.h"
#include "features/auth/addemailcapture.h"
#include "features/auth/authnavigation.h"
#include "features/auth/authproviders.h"
#include "features/auth/splashflow.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessaron {
namespace {

using namespace std::chrono_literals;
using test::namedUser;

// ---- After-sign-in navigation ----------------------------------------------

TEST(AuthNavigationText, FirstNameAndWelcome_ByNewUserAndName)
{
    struct Case {
        QString fullName;
        bool isNew;
        QString welcome;
    };
    // The padded name is cut to its first word, so "  Asha   Kumari Rai " greets "Asha". A missing
    // or blank name, or an e-mail address in its place, gives the greeting without a name and
    // without the comma.
    const QList<Case> cases {
        {QStringLiteral("  Asha   Kumari Rai "), true, QStringLiteral("Welcome to Tessaron, Asha! \U0001F389")},
        {QStringLiteral("  Asha   Kumari Rai "), false, QStringLiteral("Welcome back, Asha! \U0001F44B")},
        {QString(), true, QStringLiteral("Welcome to Tessaron! \U0001F389")},
        {QStringLiteral("asha@example.com"), false, QStringLiteral("Welcome back! \U0001F44B")},
        {QStringLiteral("   "), false, QStringLiteral("Welcome back! \U0001F44B")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fullName.toStdString());
        EXPECT_EQ(AuthNavigationUtil::welcomeText(c.isNew, namedUser(QStringLiteral("u"), c.fullName)), c.welcome);
    }
    EXPECT_EQ(AuthNavigationUtil::welcomeText(false, std::nullopt), QStringLiteral("Welcome back! \U0001F44B"));
}

TEST(AuthNavigationText, FreshAccounts_AreAtMostTwoMinutesOld)
{
    // The current time is passed in, so the ages are exact: 90 and 120 seconds count as fresh,
    // which makes the limit inclusive, and 180 seconds does not.
    const QDateTime now(QDate(2025, 3, 1), QTime(10, 0), Qt::UTC);
    UserModel user = namedUser(QStringLiteral("u"), QStringLiteral("Asha"));
    EXPECT_FALSE(AuthNavigationUtil::isFreshlyCreated(user, now)) << "no creation time";
    user.createdAt = now.addSecs(-90);
    EXPECT_TRUE(AuthNavigationUtil::isFreshlyCreated(user, now));
    user.createdAt = now.addSecs(-120);
    EXPECT_TRUE(AuthNavigationUtil::isFreshlyCreated(user, now));
    user.createdAt = now.addSecs(-180);
    EXPECT_FALSE(AuthNavigationUtil::isFreshlyCreated(user, now));
    // Thirty seconds ahead gives a negative age, which must still count as fresh.
    user.createdAt = now.addSecs(30);
    EXPECT_TRUE(AuthNavigationUtil::isFreshlyCreated(user, now)) << "a creation time ahead of the clock";
}

TEST(AuthNavigationSteps, Success_GoesHomeThenWelcomesThenRunsTheCallback_ErrorOnlyShowsTheDialog)
{
    QStringList steps;
    // The host is filled by position, so the lambdas must keep the order of its members. Swapping
    // the first and the last would still compile, since neither takes an argument.
    const AuthNavigationHost host {
        [&] { steps.append(QStringLiteral("home")); },
        [&](const QString &text) { steps.append(QStringLiteral("welcome:") + text); },
        [&](const QString &message) { steps.append(QStringLiteral("error:") + message); },
        [&] { steps.append(QStringLiteral("after")); },
    };
    const UserModel asha = namedUser(QStringLiteral("u"), QStringLiteral("Asha Rai"));
    AuthNavigationUtil::onLoginSuccess(AuthState::authenticated(), true, asha, host);
    EXPECT_EQ(steps,
        (QStringList {QStringLiteral("home"), QStringLiteral("welcome:Welcome to Tessaron, Asha! \U0001F389"),
            QStringLiteral("after")}));

    steps.clear();
    // Three calls leave one entry: the error state shows its message and skips home, welcome and
    // the callback, while loading and initial do nothing. The user is passed each time, so the
    // state alone decides.
    AuthNavigationUtil::onLoginSuccess(AuthState::error(QStringLiteral("Incorrect password.")), false, asha, host);
    AuthNavigationUtil::onLoginSuccess(AuthState::loading(), false, asha, host);
    AuthNavigationUtil::onLoginSuccess(AuthState::initial(), false, asha, host);
    EXPECT_EQ(steps, QStringList {QStringLiteral("error:Incorrect password.")});
}

// ---- Splash ----------------------------------------------------------------

class Splash : public ::testing::Test {
protected:
    Splash()
    {
        container.overrideWithValue<AuthRepository>(authRepositoryProvider, auth);
        container.overrideWithValue<UserRepository>(userRepositoryProvider, std::make_shared<test::NoUserStore>());
        user = container.read(userProvider);
        test::waitFor(store->open({QString::fromLatin1(AddEmailPromptGate::BoxName)}));
    }

    // Flows in one test share the held calls, which are answered by index: the first flow's load
    // and warm-up are number 0, the second's number 1. The signals and the replay are hooked up
    // before start(), so no early step is missed.
    std::unique_ptr<SplashFlow> makeFlow(std::shared_ptr<const SplashHold> hold = {})
    {
        auto flow = std::make_unique<SplashFlow>(
            user, gate, clock, [this]() -> QCoro::Task<> { return prewarms.call(); }, std::move(hold));
        QObject::connect(flow.get(), &SplashFlow::goLogin, [this] { steps.append(QStringLiteral("login")); });
        QObject::connect(flow.get(), &SplashFlow::goHome, [this] { steps.append(QStringLiteral("home")); });
        QObject::connect(flow.get(), &SplashFlow::addEmailDue, [this] { steps.append(QStringLiteral("add-email")); });
        flow->setAppLinkReplay([this] { steps.append(QStringLiteral("app-links")); });
        flow->start();
        return flow;
    }

    std::shared_ptr<test::HeldSignIns> auth = std::make_shared<test::HeldSignIns>();
    std::shared_ptr<test::FakeClock> clock = std::make_shared<test::FakeClock>();
    // Members are initialised from top to bottom: store needs the path of boxes, and gate needs
    // both store and clock. Destruction runs the other way, so the fixture lets go of the store
    // before the directory is removed.
    QTemporaryDir boxes;
    std::shared_ptr<SqliteBoxStore> store = std::make_shared<SqliteBoxStore>(boxes.path());
    std::shared_ptr<AddEmailPromptGate> gate = std::make_shared<AddEmailPromptGate>(*store, *clock);
    ProviderContainer container;
    std::shared_ptr<UserNotifier> user;
    test::HeldCalls<void> prewarms;
    QStringList steps;
};

TEST_F(Splash, NobodySignedIn_GoesToLoginAtOnce_WithoutAnyDeviceCheck)
{
    auto flow = makeFlow();
    EXPECT_EQ(auth->currentUsers.count(), 0) << "the load waits for the current frame's work";
    clock->advance(0ms);
    ASSERT_EQ(auth->currentUsers.count(), 1);
    EXPECT_TRUE(steps.isEmpty()) << "loading never navigates";

    // The answer itself leads to login, without another clock step, and the warm-up is never
    // called.
    auth->currentUsers.answer(0, std::nullopt);
    EXPECT_EQ(steps, QStringList {QStringLiteral("login")});
    EXPECT_EQ(prewarms.count(), 0);
}

TEST_F(Splash, SlowDeviceCheck_HomeOpensAfterThreeSeconds_AndTheCheckRunsOn)
{
    auto flow = makeFlow();
    clock->advance(0ms);
    auth->currentUsers.answer(0, namedUser(QStringLiteral("u1"), QStringLiteral("Asha"), QStringLiteral("a@b.co")));
    EXPECT_EQ(prewarms.count(), 1);
    // The limit is checked from both sides: nothing at 2999 ms, home at 3000 ms with the device
    // check still unanswered.
    clock->advance(2999ms);
    EXPECT_TRUE(steps.isEmpty());
    clock->advance(1ms);
    EXPECT_EQ(steps, QStringList {QStringLiteral("home")});
    EXPECT_EQ(prewarms.waiting(), 1) << "the gate takes the warm-up over";

    clock->advance(300ms);
    EXPECT_EQ(steps, (QStringList {QStringLiteral("home"), QStringLiteral("app-links")}))
        << "a user with an e-mail gets no add-e-mail offer";
    // The late answer must not open home a second time.
    prewarms.answer(0);
    EXPECT_EQ(steps.count(QStringLiteral("home")), 1);
}

TEST_F(Splash, QuickDeviceCheck_GoesHomeAtOnce_AndOffersTheMissingEmail)
{
    auto flow = makeFlow();
    clock->advance(0ms);
    auth->currentUsers.answer(0, namedUser(QStringLiteral("u1"), QStringLiteral("Asha")));
    clock->advance(500ms);
    prewarms.answer(0);
    EXPECT_EQ(steps, QStringList {QStringLiteral("home")});
    // Links come first, and the offer has followed by 400 ms after home. This user has no e-mail,
    // which makes the offer due.
    clock->advance(300ms);
    clock->advance(100ms);
    EXPECT_EQ(steps, (QStringList {QStringLiteral("home"), QStringLiteral("app-links"), QStringLiteral("add-email")}));
}

TEST_F(Splash, SkippedToday_NoOffer_AndAPageGoneBeforeTheWaitEnds_DoesNothing)
{
    // The skip goes through the same gate and the same fake day that the flow will ask about. This
    // user has no e-mail, so without the skip "add-email" would be a third step.
    test::waitFor(gate->recordSkip());
    auto flow = makeFlow();
    clock->advance(0ms);
    auth->currentUsers.answer(0, namedUser(QStringLiteral("u1"), QStringLiteral("Asha")));
    prewarms.answer(0);
    clock->advance(1s);
    EXPECT_EQ(steps, (QStringList {QStringLiteral("home"), QStringLiteral("app-links")}));

    steps.clear();
    auto other = makeFlow();
    clock->advance(0ms);
    auth->currentUsers.answer(1, namedUser(QStringLiteral("u1"), QStringLiteral("Asha")));
    // The flow is destroyed while its warm-up is pending. Neither the three-second limit, passed
    // by the 5 s step, nor the late answer may then lead anywhere.
    other.reset();
    clock->advance(5s);
    prewarms.answer(1);
    EXPECT_TRUE(steps.isEmpty());
}

// The address reaches the account only once its link is followed: until then
// the offer stays away for that account, on the following days too.
TEST_F(Splash, ASavedAddressWaitingForItsLink_IsNotOfferedAgain_AnotherAccountIsAsked)
{
    const UserModel asha = namedUser(QStringLiteral("u1"), QStringLiteral("Asha"));
    user->setUser(asha);
    AddEmailCapture capture(user, gate);
    QSignalSpy saved(&capture, &AddEmailCapture::saved);
    // The task is kept in a local while the held capture call is answered; waitFor then lets the
    // rest of the save finish before the results are checked.
    QCoro::Task<> saving = capture.saveTask(QStringLiteral("asha@company.online"));
    auth->captures.answer(0, asha); // the link went out; the record has no address yet
    test::waitFor(saving);
    EXPECT_EQ(saved.count(), 1);
    EXPECT_TRUE(auth->calls.contains(QStringLiteral("capture:asha@company.online")));

    // Two starts a day apart: a skip for the day could explain the first silence but not the
    // second. The loaded user still has no e-mail, so it is the remembered save that holds the
    // offer back.
    for (int start = 0; start < 2; ++start) {
        steps.clear();
        auto flow = makeFlow();
        clock->advance(0ms);
        auth->currentUsers.answer(start, asha);
        prewarms.answer(start);
        clock->advance(1s);
        EXPECT_EQ(steps, (QStringList {QStringLiteral("home"), QStringLiteral("app-links")})) << "start " << start;
        clock->advance(24h);
    }

    steps.clear();
    auto other = makeFlow();
    clock->advance(0ms);
    auth->currentUsers.answer(2, namedUser(QStringLiteral("u2"), QStringLiteral("Ram")));
    prewarms.answer(2);
    clock->advance(1s);
    EXPECT_EQ(steps, (QStringList {QStringLiteral("home"), QStringLiteral("app-links"), QStringLiteral("add-email")}));
}

// The screen runner pictures the splash page so: as it is before it decides.
TEST_F(Splash, Held_LoadsNobodyAndGoesNowhere_ALaterPageDecidesAgain)
{
    auto hold = std::make_shared<SplashHold>();
    hold->held = true;
    auto held = makeFlow(hold);
    clock->advance(1min);
    EXPECT_EQ(auth->currentUsers.count(), 0);
    EXPECT_TRUE(steps.isEmpty());

    hold->held = false;
    // The first flow is still alive here. One load and one login show that clearing the flag does
    // not wake it, and that only the flow started afterwards decides.
    auto next = makeFlow(hold);
    clock->advance(0ms);
    ASSERT_EQ(auth->currentUsers.count(), 1);
    auth->currentUsers.answer(0, std::nullopt);
    EXPECT_EQ(steps, QStringList {QStringLiteral("login")}) << "the held page's flow stays still";
}

TEST(NativeSplashRelease, ASecondReleaseHasNoFurtherEffect)
{
    NativeSplash::release();
    EXPECT_TRUE(NativeSplash::released());
    NativeSplash::release();
    EXPECT_TRUE(NativeSplash::released());
}

} // namespace
} // namespace tessaron
