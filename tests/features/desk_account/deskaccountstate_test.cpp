/*
 * Drives the account window's state object and checks its properties together with the snack bar
 * text. The fixture puts controlled services into a container before the state is built; a test
 * then starts an action, looks at the state while the call is held, and answers or fails that call
 * by its index, counted from 0. The six-second limit runs on the fake clock, while QTest::qWaitFor
 * keeps the event loop turning, in real time, for steps that do not finish within the call.
 */
#include "accounttesting.h"
#include "asynctesting.h"
#include "core/firebase/testing/fakefirebaseauth.h"
#include "core/storage/preferences.h"
#include "core/storage/sqliteboxstore.h"
#include "fakeclock.h"
#include "features/desk_account/deskaccountproviders.h"
#include "features/desk_notifications/systemtoasts.h"
#include "kits/snackbar/appsnackbar.h"
#include "logcapture.h"
#include "recordinglauncher.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace tessaron {
namespace {

using test::RecordingLauncher;

// Says that toasts are unsupported and refuses permission, so running the tests puts nothing on
// the desktop.
class NoToasts final : public SystemToasts {
public:
    bool supported() const override { return false; }
    QCoro::Task<bool> ensurePermission() override { co_return false; }
    void show(const AppNotification &) override { }
    void setClickHandler(ClickHandler) override { }
};

// Holds reads and writes of the user record until the test answers them.
class HeldUsers : public UserRepository {
public:
    QCoro::Task<std::optional<UserModel>> getUserById(QString) override { return reads.call(); }
    QCoro::Task<UserModel> updateUser(QString, QVariantMap updates) override
    {
        // Kept before the call is held, so a test can look at the fields to be written while the
        // write is still pending.
        written.append(updates);
        return updates_.call();
    }
    test::HeldCalls<std::optional<UserModel>> reads;
    test::HeldCalls<UserModel> updates_;
    QList<QVariantMap> written;
};

// The window's state over held account calls, a fake clock and a real box store.
class AccountWindow : public ::testing::Test {
protected:
    // The overrides have to come before the subscribe and the reads below. Those build the state,
    // the snack bar and the user, and would otherwise build them on the application's own
    // services.
    AccountWindow()
    {
        container.overrideWithValue<Clock>(clockProvider, clock);
        container.overrideWithValue<AuthRepository>(authRepositoryProvider, auth);
        container.overrideWithValue<UserRepository>(userRepositoryProvider, users);
        container.overrideWithValue<FirebaseAuth>(firebaseAuthProvider, firebase);
        container.overrideWithValue<BoxStore>(boxStoreProvider, std::make_shared<SqliteBoxStore>(boxes.path()));
        container.overrideWithValue<Preferences>(
            preferencesProvider, std::make_shared<Preferences>(boxes.filePath(QStringLiteral("prefs.ini"))));
        container.overrideWithValue<SystemToasts>(deskSystemToastsProvider, std::make_shared<NoToasts>());
        container.overrideWithValue<UrlLauncher>(urlLauncherProvider, launcher);
        state = container.subscribe(deskAccountStateProvider);
        snackBar = container.read(appSnackBarProvider);
        user = container.read(userProvider);
    }

    void signIn(bool verified = false) { user->setUser(test::sampleUser(verified)); }
    QString snack() const { return snackBar->message(); }

