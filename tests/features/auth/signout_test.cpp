/*
 * Checks the logout flow, first as a whole and then in two of its default steps. The fixture
 * replaces the account service, the device gateway and the steps with ones that write into one
 * shared journal, so the order across them can be compared as a single list. Held calls and a fake
 * clock let a test decide whether an answer comes, and when the flow stops waiting for it. The
 * SignOutSteps tests use a fresh container instead and run the steps that the provider itself
 * builds.
 */
#include "asynctesting.h"
#include "authtestfakes.h"
#include "core/di/clockprovider.h"
#include "core/firebase/testing/fakefirebaseauth.h"
#include "core/firebase/testing/fakefirestore.h"
#include "core/storage/inmemorysecurestore.h"
#include "fakeclock.h"
#include "features/auth/authexception.h"
#include "features/auth/authproviders.h"
#include "features/auth/signout.h"
#include "features/device_sessions/devicesessiongatememory.h"
#include "features/device_sessions/devicesessiongateway.h"
#include "features/device_sessions/devicesessiongatewayfactory.h"
#include "heldcalls.h"
#include "logcapture.h"
#include "market/repositories/portfolioproviders.h"
#include "market/vault/credentialsrepository.h"
#include "market/vault/vaultproviders.h"

#include "../../core/firebase/qtprinters.h"

#include <gtest/gtest.h>

namespace tessaron {
namespace {

using namespace std::chrono_literals;

// Records each step of the sign-out in one list, in the order they ran.
using Journal = std::shared_ptr<QStringList>;

class RecordingAuth : public AuthRepository {
public:
    explicit RecordingAuth(Journal journal) : m_journal(std::move(journal)) { }
    QCoro::Task<> signOut() override
    {
        // Written before the failure check, so a sign-out that throws still shows in the journal.
        // The exception is stored in the task and comes out where the task is awaited.
        m_journal->append(QStringLiteral("sign out"));
        if (failSignOut)
            throw AuthException(QStringLiteral("An error occurred while signing out"));
        co_return;
    }
    bool failSignOut = false;

private:
    Journal m_journal;
};

// Only releaseSession takes part in these tests; the other methods give empty results at once.
class HeldGateway final : public DeviceSessionGateway {
public:
    HeldGateway(Journal journal, test::HeldCalls<void> &releases) : m_journal(std::move(journal)), m_releases(releases)
    {
    }
    QCoro::Task<> releaseSession() override
    {
        m_journal->append(QStringLiteral("release slot"));
        return m_releases.call();
    }
    QCoro::Task<QString> currentDeviceId() override { co_return QString(); }
    QCoro::Task<DeviceSessionResult> beginSession() override { co_return DeviceSessionResult(); }
    QCoro::Task<DeviceSessionResult> requestEmailCode() override { co_return DeviceSessionResult(); }
    QCoro::Task<DeviceSessionResult> verifyCode(QString, QString) override { co_return DeviceSessionResult(); }
    QCoro::Task<> removeDevice(QString) override { co_return; }
    QCoro::Task<> respondToApproval(QString, bool) override { co_return; }
    ListenerRegistration watchSession(SessionCallback, ErrorCallback) override { return {}; }
    ListenerRegistration watchDevices(DevicesCallback, ErrorCallback) override { return {}; }
    QCoro::Task<bool> wasRecentlyTrustedHere() override { co_return false; }
    QCoro::Task<> markTrustedHere() override { co_return; }

private:
    Journal m_journal;
    // A reference, because the factory makes the gateways while the test answers through the
    // fixture's own list, which must outlive them.
    test::HeldCalls<void> &m_releases;
};

class SignOut : public ::testing::Test {
protected:
    SignOut()
    {
        container.overrideWithValue<Clock>(clockProvider, clock);
        container.overrideWithValue<AuthRepository>(authRepositoryProvider, auth);
        container.overrideWithValue<UserRepository>(userRepositoryProvider, std::make_shared<test::NoUserStore>());
        container.overrideWithValue<DeviceSessionGatewayFactory>(deviceSessionGatewayFactoryProvider,
            std::make_shared<DeviceSessionGatewayFactory>(
                [this](ProviderContainer &) { return std::make_shared<HeldGateway>(journal, releases); }));
        // The captures of a coroutine lambda live in the lambda object, not in the coroutine. Here
        // steps holds that object for the life of the fixture.
        steps->wipeCredentials = [this]() -> QCoro::Task<> {
            journal->append(QStringLiteral("wipe credentials"));
            if (failWipe)
                throw std::runtime_error("the secure store is locked");
            co_return;
        };
        steps->clearPushSetUp = [this]() -> QCoro::Task<> {
            journal->append(QStringLiteral("clear push"));
            co_return;
        };
        // Also checks an order the journal alone can't show: if the user were still set at this
        // point, the added text would make the list comparisons fail.
        steps->invalidateUserProviders = [this] {
            journal->append(QStringLiteral("invalidate") + (user()->hasUser() ? QStringLiteral(" (user kept!)") : ""));
        };
        steps->deletePushToken = [this] {
            journal->append(QStringLiteral("delete push token"));
            return tokens.call();
        };
        container.overrideWithValue<SignOutSteps>(signOutStepsProvider, steps);

        UserModel asha;
        asha.uid = QStringLiteral("u1");
        asha.email = QStringLiteral("asha@example.com");
        asha.fullName = QStringLiteral("Asha");
        // Gives the logout something to clear: a signed-in user and a remembered device challenge.
        // The challenge is set through the class and not the container, so it is put in place
        // again for each test.
        user()->setUser(asha);
        DeviceSessionResult challenge;
        challenge.status = QStringLiteral("otp_required");
        DeviceSessionGate::setLastChallenge(challenge);
    }

