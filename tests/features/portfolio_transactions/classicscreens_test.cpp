/*
 * Tests the models behind the classic transaction history, portfolio switcher and entry sheet over
 * a store whose calls wait until the test answers or fails them. A test starts an action, checks
 * what the store recorded, answers the write and then the reload that follows it, and only then
 * waits for the action's own result. That order is needed, because an action cannot end while a
 * call it depends on is still held. The actions return their outcome as text: empty for success,
 * otherwise a message to show.
 */
#include "../../market/portfolio_state/classicstatetesting.h"
#include "asynctesting.h"
#include "fakeclock.h"
#include "features/portfolio_transactions/portfolioswitcher.h"
#include "features/portfolio_transactions/transactionentry.h"
#include "features/portfolio_transactions/transactionhistory.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace tessaron {
namespace {

using test::ClassicStateFixture;
using test::portfolio;

// Symbol, portfolio and date are the same for every transaction made here, so tests differ only in
// id, type, units and price.
StockTransaction made(const char *id, TransactionType type, const char *units, const char *price)
{
    StockTransaction t;
    t.id = QString::fromLatin1(id);
    t.symbol = QStringLiteral("NABIL");
    t.portfolioId = QStringLiteral("p1");
    t.type = type;
    t.units = test::dec(units);
    t.price = test::dec(price);
    t.date = QDateTime(QDate(2024, 3, 5), QTime(4, 0), Qt::UTC);
    return t;
}

// The classic state over the held store, its list loaded and the first
// portfolio selected.
struct ScreensFixture : ClassicStateFixture {
    // Brings the classic state to rest before a test begins. Subscribing starts the reads, the
    // answered list leads to a selection, and the selection leads to a read of the holdings, which
    // is answered with none. The actions get their notifiers last, when all of this has settled.
    void loadPortfolios(QList<Portfolio> list)
    {
        portfolios = container.subscribe(portfoliosProvider);
        selection = container.subscribe(selectedPortfolioIdProvider);
        holdings = container.subscribe(portfolioProvider);
        store->portfolios.answer(store->portfolios.last(), list);
        // The selection follows the list through the event loop; without this turn the holdings
        // read might not have started yet.
        QCoreApplication::processEvents();
        // Answering needs a waiting call, and a list that selects nothing may not lead to one.
        if (store->items.waiting() > 0)
            store->items.answer(store->items.last(), QList<PortfolioItem> {});
        actions.setPortfolios(portfolios.get());
        actions.setSelection(selection.get());
    }
    QList<Portfolio> some(int count)
    {
        QList<Portfolio> list;
        for (int i = 1; i <= count; ++i)
            list << portfolio(QStringLiteral("p%1").arg(i));
        return list;
    }