    // Declared first so that it is destroyed last: the box store and the preferences keep their
    // files in this folder. The clock likewise comes before the authentication that is built from
    // it.
    QTemporaryDir boxes;
    std::shared_ptr<test::FakeClock> clock = std::make_shared<test::FakeClock>();
    std::shared_ptr<test::HeldAuthRepository> auth = std::make_shared<test::HeldAuthRepository>();
    std::shared_ptr<HeldUsers> users = std::make_shared<HeldUsers>();
    std::shared_ptr<FakeFirebaseAuth> firebase = std::make_shared<FakeFirebaseAuth>(*clock);
    std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
    ProviderContainer container;
    ProviderSubscription<DeskAccountState> state;
    std::shared_ptr<AppSnackBar> snackBar;
    std::shared_ptr<UserNotifier> user;
};

// Of the three choices one scrolls: Security is new the first time, already shown the second, and
// 42 is no section, so it is ignored and Security stays.
TEST_F(AccountWindow, Select_ChangesTheSection_AndOnlyANewOneScrollsToTheTop)
{
    int scrolls = 0;
    QObject::connect(state.get(), &DeskAccountState::scrollToTop, [&] { ++scrolls; });
    EXPECT_EQ(state->section(), DeskAccountSection::Profile);
    state->select(DeskAccountSection::Security);
    EXPECT_EQ(state->sectionTitle(), QStringLiteral("Devices & Security"));
    state->select(DeskAccountSection::Security);
    state->select(42);
    EXPECT_EQ(state->section(), DeskAccountSection::Security);
    EXPECT_EQ(scrolls, 1) << "choosing the shown section keeps the scroll position";
}

// While a send is pending a second one is dropped, not queued, so one call is counted. The flag
// must clear on failure as well as on success, or no further link could be sent. The later attempt
// is call 1 because the dropped one never reached the repository.
TEST_F(AccountWindow, SendLink_TwiceQuickly_SendsOnce_AndClearsTheFlagWithTheSnackBar)
{
    signIn();
    state->sendVerificationEmail();
    state->sendVerificationEmail();
    EXPECT_EQ(auth->verificationEmails.count(), 1);
    EXPECT_TRUE(state->sendingVerification());
    auth->verificationEmails.answer(0);
    EXPECT_FALSE(state->sendingVerification());
    EXPECT_EQ(snack(), QStringLiteral("Verification link sent to your email"));

    state->sendVerificationEmail();
    auth->verificationEmails.fail(1, std::runtime_error("offline"));
    EXPECT_FALSE(state->sendingVerification());
    EXPECT_EQ(snack(), QStringLiteral("Could not send the link. Please try again."));
}

// Follows one switch past the time limit and then three more that end differently: no rebuild to
// wait for, a rebuild in time and a failed rebuild.
TEST_F(AccountWindow, ClassicSwitch_WaitsSixSecondsForTheRebuild_ThenReportsTheSwitchAndLetsItRunOn)
{
    test::HeldCalls<void> rebuilds;
    // Replaces the real rebuild with a held one, so the test alone decides when it ends.
    state->flows()->setClassicHoldingsSync([&] { return rebuilds.call(); });
    test::LogCapture log;

    state->switchPortfolioStyle(QStringLiteral("classic"));
    // The rebuild must have begun before the clock is moved, otherwise the six seconds might not
    // be running yet. 5999 ms leaves the switch pending and 1 ms more, 6000 in all, ends it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rebuilds.count() == 1; }, 2000));
    clock->advance(std::chrono::milliseconds(5999));
    EXPECT_TRUE(state->switchingStyle());
    EXPECT_TRUE(snack().isEmpty());
    clock->advance(std::chrono::milliseconds(1));
    EXPECT_FALSE(state->switchingStyle()) << "the wait is over; the rebuild goes on by itself";
    EXPECT_EQ(snack(), QStringLiteral("Switched to the classic portfolio"));
    EXPECT_TRUE(log.warnings.contains(QStringLiteral("Classic holdings sync still running after switch")));

    // Removes the message of the switch, so that an empty text afterwards proves the late end
    // posted nothing.
    snackBar->clearQueue();
    rebuilds.answer(0);
    EXPECT_FALSE(state->switchingStyle());
    EXPECT_TRUE(snack().isEmpty()) << "the late end of the rebuild says nothing more";

    // Back and forth again: a rebuild in time reports at once; a failed one
    // only clears the flag.
    state->switchPortfolioStyle(QStringLiteral("fresh"));
    // Nothing is answered here, so the way back to fresh ends without a rebuild. The count
    // confirms it: the next classic switch is the second rebuild, not the third.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !state->switchingStyle(); }, 2000));
    state->switchPortfolioStyle(QStringLiteral("classic"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rebuilds.count() == 2; }, 2000));
    rebuilds.answer(1);
    EXPECT_FALSE(state->switchingStyle());
    EXPECT_EQ(snack(), QStringLiteral("Switched to the classic portfolio"));
    state->switchPortfolioStyle(QStringLiteral("fresh"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !state->switchingStyle(); }, 2000));
    // Pins the text before the failing switch. The same text after it then shows that the failure
    // posted no message of its own.
    ASSERT_EQ(snack(), QStringLiteral("Switched to the new portfolio"));
    state->switchPortfolioStyle(QStringLiteral("classic"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rebuilds.count() == 3; }, 2000));
    rebuilds.fail(2, std::runtime_error("offline"));
    EXPECT_FALSE(state->switchingStyle());
    EXPECT_EQ(snack(), QStringLiteral("Switched to the new portfolio"));
}

