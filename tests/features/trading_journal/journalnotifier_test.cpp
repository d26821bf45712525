/*
 * Drives TradingJournalNotifier against an in-memory store, held alert requests and a clock moved
 * by hand, so that the save, the alert request and the pending flag can be checked step by step. A
 * test fills the store, calls refresh() so that the notifier lists those journals, runs a command
 * and then answers the alert request by its index. The notifier weighs a change against the copy
 * it listed before, so a test that depends on the earlier state has to refresh first. The last
 * test needs no notifier and checks the texts built for a journal's card.
 */
#include "features/trading_journal/journalnotifier.h"

#include "asynctesting.h"
#include "fakeclock.h"
#include "heldcalls.h"

#include <gtest/gtest.h>

#include "journaltestvalues.h"

using namespace tessaron;
using tessaron::test::d;
using namespace std::chrono_literals;

namespace {

// A store that answers at once and records the alert flags written.
class MemoryStore : public TradingJournalRepository {
public:
    QCoro::Task<QList<TradingJournalModel>> getJournals() override
    {
        ++loads;
        co_return QList<TradingJournalModel>(journals); // a copy: GCC 12 moves a named member here
    }
    QCoro::Task<TradingJournalModel> addJournal(TradingJournalModel journal) override
    {
        // The incoming id is replaced by one made from the list size: the first journal added to
        // an empty store becomes "new1", the next "new2". New journals go to the front, so last()
        // is the one added first.
        journal.id = QStringLiteral("new%1").arg(journals.size() + 1);
        journals.prepend(journal);
        co_return journal;
    }
    QCoro::Task<TradingJournalModel> updateJournal(TradingJournalModel journal) override
    {
        // An unknown id leaves the list as it is and still returns the journal as a success,
        // unlike updateJournalStatus, which throws.
        for (TradingJournalModel &stored : journals) {
            if (stored.id == journal.id)
                stored = journal;
        }
        co_return journal;
    }
    QCoro::Task<TradingJournalModel> updateJournalStatus(QString id, JournalStatus status) override
    {
        for (TradingJournalModel &stored : journals) {
            if (stored.id == id) {
                stored.status = status;
                co_return stored;
            }
        }
        throw JournalException("Failed to update journal status: Journal not found with ID: " + id);
    }
    QCoro::Task<> deleteJournal(QString id) override
    {
        journals.removeIf([&](const TradingJournalModel &j) { return j.id == id; });
        co_return;
    }
    QCoro::Task<> setAlertsPending(QString id, bool pending) override
    {
        // Recorded before the lookup, so a write for an id the store does not hold still shows up
        // in flags.
        flags.append({id, pending});
        for (TradingJournalModel &stored : journals) {
            if (stored.id == id)
                stored.alertsPending = pending;
        }
        co_return;
    }

    QList<TradingJournalModel> journals;
    QList<std::pair<QString, bool>> flags;
    int loads = 0;
};

// Alert requests that answer when the test says so.
class HeldAlerts : public JournalAlertRepository {
public:
    QCoro::Task<bool> sync(TradingJournalModel journal, Decimal livePrice) override
    {
        // Logged before the call is held, so synced[i] and prices[i] belong to the request that
        // calls.answer(i, ...) settles.
        synced.append(journal);
        prices.append(livePrice);
        return calls.call();
    }
    QCoro::Task<bool> remove(QString journalId) override
    {
        removed.append(journalId);
        return removals.call();
    }

    test::HeldCalls<bool> calls;
    // Kept apart from calls, so that a removal does not shift the indexes of the sync requests.
    test::HeldCalls<bool> removals;
    QList<TradingJournalModel> synced;
    QList<Decimal> prices;
    QStringList removed;
};

// The stop of 95 is needed besides the flag, because a stop-loss alert counts only when the stop
// is above 0.
TradingJournalModel withStopAlert(const QString &id, JournalStatus status = JournalStatus::Active)
{
    TradingJournalModel j;
    j.id = id;
    j.stockSymbol = "NABIL";
    j.stockName = "Nabil Bank";
    j.status = status;
    j.stopLoss = d("95");
    j.stopLossAlert = true;
    return j;
}

// The notifier is built from the three members above it, so they must stay declared first: members
// are constructed in declaration order and destroyed in reverse. The price lookup knows NABIL at
// 450 and gives 0 for other symbols.
struct Fixture {
    MemoryStore store;
    HeldAlerts alerts;
    test::FakeClock clock;
    TradingJournalNotifier notifier {
        store, alerts, clock, [](const QString &symbol) { return symbol == "NABIL" ? d("450") : Decimal(); }};
};

} // namespace