    // The subscriptions keep the notifiers alive that actions is given. They are declared before
    // it, so they are also released after it.
    ProviderSubscription<PortfoliosNotifier> portfolios;
    ProviderSubscription<SelectedPortfolioIdNotifier> selection;
    ProviderSubscription<PortfolioNotifier> holdings;
    PortfolioSwitcherActions actions;
};

// Joins the fixture to gtest for tests that need one set of screens; the table tests build a
// ScreensFixture for each case instead.
class ClassicScreens : public ::testing::Test, public ScreensFixture { };

TEST_F(ClassicScreens, HistoryRowsFollowTheTransactionsNewestFirst)
{
    loadPortfolios(some(1));
    auto nabil = container.subscribe(transactionsProvider(QStringLiteral("NABIL")));
    TransactionHistoryView view;
    view.setSource(nabil.get());
    EXPECT_TRUE(view.loading());
    // Both have the same date, so the rows checked below must keep the order in which the store
    // answered.
    const QList<StockTransaction> listed {
        made("t2", TransactionType::Dividend, "1", "200"), made("t1", TransactionType::Buy, "10", "1234.5")};
    store->transactions.answer(store->transactions.last(), listed);
    EXPECT_FALSE(view.loading());
    ASSERT_EQ(view.rowList().size(), 2);
    const TransactionRow &dividend = view.rowList()[0];
    EXPECT_EQ(dividend.id(), QStringLiteral("t2"));
    // A dividend uses the units field under another label and hides the total and the commission,
    // which a buy row shows in full.
    EXPECT_EQ(dividend.unitsLabel(), QStringLiteral("Amount"));
    EXPECT_EQ(dividend.units(), QStringLiteral("1.0"));
    EXPECT_EQ(dividend.price(), QStringLiteral("Rs 200.00"));
    EXPECT_FALSE(dividend.showsTotal());
    EXPECT_FALSE(dividend.showsCommission());
    const TransactionRow &buy = view.rowList()[1];
    // 10 units at 1234.5 make 12345, shown with a thousands separator and two decimals.
    EXPECT_EQ(buy.total(), QStringLiteral("Rs 12,345.00"));
    EXPECT_EQ(buy.shortDate(), QStringLiteral("Mar 05, 2024"));

    // The comma runs reload first and then takes the last call, so the failure goes to the new
    // read and not to the one answered above.
    store->transactions.fail(
        (view.reload(), store->transactions.last()), PortfolioException(QStringLiteral("Failed to load: offline")));
    EXPECT_FALSE(view.error().isEmpty());
}

TEST_F(ClassicScreens, DeletingARowWritesReloadsAndReportsAFailure)
{
    loadPortfolios(some(1));
    auto nabil = container.subscribe(transactionsProvider(QStringLiteral("NABIL")));
    TransactionHistoryView view;
    view.setSource(nabil.get());
    store->transactions.answer(store->transactions.last(),
        QList<StockTransaction> {
            made("t1", TransactionType::Buy, "10", "100"), made("t0", TransactionType::Buy, "5", "100")});

    // The task is kept and not awaited yet, because the delete is held in the store until the test
    // answers it.
    auto deleted = view.remove(QStringLiteral("t1"));
    EXPECT_EQ(store->written.last(), QStringLiteral("deleteTransaction t1 p1/NABIL"));
    store->writes.answer(store->writes.last());
    // A successful delete reads the list again. This answer must come before the wait below, and
    // it is what takes t1 out of the rows.
    store->transactions.answer(
        store->transactions.last(), QList<StockTransaction> {made("t0", TransactionType::Buy, "5", "100")});
    EXPECT_EQ(waitFor(std::move(deleted)), QString());
    ASSERT_EQ(view.rowList().size(), 1);
    EXPECT_EQ(view.rowList().first().id(), QStringLiteral("t0"));

    auto refused = view.remove(QStringLiteral("t0"));
    // A refused delete needs no answer to a reload. The message puts the screen's own prefix
    // before the store's text, so both are checked.
    store->writes.fail(
        store->writes.last(), PortfolioException(QStringLiteral("Failed to delete transaction: offline")));
    const QString message = waitFor(std::move(refused));
    EXPECT_TRUE(message.startsWith(QStringLiteral("Failed to delete: "))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("Failed to delete transaction: offline"))) << message.toStdString();
}

TEST_F(ClassicScreens, CreatingIsOfferedBelowTenAndSelectsTheNewPortfolio)
{
    struct Case {
        int count;
        bool canCreate;
    };
    // Nine is the last count that still allows another portfolio and ten the first that does not;
    // each count gets screens of its own.
    for (const Case c : {Case {9, true}, Case {10, false}, Case {1, true}}) {
        ScreensFixture screens;
        screens.loadPortfolios(screens.some(c.count));
        EXPECT_EQ(screens.actions.canCreate(), c.canCreate) << c.count;
    }

    loadPortfolios(some(9));
    auto created = actions.create(QStringLiteral("  Long term  "));
    EXPECT_EQ(store->written.last(), QStringLiteral("create Long term"));
    EXPECT_EQ(store->createdColor, Portfolio::DefaultColor);
    // The id comes from the store's answer, and the reloaded list of ten contains p10 too, so the
    // new selection names a portfolio that exists.
    Portfolio tenth = portfolio(QStringLiteral("p10"));
    store->created.answer(store->created.last(), tenth);
    store->portfolios.answer(store->portfolios.last(), some(10));
    EXPECT_EQ(waitFor(std::move(created)), QString());
    EXPECT_EQ(selection->selectedIdText(), QStringLiteral("p10"));
    EXPECT_FALSE(actions.canCreate()) << "the tenth takes the add button away once the list reloads";

    auto refused = actions.create(QStringLiteral("Eleventh"));
    // The store's refusal comes back as text and not as an exception, and the earlier selection
    // stays.
    store->created.fail(store->created.last(),
        PortfolioException(QStringLiteral("Failed to create portfolio: Maximum 10 portfolios allowed")));
    const QString message = waitFor(std::move(refused));
    EXPECT_TRUE(message.startsWith(QStringLiteral("Failed to create portfolio: "))) << message.toStdString();
    EXPECT_EQ(selection->selectedIdText(), QStringLiteral("p10"));
}