    std::shared_ptr<UserNotifier> user() { return container.read(userProvider); }

    test::LogCapture log;
    Journal journal = std::make_shared<QStringList>();
    std::shared_ptr<test::FakeClock> clock = std::make_shared<test::FakeClock>();
    // Built from journal, which therefore has to be declared above it.
    std::shared_ptr<RecordingAuth> auth = std::make_shared<RecordingAuth>(journal);
    std::shared_ptr<SignOutSteps> steps = std::make_shared<SignOutSteps>();
    test::HeldCalls<void> releases;
    test::HeldCalls<void> tokens;
    bool failWipe = false;
    // Declared last so that it is destroyed first, while the journal, the steps and the held
    // releases that its objects refer to still exist.
    ProviderContainer container;
};

TEST_F(SignOut, StepsRunInOrder_AndCallsThatNeverAnswerAreGivenUpAfter4And3Seconds)
{
    bool done = false;
    // Takes its data as parameters and captures nothing. This lambda is a temporary that is gone
    // after this statement while the coroutine is still waiting, so captures would dangle.
    auto run = [](ProviderContainer &container, bool &done) -> QCoro::Task<> {
        co_await performLogout(container);
        done = true;
    }(container, done);

    // The flow has already run up to its first real wait, the slot release, so these effects are
    // visible before the clock moves.
    EXPECT_FALSE(DeviceSessionGate::lastChallenge().has_value());
    EXPECT_FALSE(user()->hasUser());
    EXPECT_EQ(*journal,
        (QStringList {QStringLiteral("wipe credentials"), QStringLiteral("clear push"), QStringLiteral("invalidate"),
            QStringLiteral("release slot")}));

    // The limits are tested one millisecond either side: 3999 ms still waits and 4000 ms moves on
    // to the push token. The second wait starts from there, so 2999 ms is too early and 3000 ms
    // ends it, 7 seconds in all.
    clock->advance(3999ms);
    EXPECT_EQ(journal->size(), 4); // still waiting for the slot
    clock->advance(1ms);
    EXPECT_EQ(journal->last(), QStringLiteral("delete push token"));
    clock->advance(2999ms);
    EXPECT_FALSE(done);
    clock->advance(1ms);
    EXPECT_TRUE(done);
    EXPECT_EQ(journal->last(), QStringLiteral("sign out"));
    EXPECT_EQ(
        log.withPrefix(QStringLiteral("Device slot release skipped during logout"), AppLogger::Level::Warning).size(),
        1);
    EXPECT_EQ(
        log.withPrefix(QStringLiteral("Push token delete skipped during logout"), AppLogger::Level::Warning).size(), 1);

    // Late answers change nothing.
    releases.answer(0);
    tokens.answer(0);
    EXPECT_EQ(journal->size(), 6);
}

// The wipe is not optional as the release is: its exception leaves performLogout and no later step
// runs, so the user stays set. The challenge is gone because it is cleared before the wipe.
TEST_F(SignOut, AFailingCredentialWipeEndsTheFlow_AfterTheGateForgot)
{
    failWipe = true;
    EXPECT_THROW(test::waitFor(performLogout(container)), std::runtime_error);
    EXPECT_FALSE(DeviceSessionGate::lastChallenge().has_value());
    EXPECT_TRUE(user()->hasUser());
    EXPECT_EQ(*journal, QStringList {QStringLiteral("wipe credentials")});
}

TEST_F(SignOut, AFailedReleaseGoesOn_AFailedSignOutEndsTheFlow)
{
    auth->failSignOut = true;
    // An empty function means the step is passed over, so the journal goes straight from the slot
    // release to the sign-out.
    steps->deletePushToken = {}; // no push service on this platform
    auto run = performLogout(container);
    // The flow is suspended on this release. Its failure is swallowed and the flow goes on to the
    // sign-out, whose AuthException does reach the caller.
    releases.fail(0, std::runtime_error("unavailable"));
    EXPECT_THROW(test::waitFor(run), AuthException);
    EXPECT_EQ(*journal,
        (QStringList {QStringLiteral("wipe credentials"), QStringLiteral("clear push"), QStringLiteral("invalidate"),
            QStringLiteral("release slot"), QStringLiteral("sign out")}));
    // The user was cleared before the sign-out was tried, and a failure there doesn't bring it
    // back.
    EXPECT_FALSE(user()->hasUser());
}

// A portfolio store without a database, and a provider built on it as the
// portfolio notifiers are.
class BlankPortfolioStore final : public PortfolioRepository { };

// Both counters rise when a provider is built, so they tell a rebuilt object from a cached one:
// the first read gives 1, and a read after the reset gives 2.
TEST(SignOutSteps, ResettingTheUsersProvidersResetsThePortfolioStoreAndWhatIsBuiltOnIt)
{
    ProviderContainer container;
    int stores = 0;
    container.overrideProvider<PortfolioRepository>(portfolioRepositoryProvider, [&stores](Ref &) {
        ++stores;
        return std::make_shared<BlankPortfolioStore>();
    });
    int builds = 0;
    const DynamicProvider<int> holdingsOfTheUser {"holdingsOfTheUser",
        [&builds](Ref &ref) {
            // The watch is what ties the two together: resetting the store then makes this
            // provider stale as well, though the step never names it.
            ref.watch(portfolioRepositoryProvider);
            return std::make_shared<int>(++builds);
        },
        ProviderLifetime::KeepAlive};
    EXPECT_EQ(*container.read(holdingsOfTheUser), 1);

    container.read(signOutStepsProvider)->invalidateUserProviders();
    EXPECT_EQ(*container.read(holdingsOfTheUser), 2) << "the next account's portfolio starts afresh";
    EXPECT_EQ(stores, 2);

    // Another subsystem's step chained on keeps the portfolio reset.
    auto steps = container.read(signOutStepsProvider);
    bool chained = false;
    // The capture copies the old function before the assignment replaces it. Reading the member
    // inside the body instead would make the step call itself without end.
    steps->invalidateUserProviders = [before = steps->invalidateUserProviders, &chained] {
        before();
        chained = true;
    };
    steps->invalidateUserProviders();
    EXPECT_TRUE(chained);
    EXPECT_EQ(*container.read(holdingsOfTheUser), 3);
}

// The wipe has to work from the secure store and the signed-in account, since this container has
// not opened a vault before the step runs.
TEST(SignOutSteps, TheCredentialWipeClearsTheSignedInUsersVaultThoughNothingOpenedItInThisRun)
{
    test::FakeClock clock;
    auto auth = std::make_shared<FakeFirebaseAuth>(clock);
    auto firestore = std::make_shared<FakeFirestore>(clock);
    auto store = std::make_shared<InMemorySecureStore>();
    const QString uid = auth->addUser(QStringLiteral("asha@example.com"), QStringLiteral("secret-pass-1")).uid;
    auth->signInAs(uid);
    {
        // The block ends this repository before the container exists, so what is left of the
        // earlier run is what it put into the stores.
        CredentialsRepository earlierRun(*store, *auth, *firestore, clock);
        test::waitFor(earlierRun.add(QStringLiteral("Mine"), CredentialType::meroShare,
            {{QStringLiteral("username"), QStringLiteral("asha01")}, {QStringLiteral("password"), QStringLiteral("pw")},
                {QStringLiteral("dpId"), QStringLiteral("13700")}}));
    }
    // Shows that adding one credential really stored something; without it the final check would
    // pass on a store that was empty all along.
    ASSERT_EQ(store->values().size(), 2);

    ProviderContainer container;
    container.overrideWithValue<SecureStore>(secureStoreProvider, store);
    container.overrideWithValue<FirebaseAuth>(firebaseAuthProvider, auth);
    container.overrideWithValue<Firestore>(firestoreProvider, firestore);
    const auto steps = container.read(signOutStepsProvider);
    // Calling an empty std::function throws, so the test stops here if the provider left the step
    // unset.
    ASSERT_TRUE(steps->wipeCredentials);
    test::waitFor(steps->wipeCredentials());
    EXPECT_TRUE(store->values().isEmpty());
}

} // namespace
} // namespace tessaron