// As with the link, a second check during the first is dropped.
TEST_F(AccountWindow, IveVerified_TellsWhetherTheAddressIsNowVerified)
{
    signIn(false);
    state->refreshVerification();
    state->refreshVerification();
    EXPECT_EQ(auth->verifiedChecks.count(), 1);
    auth->verifiedChecks.answer(0, false);
    EXPECT_EQ(snack(), QStringLiteral("Not verified yet. Check your inbox."));
    EXPECT_TRUE(users->written.isEmpty()) << "an unchanged flag writes nothing";

    state->refreshVerification();
    // A changed flag is written to the user record first, and the success message is expected
    // after that write is answered. The write has index 0 although the check has index 1, because
    // the first check wrote nothing.
    auth->verifiedChecks.answer(1, true);
    ASSERT_EQ(users->written.size(), 1);
    EXPECT_EQ(users->written.at(0).value(QStringLiteral("isEmailVerified")), QVariant(true));
    users->updates_.answer(0, test::sampleUser(true));
    EXPECT_EQ(snack(), QStringLiteral("Email verified"));
    EXPECT_TRUE(state->emailVerified());
    EXPECT_FALSE(state->checkingVerification());
}

TEST_F(AccountWindow, PasswordReset_MailsTheAddress_AndNamesItInTheSnackBar)
{
    signIn();
    state->sendPasswordReset(QStringLiteral("asha@example.com"));
    auth->resetEmails.answer(0);
    EXPECT_EQ(auth->resetAddresses, QStringList {QStringLiteral("asha@example.com")});
    EXPECT_EQ(snack(), QStringLiteral("Password reset link sent to asha@example.com"));
}

// The terms and privacy pages that do not open are logged, never shown.
TEST_F(AccountWindow, LegalPages_ThatDoNotOpen_AreOnlyLogged)
{
    launcher->refuses = true;
    test::LogCapture log;
    state->openTerms();
    state->openPrivacy();
    // Both pages were tried, so the refusal of the first does not hold back the second.
    EXPECT_EQ(launcher->opened.size(), 2);
    EXPECT_EQ(snack(), QString());
    EXPECT_EQ(log.withPrefix(QStringLiteral("Could not open legal link "), AppLogger::Level::Error).size(), 2);
}

// Covers no user, a user whose fields are blank or unset, and a complete user, on the same state
// object. The labels have to follow the current user and keep nothing from the one before.
TEST_F(AccountWindow, Labels_FollowTheUser)
{
    EXPECT_EQ(state->paneName(), QStringLiteral("Guest"));
    EXPECT_FALSE(state->hasUser());
    EXPECT_TRUE(state->initials().isEmpty());

    UserModel user = test::sampleUser(true);
    // A name or phone number made of spaces counts as missing. The "?" comes from initials()
    // itself, as initialsOf() gives an empty text for such a name.
    user.fullName = QStringLiteral("  ");
    user.phoneNumber = QStringLiteral("   ");
    user.userLevel.reset();
    user.createdAt.reset();
    // The local variable hides the fixture's member of the same name, hence this->.
    this->user->setUser(user);
    EXPECT_EQ(state->paneName(), QStringLiteral("Your account"));
    EXPECT_EQ(state->initials(), QStringLiteral("?"));
    EXPECT_EQ(state->phoneText(), QStringLiteral("Not added"));
    EXPECT_TRUE(state->phoneMissing());
    EXPECT_EQ(state->levelText(), QStringLiteral("Not set"));
    EXPECT_TRUE(state->memberSince().isEmpty());

    this->user->setUser(test::sampleUser());
    EXPECT_EQ(state->displayName(), QStringLiteral("Asha Gurung"));
    EXPECT_EQ(state->levelText(), QStringLiteral("Intermediate"));
    EXPECT_EQ(state->memberSince(), QStringLiteral("Mar 2024"));
    EXPECT_EQ(state->phoneText(), QStringLiteral("9800000001"));
}

