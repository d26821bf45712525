/*
 * Checks how a notifier moves between loading, failed, empty and filled, and how LatestCall drops
 * replies that are no longer wanted. Each load leaves a call held in HeldCalls, and the test
 * answers or fails it by index, counted from 0 in the order the calls were made. Constructing a
 * ZoneNotifier already starts a load, so call 0 belongs to the constructor and the first refresh()
 * gets call 1. The outcome can be checked as soon as answer() or fail() returns.
 */
#include "asynctesting.h"
#include "core/errors/appexception.h"
#include "core/state/statenotifier.h"
#include "heldcalls.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tessaron;

namespace {

// A small notifier over a held fake: each load asks for the rows of a zone.
class ZoneNotifier : public StateNotifier {
public:
    // Keeps a reference only, so the tests declare the HeldCalls before the notifier and it is
    // destroyed after it.
    explicit ZoneNotifier(test::HeldCalls<QStringList> &calls) : m_calls(calls) { reload(); }

    const QStringList &rows() const { return m_rows; }
    void reloadNow() { reload(); }
    bool isEmpty() const override { return m_rows.isEmpty(); }

    // Loads that went past the guard, in every notifier of this kind.
    static inline int finishedLoads = 0;

protected:
    QCoro::Task<> load() override
    {
        // An empty result means the call was overtaken by a newer one or the notifier is gone. The
        // return must come before any member is touched, since this object may no longer exist.
        auto result = co_await m_call.run(this, m_calls.call());
        if (!result)
            co_return;
        ++finishedLoads;
        // Only a good answer replaces the rows, so a failure leaves the old ones in place. They
        // are set before finish(), so that whoever sees the load end finds the new rows.
        if (result->ok())
            m_rows = result->value();
        finish(*result);
    }

private:
    test::HeldCalls<QStringList> &m_calls;
    QStringList m_rows;
    LatestCall m_call;
};

AppException serverDown()
{
    return AppException::ofKind(AppExceptionKind::server, 500);
}

TEST(StateNotifier, Load_ShowsLoadingThenRowsOrTheSafeSentence_AndKeepsRowsOnFailure)
{
    test::HeldCalls<QStringList> calls;
    ZoneNotifier notifier(calls);
    int changes = 0;
    QObject::connect(&notifier, &StateNotifier::stateChanged, [&] { ++changes; });

    EXPECT_TRUE(notifier.loading());
    EXPECT_TRUE(notifier.isEmpty());
    calls.answer(0, QStringList {QStringLiteral("NABIL")});
    EXPECT_FALSE(notifier.loading());
    EXPECT_TRUE(notifier.error().isEmpty());
    EXPECT_EQ(notifier.rows(), QStringList {QStringLiteral("NABIL")});
    EXPECT_GE(changes, 1);

    // Whether the task is kept, as here, or dropped, as in the next refresh, makes no difference:
    // a QCoro coroutine runs on without its handle.
    auto refreshing = notifier.refresh();
    EXPECT_TRUE(notifier.loading());
    calls.fail(1, serverDown());
    EXPECT_FALSE(notifier.loading());
    EXPECT_EQ(notifier.error(), serverDown().message());
    EXPECT_EQ(notifier.rows(), QStringList {QStringLiteral("NABIL")}) << "a failure keeps what was shown";

    notifier.refresh();
    // An empty list is a good answer: it replaces NABIL and clears the error, unlike the failure
    // before it.
    calls.answer(2, QStringList {});
    EXPECT_TRUE(notifier.error().isEmpty()) << "a good load clears the error";
    EXPECT_TRUE(notifier.isEmpty());
}

TEST(StateNotifier, Phase_AFailedReadWithNothingKeptIsFailedNeverEmpty)
{
    // Each step: what the held call does, then the phase a view shows.
    test::HeldCalls<QStringList> calls;
    ZoneNotifier notifier(calls);
    EXPECT_EQ(notifier.phaseName(), QStringLiteral("loading"));
    calls.fail(0, serverDown());
    EXPECT_EQ(notifier.phaseName(), QStringLiteral("failed")) << "a failure is not an empty answer";

    notifier.refresh();
    // Starting the load cleared the error, so the phase leaves failed while call 1 is held.
    EXPECT_EQ(notifier.phaseName(), QStringLiteral("loading"));
    calls.answer(1, QStringList {});
    EXPECT_EQ(notifier.phaseName(), QStringLiteral("empty"));

    notifier.refresh();
    calls.answer(2, QStringList {QStringLiteral("NABIL")});
    EXPECT_EQ(notifier.phaseName(), QStringLiteral("filled"));
    notifier.refresh();
    calls.fail(3, serverDown());
    EXPECT_EQ(notifier.phaseName(), QStringLiteral("filled")) << "what was shown stays, with the error beside it";
    EXPECT_FALSE(notifier.error().isEmpty());
}

TEST(LoadPhase, TheViewOfARead)
{
    // The rows fix an order of precedence: content wins over a failure, a failure over an answer,
    // and the answer alone separates empty from loading. So {false, true, true} is failed, while
    // {true, true, false} is filled.
    const struct {
        bool hasContent, failed, answered;
        LoadPhase phase;
    } cases[] = {
        {false, false, false, LoadPhase::loading},
        {false, true, false, LoadPhase::failed},
        {false, true, true, LoadPhase::failed},
        {false, false, true, LoadPhase::empty},
        {true, true, false, LoadPhase::filled},
        {true, false, true, LoadPhase::filled},
    };
    for (const auto &c : cases)
        EXPECT_EQ(loadPhase(c.hasContent, c.failed, c.answered), c.phase) << c.hasContent << c.failed << c.answered;
}

TEST(StateNotifier, StartingALoad_ClearsTheLastError)
{
    const struct {
        const char *name;
        std::function<void(ZoneNotifier &)> start;
    } starts[] = {
        {"refresh", [](ZoneNotifier &n) { n.refresh(); }},
        {"reload", [](ZoneNotifier &n) { n.reloadNow(); }},
    };
    for (const auto &start : starts) {
        SCOPED_TRACE(start.name);
        test::HeldCalls<QStringList> calls;
        ZoneNotifier notifier(calls);
        calls.fail(0, serverDown());
        ASSERT_FALSE(notifier.error().isEmpty());
        // Counted from after the first failure, so the signal has to come from the new start.
        int changes = 0;
        QObject::connect(&notifier, &StateNotifier::stateChanged, [&] { ++changes; });

        start.start(notifier);
        EXPECT_TRUE(notifier.loading());
        EXPECT_TRUE(notifier.error().isEmpty()) << "the old failure does not describe the running load";
        EXPECT_GE(changes, 1);
        calls.answer(1, QStringList {QStringLiteral("NABIL")});
        EXPECT_FALSE(notifier.loading());
        EXPECT_TRUE(notifier.error().isEmpty());
    }
}

TEST(StateNotifier, NewestLoadWins_AnOlderReplyArrivingLaterIsDropped)
{
    test::HeldCalls<QStringList> calls;
    ZoneNotifier notifier(calls);
    notifier.refresh();
    // Starting a second load does not take back the first, so both can be answered, in either
    // order.
    ASSERT_EQ(calls.waiting(), 2);

    calls.answer(1, QStringList {QStringLiteral("NEW")});
    calls.answer(0, QStringList {QStringLiteral("OLD")});
    EXPECT_EQ(notifier.rows(), QStringList {QStringLiteral("NEW")});
    EXPECT_FALSE(notifier.loading());

    // A stale failure does not show either.
    notifier.refresh();
    // Calls 0 and 1 are used up, so these two refreshes hold calls 2 and 3.
    notifier.refresh();
    calls.answer(3, QStringList {QStringLiteral("NEWEST")});
    calls.fail(2, serverDown());
    EXPECT_TRUE(notifier.error().isEmpty());
    EXPECT_EQ(notifier.rows(), QStringList {QStringLiteral("NEWEST")});
}

TEST(StateNotifier, ReplyAfterTheNotifierIsGone_IsDropped)
{
    test::HeldCalls<QStringList> calls;
    auto notifier = std::make_unique<ZoneNotifier>(calls);
    // The counter is static so that it can be read after the notifier is gone. Other tests raise
    // it too, hence the comparison with a starting value instead of 0.
    const int before = ZoneNotifier::finishedLoads;
    notifier.reset();
    calls.answer(0, QStringList {QStringLiteral("LATE")});
    EXPECT_EQ(ZoneNotifier::finishedLoads, before) << "the load stopped at the guard";
}

TEST(LatestCall, CancelDropsTheRunningCall_AndFailuresComeBackAsValues)
{
    test::HeldCalls<int> calls;
    QObject owner;
    LatestCall guard;
    // The outer optional tells whether the awaiting coroutine ended, the inner one whether run()
    // gave a result or dropped the call. A failed call still has an inner value, with the error in
    // it.
    std::optional<std::optional<CallResult<int>>> seen;
    // The closure has to stay alive while its coroutine is suspended, because the captures live in
    // the closure and not in the coroutine frame. The task is taken by value so that the frame
    // owns it.
    auto watch = [&](QCoro::Task<std::optional<CallResult<int>>> task) -> QCoro::Task<> {
        auto result = co_await std::move(task);
        seen = std::move(result);
    };

    watch(guard.run(&owner, calls.call()));
    guard.cancel();
    calls.answer(0, 1);
    ASSERT_TRUE(seen.has_value());
    EXPECT_FALSE(seen->has_value()) << "cancelled";

    // Cleared so that the second round cannot pass on the first one's outcome. The guard itself is
    // used again after cancel().
    seen.reset();
    watch(guard.run(&owner, calls.call()));
    calls.fail(1, serverDown());
    ASSERT_TRUE(seen && *seen);
    EXPECT_FALSE((*seen)->ok());
    EXPECT_EQ((*seen)->error(), serverDown().message());
}

} // namespace