TEST(TradingJournalNotifier, SavingWithAlerts_WaitsAtMost6Seconds_ThenLeavesThemPending)
{
    Fixture f;
    auto save = f.notifier.addJournal(withStopAlert("ignored"));
    // The store answers without waiting, so addJournal has already reached the alert request by
    // the time it hands back its task.
    ASSERT_EQ(f.alerts.calls.count(), 1);
    f.clock.advance(5999ms);
    EXPECT_FALSE(save.isReady()) << "still within the limit";
    // 5,999 + 1 ms reaches the 6 second limit. The save then reports false, and the journal is
    // flagged as pending under the id the store gave it.
    f.clock.advance(1ms);
    EXPECT_FALSE(test::waitFor(save));
    EXPECT_EQ(f.store.flags, (QList<std::pair<QString, bool>> {{"new1", true}}));
    f.alerts.calls.answer(0, true); // a late reply changes nothing
    EXPECT_EQ(f.store.flags.size(), 1);
}

TEST(TradingJournalNotifier, ASuccessClearsThePendingFlag_AFailureKeepsIt)
{
    Fixture f;
    TradingJournalModel pending = withStopAlert("j1");
    pending.alertsPending = true;
    f.store.journals = {pending};
    // The store was filled after the notifier was built, so its list has to be loaded again before
    // "j1" counts as known and pending.
    f.notifier.refresh();

    auto kept = f.notifier.updateJournal(pending);
    f.alerts.calls.answer(0, false);
    EXPECT_FALSE(test::waitFor(kept));
    EXPECT_TRUE(f.store.flags.isEmpty()) << "the stored flag is already right";

    // Saving the same journal again sends a second request, index 1. Its success disagrees with
    // the stored flag, so this time there is a write.
    auto cleared = f.notifier.updateJournal(pending);
    f.alerts.calls.answer(1, true);
    EXPECT_TRUE(test::waitFor(cleared));
    EXPECT_EQ(f.store.flags, (QList<std::pair<QString, bool>> {{"j1", false}}));
    EXPECT_EQ(f.alerts.prices.last(), d("450")) << "directions are judged against the live price";
}

TEST(TradingJournalNotifier, RetryPending_OncePerJournal_InListOrder_ReloadingAfterASuccess)
{
    Fixture f;
    TradingJournalModel a = withStopAlert("a");
    TradingJournalModel b = withStopAlert("b");
    TradingJournalModel c = withStopAlert("c");
    // Three journals have an alert but c is not pending, so two requests are expected.
    a.alertsPending = b.alertsPending = true;
    f.store.journals = {a, b, c};
    f.notifier.refresh();
    const int loadsBefore = f.store.loads;

    auto retry = f.notifier.retryPendingAlerts(f.notifier.journals());
    ASSERT_EQ(f.alerts.calls.count(), 1) << "one after another";
    // Starts while the request for a is still open, so both runs see a and b as pending and must
    // not send them twice.
    auto again = f.notifier.retryPendingAlerts(f.notifier.journals());
    // A failure for a does not end the run: the request for b goes out next.
    f.alerts.calls.answer(0, false);
    ASSERT_EQ(f.alerts.calls.count(), 2);
    f.alerts.calls.answer(1, true);
    test::waitFor(retry);
    test::waitFor(again);
    EXPECT_EQ(f.alerts.synced[0].id, "a");
    EXPECT_EQ(f.alerts.synced[1].id, "b");
    EXPECT_EQ(f.alerts.calls.count(), 2) << "the second call found nothing new to retry";
    EXPECT_GT(f.store.loads, loadsBefore) << "a success reloads";
    // The request for a failed, so the store still has it as pending, yet no third request may
    // follow.
    test::waitFor(f.notifier.retryPendingAlerts(f.store.journals));
    EXPECT_EQ(f.alerts.calls.count(), 2) << "a journal still pending is not retried twice";
}