TEST_F(AccountWindow, PasswordRow_OnlyForEmailAccountsWithAnAddress)
{
    signIn();
    EXPECT_TRUE(state->showsPasswordRow());
    // Changed behind the state's back and without a signal, so the next lines pass only if the
    // state asks the repository again each time.
    auth->labels = {QStringLiteral("Google")};
    EXPECT_EQ(state->signInMethods(), QStringLiteral("Google"));
    EXPECT_FALSE(state->showsPasswordRow());
}

// Words are split at runs of spaces, so extra spaces make no empty words, and a third word is left
// out. Lower case is raised: "asha gurung" gives "AG".
TEST(AccountInitials, FirstLettersOfTheFirstTwoWords)
{
    const QList<std::pair<QString, QString>> cases {
        {QStringLiteral("asha"), QStringLiteral("A")},
        {QStringLiteral("asha gurung"), QStringLiteral("AG")},
        {QStringLiteral("  Ram   Bahadur Thapa "), QStringLiteral("RB")},
        {QStringLiteral("   "), QString()},
        {QString(), QString()},
    };
    for (const auto &[name, initials] : cases)
        EXPECT_EQ(DeskAccountState::initialsOf(name), initials) << name.toStdString();
}

// Choosing the style already in use raises no flag and shows no message.
TEST_F(AccountWindow, PortfolioStyle_SwitchStoresIt_AndTheSameStyleDoesNothing)
{
    EXPECT_EQ(state->portfolioStyle(), QStringLiteral("fresh"));
    state->switchPortfolioStyle(QStringLiteral("fresh"));
    EXPECT_FALSE(state->switchingStyle());
    EXPECT_TRUE(snack().isEmpty());

    state->switchPortfolioStyle(QStringLiteral("classic"));
    // The fake clock is not advanced here, so the switch ends because its work is done and not
    // because the six seconds ran out. The 2000 ms are real time, a limit for the test only.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !state->switchingStyle(); }, 2000));
    EXPECT_EQ(state->portfolioStyle(), QStringLiteral("classic"));
    EXPECT_EQ(state->portfolioPath(), QStringLiteral("/portfolio"));
    EXPECT_EQ(snack(), QStringLiteral("Switched to the classic portfolio"));
}

// The window switches the one style of the running application: the home
// card and the portfolio opener follow it, and a switch made elsewhere shows
// in the window.
TEST_F(AccountWindow, PortfolioStyle_GoesThroughTheApplicationsStyle)
{
    auto style = container.read(portfolioStyleProvider);
    state->switchPortfolioStyle(QStringLiteral("classic"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !state->switchingStyle(); }, 2000));
    EXPECT_TRUE(style->isClassic());

    // Counting starts after the window's own switch has finished, so the one change expected is
    // the one made through the shared style object.
    int changes = 0;
    QObject::connect(state.get(), &DeskAccountState::portfolioStyleChanged, [&] { ++changes; });
    (void)test::waitFor(style->set(PortfolioStyle::fresh));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(state->portfolioStyle(), QStringLiteral("fresh"));
    EXPECT_EQ(state->portfolioPath(), QStringLiteral("/portfolio-v3"));
}

} // namespace
} // namespace tessaron