TEST(PortfolioSwitcherActions, NamesTheDialogAccepts)
{
    struct Case {
        const char *text;
        const char *current;
        bool accepted;
    };
    // current is the name being edited, or empty for a new portfolio. Names are compared after
    // trimming, so "  Long term " against "Long term" is no change and is not accepted.
    const Case cases[] = {
        {"", "", false},
        {"   ", "", false},
        {"Long term", "", true},
        {"  Long term ", "Long term", false},
        {"Long term 2", "Long term", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PortfolioSwitcherActions::acceptsName(QString::fromLatin1(c.text), QString::fromLatin1(c.current)),
            c.accepted)
            << c.text;
}

TEST(ClassicSwitcher, DeletingClearsTheSelectionOnlyWhenItWasTheDeletedOne)
{
    struct Case {
        const char *name;
        const char *deleted;
        bool fails;
        const char *selectedAfter;
    };
    // Only a delete that succeeds and hits the selected portfolio empties the selection; a refused
    // one leaves p1 selected.
    const Case cases[] = {
        {"the selected one", "p1", false, ""},
        {"another one", "p2", false, "p1"},
        {"a refused delete", "p1", true, "p1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScreensFixture f;
        f.loadPortfolios(f.some(3));
        f.selection->select(QStringLiteral("p1"));
        auto removed = f.actions.remove(QString::fromLatin1(c.deleted));
        EXPECT_EQ(f.store->written.last(), QStringLiteral("delete ") + QString::fromLatin1(c.deleted));
        if (c.fails) {
            f.store->writes.fail(f.store->writes.last(), PortfolioException(QStringLiteral("Failed: offline")));
            EXPECT_TRUE(waitFor(std::move(removed)).startsWith(QStringLiteral("Failed to delete portfolio: ")));
        } else {
            f.store->writes.answer(f.store->writes.last());
            // some(2) still lists p1, so in the first case the selection is emptied by the delete
            // itself and not because its id left the list.
            f.store->portfolios.answer(f.store->portfolios.last(), f.some(2));
            EXPECT_EQ(waitFor(std::move(removed)), QString());
        }
        EXPECT_EQ(f.selection->selectedIdText(), QString::fromLatin1(c.selectedAfter));
    }
}

TEST_F(ClassicScreens, RenameTrimsAndReportsAFailure)
{
    loadPortfolios(some(2));
    auto renamed = actions.rename(QStringLiteral("p2"), QStringLiteral("  Dad's account "));
    EXPECT_EQ(store->written.last(), QStringLiteral("rename p2 Dad's account"));
    // The rename was recorded before it was answered, so the trimmed name can be checked on a
    // write that then fails.
    store->writes.fail(store->writes.last(), PortfolioException(QStringLiteral("Failed to rename: offline")));
    EXPECT_TRUE(waitFor(std::move(renamed)).startsWith(QStringLiteral("Failed to rename portfolio: ")));
}

// The form takes a target by reference, but the test below only reads a hint, so both writes end
// at once and keep nothing.
class NoTarget final : public TransactionEntryTarget {
public:
    QCoro::Task<> addTransaction(StockTransaction) override { co_return; }
    QCoro::Task<> updateTransaction(StockTransaction) override { co_return; }
};

TEST(ClassicEntrySheet, TheCustomCostHintIsTheLoadedHoldingsAverageCost)
{
    ClassicStateFixture f;
    auto portfolios = f.container.subscribe(portfoliosProvider);
    auto selection = f.container.subscribe(selectedPortfolioIdProvider);
    auto holdings = f.container.subscribe(portfolioProvider);
    test::FakeClock clock;
    NoTarget target;
    TransactionEntryForm form(clock, target);
    form.setHoldings(holdings.get());
    // The stock is chosen before anything has loaded, so the hint has to follow the holdings when
    // they arrive later.
    form.chooseStock(QStringLiteral("NABIL"));
    EXPECT_EQ(form.waccHint(), QStringLiteral("e.g. 725.69")) << "nothing loaded yet";

    f.store->portfolios.answer(f.store->portfolios.last(), QList<Portfolio> {portfolio(QStringLiteral("p1"))});
    QCoreApplication::processEvents();
    // NICA comes first, so a hint taken from the first holding instead of the chosen symbol would
    // fail.
    f.store->items.answer(f.store->items.last(),
        QList<PortfolioItem> {test::holding(QStringLiteral("NICA"), "10", "900", "9000"),
            test::holding(QStringLiteral("NABIL"), "10", "725.505", "7255.05")});
    // 725.505 is rounded to two decimals, with the half going up.
    EXPECT_EQ(form.waccHint(), QStringLiteral("725.51"));
    form.chooseStock(QStringLiteral("HIDCL"));
    EXPECT_EQ(form.waccHint(), QStringLiteral("e.g. 725.69")) << "a stock the portfolio does not hold";
}

} // namespace
} // namespace tessaron