TEST(TradingJournalNotifier, DraftsRemoveAlerts_AndPlansThatNeverHadAnySendNothing)
{
    Fixture f;
    auto draft = f.notifier.addJournal(withStopAlert("x", JournalStatus::Draft));
    ASSERT_EQ(f.alerts.calls.count(), 1);
    EXPECT_EQ(f.alerts.synced[0].status, JournalStatus::Draft) << "the repository turns a draft into a DELETE";

    f.alerts.calls.answer(0, true);
    EXPECT_TRUE(test::waitFor(draft));
    EXPECT_TRUE(f.store.flags.isEmpty());

    TradingJournalModel plain;
    plain.stockSymbol = "NABIL";
    // Nothing is answered here: the save can finish because no request was made.
    EXPECT_TRUE(test::waitFor(f.notifier.addJournal(plain)));
    EXPECT_EQ(f.alerts.calls.count(), 1) << "no alerts now, none before, none pending";

    // Turning every alert off sends the removal step: the previous copy had some.
    f.notifier.refresh();
    // The draft was added first and the plain journal put in front of it, so last() is the draft,
    // still with its stop alert.
    ASSERT_EQ(f.store.journals.size(), 2);
    TradingJournalModel stopped = f.store.journals.last();
    stopped.stopLossAlert = false;
    auto turnedOff = f.notifier.updateJournal(stopped);
    EXPECT_EQ(f.alerts.calls.count(), 2);
    f.alerts.calls.answer(1, true);
    EXPECT_TRUE(test::waitFor(turnedOff));
}

TEST(TradingJournalNotifier, Delete_RemovesAlertsOnlyOfAListedJournalThatHadThem)
{
    Fixture f;
    f.store.journals = {withStopAlert("a"), withStopAlert("b")};
    // b keeps its stop of 95 and loses just the alert, which is enough for its deletion to send
    // nothing.
    f.store.journals[1].stopLossAlert = false;
    f.notifier.refresh();
    // The held removal is never answered, so the deletion has to finish without waiting for the
    // reply.
    test::waitFor(f.notifier.deleteJournal("a"));
    test::waitFor(f.notifier.deleteJournal("b"));
    test::waitFor(f.notifier.deleteJournal("unknown"));
    EXPECT_EQ(f.alerts.removed, QStringList {"a"});
}

TEST(TradingJournalNotifier, StatusChange_SyncsAgainstThePreviousCopy_KeepingItsFlag)
{
    Fixture f;
    TradingJournalModel j = withStopAlert("a");
    j.alertsPending = true;
    f.store.journals = {j};
    f.notifier.refresh();
    auto done = f.notifier.updateJournalStatus("a", JournalStatus::Completed);
    ASSERT_EQ(f.alerts.calls.count(), 1);
    EXPECT_EQ(f.alerts.synced[0].status, JournalStatus::Completed);
    // Had the flag been lost with the status change, the success below would find nothing to clear
    // and flags would stay empty.
    EXPECT_TRUE(f.alerts.synced[0].alertsPending);
    f.alerts.calls.answer(0, true);
    test::waitFor(done);
    EXPECT_EQ(f.store.flags, (QList<std::pair<QString, bool>> {{"a", false}}));
}

TEST(TradingJournalNotifier, LoadFailure_ShowsTheStoreSentence)
{
    class SignedOut : public MemoryStore {
    public:
        QCoro::Task<QList<TradingJournalModel>> getJournals() override
        {
            throw JournalException("Failed to fetch journals: User not authenticated");
            // Never reached, but a co_return in the body is what makes this a coroutine. Without
            // it the exception would leave the call itself instead of arriving through the task.
            co_return {};
        }
    };
    SignedOut store;
    HeldAlerts alerts;
    test::FakeClock clock;
    TradingJournalNotifier notifier(store, alerts, clock, [](const QString &) { return Decimal(); });
    // Construction starts the first load by itself, so the test just waits for it to end.
    test::waitUntil([&] { return !notifier.loading(); });
    EXPECT_EQ(notifier.error(), "Failed to fetch journals: User not authenticated");
    EXPECT_TRUE(notifier.signedOut());
}

// The card's figures read in the one number style, its quantity grouped as
// the detail sheet's is.
TEST(JournalRow, CardFiguresAreGrouped)
{
    TradingJournalModel j = withStopAlert("j1");
    BuyingEntry entry;
    entry.units = d("1500");
    entry.price = d("1250");
    entry.buyFee = d("6781.25");
    j.buyingEntries = {entry};
    // 1,500 x 1,250 is 1,875,000, and the fee of 6,781.25 brings the capital to 1,881,781.25,
    // shown in whole rupees. Divided by 1,500 units that is 1,254.5208, shown as 1,254.52.
    const QVariantMap row = journalRow(j);
    const std::pair<const char *, const char *> cases[]
        = {{"totalQty", "1,500 units"}, {"capital", "Rs 18,81,781"}, {"wacc", "Rs 1,254.52"}, {"stopLoss", "Rs 95.00"}};
    for (const auto &[key, text] : cases)
        EXPECT_EQ(row.value(QLatin1String(key)).toString(), QLatin1String(text)) << key;
    EXPECT_EQ(journalDetail(j).value(QStringLiteral("totalQty")).toString(), row.value(QStringLiteral("totalQty")));
}
