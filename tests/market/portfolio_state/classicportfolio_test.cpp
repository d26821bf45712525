/*
 * Runs the classic portfolio state against a store whose calls stay open until the test answers or
 * fails them. Subscriptions taken from one container feed each other: the list leads to a default
 * selection, the selection to a holdings read, and the holdings to the summary and sector figures.
 * Replies are addressed by their index in call order, so overlapping calls can be settled in
 * whichever order a case needs. An answer takes effect at once, while the default selection is
 * posted and needs a turn of the event loop before it can be checked.
 */
#include "asynctesting.h"
#include "classicstatetesting.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace tessaron {
namespace {

using test::ClassicStateFixture;
using test::dec;
using test::holding;
using test::portfolio;
using test::stock;

// Runs what was posted for right after the current event.
void runPosted()
{
    // Handles what is already pending and returns without waiting for more, so a check placed
    // after it sees the deferred default selection.
    QCoreApplication::processEvents();
}

// Reduces holdings to their symbols in list order. A missing list gives the same empty result as
// an empty one, so a test that must tell them apart checks hasValue() too.
QStringList symbolsOf(const std::optional<QList<PortfolioItem>> &items)
{
    QStringList out;
    // value_or returns a list by value, and the range-for keeps that temporary alive for the whole
    // loop.
    for (const PortfolioItem &item : items.value_or(QList<PortfolioItem>()))
        out << item.symbol;
    return out;
}

// The fixture base installs its overrides in its constructor, so they are in place before a test
// body makes its first subscription.
class ClassicState : public ::testing::Test, public ClassicStateFixture {
protected:
    // The list answered, the default selection made, the first holdings read waiting.
    void loadPortfolios(QList<Portfolio> list = {portfolio("p1"), portfolio("p2")})
    {
        // All three subscriptions are made before the list is answered, so selection and holdings
        // see it arrive. No holdings read starts until the posted default has picked an id, which
        // makes the first one index 0 in store->items.
        portfolios = container.subscribe(portfoliosProvider);
        selection = container.subscribe(selectedPortfolioIdProvider);
        holdings = container.subscribe(portfolioProvider);
        store->portfolios.answer(store->portfolios.last(), list);
        runPosted();
    }

