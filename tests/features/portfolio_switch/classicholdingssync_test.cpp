/*
 * Steps ClassicHoldingsSync through its runs with a store whose calls stay open until the test
 * answers them. A run asks for the portfolio ids, rebuilds the portfolios one after another, and
 * refreshes the holdings if something changed; tests answer the held calls in that order. Answer
 * numbers count calls over the whole test, not per run. A fake clock stands in for the waiting
 * time of a switch.
 */
#include "fakeclock.h"
#include "features/portfolio_switch/classicholdingssync.h"
#include "heldcalls.h"
#include "logcapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace tessaron {
namespace {

class HeldClassicStore final : public ClassicHoldingsSource {
public:
    QCoro::Task<QStringList> portfolioIds() override { return lists.call(); }
    QCoro::Task<int> syncHoldingsFromTransactions(QString id) override
    {
        // Noted before the call is held, so the list shows what was asked for, answered or not.
        synced << id;
        return syncs.call();
    }
    QCoro::Task<> refreshClassicHoldings() override { return refreshes.call(); }

    test::HeldCalls<QStringList> lists;
    test::HeldCalls<int> syncs;
    test::HeldCalls<void> refreshes;
    QStringList synced;
};

// A caller of run(): done once its call has completed.
struct Caller {
    bool done = false;
};
// Both references are used again after the wait, so the caller must outlive the task. The sync is
// not touched after run() returns.
QCoro::Task<> call(ClassicHoldingsSync &sync, Caller &caller, bool force = false)
{
    co_await sync.run(force);
    caller.done = true;
}

class ClassicSync : public ::testing::Test {
protected:
    HeldClassicStore store;
    test::FakeClock clock;
    ClassicHoldingsSync sync {store, clock};
};

TEST_F(ClassicSync, QuickCallsShareOneRun_ThatRebuildsEveryPortfolioInOrder_ThenTheNextReturnsAtOnce)
{
    Caller first, second, third;
    // The task runs at once up to the first held call, so the store has been asked before the next
    // line and no event loop is needed.
    auto a = call(sync, first);
    auto b = call(sync, second, true); // a forced caller shares the run in flight too
    EXPECT_EQ(store.lists.count(), 1);
    store.lists.answer(0, QStringList {QStringLiteral("main"), QStringLiteral("paper")});
    // The answer is the number of changed holdings: 2 for main and 0 for paper, enough for one
    // refresh at the end of the run.
    store.syncs.answer(0, 2);
    EXPECT_FALSE(first.done) << "waits for every portfolio";
    store.syncs.answer(1, 0);
    EXPECT_EQ(store.synced, (QStringList {QStringLiteral("main"), QStringLiteral("paper")}));
    ASSERT_EQ(store.refreshes.count(), 1) << "two holdings changed";
    EXPECT_FALSE(first.done);
    store.refreshes.answer(0);
    EXPECT_TRUE(first.done);
    EXPECT_TRUE(second.done);
    EXPECT_TRUE(sync.synced());

    auto c = call(sync, third);
    // Done without any answer from the store, as an unforced call has nothing to do once synced.
    EXPECT_TRUE(third.done);
    EXPECT_EQ(store.lists.count(), 1) << "already synced in this run of the application";

    Caller forced;
    auto d = call(sync, forced, true);
    EXPECT_EQ(store.lists.count(), 2);
    store.lists.answer(1, QStringList {QStringLiteral("main")});
    // The first run used sync calls 0 and 1, so the forced run's single portfolio is call 2.
    store.syncs.answer(2, 0);
    EXPECT_TRUE(forced.done);
    EXPECT_EQ(store.refreshes.count(), 1) << "a rebuild that changed nothing leaves the holdings as loaded";
}

TEST_F(ClassicSync, AFailure_IsLogged_EndsTheCallsNormally_AndTheNextCallTriesAgain)
{
    test::LogCapture log;
    Caller first;
    auto a = call(sync, first);
    store.lists.answer(0, QStringList {QStringLiteral("main"), QStringLiteral("paper")});
    // The error stops the run before paper is reached, and no exception comes out of run();
    // otherwise the caller would not be marked done.
    store.syncs.fail(0, std::runtime_error("permission denied"));
    EXPECT_TRUE(first.done);
    EXPECT_EQ(store.synced, QStringList {QStringLiteral("main")}) << "stops at the failure";
    EXPECT_EQ(log.errors.size(), 1);
    EXPECT_TRUE(log.errors.value(0).startsWith(QStringLiteral("ClassicHoldingsSync failed")));
    EXPECT_FALSE(sync.synced());
    EXPECT_FALSE(sync.running());

    Caller second;
    auto b = call(sync, second);
    EXPECT_EQ(store.lists.count(), 2) << "not synced, so tried again";
    // Having no portfolios is a success: there is nothing to rebuild, and the sync still counts as
    // done.
    store.lists.answer(1, QStringList {});
    EXPECT_TRUE(second.done);
    EXPECT_TRUE(sync.synced());
}

QCoro::Task<> switchCall(ClassicHoldingsSync &sync, Caller &caller)
{
    co_await sync.runForSwitch();
    caller.done = true;
}

// A switch waits six seconds for the forced rebuild, then goes on with a
// warning while the rebuild finishes in the background; one in time is quiet.
TEST_F(ClassicSync, SwitchWaitsSixSecondsForTheRebuild_ThenGoesOnWithAWarning)
{
    test::LogCapture log;
    Caller switched;
    auto a = switchCall(sync, switched);
    store.lists.answer(0, QStringList {QStringLiteral("main")});
    // 5999 ms is just short of the limit, and one more millisecond reaches 6000, so the test pins
    // the exact boundary.
    clock.advance(std::chrono::milliseconds(5999));
    EXPECT_FALSE(switched.done);
    clock.advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(switched.done);
    EXPECT_EQ(log.warnings, QStringList {QStringLiteral("Classic holdings sync still running after switch")});
    // The time limit ends only the switch's wait. The run itself stays active and accepts the late
    // answers below.
    EXPECT_TRUE(sync.running());
    store.syncs.answer(0, 1);
    store.refreshes.answer(0);
    EXPECT_TRUE(sync.synced()) << "the rebuild carried on";

    Caller again;
    auto b = switchCall(sync, again);
    // An empty list finishes the run at once, before any time passes, so no second warning is
    // logged.
    store.lists.answer(1, QStringList {});
    EXPECT_TRUE(again.done) << "forced, and in time";
    EXPECT_EQ(log.warnings.size(), 1);
    // A rebuild that finishes in time must also drop its six-second timer, or it would be left
    // pending here.
    EXPECT_EQ(clock.pendingTimers(), 0);
}

// The application closes while a rebuild waits on the store: the answers
// that come later reach neither the sync nor the store.
TEST(ClassicSyncClosing, ARebuildLeftWaiting_GoesNoFurther_WhenTheSyncIsGone)
{
    HeldClassicStore store;
    test::FakeClock clock;
    auto sync = std::make_unique<ClassicHoldingsSync>(store, clock);
    Caller caller;
    auto task = call(*sync, caller);
    store.lists.answer(0, QStringList {QStringLiteral("main"), QStringLiteral("paper")});
    ASSERT_EQ(store.syncs.count(), 1);
    // Destroyed while its run waits on main. The store and caller are declared earlier and outlive
    // it, so the late answer still has somewhere to arrive.
    sync.reset();
    // Three changes would normally lead on to paper and then to a refresh; neither may happen now.
    store.syncs.answer(0, 3);
    EXPECT_EQ(store.synced, QStringList {QStringLiteral("main")}) << "the next portfolio was not asked for";
    EXPECT_EQ(store.syncs.count(), 1);
    EXPECT_EQ(store.refreshes.count(), 0);
}

} // namespace
} // namespace tessaron