    // Members of the test class are destroyed before its bases, so these subscriptions are
    // released while the container they came from still exists.
    ProviderSubscription<PortfoliosNotifier> portfolios;
    ProviderSubscription<SelectedPortfolioIdNotifier> selection;
    ProviderSubscription<PortfolioNotifier> holdings;
};

TEST_F(ClassicState, TheOldestRealPortfolioIsSelectedOnceTheListLoads)
{
    // The paper portfolio stands first on purpose: if it were merely hidden after the choice, the
    // selection would be "paper". The helper sets no date, so "old" wins here by its place in the
    // list.
    loadPortfolios({portfolio("paper", PortfolioType::Paper), portfolio("old"), portfolio("new")});
    // Stops the test here if there is no list, because the next line reads through the optional.
    ASSERT_TRUE(portfolios->portfolios());
    ASSERT_EQ(portfolios->portfolios()->size(), 2) << "paper portfolios never appear in the classic list";
    EXPECT_EQ(selection->selectedIdText(), QStringLiteral("old"));
    // One entry proves that neither the paper portfolio nor "new" was read on the way to the
    // default.
    EXPECT_EQ(store->itemsAskedFor, QStringList {QStringLiteral("old")});
}

// Two rules meet here: the default is posted when a list is published, and when it finally runs it
// must find that no selection has been made in the meantime.
TEST_F(ClassicState, TheDefaultSelectionIsDeferredAndYieldsToOneMadeMeanwhile)
{
    portfolios = container.subscribe(portfoliosProvider);
    selection = container.subscribe(selectedPortfolioIdProvider);
    store->portfolios.answer(0, QList<Portfolio> {portfolio("old"), portfolio("new")});
    EXPECT_FALSE(selection->hasSelection()) << "the default comes after the current event";
    // Made between posting the default and running it. A default that did not look again at this
    // point would put "old" back over the user's choice.
    selection->select(QStringLiteral("new"));
    runPosted();
    EXPECT_EQ(selection->selectedIdText(), QStringLiteral("new"));

    // Cleared after a delete: nothing until the list is published again.
    selection->clear();
    // Turning the event loop shows that clearing posts no new default of its own.
    runPosted();
    EXPECT_FALSE(selection->hasSelection());
    // The two providers differ on purpose here: the selection holds no id, while the selected
    // portfolio falls back to the first in the list.
    auto selected = container.subscribe(selectedPortfolioProvider);
    ASSERT_TRUE(selected->present()) << "with no id the first portfolio is the selected one";
    EXPECT_EQ(selected->value()->id, QStringLiteral("old"));
    (void)portfolios->refresh();
    // The answer leaves "old" out, as after its deletion. Publishing it posts the default again,
    // and the first remaining portfolio is taken.
    store->portfolios.answer(store->portfolios.last(), QList<Portfolio> {portfolio("new")});
    runPosted();
    EXPECT_EQ(selection->selectedIdText(), QStringLiteral("new"));
}

// Covers the reverse subscription order. No further publication will come, so the selection has to
// look at the list already there when it is created.
TEST_F(ClassicState, AListLoadedBeforeTheSelectionExistedStillSelectsItsFirst)
{
    portfolios = container.subscribe(portfoliosProvider);
    store->portfolios.answer(0, QList<Portfolio> {portfolio("old"), portfolio("new")});
    selection = container.subscribe(selectedPortfolioIdProvider);
    // Even with the list at hand the default is posted and not made during creation, so a new
    // subscriber starts without an id.
    EXPECT_FALSE(selection->hasSelection());
    runPosted();
    EXPECT_EQ(selection->selectedIdText(), QStringLiteral("old"));
}

TEST_F(ClassicState, SignedInAFailedReadIsAnErrorNeverTheSamplePortfolios)
{
    portfolios = container.subscribe(portfoliosProvider);
    selection = container.subscribe(selectedPortfolioIdProvider);
    auto selected = container.subscribe(selectedPortfolioProvider);
    // Fails the first list read. The selection and the selected portfolio are subscribed
    // beforehand, so both have to react to the failure and not just start from it.
    store->portfolios.fail(0, PortfolioException(QStringLiteral("Failed to load portfolios: denied")));
    runPosted();
    EXPECT_FALSE(portfolios->portfolios());
    // isEmpty() is true after a failure as well, so it does not tell "no portfolios" from "could
    // not load"; error() does.
    EXPECT_TRUE(portfolios->isEmpty());
    EXPECT_FALSE(portfolios->error().isEmpty());
    EXPECT_FALSE(selection->hasSelection());
    EXPECT_FALSE(selected->present());

    // Nothing could be selected: the holdings are that failure, not an empty portfolio.
    holdings = container.subscribe(portfolioProvider);
    auto summary = container.subscribe(portfolioSummaryProvider);
    runPosted();
    // No value is the point: an empty list here would look like a portfolio without holdings.
    EXPECT_FALSE(holdings->hasValue());
    EXPECT_FALSE(holdings->items());
    EXPECT_EQ(holdings->phase(), LoadPhase::failed);
    EXPECT_FALSE(summary->error().isEmpty());
    // Without an id there is nothing to ask for, so the failure comes from the list and not from a
    // holdings read.
    EXPECT_EQ(store->items.count(), 0);

    // The list read again: the holdings follow it.
    (void)portfolios->refresh();
    // An empty list is a successful answer. The holdings go from failed to empty and have a value
    // again, although still nothing is selected.
    store->portfolios.answer(store->portfolios.last(), QList<Portfolio> {});
    runPosted();
    EXPECT_TRUE(holdings->hasValue());
    EXPECT_EQ(holdings->phase(), LoadPhase::empty);
}

// Follows four holdings reads, indexes 0 to 3. A choice made with select() acts at once, so no
// event loop turn is needed between the steps.
TEST_F(ClassicState, SwitchingPortfoliosReadsEachTimeAndALateReplyIsDropped)
{
    loadPortfolios();
    // Read 0 fills the cache for p1, which the quick return to p1 below relies on.
    store->items.answer(0, QList<PortfolioItem> {holding("NABIL", "10", "1100", "11000")});
    EXPECT_EQ(symbolsOf(holdings->items()), QStringList {"NABIL"});

    // Back before the other read answers: the cached list, and the late reply is dropped.
    selection->select(QStringLiteral("p2"));
    selection->select(QStringLiteral("p1"));
    // Read 1 was started for p2, but p1 is selected again by now. Taking this reply would show
    // LATE under p1.
    store->items.answer(1, QList<PortfolioItem> {holding("LATE", "1", "1", "1", "p2")});
    EXPECT_EQ(symbolsOf(holdings->items()), QStringList {"NABIL"}) << "the latest call wins";

    // The dropped reply was not cached either, so p2 has to be read again, as index 2.
    selection->select(QStringLiteral("p2"));
    EXPECT_FALSE(holdings->hasValue()) << "p1's holdings are not shown as p2's";
    store->items.answer(2, QList<PortfolioItem> {holding("UPPER", "5", "300", "1500", "p2")});
    EXPECT_EQ(symbolsOf(holdings->items()), QStringList {"UPPER"});
    selection->select(QStringLiteral("p1"));
    // The entries in order: the first load of p1, the overtaken read of p2, the second read of p2,
    // and p1 again because p2 had taken its place in the cache. The quick return to p1 adds no
    // entry.
    EXPECT_EQ(store->itemsAskedFor, (QStringList {"p1", "p2", "p2", "p1"})) << "one portfolio is cached at a time";
    store->items.answer(3, QList<PortfolioItem> {holding("NABIL", "10", "1100", "11000")});
    EXPECT_EQ(symbolsOf(holdings->items()), QStringList {"NABIL"});
    // The cache names its owner, which is how a later selection can tell whether the stored list
    // may be shown.
    EXPECT_EQ(holdings->cachedFor(), QStringLiteral("p1"));
}

TEST_F(ClassicState, ALiveTickRevaluesTheCachedHoldingsWithoutARead)
{
    loadPortfolios();
    store->items.answer(0, QList<PortfolioItem> {holding("NABIL", "10", "1100", "11000")});
    // The price list starts out loaded but empty, so the holding is valued at cost: 10 units at
    // 1100 make 11000.
    ASSERT_EQ(holdings->items()->first().currentValue, dec("11000"));

    auto summary = container.subscribe(portfolioSummaryProvider);
    auto sectors = container.subscribe(sectorAllocationProvider);
    // Kept in a variable so that exactly the same list can be published a second time below.
    const QList<StockModel> tick = {stock("NABIL", 1200, 20, 1.69, "Commercial Banks")};
    prices->publish(tick);
    EXPECT_EQ(store->items.count(), 1) << "a tick never reads the store";
    // 10 units at the new price of 1200 make 12000, and the change of 20 a unit makes today's gain
    // 200.
    EXPECT_EQ(holdings->items()->first().currentValue, dec("12000"));
    EXPECT_EQ(holdings->items()->first().todaysGain, dec("200"));
    // The summary and the sectors are worked out from the revalued holdings, so one tick has to
    // reach them as well.
    EXPECT_EQ(summary->summary()->currentValue, dec("12000"));
    ASSERT_EQ(sectors->sectors().size(), 1);
    EXPECT_EQ(sectors->sectors().first().sector, QStringLiteral("Commercial Banks"));

    // The same list, a loading or failed list: nothing moves.
    int changes = 0;
    // Connected after the first tick, so the count covers what follows and starts from zero.
    QObject::connect(holdings.get(), &StateNotifier::stateChanged, [&changes] { ++changes; });
    prices->publish(tick);
    // A missing list means that prices are loading or failed. Valuing with it would drop the
    // holding back to cost, so the last valuation stays.
    prices->publish(std::nullopt);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(holdings->items()->first().currentValue, dec("12000"));
    prices->publish(QList<StockModel> {stock("NABIL", 1300, 120, 10, "Commercial Banks")});
    // One tick gives one notification. 10 units at 1300 then make 13000.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(holdings->items()->first().currentValue, dec("13000"));
}

TEST_F(ClassicState, WithNoSelectionEverythingIsEmpty)
{
    // The braces pass an empty list and so replace the default of p1 and p2.
    loadPortfolios({});
    auto summary = container.subscribe(portfolioSummaryProvider);
    auto sectors = container.subscribe(sectorAllocationProvider);
    auto nabil = container.subscribe(transactionsProvider(QStringLiteral("NABIL")));
    auto all = container.subscribe(allPortfolioTransactionsProvider);
    // An empty account is a loaded state: the holdings have a value, and that value is a list with
    // no items.
    EXPECT_TRUE(holdings->hasValue());
    EXPECT_TRUE(holdings->items()->isEmpty());
    EXPECT_EQ(summary->summary(), PortfolioSummary {});
    EXPECT_TRUE(sectors->sectors().isEmpty());
    EXPECT_TRUE(nabil->transactions().isEmpty());
    EXPECT_TRUE(all->transactions().isEmpty());
    // The three counters together show that none of the subscriptions above reached the store
    // without a portfolio id.
    EXPECT_EQ(store->items.count() + store->transactions.count() + store->allTransactions.count(), 0);
}

// The summary does no reading itself, so it has to pass on the loading and failure of the holdings
// beneath it.
TEST_F(ClassicState, AFailedHoldingsReadIsTheSummarysError)
{
    loadPortfolios();
    auto summary = container.subscribe(portfolioSummaryProvider);
    EXPECT_TRUE(summary->loading());
    store->items.fail(0, PortfolioException(QStringLiteral("Failed to load portfolio items: offline")));
    // Having no value keeps a failed read from appearing as a summary full of zeros.
    EXPECT_FALSE(summary->hasValue());
    EXPECT_FALSE(summary->loading());
    EXPECT_FALSE(summary->error().isEmpty());
}

TEST_F(ClassicState, PortfolioCommandsWriteThenReloadAndPassFailuresOn)
{
    loadPortfolios();
    // Passes only a name, so that the colour checked below is the one supplied by the notifier.
    auto created
        = [](PortfoliosNotifier *n) -> QCoro::Task<Portfolio> { co_return co_await n->createPortfolio("Long"); };
    bool done = false;
    auto run = [&]() -> QCoro::Task<> {
        // The awaited result is the portfolio the store returned for the write, not an entry
        // looked up in the reloaded list.
        const Portfolio p = co_await created(portfolios.get());
        EXPECT_EQ(p.id, QStringLiteral("p3"));
        done = true;
    };
    // The coroutine runs up to its first open call at once, so the create has reached the store
    // when this line returns.
    auto task = run();
    EXPECT_EQ(store->createdColor, 0xFF009E72u);
    store->created.answer(0, portfolio("p3"));
    // The create is answered but the list read it set off is still open. The caller resumes after
    // both, so it can rely on the new portfolio being in the list.
    EXPECT_FALSE(done) << "the list is read again first";
    EXPECT_TRUE(portfolios->loading());
    store->portfolios.answer(store->portfolios.last(), QList<Portfolio> {portfolio("p1"), portfolio("p3")});
    EXPECT_TRUE(done);
    EXPECT_EQ(portfolios->portfolios()->size(), 2);

    // A refused write reaches the caller as the store's failure; no read follows.
    const int reads = store->portfolios.count();
    QString failure;
    auto refused = [&]() -> QCoro::Task<> {
        try {
            co_await portfolios->updatePortfolioColor(QStringLiteral("p1"), 0xFF112233u);
        } catch (const PortfolioException &error) {
            failure = error.message();
        }
    };
    auto refusal = refused();
    // The store logs the colour in base 16, so 0xFF112233 appears as ff112233. The log entry also
    // shows that the write was tried before it was refused.
    EXPECT_EQ(store->written.last(), QStringLiteral("color p1 ff112233"));
    store->writes.fail(store->writes.last(), PortfolioException(QStringLiteral("User not logged in")));
    EXPECT_EQ(failure, QStringLiteral("User not logged in"));
    EXPECT_EQ(store->portfolios.count(), reads);
}

TEST_F(ClassicState, HoldingsCommandsRefreshFromTheStoreOrLeaveTheListShown)
{
    loadPortfolios();
    store->items.answer(0, QList<PortfolioItem> {holding("NABIL", "10", "1100", "11000")});

    // Set after the co_await, so it becomes true when the command has finished for its caller.
    bool deleted = false;
    auto removal = [&]() -> QCoro::Task<> {
        co_await holdings->deletePortfolioItem(QStringLiteral("p1"), QStringLiteral("NABIL"));
        deleted = true;
    }();
    // The command marks the holdings as loading while its write is open, before a new read has
    // begun.
    EXPECT_TRUE(holdings->loading());
    store->writes.answer(0);
    // Already true although the new holdings read is answered further down. Unlike
    // createPortfolio, this command does not keep its caller waiting for the reload.
    EXPECT_TRUE(deleted);
    ASSERT_EQ(store->itemsAskedFor, (QStringList {"p1", "p1"})) << "the cache is forgotten: read again";
    store->items.answer(1, QList<PortfolioItem> {});
    EXPECT_TRUE(holdings->items()->isEmpty());

    QString failure;
    auto recalc = [&]() -> QCoro::Task<> {
        try {
            co_await holdings->recalculateAllHoldings();
        } catch (const PortfolioException &error) {
            failure = error.message();
        }
    }();
    EXPECT_EQ(store->written.last(), QStringLiteral("recalculate p1"));
    // Index 1 is the second write of this test; the deletion was index 0.
    store->writes.fail(1, PortfolioException(QStringLiteral("Failed to recalculate: offline")));
    EXPECT_EQ(failure, QStringLiteral("Failed to recalculate: offline"));
    EXPECT_FALSE(holdings->loading()) << "the shown list stays, not busy";
    // The two reads are the first load and the one after the deletion.
    EXPECT_EQ(store->items.count(), 2) << "no refresh after a failed write";
}

// Both commands run on the same notifier. The newer one may take over the shown state, but the
// older caller must still get its own result.
TEST_F(ClassicState, AHoldingsCommandOvertakenByAnotherStillReportsItsOwnFailure)
{
    loadPortfolios();
    store->items.answer(0, QList<PortfolioItem> {holding("NABIL", "10", "1100", "11000")});

    // The outcome each caller saw: "" for a success, the message otherwise.
    std::optional<QString> removal;
    // Three outcomes can be told apart: no value while the command is open, empty text for
    // success, and a message for failure.
    std::optional<QString> recalculation;
    auto removing = [&]() -> QCoro::Task<> {
        try {
            co_await holdings->deletePortfolioItem(QStringLiteral("p1"), QStringLiteral("NABIL"));
            removal = QString();
        } catch (const PortfolioException &error) {
            removal = error.message();
        }
    }();
    // The index is kept right away, because last() moves on as soon as the next command writes.
    const int removeWrite = store->writes.last();
    auto recalculating = [&]() -> QCoro::Task<> {
        try {
            co_await holdings->recalculateAllHoldings();
            recalculation = QString();
        } catch (const PortfolioException &error) {
            recalculation = error.message();
        }
    }();
    const int recalculateWrite = store->writes.last();
    // Different indexes show that the second write went out while the first was still open and was
    // not held back behind it.
    ASSERT_NE(removeWrite, recalculateWrite);

    // Settles the older write first, with the newer one still open.
    store->writes.fail(removeWrite, PortfolioException(QStringLiteral("Failed to delete: offline")));
    ASSERT_TRUE(removal.has_value());
    EXPECT_EQ(*removal, QStringLiteral("Failed to delete: offline"));
    store->writes.answer(recalculateWrite);
    ASSERT_TRUE(recalculation.has_value());
    // The success must not pick up the failure of the command it overtook.
    EXPECT_EQ(*recalculation, QString());
}

TEST_F(ClassicState, ATransactionWriteReloadsItsOwnPortfolioAndRefreshesTheHoldings)
{
    loadPortfolios();
    // Clears the first holdings read out of the way, so the reads counted later come from the
    // transaction writes.
    store->items.answer(0, QList<PortfolioItem> {});
    auto nabil = container.subscribe(transactionsProvider(QStringLiteral("NABIL")));
    // The provider is made for one symbol and takes the portfolio from the selection, hence
    // p1/NABIL.
    ASSERT_EQ(store->transactionsAskedFor, QStringList {"p1/NABIL"});
    store->transactions.answer(0, QList<StockTransaction> {});

    StockTransaction sold;
    sold.id = QStringLiteral("t9");
    sold.symbol = QStringLiteral("NABIL");
    sold.portfolioId = QStringLiteral("p2"); // not the selected one
    // One row for each kind of write: the call to make and the log entry the store must then show.
    // The three commands are expected to behave alike afterwards.
    struct Write {
        const char *name;
        std::function<QCoro::Task<>(TransactionsNotifier &, StockTransaction)> call;
        const char *written;
    };
    const Write table[] = {
        {"add", [](TransactionsNotifier &n, StockTransaction t) { return n.addTransaction(t); }, "add p2/NABIL"},
        {"update", [](TransactionsNotifier &n, StockTransaction t) { return n.updateTransaction(t); },
            "update p2/NABIL"},
        {"delete", [](TransactionsNotifier &n, StockTransaction t) { return n.deleteTransaction(t); },
            "deleteTransaction t9 p2/NABIL"},
    };
    for (const Write &w : table) {
        SCOPED_TRACE(w.name);
        // Counted afresh in each round, because earlier rounds have added reads of their own.
        const int reads = store->transactions.count();
        const int holdingReads = store->items.count();
        auto task = w.call(*nabil.get(), sold);
        EXPECT_TRUE(nabil->loading());
        EXPECT_EQ(store->written.last(), QString::fromLatin1(w.written));
        store->writes.answer(store->writes.last());
        ASSERT_EQ(store->transactions.count(), reads + 1);
        // The reload goes to p2, the transaction's own portfolio, although p1 is selected and was
        // the one read at the start.
        EXPECT_EQ(store->transactionsAskedFor.last(), QStringLiteral("p2/NABIL"));
        store->transactions.answer(store->transactions.last(), QList<StockTransaction> {sold});
        EXPECT_EQ(nabil->transactions().size(), 1);
        EXPECT_FALSE(nabil->loading());
        EXPECT_EQ(store->items.count(), holdingReads + 1) << "the holdings are read again";
        // Answered so that no holdings read is left open when the next round begins.
        store->items.answer(store->items.last(), QList<PortfolioItem> {});
    }

    // A refused write: the caller sees it, no reload.
    const int reads = store->transactions.count();
    QString failure;
    auto refused = [&]() -> QCoro::Task<> {
        try {
            co_await nabil->addTransaction(sold);
        } catch (const PortfolioException &error) {
            failure = error.message();
        }
    }();
    // Fails the write itself, which comes before the reload; the unchanged read count below shows
    // that the command stopped there.
    store->writes.fail(store->writes.last(), PortfolioException(QStringLiteral("Failed to add transaction: x")));
    EXPECT_TRUE(failure.startsWith(QStringLiteral("Failed to add transaction: ")));
    EXPECT_EQ(store->transactions.count(), reads);
}

// Two taps on the same button make two writes. The state shown belongs to the newest, but each
// caller waits for its own write.
TEST_F(ClassicState, EachOfTwoOverlappingWritesReportsItsOwnOutcome)
{
    loadPortfolios();
    store->items.answer(0, QList<PortfolioItem> {});
    auto nabil = container.subscribe(transactionsProvider(QStringLiteral("NABIL")));
    store->transactions.answer(0, QList<StockTransaction> {});

    StockTransaction bought;
    bought.symbol = QStringLiteral("NABIL");
    bought.portfolioId = QStringLiteral("p1");
    // The outcome each caller saw: "" for a success, the message otherwise.
    std::optional<QString> first;
    std::optional<QString> second;
    // The target is a parameter, so one coroutine body serves both calls and each fills its own
    // outcome.
    const auto submit = [&](std::optional<QString> &seen) -> QCoro::Task<> {
        try {
            co_await nabil->addTransaction(bought);
            seen = QString();
        } catch (const PortfolioException &error) {
            seen = error.message();
        }
    };
    auto firstTap = submit(first);
    const int firstWrite = store->writes.last();
    auto secondTap = submit(second);
    const int secondWrite = store->writes.last();
    ASSERT_NE(firstWrite, secondWrite);

    // The first write fails after the second began: still its caller's failure.
    store->writes.fail(firstWrite, PortfolioException(QStringLiteral("Failed to add transaction: offline")));
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(*first, QStringLiteral("Failed to add transaction: offline"));

    // Counted after the failure, so the one extra read expected below can come only from the write
    // that succeeds.
    const int reads = store->transactions.count();
    store->writes.answer(secondWrite);
    ASSERT_EQ(store->transactions.count(), reads + 1) << "the written symbol is read again";
    store->transactions.answer(store->transactions.last(), QList<StockTransaction> {bought});
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(*second, QString());
    EXPECT_EQ(nabil->transactions().size(), 1);
    // The earlier failure leaves nothing behind: after the second write and its reload the list is
    // shown and no longer busy.
    EXPECT_FALSE(nabil->loading());
}

TEST_F(ClassicState, SignOutStartsTheNextAccountWithNoSelection)
{
    loadPortfolios();
    ASSERT_TRUE(selection->hasSelection());
    // The test gives up its own subscriptions first, so that the one made below is not served by a
    // notifier it was still holding.
    portfolios.reset();
    selection.reset();
    holdings.reset();
    // Rebuilding the repository stands for the change of account; what was built on the old one
    // has to start over.
    container.invalidate(portfolioRepositoryProvider);
    auto fresh = container.subscribe(selectedPortfolioIdProvider);
    // The default for p1 was made earlier in this test, so an id found here would have come from
    // the previous account.
    EXPECT_FALSE(fresh->hasSelection());
    // The factory ran once for the first load and once after the invalidation. Both runs hand out
    // the same store object.
    EXPECT_EQ(stores, 2);
}

} // namespace
} // namespace tessaron
